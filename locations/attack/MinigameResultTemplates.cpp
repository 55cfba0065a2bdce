/*
 * Builds in code the result windows of the attack and the raid, the friend list and the login
 * suggestion, and shows them through the popup factory. For the result windows, Fill creates the
 * parts and gives the view references to them, while Controller creates the animator that shows
 * and hides those parts. The two are tied together by object names, and Controller is tied to
 * MinigameResultPopup by parameter and event names, so a rename has to be made on both sides.
 */
#include "locations/attack/MinigameResultTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "locations/attack/AttackFriendWidget.h"
#include "locations/attack/AttackFriendsPopup.h"
#include "locations/attack/MinigameResultPopup.h"
#include "locations/build/BuildPopUps.h"
#include "locations/build/templates/BuildTemplates.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/DialogCompleteState.h"
#include "popups/windows/WindowBaseView.h"
#include "popups/templates/PopUpTemplates.h"
#include "widgets/users/UserWidget.h"
#include "widgets/users/UserWidgetTemplate.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Locations {

namespace {

using Engine::GameObject;

// Length of a step's clip; OpeningAnimation waits equally long after it sets the step's bool.
constexpr float kStepSeconds = 1.0F;

Framework::TextFormatEntity* Text(GameObject& root, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(root, name, format);
}

/// A button of the window, with a canvas group for the window's state to show and hide it.
GameObject& Button(GameObject& root, const char* name, const char* caption, void (MinigameResultPopup::*action)()) {
    // The window is looked up at the press instead of being captured here, so a button in a cloned
    // window reaches the clone and not the template. A press with no window above the button does
    // nothing.
    GameObject& object = BuildTemplates::Button(root, name, [action](GameObject& self) {
        if (auto* window = self.GetComponentInParent<MinigameResultPopup>()) (window->*action)();
    });
    Core::PopUpTemplates::Label(object, "Caption", caption);
    object.AddComponent<Engine::CanvasGroup>();
    return object;
}

/// A part below `parent` that the window's state shows: built hidden.
GameObject& HiddenPart(GameObject& parent, const char* name) {
    GameObject& part = *GameObject::Create(name, &parent);
    part.AddComponent<Engine::RectTransform>();
    // The starting state is applied by hand, because no animator state has been entered while the
    // template is being built.
    Framework::Animation::ShowGroupOnEnter::Apply(*part.AddComponent<Engine::CanvasGroup>(), false);
    return part;
}

/// A label of the window with a canvas group (shown and hidden by the window's state).
Framework::TextFormatEntity* GroupText(GameObject& root, const char* name, const char* format) {
    Framework::TextFormatEntity* text = Text(root, name, format);
    text->GetGameObject().AddComponent<Engine::CanvasGroup>();
    return text;
}

/// The shared window states, the window's parameters and a layer whose states run the counter's
/// steps: "Bet" on "BetApplying", "Combo" on "ComboPlay", "Vip" on "VipState".
std::shared_ptr<Engine::AnimatorController> Controller() {
    using Engine::AnimatorConditionMode;
    using Type = Engine::AnimatorControllerParameterType;
    auto controller = Core::PopUpTemplates::WindowController("MinigameResult", {}, {});
    // MinigameResultPopup sets these by string, so the spelling must match there.
    for (const char* name : {"CompleteButtonShow", "OfferAccepted", "CanUseFactorTool", "HasNextAdvBonus", "BetVisibility",
                             "ComboVisibility", "BetApplying", "ComboPlay", "VipState", "ShowOffer", "TapButtonVisibility"}) {
        controller->AddParameter(name, Type::Bool);
    }
    controller->AddParameter("bonusIndex", Type::Int);
    auto& steps = controller->AddLayer("Steps");
    steps.AddState("Counting");
    for (const auto& [state, event] : {std::pair{"Bet", "AnimateScoreOnBetApply"}, std::pair{"Combo", "AnimateScoreOnComboApply"},
                                       std::pair{"Vip", "AnimateScoreOnVipApply"}}) {
        // The clip is created with a single event, which calls the named method of the window to
        // move the counter. "Counting" has no clip, as OpeningAnimation starts that count itself.
        steps.AddState(state, Engine::AnimationClip::Create(state, kStepSeconds, false, {Engine::AnimationEvent{0, event, 0, 0, {}}}));
    }
    const auto to = [&steps](const char* from, const char* state, const char* parameter) {
        // FindState's result is used as an index without a check, so the states must be added
        // before they are linked.
        steps.states[static_cast<std::size_t>(steps.FindState(from))].AddTransition(state).When(AnimatorConditionMode::If, parameter);
    };
    // With bet 2 and chain factor 3 the path is "Counting", "Bet", "Combo"; with bet 1 it goes
    // from "Counting" straight to "Combo". "Vip" can be entered from all three, and no transition
    // leads back, so a step is not repeated.
    to("Counting", "Bet", "BetApplying");
    to("Counting", "Combo", "ComboPlay");
    to("Bet", "Combo", "ComboPlay");
    for (const char* from : {"Counting", "Bet", "Combo"}) to(from, "Vip", "VipState");
    // The window's parts each show, and take presses, only while their bool holds: the factors,
    // the advert ladder with its watch button, the skip, the collect and, once the ladder is
    // climbed, the complete button.
    using Framework::Animation::AddShowLayer;
    AddShowLayer(*controller, "BetVisibility", "Bet");
    AddShowLayer(*controller, "ComboVisibility", "Combo");
    AddShowLayer(*controller, "TapButtonVisibility", "ButtonClose");
    AddShowLayer(*controller, "CompleteButtonShow", "ButtonComplete");
    AddShowLayer(*controller, "CanUseFactorTool", "ButtonTool");
    // The names must equal those given in Fill: the watch button and "Bonus0", "Bonus1" and so on.
    std::vector<std::string> offer{"ButtonWatch"};
    for (int i = 0; i < MinigameResultTemplates::LADDER_LABELS; ++i) offer.push_back("Bonus" + std::to_string(i));
    AddShowLayer(*controller, "ShowOffer", offer);
    // The watch button carries its video mark while one more advert can be watched; the reward's
    // "raised" badge shows once a step is taken, and each step taken is marked on its label.
    AddShowLayer(*controller, "HasNextAdvBonus", "ButtonWatch/Video");
    AddShowLayer(*controller, "OfferAccepted", "Accepted");
    std::vector<std::string> reachedStates;
    // One state more than there are labels, since having taken no step is a state too. With 3
    // labels, say, the states are "Reached0" to "Reached3".
    for (int index = 0; index <= MinigameResultTemplates::LADDER_LABELS; ++index) reachedStates.push_back("Reached" + std::to_string(index));
    auto& reached = Framework::Animation::AddValueLayer(*controller, "bonusIndex", reachedStates);
    for (int index = 0; index <= MinigameResultTemplates::LADDER_LABELS; ++index) {
        auto& state = reached.states[static_cast<std::size_t>(index)];
        for (int step = 0; step < MinigameResultTemplates::LADDER_LABELS; ++step) {
            // State `index` marks the labels below it: in "Reached2", "Bonus0" and "Bonus1" get
            // their mark and "Bonus2" does not. The unmarked labels are set as well, so the
            // picture does not depend on the state before.
            state.AddBehaviour<Framework::Animation::ShowGroupOnEnter>("Bonus" + std::to_string(step) + "/Reached", step < index);
        }
    }
    return controller;
}

// The root must already have its Animator, which is used unchecked, and must carry `view`, because
// the buttons search their parents for it. Both builders therefore call Root and add the popup
// component first.
void Fill(GameObject& root, MinigameResultPopup& view) {
    auto* anim = root.GetComponent<Engine::Animator>();
    anim->SetRuntimeAnimatorController(Controller());
    view.animator = anim;
    Framework::TextFormatEntity& reward = Core::PopUpTemplates::ComposedLabel(root, "Reward", "{text}");
    auto* counter = reward.GetGameObject().AddComponent<Util::Components::TweenCounter>();
    counter->textCount = &reward;
    view.textCountBaseState = counter;
    view.betTextFormat = GroupText(root, "Bet", "×{count}");
    view.comboTextFormat = GroupText(root, "Combo", "×{count}");
    view.palysSinceTf = Text(root, "Location", "{name}");
    view.attackedUser = &Framework::Users::UserWidgetTemplate::Build(root, "User");
    for (int i = 0; i < MinigameResultTemplates::LADDER_LABELS; ++i) {
        view.bonuses.emplace_back(GroupText(root, ("Bonus" + std::to_string(i)).c_str(), "{text}"));
        // Created below the label, because the animator addresses it as "Bonus0/Reached" and so
        // on.
        HiddenPart(view.bonuses.back()->GetGameObject(), "Reached");
    }
    HiddenPart(root, "Accepted");
    Button(root, "ButtonClose", "Collect", &MinigameResultPopup::OnCloseClick);
    // Both buttons lead to OnCloseClick, so the request guard, the block and the VIP offer apply
    // to either. They differ in the bool that shows them: "TapButtonVisibility" for the first,
    // "CompleteButtonShow" for this one.
    Button(root, "ButtonComplete", "Done", &MinigameResultPopup::OnCloseClick);
    GameObject& tool = Button(root, "ButtonTool", "Raise", &MinigameResultPopup::OnToolClick);
    // Kept because UpdateOfferState switches the whole object off when there is no skip cost, in
    // addition to the "CanUseFactorTool" layer.
    view.diamondButton = &tool;
    GameObject* price = GameObject::Create("Price", &tool);
    price->AddComponent<Engine::RectTransform>();
    view.diamondPrice = price->AddComponent<Framework::Inventory::ItemOrBonusView>();
    GameObject& watch = Button(root, "ButtonWatch", "Watch", &MinigameResultPopup::OnShowAdv);
    HiddenPart(watch, "Video");
    view.watchButton = watch.GetComponent<Engine::Button>();
}

}  // namespace

void MinigameResultTemplates::BuildAttackTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* view = root.AddComponent<AttackResultPopup>();
    Core::PopUpTemplates::Dress(*view, "Attack");
    Fill(root, *view);
}

void MinigameResultTemplates::BuildRaidTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* view = root.AddComponent<RaidResultPopup>();
    view->showAudioId = "PopupShow";
    view->hideAudioId = "PopupHide";
    // The title stays a format label because Init fills it afterwards with one of two texts; the
    // attack window gives its fixed text to Dress instead.
    view->textTitle = Text(root, "Title", "{text}");
    Fill(root, *view);
}

void MinigameResultTemplates::ShowAttackResultPopup(Core::PopUpFactory& factory) {
    BuildPopUps::ShowConfigured(factory, "ShowAttackResultPopup", &Core::GameConfig::attackResultPopup);
}

void MinigameResultTemplates::ShowRaidResultPopup(Core::PopUpFactory& factory, bool perfectRaid) {
    GameObject* window = BuildPopUps::ShowConfigured(factory, "ShowRaidResultPopup", &Core::GameConfig::raidResultPopup);
    if (auto* view = window != nullptr ? window->GetComponent<RaidResultPopup>() : nullptr) view->Init(perfectRaid);
}

void MinigameResultTemplates::BuildFriendsTemplate(GameObject& root) {
    using Core::TemplateParts;
    Core::PopUpTemplates::Root(root);
    auto* view = root.AddComponent<AttackFriendsPopup>();
    Core::PopUpTemplates::Dress(*view, "Attack a friend");
    view->noFriendsInfo = &Core::PopUpTemplates::Label(root, "NoFriends", "None of your friends plays yet").GetGameObject();
    // The callback equips a row: the widget gets references to the row's user part and to its
    // attack button, which is created without an action.
    view->scroll = &TemplateParts::VerticalList(root, "Friends", {600, 700}, {600, 120}, [](GameObject& row) {
        auto* widget = row.AddComponent<AttackFriendWidget>();
        widget->user = &Framework::Users::UserWidgetTemplate::Build(row, "User");
        widget->attackButton = TemplateParts::Button(row, "ButtonAttack", "Attack", {}).GetComponent<Engine::Button>();
    });
    TemplateParts::BoundButton(root, "ButtonClose", "Close", &Core::WindowBaseView::HideAndDestroy);
}

void MinigameResultTemplates::ShowAttackFriendsPopup(Core::PopUpFactory& factory) {
    BuildPopUps::ShowConfigured(factory, "ShowAttackFriendsPopup", &Core::GameConfig::FriendsAttackPopup);
}

void MinigameResultTemplates::BuildLoginSuggestionTemplate(GameObject& root) {
    using Core::ClickBinding;
    using Core::DialogCompleteState;
    using Core::TemplateParts;
    Core::PopUpTemplates::Root(root);
    auto* view = root.AddComponent<Core::DialogWindowView>();
    Core::PopUpTemplates::Dress(*view, "Facebook");
    Core::PopUpTemplates::Label(root, "Message", "Log in with Facebook to attack your friends.");
    // The state bound here is what ShowLoginFacebookSuggwstion tests: OK runs its callback, CLOSE
    // does not.
    TemplateParts::Button(root, "ButtonOk", "Log in", ClickBinding::DialogButton(static_cast<std::int32_t>(DialogCompleteState::OK)));
    TemplateParts::Button(root, "ButtonClose", "Later",
                          ClickBinding::DialogButton(static_cast<std::int32_t>(DialogCompleteState::CLOSE)));
}

void MinigameResultTemplates::ShowLoginFacebookSuggwstion(Core::PopUpFactory& factory, std::function<void()> onOk) {
    Core::PopUpFactory::LogShow("ShowLoginFacebookSuggwstion");
    GameObject* original = factory.GetBundleTemplateOrNull(LOGIN_SUGGESTION);
    if (original == nullptr) {
        // With no template the request ends here with a warning: no window opens and `onOk` is not
        // called, so a caller must not depend on an answer.
        Engine::Log::Warning("[PopUpFactory] [ShowLoginFacebookSuggwstion] the window is missing");
        return;
    }
    GameObject& object = Core::PopUpFactory::Instantiate(*original);
    Core::PopUpFactory::WhenHiddenWithState(Core::PopUpFactory::Require<Core::DialogWindowView>(object),
                                            [ok = std::move(onOk)](Core::DialogCompleteState state) {
                                                // Calling an empty std::function would throw, so the
                                                // test lets a caller pass none.
                                                if (state == Core::DialogCompleteState::OK && ok) ok();
                                            });
}

const std::vector<std::string_view>& MinigameResultTemplates::TemplatePaths() {
    // A function-local static, so the returned reference stays valid after the call. The views own
    // no characters; what is listed must live as long as the list.
    static const std::vector<std::string_view> paths = {LOGIN_SUGGESTION};
    return paths;
}

void MinigameResultTemplates::RegisterTemplates() {
    // Registered under the same LOGIN_SUGGESTION key that ShowLoginFacebookSuggwstion asks the
    // factory for.
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(LOGIN_SUGGESTION), &BuildLoginSuggestionTemplate);
}

}  // namespace Varko::Locations
