#include "slot/screen/BanditTemplates.h"

#include <memory>
#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "slot/bets/BanditBetsCoins.h"
#include "slot/bets/BetButton.h"
#include "slot/bets/BetInfoView.h"
#include "slot/bets/CoinsCounter.h"
#include "slot/bets/RaidTargetView.h"
#include "slot/bonuses/views/BanditExtraSlotBadge.h"
#include "slot/bonusslots/BonusSlotPopups.h"
#include "slot/effects/WinEffectTemplates.h"
#include "slot/events/PersonalEventPopUps.h"
#include "slot/reels/ReelTemplates.h"
#include "slot/challenge/BanditChallenge.h"
#include "slot/screen/Bandit.h"
#include "slot/screen/BanditHintTemplates.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "slot/templates/TemplateParts.h"

namespace Varko::Bandit {

namespace {

using Engine::GameObject;

GameObject& Child(GameObject& parent, const char* name, bool active = true) {
    return Core::TemplateParts::Child(parent, name, active);
}

Framework::TextFormatEntity* Composed(GameObject& parent, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(parent, name, format);
}

/// An animator of the given flags; `finish` adds the layers they drive before the animator takes it.
template <typename Finish = void (*)(Engine::AnimatorController&)>
Engine::Animator* Animated(GameObject& object, std::initializer_list<const char*> bools, std::initializer_list<const char*> triggers,
                           Finish finish = [](Engine::AnimatorController&) {}) {
    auto* animator = object.AddComponent<Engine::Animator>();
    auto controller = TemplateParts::Controller(object.Name().c_str(), bools, triggers);
    finish(*controller);
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

/// A part shown and hidden by its animator: a canvas group of its own.
GameObject& Grouped(GameObject& object) {
    if (object.GetComponent<Engine::CanvasGroup>() == nullptr) object.AddComponent<Engine::CanvasGroup>();
    return object;
}

/// The score line is out of sight until its trigger "showed" brings it in; a spin's reset of the
/// trigger only takes back a show not yet played, as the line keeps what it last said.
void AddScoreLine(GameObject& scoreObject) {
    using Engine::AnimatorConditionMode;
    using Framework::Animation::ShowGroupOnEnter;
    // Shown once, when the screen first starts ("showed" is a trigger): the line keeps its state
    // while a minigame or another screen covers the slot screen.
    Engine::Animator* animator = Animated(Grouped(scoreObject), {}, {"showed"}, [](Engine::AnimatorController& controller) {
        auto& layer = controller.AddLayer("showed");
        {
            auto& hidden = layer.AddState("Hidden");
            hidden.AddBehaviour<ShowGroupOnEnter>(std::string(), false);
            hidden.AddTransition("Shown").When(AnimatorConditionMode::If, "showed");
        }
        auto& shown = layer.AddState("Shown");
        shown.AddBehaviour<ShowGroupOnEnter>(std::string(), true);
        shown.AddTransition("Shown").When(AnimatorConditionMode::If, "showed");
    });
    animator->SetKeepAnimatorStateOnDisable(true);
}

/// The bet pop-up, seen from its appear animation to the end of its disappear animation: "Visibility"
/// brings it in and takes it out, the end of the appearing calls `OnAppear` (its time starts) and
/// the end of the disappearing `OnDisappear` (the raid target shows the bet again). A click while
/// it disappears brings it back without the end.
std::shared_ptr<Engine::AnimatorController> BetInfoController() {
    static const auto controller = [] {
        using Engine::AnimationClip;
        using Engine::AnimationEvent;
        using Engine::AnimatorConditionMode;
        using Framework::Animation::ShowGroupOnEnter;
        constexpr float kSeconds = 0.25F;
        auto built = std::make_shared<Engine::AnimatorController>("BetInfo");
        built->AddParameter("Visibility", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base");
        layer.AddState("Hidden").AddBehaviour<ShowGroupOnEnter>(std::string(), false);
        layer.AddState("Appear", AnimationClip::Create("BetInfoAppear", kSeconds, false, {AnimationEvent{kSeconds, "OnAppear", 0, 0, {}}}))
            .AddBehaviour<ShowGroupOnEnter>(std::string(), true);
        layer.AddState("Shown").AddBehaviour<ShowGroupOnEnter>(std::string(), true);
        layer.AddState("Disappear",
                       AnimationClip::Create("BetInfoDisappear", kSeconds, false, {AnimationEvent{kSeconds, "OnDisappear", 0, 0, {}}}));
        // Transitions once every state is in: adding a state may move the ones before it.
        auto state = [&layer](const char* name) -> Engine::AnimatorState& {
            return layer.states[static_cast<std::size_t>(layer.FindState(name))];
        };
        state("Hidden").AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        state("Appear").AddTransition("Disappear").When(AnimatorConditionMode::IfNot, "Visibility");
        state("Appear").AddTransition("Shown").hasExitTime = true;
        state("Shown").AddTransition("Disappear").When(AnimatorConditionMode::IfNot, "Visibility");
        state("Disappear").AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        state("Disappear").AddTransition("Hidden").hasExitTime = true;
        return built;
    }();
    return controller;
}

void BuildBetInfo(GameObject& root) {
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    auto* info = root.AddComponent<BetInfoView>();
    auto* animator = Grouped(root).AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(BetInfoController());
    info->animator = animator;
    info->betTextFormat = Composed(root, "Count", "Bet x{count}");
}

/// The score line, the touch blocker with its button and the effect container every slot screen has.
struct ScreenParts {
    GameObject* blocker;
    GameObject* effects;
};

ScreenParts AddScreenParts(GameObject& root) {
    GameObject& scoreObject = Child(root, "Score");
    AddScoreLine(scoreObject);
    auto* score = scoreObject.AddComponent<CoinsCounter>();
    score->textField = Composed(scoreObject, "Text", "{text}");
    GameObject& blocker = Child(root, "TouchBlocker", false);
    blocker.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    Child(blocker, "TouchBlockerButton").AddComponent<Engine::Button>();
    return {&blocker, &Child(root, "CenterEffects")};
}

void BuildChallengeScreen(GameObject& root) {
    root.SetName("BanditChallenge");
    root.AddComponent<Engine::RectTransform>();
    (void)ReelTemplates::AddMachine(root);
    GameObject& bets = Child(root, "BetsCoins");
    auto* coins = bets.AddComponent<BanditBetsCoins>();
    coins->coinsTF = Composed(bets, "Coins", "{count}");
    coins->betTF = Composed(bets, "Bet", "x{count}");
    const ScreenParts parts = AddScreenParts(root);
    auto* screen = root.AddComponent<BanditChallenge>();
    screen->centerEffectContainer = parts.effects;
    screen->touchBlocker = parts.blocker;
    screen->banditConfig.scenarios = ReelTemplates::Scenarios();
    screen->banditConfig.betChangedNotification = BanditTemplates::BET_NOTICE;
    FX::WinEffectTemplates::FillConfig(screen->banditConfig);
    screen->winAnimationsOverride = FX::WinEffectTemplates::TokenOverrides();
    ReelTemplates::FillSymbolSprites(screen->banditSlotsConfig);
}

/// The badge of the extra reel symbol that runs out first; its tap lists every running one.
void AddExtraSlotBadge(GameObject& root, const BanditConfig& config, const BanditSlots& sprites) {
    GameObject& object = Child(root, "ExtraSlotBadge");
    auto* animator = object.AddComponent<Engine::Animator>();
    // The badge, its button too, is there only while an extra symbol counts down.
    auto controller = TemplateParts::Controller("ExtraSlotBadge", {"showed"}, {}, {"Idle", "Show"});
    Framework::Animation::AddShowLayer(*controller, "showed");
    animator->SetRuntimeAnimatorController(controller);
    (void)Grouped(object);
    auto* badge = object.AddComponent<Bonuses::BanditExtraSlotBadge>();
    badge->banditConfig.BonusSlots = config.BonusSlots;
    badge->banditSlotsConfig = sprites;
    badge->timer = Composed(object, "Timer", "{timer}");
    badge->image = Child(object, "Symbol").AddComponent<Engine::Image>();
    GameObject& button = Child(object, "ButtonExtraSlots");
    button.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    button.AddComponent<Engine::Button>();
    button.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<Bonuses::BanditExtraSlotBadge>()) owner->OnClick();
    });
}

void BuildScreen(GameObject& root) {
    root.SetName("Bandit");
    root.SetTag(Bandit::TAG);
    root.AddComponent<Engine::RectTransform>();
    const ReelTemplates::Machine machine = ReelTemplates::AddMachine(root);
    (void)machine;

    GameObject& container = Child(root, "BetContainer");
    GameObject& betObject = Child(container, "ButtonBet");
    betObject.AddComponent<Engine::Button>();
    Composed(betObject, "Count", "x{count}");
    betObject.AddComponent<BetButton>();

    BuildBetInfo(Child(root, "BetInfo"));

    GameObject& raidObject = Child(root, "RaidTarget");
    auto* raid = raidObject.AddComponent<RaidTargetView>();
    raid->userWidget = &Child(raidObject, "User");
    raid->labelBank = Composed(raidObject, "Bank", "{text}");
    raid->betTextFormat = Composed(raidObject, "Bet", "x{count}");
    // The bet under the target shows only with a raised bet; forcing (a switch without its
    // animation) keeps a layer of its own.
    (void)Grouped(*raidObject.Find("Bet"));
    raid->animator = Animated(raidObject, {"BetVisibility", "BetForcing"}, {}, [](Engine::AnimatorController& controller) {
        Framework::Animation::AddShowLayer(controller, "BetVisibility", "Bet");
        Framework::Animation::AddFlagLayers(controller);
    });

    const ScreenParts parts = AddScreenParts(root);
    GameObject& bar = Child(root, "EventBar", false);
    PersonalEventPopUps::BuildEventBar(bar);
    bar.SetActive(false);

    auto* screen = root.AddComponent<Bandit>();
    screen->centerEffectContainer = parts.effects;
    screen->touchBlocker = parts.blocker;
    screen->betButtonContainer = &container;
    screen->bonusBar = &bar;
    screen->tapToSpinHintArrow = &Child(root, "TapToSpinArrow", false);
    screen->autoSpinHintArrow = &Child(root, "AutoSpinArrow", false);
    screen->noEnergyHintArrow = &Child(root, "NoEnergyArrow", false);
    screen->jackpotHintArrow = &Child(root, "JackpotArrow", false);
    screen->banditConfig.scenarios = ReelTemplates::Scenarios();
    screen->banditConfig.BonusSlots = BonusSlotPopups::DefaultRows();
    screen->banditConfig.betChangedNotification = BanditTemplates::BET_NOTICE;
    FX::WinEffectTemplates::FillConfig(screen->banditConfig);
    ReelTemplates::FillSymbolSprites(screen->banditSlotsConfig);
    BanditHintTemplates::Fill(*screen);
    AddExtraSlotBadge(root, screen->banditConfig, screen->banditSlotsConfig);
    PersonalEventPopUps::BuildSign(Child(root, "PersonalEventSign"));
}

}  // namespace

void BanditTemplates::RegisterAll() {
    Engine::AnimationEvents::Register<BetInfoView>("OnAppear", &BetInfoView::OnAppear);
    Engine::AnimationEvents::Register<BetInfoView>("OnDisappear", &BetInfoView::OnDisappear);
    Engine::Templates::Register(BET_INFO, &BuildBetInfo);
    Engine::Templates::Register(BET_NOTICE, [](GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        Composed(root, "Text", "{text} x{bet}");
    });
    Engine::Templates::Register(SCREEN, &BuildScreen);
    BanditHintTemplates::RegisterAll();
    Engine::Templates::Register(CHALLENGE_SCREEN, &BuildChallengeScreen);
}

}  // namespace Varko::Bandit
