/*
 * Runs the gift window from queueing to collection. Show queues it and Init builds the prize
 * views, then puts their reveal and the optional promo flights on one tween sequence. Flight
 * serves both ends of a flight, the take-off and the landing. OnClick starts the closing effects,
 * whose object events come back through OnSlotToCarrier to deliver the prizes. OnEnable and
 * OnDisable pair the popup counter, the bar block and the lifted badge by means of flags. Delayed
 * callbacks go through object references, because the window or a prize may be gone when they run.
 */
#include "locations/map/rewards/NewLocationPrizePopup.h"

#include <algorithm>
#include <memory>

#include "assets/effects/SmallEffects.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "core/features/IPromoController.h"
#include "core/features/IPromoIcon.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "locations/map/rewards/ILocationRewardContext.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/WidgetContext.h"
#include "widgets/counters/ViewTicker.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Locations {

namespace {

using BrisenKovald::Server::ItemOrBonus;
using Framework::Inventory::ItemOrBonusView;

Bandit::ViewTicker* CounterOf(ItemOrBonusView& view) { return view.GetGameObject().GetComponentInChildren<Bandit::ViewTicker>(true); }

void PlayState(ItemOrBonusView& view, const char* state) {
    if (auto* animator = view.GetGameObject().GetComponent<Engine::Animator>()) animator->Play(state);
}

Features::IPromoIcon* BadgeOf(const Engine::Ref<Engine::GameObject>& badge) {
    Engine::GameObject* object = badge.Get();
    return object != nullptr ? object->GetComponent<Features::IPromoIcon>() : nullptr;
}

// Looks the popup up again from its object each time, so a callback that outlives the window gets
// null rather than a dangling pointer.
NewLocationPrizePopup* PopupOf(const Engine::Ref<Engine::GameObject>& window) {
    Engine::GameObject* object = window.Get();
    return object != nullptr ? object->GetComponent<NewLocationPrizePopup>() : nullptr;
}

Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

}  // namespace

// Copies only the settings and template references. Prize views, sequence, promo state and the two
// flags start fresh, so a clone does not believe it already holds a bar block or a lifted badge.
// OnCloned then redirects the copied references.
NewLocationPrizePopup::NewLocationPrizePopup(const NewLocationPrizePopup& other)
    : DialogWindowView(other),
      offset(other.offset),
      offsetX(other.offsetX),
      bonusContainer(other.bonusContainer),
      textName(other.textName),
      flyerTemplate(other.flyerTemplate),
      flyerDuration(other.flyerDuration),
      flyerDelay(other.flyerDelay),
      flyerInterval(other.flyerInterval),
      prizeTemplate(other.prizeTemplate) {}

void NewLocationPrizePopup::OnCloned(const Engine::CloneMap& map) {
    bonusContainer = map.Map(bonusContainer);
    textName = map.Map(textName);
    flyerTemplate = map.Map(flyerTemplate);
    prizeTemplate = map.Map(prizeTemplate);
}

void NewLocationPrizePopup::Show(Core::PopUpFactory& factory, std::vector<ItemOrBonus> gifts, std::string locationNameTranslated) {
    Core::PopUpFactory::LogShow("ShowGiftForLocationUnlock");
    Core::PopUpFactory* owner = &factory;
    // The gifts and the name are moved into the closure because it may run after this call has
    // returned. The factory is held as a plain pointer and must outlive the queued entry.
    factory.EnqueuePopUp(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS,
                         [owner, gifts = std::move(gifts), name = std::move(locationNameTranslated)] {
                             Core::PopUpFactory::TryShowOffer(
                                 "ShowGiftForLocationUnlock", [owner]() -> const Engine::GameObject& { return owner->GetBundleTemplate(TEMPLATE); },
                                 [&](Engine::GameObject& object) { Core::PopUpFactory::Require<NewLocationPrizePopup>(object).Init(gifts, name); });
                         });
}

void NewLocationPrizePopup::OnEnable() {
    DialogWindowView::OnEnable();
    Engine::Log::Info("[NewLocationPrizePopup] [OnEnable]");
    // The flag makes a repeated enable harmless: the counter and the bar block are taken once
    // until OnDisable gives them back.
    if (countedAndBlocking) return;
    countedAndBlocking = true;
    if (Core::Counters* counters = CountersOrNull()) counters->Increment(Core::CounterID::NumPrizePopups, 1);
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
}

void NewLocationPrizePopup::OnDisable() {
    Engine::Log::Info("[NewLocationPrizePopup] [OnDisable]");
    if (countedAndBlocking) {
        countedAndBlocking = false;
        if (Core::Counters* counters = CountersOrNull()) counters->Decrement(Core::CounterID::NumPrizePopups, 1);
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    }
    // The badge is held by reference and may have been destroyed meanwhile; then there is nothing
    // to move back, but the flag is still cleared.
    if (badgeLifted) {
        badgeLifted = false;
        if (Features::IPromoIcon* badge = BadgeOf(promoIconOrNull)) badge->MoveBack();
    }
    DialogWindowView::OnDisable();
}

void NewLocationPrizePopup::Init(const std::vector<ItemOrBonus>& prizes, const std::string& locationNameTranslated) {
    const int n = static_cast<int>(prizes.size());
    ILocationRewardContext* context = InstalledRewardContextOrNull();
    Features::IPromoController* promos = context != nullptr ? context->PromosOrNull() : nullptr;
    const Features::IPromo* promo = promos != nullptr ? promos->GetActivePromo(PROMO_STYLE) : nullptr;
    hasPromo = promo != nullptr;
    if (promo != nullptr) {
        // A value of 50 gives a factor of 1.5. The counts below use the integer value, not this
        // factor.
        promoValue = promo->CustomValue();
        promoFactor = static_cast<float>(promoValue) * 0.01F + 1.0F;
    }
    Engine::GameObject* badge = hasPromo ? Engine::GameObject::FindWithTag(PROMO_TAG) : nullptr;
    // Only a tagged object that carries the icon component is accepted, and badgeLifted records
    // that OnDisable has to undo the lift.
    if (badge != nullptr && badge->GetComponent<Features::IPromoIcon>() != nullptr) {
        promoIconOrNull = badge;
        badge->GetComponent<Features::IPromoIcon>()->MoveToFront();
        badgeLifted = true;
    }
    // A running promo without a usable badge has nowhere to fly from, so the full counts are then
    // shown at once.
    const bool flyers = hasPromo && promoIconOrNull.Get() != nullptr;

    const Engine::Ref<Engine::GameObject> self(&GetGameObject());
    sequence = Engine::Tween::CreateSequence();
    // Ties the sequence to the window object, so it does not go on after the window is destroyed.
    sequence->SetTargetAlive([self] { return self.Get() != nullptr; });
    ItemOrBonusView* original = prizeTemplate.Get();
    Engine::GameObject* container = bonusContainer.Get() != nullptr ? bonusContainer.Get() : &GetGameObject();
    std::vector<std::int64_t> fullCounts;
    // Runs from the last prize to the first, and each reveal is appended behind a 0.2 second
    // pause. With three prizes, index 2 appears at 0.2 s, index 1 at 0.4 s and index 0 at 0.6 s.
    // Without a template no prize is built.
    for (int index = n - 1; index >= 0 && original != nullptr; --index) {
        const ItemOrBonus& prize = prizes[static_cast<std::size_t>(index)];
        ItemOrBonusView* view = Engine::Object::Instantiate(*original, container);
        view->GetGameObject().SetActive(true);
        view->SetItemOrBonus(std::make_shared<const ItemOrBonus>(prize));
        view->GetGameObject().GetTransform().localPosition = GetPos(index, n);
        // Anything that is not an item counts as 0. The divisor check below falls back to the full
        // count when the promo value is -100 or less, which would otherwise divide by zero or flip
        // the sign.
        const std::int64_t count = prize.IsItem() ? prize.ItemCount() : 0;
        if (Bandit::ViewTicker* counter = CounterOf(*view)) {
            // The share without the promo: count / (1 + value / 100), the fraction dropped, in
            // integers so that 300 at 50 % reads 200 and not 199.
            const std::int64_t base = flyers && promoValue + 100 > 0 ? count * 100 / (promoValue + 100) : count;
            counter->SetCount(base);
        }
        const Engine::Ref<ItemOrBonusView> shown(view);
        sequence->AppendInterval(0.2F);
        sequence->AppendCallback([shown] {
            if (ItemOrBonusView* at = shown.Get()) PlayState(*at, "Show");
        });
        // Subscribed here so that the "Effect" animation started by OnClick can hand this prize
        // over for delivery.
        if (auto* events = view->GetGameObject().GetComponent<Util::ObjectEventBehaviour>()) {
            events->AddObjectEvent(this, [self](Engine::GameObject& slot) {
                if (NewLocationPrizePopup* popup = PopupOf(self)) popup->OnSlotToCarrier(slot);
            });
        }
        // prizePics and fullCounts grow together in reveal order, so entry 0 is the last prize.
        // The flights below index both with the same j.
        prizePics.emplace_back(view);
        fullCounts.push_back(count);
    }
    // Flights start after all reveals and run one at a time. With three prizes and the default
    // timings, the first leaves at 0.6 + 0.18 = 0.78 s, lands at 1.08 s, and the next leaves at
    // 1.28 s.
    if (flyers) {
        sequence->AppendInterval(flyerDelay);
        for (std::size_t j = 0; j < prizePics.size(); ++j) {
            sequence->AppendCallback([self, j] {
                if (NewLocationPrizePopup* popup = PopupOf(self)) popup->Flight(j, -1);
            });
            sequence->AppendInterval(flyerDuration);
            sequence->AppendCallback([self, j, full = fullCounts[j]] {
                if (NewLocationPrizePopup* popup = PopupOf(self)) popup->Flight(j, full);
            });
            sequence->AppendInterval(flyerInterval);
        }
    }
    if (Framework::TextFormatEntity* label = textName.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTextId("name", locationNameTranslated));
    }
}

// A negative fullCount means take-off, while zero or more means landing and is the amount to count
// up to. Zero has to count as a landing, since prizes that are not items carry it.
void NewLocationPrizePopup::Flight(std::size_t index, std::int64_t fullCount) {
    ItemOrBonusView* view = index < prizePics.size() ? prizePics[index].Get() : nullptr;
    if (view == nullptr) return;
    if (fullCount >= 0) {
        // The flyer has arrived.
        if (Bandit::ViewTicker* counter = CounterOf(*view)) counter->AnimateCount(fullCount, -1);
        PlayState(*view, "PromoEffect");
        return;
    }
    Features::IPromoIcon* badge = BadgeOf(promoIconOrNull);
    // Without the badge only the flyer is skipped; the landing call is scheduled separately and
    // still brings the counter to its full amount.
    if (badge == nullptr) return;
    badge->Animate();
    Engine::GameObject* original = flyerTemplate.Get();
    if (original == nullptr) return;
    Engine::GameObject* flyer = Engine::Object::Instantiate(*original, &view->GetGameObject());
    flyer->SetActive(true);
    FX::FlyRules::PlaceAt(*flyer, Framework::Inventory::TransformSpace::WorldPosition(*promoIconOrNull.Get()));
    FX::FlyRules::Flight flight;
    flight.to = Engine::Vector3{};
    flight.seconds = flyerDuration;
    flight.straight = true;
    flight.ease = Engine::Ease::Linear;
    flight.shrinkSeconds = -1;
    const Engine::Ref<Engine::GameObject> flying(flyer);
    FX::FlyRules::Fly(*flyer, flight, [flying] {
        if (Engine::GameObject* done = flying.Get()) Engine::Object::Destroy(done);
    });
}

// Up to three prizes share one column centred on zero: with an offset of 90, three prizes sit at
// -90, 0 and 90.
Engine::Vector3 NewLocationPrizePopup::GetPos(int index, int prizesCount) const {
    if (prizesCount <= 3) {
        return {0, offset * static_cast<float>(index) - offset * static_cast<float>(prizesCount - 1) / 2, 0};
    }
    float x = index % 2 == 0 ? -offsetX : offsetX;
    // An odd total leaves the last prize alone in its row, so it is centred.
    if (index == prizesCount - 1 && index % 2 == 0) x = 0;
    // Integer division turns indexes into rows, two prizes to each. With an offset of 90, five
    // prizes give rows at -90, 0 and 90, and four give -45 and 45.
    const float y = offset * static_cast<float>(index / 2) - offset * static_cast<float>((prizesCount - 1) / 2) / 2;
    return {x, y, 0};
}

void NewLocationPrizePopup::OnClick() {
    // A further click while the window is closing must not start the effects again.
    if (Hiding()) return;
    HideAndDestroy();
    // Spreads the effects over 0.2 seconds whatever the number of prizes: four start 0.05 s apart.
    // The empty case avoids dividing by zero.
    const float step = prizePics.empty() ? 0 : 0.2F / static_cast<float>(prizePics.size());
    auto effects = Engine::Tween::CreateSequence();
    for (const auto& pic : prizePics) {
        effects->AppendCallback([pic] {
            if (ItemOrBonusView* view = pic.Get()) PlayState(*view, "Effect");
        });
        effects->AppendInterval(step);
    }
}

void NewLocationPrizePopup::OnSlotToCarrier(Engine::GameObject& slot) {
    const auto* view = slot.GetComponent<ItemOrBonusView>();
    ILocationRewardContext* context = InstalledRewardContextOrNull();
    // The same deliveryPopup reference is passed for each prize, which lets the deliveries share
    // one pop-up.
    Framework::Inventory::ItemOrBonusDeliveryPopup::DeliverViewToHud(deliveryPopup, context != nullptr ? context->PopUpFactoryOrNull() : nullptr,
                                                                     view);
}

}  // namespace Varko::Locations
