/*
 * Builds the object templates of the slot's win effects in code and hands their paths to the
 * slot's config. RegisterAll binds the animation events first, then registers a builder for each
 * path: small pieces and splashes, and whole effects that name those pieces by path. In effects
 * set up with Played, clips carry timed events that call methods of the effect component on the
 * same root object. Strings hold the parts together, so the state, trigger, child and event names
 * written here must match those the effect code uses. FillConfig and TokenOverrides map the
 * symbols to the registered paths.
 */
#include "slot/effects/WinEffectTemplates.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/animation/AnimatorExtensions.h"
#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "slot/effects/BanditActionFx.h"
#include "slot/effects/BanditCollectFx.h"
#include "slot/effects/BanditRaidAvatarFx.h"
#include "slot/effects/BanditWinFX.h"
#include "slot/effects/BanditWinTokens.h"
#include "slot/effects/JackpotFXController.h"
#include "slot/jackpot/views/JackpotHeader.h"
#include "slot/effects/CoinsComboFx.h"
#include "slot/effects/CoinsWinFxController.h"
#include "slot/effects/EnergyEffectController.h"
#include "slot/effects/PersonalEventFX.h"
#include "slot/effects/PersonalEventFX2.h"
#include "slot/effects/ShieldFX_Controller.h"
#include "slot/reels/BanditConfig.h"
#include "widgets/effects/RewardAndComboView.h"

namespace Varko::FX {

namespace {

using Engine::GameObject;
using BrisenKovald::Enums::BanditSlot;

/// With `flagLayers`, each flag the effect's views set (a unit's fly, a chain) plays a state of its own.
/// Builds a controller's layers for the flags that drive states of their own; the others take flag layers.
using OwnLayers = std::function<void(Engine::AnimatorController&)>;

// Gives the object an animator whose Base layer has states without clips or events, so nothing in
// that layer reports an end by itself. The animator is returned for callers that have to store it,
// as the raid avatar does for its RewardAndComboView.
Engine::Animator* Animated(GameObject& object, const char* name, std::initializer_list<const char*> triggers,
                           std::initializer_list<const char*> bools, std::initializer_list<const char*> states, const OwnLayers& own = {}) {
    auto controller = Engine::AnimatorController::Create(name);
    for (const char* trigger : triggers) controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    for (const char* flag : bools) controller->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle");
    for (const char* state : states) layer.AddState(state);
    // own goes before AddFlagLayers, which is left with the flags that do not yet drive states of
    // their own. For an attack effect ComboLayer has already taken Combo by then.
    if (own) own(*controller);
    Framework::Animation::AddFlagLayers(*controller);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

/// An animator whose entry state "Appear" sends `appear` and whose "hide" state sends `hide`.
Engine::Animator* Played(GameObject& object, const char* name, float appearSeconds, std::vector<Engine::AnimationEvent> appear,
                         std::vector<Engine::AnimationEvent> hide, std::initializer_list<const char*> triggers,
                         std::initializer_list<const char*> bools,
                         std::vector<std::pair<const char*, Engine::AnimationClipPtr>> states = {}, const OwnLayers& own = {}) {
    auto controller = Engine::AnimatorController::Create(name);
    for (const char* trigger : triggers) controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    for (const char* flag : bools) controller->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base");
    // Event times count from the start of the clip and have to lie inside it. Appear lasts
    // appearSeconds and hide a fixed 0.3 s, so the shield's event at 0.6 s needs its appearance of
    // 0.6 s.
    layer.AddState("Appear", Engine::AnimationClip::Create(std::string(name) + "Appear", appearSeconds, false, std::move(appear)));
    layer.AddState("hide", Engine::AnimationClip::Create(std::string(name) + "Hide", 0.3F, false, std::move(hide)));
    // states is taken by value so that its clips can be moved out; a const reference would quietly
    // copy them.
    for (auto& [state, clip] : states) layer.AddState(state, std::move(clip));
    if (own) own(*controller);
    Framework::Animation::AddFlagLayers(*controller);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

/// The shield effect's shadow, taken away at once ("HideShadow": every shield fitted) or after a
/// slow fade ("HideShadowSlow": with the spins given back), and the last shield's outcome.
void ShieldWinLayers(Engine::AnimatorController& controller) {
    using Engine::AnimatorConditionMode;
    using Framework::Animation::SetActiveOnEnter;
    // Two ways lead out of Shown and none leads back, so the first trigger to arrive decides how
    // the shadow goes and a later one changes nothing. The name Shadow in the behaviours has to
    // match the child that the SHIELD template creates.
    auto& shadow = controller.AddLayer("Shadow");
    auto& shown = shadow.AddState("Shown");
    shown.AddBehaviour<SetActiveOnEnter>("Shadow", true);
    shown.AddTransition("Hidden").When(AnimatorConditionMode::If, "HideShadow");
    shown.AddTransition("Fading").When(AnimatorConditionMode::If, "HideShadowSlow");
    // The shadow object stays active while this clip runs. The transition has an exit time and no
    // condition, so the state moves on to FadedOut once the clip has played, and there the object
    // is switched off.
    shadow.AddState("Fading", Engine::AnimationClip::Create("ShieldWinShadowFade", WinEffectTemplates::SHADOW_FADE_SECONDS))
        .AddTransition("FadedOut")
        .hasExitTime = true;
    shadow.AddState("Hidden").AddBehaviour<SetActiveOnEnter>("Shadow", false);
    shadow.AddState("FadedOut").AddBehaviour<SetActiveOnEnter>("Shadow", false);
    auto& outcome = controller.AddLayer("Outcome");
    outcome.AddState("Idle");
    for (const char* end : {"Fail", "Success"}) {
        // The transition to itself replays the outcome when its trigger comes again; the any-state
        // one below is the way in from Idle.
        outcome.AddState(end).AddTransition(end).When(AnimatorConditionMode::If, end);
        outcome.AddAnyStateTransition(end).When(AnimatorConditionMode::If, end);
    }
}

// time is in seconds from the start of the clip. name has to be bound in RegisterAnimationEvents
// for the type of the effect component, or the event has no method to call.
Engine::AnimationEvent Event(float time, const char* name) { return Engine::AnimationEvent{time, name, 0, 0, {}}; }

// A child made with active false, such as the shield effect's Shield, stays unseen until the
// effect launches it; FlyShield switches that one on.
GameObject& Child(GameObject& parent, const char* name, bool active = true) {
    GameObject* child = GameObject::Create(name, &parent);
    child->SetActive(active);
    return *child;
}

// Puts the text on a child of its own. The braces in format mark what the effect fills in, so
// x{count} with a count of 3 reads x3.
Framework::TextFormatEntity* Composed(GameObject& parent, const char* name, const char* format) {
    auto* entity = Child(parent, name).AddComponent<Framework::TextFormatEntity>();
    entity->SetFormat(format);
    return entity;
}

void Particles(GameObject& root, float seconds) {
    auto* particles = root.AddComponent<Engine::ParticleSystem>();
    particles->Main().loop = false;
    particles->Main().duration = seconds;
    particles->Main().startLifetime = 0.5F;
}

void Piece(const char* path) {
    Engine::Templates::Register(path, [](GameObject& root) { root.AddComponent<Engine::SpriteRenderer>(); });
}

// The particles and the effect share one delay, with the particles emitting 0.5 s longer:
// COINS_LINE with 1.5 emits for 2 s, COINS_C with 0.8 for 1.3 s. The builder copies animDelay, so
// it does not depend on this call still running.
void Coins(const char* path, float animDelay) {
    Engine::Templates::Register(path, [animDelay](GameObject& root) {
        Particles(root, animDelay + 0.5F);
        auto* effect = root.AddComponent<Bandit::CoinsWinFxController>();
        effect->animDelay = animDelay;
        effect->coinsComboTemplate = WinEffectTemplates::COMBO_BADGE;
    });
}

/// The minigame effects draw on "FX1" and "FX2"; the launch of their minigame lifts both to "FX3",
/// so they stay over the curtain on the way into its screen.
void MinigameDrawing(GameObject& root) {
    Child(root, "Icon").AddComponent<Engine::SpriteRenderer>()->SetSortingLayerName("FX1");
    Child(root, "Glow").AddComponent<Engine::SpriteRenderer>()->SetSortingLayerName("FX2");
}

/// The chain badge ("Combo"): the chain's factor and step, seen only while the animator's bool
/// "Combo" holds, that is while the win continues a chain.
GameObject& ComboBadge(GameObject& root) {
    GameObject& badge = Child(root, "Combo");
    badge.AddComponent<Engine::CanvasGroup>();
    Framework::Animation::ShowGroupOnEnter::Apply(*badge.GetComponent<Engine::CanvasGroup>(), false);
    return badge;
}
// Goes together with ComboBadge and a bool named Combo in the animator's list: the layer needs the
// flag to read and the child of that name to show. With one of the three left out, the badge no
// longer follows the chain.
void ComboLayer(Engine::AnimatorController& controller) { Framework::Animation::AddShowLayer(controller, "Combo", "Combo"); }

// One builder for the attack and raid effects, which differ in type, path and tag. Effect has to
// be a component with comboAmount and comboCount, or the template does not compile.
template <typename Effect>
void Action(const char* path, const char* tag) {
    Engine::Templates::Register(path, [tag](GameObject& root) {
        root.SetTag(tag);
        Animated(root, "ActionWin", {}, {"Combo"}, {"AnimationOnNextScreen", "Place"}, ComboLayer);
        MinigameDrawing(root);
        auto* effect = root.AddComponent<Effect>();
        GameObject& badge = ComboBadge(root);
        effect->comboAmount = Composed(badge, "ComboAmount", "x{count}");
        effect->comboCount = Composed(badge, "ComboCount", "{count}");
    });
}

}  // namespace

// Binds event names to methods by component type, so one name such as OnAnimationComplete can lead
// to a different method in each effect. A new event in a clip needs its line here as well.
void WinEffectTemplates::RegisterAnimationEvents() {
    // The initializer of the static runs once however often the function is called, and C++ makes
    // concurrent first calls wait for it, so the names are not bound twice.
    static const bool registered = [] {
        using Engine::AnimationEvents;
        AnimationEvents::Register<BanditWinFX>("ItemAppeared", &BanditWinFX::ItemAppeared);
        AnimationEvents::Register<BanditWinFX>("TryShowCounter", &BanditWinFX::TryShowCounter);
        AnimationEvents::Register<BanditWinFX>("OnAnimationComplete", &BanditWinFX::OnAnimationComplete);
        AnimationEvents::Register<BanditWinFX>("DestroySelf", &BanditWinFX::DestroySelf);
        AnimationEvents::Register<Bandit::CoinsWinFxController>("OnAnimationComplete", &Bandit::CoinsWinFxController::OnAnimationComplete);
        AnimationEvents::Register<Bandit::BanditCollectFx>("OnPlaced", &Bandit::BanditCollectFx::OnPlaced);
        AnimationEvents::Register<Bandit::BanditCollectFx>("OnAnimationComplete", &Bandit::BanditCollectFx::OnAnimationComplete);
        AnimationEvents::Register<Bandit::BanditCollectFx>("DestroySelf", &Bandit::BanditCollectFx::DestroySelf);
        AnimationEvents::Register<EnergyEffectController>("ItemAppeared", &EnergyEffectController::ItemAppeared);
        AnimationEvents::Register<EnergyEffectController>("OnAnimationComplete", &EnergyEffectController::OnAnimationComplete);
        AnimationEvents::Register<EnergyEffectController>("DestroySelf", &EnergyEffectController::DestroySelf);
        AnimationEvents::Register<ShieldFX_Controller>("BaseShieldAppeared", &ShieldFX_Controller::BaseShieldAppeared);
        AnimationEvents::Register<ShieldFX_Controller>("OnAnimationComplete", &ShieldFX_Controller::OnAnimationComplete);
        AnimationEvents::Register<ShieldFX_Controller>("DestroySelf", &ShieldFX_Controller::DestroySelf);
        AnimationEvents::Register<PersonalEventFX>("ItemAppeared", &PersonalEventFX::ItemAppeared);
        AnimationEvents::Register<PersonalEventFX>("SendCompleteEvent", &PersonalEventFX::SendCompleteEvent);
        AnimationEvents::Register<PersonalEventFX>("OnAnimationComplete", &PersonalEventFX::OnAnimationComplete);
        AnimationEvents::Register<PersonalEventFX2>("OnAnimationComplete", &PersonalEventFX2::OnAnimationComplete);
        AnimationEvents::Register<BanditWinTokens>("ItemAppeared", &BanditWinTokens::ItemAppeared);
        AnimationEvents::Register<BanditWinTokens>("AnimateBanditExternal", &BanditWinTokens::AnimateBanditExternal);
        AnimationEvents::Register<BanditWinTokens>("OnAnimationComplete", &BanditWinTokens::OnAnimationComplete);
        AnimationEvents::Register<BanditWinTokens>("DestroySelf", &BanditWinTokens::DestroySelf);
        AnimationEvents::Register<JackpotFXController>("ShowBooster", &JackpotFXController::ShowBooster);
        AnimationEvents::Register<JackpotFXController>("ItemAppeared", &JackpotFXController::ItemAppeared);
        AnimationEvents::Register<JackpotFXController>("FlyAnimation", &JackpotFXController::FlyAnimation);
        AnimationEvents::Register<JackpotFXController>("OnAnimationComplete", &JackpotFXController::OnAnimationComplete);
        AnimationEvents::Register<JackpotFXController>("SendCompleteEvent", &JackpotFXController::SendCompleteEvent);
        AnimationEvents::Register<JackpotFXController>("DestroySelf", &JackpotFXController::DestroySelf);
        return true;
    }();
    (void)registered;
}

// Events are bound before the templates whose clips name them. The binding is guarded against a
// second call; the template registrations below are not and would run again.
void WinEffectTemplates::RegisterAll() {
    RegisterAnimationEvents();
    Piece(GOLD_PIECE);
    Piece(ENERGY_PIECE);
    Piece(EVENT_PIECE);
    Engine::Templates::Register(SHIELD_PIECE, [](GameObject& root) {
        root.AddComponent<Engine::SpriteRenderer>();
        // FlyShield plays Fail or Success directly by state name, so the piece needs no triggers.
        Animated(root, "ShieldPiece", {}, {}, {"Fail", "Success"});
    });
    Engine::Templates::Register(SPLASH, [](GameObject& root) { Particles(root, 0.3F); });
    Engine::Templates::Register(COUNT_SPLASH, [](GameObject& root) { Child(root, "Count").AddComponent<Engine::RichTextLabel>(); });
    // The coin effects refer to this badge by path, so it is a template and not a child of theirs.
    // Its 1.5 s delay is set here and does not follow the animDelay of the effect that shows it.
    Engine::Templates::Register(COMBO_BADGE, [](GameObject& root) {
        auto* badge = root.AddComponent<Bandit::CoinsComboFx>();
        badge->animDelayCombo = 1.5F;
        badge->textIdBags = "ui.bandit.combo_bags";
        badge->textIdCoins = "ui.bandit.combo_coins";
        badge->comboAmount = Composed(root, "Amount", "x{count}");
        badge->comboCount = Composed(root, "Count", "{text} {count}");
    });
    // Both parts serve ShieldFX_Controller::OnAnimationComplete: the rich text receives the "+N",
    // and the completion event of the extensions sets off the counting of the spins.
    Engine::Templates::Register(SPINS_RETURN, [](GameObject& root) {
        Child(root, "Count").AddComponent<Engine::RichTextLabel>();
        root.AddComponent<Framework::Animation::AnimatorExtensions>();
    });

    Engine::Templates::Register(GOLD_BAR, [](GameObject& root) {
        // The won bars are seen over the reels from the effect's appearance until "hide", which
        // the last piece's flight plays: then only the flying pieces are left.
        Played(root, "GoldBarWin", 0.3F, {}, {}, {"flyOne"}, {}, {}, [](Engine::AnimatorController& controller) {
            // This runs before the flag layers are added, so Base is the one layer present and
            // front() returns it. Its states are Appear, which shows the group, and hide, which
            // turns it off.
            for (auto& state : controller.layers.front().states) {
                state.AddBehaviour<Framework::Animation::ShowGroupOnEnter>("Bars", state.name != "hide");
            }
        });
        GameObject& bars = Child(root, "Bars");
        bars.AddComponent<Engine::CanvasGroup>();
        bars.AddComponent<Engine::SpriteRenderer>();
        auto* effect = root.AddComponent<BanditWinFX>();
        effect->oneUnitTemplate = GOLD_PIECE;
        effect->dotsSplashEffectTemplate = SPLASH;
        effect->jackpotCountSplashTemplate = COUNT_SPLASH;
        // FlyObject is a sibling of Bars and not its child, so hiding the group leaves the last
        // flying piece visible.
        GameObject& last = Child(root, "FlyObject", false);
        last.AddComponent<Engine::SpriteRenderer>();
        effect->flyObject = &last;
    });
    Piece(TOKEN_PIECE);
    Engine::Templates::Register(MULTIPLIER_SPLASH, [](GameObject& root) { Child(root, "Factor").AddComponent<Engine::RichTextLabel>(); });
    Engine::Templates::Register(TOKENS, [](GameObject& root) {
        // AnimateBanditExternal comes 0.1 s before ItemAppeared. In hide the end is reported at
        // 0.25 s, ahead of DestroySelf at 0.3 s; in the other order the object could be gone
        // before it reports.
        Played(root, "TokensWin", 0.3F, {Event(0.2F, "AnimateBanditExternal"), Event(0.3F, "ItemAppeared")},
               {Event(0.25F, "OnAnimationComplete"), Event(0.3F, "DestroySelf")}, {}, {});
        auto* effect = root.AddComponent<BanditWinTokens>();
        effect->oneUnitTemplate = TOKEN_PIECE;
        effect->explosionUnitTemplate = TOKEN_PIECE;
        effect->dotsSplashEffectTemplate = SPLASH;
        effect->countSplashTemplate = COUNT_SPLASH;
        GameObject& last = Child(root, "FlyObject", false);
        last.AddComponent<Engine::SpriteRenderer>();
        effect->flyObject = &last;
        effect->explosion = &Child(root, "Explosion", false);
    });
    // Besides Appear and hide the animator has ApplyPromo, which lasts 0.5 s and sends
    // FlyAnimation at its very end, so the flight follows the whole promo step. No clip here sends
    // DestroySelf, so the end of hide alone does not take the object away.
    Engine::Templates::Register(JACKPOT_WIN, [](GameObject& root) {
        root.SetTag(Jackpot::JackpotHeader::GOLDBAR_EFFECT_TAG);
        // The bar's checkpoint may hold the end, so "hide" only reports it.
        Played(root, "JackpotWin", 0.3F, {Event(0.05F, "ShowBooster"), Event(0.3F, "ItemAppeared")}, {Event(0.3F, "OnAnimationComplete")},
               {"flyOne"}, {"Combo"},
               {{"ApplyPromo", Engine::AnimationClip::Create("JackpotWinApplyPromo", 0.5F, false, {Event(0.5F, "FlyAnimation")})}},
               ComboLayer);
        auto* effect = root.AddComponent<JackpotFXController>();
        effect->maxCount = 10;
        effect->oneUnitTemplate = GOLD_PIECE;
        effect->dotsSplashEffectTemplate = SPLASH;
        effect->jackpotCountSplashTemplate = COUNT_SPLASH;
        effect->promoFlyerTemplate = GOLD_PIECE;
        effect->bonusFlyerTemplate = GOLD_PIECE;
        effect->jackpotMultiplierSplashTemplate = MULTIPLIER_SPLASH;
        GameObject& badge = ComboBadge(root);
        effect->comboAmount = Composed(badge, "ComboAmount", "x{count}");
        effect->comboCount = Composed(badge, "ComboCount", "{count}");
        GameObject& last = Child(root, "FlyObject", false);
        last.AddComponent<Engine::SpriteRenderer>();
        effect->flyObject = &last;
    });
    Coins(COINS_CC, 1.0F);
    Coins(COINS_BB, 1.2F);
    Coins(COINS_B, 1.0F);
    Coins(COINS_C, 0.8F);
    Coins(COINS_LINE, 1.5F);
    Action<Bandit::BanditAttackFx>(ATTACK, Bandit::BanditAttackFx::TAG);
    Action<Bandit::BanditRaidFx>(RAID, Bandit::BanditRaidFx::TAG);
    Engine::Templates::Register(COLLECT, [](GameObject& root) {
        root.SetTag(Bandit::BanditCollectFx::TAG);
        Animated(root, "CollectWin", {}, {}, {"Place"});
        MinigameDrawing(root);
        root.AddComponent<Bandit::BanditCollectFx>();
    });
    Engine::Templates::Register(RAID_AVATAR, [](GameObject& root) {
        root.SetTag(Bandit::BanditRaidAvatarFx::TAG);
        auto* effect = root.AddComponent<Bandit::BanditRaidAvatarFx>();
        effect->canvas = root.AddComponent<Engine::Canvas>();
        effect->userWidget = &Child(root, "User");
        effect->labelBank = Composed(root, "Bank", "{text}");
        GameObject& factors = Child(root, "Factors");
        auto* view = factors.AddComponent<Effects::RewardAndComboView>();
        // The factors show only while "Visibility" holds: a bet or a chain above one.
        factors.AddComponent<Engine::CanvasGroup>();
        view->animator = Animated(factors, "RewardAndCombo", {}, {"Visibility"}, {},
                                  [](Engine::AnimatorController& controller) { Framework::Animation::AddShowLayer(controller, "Visibility", ""); });
        // The object is set before its text is composed, since the text becomes its child and is
        // shown and hidden with it.
        view->betFactorObject = &Child(factors, "Bet");
        view->betFactorText = Composed(*view->betFactorObject.Get(), "Count", "x{count}");
        view->comboObject = &Child(factors, "Combo");
        view->comboText = Composed(*view->comboObject.Get(), "Count", "x{count}");
        effect->rewardMultiplier = view;
    });
    Engine::Templates::Register(ENERGY, [](GameObject& root) {
        // The icons fly once the effect has appeared; "hide", played after the last, reports the
        // end and then takes the effect away.
        Played(root, "EnergyWin", 0.3F, {Event(0.3F, "ItemAppeared")}, {Event(0.2F, "OnAnimationComplete"), Event(0.3F, "DestroySelf")},
               {"flyOne"}, {});
        auto* effect = root.AddComponent<EnergyEffectController>();
        effect->oneUnitTemplate = ENERGY_PIECE;
        effect->splashEffectTemplate = SPLASH;
    });
    // Traced for a win of 3: BaseShieldAppeared at 0.3 s launches the first shield, the second
    // leaves at about 0.55 s, and OnAnimationComplete comes at 0.6 s, before the last leaves at
    // about 0.8 s. The effect therefore waits for both the flights and the spins. hide has no
    // events here, because the Animate routine ends the effect.
    Engine::Templates::Register(SHIELD, [](GameObject& root) {
        // The shields fly once the base shield has appeared; the spins given back for the shields
        // that do not fit are shown when the appearance ends.
        Played(root, "ShieldWin", 0.6F, {Event(0.3F, "BaseShieldAppeared"), Event(0.6F, "OnAnimationComplete")}, {},
               {"HideShadow", "HideShadowSlow", "Fail", "Success"}, {}, {}, ShieldWinLayers);
        Child(root, "Shadow").AddComponent<Engine::SpriteRenderer>();
        auto* effect = root.AddComponent<ShieldFX_Controller>();
        effect->oneUnitTemplate = SHIELD_PIECE;
        effect->spinsReturnTemplate = SPINS_RETURN;
        GameObject& last = Child(root, "Shield", false);
        last.AddComponent<Engine::SpriteRenderer>();
        // Points at a child of the template; a clone swaps it for its own child in OnCloned.
        effect->shield = &last;
    });
    Engine::Templates::Register(EVENT, [](GameObject& root) {
        Animated(root, "PersonalEventWin", {"flyOne"}, {}, {});
        auto* effect = root.AddComponent<PersonalEventFX>();
        effect->oneUnitTemplate = EVENT_PIECE;
        effect->dotsSplashEffectTemplate = SPLASH;
        effect->countSplashTemplate = COUNT_SPLASH;
        effect->ownSprite = root.AddComponent<Engine::SpriteRenderer>();
        GameObject& last = Child(root, "FlyObject", false);
        effect->elementSprite = last.AddComponent<Engine::SpriteRenderer>();
        effect->flyObject = &last;
    });
    // This event effect has neither an animator nor a FlyObject child: it sets up the root's own
    // sprite and takes its units and splashes from the same templates as EVENT.
    Engine::Templates::Register(EVENT2, [](GameObject& root) {
        auto* effect = root.AddComponent<PersonalEventFX2>();
        effect->oneUnitTemplate = EVENT_PIECE;
        effect->dotsSplashEffectTemplate = SPLASH;
        effect->countSplashTemplate = COUNT_SPLASH;
        effect->sprite = root.AddComponent<Engine::SpriteRenderer>();
    });
}

// Lists the sixteen whole effects; the pieces, splashes, chain badge and spins notice are left
// out. The vector is static, so the returned reference stays valid between calls. A newly
// registered effect does not appear here until it is added by hand.
const std::vector<std::string_view>& WinEffectTemplates::BundlePaths() {
    static const std::vector<std::string_view> paths = {GOLD_BAR, COINS_CC,    COINS_BB, COINS_B, COINS_C, COINS_LINE,  ATTACK, RAID,
                                                        COLLECT,  RAID_AVATAR, ENERGY,   SHIELD,  EVENT,   EVENT2, JACKPOT_WIN, TOKENS};
    return paths;
}

// Stores paths and not objects, so RegisterAll has to have run by the time one of them is
// instantiated.
void WinEffectTemplates::FillConfig(Varko::Bandit::BanditConfig& config) {
    config.coinsCCwinAnimTemplate = COINS_CC;
    config.coinsBBwinAnimTemplate = COINS_BB;
    config.coinsBwinAnimTemplate = COINS_B;
    config.coinsCwinAnimTemplate = COINS_C;
    config.eventWinAnimTemplate = EVENT;
    config.eventWinAnimTemplate2 = EVENT2;
    config.raidAvatarAnimTemplate = RAID_AVATAR;
    // The assignment replaces the whole table, so entries set earlier are lost. Attack, AttackX2
    // and AttackX3 share one effect, as Coin and Bag share COINS_LINE.
    config.winAnimations = {{BanditSlot::Coin, COINS_LINE},    {BanditSlot::Bag, COINS_LINE},  {BanditSlot::Jackpot, JACKPOT_WIN},
                            {BanditSlot::Attack, ATTACK},      {BanditSlot::AttackX2, ATTACK}, {BanditSlot::AttackX3, ATTACK},
                            {BanditSlot::Raid, RAID},          {BanditSlot::Collect, COLLECT}, {BanditSlot::Energy, ENERGY},
                            {BanditSlot::Shield, SHIELD}};
}

// Builds a new list on each call, with one row for each of the ten symbols in FillConfig's
// winAnimations, all leading to TOKENS. The two lists are kept in step by hand: a symbol added to
// FillConfig alone gets no row here.
std::vector<Varko::Bandit::WinAnimDesc> WinEffectTemplates::TokenOverrides() {
    std::vector<Varko::Bandit::WinAnimDesc> rows;
    for (const BanditSlot slot : {BanditSlot::Coin, BanditSlot::Bag, BanditSlot::Jackpot, BanditSlot::Attack, BanditSlot::AttackX2,
                                  BanditSlot::AttackX3, BanditSlot::Raid, BanditSlot::Collect, BanditSlot::Energy, BanditSlot::Shield}) {
        rows.push_back({slot, TOKENS});
    }
    return rows;
}

}  // namespace Varko::FX
