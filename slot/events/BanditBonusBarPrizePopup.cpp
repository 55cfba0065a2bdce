/*
 * Shows the level prize, and an extra one if there is any, flying from the event bar to the middle
 * of the window, then sends a flyer to the piggy bank. `Init` must come before `Start`, which
 * reads both prizes. Closing waits for three flags, `clicked`, `canClick` and `canBeClosed`, set
 * by the button, the animation and the slot screen in any order. Delivery to the HUD is separate
 * from closing: the animation event `OnSlotToCarrierTransfer` triggers it. Callbacks that may
 * outlast the window hold checked references to it.
 */
#include "slot/events/BanditBonusBarPrizePopup.h"

#include <memory>

#include "core/features/IPiggyBankWidget.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "slot/events/BonusBar.h"
#include "slot/events/PersonalEventViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/delivery/TransformTweens.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Bandit {

namespace {

using Framework::Inventory::ItemOrBonusView;
using Framework::Inventory::TransformSpace;
using Framework::Inventory::TransformTweens;

// Offset of each prize from the centre when there are two: one settles at -52, the other at +52.
constexpr float kSpread = 52.0F;

// Puts `object` at the world position of `at`, whatever their parents: the world point is turned
// into the local space of `object`'s parent, or used as it is when there is none.
void PlaceAt(Engine::GameObject& object, const Engine::GameObject& at) {
    const Engine::Vector3 world = TransformSpace::WorldPosition(at);
    const Engine::GameObject* parent = object.Parent();
    object.GetTransform().localPosition = parent != nullptr ? TransformSpace::InverseTransformPoint(*parent, world) : world;
}

// A null or inactive view is skipped, so callers can pass the extra prize's view without checking
// whether there is an extra prize.
void Play(ItemOrBonusView* view, const char* state) {
    if (view == nullptr || !view->GetGameObject().ActiveSelf()) return;
    if (auto* animator = view->GetGameObject().GetComponent<Engine::Animator>()) animator->Play(state);
}

}  // namespace

BanditBonusBarPrizePopup::BanditBonusBarPrizePopup() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<BanditBonusBarPrizePopup>("CanClick", &BanditBonusBarPrizePopup::CanClick);
        Engine::AnimationEvents::Register<BanditBonusBarPrizePopup>("OnSlotToCarrierTransfer",
                                                                    &BanditBonusBarPrizePopup::OnSlotToCarrierTransfer);
        return true;
    }();
    (void)registered;
}

// Flags, prizes and `deliveryPopup` are left at their defaults, so each clone needs its own
// `Init`. Copying `blocking` would make a clone release bars it had not blocked.
BanditBonusBarPrizePopup::BanditBonusBarPrizePopup(const BanditBonusBarPrizePopup& other)
    : DialogWindowView(other),
      bonusView(other.bonusView),
      extraBonusView(other.extraBonusView),
      piggyBank(other.piggyBank),
      piggyBankFlyerTemplate(other.piggyBankFlyerTemplate),
      piggyBankFlyerDuration(other.piggyBankFlyerDuration),
      piggyBankFlyerDelay(other.piggyBankFlyerDelay) {}

void BanditBonusBarPrizePopup::OnCloned(const Engine::CloneMap& map) {
    DialogWindowView::OnCloned(map);
    bonusView = map.Map(bonusView);
    extraBonusView = map.Map(extraBonusView);
    piggyBank = map.Map(piggyBank);
}

void BanditBonusBarPrizePopup::Awake() {
    DialogWindowView::Awake();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        // `blocking` records that the bars were really blocked. `OnDestroy` unblocks them only
        // then, which keeps the two calls paired even if no effect system existed here.
        effects->BlockBars();
        blocking = true;
    }
}

void BanditBonusBarPrizePopup::OnDestroy() {
    if (blocking) {
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
        blocking = false;
    }
    DialogWindowView::OnDestroy();
}

void BanditBonusBarPrizePopup::Init(const ItemOrBonus& base, const ItemOrBonus& extra) {
    basePrize = base;
    extraPrize = extra;
}

Features::IPiggyBankWidget* BanditBonusBarPrizePopup::PiggyBankOrNull() const {
    // The cast gives null both for an unset reference and for a component that is no piggy bank
    // widget, so callers need one check.
    return dynamic_cast<Features::IPiggyBankWidget*>(piggyBank.Get());
}

void BanditBonusBarPrizePopup::Start() {
    DialogWindowView::Start();
    BonusBar* eventBar = BonusBar::OnScreenOrNull();
    if (eventBar == nullptr) {
        // Closed at once: a hide requested on the show's own frame would never start its
        // animation, and the slot screen would wait for `Closed` for ever.
        closed = true;
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    ItemOrBonusView* prize = bonusView.Get();
    ItemOrBonusView* extra = extraBonusView.Get();
    // An empty extra prize, the default, means a single centred prize.
    const bool hasExtra = !extraPrize.IsEmpty() && extra != nullptr;
    if (prize != nullptr) {
        prize->SetItemOrBonus(std::make_shared<const ItemOrBonus>(basePrize));
        // The window's prize starts exactly over the bar's, so it seems to leave the bar when
        // `HideBonus` empties it.
        if (ItemOrBonusView* barPrize = eventBar->nextBonusView.Get()) PlaceAt(prize->GetGameObject(), barPrize->GetGameObject());
    }
    eventBar->HideBonus();
    // Must come before the extra view's `Play`, which ignores inactive views.
    // `OnSlotToCarrierTransfer` later reads the same active state to decide whether to deliver it.
    if (extra != nullptr) extra->GetGameObject().SetActive(hasExtra);
    Play(prize, hasExtra ? "ShowSmall" : "Show");
    if (hasExtra) {
        extra->SetItemOrBonus(std::make_shared<const ItemOrBonus>(extraPrize));
        if (ItemOrBonusView* barExtra = eventBar->extraBonusView.Get()) PlaceAt(extra->GetGameObject(), barExtra->GetGameObject());
        Play(extra, "Show");
    }

    const Engine::Ref<BanditBonusBarPrizePopup> self(this);
    // Shared by the end of the prize's move and by the routine below. Either may fire after the
    // window is gone, hence the checked reference.
    const auto settled = [self] {
        if (BanditBonusBarPrizePopup* popup = self.Get()) {
            Play(popup->bonusView.Get(), "Anim1");
            Play(popup->extraBonusView.Get(), "Anim2");
        }
    };
    if (prize != nullptr) {
        auto move = TransformTweens::LocalMove(prize->GetGameObject(), hasExtra ? Engine::Vector3{-kSpread, 0, 0} : Engine::Vector3{},
                                               0.5F, Engine::Ease::InQuart);
        move->OnComplete(settled);
    }
    if (hasExtra) TransformTweens::LocalMove(extra->GetGameObject(), {kSpread, 0, 0}, 0.5F, Engine::Ease::InQuart);
    // The values are passed as parameters, not captured: parameters are copied into the
    // coroutine's frame, while captures would die with this temporary lambda before the wait ends.
    StartRoutine([](Engine::Ref<BanditBonusBarPrizePopup> popupRef, float delay, std::function<void()> playAnims) -> Engine::Routine {
        co_await Engine::WaitForSeconds(delay);
        if (popupRef.Get() == nullptr) co_return;
        playAnims();
        popupRef.Get()->FlyToPiggyBank();
    }(self, piggyBankFlyerDelay, settled));
}

// Without a widget, target, prize view or template there is no flight, so neither `Replenish` nor
// the "tapToContinue" trigger follows.
void BanditBonusBarPrizePopup::FlyToPiggyBank() {
    Features::IPiggyBankWidget* piggy = PiggyBankOrNull();
    Engine::GameObject* target = piggy != nullptr ? piggy->Target() : nullptr;
    ItemOrBonusView* prize = bonusView.Get();
    if (target == nullptr || prize == nullptr || piggyBankFlyerTemplate.empty()) return;
    Engine::GameObject* flyer = Engine::Templates::Instantiate(piggyBankFlyerTemplate, target);
    if (flyer == nullptr) return;
    // The flyer is a child of the target but is first moved over the prize; a local move to zero
    // then ends exactly on the target.
    PlaceAt(*flyer, prize->GetGameObject());
    const Engine::Ref<BanditBonusBarPrizePopup> self(this);
    // The bank is referenced apart from the window, so it is still replenished when the window
    // goes during the flight.
    const Engine::Ref<Engine::Component> bank(piggyBank);
    TransformTweens::LocalMove(*flyer, {}, piggyBankFlyerDuration, Engine::Ease::Linear)->OnComplete([self, bank] {
        if (auto* widget = dynamic_cast<Features::IPiggyBankWidget*>(bank.Get())) widget->Replenish();
        if (BanditBonusBarPrizePopup* popup = self.Get()) {
            if (auto* animator = popup->GetGameObject().GetComponent<Engine::Animator>();
                animator != nullptr && animator->HasParameter("tapToContinue")) {
                animator->SetTrigger("tapToContinue");
            }
        }
    });
}

// Here and in `SetPrizeRecieved`, a click made earlier closes the window directly, without asking
// the piggy bank; only a click made when both permissions hold reaches `TryCollect`.
void BanditBonusBarPrizePopup::CanClick() {
    canClick = true;
    if (clicked && canBeClosed && !Hiding()) HideAndDestroy();
}

// The slot screen's permission may come before or after the animation's; the last condition to be
// met starts the hide.
void BanditBonusBarPrizePopup::SetPrizeRecieved() {
    canBeClosed = true;
    if (clicked && canClick && !Hiding()) HideAndDestroy();
}

void BanditBonusBarPrizePopup::OnClick() {
    clicked = true;
    // A click that comes too early is not lost: `clicked` is already set, and the missing
    // permission acts on it later.
    if (!canClick || !canBeClosed || Hiding()) return;
    // A piggy bank that starts its collection keeps the window open.
    if (Features::IPiggyBankWidget* piggy = PiggyBankOrNull(); piggy != nullptr && piggy->TryCollect()) return;
    HideAndDestroy();
}

// "Effect" is started after the base hide; with a single prize the inactive extra view is passed
// over by `Play`.
void BanditBonusBarPrizePopup::HideAndDestroy() {
    DialogWindowView::HideAndDestroy();
    Play(bonusView.Get(), "Effect");
    Play(extraBonusView.Get(), "Effect");
}

void BanditBonusBarPrizePopup::OnSlotToCarrierTransfer() {
    Deliver(bonusView.Get());
    if (ItemOrBonusView* extra = extraBonusView.Get(); extra != nullptr && extra->GetGameObject().ActiveSelf()) Deliver(extra);
    if (Features::IPiggyBankWidget* piggy = PiggyBankOrNull()) piggy->OnSlotToCarrierTransfer();
}

void BanditBonusBarPrizePopup::Deliver(ItemOrBonusView* view) {
    IPersonalEventViewContext* context = PersonalEventContextOrNull();
    // Both prizes go through the same `deliveryPopup` member. Without an event context the factory
    // is passed on as null.
    Framework::Inventory::ItemOrBonusDeliveryPopup::DeliverViewToHud(deliveryPopup,
                                                                   context != nullptr ? context->PopUpFactoryOrNull() : nullptr, view);
}

void BanditBonusBarPrizePopup::OnHided() {
    closed = true;
    DialogWindowView::OnHided();
}

}  // namespace Varko::Bandit
