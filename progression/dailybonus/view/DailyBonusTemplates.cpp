/*
 * Builds the daily bonus screen's template in code: the objects, the animator controllers and the
 * references the view classes work with. BuildScreen puts the screen on the root and has helpers
 * fill in its cards, track and pop-ups, while the controllers are built on first use and kept in
 * statics. At run time the screen sets animator bools, clips send named events back to components,
 * and DailyBonusScreenBindings joins the screen's events to the slider, the claim button and the
 * window. Parameter, object and event names are plain strings that have to match between
 * controllers, components and object tree.
 */
#include "progression/dailybonus/view/DailyBonusTemplates.h"

#include <memory>
#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/dailybonus/view/DailyBonusChest.h"
#include "progression/dailybonus/view/DailyBonusExtraRewardWidget.h"
#include "progression/dailybonus/view/DailyBonusRewardWidget.h"
#include "progression/dailybonus/view/DailyBonusScreen.h"
#include "widgets/packs/PackViewTemplate.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::DailyBonus::View {

using Engine::AnimationClip;
using Engine::AnimationClipPtr;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::GameObject;
namespace Inventory = Framework::Inventory;

namespace {

// Serves as both the clip's length and the time of its event, so the card reports itself claimed
// at the clip's last moment.
constexpr float kClaimedSeconds = 0.5F;
constexpr float kScreenHideSeconds = 0.3F;

GameObject& Child(GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

Framework::TextFormatEntity* Format(GameObject& parent, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(parent, name, format);
}

/// A button whose click reaches the screen above it.
void ScreenButton(GameObject& parent, const char* name, const char* caption, void (DailyBonusScreen::*method)()) {
    GameObject& button = Child(parent, name);
    button.AddComponent<Engine::Button>();
    // The screen is looked up from the button at click time, not captured, so a button in a copy
    // of the template reaches the copy's screen. With no screen above it the click does nothing.
    button.AddComponent<Core::ClickBinding>([method](GameObject& self) {
        if (auto* screen = self.GetComponentInParent<DailyBonusScreen>()) (screen->*method)();
    });
    Core::PopUpTemplates::Label(button, "Caption", caption);
}

/// The name of a pop-up's part that shows, and takes presses, only while the pop-up is open.
constexpr const char* kContent = "Content";

/// A pop-up opened by its bool "opened": closed, its content is hidden and takes no input, so
/// its button takes no press before the screen opens it. `openingClip` (when given) plays as it
/// opens.
std::shared_ptr<Engine::AnimatorController> PopupController(const char* name, AnimationClipPtr openingClip) {
    auto built = std::make_shared<Engine::AnimatorController>(name);
    // Must equal the values of claimRewardPopupAnimatorOpenedParameter and
    // claimChestPopupAnimatorOpenedParameter, which the screen sets.
    built->AddParameter("opened", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = built->AddLayer("Base Layer");
    auto& closed = layer.AddState("Closed");
    closed.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(kContent, false);
    closed.AddTransition("Opening").When(AnimatorConditionMode::If, "opened");
    auto& opening = layer.AddState("Opening", std::move(openingClip));
    opening.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(kContent, true);
    opening.AddTransition("Open").hasExitTime = true;
    // Lets the pop-up close while it is still opening, without first reaching Open.
    opening.AddTransition("Closed").When(AnimatorConditionMode::IfNot, "opened");
    layer.AddState("Open").AddTransition("Closed").When(AnimatorConditionMode::IfNot, "opened");
    return built;
}

/// The parts of a track chest that show its two looks.
constexpr const char* kChestClosedLook = "ClosedLook";
constexpr const char* kChestOpenedLook = "OpenedLook";

/// A chest of the track: closed, or open once the track has reached it.
std::shared_ptr<Engine::AnimatorController> TrackChestController() {
    // One controller serves the chests of the track together; whether a chest is opened is held by
    // that chest's own animator.
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("DailyBonusTrackChest");
        built->AddParameter("opened", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        // Two looks of one chest, both on the track: "Closed" is a chest still ahead (its lid and
        // the day it opens at), "Opened" one the player's days have reached.
        for (const bool isOpened : {false, true}) {
            auto& look = layer.AddState(isOpened ? "Opened" : "Closed");
            // Each state sets both groups, so one look replaces the other: Closed turns ClosedLook
            // on and OpenedLook off, and Opened does the reverse.
            look.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(kChestClosedLook, !isOpened);
            look.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(kChestOpenedLook, isOpened);
            look.AddTransition(isOpened ? "Closed" : "Opened").When(isOpened ? AnimatorConditionMode::IfNot : AnimatorConditionMode::If, "opened");
        }
        return built;
    }();
    return controller;
}

/// A card turns claimed through a clip that ends in `OnClaimedAnimationComplete`.
std::shared_ptr<Engine::AnimatorController> CardController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("DailyBonusCard");
        // The two names are the defaults of the card's animatorClaimedParameter and
        // animatorCurrentParameter.
        built->AddParameter("claimed", Engine::AnimatorControllerParameterType::Bool);
        built->AddParameter("current", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Open").AddTransition("Claiming").When(AnimatorConditionMode::If, "claimed");
        // The event name is the one the DailyBonusRewardWidget constructor registers; through it
        // the end of the clip raises EvBecomeClaimed, and the claim pop-up waits for that.
        auto& claiming = layer.AddState(
            "Claiming", AnimationClip::Create("DayClaimed", kClaimedSeconds, false,
                                              {AnimationEvent{kClaimedSeconds, "OnClaimedAnimationComplete", 0, 0, {}}}));
        claiming.AddTransition("Claimed").hasExitTime = true;
        // Returning to Open when claimed drops lets the card play its clip again for a new chain.
        layer.AddState("Claimed").AddTransition("Open").When(AnimatorConditionMode::IfNot, "claimed");
        // Today's card stands out while its reward is due.
        auto& marking = built->AddLayer("Current");
        // A layer of its own, so that the current mark goes on and off without disturbing the
        // claimed clip.
        marking.AddState("Other").AddTransition("Today").When(AnimatorConditionMode::If, "current");
        marking.AddState("Today").AddTransition("Other").When(AnimatorConditionMode::IfNot, "current");
        return built;
    }();
    return controller;
}

/// The chest pop-up: its opening clip starts the chest's choreography.
std::shared_ptr<Engine::AnimatorController> ChestPopupController() {
    // The event sits at 0 s of the 0.25 s clip, so the choreography begins with the opening and
    // not after it.
    static const auto controller = PopupController(
        "DailyBonusChestPopup",
        AnimationClip::Create("ChestPopupOpen", 0.25F, false, {AnimationEvent{0.0F, "StartChestChoreography", 0, 0, {}}}));
    return controller;
}

/// The screen's own animator: once cards and track are hidden its closing clip ends the screen.
std::shared_ptr<Engine::AnimatorController> MainController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("DailyBonusScreen");
        built->AddParameter("hideRegularRewards", Engine::AnimatorControllerParameterType::Bool);
        built->AddParameter("hideExtraRewards", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        // Both conditions have to hold. CloseSequence sets hideRegularRewards first and
        // hideExtraRewards comes last, so the closing clip waits until track and chest are done.
        layer.AddState("Shown")
            .AddTransition("Hiding")
            .When(AnimatorConditionMode::If, "hideRegularRewards")
            .When(AnimatorConditionMode::If, "hideExtraRewards");
        auto& hiding = layer.AddState(
            "Hiding", AnimationClip::Create("ScreenHide", kScreenHideSeconds, false,
                                            {AnimationEvent{kScreenHideSeconds, "OnScreenHidden", 0, 0, {}}}));
        hiding.AddTransition("Hidden").hasExitTime = true;
        layer.AddState("Hidden");
        return built;
    }();
    return controller;
}

/// The chest's skeleton: one skin per chest of the track, and its three animations.
std::shared_ptr<Engine::SkeletonData> ChestSkeleton() {
    static const auto data = [] {
        auto built = Engine::SkeletonData::Create("DailyBonusChest");
        // Copied into the chest component's chestSkins; one entry stands for each track chest, so
        // a further chest needs a further skin.
        built->skins = {"chest_1", "chest_2", "chest_3"};
        // The animation names are repeated as strings in BuildClaimPopups and have to change
        // together.
        built->AddAnimation("open", 0.5F);
        built->AddAnimation("idle", 1.0F);
        built->AddAnimation("disappear", 0.4F);
        return built;
    }();
    return data;
}

/// The links an editor would draw between the screen's parts: the track's fill drives the
/// slider, and the claim button goes once the reward was claimed. The end of the main animator's
/// closing clip hides the screen's window, which then goes.
class DailyBonusScreenBindings final : public Engine::Component {
public:
    ENGINE_CLONEABLE(DailyBonusScreenBindings)
    DailyBonusScreenBindings() {
        static const bool registered = [] {
            Engine::AnimationEvents::Register<DailyBonusScreenBindings>("OnScreenHidden", &DailyBonusScreenBindings::OnScreenHidden);
            return true;
        }();
        (void)registered;
    }
    // The ids stay 0 in a copy, which takes its own subscriptions in OnEnable.
    DailyBonusScreenBindings(const DailyBonusScreenBindings& other)
        : Component(other), screen(other.screen), fill(other.fill), claimButton(other.claimButton) {}

    // Without this mapping a copy would listen to the template's screen and switch the template's
    // button and slider.
    void OnCloned(const Engine::CloneMap& map) override {
        screen = map.Map(screen);
        fill = map.Map(fill);
        claimButton = map.Map(claimButton);
    }

    // Reached by the event at the end of the ScreenHide clip, as this component sits on the same
    // object as the main animator.
    void OnScreenHidden() {
        auto* owner = screen.Get();
        if (owner == nullptr) return;
        Engine::Log::Info("[DailyBonusScreen] [OnScreenHidden] the screen closes");
        // Its window hides (animation and sound) and then goes.
        auto* window = owner->GetGameObject().GetComponent<Core::WindowBaseView>();
        // Without a window there is no hiding to play, so the object goes at once. A window
        // already on its way out is left alone, or its hide would be started twice.
        if (window == nullptr) {
            Engine::Object::Destroy(&owner->GetGameObject());
        } else if (!window->Hiding()) {
            window->HideAndDestroy();
        }
    }

    Engine::Ref<DailyBonusScreen> screen;
    Engine::Ref<Engine::Slider> fill;
    Engine::Ref<GameObject> claimButton;

protected:
    // Returns early while screen is unset, as it is right after BuildScreen adds the component and
    // before it assigns the field.
    void OnEnable() override {
        auto* owner = screen.Get();
        if (owner == nullptr) return;
        // The handler holds a reference to the bindings instead of this, so a call after they are
        // destroyed finds null and does nothing.
        claimedId = owner->rewardWasClaimed.Subscribe([self = Engine::Ref<DailyBonusScreenBindings>(this)](bool claimed) {
            if (auto* bindings = self.Get(); bindings != nullptr && bindings->claimButton.Get() != nullptr) {
                // The screen sends false when it starts and true when the claim pop-up opens, so
                // the button is offered until then.
                bindings->claimButton->SetActive(!claimed);
            }
        });
        if (auto* track = owner->extraReward.Get()) {
            fillId = track->updateProgress.Subscribe([self = Engine::Ref<DailyBonusScreenBindings>(this)](float value) {
                if (auto* bindings = self.Get(); bindings != nullptr && bindings->fill.Get() != nullptr) {
                    bindings->fill->SetValue(value);
                }
            });
        }
    }
    void OnDisable() override {
        auto* owner = screen.Get();
        // If the screen is gone its event went with it, and there is nothing left to unsubscribe
        // from.
        if (owner == nullptr) return;
        owner->rewardWasClaimed.Unsubscribe(claimedId);
        if (auto* track = owner->extraReward.Get()) track->updateProgress.Unsubscribe(fillId);
    }

private:
    Engine::SubscriptionId claimedId = 0;
    Engine::SubscriptionId fillId = 0;
};

// The order of creation matters: a card's place in screen.rewards is its day index, which
// RefreshCards and the flight use. DayCount also has to match the controller's number of regular
// rewards, or RefreshCards logs an error and leaves the cards alone.
void BuildCards(GameObject& root, DailyBonusScreen& screen) {
    GameObject& cards = Child(root, "Days");
    for (std::size_t day = 0; day < DailyBonusTemplates::DayCount; ++day) {
        GameObject& object = Child(cards, ("Day" + std::to_string(day + 1)).c_str());
        // Cards stand 100 apart in a row: day index 0 at x = -300, index 1 at -200, index 2 at
        // -100.
        object.GetTransform().localPosition = {-300.0F + 100.0F * static_cast<float>(day), 150.0F, 0};
        auto* card = object.AddComponent<DailyBonusRewardWidget>();
        auto* animator = object.AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(CardController());
        card->animator = animator;
        Core::PopUpTemplates::Label(object, "Caption", "Day " + std::to_string(day + 1));
        card->view = &Inventory::PackViewTemplate::Build(object, "Rewards");
        GameObject& mark = Child(object, "CheckBox");
        mark.GetTransform().localPosition = {0, -40.0F, 0};
        card->checkBox = &mark;
        screen.rewards.emplace_back(card);
    }
}

DailyBonusExtraRewardWidget& BuildTrack(GameObject& root, DailyBonusScreen& screen) {
    GameObject& object = Child(root, "Track");
    object.GetTransform().localPosition = {0, -100.0F, 0};
    auto* track = object.AddComponent<DailyBonusExtraRewardWidget>();
    // The widget's lists are filled in step, one entry each per turn, so index i means the same
    // chest in all of them.
    for (std::size_t i = 0; i < DailyBonusTemplates::ChestCount; ++i) {
        GameObject& chest = Child(object, ("Chest" + std::to_string(i + 1)).c_str());
        auto* animator = chest.AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(TrackChestController());
        track->chestWidgetAnimators.emplace_back(animator);
        // A chest ahead shows its lid and the normal day label; a chest reached, its open box and
        // the claimed day label. It starts ahead, as the controller's first state has it.
        GameObject& closedLook = Child(chest, kChestClosedLook);
        // Applied by hand so that the look is right before the animator enters its first state.
        Framework::Animation::ShowGroupOnEnter::Apply(*closedLook.AddComponent<Engine::CanvasGroup>(), true);
        Child(closedLook, "Lid").AddComponent<Engine::Image>();
        track->progressLabelsNormal.emplace_back(Format(closedLook, "Day", "{day_idx}"));
        GameObject& openedLook = Child(chest, kChestOpenedLook);
        Framework::Animation::ShowGroupOnEnter::Apply(*openedLook.AddComponent<Engine::CanvasGroup>(), false);
        Child(openedLook, "Box").AddComponent<Engine::Image>();
        track->progressLabelsClaimed.emplace_back(Format(openedLook, "DayClaimed", "{day_idx}"));
        GameObject& tooltip = Child(chest, "Tooltip");
        track->tooltipLabels.emplace_back(Format(tooltip, "Days", "{days_num} days"));
        track->tooltipRewards.emplace_back(&Inventory::PackViewTemplate::Build(tooltip, "Rewards"));
    }
    screen.extraReward = track;
    return *track;
}

/// A pop-up's content, hidden until its animator opens it.
GameObject& Content(GameObject& popup) {
    GameObject& content = Child(popup, kContent);
    // The controller's behaviours address this child by the name in kContent and switch its
    // CanvasGroup, so both the name and the group are needed.
    Framework::Animation::ShowGroupOnEnter::Apply(*content.AddComponent<Engine::CanvasGroup>(), false);
    return content;
}

void BuildClaimPopups(GameObject& root, DailyBonusScreen& screen) {
    GameObject& claim = Child(root, "ClaimRewardPopup");
    // The animator sits on the outer object and the content below it, so hiding the content does
    // not touch the animator that has to show it again.
    auto* claimAnimator = claim.AddComponent<Engine::Animator>();
    // Static because PopupController makes a new controller on each call; later builds of the
    // screen share this one.
    static const auto claimController = PopupController("DailyBonusClaimPopup", nullptr);
    claimAnimator->SetRuntimeAnimatorController(claimController);
    screen.claimRewardPopupAnimator = claimAnimator;
    GameObject& claimContent = Content(claim);
    screen.claimRewardPopupItemOrBonusView = &Inventory::PackViewTemplate::Build(claimContent, "Rewards");
    ScreenButton(claimContent, "ButtonOk", "OK", &DailyBonusScreen::CloseClaimRewardPopup);

    GameObject& chestPopup = Child(root, "ClaimChestPopup");
    auto* chestAnimator = chestPopup.AddComponent<Engine::Animator>();
    chestAnimator->SetRuntimeAnimatorController(ChestPopupController());
    screen.claimChestPopupAnimator = chestAnimator;
    // The opening clip's event reaches the chest on the pop-up's own object.
    auto* chest = chestPopup.AddComponent<DailyBonusChest>();
    GameObject& chestContent = Content(chestPopup);
    auto* skeleton = Child(chestContent, "Chest").AddComponent<Engine::SkeletonGraphic>();
    skeleton->SetSkeletonDataAsset(ChestSkeleton());
    chest->chestSkeleton = skeleton;
    chest->chestOpenAnimation = "open";
    chest->chestIdleAnimation = "idle";
    chest->chestDisappearAnimation = "disappear";
    chest->chestSkins = ChestSkeleton()->skins;
    screen.extraRewardChest = chest;
    screen.claimChestPopupItemOrBonusView = &Inventory::PackViewTemplate::Build(chestContent, "Rewards");
    ScreenButton(chestContent, "ButtonOk", "OK", &DailyBonusScreen::CloseClaimChestPopup);
}

}  // namespace

// The screen component comes before the helpers, which write their parts into it, and TrackFill
// before the loot layer, whose target takes over its position.
void DailyBonusTemplates::BuildScreen(GameObject& root) {
    // The screen is a window: it shows itself as it starts, and takes presses only while shown.
    Core::TemplateParts::Window<Core::WindowBaseView>(root, "Daily bonus");
    auto* screen = root.AddComponent<DailyBonusScreen>();
    BuildCards(root, *screen);
    BuildTrack(root, *screen);

    GameObject& main = Child(root, "Main");
    auto* mainAnimator = main.AddComponent<Engine::Animator>();
    mainAnimator->SetRuntimeAnimatorController(MainController());
    screen->mainAnimator = mainAnimator;
    auto* bindings = main.AddComponent<DailyBonusScreenBindings>();
    bindings->screen = screen;
    GameObject& fill = Child(root, "TrackFill");
    fill.GetTransform().localPosition = {0, -60.0F, 0};
    bindings->fill = fill.AddComponent<Engine::Slider>();

    GameObject& claim = Child(root, "ButtonClaim");
    claim.GetTransform().localPosition = {0, 20.0F, 0};
    claim.AddComponent<Engine::Button>();
    // Bound here rather than through ScreenButton, which does not return the button; the bindings
    // need its object to hide it.
    claim.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<DailyBonusScreen>()) owner->ClaimReward();
    });
    Core::PopUpTemplates::Label(claim, "Caption", "Claim");
    bindings->claimButton = &claim;

    BuildClaimPopups(root, *screen);

    // The check mark flies over everything, from the day's mark to the track's fill.
    GameObject& loot = Child(root, "LootLayer");
    screen->lootLayer = &loot;
    GameObject& target = Child(loot, "CheckBoxTarget");
    // TrackFill and LootLayer share a parent, and the layer keeps its default place, so the same
    // local position (0, -60, 0) puts the target on the fill.
    target.GetTransform().localPosition = fill.GetTransform().localPosition;
    screen->checkBoxTarget = &target;
    GameObject& mark = Child(root, "CheckBoxEffect");
    mark.SetActive(false);
    screen->checkBoxEffect = &mark;
    // Over the default 1 s flight the mark grows from 1 to 1.5 in the first half and shrinks to
    // 0.5 by the time it lands.
    screen->checkBoxEffectInitialScale = 1.0F;
    screen->checkBoxEffectMidScale = 1.5F;
    screen->checkBoxEffectFinalScale = 0.5F;
}

}  // namespace Varko::DailyBonus::View
