/*
 * Builds the object trees of the quest window, the chest pop-up, the task notification, the reward
 * carrier and the quest icon in code. RegisterAll ties the first four to paths, while the icon is
 * built straight under a given parent. Control runs in a loop: a view sets an animator parameter,
 * the animator changes state, and clip events or button bindings call back into a view looked up
 * from the part. Part names, parameter names and format placeholders are matched as strings, so
 * both sides of each have to change together.
 */
#include "progression/dailyquest/view/DailyQuestTemplates.h"

#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "core/lists/ScrollListTemplate.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "assets/views/sorting/DynamicSortingOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"
#include "assets/bundles/TemplateContainer.h"
#include "engine/animation/SkeletonAnimation.h"
#include "progression/dailyquest/view/DailyQuestChestPopup.h"
#include "progression/dailyquest/view/DailyQuestChestView.h"
#include "widgets/packs/PackViewTemplate.h"
#include "widgets/delivery/CarrierPathType.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "progression/dailyquest/view/DailyQuestIcon.h"
#include "progression/dailyquest/view/DailyQuestNotificationPopup.h"
#include "progression/dailyquest/view/DailyQuestPopup.h"
#include "progression/dailyquest/view/DailyQuestProgressBar.h"
#include "progression/dailyquest/view/DailyQuestTaskStyles.h"
#include "progression/dailyquest/view/DailyQuestTaskWidget.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyQuest::View {

using Engine::GameObject;
namespace Inventory = Framework::Inventory;

namespace {

GameObject& Child(GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

/// A part its animator shows and hides: a canvas group of its own, seen or not from the start.
GameObject& Grouped(GameObject& object, bool shown) {
    // An existing group is reused, so an object does not get a second one from here.
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = object.AddComponent<Engine::CanvasGroup>();
    Framework::Animation::ShowGroupOnEnter::Apply(*group, shown);
    return object;
}

// Shared by the window header, the task row and the notification; the slider sits on the bar's own
// object and the counter in a child.
DailyQuestProgressBar* Bar(GameObject& parent, const char* name) {
    GameObject& object = Child(parent, name);
    auto* bar = object.AddComponent<DailyQuestProgressBar>();
    bar->slider = object.AddComponent<Engine::Slider>();
    bar->counterLabel = &Core::PopUpTemplates::Label(object, "Counter", "");
    return bar;
}

/// The look of the tasks the dev server sends: one style per kind and target.
std::shared_ptr<const DailyQuestTaskStyles> Styles() {
    auto styles = std::make_shared<DailyQuestTaskStyles>();
    // GetDesc needs name and target to match, so these rows serve only states whose target is 0; a
    // "spin" state with target 5 finds none. The icons are null, and DailyQuestTaskLook::Style
    // hands that to SetSprite as it is.
    styles->styles = {{"spin", 0, nullptr, "dailyquest.task.spin"},
                      {"attack", 0, nullptr, "dailyquest.task.attack"},
                      {"upgrade", 0, nullptr, "dailyquest.task.upgrade"}};
    return styles;
}

// The words in braces are the placeholder names that the painting code fills:
// DailyQuestTaskLook::Style writes "text", and IndexLabel writes the name it is given, which for a
// task row is "index" by default.
Framework::TextFormatEntity* Format(GameObject& parent, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(parent, name, format);
}


/// A button named `name` whose click reaches the closest `T` above it.
template <typename T>
GameObject& BoundButton(GameObject& parent, const char* name, void (T::*method)()) {
    GameObject& button = Child(parent, name);
    button.AddComponent<Engine::Button>();
    // Only the method pointer is captured. The owner is looked up at each click, so a cloned
    // button reaches the owner above the clone and not the template's. With no such owner the
    // click does nothing.
    button.AddComponent<Core::ClickBinding>([method](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<T>()) (owner->*method)();
    });
    return button;
}

/// Animation events of a child's own animator, handed to the quest window above it.
class QuestPopupEvents final : public Engine::Component {
public:
    ENGINE_CLONEABLE(QuestPopupEvents)
    QuestPopupEvents() {
        // A function-local static is initialised once, at the first construction, so further
        // windows do not register the same names again.
        static const bool registered = [] {
            Engine::AnimationEvents::Register<QuestPopupEvents>("OnRewardPopupClosed", &QuestPopupEvents::OnRewardPopupClosed);
            Engine::AnimationEvents::Register<QuestPopupEvents>("OnHeaderChestBubbled", &QuestPopupEvents::OnHeaderChestBubbled);
            return true;
        }();
        (void)registered;
    }
    // Reached at the end of the claim pop-up's closing clip; without a quest window above, the
    // event is dropped.
    void OnRewardPopupClosed() {
        if (auto* window = GetGameObject().GetComponentInParent<DailyQuestPopup>()) window->OnRewardPopupClosed();
    }
    void OnHeaderChestBubbled() {
        if (auto* window = GetGameObject().GetComponentInParent<DailyQuestPopup>()) window->OnHeaderChestBubbled();
    }
};

/// The claim pop-up: bool "opened"; its closing animation ends in "OnRewardPopupClosed". It is
/// seen, and its Take button pressed, only while open: closed and closing it is gone.
std::shared_ptr<Engine::AnimatorController> ClaimPopupController() {
    using Engine::AnimatorConditionMode;
    using Framework::Animation::ShowGroupOnEnter;
    // Built on first use and then handed to each later caller as the same object, so it must not
    // be changed for the sake of a single window.
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("DailyQuestClaimPopup");
        built->AddParameter("opened", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        auto& closed = layer.AddState("Closed");
        closed.AddBehaviour<ShowGroupOnEnter>(std::string(), false);
        // A transition names its target state, which may be added later, as "Open" is here.
        closed.AddTransition("Open").When(AnimatorConditionMode::If, "opened");
        auto& open = layer.AddState("Open");
        open.AddBehaviour<ShowGroupOnEnter>(std::string(), true);
        open.AddTransition("Closing").When(AnimatorConditionMode::IfNot, "opened");
        // The event sits at 0.25, the clip's full length, so the window hears of the close only
        // when the clip has played; a new length means changing both numbers. There is no way
        // straight back to "Open": if "opened" is set again meanwhile, the animator passes through
        // "Closed" first.
        auto& closing = layer.AddState(
            "Closing", Engine::AnimationClip::Create("ClaimPopupClose", 0.25F, false,
                                                     {Engine::AnimationEvent{0.25F, "OnRewardPopupClosed", 0, 0, {}}}));
        closing.AddBehaviour<ShowGroupOnEnter>(std::string(), false);
        // No condition is set: the end of the clip alone leads on.
        closing.AddTransition("Closed").hasExitTime = true;
        return built;
    }();
    return controller;
}

/// The header chest: bool "Visibility" (set until the chest flies off into its pop-up), trigger
/// "Bubble" whose animation ends in "OnHeaderChestBubbled".
std::shared_ptr<Engine::AnimatorController> HeaderChestController() {
    using Engine::AnimatorConditionMode;
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("DailyQuestHeaderChest");
        built->AddParameter("Visibility", Engine::AnimatorControllerParameterType::Bool);
        // Has to follow the AddParameter above directly, since back() is the parameter added last;
        // after "Bubble" it would mark the trigger instead.
        built->parameters.back().defaultBool = true;
        built->AddParameter("Bubble", Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle").AddTransition("Bubble").When(AnimatorConditionMode::If, "Bubble");
        auto& bubble = layer.AddState(
            "Bubble", Engine::AnimationClip::Create("HeaderChestBubble", 0.3F, false,
                                                    {Engine::AnimationEvent{0.3F, "OnHeaderChestBubbled", 0, 0, {}}}));
        bubble.AddTransition("Idle").hasExitTime = true;
        // The chest is seen from the start; cleared, it is gone from the header.
        Framework::Animation::AddShowLayer(*built, "Visibility");
        // Starts the layer in its second state, to agree with the default of "Visibility" and with
        // the group that BuildQuestPopup shows from the start.
        built->layers.back().defaultState = 1;
        return built;
    }();
    return controller;
}

/// The chest: "Visibility" shows it (the appear clip calls `OnStartShow`, its end `OnShown`),
/// "Opened" opens it (the open clip ends in `OnOpened`).
std::shared_ptr<Engine::AnimatorController> ChestController() {
    using Engine::AnimatorConditionMode;
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("DailyQuestChest");
        // The names are the view's own constants, so a changed value there carries over to this
        // controller.
        built->AddParameter(DailyQuestChestView::VisibilityParameter, Engine::AnimatorControllerParameterType::Bool);
        built->AddParameter(DailyQuestChestView::OpennessParameter, Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Hidden").AddTransition("Appear").When(AnimatorConditionMode::If, DailyQuestChestView::VisibilityParameter);
        auto& appear = layer.AddState(
            "Appear", Engine::AnimationClip::Create("ChestAppear", 0.4F, false,
                                                    {Engine::AnimationEvent{0.0F, "OnStartShow", 0, 0, {}},
                                                     Engine::AnimationEvent{0.4F, "OnShown", 0, 0, {}}}));
        appear.AddTransition("Shown").hasExitTime = true;
        // "Opened" is tested only from "Shown", so opening waits for the appear clip. With both
        // bools set at once, OnStartShow comes at 0, OnShown at 0.4 and OnOpened at about 0.7
        // seconds.
        layer.AddState("Shown").AddTransition("Open").When(AnimatorConditionMode::If, DailyQuestChestView::OpennessParameter);
        auto& open = layer.AddState("Open", Engine::AnimationClip::Create("ChestOpen", 0.3F, false,
                                                                          {Engine::AnimationEvent{0.3F, "OnOpened", 0, 0, {}}}));
        open.AddTransition("Opened").hasExitTime = true;
        // The last state: no transition leaves it, so clearing either bool does not hide or close
        // the chest.
        layer.AddState("Opened");
        return built;
    }();
    return controller;
}

/// A task row: bar, labels, icon, rewards, claim button (active only while a reward waits, as
/// the row's animation would show it) and the five animator bools.
void BuildTaskRow(GameObject& row) {
    auto* widget = row.AddComponent<DailyQuestTaskWidget>();
    auto* animator = row.AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>("DailyQuestTask");
    // The same five names are the defaults of the widget's parameter fields, through which Set
    // writes them; a name changed on one side only would leave its bool unwritten here.
    for (const char* name : {"locked", "collected", "completed", "justCollected", "collecting"}) {
        controller->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
    }
    controller->AddLayer("Base Layer").AddState("Shown");
    // The claim button is there only while the task's reward waits: done, not collected, unlocked.
    {
        using Engine::AnimatorConditionMode;
        using Framework::Animation::SetActiveOnEnter;
        auto& claim = controller->AddLayer("Claim");
        auto& hidden = claim.AddState("Hidden");
        hidden.AddBehaviour<SetActiveOnEnter>("ButtonClaim", false);
        // The conditions on one transition must all hold, while each of the three ways back needs
        // just one. A completed, uncollected, unlocked task gets its button; `collected` turning
        // true takes it away again.
        hidden.AddTransition("Claimable")
            .When(AnimatorConditionMode::If, "completed")
            .When(AnimatorConditionMode::IfNot, "collected")
            .When(AnimatorConditionMode::IfNot, "locked");
        auto& claimable = claim.AddState("Claimable");
        claimable.AddBehaviour<SetActiveOnEnter>("ButtonClaim", true);
        claimable.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "completed");
        claimable.AddTransition("Hidden").When(AnimatorConditionMode::If, "collected");
        claimable.AddTransition("Hidden").When(AnimatorConditionMode::If, "locked");
    }
    // The row's look: a lock over a later task, the collected mark once its reward is taken (not
    // yet while the claim pop-up still shows it), and the collect flash played once after that.
    {
        using Engine::AnimatorConditionMode;
        using Framework::Animation::ShowGroupOnEnter;
        Framework::Animation::AddShowLayer(*controller, "locked", "Lock");
        auto& mark = controller->AddLayer("Collected");
        mark.AddState("Hidden");
        mark.AddState("Shown");
        // Fetched after both states exist, so adding the second cannot disturb a reference to the
        // first; the indices follow the order of the two AddState calls.
        auto& hidden = mark.states[0];
        auto& shown = mark.states[1];
        hidden.AddBehaviour<ShowGroupOnEnter>("Collected", false);
        // With "collected" and "justCollected" both true the mark stays hidden; it appears on a
        // later Set in which "justCollected" is false.
        hidden.AddTransition("Shown").When(AnimatorConditionMode::If, "collected").When(AnimatorConditionMode::IfNot, "justCollected");
        shown.AddBehaviour<ShowGroupOnEnter>("Collected", true);
        shown.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "collected");
        shown.AddTransition("Hidden").When(AnimatorConditionMode::If, "justCollected");
        Framework::Animation::AddShowLayer(*controller, "collecting", "CollectEffect");
    }
    animator->SetRuntimeAnimatorController(controller);
    // These names have to equal the ones given to the layers above. The parts start hidden, since
    // a fresh row has no task yet.
    for (const char* part : {"Lock", "Collected", "CollectEffect"}) (void)Grouped(Child(row, part), false);
    widget->animator = animator;
    widget->progressBar = Bar(row, "ProgressBar");
    widget->taskDescLabel = Format(row, "Description", "{text}");
    widget->taskIndexLabel = Format(row, "Index", "Task {index}");
    widget->icon = Child(row, "Icon").AddComponent<Engine::Image>();
    widget->rewards = &Inventory::PackViewTemplate::Build(row, "Rewards");
    widget->styles = Styles();
    // The child has to be called "ButtonClaim", because the "Claim" layer switches it on and off
    // by that name.
    widget->claimButton = BoundButton(row, "ButtonClaim", &DailyQuestTaskWidget::OnClaimReward).GetComponent<Engine::Button>();
    // Finds the window from the widget it is given instead of capturing one, because copies of the
    // row carry this function along and need the window above themselves.
    widget->claimBinding = [](DailyQuestTaskWidget& self) {
        if (auto* window = self.GetGameObject().GetComponentInParent<DailyQuestPopup>()) window->OnClaimTaskReward(self);
    };
}

/// A vertical scroll view of task rows.
Framework::ScrollableWidgetListBehaviour* TaskScroll(GameObject& parent) {
    auto& list = Framework::ScrollListTemplate::Vertical(parent, "Tasks", {600, 600}, {600, 150}, 10);
    // Only this one row is built; what it wires has to survive copying, through the widget's copy
    // constructor and OnCloned.
    GameObject& row = Framework::ScrollListTemplate::Row(list);
    row.SetName("Task");
    BuildTaskRow(row);
    return &list;
}

}  // namespace

// Has to run before a template is asked for by one of these paths. The chest pop-up relies on
// CarrierPath as well, since its delivery names its carriers by that path.
void DailyQuestTemplates::RegisterAll() {
    Engine::Templates::Register(QuestPopupPath, &BuildQuestPopup);
    Engine::Templates::Register(ChestPopupPath, &BuildChestPopup);
    Engine::Templates::Register(NotificationPath, &BuildNotification);
    Engine::Templates::Register(CarrierPath, &BuildCarrier);
}

void DailyQuestTemplates::BuildNotification(GameObject& root) {
    // Has to come first: the PopUp and the Animator fetched from the root below are used without a
    // null check.
    Core::PopUpTemplates::Root(root);
    // A notice is no pop-up: it is counted among the notifications instead.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    auto* window = root.AddComponent<Core::WindowBaseView>();
    auto* notice = root.AddComponent<DailyQuestNotificationPopup>();
    notice->windowView = window;
    // A completed task's notice shows its completed mark.
    static const auto controller = [] {
        // Starts from the common window controller and adds the completed bool with its layer;
        // this is done once, and the result is shared by all notices.
        auto built = Core::PopUpTemplates::WindowController("DailyQuestNotification", {}, {});
        built->AddParameter(DailyQuestNotificationPopup::CompletedParameter, Engine::AnimatorControllerParameterType::Bool);
        Framework::Animation::AddShowLayer(*built, DailyQuestNotificationPopup::CompletedParameter, "Completed");
        return built;
    }();
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    // Named as the layer above expects, and hidden until the bool is set.
    Core::PopUpTemplates::Label(Grouped(Child(root, "Completed"), false), "Caption", "Completed!");
    notice->animator = root.GetComponent<Engine::Animator>();
    notice->progressBar = Bar(root, "ProgressBar");
    notice->taskDescLabel = Format(root, "Description", "{text}");
    notice->taskIndexLabel = Format(root, "Index", "Task {index}");
    notice->icon = Child(root, "Icon").AddComponent<Engine::Image>();
    notice->rewards = &Inventory::PackViewTemplate::Build(root, "Rewards");
    notice->styles = Styles();
    GameObject& button = Child(root, "Button");
    button.AddComponent<Engine::Button>();
    // The notification component sits on the root and the button one level below, so the lookup
    // goes upward.
    button.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<DailyQuestNotificationPopup>()) owner->Click();
    });
}

void DailyQuestTemplates::BuildQuestPopup(GameObject& root) {
    auto* window = &Core::TemplateParts::Window<DailyQuestPopup>(root, "Daily quest");
    GameObject& header = Child(root, "Header");
    window->progressBar = Bar(header, "ProgressBar");
    GameObject& chest = Grouped(Child(header, "HeaderChest"), true);
    auto* chestAnimator = chest.AddComponent<Engine::Animator>();
    chestAnimator->SetRuntimeAnimatorController(HeaderChestController());
    // The window is on the root, not on this animator's object, so this component sits beside the
    // animator and passes its clip events up.
    chest.AddComponent<QuestPopupEvents>();
    window->headerChest = chestAnimator;
    window->tooltipQuestRewards = &Inventory::PackViewTemplate::Build(header, "QuestRewards");
    GameObject& timer = Child(header, "Timer");
    timer.AddComponent<Framework::TextFormatEntity>()->SetFormat("{time}");
    window->timerObject = &timer;
    window->scroll = TaskScroll(root);
    // Hidden at first, matching the "Closed" state in which the claim animator begins.
    GameObject& claim = Grouped(Child(root, "ClaimRewardPopup"), false);
    auto* claimAnimator = claim.AddComponent<Engine::Animator>();
    claimAnimator->SetRuntimeAnimatorController(ClaimPopupController());
    claim.AddComponent<QuestPopupEvents>();
    window->claimRewardPopupAnimator = claimAnimator;
    window->claimRewardPopupItemOrBonusView = &Inventory::PackViewTemplate::Build(claim, "Rewards");
    // The close takes two steps: this click calls the window, and OnRewardPopupClosed reports when
    // the closing clip has ended.
    BoundButton(claim, "ButtonTake", &DailyQuestPopup::CloseClaimRewardPopup);
    GameObject& close = BoundButton(root, "ButtonClose", &DailyQuestPopup::HideAndDestroy);
    Core::PopUpTemplates::Label(close, "Caption", "Close");
}

void DailyQuestTemplates::BuildIcon(GameObject& parent) {
    GameObject& iconObject = Child(parent, "DailyQuestIcon");
    auto* icon = iconObject.AddComponent<DailyQuestIcon>();
    auto* animator = iconObject.AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>("DailyQuestIcon");
    controller->AddParameter("enabled", Engine::AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base Layer").AddState("Shown");
    // A running quest lights the icon; between quests it shows its dimmed look beside the timer.
    Framework::Animation::AddSwitchLayer(*controller, "enabled", "Enabled", "Disabled");
    // The two groups built next start as a cleared "enabled" shows them: the dimmed look on, the
    // lit look off.
    animator->SetRuntimeAnimatorController(controller);
    (void)Grouped(Child(iconObject, "Enabled"), false);
    (void)Grouped(Child(iconObject, "Disabled"), true);
    icon->animator = animator;
    iconObject.AddComponent<Engine::Button>();
    // GetComponent is enough here, as the icon and the button share one object.
    iconObject.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponent<DailyQuestIcon>()) owner->OnClick();
    });
    GameObject& timer = Child(iconObject, "Timer");
    timer.AddComponent<Framework::TextFormatEntity>()->SetFormat("{time}");
    icon->timerObject = &timer;
    GameObject& badge = Child(iconObject, "Badge");
    // Starts inactive; nothing in this builder turns it on, which is left to the code that uses
    // `icon->badge`.
    badge.SetActive(false);
    icon->badge = &badge;
}

void DailyQuestTemplates::BuildChestPopup(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    window->showAudioId = "PopupShow";
    auto* popup = root.AddComponent<DailyQuestChestPopup>();
    popup->windowBaseView = window;
    Core::PopUpTemplates::Label(root, "Title", "Quest complete!");
    popup->rewardView = &Inventory::PackViewTemplate::Build(root, "Rewards");
    // The chest: its animator shows it ("Visibility"), opens it ("Opened") and calls the view's
    // hooks at the ends of its clips; the skeleton moves.
    GameObject& chest = Child(root, "Chest");
    auto* chestView = chest.AddComponent<DailyQuestChestView>();
    chestView->skeleton = Child(chest, "Skeleton").AddComponent<Engine::SkeletonGraphic>();
    auto* chestAnimator = chest.AddComponent<Engine::Animator>();
    // No default is set for this controller's bools, so the chest waits in "Hidden" until
    // "Visibility" is set.
    chestAnimator->SetRuntimeAnimatorController(ChestController());
    chestView->animator = chestAnimator;
    popup->chestView = chestView;
    popup->chestStartPoint = &Child(chest, "StartPoint");
    GameObject& flights = Child(root, "Flights");
    auto* delivery = flights.AddComponent<Inventory::ItemOrBonusDelivery>();
    delivery->container = &flights;
    auto carriers = std::make_shared<Framework::Bundles::TemplateContainer>();
    for (const char* type : {"CarrierToSlot", "CarrierToHud"}) {
        // A new entry for each type: the list keeps pointers, so one reused entry would end with
        // both rows reading "CarrierToHud". The two types share one template and differ only in
        // id.
        auto row = std::make_shared<Framework::Bundles::TemplateData>();
        row->id = type;
        row->templatePath = CarrierPath;
        carriers->items.push_back(row);
    }
    delivery->carrierTemplates = carriers;
    popup->delivery = delivery;
    popup->dynamicSortingOrder = root.AddComponent<Util::DynamicSortingOrder>();
    popup->collectButton = BoundButton(root, "ButtonCollect", &DailyQuestChestPopup::Collect).GetComponent<Engine::Button>();
    BoundButton(root, "ButtonClose", &DailyQuestChestPopup::Close);
}

void DailyQuestTemplates::BuildCarrier(GameObject& root) {
    // Both carrier entries of the chest pop-up point to this template; the carrier sits on the
    // root and shows its item in a child view.
    root.AddComponent<Engine::RectTransform>();
    // Its own order, which the pop-up rebases above its canvas as the carrier leaves.
    root.AddComponent<Engine::Canvas>()->SetOverrideSorting(true);
    auto* carrier = root.AddComponent<Inventory::ItemOrBonusCarrier>();
    GameObject& view = Child(root, "View");
    carrier->itemOrBonusView = view.AddComponent<Inventory::ItemOrBonusView>();
    carrier->SetPathType(Inventory::CarrierPathType::Line);
}

}  // namespace Varko::DailyQuest::View
