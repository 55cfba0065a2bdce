/*
 * Puts together the widget and the notice from shop template parts and gives them their animator
 * controllers. The controllers, the child objects and PiggyBankWidget meet only through strings:
 * clip events name widget methods, parameters are set by name, and the "Full" states act on a
 * group called "Full". A name changed in one place must change in the others. Both builders keep
 * the object off until its references are set, then switch it on, which makes the view subscribe
 * and draw.
 */
#include "shop/piggybank/view/PiggyBankTemplates.h"

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "shop/piggybank/view/PiggyBankNotification.h"
#include "shop/piggybank/view/PiggyBankWidget.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopTemplateParts.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/ItemOrBonusCounterPackView.h"

namespace Varko::PiggyBank {

namespace {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using Engine::GameObject;
using Parts = Shop::ShopTemplateParts;
using ParameterType = Parts::ParameterType;

/// Bool "IsFull", trigger "Add": the add animation calls `AnimateCounters` halfway. While the bank
/// is full its "Full" badge shows, and on turning full the rewards flash (`FullCounters`).
std::shared_ptr<AnimatorController> WidgetController() {
    // Built on the first call and then shared by every widget, so a change to the controller at
    // run time would reach all of them.
    static const auto controller = [] {
        auto built = std::make_shared<AnimatorController>("PiggyBankWidget");
        built->AddParameter("IsFull", ParameterType::Bool);
        built->AddParameter("Add", ParameterType::Trigger);
        auto& layer = built->AddLayer("Base");
        layer.AddState("Idle").AddTransition("Add").When(AnimatorConditionMode::If, "Add");
        // The event at half the clip calls PiggyBankWidget::AnimateCounters, so the counters
        // change in the middle of the movement. The way back to "Idle" has no condition and waits
        // for the exit time.
        layer.AddState("Add", AnimationClip::Create("PiggyBankAdd", Parts::CLIP_SECONDS, false,
                                                    {AnimationEvent{Parts::CLIP_SECONDS / 2, "AnimateCounters", 0, 0, {}}}))
            .AddTransition("Idle")
            .hasExitTime = true;
        using Framework::Animation::ShowGroupOnEnter;
        // A layer of its own lets the bank turn full or empty while "Add" plays on the base layer,
        // without either cutting the other short.
        auto& full = built->AddLayer("IsFull");
        auto& filling = full.AddState("Filling");
        filling.AddBehaviour<ShowGroupOnEnter>("Full", false);
        filling.AddTransition("Full").When(AnimatorConditionMode::If, "IsFull");
        // The event sits at the very end of the clip, so the rewards flash after it has played,
        // not at the moment "IsFull" turns true.
        auto& brimming = full.AddState("Full", AnimationClip::Create("PiggyBankFull", Parts::CLIP_SECONDS, false,
                                                                     {AnimationEvent{Parts::CLIP_SECONDS, "FullCounters", 0, 0, {}}}));
        brimming.AddBehaviour<ShowGroupOnEnter>("Full", true);
        brimming.AddTransition("Filling").When(AnimatorConditionMode::IfNot, "IsFull");
        return built;
    }();
    return controller;
}

/// A reward view's states.
std::shared_ptr<AnimatorController> RewardController() {
    static const auto controller = [] {
        auto built = std::make_shared<AnimatorController>("PiggyBankReward");
        auto& layer = built->AddLayer("Base");
        // No transitions are set up, so a state is reached only when it is played by name.
        // PiggyBankWidget plays "Hide" after a collect and "FullEffect" on a full bank; renaming
        // either here must be matched there.
        for (const char* state : {"Idle", "Appear", "Effect", "FullEffect", "Hide"}) layer.AddState(state);
        return built;
    }();
    return controller;
}

// Builds the pack with one reward view as its sample. The sample is switched off once its parts
// are on, so it doesn't show as a reward itself.
Framework::Inventory::ItemOrBonusCounterPackView* CounterPack(GameObject& parent) {
    GameObject& object = Parts::Child(parent, "Bank");
    auto* pack = object.AddComponent<Framework::Inventory::ItemOrBonusCounterPackView>();
    GameObject& sample = Parts::Child(object, "Sample");
    sample.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(RewardController());
    auto* view = Parts::RewardView(sample);
    sample.SetActive(false);
    pack->itemSample = view;
    return pack;
}

template <typename Handler>
GameObject& BoundButton(GameObject& parent, const char* name, const char* caption, Handler handler) {
    GameObject& object = Parts::Button(parent, name, caption)->GetGameObject();
    // The widget is looked up from the clicked object at click time instead of being captured, so
    // a button in a cloned window acts on the clone's widget. Without a widget among its parents
    // the click does nothing.
    object.AddComponent<Core::ClickBinding>([handler](GameObject& self) {
        if (auto* widget = self.GetComponentInParent<PiggyBankWidget>()) handler(*widget);
    });
    return object;
}

}  // namespace

// The order matters in two places: the Animator must be added before the widget's reference is
// read with GetComponent, and the object goes on last, because enabling draws at once and silently
// skips references that are still empty.
PiggyBankWidget& PiggyBankTemplates::BuildWidget(GameObject& parent) {
    GameObject& object = Parts::Child(parent, "PiggyBank");
    // Off while it is put together: the widget draws the bank when enabled.
    object.SetActive(false);
    object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(WidgetController());
    auto* widget = object.AddComponent<PiggyBankWidget>();
    widget->animator = object.GetComponent<Engine::Animator>();
    widget->target = &Parts::Child(object, "Target");
    widget->timer = Parts::Composed(object, "Timer");
    widget->timer->SetFormat("{timer}");
    widget->bank = CounterPack(object);
    widget->price = Parts::Price(object, Shop::ShopLotPriceMode::InApp);
    widget->empty = &Parts::Child(object, "Empty");
    // The child's name must stay "Full", since the "IsFull" layer shows and hides the group under
    // that name.
    GameObject& full = Parts::Child(object, "Full");
    Core::PopUpTemplates::Label(full, "Caption", "Full");
    // Starts hidden, as the "Filling" state also leaves it, so the badge can't show before the
    // animator has entered a state.
    Framework::Animation::ShowGroupOnEnter::Apply(*full.AddComponent<Engine::CanvasGroup>(), false);
    widget->buyButton = &BoundButton(object, "ButtonBuy", "Buy", [](PiggyBankWidget& self) { self.OnBuyClick(); });
    widget->collectButton = &BoundButton(object, "ButtonCollect", "Collect", [](PiggyBankWidget& self) { self.OnCollectClick(); });
    object.SetActive(true);
    return *widget;
}

// Follows the same steps as BuildWidget: the object stays off until the animator and the timer
// label are in place, so the first draw can set both. One controller serves every notice.
PiggyBankNotification& PiggyBankTemplates::BuildNotification(GameObject& parent) {
    // The notice is there only while the bank is full.
    static const auto controller = [] {
        auto built = Parts::Parameters("PiggyBankNotification", {{"Show", ParameterType::Bool}});
        Framework::Animation::AddShowLayer(*built, "Show");
        return built;
    }();
    GameObject& object = Parts::Child(parent, "PiggyBankNotification");
    object.SetActive(false);
    auto* notice = object.AddComponent<PiggyBankNotification>();
    object.AddComponent<Engine::CanvasGroup>();
    notice->animator = object.AddComponent<Engine::Animator>();
    notice->animator->SetRuntimeAnimatorController(controller);
    // The HUD's notice comes back with the map as it went: a full bank stays in sight.
    notice->animator->SetKeepAnimatorStateOnDisable(true);
    notice->timer = Parts::Composed(object, "Timer");
    notice->timer->SetFormat("{timer}");
    object.SetActive(true);
    return *notice;
}

}  // namespace Varko::PiggyBank
