/*
 * Builds the pyramid's screens, offer window, badges and effect objects in code: the builders add
 * children and components to the object they are given and store pointers to them in the view
 * component's fields. Helpers make the repeated parts: a timed show or hide, a counter that
 * flashes, and a friend's row. Each row points its effect at the gold counter, so `BuildScreen`
 * makes the counters before the lists.
 */
#include "minigames/pyramid/templates/PyramidTemplates.h"

#include <memory>
#include <string>

#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "minigames/pyramid/view/PyramidCounter.h"
#include "minigames/pyramid/view/PyramidFriendWidget.h"
#include "minigames/pyramid/view/PyramidFx.h"
#include "minigames/pyramid/view/PyramidInvite.h"
#include "minigames/pyramid/view/PyramidInviteOffer.h"
#include "minigames/pyramid/view/PyramidNotifications.h"
#include "minigames/pyramid/view/PyramidScreen.h"
#include "minigames/pyramid/view/PyramidScreenCounter.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "widgets/users/UserWidget.h"
#include "widgets/packs/PackViewTemplate.h"
#include "widgets/avatars/QRCode.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "widgets/navigation/NavigationButtonTemplates.h"

namespace Varko::Pyramid {

using Core::TemplateParts;
using Engine::AnimatorControllerParameterType;
using Engine::GameObject;

namespace {

// Both the length of the effect's clip and the time of its `ObjectAppeared` event, so the event
// falls at the clip's end, 0.2 seconds in.
constexpr float kAppearSeconds = 0.2F;

/// How long the list takes to take a removed friend's row away (its removal animation).
constexpr float kRowHideSeconds = 0.5F;
/// How long the tool tip stays once the info button shows it.
constexpr float kToolTipSeconds = 3.0F;
/// How long a counter stays lit once a unit has landed on it.
constexpr float kCounterFlashSeconds = 0.4F;

/// An animator on `object` whose trigger shows (or, with `shown` false, hides) the object's canvas
/// group for `seconds`, from a resting state that sets it the other way; the trigger again while
/// the state runs starts it anew. The object is built at rest.
Engine::Animator& ForAWhile(GameObject& object, const std::string& name, const char* trigger, bool shown, float seconds) {
    using Framework::Animation::ShowGroupOnEnter;
    // The controller is made anew on each call, as its states hold the `shown` and `seconds` of
    // this one object. The tool tip, for example, is hidden in Idle and visible for 3 seconds in
    // its Show state; the row's button is the reverse, visible in Idle and hidden for 0.5 seconds.
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    auto& idle = layer.AddState("Idle");
    idle.AddBehaviour<ShowGroupOnEnter>("", !shown);
    // The trigger's text is also the name of the running state, so this transition points at the
    // state added just below. The two names must stay the same.
    idle.AddTransition(trigger).When(Engine::AnimatorConditionMode::If, trigger);
    auto& running = layer.AddState(trigger, Engine::AnimationClip::Create(name + trigger, seconds, false));
    running.AddBehaviour<ShowGroupOnEnter>("", shown);
    running.AddTransition(trigger).When(Engine::AnimatorConditionMode::If, trigger);
    // No trigger leads back to rest: the exit time ends the state once its clip has played, so
    // `seconds` sets how long the change lasts.
    running.AddTransition("Idle").hasExitTime = true;
    // Applied directly as well, so the object is at rest even before its animator enters Idle.
    ShowGroupOnEnter::Apply(*object.AddComponent<Engine::CanvasGroup>(), !shown);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return *animator;
}

PyramidScreenCounter& Counter(GameObject& parent, const char* name) {
    GameObject& object = TemplateParts::Child(parent, name);
    auto* counter = object.AddComponent<PyramidScreenCounter>();
    counter->text = &TemplateParts::Format(object, "Count", "--");
    // Each unit that lands lights the counter up for a moment; the reset to nothing at the
    // screen's start does not.
    ForAWhile(TemplateParts::Child(object, "Flash"), "PyramidCounterFlash", "Flash", true, kCounterFlashSeconds);
    // The listener captures nothing and looks the flash up by its child name on each change. Both
    // lookups are checked for null, so after a renaming of the "Flash" child the counter would
    // still count but silently stop lighting up.
    counter->evValueChanged.AddListener(Engine::Ref<PyramidScreenCounter>(counter), [](PyramidScreenCounter& self) {
        if (self.Count() == 0) return;
        if (GameObject* flash = self.GetGameObject().Find("Flash")) {
            if (auto* animator = flash->GetComponent<Engine::Animator>()) animator->SetTrigger("Flash");
        }
    });
    return *counter;
}

void BuildRow(GameObject& row, PyramidScreenCounter& gold) {
    auto* widget = row.AddComponent<PyramidFriendWidget>();
    widget->background = row.AddComponent<Engine::Image>();
    // Each state gets one child that bears its name. A new value of `PyramidFriendState` needs a
    // pair here, or the widget has no entry for it.
    for (const auto& [state, name] : {std::pair{PyramidFriendState::Idle, "Idle"}, std::pair{PyramidFriendState::Inactive, "Inactive"},
                                      std::pair{PyramidFriendState::Bonus, "Bonus"}, std::pair{PyramidFriendState::New, "New"}}) {
        PyramidFriendWidget::PyramidFriendStateInfo info;
        info.state = state;
        info.elements.emplace_back(&TemplateParts::Child(row, name));
        widget->states.push_back(std::move(info));
    }
    widget->user = TemplateParts::Child(row, "User").AddComponent<Framework::Users::UserWidget>();
    widget->itemOrBonusView = TemplateParts::Child(row, "Reward").AddComponent<Framework::Inventory::ItemOrBonusView>();
    widget->labelLevel = &TemplateParts::Format(row, "Level", "{level}");
    widget->timer = &TemplateParts::Format(row, "LastSeen", "{text} {time}");
    // The button has an object of its own because the canvas group added below hides all of that
    // object; on the row itself it would hide the friend's details too.
    GameObject& button = TemplateParts::Child(row, "Button");
    widget->button = button.AddComponent<Engine::Button>();
    // A removed friend's row takes no press while the list takes it away; the row then serves the
    // next friend again.
    ForAWhile(button, "PyramidFriendRow", "Hide", false, kRowHideSeconds);
    widget->fxItemType = BrisenKovald::Enums::ItemType::coins;
    widget->fxTemplate = PyramidTemplates::FX;
    widget->fxSpawn = &TemplateParts::Child(row, "FxSpawn");
    // The target and the ticker are the same counter, once as an object and once as a component,
    // so the two lines have to change together.
    widget->fxTarget = &gold.GetGameObject();
    widget->countTicker = &gold;
}


}  // namespace

void PyramidTemplates::RegisterAll() {
    // A function's static is initialised once per run, so the animation event is registered a
    // single time however often `RegisterAll` is called. The template registrations below run on
    // each call.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<PyramidFx>("ObjectAppeared", &PyramidFx::ObjectAppeared);
        return true;
    }();
    (void)registered;
    Engine::Templates::Register(FX_UNIT, [](GameObject& root) { root.AddComponent<Engine::SpriteRenderer>(); });
    Engine::Templates::Register(FX_SPLASH, [](GameObject& root) { root.AddComponent<Engine::SpriteRenderer>(); });
    Engine::Templates::Register(FX, [](GameObject& root) {
        // Made inside the builder, so each effect object gets a controller of its own.
        auto controller = std::make_shared<Engine::AnimatorController>("PyramidFx");
        // The event's name must match the one registered above for `PyramidFx`; that match is how
        // the end of the clip reaches `PyramidFx::ObjectAppeared`.
        controller->AddLayer("Base Layer")
            .AddState("Appear", Engine::AnimationClip::Create("Appear", kAppearSeconds, false,
                                                              {Engine::AnimationEvent{kAppearSeconds, "ObjectAppeared", 0, 0, {}}}));
        root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
        auto* effect = root.AddComponent<PyramidFx>();
        // The effect knows its unit and splash by template name only, so both names need the
        // registrations above.
        effect->oneUnitTemplate = FX_UNIT;
        effect->splashTemplate = FX_SPLASH;
    });
}

void PyramidTemplates::BuildScreen(GameObject& root) {
    TemplateParts::Rect(root, "Background", {1080, 1920});
    auto* screen = root.AddComponent<PyramidScreen>();
    // The way home a player takes: the screen is one of the navigation's contents.
    Navigation::NavigationButtonTemplates::AddBackButton(root);
    screen->emptyPyramid = &TemplateParts::Child(root, "EmptyPyramid");
    GameObject& withFriends = TemplateParts::Child(root, "PyramidWithFriends");
    screen->pyramidWithFriends = &withFriends;
    // This refers to the component itself, not to a local copy, so the row builders below can use
    // it for as long as the screen's objects live.
    PyramidScreenCounter& gold = Counter(root, "GoldCounter");
    screen->goldCountTicker = &gold;
    screen->energyCountTicker = &Counter(root, "EnergyCounter");
    screen->cardCountTicker = &Counter(root, "CardCounter");
    // One pass fills both vectors, so an index means the same tier in each: tier 0 gives "Tier0"
    // and "Tier0Empty". Both are children of `PyramidWithFriends` and are therefore shown or
    // hidden with it.
    for (int tier = 0; tier < TIERS; ++tier) {
        const std::string name = "Tier" + std::to_string(tier);
        screen->friendScrollInfos.emplace_back(&TemplateParts::VerticalList(withFriends, name.c_str(), {900, 700}, {900, 160},
                                                                             [&gold](GameObject& row) { BuildRow(row, gold); }));
        screen->friendScrollEmpty.emplace_back(&TemplateParts::Child(withFriends, (name + "Empty").c_str()));
    }
    screen->collectAllButton = TemplateParts::Button(root, "ButtonCollectAll", "Collect all", {}).GetComponent<Engine::Button>();
    screen->inviteButton = TemplateParts::Button(root, "ButtonInvite", "Invite", {}).GetComponent<Engine::Button>();
    screen->infoButton = TemplateParts::Button(root, "ButtonInfo", "?", {}).GetComponent<Engine::Button>();
    // The screen keeps the animator that `ForAWhile` returns, which is what takes the "Show"
    // trigger. The tip starts hidden, and a second trigger while it is up starts its 3 seconds
    // again.
    screen->toolTip = &ForAWhile(TemplateParts::Child(root, "ToolTip"), "PyramidToolTip", "Show", true, kToolTipSeconds);
}

void PyramidTemplates::BuildInvite(GameObject& root) {
    TemplateParts::Rect(root, "Background", {1080, 1920});
    auto* invite = root.AddComponent<PyramidInvite>();
    // The way home a player takes: the screen is one of the navigation's contents.
    Navigation::NavigationButtonTemplates::AddBackButton(root);
    GameObject& code = TemplateParts::Rect(root, "QRCode", {400, 400});
    code.AddComponent<Engine::Image>();
    invite->qrCode = code.AddComponent<Util::UI::QRCode>();
    GameObject& share = TemplateParts::Button(root, "ButtonShare", "Share", {});
    invite->nativeShareButton = share.GetComponent<Engine::Button>();
    // Both platforms' icons are built as children of the share button; nothing here chooses
    // between them, so the view has to.
    invite->androidShareIcon = &TemplateParts::Child(share, "AndroidIcon");
    invite->iosShareIcon = &TemplateParts::Child(share, "IosIcon");
    invite->inviteImage = TemplateParts::Rect(root, "InviteImage", {600, 300}).AddComponent<Engine::Image>();
    invite->inviteImageSpinner = &TemplateParts::Child(root, "InviteImageSpinner");
    invite->inviteLink = &TemplateParts::Format(root, "InviteLink", "{text}");
}

void PyramidTemplates::BuildInviteOffer(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* offer = root.AddComponent<PyramidInviteOffer>();
    offer->showAudioId = "PopupShow";
    Core::PopUpTemplates::Label(root, "Title", "Invite friends");
    // The offer has two layouts, a single pack or a pair from Before to After. Both are built and
    // the packs sit inside their panel, so the view can switch a whole layout through one panel
    // pointer.
    GameObject& simple = TemplateParts::Child(root, "RewardPanel");
    offer->rewardPanel = &simple;
    offer->reward = &Framework::Inventory::PackViewTemplate::Build(simple, "Reward");
    GameObject& advanced = TemplateParts::Child(root, "AdvancedRewardPanel");
    offer->advancedRewardPanel = &advanced;
    offer->advancedRewardBefore = &Framework::Inventory::PackViewTemplate::Build(advanced, "Before");
    offer->advancedRewardAfter = &Framework::Inventory::PackViewTemplate::Build(advanced, "After");
    // These two buttons are bound to member functions on the spot, so unlike the screen's buttons
    // they need no field in the view.
    TemplateParts::BoundButton(root, "ButtonPlus", "+", &PyramidInviteOffer::OnPlusButtonClick);
    TemplateParts::BoundButton(root, "ButtonClose", "Close", &Core::WindowBaseView::HideAndDestroy);
}

// Puts the two badge components on the given button and their visuals on children of it. The count
// is a child of the badge object, so hiding the badge hides the number with it.
void PyramidTemplates::AddBadges(GameObject& button) {
    auto* notifications = button.AddComponent<PyramidNotifications>();
    notifications->rewardPic = &TemplateParts::Child(button, "PyramidRewardPic");
    auto* counter = button.AddComponent<PyramidCounter>();
    GameObject& badge = TemplateParts::Child(button, "PyramidCounter");
    counter->counter = &badge;
    counter->counterText = &TemplateParts::Format(badge, "Count", "{text}");
}

}  // namespace Varko::Pyramid
