/*
 * Builds in code the object trees of the challenge windows, the HUD badge and the location screen,
 * and registers a builder for each under its template name. A builder gets a root object, adds the
 * view, creates named children and then fills the view's fields and events with them. Data flows
 * from a view's events into labels, images and visibility, while taps flow back from buttons to
 * the view. `RegisterAll` and `StyleTemplates` share the same name constants, so a new window
 * needs a constant, a builder and an entry in both. Object names matter too, because some parts
 * are looked up by name after they are made.
 */
#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "challenges/competition/view/CompetitionTemplates.h"

#include <initializer_list>
#include <utility>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "challenges/challenge/location/ChallengeAttackButton.h"
#include "challenges/challenge/location/ChallengeAttackWidget.h"
#include "challenges/challenge/location/ChallengeBanditButton.h"
#include "challenges/challenge/location/ChallengeBuildHud.h"
#include "challenges/challenge/location/ChallengeLocation.h"
#include "challenges/challenge/views/ChallengeBadge.h"
#include "challenges/leaderboard/view/NavigateToChallengeLeaderboard.h"
#include "challenges/challenge/views/ChallengeBadgesContainer.h"
#include "challenges/challenge/views/ChallengeBattlePassPurchasePopup.h"
#include "challenges/challenge/views/ChallengeOver.h"
#include "challenges/challenge/views/ChallengePlayOffer.h"
#include "challenges/challenge/views/ChallengeClaimRewardScreen.h"
#include "challenges/challenge/views/ChallengeRewardLevelWidget.h"
#include "challenges/challenge/views/ChallengeRewardScreen.h"
#include "challenges/challenge/views/ChallengeRewardScrollElement.h"
#include "challenges/challenge/views/ChallengeRewardWidget.h"
#include "core/lists/ScrollListTemplate.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/WindowBaseView.h"
#include "locations/build/BuildWidget.h"
#include "shop/windows/ShopLotPriceView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/navigation/NavigationButtonTemplates.h"

namespace Varko::Challenge {

namespace {

using namespace View;
using Framework::TextFormatItem;

// These names are the keys that join the style table to the registered builders. They view string
// literals, so the table can keep them for the whole run without copying.
constexpr std::string_view kRewardScreen = "Varko/Challenges/RewardScreen";
constexpr std::string_view kClaimReward = "Varko/Challenges/ClaimRewardPopUp";
constexpr std::string_view kBattlePass = "Varko/Challenges/BattlePassPurchasePopUp";
constexpr std::string_view kBadge = "Varko/Challenges/Badge";
constexpr std::string_view kPlayOffer = "Varko/Challenges/PlayOffer";
constexpr std::string_view kOver = "Varko/Challenges/ChallengeOver";
constexpr std::string_view kNoTokens = "Varko/Challenges/NoTokens";
// Taken from the public constant, so that code outside using `LOCATION` and the registration below
// cannot drift apart.
constexpr std::string_view kLocation = ChallengeTemplates::LOCATION;

// Short form of the shared helper; it returns a reference, so callers chain `AddComponent` on it
// directly.
Engine::GameObject& Child(Engine::GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

/// An animator on `object` with the given bools, triggers and floats and (clip-less) states, the
/// first the default one; with `flagLayers`, each decorative flag (a press, a bubble) plays a state
/// of its own.
Engine::Animator* Animated(Engine::GameObject& object, const char* name, std::initializer_list<const char*> bools,
                           std::initializer_list<const char*> triggers = {}, std::initializer_list<const char*> states = {"Idle"},
                           std::initializer_list<const char*> floats = {}, bool flagLayers = false) {
    // The controller is filled completely before it is moved into the animator; after that move
    // the local handle must not be used again.
    auto controller = Engine::AnimatorController::Create(name);
    for (const char* parameter : floats) controller->AddParameter(parameter, Engine::AnimatorControllerParameterType::Float);
    for (const char* parameter : bools) controller->AddParameter(parameter, Engine::AnimatorControllerParameterType::Bool);
    for (const char* parameter : triggers) controller->AddParameter(parameter, Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    for (const char* state : states) layer.AddState(state);
    // Gets nothing but the controller, so it runs once the parameters and the base layer are in
    // place.
    if (flagLayers) Framework::Animation::AddFlagLayers(*controller);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

/// An animator on `object` whose bools each show a part of it: the part, a child built hidden, is
/// shown while its bool holds, each on a layer of its own after a first layer with the given
/// states.
Engine::Animator* ShowingParts(Engine::GameObject& object, const char* name,
                               std::initializer_list<std::pair<const char*, const char*>> flagParts,
                               std::initializer_list<const char*> states = {"Idle"}) {
    using Framework::Animation::ShowGroupOnEnter;
    using Engine::AnimatorConditionMode;
    // For the pair {"locked", "Lock"} the loop below makes a bool "locked", a hidden child "Lock"
    // and a layer "locked" with the states "Off" and "On". Because the layers are independent, a
    // reward can show its lock and its check mark in any combination.
    auto controller = Engine::AnimatorController::Create(name);
    auto& base = controller->AddLayer("Base");
    for (const char* state : states) base.AddState(state);
    for (const auto& [flag, part] : flagParts) {
        controller->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
        // Hidden through a canvas group while building, so the part does not wait for the animator
        // to enter "Off" before it disappears. The object itself stays active.
        ShowGroupOnEnter::Apply(*Child(object, part).AddComponent<Engine::CanvasGroup>(), false);
        auto& layer = controller->AddLayer(flag);
        // "Off" is added first and is therefore where the layer starts; a flag that is already
        // true then moves it on to "On".
        auto& off = layer.AddState("Off");
        // The behaviour receives the part's name and not the object, so the name must stay that of
        // the child created above.
        off.AddBehaviour<ShowGroupOnEnter>(part, false);
        off.AddTransition("On").When(AnimatorConditionMode::If, flag);
        auto& on = layer.AddState("On");
        on.AddBehaviour<ShowGroupOnEnter>(part, true);
        // The opposite condition of the way in, so the part follows the bool both ways however
        // often it changes.
        on.AddTransition("Off").When(AnimatorConditionMode::IfNot, flag);
    }
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

/// The reward screen's window controller with the bool "HasBattlePass": a pass the screen opens
/// with is simply owned; one that arrives while it is open plays the purchase effect
/// (`AnimateEffectPurchased`) over the premium rewards.
std::shared_ptr<Engine::AnimatorController> RewardScreenController() {
    using Engine::AnimatorConditionMode;
    // A local static runs its initializer once, on the first call, so building the screen again
    // does not register the event twice. The registered name has to equal the one in the clip's
    // event further down.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ChallengeRewardScreen>("AnimateEffectPurchased", &ChallengeRewardScreen::AnimateEffectPurchased);
        return true;
    }();
    (void)registered;
    // Starts from the common window controller and adds the pass as a further layer, so showing
    // and hiding the window runs beside the pass states without either blocking the other.
    auto window = Core::PopUpTemplates::WindowController("ChallengeRewardScreen", {}, {});
    window->AddParameter("HasBattlePass", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = window->AddLayer("BattlePass");
    // The starting state only decides where to go. With the bool true it leads straight to "Owned"
    // and no effect plays; with false it leads to "Without". The view therefore has to set the
    // bool before this state is first evaluated, or an owned pass would take the route of a new
    // purchase.
    auto& opening = layer.AddState("Opening");
    opening.AddTransition("Owned").When(AnimatorConditionMode::If, "HasBattlePass");
    opening.AddTransition("Without").When(AnimatorConditionMode::IfNot, "HasBattlePass");
    // The one way into "Purchased": the bool must have been false when the screen opened and turn
    // true later.
    layer.AddState("Without").AddTransition("Purchased").When(AnimatorConditionMode::If, "HasBattlePass");
    constexpr float kEffectSeconds = 0.25F;
    // The event sits at time 0, so the effect is called as the state begins. The transition
    // carries no condition and waits for the exit time of the 0.25 second clip before it goes on
    // to "Owned".
    layer.AddState("Purchased", Engine::AnimationClip::Create("BattlePassPurchased", kEffectSeconds, false,
                                                              {Engine::AnimationEvent{0, "AnimateEffectPurchased", 0, 0, {}}}))
        .AddTransition("Owned")
        .hasExitTime = true;
    // No transition leaves this state, so the effect plays at most once per run of the controller,
    // even if the bool drops and rises again.
    layer.AddState("Owned");
    return window;
}

/// A composed label that the view's event of a text item fills.
void TextTarget(Engine::GameObject& parent, const char* name, TemplateEvent<const TextFormatItem&>& event) {
    // The label consists of the placeholder alone, so the item sent with the event supplies its
    // whole text.
    event.Bind(Core::PopUpTemplates::ComposedLabel(parent, name, "{text}"), &Framework::TextFormatEntity::SetFormatItem);
}

/// A button whose click reaches the nearest `T` above it.
template <typename T, typename Action>
void Button(Engine::GameObject& parent, const char* name, Action action) {
    // Makes a child that carries the image, the button and the click handler. `T` must sit on
    // `parent` or higher up for the click to arrive.
    Engine::GameObject& button = Child(parent, name);
    button.AddComponent<Engine::Image>();
    button.AddComponent<Engine::Button>();
    button.AddComponent<Core::ClickBinding>([action](Engine::GameObject& self) {
        // The view is looked up from the clicked object at the time of the click, not captured
        // here, so the handler of a copied tree finds the view of its own copy. Without a `T`
        // above, the click does nothing.
        if (T* view = self.GetComponentInParent<T>()) action(*view);
    });
}

// Adds a child named "Reward" that holds the item view; the reward rows, the claim window and the
// bonus template all use it.
Framework::Inventory::ItemOrBonusView& RewardView(Engine::GameObject& parent) {
    return *Child(parent, "Reward").AddComponent<Framework::Inventory::ItemOrBonusView>();
}

/// One line's reward of a row: its look, its item and its tap, which reaches the screen.
ChallengeRewardWidget& RewardWidget(ChallengeRewardScreen& screen, Engine::GameObject& row, const char* name) {
    Engine::GameObject& object = Child(row, name);
    auto* widget = object.AddComponent<ChallengeRewardWidget>();
    // A reward the player has not reached (or has no pass for) shows its lock, a claimed one its
    // check mark.
    widget->animator = ShowingParts(object, "ChallengeReward", {{"locked", "Lock"}, {"claimed", "Check"}}, {"Idle", "ByPass"});
    widget->itemOrBonusView = &RewardView(object);
    // All three events are bound for the regular and the premium side alike, so one function
    // builds both; the widget decides which event a tap raises.
    widget->onClaimRegularRewardClick.Bind(screen, &ChallengeRewardScreen::OpenClaimRegularRewardPopup);
    widget->onClaimPremiumRewardClick.Bind(screen, &ChallengeRewardScreen::OpenClaimPremiumRewardPopup);
    widget->onLockedRewardClick.Bind(screen, &ChallengeRewardScreen::OnFreeItemButtonClick);
    Button<ChallengeRewardWidget>(object, "Button", [](ChallengeRewardWidget& view) { view.OnClick(); });
    return *widget;
}

// Wires the reward screen in order: window base, screen view, texts and progress, the list with
// its row, and last the buttons. The screen has to exist before the row, as the row's widgets bind
// their taps to it.
void BuildRewardScreen(Engine::GameObject& root) {
    // A window: it shows itself as it starts and takes presses only while shown; its close hides
    // it before it goes.
    Core::TemplateParts::Window<Core::WindowBaseView>(root, "Rewards");
    auto* screen = root.AddComponent<ChallengeRewardScreen>();
    // Nothing in this function adds an animator to the root, so it has to be there after the
    // `Window` call above; the next line dereferences it.
    screen->animator = root.GetComponent<Engine::Animator>();
    // Replaces the controller on that animator with the one that also knows "HasBattlePass".
    screen->animator.Get()->SetRuntimeAnimatorController(RewardScreenController());
    screen->tooltipAnimator = Animated(Child(root, "Tooltip"), "ChallengeTooltip", {}, {"fire"}, {"Idle"}, {}, true);
    screen->tooltipFreeRewardTextId = "ui.challenges.tooltip_free_reward";
    screen->tooltipBattlePassPurchasedTextId = "ui.challenges.tooltip_battle_pass_purchased";
    screen->tooltipProgressBarTextId = "ui.challenges.tooltip_progress_bar";
    TextTarget(root, "TooltipText", screen->updateTooltip);
    TextTarget(root, "Level", screen->updateLevel);
    TextTarget(root, "Tokens", screen->updateTokenCounter);
    TextTarget(root, "Timer", screen->updateTimer);
    auto* progress = Child(root, "Progress").AddComponent<Engine::Image>();
    // The bar starts empty and stays so until the view sends its first progress value.
    progress->SetFillAmount(0);
    screen->updateProgress.Bind(*progress, &Engine::Image::SetFillAmount);
    screen->canBuyBattlePass.Bind(Child(root, "BuyBattlePass"), &Engine::GameObject::SetActive);
    screen->closeScreen.Bind(root, [](Engine::GameObject& self) {
        // A window that is already hiding is left alone, so a second close during the hide
        // animation does not start hiding again.
        if (auto* window = self.GetComponent<Core::WindowBaseView>(); window != nullptr && !window->Hiding()) window->HideAndDestroy();
    });
    // The track's end and the challenge's end each have their line; an ended challenge has no
    // time left to show.
    Engine::GameObject& maxLevel = Core::PopUpTemplates::Label(root, "MaxLevel", "Every level reached").GetGameObject();
    // Starts inactive, since the line must not show before the view reports that the last level is
    // reached.
    maxLevel.SetActive(false);
    screen->maxProgressReached.Bind(maxLevel, &Engine::GameObject::SetActive);
    Engine::GameObject& ended = Core::PopUpTemplates::Label(root, "Ended", "The challenge is over").GetGameObject();
    ended.SetActive(false);
    screen->challengeEnded.Bind(ended, &Engine::GameObject::SetActive);
    // A second listener on the same event with the value turned round: `over` true shows "Ended"
    // and hides "Timer", false does the reverse. The result of `Find` is dereferenced, so the
    // timer label has to be created first, as it is above.
    screen->challengeEnded.Bind(*root.Find("Timer"), [](Engine::GameObject& timer, bool over) { timer.SetActive(!over); });

    auto& list = Framework::ScrollListTemplate::Vertical(root, "Rewards", {700, 1000}, {700, 160}, 8);
    Engine::GameObject& row = Framework::ScrollListTemplate::Row(list);
    // Joins the row's three parts, regular reward, premium reward and level number, so that the
    // list's element can fill them together.
    auto* element = row.AddComponent<ChallengeRewardScrollElement>();
    element->regularReward = &RewardWidget(*screen, row, "Regular");
    element->premiumReward = &RewardWidget(*screen, row, "Premium");
    Engine::GameObject& level = Child(row, "LevelNumber");
    auto* levelWidget = level.AddComponent<ChallengeRewardLevelWidget>();
    // The current level's row is marked; the levels from it on show their reachable look.
    levelWidget->animator = ShowingParts(level, "ChallengeRewardLevel", {{"isCurrent", "Current"}, {"isUnlocked", "Unlocked"}});
    TextTarget(level, "Level", levelWidget->updateLevel);
    element->levelWidget = levelWidget;
    screen->scroll = &list;

    Button<ChallengeRewardScreen>(root, "ButtonClose", [](ChallengeRewardScreen& view) { view.Close(); });
    Button<ChallengeRewardScreen>(root, "ButtonBattlePass", [](ChallengeRewardScreen& view) { view.OpenPurchaseBattlePassPopup(); });
    Button<ChallengeRewardScreen>(root, "ButtonInfo", [](ChallengeRewardScreen& view) { view.OnProgressBarInfoButtonClick(); });
}

// The claim window shows one reward and has a button that takes it.
void BuildClaimReward(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<ChallengeClaimRewardScreen>();
    Core::PopUpTemplates::Dress(*window, "Your reward");
    window->itemOrBonusView = &RewardView(root);
    Button<ChallengeClaimRewardScreen>(root, "ButtonClaim", [](ChallengeClaimRewardScreen& view) {
        // The claim goes first, while the window and the reward it holds still exist; hiding ends
        // with the window destroyed.
        view.ClaimReward();
        view.HideAndDestroy();
    });
}

/// The price of the lot, in the shop's price view.
Shop::View::ShopLotPriceView& PriceView(Engine::GameObject& parent) {
    Engine::GameObject& object = Child(parent, "Price");
    auto* price = object.AddComponent<Shop::View::ShopLotPriceView>();
    // Points at the price's own object, so switching it off takes the price label and the view
    // itself along.
    price->inAppObject = &object;
    price->inAppPriceText = &Core::PopUpTemplates::Label(object, "InAppPrice", "");
    return *price;
}

// The purchase popup: token factor, price and the two buttons.
void BuildBattlePass(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<ChallengeBattlePassPurchasePopup>();
    Core::PopUpTemplates::Dress(*window, "Battle pass");
    auto& factor = Core::PopUpTemplates::ComposedLabel(root, "Factor", "x{factor} tokens");
    // Two events serve one label: the first shows or hides its object, the second fills the
    // placeholder. With a factor of 2 the line reads "x2 tokens".
    window->hasBattlePassTokenFactor.Bind(factor.GetGameObject(), &Engine::GameObject::SetActive);
    window->updateBattlePassTokenFactor.Bind(factor, &Framework::TextFormatEntity::SetFormatItem);
    window->battlePassPriceView = &PriceView(root);
    Button<ChallengeBattlePassPurchasePopup>(root, "ButtonBuy", [](ChallengeBattlePassPurchasePopup& view) {
        // The window closes within the same click; this handler does not wait for the purchase or
        // look at its outcome.
        view.BuyBattlePass();
        view.HideAndDestroy();
    });
    Button<ChallengeBattlePassPurchasePopup>(root, "ButtonClose", [](ChallengeBattlePassPurchasePopup& view) { view.HideAndDestroy(); });
}

// The badge is itself the button, so the click handler sits on the root and looks up the view
// there. The `Button` helper would create a child instead.
void BuildBadge(Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>()->SetSizeDelta({120, 120});
    root.AddComponent<Engine::Image>();
    // The returned animator is not stored in a field of the badge; it sits on the same object,
    // where the component lookup can find it.
    Animated(root, "ChallengeBadge", {"Attention"}, {}, {"Idle"}, {}, true);
    auto* badge = root.AddComponent<ChallengeBadge>();
    badge->timer = &Core::PopUpTemplates::ComposedLabel(root, "Timer", "{timer}");
    Engine::GameObject& attack = Child(root, "AttackIcon");
    attack.AddComponent<Engine::Image>();
    // Hidden by default; the badge gets the object and can switch it on.
    attack.SetActive(false);
    badge->attackIcon = &attack;
    root.AddComponent<Engine::Button>();
    root.AddComponent<Core::ClickBinding>([](Engine::GameObject& self) {
        if (auto* view = self.GetComponent<ChallengeBadge>()) view->OnClick();
    });
}

/// The parts the offer and the over window share: the attack header and icon, the reward row.
template <typename T>
T& OfferWindow(Engine::GameObject& root, const char* title) {
    // `T` is checked only by the compiler: it needs the audio ids, the headers, the attack icon
    // and the reward fields set below.
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<T>();
    window->showAudioId = "PopupShow";
    window->hideAudioId = "PopupHide";
    window->headers.emplace_back(&Core::PopUpTemplates::ComposedLabel(root, "Title", title));
    window->attackHeaderTextId = "ui.challenges.attack_header";
    Engine::GameObject& attack = Child(root, "AttackIcon");
    attack.SetActive(false);
    window->attackIcon = &attack;
    Engine::GameObject& container = Child(root, "Rewards");
    window->bnsContainer = &container;
    Engine::GameObject& bonus = Child(container, "Reward");
    // `RewardView` makes a child called "Reward" inside the object of the same name, so the item
    // view lies at "Rewards/Reward/Reward".
    RewardView(bonus);
    // The slot is handed over as a template, so it stays inactive and the row looks empty until
    // the view fills it.
    bonus.SetActive(false);
    window->bonusTemplate = &bonus;
    return *window;
}

// The offer adds a timer, a play button and a close button to the shared parts.
void BuildPlayOffer(Engine::GameObject& root) {
    auto& offer = OfferWindow<ChallengePlayOffer>(root, "A challenge is on");
    // The placeholder is "{time}" here but "{timer}" on the badge; each must match the name its
    // own view fills in.
    offer.timerTf = &Core::PopUpTemplates::ComposedLabel(root, "Timer", "{time}");
    Button<ChallengePlayOffer>(root, "ButtonPlay", [](ChallengePlayOffer& view) { view.OnClick(); });
    Button<ChallengePlayOffer>(root, "ButtonClose", [](ChallengePlayOffer& view) { view.HideAndDestroy(); });
}

// The end window offers the pass once more, with its price and the shared reward row.
void BuildOver(Engine::GameObject& root) {
    auto& over = OfferWindow<ChallengeOver>(root, "The challenge is over");
    over.battlePassPriceView = &PriceView(root);
    Child(root, "BattlePass");
    // One event switches the three parts together. `Find` is dereferenced for each name, so the
    // loop must come after they exist: "Rewards" comes from `OfferWindow`, "Price" from
    // `PriceView` and "BattlePass" from the line above.
    for (const char* name : {"BattlePass", "Rewards", "Price"}) over.CanBuyBattlePass.Bind(*root.Find(name), &Engine::GameObject::SetActive);
    Button<ChallengeOver>(root, "ButtonBuy", [](ChallengeOver& view) { view.BuyBattlePass(); });
    // Closing goes through the view's own handler instead of `HideAndDestroy`, unlike the play
    // offer, so the view can act on it.
    Button<ChallengeOver>(root, "ButtonClose", [](ChallengeOver& view) { view.OnCloseClicked(); });
}

// A plain message: the common window view is enough, as there are no values to fill in.
void BuildNoTokens(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    Core::PopUpTemplates::Dress(*window, "Not enough tokens");
    Button<Core::WindowBaseView>(root, "ButtonClose", [](Core::WindowBaseView& view) { view.HideAndDestroy(); });
}

/// A hidden child the screen copies.
Engine::GameObject& Hidden(Engine::GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name, false); }

// Builds the playing screen. The location component is made first because the HUD, the attack
// button and the bandit button are stored in it and the attack button's events are bound to it.
void BuildLocation(Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* location = root.AddComponent<ChallengeLocation>();
    // The way home a player takes (the screen is one of the navigation's contents); leaving an
    // ended challenge archives it.
    Navigation::NavigationButtonTemplates::AddBackButton(root);
    location->FieldContainer = &Child(root, "FieldContainer");
    // The HUD inside the location's object: a widget's tap reaches both.
    Engine::GameObject& hudObject = Child(root, "BuildHud");
    auto* hud = hudObject.AddComponent<ChallengeBuildHud>();
    location->challengeBuildHud = hud;

    Engine::GameObject& build = Hidden(hudObject, "BuildWidget");
    auto* buildWidget = build.AddComponent<Locations::BuildWidget>();
    buildWidget->buildCostLabel = &Core::PopUpTemplates::ComposedLabel(build, "Cost", "{cost}");
    build.AddComponent<Engine::Button>();
    // `self` is the object that was tapped, so a copy of this hidden template calls `OnClick` on
    // its own widget and not on the template's.
    build.AddComponent<Core::ClickBinding>([](Engine::GameObject& self) {
        if (auto* widget = self.GetComponent<Locations::BuildWidget>()) widget->OnClick();
    });
    // The HUD keeps the hidden object as its template; the parts above belong to it and go along
    // when it is copied.
    hud->buildWidgetTemplate = &build;

    Engine::GameObject& attack = Hidden(hudObject, "AttackWidget");
    auto* attackWidget = attack.AddComponent<ChallengeAttackWidget>();
    attackWidget->buildCostLabel = &Core::PopUpTemplates::ComposedLabel(attack, "Cost", "{cost}");
    Engine::GameObject& target = Child(attack, "Target");
    // The target has an animator of its own on a child, apart from the widget, with the extra
    // state "Show" and the float "Delay".
    attackWidget->attackTarget = Animated(target, "ChallengeAttackTarget", {}, {}, {"Idle", "Show"}, {"Delay"}, true);
    attack.AddComponent<Engine::Button>();
    attack.AddComponent<Core::ClickBinding>([](Engine::GameObject& self) {
        if (auto* widget = self.GetComponent<ChallengeAttackWidget>()) widget->OnClick();
    });
    hud->attackWidgetTemplate = &attack;
    Hidden(hudObject, "Flyer").AddComponent<Engine::Image>();
    hud->flyerTemplate = hudObject.Find("Flyer");
    hud->splashTemplate = &Hidden(hudObject, "Splash");

    Engine::GameObject& buttonObject = Child(root, "AttackButton");
    auto* button = buttonObject.AddComponent<ChallengeAttackButton>();
    button->animator = Animated(buttonObject, "ChallengeAttackButton", {"IsDown", "LongPress"}, {}, {"Default", "ButtonLongPressed"}, {}, true);
    button->fastClick.Bind(*location, &ChallengeLocation::OnFastClick);
    button->longClick.Bind(*location, &ChallengeLocation::OnLongClick);
    // The long click has two listeners, the location and the button itself. Without this second
    // binding the button would not hear of its own long click through the event.
    button->longClick.Bind(*button, &ChallengeAttackButton::SetLongSwitchedOn);
    buttonObject.AddComponent<Engine::Button>();
    // A tap is a press and a release.
    buttonObject.AddComponent<Core::ClickBinding>([](Engine::GameObject& self) {
        if (auto* pressed = self.GetComponent<ChallengeAttackButton>()) {
            // Down has to come before up. Both run in the same call, so no time passes between
            // press and release.
            pressed->OnDown();
            pressed->OnUp();
        }
    });
    location->attackButton = button;

    Engine::GameObject& bandit = Child(root, "BanditButton");
    bandit.AddComponent<Engine::Image>();
    bandit.AddComponent<Engine::Button>();
    // Added after the image and the button, on the same object; the location keeps a reference to
    // it.
    location->banditButton = bandit.AddComponent<ChallengeBanditButton>();

    // The challenge's board on the leaderboard screen.
    Engine::GameObject& leaderboard = Child(root, "ButtonLeaderboard");
    leaderboard.AddComponent<Engine::Image>();
    leaderboard.AddComponent<Engine::Button>();
    leaderboard.AddComponent<Leaderboard::NavigateToChallengeLeaderboard>();

    // The team competition of the challenge: badge, race and the way to its top screen.
    Competition::View::CompetitionTemplates::BuildPanel(root);
}

}  // namespace

// Dresses an object the caller already has, unlike the builders above that are run through a
// registered name. The "Icons" child starts empty, and its layout group lines up in a row the
// badges placed there.
void ChallengeTemplates::BuildBadgesContainer(Engine::GameObject& object) {
    object.AddComponent<Engine::RectTransform>();
    auto* container = object.AddComponent<ChallengeBadgesContainer>();
    Engine::GameObject& icons = Child(object, "Icons");
    icons.AddComponent<Engine::HorizontalLayoutGroup>();
    container->iconsContainer = &icons;
}

// Built once on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<ChallengeTemplates::StyleTemplate>& ChallengeTemplates::StyleTemplates() {
    // For example, "HUD/Badge" stands for "HUD/Badge.prefab" in a style's folder, is built by the
    // template "Varko/Challenges/Badge" and travels in the part "badge". The badge and the play
    // offer have parts of their own, the other six share "bulk".
    static const std::vector<StyleTemplate> templates{
        {"Reward/ChallengeRewardScreen", kRewardScreen, "bulk"},
        {"Reward/ChallengeClaimRewardPopUp", kClaimReward, "bulk"},
        {"Reward/ChallengeBattlePassPurchasePopUp", kBattlePass, "bulk"},
        {"Popups/ChallengeOver", kOver, "bulk"},
        {"Popups/NoTokens", kNoTokens, "bulk"},
        {"Location/Location", kLocation, "bulk"},
        {"HUD/Badge", kBadge, "badge"},
        {"Popups/ChallengePlayOffer", kPlayOffer, "offer"},
    };
    return templates;
}

// Has to run before one of these names is requested. The eight names are the same as in
// `StyleTemplates`; a name listed there but not registered here would have no builder behind it.
void ChallengeTemplates::RegisterAll() {
    Engine::Templates::Register(std::string(kRewardScreen), &BuildRewardScreen);
    Engine::Templates::Register(std::string(kClaimReward), &BuildClaimReward);
    Engine::Templates::Register(std::string(kBattlePass), &BuildBattlePass);
    Engine::Templates::Register(std::string(kBadge), &BuildBadge);
    Engine::Templates::Register(std::string(kPlayOffer), &BuildPlayOffer);
    Engine::Templates::Register(std::string(kOver), &BuildOver);
    Engine::Templates::Register(std::string(kNoTokens), &BuildNoTokens);
    Engine::Templates::Register(std::string(kLocation), &BuildLocation);
}

}  // namespace Varko::Challenge
