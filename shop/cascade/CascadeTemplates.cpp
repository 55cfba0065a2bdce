/*
 * Builds the cascade offer window as a tree of game objects in code and registers the builder
 * under the template path. The window builder creates the root's components first, then passes
 * them to the helpers, which add child objects and store pointers to the new views in the fields
 * of the views that use them. Controllers are function-local statics: the first build creates them
 * and later builds share the same object. The lot and the list entry are each built once as an
 * inactive sample. Parameter, state, event and object names are plain strings that have to match
 * between the controllers and the objects built here.
 */
#include "shop/cascade/CascadeTemplates.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "popups/templates/ClickBinding.h"
#include "popups/windows/WindowBaseView.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/RichTextLabel.h"
#include "shop/cascade/CascadeGroupView.h"
#include "shop/cascade/CascadeItemOrBonusPackView.h"
#include "shop/cascade/CascadeItemOrBonusView.h"
#include "shop/cascade/CascadeLotContentsFeed.h"
#include "shop/cascade/CascadeLotView.h"
#include "shop/cascade/CascadeMainItemView.h"
#include "shop/cascade/CascadeOfferPopup.h"
#include "shop/cascade/CascadeParrotView.h"
#include "shop/cascade/CascadePrizeView.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopTemplateParts.h"
#include "widgets/counters/CounterView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/ItemOrBonusCounterView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::CascadeOffers {

namespace {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::GameObject;
using Parts = Shop::ShopTemplateParts;
using ParameterType = Parts::ParameterType;

// Needs the popup component to exist already, because the finished prize view is stored in it at
// the end.
void BuildPrize(GameObject& root, CascadeOfferPopup& popup) {
    GameObject& object = Parts::Child(root, "Prize");
    // The counting prize's bubble plays in a layer of its own.
    static const auto controller = [] {
        // The trigger name has to stay the one CascadePrizeView fires when a prize of the type
        // already shown arrives.
        auto built = Parts::Parameters("CascadePrize", {{"Bubble", ParameterType::Trigger}});
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    auto* look = object.AddComponent<Engine::Animator>();
    look->SetRuntimeAnimatorController(controller);
    auto* prize = object.AddComponent<CascadePrizeView>();
    prize->animator = look;
    GameObject& item = Parts::Child(object, "Item");
    prize->itemOrBonusView = item.AddComponent<Framework::Inventory::ItemOrBonusView>();
    auto* counter = item.AddComponent<Framework::Inventory::ItemOrBonusCounterView>();
    // The counter and the prize view share one item view, so the running count and the final prize
    // appear in the same place.
    counter->itemOrBonusView = prize->itemOrBonusView;
    prize->counterView = counter;
    popup.prizeView = prize;
}

/// An entry of a lot's list: "Visibility" shows or hides it, at once with "Force", else through a
/// clip that ends with `OnAnimationStop`; "Bubble" plays a clip that lets the new entry show
/// halfway (`OnChange`) and ends with `OnAnimationStop`.
std::shared_ptr<Engine::AnimatorController> EntryController() {
    // Built on the first call and shared afterwards, so a change made to the returned controller
    // would reach the animators of every window.
    static const auto controller = [] {
        constexpr float length = Parts::CLIP_SECONDS;
        auto built = std::make_shared<Engine::AnimatorController>("CascadeEntry");
        built->AddParameter("Visibility", ParameterType::Bool);
        built->AddParameter("Force", ParameterType::Bool);
        built->AddParameter("Bubble", ParameterType::Trigger);
        auto& layer = built->AddLayer("Base");
        auto& hidden = layer.AddState("Hidden");
        // With both flags set, the condition of the next transition holds as well. The direct jump
        // is therefore listed first, and swapping the two would let a forced entry play the Appear
        // clip.
        hidden.AddTransition("Shown").When(AnimatorConditionMode::If, "Visibility").When(AnimatorConditionMode::If, "Force");
        hidden.AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        // The only way out is the end of the clip. An entry told to hide while it appears still
        // reaches Shown first and leaves from there through Hidden or Disappear.
        layer.AddState("Appear", AnimationClip::Create("CascadeEntryAppear", length, false,
                                                       {AnimationEvent{length, "OnAnimationStop", 0, 0, {}}}))
            .AddTransition("Shown")
            .hasExitTime = true;
        auto& shown = layer.AddState("Shown");
        // Same order as for Hidden: the forced jump comes before the animated one, whose single
        // condition it also meets.
        shown.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "Visibility").When(AnimatorConditionMode::If, "Force");
        shown.AddTransition("Disappear").When(AnimatorConditionMode::IfNot, "Visibility");
        // In this layer a bubble starts from Shown alone, and the transitions for hiding are
        // listed ahead of it.
        shown.AddTransition("Bubble").When(AnimatorConditionMode::If, "Bubble");
        layer.AddState("Disappear", AnimationClip::Create("CascadeEntryDisappear", length, false,
                                                          {AnimationEvent{length, "OnAnimationStop", 0, 0, {}}}))
            .AddTransition("Hidden")
            .hasExitTime = true;
        // Both event times derive from the clip length: a length of 0.4 seconds would give
        // OnChange at 0.2 and OnAnimationStop at 0.4. Moving OnChange to the end would leave no
        // second half in which the new entry is seen.
        layer.AddState("Bubble", AnimationClip::Create("CascadeEntryBubble", length, false,
                                                       {AnimationEvent{length / 2, "OnChange", 0, 0, {}},
                                                        AnimationEvent{length, "OnAnimationStop", 0, 0, {}}}))
            .AddTransition("Shown")
            .hasExitTime = true;
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

/// The lot's other entries, animated from the previous step's to the lot's own.
CascadeItemOrBonusPackView& Contents(GameObject& lot) {
    GameObject& object = Parts::Child(lot, "Contents");
    auto* pack = object.AddComponent<CascadeItemOrBonusPackView>();
    GameObject& sample = Parts::Child(object, "Sample");
    auto* look = sample.AddComponent<Engine::Animator>();
    look->SetRuntimeAnimatorController(EntryController());
    auto* entry = sample.AddComponent<CascadeItemOrBonusView>();
    entry->animator = look;
    // The sample is only a pattern for the pack, so it is switched off to keep it from showing as
    // an entry itself.
    sample.SetActive(false);
    pack->itemSample = entry;
    return *pack;
}

/// The lot's main item: its icon and the number that counts up to the lot's count.
CascadeMainItemView& MainItem(GameObject& lot) {
    GameObject& object = Parts::Child(lot, "MainItem");
    auto* main = object.AddComponent<CascadeMainItemView>();
    main->itemUnitView = Parts::Child(object, "Icon").AddComponent<Framework::Inventory::ItemUnitView>();
    GameObject& number = Parts::Child(object, "Count");
    auto* counter = number.AddComponent<Util::UI::CounterView>();
    // The counter and its label sit on the same object, and the counter reaches the label through
    // this field.
    counter->valueText = number.AddComponent<Engine::RichTextLabel>();
    main->itemCounter = counter;
    return *main;
}

/// A lot of the column: "Active", "Inactive" and "Completed" (one at a time, or none) pick its
/// state. Only the active lot offers its buy button: a lot still to come and a lot bought already
/// hide it and take no press.
std::shared_ptr<Engine::AnimatorController> LotController() {
    static const auto controller = [] {
        using Framework::Animation::ShowGroupOnEnter;
        auto built = std::make_shared<Engine::AnimatorController>("CascadeLot");
        // Each name serves both as a Bool parameter and as the state it selects, so one list keeps
        // the two in step.
        const char* const flags[] = {"Active", "Inactive", "Completed"};
        for (const char* flag : flags) built->AddParameter(flag, ParameterType::Bool);
        auto& layer = built->AddLayer("Base");
        layer.AddState("Normal");
        for (const char* flag : flags) {
            // The string_view makes this a comparison of text; comparing two char pointers would
            // test addresses. It yields true for Active and false for Inactive and Completed,
            // which is what shows or hides the button's group on entry.
            layer.AddState(flag).AddBehaviour<ShowGroupOnEnter>("ButtonBuy", std::string_view(flag) == "Active");
            // Starting from any state lets a lot go straight from Inactive to Active, or from
            // Active to Completed, without passing through Normal.
            layer.AddAnyStateTransition(flag).When(AnimatorConditionMode::If, flag);
        }
        // The loop adds all three conditions to this one transition, so Normal is entered only
        // when every flag is off. Three separate transitions would fire as soon as any single flag
        // was off.
        auto& normal = layer.AddAnyStateTransition("Normal");
        for (const char* flag : flags) normal.When(AnimatorConditionMode::IfNot, flag);
        return built;
    }();
    return controller;
}

// Builds the pattern lot and hands it to the group. The contents and the main item are made here
// as well, since the feed needs pointers to both.
void BuildLotSample(GameObject& lots, CascadeGroupView& group) {
    GameObject& sample = Parts::Child(lots, "LotSample");
    auto* look = sample.AddComponent<Engine::Animator>();
    look->SetRuntimeAnimatorController(LotController());
    auto* view = sample.AddComponent<CascadeLotView>();
    view->animator = look;
    // A main entry that is no item (a bonus) shows here; an item shows in the counted main item.
    view->mainItemOrBonusView = Parts::Child(sample, "Main").AddComponent<Framework::Inventory::ItemOrBonusView>();
    auto& contents = Contents(sample);
    view->itemOrBonusPackView = &contents;
    // The feed joins the lot view to the pack and the main item, so all three pointers have to be
    // set.
    auto* feed = sample.AddComponent<CascadeLotContentsFeed>();
    feed->lotView = view;
    feed->packView = &contents;
    feed->mainItemView = &MainItem(sample);
    view->priceView = Parts::Price(sample, Shop::ShopLotPriceMode::PreferInApp);
    view->buyButton = Parts::Button(sample, "ButtonBuy", "Buy");
    // LotController shows and hides the group on the object named ButtonBuy, so the name and this
    // component belong together.
    view->buyButton->GetGameObject().AddComponent<Engine::CanvasGroup>();
    view->offBadge = Parts::Composed(sample, "OffBadge");
    view->percentMoreBadge = Parts::Composed(sample, "MoreBadge");
    sample.SetActive(false);
    group.sampleLot = view;
}

// The order matters: the popup component comes before BuildPrize and the group view before
// BuildLotSample, as each helper writes its result into the one it is given.
void BuildCascadeOfferPopup(GameObject& root) {
    auto& window = Parts::Shell<Core::WindowBaseView>(root, "Special offer");
    auto* popup = root.AddComponent<CascadeOfferPopup>();
    popup->windowBaseView = &window;
    BuildPrize(root, *popup);
    GameObject& lots = Parts::Child(root, "Lots");
    auto* group = lots.AddComponent<CascadeGroupView>();
    BuildLotSample(lots, *group);
    popup->groupLotView = group;
    GameObject& parrot = Parts::Child(root, "Parrot");
    auto* parrotView = parrot.AddComponent<CascadeParrotView>();
    parrotView->idleAnimationName = "idle";
    parrotView->winAnimationName = "win";
    popup->parrotView = parrotView;
    Engine::Button* close = Parts::Button(root, "ButtonClose", "Close");
    // The handler captures nothing and finds its popup from the clicked object. It therefore acts
    // on the window the button sits in, and does nothing when there is none above it.
    close->GetGameObject().AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<CascadeOfferPopup>()) owner->OnCloseButton();
    });
}

}  // namespace

// Passes the builder function itself rather than a finished window.
void CascadeTemplates::RegisterAll() { Engine::Templates::Register(POPUP_PATH, &BuildCascadeOfferPopup); }

// The ordered variant writes the keys in the order given, so "$type" comes first. The path is the
// constant used for registration, which keeps the asset and the template in agreement.
std::string CascadeTemplates::ConfigJson() {
    return nlohmann::ordered_json{{"$type", "CascadeOfferConfig"}, {"cascadeOfferPopup", POPUP_PATH}}.dump();
}

}  // namespace Varko::CascadeOffers
