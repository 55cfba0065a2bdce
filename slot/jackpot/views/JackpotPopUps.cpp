/*
 * Builds the jackpot screens in code as templates: the info window with its cards, the roulette
 * window, the HUD bar and the short effects, with animator controllers made beside the objects
 * they drive. The two Show methods put a window on screen by instantiating a registered template.
 * `RegisterTemplates` binds template paths to builder functions and animation event names to
 * component methods, so it has to run before a path is looked up or such an event fires. Layers,
 * clips and builders meet through plain strings: a child's name, a parameter or an event spelled
 * differently in two places no longer connects. Controllers come either from a function that
 * shares one instance or from a builder that makes a new one per object.
 */
#include "slot/jackpot/views/JackpotPopUps.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "assets/animation/AnimatorExtensions.h"
#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "slot/jackpot/JackpotAspect.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/jackpot/views/JackpotBarRoulette.h"
#include "slot/jackpot/views/JackpotHeader.h"
#include "slot/jackpot/views/JackpotInRouletteWin_FX.h"
#include "slot/jackpot/views/JackpotInfoItem.h"
#include "slot/jackpot/views/JackpotInfoPopup.h"
#include "slot/jackpot/views/JackpotMinigame.h"
#include "slot/jackpot/views/JackpotRewardItemView.h"
#include "slot/jackpot/views/JackpotRewardView.h"
#include "slot/jackpot/views/JackpotRouletteSectorView.h"
#include "slot/jackpot/views/JackpotRouletteView.h"
#include "slot/reels/RollButton.h"
#include "slot/templates/TemplateParts.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Jackpot {

namespace {

using Bandit::TemplateParts;
using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::GameObject;

// The cards are created with the template, so this is the number of card views the info window has
// to fill. They stack downwards 120 units apart, at y = 0, -120, -240 and -360.
constexpr int kInfoCards = 4;
// Sets the length of both `sectors` and `sectorsMap` of the wheel, which are filled in the same
// loop and so stay equally long, with indices 0 to 11.
constexpr int kSectors = 12;
// Goes together with the 100-unit spacing and the -150 start in `BuildTray`: four slots land at x
// = -150, -50, 50 and 150, centred on the tray. Another count needs another start to stay centred.
constexpr int kTraySlots = 4;

GameObject& Child(GameObject& parent, const char* name, Engine::Vector2 at = {}) { return TemplateParts::Child(parent, name, at); }

// Returns a pointer so that the result can be put straight into a view's reference field. The
// label belongs to the new child object, not to the caller.
Framework::TextFormatEntity* Composed(GameObject& parent, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(parent, name, format);
}

/// A button calling `press` on the closest `View` above it.
template <typename View>
GameObject& Button(GameObject& parent, const char* name, const char* caption, void (View::*press)()) {
    GameObject& button = Child(parent, name);
    button.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    button.AddComponent<Engine::Button>();
    // The handler captures just the member pointer and looks for the view from the pressed object
    // at the time of the press, so it is tied to no particular window. A card's button therefore
    // reaches its own card's view. With no such view above it, the press does nothing.
    button.AddComponent<Core::ClickBinding>([press](GameObject& self) {
        if (auto* view = self.GetComponentInParent<View>()) (view->*press)();
    });
    Core::PopUpTemplates::Label(button, "Caption", caption);
    return button;
}

/// A state that plays `seconds` and sends `event` at its end, entered on the trigger and left at
/// its end for the first state.
void EventState(Engine::AnimatorControllerLayer& layer, const char* state, const char* trigger, float seconds, const char* event) {
    // The event is stamped at `seconds`, the clip's full length, so "Win" with 0.5 sends
    // "OnWinEnd" half a second in. The way back leads to `states.front()`, so the layer must
    // already hold its resting state; on an empty layer the new state would become its own exit
    // target.
    layer.AddState(state, AnimationClip::Create(state, seconds, false, {AnimationEvent{seconds, event, 0, 0, {}}}))
        .AddTransition(layer.states.front().name)
        .hasExitTime = true;
    // Entered from whatever state the layer is in, so one event state can follow another without
    // passing through the resting state first.
    layer.AddAnyStateTransition(state).When(AnimatorConditionMode::If, trigger);
}

/// A layer for `trigger` that shows the canvas group at `childPath` for `seconds` each time it
/// fires ("Idle" keeps it hidden).
void FlashLayer(Engine::AnimatorController& controller, const char* trigger, const char* childPath, float seconds) {
    using Framework::Animation::ShowGroupOnEnter;
    // The layer, its second state and its clip share the trigger's name. The trigger parameter
    // itself must already be on the controller, as this function does not add it.
    auto& layer = controller.AddLayer(trigger);
    layer.AddState("Idle").AddBehaviour<ShowGroupOnEnter>(childPath, false);
    layer.AddState(trigger, AnimationClip::Create(trigger, seconds, false)).AddBehaviour<ShowGroupOnEnter>(childPath, true);
    // `front()` is "Idle" and `back()` is the flash because exactly these two states were added
    // above; a third state added after them would take over the exit transition below.
    layer.states.front().AddTransition(trigger).When(AnimatorConditionMode::If, trigger);
    layer.states.back().AddTransition("Idle").hasExitTime = true;
}

/// A part with a canvas group of its own, shown and hidden by its animator.
GameObject& GroupedChild(GameObject& parent, const char* name) {
    GameObject& part = Child(parent, name);
    part.AddComponent<Engine::CanvasGroup>();
    return part;
}

/// The jackpot styles' artwork of `part`: the template's own ("Art") until a style trigger fires,
/// then that style's ("Art" followed by the trigger), one seen at a time.
void StyleLayer(Engine::AnimatorController& controller, GameObject& part, std::initializer_list<const char*> styles) {
    using Framework::Animation::ShowGroupOnEnter;
    // Index 0 is the template's own look and the styles follow, with `names` and `arts` kept in
    // step. For {"Gold", "Silver"} they become Template, Gold, Silver and Art, ArtGold, ArtSilver.
    std::vector<std::string> names = {"Template"};
    std::vector<std::string> arts = {"Art"};
    for (const char* style : styles) {
        names.emplace_back(style);
        arts.push_back(std::string("Art") + style);
    }
    auto& layer = controller.AddLayer("Style");
    // One pass makes a state, its transition and its artwork object. The object's name is the same
    // `arts[i]` that the behaviours use as a path, which is how a state finds the group it shows.
    for (std::size_t i = 0; i < arts.size(); ++i) {
        const std::string& name = names[i];
        auto& state = layer.AddState(name);
        // Each state sets the whole set of groups, not just its own, so it does not matter which
        // style was shown before. Entering "Gold" shows ArtGold and hides Art and ArtSilver.
        for (std::size_t j = 0; j < arts.size(); ++j) state.AddBehaviour<ShowGroupOnEnter>(arts[j], i == j);
        // The condition reads a trigger named like the style, so callers list the same names among
        // the controller's triggers. The template state gets no transition: once a style has
        // fired, this layer can move to another style but not back to "Art".
        if (i > 0) layer.AddAnyStateTransition(name).When(AnimatorConditionMode::If, name);
        GameObject& art = GroupedChild(part, arts[i].c_str());
        art.AddComponent<Engine::Image>()->SetRaycastTarget(false);
        // Puts the groups into the first state's look while building, so the artworks are not all
        // visible before the animator enters its first state.
        ShowGroupOnEnter::Apply(*art.GetComponent<Engine::CanvasGroup>(), i == 0);
    }
}

/// `controller` with a layer of its own for each decorative flag its views set (a highlight, a
/// flash, the wheel's particles) that none of its states reads.
std::shared_ptr<Engine::AnimatorController> Flagged(std::shared_ptr<Engine::AnimatorController> controller) {
    // Changes the controller in place and returns the same pointer, so the call can wrap its
    // construction. Since it looks for flags that no state reads, it belongs after the layers that
    // do read flags.
    Framework::Animation::AddFlagLayers(*controller);
    return controller;
}

// Built on the first call and then shared by the twelve sectors. A later change to this object
// would reach them all, so a sector that needs its own states needs its own controller.
std::shared_ptr<Engine::AnimatorController> SectorController() {
    static const auto controller = [] {
        auto built = TemplateParts::Controller("JackpotSector", {"Highlight"}, {"Win"});
        EventState(built->layers.front(), "Win", "Win", 0.5F, "OnWinEnd");
        return Flagged(built);
    }();
    return controller;
}

// One shared controller for the tray's slots. "Show" reports "OnShowStop", while "Charge" and
// "Bubble" both report "OnBubbleStop", so a listener cannot tell those two apart by the event.
// Both return to the first state, and from there a "Visibility" that is still set leads to "Show"
// again, with its event at 0.3 seconds.
std::shared_ptr<Engine::AnimatorController> TraySlotController() {
    static const auto controller = [] {
        auto built = TemplateParts::Controller("JackpotTraySlot", {"Visibility"}, {"Bubble", "Charge"}, {"Idle", "hide"});
        auto& layer = built->layers.front();
        layer.AddState("Show", AnimationClip::Create("Show", 0.3F, false, {AnimationEvent{0.3F, "OnShowStop", 0, 0, {}}}));
        layer.states.front().AddTransition("Show").When(AnimatorConditionMode::If, "Visibility");
        EventState(layer, "Charge", "Charge", 0.3F, "OnBubbleStop");
        EventState(layer, "Bubble", "Bubble", 0.3F, "OnBubbleStop");
        return built;
    }();
    return controller;
}

// Unlike the sectors, each card gets a controller of its own, built anew per call. The layers name
// "ButtonSpin" and "Soon" before those children exist; they are created further down under exactly
// these names.
void BuildCard(GameObject& card) {
    auto* item = card.AddComponent<JackpotInfoItem>();
    // A card's spin button is there only while its jackpot can be played, its soon badge while
    // the jackpot is soon, and its artwork is its jackpot's style.
    auto cardController = TemplateParts::Controller("JackpotCard", {"active", "IsSoon"}, {"Gold", "Silver"});
    Framework::Animation::AddShowLayer(*cardController, "active", "ButtonSpin");
    Framework::Animation::AddShowLayer(*cardController, "IsSoon", "Soon");
    // Uses the same two names as the trigger list passed to the controller above; a style added in
    // one place has to be added in the other.
    StyleLayer(*cardController, card, {"Gold", "Silver"});
    // `Flagged` comes last, after the show layers have started reading "active" and "IsSoon", so
    // those two are not taken for flags without a reader.
    card.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Flagged(cardController));
    Core::PopUpTemplates::Label(GroupedChild(card, "Soon"), "Text", "Soon");
    item->nameText = Composed(card, "Name", "{text}");
    item->timerText = Composed(card, "Timer", "{text}");
    item->goldAmount = Composed(card, "GoldAmount", "{text} to go");
    item->maxPrize = TemplateParts::RewardView(card, "MaxPrize", TemplateParts::Controller("JackpotMaxPrize", {}, {}, {"Idle", "Anim"}));
    GameObject& barObject = Child(card, "Bar");
    // The bar has its own animator, so its "Anim" trigger runs apart from the card's style, spin
    // button and soon badge.
    barObject.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Flagged(TemplateParts::Controller("JackpotCardBar", {}, {"Anim"})));
    item->barFlashAnim = barObject.GetComponent<Engine::Animator>();
    GameObject& fill = Child(barObject, "Fill");
    fill.GetComponent<Engine::RectTransform>()->SetSizeDelta({300, 20});
    fill.AddComponent<Engine::Image>();
    item->barRectTransform = fill.GetComponent<Engine::RectTransform>();
    GameObject& point0 = Child(barObject, "Point0");
    // Each of the two points carries its own canvas group, with its reward view beneath it, so the
    // card can show or dim one point and its reward without touching the other.
    item->point0 = point0.AddComponent<Engine::CanvasGroup>();
    item->rewardView0 = TemplateParts::RewardView(point0, "Reward");
    GameObject& point1 = Child(barObject, "Point1");
    item->point1 = point1.AddComponent<Engine::CanvasGroup>();
    item->rewardView1 = TemplateParts::RewardView(point1, "Reward");
    // `Button` adds no canvas group, and the "active" layer needs one here to show and hide the
    // button. The button sits under the card, so its press finds this card's `JackpotInfoItem`.
    Button<JackpotInfoItem>(card, "ButtonSpin", "Spin", &JackpotInfoItem::OnSpinClick).AddComponent<Engine::CanvasGroup>();
}

// `Root` goes first because it supplies the animator fetched below. The controller is completed
// with its parameter and switch layer before it is handed to that animator.
void BuildInfo(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto controller = Core::PopUpTemplates::WindowController("JackpotInfo", {}, {});
    // The window's two halves: the cards on the left, where it opens and where its back button
    // returns, and the rules its info button turns to; the half out of sight takes no press.
    controller->AddParameter("LeftPart", Engine::AnimatorControllerParameterType::Bool);
    // `back()` is the parameter added on the line above, so nothing may be added in between. The
    // default has to agree with the layer's starting state set below: flag on, cards showing.
    controller->parameters.back().defaultBool = true;
    Framework::Animation::AddSwitchLayer(*controller, "LeftPart", "Cards", "Rules");
    controller->layers.back().defaultState = 1;  // the state of the flag set: the cards
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* window = root.AddComponent<JackpotInfoPopup>();
    Core::PopUpTemplates::Dress(*window, "Jackpots");
    GameObject& cards = Child(root, "Cards");
    // The switch layer works on the canvas groups of "Cards" and "Rules", so both halves need one
    // and must keep these names.
    cards.AddComponent<Engine::CanvasGroup>();
    GameObject& rules = Child(root, "Rules");
    rules.AddComponent<Engine::CanvasGroup>();
    Core::PopUpTemplates::Label(rules, "Text", "Spin the wheel of a jackpot that is ready; the bar fills as you win gold.");
    for (int i = 0; i < kInfoCards; ++i) {
        GameObject& card = Child(cards, ("Card" + std::to_string(i)).c_str(), {0, -120.0F * static_cast<float>(i)});
        BuildCard(card);
        // `BuildCard` adds the `JackpotInfoItem`, so it must run before this lookup. The order in
        // `views` is the order of the cards from top to bottom.
        window->views.emplace_back(card.GetComponent<JackpotInfoItem>());
    }
    // Each half carries the button that turns to the other one.
    Button<JackpotInfoPopup>(cards, "ButtonInfo", "Info", &JackpotInfoPopup::OnInfo);
    Button<JackpotInfoPopup>(rules, "ButtonBack", "Back", &JackpotInfoPopup::OnBack);
    GameObject& close = Child(root, "ButtonClose");
    close.AddComponent<Engine::Button>();
    close.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* view = self.GetComponentInParent<JackpotInfoPopup>()) view->HideAndDestroy();
    });
}

// Needs the window component to exist already, because the finished view is stored in it as the
// last step. The wheel's parts hang under "Roulette", so they move together with that object.
void BuildWheel(GameObject& root, JackpotMinigame& window) {
    GameObject& wheelRoot = Child(root, "Roulette", {0, 120});
    auto* view = wheelRoot.AddComponent<JackpotRouletteView>();
    wheelRoot.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        Flagged(TemplateParts::Controller("JackpotRoulette", {"Particles"}, {"OnRotateCompleted"})));
    GameObject& mesh = Child(wheelRoot, "Wheel");
    mesh.GetTransform().localScale = {300, 300, 1};
    view->wheel = mesh.AddComponent<Engine::MeshRenderer>();
    view->wheelStatic = Child(wheelRoot, "WheelStatic").AddComponent<Engine::SpriteRenderer>();
    view->customCamera = Child(wheelRoot, "Camera").AddComponent<Engine::Camera>();
    view->EffectsContainer = &Child(wheelRoot, "Effects");
    view->starsParticles = &Child(*view->EffectsContainer.Get(), "Stars");
    view->starsParticles.Get()->AddComponent<Engine::ParticleSystem>();
    // The sectors are children of this object, so turning it alone carries the twelve prizes
    // round, while the camera, the effects and the static sprite beside it stay put.
    GameObject& rotated = Child(wheelRoot, "Rotated");
    view->rotatedObj = &rotated;
    for (int i = 0; i < kSectors; ++i) {
        GameObject& sectorObject = Child(rotated, ("Sector" + std::to_string(i)).c_str());
        auto* sector = sectorObject.AddComponent<JackpotRouletteSectorView>();
        sector->animator = sectorObject.AddComponent<Engine::Animator>();
        sector->animator.Get()->SetRuntimeAnimatorController(SectorController());
        sector->itemOrBonusView = TemplateParts::RewardView(sectorObject, "Prize");
        view->sectors.emplace_back(sector);
        // The map starts as the identity: entry 0 is 0, entry 11 is 11. It is extended together
        // with `sectors`, so an index valid for one is valid for the other.
        view->sectorsMap.push_back(i);
    }
    // Position in turns over seconds: three and four whole turns, slowing at the end.
    view->scenarios = {Engine::AnimationCurve({{0, 0, 0, 2.5F}, {2.0F, 3, 0, 0}}),
                       Engine::AnimationCurve({{0, 0, 0, 2.6F}, {2.5F, 4, 0, 0}})};
    // Maps 0 to 1 straight onto 0 to 1, so an input of 0.25 gives a blur of 0.25. The two spin
    // curves above end with a slope of zero, which brings the wheel to rest at 3 turns after 2
    // seconds or 4 turns after 2.5.
    view->blurPower = Engine::AnimationCurve::Linear({{0, 0}, {1, 1}});
    window.rouletteView = view;
}

void BuildTray(GameObject& root, JackpotMinigame& window) {
    GameObject& trayObject = Child(root, "Tray", {0, -220});
    auto* tray = trayObject.AddComponent<JackpotRewardView>();
    for (int i = 0; i < kTraySlots; ++i) {
        GameObject& slotObject = Child(trayObject, ("Slot" + std::to_string(i)).c_str(), {-150.0F + 100.0F * static_cast<float>(i), 0});
        auto* slot = slotObject.AddComponent<JackpotRewardItemView>();
        slot->animator = slotObject.AddComponent<Engine::Animator>();
        slot->animator.Get()->SetRuntimeAnimatorController(TraySlotController());
        slot->view = TemplateParts::RewardView(slotObject, "Reward");
        slot->itemBonusCount = Child(slotObject, "BonusCount").AddComponent<Engine::RichTextLabel>();
        tray->itemViews.emplace_back(slot);
    }
    // A child of the window's root and not of the tray, so what is placed in it does not inherit
    // the tray's offset.
    tray->topAnimLayer = &Child(root, "TopAnimLayer");
    // This is a path, not an object: it resolves once `RegisterTemplates` has registered a builder
    // for it.
    tray->dotsSplashEffectTemplate = JackpotPopUps::SPLASH_TEMPLATE;
    window.rewardView = tray;
}

}  // namespace

// Without a template the call logs an error and opens nothing; the caller gets no result to tell
// the two outcomes apart.
void JackpotPopUps::ShowJackpotInfo(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowJackpot");
    GameObject* original = factory.GetBundleTemplateOrNull(INFO);
    if (original == nullptr) {
        Engine::Log::ErrorF("[PopUpFactory] No template {0}", INFO);
        return;
    }
    Core::PopUpFactory::Instantiate(*original);
}

// Returns the new window, or null when no jackpot is active or the config names no roulette
// template. Both checks come before the instantiation, so a refused call leaves no half-made
// window behind.
JackpotMinigame* JackpotPopUps::ShowJackpotMiniGame(Core::PopUpFactory& factory, PersonalJackpot& jackpots, JackpotAspect* ja) {
    Core::PopUpFactory::LogShow("ShowJackpot");
    // Applies even when `ja` is given: with no active jackpot the window does not open. This is an
    // ordinary outcome and is not logged, unlike the missing template below.
    if (jackpots.NearestActiveJackpotOrNull() == nullptr) return nullptr;
    const auto config = factory.GetGameConfig();
    // The null test must stay first, as the second half reads through `config`.
    if (!config || config->JackpotRouletteTemplate.templatePath.empty()) {
        Engine::Log::Error("[PopUpFactory] [ShowJackpot] no JackpotRouletteTemplate");
        return nullptr;
    }
    auto& window = Core::PopUpFactory::Require<JackpotMinigame>(
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(config->JackpotRouletteTemplate)));
    // `ja` is handed on as it came. When it is null, the window picks the nearest active jackpot
    // itself at its start.
    window.Init(ja);
    return &window;
}

namespace {

// The roulette win's effect: a shadow drawn in the pop-up layer, the last piece, and an animator
// whose appearance starts the flights and whose two end states destroy the copy.
void RegisterRouletteWin() {
    // Clips name their events by string, and this registration ties the string to the method. It
    // must match the event in the "Appear" clip below, or the pieces' flights never start.
    Engine::AnimationEvents::Register<JackpotInRouletteWin_FX>("BaseShieldAppeared", &JackpotInRouletteWin_FX::BaseShieldAppeared);
    Engine::AnimationEvents::Register<JackpotInRouletteWin_FX>("TryanimateCoinsCounter",
                                                              &JackpotInRouletteWin_FX::TryanimateCoinsCounter);
    Engine::Templates::Register(JackpotPopUps::ROULETTE_WIN_PIECE_TEMPLATE, [](GameObject& root) {
        root.AddComponent<Engine::SpriteRenderer>();
        root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
            TemplateParts::Controller("JackpotInRouletteWinPiece", {}, {}, {"Idle", "WithCoins"}));
    });
    Engine::Templates::Register(JackpotPopUps::ROULETTE_WIN_TEMPLATE, [](GameObject& root) {
        auto controller = Engine::AnimatorController::Create("JackpotInRouletteWin");
        controller->AddParameter("HideShadow", Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = controller->AddLayer("Base");
        layer.AddState("Appear", AnimationClip::Create("JackpotInRouletteWinAppear", JackpotPopUps::ROULETTE_WIN_APPEAR_SECONDS, false,
                                                       {AnimationEvent{JackpotPopUps::ROULETTE_WIN_APPEAR_SECONDS, "BaseShieldAppeared", 0, 0, {}}}));
        // No transition in this controller leads to either end state, so code has to enter them by
        // name. Both clips end in "DestroySelf", so whichever is played, the effect's copy removes
        // itself after `ROULETTE_WIN_END_SECONDS`.
        for (const char* end : {"WithCoins", "FlyLast"}) {
            layer.AddState(end, AnimationClip::Create(std::string("JackpotInRouletteWin") + end, JackpotPopUps::ROULETTE_WIN_END_SECONDS, false,
                                                      {AnimationEvent{JackpotPopUps::ROULETTE_WIN_END_SECONDS, "DestroySelf", 0, 0, {}}}));
        }
        // The shadow lies under the pieces until the last one leaves ("HideShadow").
        using Framework::Animation::SetActiveOnEnter;
        // A layer of its own lets the shadow vanish while the base layer is in any state. "Hidden"
        // has no way back, which is enough for a copy that is destroyed after one use.
        auto& shade = controller->AddLayer("Shadow");
        shade.AddState("Shown").AddBehaviour<SetActiveOnEnter>("Shadow", true);
        shade.AddState("Hidden").AddBehaviour<SetActiveOnEnter>("Shadow", false);
        shade.states.front().AddTransition("Hidden").When(AnimatorConditionMode::If, "HideShadow");
        root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
        // Receives the "DestroySelf" event; the event itself is registered in `RegisterTemplates`,
        // which also calls this function.
        root.AddComponent<Framework::Animation::AnimatorExtensions>();
        auto* effect = root.AddComponent<JackpotInRouletteWin_FX>();
        effect->oneUnitTemplate = JackpotPopUps::ROULETTE_WIN_PIECE_TEMPLATE;
        GameObject& shadow = Child(root, "Shadow");
        shadow.AddComponent<Engine::SpriteRenderer>();
        effect->shadow = &shadow;
        GameObject& last = Child(root, "FlyObject");
        last.AddComponent<Engine::SpriteRenderer>();
        effect->flyObject = &last;
    });
}

}  // namespace

// Lists the info window alone; the roulette window's path comes from the game config when it is
// shown. The vector is static, so the returned reference stays valid after the call.
const std::vector<std::string_view>& JackpotPopUps::TemplatePaths() {
    static const std::vector<std::string_view> paths = {INFO};
    return paths;
}

void JackpotPopUps::RegisterTemplates() {
    // The builder is stored under the bundle path derived from `INFO`, while `ShowJackpotInfo`
    // asks the factory for plain `INFO`.
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(INFO), &BuildInfo);
    // The checkpoint's own animation reports its end (the gold-bar win effect waits for it) and
    // removes the copy, which is made at the scene's root.
    Engine::AnimationEvents::Register<Framework::Animation::AnimatorExtensions>(
        "OnAnimationComplete", &Framework::Animation::AnimatorExtensions::OnAnimationComplete);
    Engine::AnimationEvents::Register<Framework::Animation::AnimatorExtensions>("DestroySelf",
                                                                                &Framework::Animation::AnimatorExtensions::DestroySelf);
    Engine::Templates::Register(CHECKPOINT_TEMPLATE, [](GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        auto controller = Engine::AnimatorController::Create("JackpotCheckpoint");
        // Both events sit at the clip's last moment, with the report listed ahead of the removal.
        // Keep that order, since whoever waits for the end must hear of it before the copy goes.
        controller->AddLayer("Base").AddState(
            "Checkpoint", Engine::AnimationClip::Create("JackpotCheckpoint", CHECKPOINT_SECONDS, false,
                                                        {Engine::AnimationEvent{CHECKPOINT_SECONDS, "OnAnimationComplete", 0, 0, {}},
                                                         Engine::AnimationEvent{CHECKPOINT_SECONDS, "DestroySelf", 0, 0, {}}}));
        root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
        root.AddComponent<Framework::Animation::AnimatorExtensions>();
    });
    // A bare rect with no picture or animator, which gives the tray's splash path something to
    // instantiate.
    Engine::Templates::Register(SPLASH_TEMPLATE, [](GameObject& root) { root.AddComponent<Engine::RectTransform>(); });
    RegisterRouletteWin();
}

// The window component is added before the wheel and tray builders, which store their views in it.
// The references set here are what the window later works through, so a part built but not
// assigned would stay unknown to it.
void JackpotPopUps::BuildRouletteWindow(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto controller = Core::PopUpTemplates::WindowController("JackpotMinigame", {}, {});
    // The two flags are added before the layers that read them. The window drives the claim and
    // more-spins buttons by setting these flags, not by touching the buttons.
    controller->AddParameter("claim", Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("canAddSpins", Engine::AnimatorControllerParameterType::Bool);
    // The claim and more-spins buttons take presses only while the jackpot allows them.
    Framework::Animation::AddShowLayer(*controller, "claim", "ButtonClaim");
    Framework::Animation::AddShowLayer(*controller, "canAddSpins", "ButtonMoreSpins");
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* window = root.AddComponent<JackpotMinigame>();
    window->showAudioId = "PopupShow";
    window->hideAudioId = "PopupHide";
    GameObject& header = Child(root, "Header", {0, 300});
    // The header's artwork is the played jackpot's style.
    auto headerController = TemplateParts::Controller("JackpotMinigameInfo", {}, {"Gold", "Silver"}, {"Idle", "SpinsBubble"});
    StyleLayer(*headerController, header, {"Gold", "Silver"});
    // The header has an animator separate from the root's, so style triggers and "SpinsBubble" go
    // to `infoAnimator` and leave the window's own animation alone.
    header.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(headerController);
    window->infoAnimator = header.GetComponent<Engine::Animator>();
    window->headerInfo = Composed(header, "Name", "{text}");
    window->spinCounter = Composed(header, "Spins", "{text}");
    window->maxRewardView = TemplateParts::RewardView(header, "MaxReward");
    BuildWheel(root, *window);
    BuildTray(root, *window);

    GameObject& blocker = Child(root, "TouchBlocker");
    blocker.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    blocker.AddComponent<Engine::Button>();
    blocker.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* view = self.GetComponentInParent<JackpotMinigame>()) view->OnTouchBlockerClick();
    });
    // Starts inactive so that it takes no presses until the window switches it on; while off,
    // `OnTouchBlockerClick` cannot be reached through it.
    blocker.SetActive(false);
    window->touchBlocker = &blocker;

    GameObject& spin = Child(root, "ButtonRoll", {0, -320});
    spin.AddComponent<Engine::Button>();
    // There is no `ClickBinding` here: the window takes short and long presses as separate events,
    // `OnFastClick` and `OnLongClick`, and the long one means auto-spin.
    auto* roll = spin.AddComponent<Bandit::RollButton>();
    auto* rollAnimator = spin.AddComponent<Engine::Animator>();
    // The same press and auto-spin bools as the slot screens' spin button.
    rollAnimator->SetRuntimeAnimatorController(Flagged(TemplateParts::Controller("ButtonRoll", {"IsDown", "LongPress"}, {})));
    roll->animator = rollAnimator;
    roll->particles = spin.AddComponent<Engine::ParticleSystem>();
    Core::PopUpTemplates::Label(spin, "Caption", "Spin");
    window->spinButton = roll;

    GameObject& overlay = Child(root, "SpinMore");
    // The overlay offers an advert's spins or bought ones, never both.
    // It is seen, and takes presses, from its "show" to its "hide".
    auto overlayController = TemplateParts::Controller("JackpotSpinMore", {"ads"}, {}, {"Idle", "show", "hide"});
    // Visits the states by reference, so the behaviours land on the controller's own states.
    // "Idle" and "hide" both get false, which keeps the overlay out of sight from the start as
    // well as after closing.
    for (auto& state : overlayController->layers.front().states) {
        state.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(std::string(), state.name == "show");
    }
    // With "ads" set the advert button shows, otherwise the buy button. Both are built below with
    // the canvas groups this layer switches.
    Framework::Animation::AddSwitchLayer(*overlayController, "ads", "ButtonAds", "ButtonBuy");
    overlay.AddComponent<Engine::CanvasGroup>();
    overlay.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(overlayController);
    window->spinMoreOverlay = overlay.GetComponent<Engine::Animator>();
    // `{count}` is filled in by name, so a count of 5 reads "+5 spins".
    window->addonSpinCount = Composed(overlay, "Count", "+{count} spins");
    window->addonSpinPrice = &Core::PopUpTemplates::Label(overlay, "Price", "");
    Button<JackpotMinigame>(overlay, "ButtonAds", "Watch", &JackpotMinigame::AdditionalSpinsForAds).AddComponent<Engine::CanvasGroup>();
    Button<JackpotMinigame>(overlay, "ButtonBuy", "Buy", &JackpotMinigame::AdditionalSpinsForMoney).AddComponent<Engine::CanvasGroup>();
    // Closes the overlay, not the window. It stands outside the "ads" switch, so the player can
    // decline either offer.
    Button<JackpotMinigame>(overlay, "ButtonOverlayClose", "Later", &JackpotMinigame::BuySpinsBottomButtonClose);
    // Lives on the root, outside the overlay it leads to, and carries the canvas group that the
    // "canAddSpins" layer shows and hides.
    Button<JackpotMinigame>(root, "ButtonMoreSpins", "More spins", &JackpotMinigame::BuySpinsBottomButton).AddComponent<Engine::CanvasGroup>();
    Button<JackpotMinigame>(root, "ButtonClaim", "Claim", &JackpotMinigame::OnClaimClick).AddComponent<Engine::CanvasGroup>();
    // Bound to no flag, so unlike the claim and more-spins buttons it does not depend on the
    // jackpot's state.
    Button<JackpotMinigame>(root, "ButtonClose", "Close", &JackpotMinigame::Close);
}

void JackpotPopUps::BuildJackpotBar(GameObject& root) {
    // The tag lets the bar be found in the scene without a reference to it.
    root.SetTag(JackpotHeader::TAG);
    root.AddComponent<Engine::RectTransform>();
    // The HUD's copy is put out of sight and reach while the jackpot may not be shown.
    root.AddComponent<Engine::CanvasGroup>();
    auto* bar = root.AddComponent<JackpotHeader>();
    // The call to play shows only while a jackpot can be played, the soon badge while the nearest
    // one is soon, and the checkpoint's flash for a moment when a stage is reached.
    auto barController = TemplateParts::Controller("JackpotBar", {"Active", "IsSoon"}, {"Checkpoint"});
    Framework::Animation::AddShowLayer(*barController, "Active", "Cta");
    Framework::Animation::AddShowLayer(*barController, "IsSoon", "Soon");
    // The flash lasts `CHECKPOINT_SECONDS`, the same length as the clip of the checkpoint
    // template, so the two run equally long.
    FlashLayer(*barController, "Checkpoint", "Flash", CHECKPOINT_SECONDS);
    Core::PopUpTemplates::Label(GroupedChild(root, "Soon"), "Text", "Soon");
    GroupedChild(root, "Flash").AddComponent<Engine::Image>()->SetRaycastTarget(false);
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(barController);
    bar->backAnim = root.GetComponent<Engine::Animator>();
    GameObject& fillObject = Child(root, "Fill");
    auto* fill = fillObject.AddComponent<JackpotBarRoulette>();
    GameObject& fillRect = Child(fillObject, "Rect");
    // The fill is built with zero width and a height of 20, so it shows no progress until
    // `JackpotBarRoulette` resizes it, working from this rect and the base width of 200.
    fillRect.GetComponent<Engine::RectTransform>()->SetSizeDelta({0, 20});
    fillRect.AddComponent<Engine::Image>();
    fill->barRectTransform = fillRect.GetComponent<Engine::RectTransform>();
    fill->baseWidth = 200;
    bar->totalCountTicker = fill;
    bar->timer = Composed(root, "Timer", "{text}");
    bar->playJpText = Composed(root, "Cta", "{text}");
    // The "Active" layer shows and hides "Cta" through a canvas group, which `Composed` does not
    // add, so the label's object gets one here.
    bar->playJpText.Get()->GetGameObject().AddComponent<Engine::CanvasGroup>();
    bar->newCheckpointTemplate = CHECKPOINT_TEMPLATE;
    Button<JackpotHeader>(root, "ButtonJackpot", "Jackpot", &JackpotHeader::OnClick);
}

}  // namespace Varko::Jackpot
