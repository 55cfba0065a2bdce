/*
 * Builds in code the object trees of three reward windows and two particle effects. `RegisterAll`
 * hands one builder per template path to `Engine::Templates`; each window builder dresses the root
 * through `Shell`, adds the children, and stores references to them in the window's public fields,
 * which is how the window's own code reaches them. The small helpers make the repeated parts:
 * reward views, slots, lots and animator controllers. States, flags, placeholders and events are
 * tied together by plain strings, so a name changed here must change wherever it is played, set or
 * registered.
 */
#include "locations/map/rewards/LocationRewardTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/effects/SmallEffects.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "assets/animation/AnimationCompleteHandler.h"
#include "assets/animation/AnimatorExtensions.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/TimerId.h"
#include "locations/map/rewards/AutoloccectTownRewardsPopup.h"
#include "locations/map/rewards/DefendedLocationBonusInfo.h"
#include "locations/map/rewards/LocationRewardSlot.h"
#include "locations/map/rewards/LocationRewardView.h"
#include "locations/map/rewards/NewLocationPrizePopup.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "widgets/counters/HeaderSumInfo.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Locations {

namespace {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::GameObject;
using Parts = Core::TemplateParts;
using Framework::Inventory::ItemOrBonusView;

// Length of the clips made here, and the default moment of a state's event, which therefore falls
// on the clip's end.
constexpr float kStateSeconds = 0.3F;
/// Within the window's hide animation even for the last of many prizes, whose effect starts a
/// fifth of a second after the collect.
constexpr float kPrizeLeavesSeconds = 0.02F;
// The sum is 0.22 s. If the hide animation is shortened to that or less, the build stops here,
// rather than the last prize being cut off before it leaves.
static_assert(0.2F + kPrizeLeavesSeconds < Core::PopUpTemplates::HIDE_SECONDS);

/// A layer "Base Layer" of one-shot states after "Idle"; `eventState` sends `event` at
/// `eventSeconds` into its clip (by default at its end).
std::shared_ptr<Engine::AnimatorController> States(const char* name, std::initializer_list<const char*> states,
                                                   const char* eventState = nullptr, const char* event = nullptr,
                                                   float eventSeconds = kStateSeconds) {
    // Each call makes a controller of its own, so a caller can still alter the result, as
    // `TownRow` does, without touching other objects.
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    for (const char* state : states) {
        std::vector<AnimationEvent> events;
        // Compared as text, since equal literals need not share one address. Only the matching
        // state gets the event; a caller that names `eventState` must also give `event`. The prize
        // passes 0.02, so its event fires 0.02 s into the 0.3 s clip.
        if (eventState != nullptr && std::string_view(state) == eventState) events.push_back(AnimationEvent{eventSeconds, event, 0, 0, {}});
        layer.AddState(state, AnimationClip::Create(state, kStateSeconds, false, std::move(events)));
    }
    Framework::Animation::AddFlagLayers(*controller);
    return controller;
}

/// A reward view over an item sub-view ("Item": icon, and its count unless `counted`).
ItemOrBonusView& Reward(GameObject& object, bool ownCount = true) {
    // The view goes on `object` itself and its picture into the child "Item". Only that child
    // becomes the `container`, so other children of `object`, such as "Lock" or "free", stay
    // outside it.
    auto* view = object.AddComponent<ItemOrBonusView>();
    GameObject& item = Parts::Child(object, "Item");
    auto* unit = item.AddComponent<Framework::Inventory::ItemUnitView>();
    Parts::Child(item, "Icon").AddComponent<Engine::Image>();
    // Without its own count the item view has no label at all: `countText` stays unset, leaving
    // the number to whoever asked for that.
    if (ownCount) {
        unit->countText = Parts::Child(item, "Count").AddComponent<Engine::RichTextLabel>();
        unit->alwaysShowQuantity = true;
    }
    view->itemUnitView = unit;
    view->container = &item;
    return *view;
}

/// A reward view whose count label "Count" is counted by a `HeaderSumInfo`.
ItemOrBonusView& CountedReward(GameObject& object) {
    // The false keeps the item view from getting a count label, so the "Count" made next, beside
    // "Item" and not inside it, is driven by the ticker alone.
    ItemOrBonusView& view = Reward(object, false);
    Framework::TextFormatEntity& count = Parts::Format(object, "Count", "{text}");
    auto* ticker = object.AddComponent<Bandit::HeaderSumInfo>();
    ticker->zeroString = std::string(1, '0');  // (GCC 12 warns falsely on assigning a literal here)
    ticker->text = &count;
    return view;
}

/// The window's animator: the show and hide of every window, and `states` on a layer of their own.
std::shared_ptr<Engine::AnimatorController> WindowStates(const char* name, std::initializer_list<const char*> states,
                                                         std::initializer_list<const char*> bools = {}) {
    // Starts from the common window controller, so replacing a root's controller with this one
    // keeps the show and hide. The flags are declared here, before the caller adds the layers that
    // depend on them.
    auto controller = Core::PopUpTemplates::WindowController(name, {}, {});
    for (const char* flag : bools) controller->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("States");
    layer.AddState("Idle");
    for (const char* state : states) layer.AddState(state, AnimationClip::Create(state, kStateSeconds));
    return controller;
}

/// `object` is seen and takes presses while the last value of `event` holds; hidden until then.
void ShowWhile(Util::SerializableEvent<bool>& event, GameObject& object) {
    // An object may already carry a group; it is reused, so that the event and other users of the
    // group act on the same one.
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = object.AddComponent<Engine::CanvasGroup>();
    // The event reports nothing until it is first raised, so the hidden state has to be set by
    // hand.
    Framework::Animation::ShowGroupOnEnter::Apply(*group, false);
    // The group is passed as the listener's target and the lambda captures nothing, so no bare
    // pointer to the group is buried inside the callback.
    event.AddListener(Engine::Ref<Engine::CanvasGroup>(group),
                      [](Engine::CanvasGroup& shown, bool value) { Framework::Animation::ShowGroupOnEnter::Apply(shown, value); });
}

/// A reward slot of a row: seen only while it holds a reward; its lock and its upgrade marks
/// follow their events.
LocationRewardSlot& RowSlot(GameObject& row, const char* name) {
    // The slot and its two marks get a group each, so raising `locked` or `canUpgrade` changes
    // that mark alone and leaves the slot's own visibility to `hasBonus`.
    GameObject& object = Parts::Child(row, name);
    auto* slot = object.AddComponent<LocationRewardSlot>();
    slot->bonus = &Reward(object);
    ShowWhile(slot->hasBonus, object);
    ShowWhile(slot->locked, Parts::Child(object, "Lock"));
    ShowWhile(slot->canUpgrade, Parts::Child(object, "CanUpgrade"));
    return *slot;
}

// Makes the pattern for one town's line in the auto-collect window: a name, one main slot and
// three extras.
LocationRewardView& TownRow(GameObject& root) {
    GameObject& object = Parts::Child(root, "Town");
    object.AddComponent<Engine::CanvasGroup>();
    auto controller = States("TownRow", {"Hide"});
    // The row's hide runs at the popup's pace: the popup sets "speedMult" before it plays "Hide";
    // a row it never paced hides at the clip's own speed.
    controller->AddParameter("speedMult", Engine::AnimatorControllerParameterType::Float);
    // `back()` is the parameter added just above, so nothing may be added between the two lines.
    // At 1 the hide lasts its 0.3 s; a value of 2 would bring it to 0.15 s.
    controller->parameters.back().defaultFloat = 1;
    // `front()` is "Base Layer", which `States` adds before the flag layers. The index from
    // `FindState` is used unchecked, so "Hide" must stay in the list given to `States` above.
    auto& rowLayer = controller->layers.front();
    rowLayer.states[static_cast<std::size_t>(rowLayer.FindState("Hide"))].speedParameter = "speedMult";
    object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* row = object.AddComponent<LocationRewardView>();
    row->cityName = &Parts::Format(object, "Name", "{text}");
    row->baseReward = &RowSlot(object, "Main");
    for (const char* extra : {"Extra0", "Extra1", "Extra2"}) row->ramdomBns.emplace_back(&RowSlot(object, extra));
    // The row is a pattern and not a line of the list, so it hangs on the root outside "Towns" and
    // stays inactive.
    object.SetActive(false);
    return *row;
}

// The order matters: `Root` prepares the bare object, then the window component is added, because
// `Dress` works on that component. The builders afterwards take the root's `Animator` without a
// null check, relying on this having run first.
template <typename Window>
Window& Shell(GameObject& root, const char* title) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Window>();
    Core::PopUpTemplates::Dress(*window, title);
    return *window;
}

/// A reward of the defended window: its reward view and the slot states.
ItemOrBonusView& SlotView(GameObject& parent, const char* name) {
    // The main reward and the bonus slots get the same set of states, so the window can play any
    // of these names on either kind.
    GameObject& object = Parts::Child(parent, name);
    object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        States("RewardSlot", {"Bonus", "CanUpgrade", "Locked", "BonusIdle", "ShowBonus", "Effect"}));
    return Reward(object);
}

/// An upgrade lot: "BuyEffect" reports its end to the lot's `AnimatorExtensions`, "New State"
/// shows it again; the bool "hide".
Engine::Animator& Lot(GameObject& panel, const char* name, const char* caption, void (DefendedLocationBonusInfo::*buy)(),
                      Engine::Ref<ItemOrBonusView>& price) {
    // `price` is an output: it is overwritten with this lot's price view, and the caller must copy
    // it before building the next lot.
    GameObject& lot = Parts::Child(panel, name);
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter("hide", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("New State");
    layer.AddState("BuyEffect", AnimationClip::Create("BuyEffect", kStateSeconds)).AddBehaviour<Framework::Animation::AnimationCompleteHandler>();
    // A hidden lot (bought in this visit, or nothing left to buy) is not seen and takes no press.
    lot.AddComponent<Engine::CanvasGroup>();
    Framework::Animation::AddShowLayer(*controller, "hide", "", false);
    auto* animator = lot.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    lot.AddComponent<Framework::Animation::AnimatorExtensions>();
    GameObject& priceObject = Parts::Child(lot, "Price");
    price = &Reward(priceObject);
    // Starts hidden, so a lot shows its ordinary price until the window finds the price empty.
    Parts::Child(priceObject, "free").SetActive(false);
    Parts::BoundButton<DefendedLocationBonusInfo>(lot, "ButtonBuy", caption, buy);
    return *animator;
}

}  // namespace

// Lays out the two panels side by side under one root. The header, the diamond counter and the
// close button hang on the root itself, so they stay put while the panels slide.
void LocationRewardTemplates::BuildDefendedPopup(GameObject& root) {
    auto& window = Shell<DefendedLocationBonusInfo>(root, "Town defence");
    // Once a reward waits the count-down is over: the timer hides ("hideBottom"); a window closed
    // with nothing to take ("hideFast") takes its panels away at once, before its hide has run.
    auto look = WindowStates("PopupDefendedLocationInfo", {"FastBonusReady", "TimerBubble"}, {"hideBottom", "hideFast"});
    // Paths are counted from the root, which carries the animator. They must match the children
    // made below: "Left", "Right", and "Timer" inside "Left". Each of these three is given a
    // `CanvasGroup` there.
    Framework::Animation::AddShowLayer(*look, "hideBottom", "Left/Timer", false);
    Framework::Animation::AddShowLayer(*look, "hideFast", std::vector<std::string>{"Left", "Right"}, false);
    Framework::Animation::AddFlagLayers(*look);
    // Put on after `Shell`, so this controller, with its extra states and flags, is the one the
    // window ends up with.
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(look);
    window.traceFxTemplate = TRAIL;
    window.dotsSplashEffectTemplate = SPLASH;
    window.header = &Parts::Format(root, "Header", "{text}");
    GameObject& diamonds = Parts::Child(root, "Diamonds");
    auto* counter = diamonds.AddComponent<Bandit::HeaderSumInfo>();
    counter->text = &Parts::Format(diamonds, "Count", "{text}");
    window.diamondsCounter = counter;
    Parts::BoundButton<DefendedLocationBonusInfo>(diamonds, "ButtonShop", "+", &DefendedLocationBonusInfo::OnDiamondShopButtonClick);

    GameObject& left = Parts::Child(root, "Left");
    left.AddComponent<Engine::CanvasGroup>();
    window.leftWindow = &left;
    window.baseBonus = &SlotView(left, "BaseBonus");
    for (const char* name : {"Bonus0", "Bonus1", "Bonus2"}) window.addBonuses.emplace_back(&SlotView(left, name));
    Framework::TextFormatEntity& timer = Parts::Format(left, "Timer", "{text}");
    timer.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The key "text" must equal the placeholder in the format "{text}" above, or the countdown has
    // nowhere to appear.
    timer.SetFormatItem(Framework::TextFormatItem::FromTimerId("text", Core::TimerId::LocationDefendedBonusAwait, Util::TimerFormat::HHMMSS));
    window.locationTimer = &timer;
    GameObject& ads = Parts::BoundButton<DefendedLocationBonusInfo>(left, "ButtonAds", "Watch to skip", &DefendedLocationBonusInfo::OnAdsClick);
    ads.SetActive(false);
    window.adsButton = &ads;
    // Despite the field's name, this button speeds nothing up by itself: `OnUpdateClick` brings in
    // the right panel with the upgrade lots.
    window.speedupButton = &Parts::BoundButton<DefendedLocationBonusInfo>(left, "ButtonUpgrade", "Upgrades", &DefendedLocationBonusInfo::OnUpdateClick);
    // A plain child with no handler bound here, hidden at first; presses are taken by the buttons
    // around it.
    GameObject& taken = Parts::Child(left, "Taken");
    taken.SetActive(false);
    window.rewardTakeButton = &taken;
    Parts::BoundButton<DefendedLocationBonusInfo>(left, "ButtonSeeLocation", "See the town", &DefendedLocationBonusInfo::OnSeeLocationClick);
    // The terminal's Enter: back from the upgrades, take the waiting reward, or close.
    Parts::BoundButton<DefendedLocationBonusInfo>(root, "ButtonClose", "Back", &DefendedLocationBonusInfo::OnBackClick);

    GameObject& right = Parts::Child(root, "Right");
    right.AddComponent<Engine::CanvasGroup>();
    // The right panel starts shifted while the left keeps its default place, which agrees with
    // `isLeftPartShowed` starting as true.
    right.GetTransform().localPosition.x = RIGHT_PANEL_X;
    window.rightWindow = &right;
    // One variable serves all three lots. Each `Lot` call overwrites it, so it is copied into the
    // window's own field before the next call; moving a copy down would give two lots the same
    // price view.
    Engine::Ref<ItemOrBonusView> price;
    window.lotBaseRewardUpgrade = &Lot(right, "LotReward", "Bigger reward", &DefendedLocationBonusInfo::OnBaseRewardUpgradeClick, price);
    window.baseUpgradePrice = price;
    window.baseUpgradePrev = &Reward(Parts::Child(window.lotBaseRewardUpgrade->GetGameObject(), "Now"));
    window.baseUpgradeNext = &Reward(Parts::Child(window.lotBaseRewardUpgrade->GetGameObject(), "Next"));
    window.lotTimerUpgrade = &Lot(right, "LotTimer", "Shorter wait", &DefendedLocationBonusInfo::OnTimeSpeedupClick, price);
    window.timerUpgradePrice = price;
    window.timerFromCount = &Parts::Format(window.lotTimerUpgrade->GetGameObject(), "From", "{text}");
    window.timerToCount = &Parts::Format(window.lotTimerUpgrade->GetGameObject(), "To", "{text}");
    window.lotAdditionalBonus = &Lot(right, "LotBonus", "One more slot", &DefendedLocationBonusInfo::OnBonusSlotBuyClick, price);
    window.bonusSlotPrice = price;
    window.topAnimLayer = &Parts::Child(root, "TopAnimLayer");
}

// "Flyer" and "Prize" are inactive patterns kept outside "Prizes", the container for what the
// window shows.
void LocationRewardTemplates::BuildPrizePopup(GameObject& root) {
    auto& popup = Shell<NewLocationPrizePopup>(root, "A new location");
    popup.offset = 90;
    popup.offsetX = 110;
    popup.bonusContainer = &Parts::Child(root, "Prizes");
    popup.textName = &Parts::Format(root, "Name", "Welcome to {name}!");
    GameObject& flyer = Parts::Child(root, "Flyer");
    flyer.SetActive(false);
    popup.flyerTemplate = &flyer;
    GameObject& prize = Parts::Child(root, "Prize");
    // A prize leaves for the HUD as its effect starts: the collect hides the window, whose
    // prizes go with it once its hide animation ends.
    prize.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        States("Prize", {"Show", "PromoEffect", "Effect"}, "Effect", "RaiseObjectEvent", kPrizeLeavesSeconds));
    // Receives the "RaiseObjectEvent" sent by the "Effect" clip, so it has to sit on the same
    // object as the animator. The name is resolved through the registration in `RegisterAll`.
    prize.AddComponent<Util::ObjectEventBehaviour>();
    popup.prizeTemplate = &CountedReward(prize);
    prize.SetActive(false);
    Parts::BoundButton<NewLocationPrizePopup>(root, "ButtonOk", "Collect", &NewLocationPrizePopup::OnClick);
}

void LocationRewardTemplates::BuildAutocollectPopup(GameObject& root) {
    auto& popup = Shell<AutoloccectTownRewardsPopup>(root, "Defence rewards");
    // Replaces the root's controller with one that also knows "ShortView"; no flags are needed, so
    // the third argument is left out.
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(WindowStates("AutoloccectTownRewardsPopup", {"ShortView"}));
    popup.speedMult = 0.5F;
    popup.sumFastSpeed = 2;
    popup.traceFxTemplate = TRAIL;
    popup.dotsSplashEffectTemplate = SPLASH;
    popup.townsList = &Parts::Child(root, "Towns");
    popup.townRewardViewTemplate = &TownRow(root);
    popup.slotLine1 = &Parts::Child(root, "SlotLine1");
    popup.slotLine2 = &Parts::Child(root, "SlotLine2");
    GameObject& slot = Parts::Child(root, "Slot");
    GameObject& particles = Parts::Child(slot, "Particles");
    particles.AddComponent<Engine::ParticleSystem>();
    // Switched off separately from the slot, so activating a slot does not start its particles;
    // they need a call of their own.
    particles.SetActive(false);
    slot.SetActive(false);
    popup.slotTemplate = &slot;
    GameObject& wallet = Parts::Child(root, "Wallet");
    // Each wallet slot gets its own controller and its own `HeaderSumInfo`, so the four can play
    // "Active" and count independently. Their order here is their order in `walletSlots`.
    for (const char* name : {"Wallet0", "Wallet1", "Wallet2", "Wallet3"}) {
        GameObject& walletSlot = Parts::Child(wallet, name);
        walletSlot.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(States("WalletSlot", {"Active"}));
        popup.walletSlots.emplace_back(&CountedReward(walletSlot));
    }
    popup.topAnimLayer = &Parts::Child(root, "TopAnimLayer");
    Parts::BoundButton<AutoloccectTownRewardsPopup>(root, "ButtonOk", "Tap", &AutoloccectTownRewardsPopup::OnBackClick);
}

// Lists the windows only, by their plain paths; the two effects are not in it. The list is made on
// the first call and lives until the program ends, so the returned reference stays valid. A new
// window needs an entry here and a registration below.
const std::vector<std::string_view>& LocationRewardTemplates::TemplatePaths() {
    static const std::vector<std::string_view> paths = {NewLocationPrizePopup::TEMPLATE, AutoloccectTownRewardsPopup::TEMPLATE,
                                                        DefendedLocationBonusInfo::TEMPLATE};
    return paths;
}

// Passes builders on without building a window itself. The windows go in under their bundle paths,
// the effects under the bare names that the builders copy into `traceFxTemplate` and
// `dotsSplashEffectTemplate`.
void LocationRewardTemplates::RegisterAll() {
    // The string must equal the event name given to `States` in `BuildPrizePopup`; otherwise the
    // prize's clip would send an event that this handler does not answer.
    Engine::AnimationEvents::Register<Util::ObjectEventBehaviour>("RaiseObjectEvent", &Util::ObjectEventBehaviour::RaiseObjectEvent);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(NewLocationPrizePopup::TEMPLATE), &BuildPrizePopup);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(AutoloccectTownRewardsPopup::TEMPLATE), &BuildAutocollectPopup);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(DefendedLocationBonusInfo::TEMPLATE), &BuildDefendedPopup);
    Engine::Templates::Register(TRAIL, [](GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
    // (the splashes go with the flights' layer)
    Engine::Templates::Register(SPLASH, [](GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
}

}  // namespace Varko::Locations
