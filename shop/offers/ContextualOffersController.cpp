/*
 * Tracks the offers reported through the actor callbacks and decides which of them can be shown. A
 * new offer enters the list, gets its timer and holds its style's bundle; when the bundle arrives,
 * or the offer updates later, listeners hear of it if it passes IsValid. Showing runs as a routine
 * that polls for a usable offer, then queues a step that checks the offer again before opening the
 * window. The list of raw pointers is the state these checks share, so an offer counts as present
 * only between OnCreate and OnRemove.
 */
#include "shop/offers/ContextualOffersController.h"

#include <algorithm>

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/catalog/ShopController.h"
#include "shop/offers/ContextualOfferPopup.h"

namespace Varko::ContextualOffers {

ContextualOffersController::ContextualOffersController(Client::ServerClient& client,
                                                       Framework::Bundles::BundleManager& bundleManager, Core::Timers& timers,
                                                       Core::PopUpFactory& popupFactory, Core::ActionQueue& actionQueue,
                                                       Shop::ShopController& shop)
    : timers(timers),
      timeContext(client.TimeContext()),
      popupFactory(popupFactory),
      actionQueue(actionQueue),
      shop(shop),
      bundles(bundleManager, "ContextualOffersController", "offer") {
    client.RegisterActor<ContextOfferAspect>(this);
}

ContextualOffersController::~ContextualOffersController() { *alive = false; }

bool ContextualOffersController::Present(const ContextOfferAspect* offer) const {
    return std::find(aspects.begin(), aspects.end(), offer) != aspects.end();
}

bool ContextualOffersController::IsValidShopLot(const ContextOfferAspect& offer) const {
    const auto lot = offer.GetShopLotOrNull(shop.Catalog());
    return lot != nullptr && lot->HasSomePrice();
}

bool ContextualOffersController::IsValid(const ContextOfferAspect* offer) const {
    // The order matters: Present compares addresses only, so a pointer to an offer already removed
    // is turned down before anything reads through it.
    return offer != nullptr && Present(offer) && HasLoadedBundle(offer->Style()) && IsValidShopLot(*offer);
}

std::vector<ContextOfferAspect*> ContextualOffersController::ActiveOffers() const {
    std::vector<ContextOfferAspect*> active;
    for (ContextOfferAspect* offer : aspects) {
        if (IsValid(offer)) active.push_back(offer);
    }
    return active;
}

ContextOfferAspect* ContextualOffersController::GetOfferOrNull(Kind type) const {
    // Settles on the first offer of the kind before looking at its lot. With two of a kind where
    // the first has no price, the result is null even if the second has one.
    const auto first = std::find_if(aspects.begin(), aspects.end(), [type](const ContextOfferAspect* offer) { return offer->Type() == type; });
    return first != aspects.end() && IsValidShopLot(**first) ? *first : nullptr;
}

bool ContextualOffersController::HasOfferAndBundle(Kind type) const {
    const ContextOfferAspect* offer = GetOfferOrNull(type);
    return offer != nullptr && HasLoadedBundle(offer->Style());
}

void ContextualOffersController::OnCreate(ContextOfferAspect* offer) {
    if (offer == nullptr) return;
    if (Present(offer)) {
        Engine::Log::WarningF("ContextOfferAspect OnCreate, but there is aspect in lib  {0}, type={1}", offer->Style(),
                              BrisenKovald::Enums::ToString(offer->Type()));
        return;
    }
    // The offer must be listed before Hold, because the callback's IsValid requires it to be
    // present.
    aspects.push_back(offer);
    timers.Set(offer->TimerId(), Client::GameTimer(offer->Timer(), timeContext));
    bundles.Hold(offer, GetBundleNameByStyle(offer->Style()), [this, offer] {
        if (IsValid(offer)) evOnOfferChanged.Invoke(*offer);
    });
}

void ContextualOffersController::OnUpdate(ContextOfferAspect* offer) {
    if (IsValid(offer)) evOnOfferChanged.Invoke(*offer);
}

void ContextualOffersController::OnRemove(ContextOfferAspect* offer) {
    if (offer == nullptr) return;
    if (!Present(offer)) {
        Engine::Log::WarningF("ContextOfferAspect OnRemove, but there is no aspect in lib  {0}, type={1}", offer->Style(),
                              BrisenKovald::Enums::ToString(offer->Type()));
        return;
    }
    bundles.Release(offer);
    // Listeners run after the erase, so ActiveOffers no longer returns this offer to them, while
    // its timer is still set until they finish.
    std::erase(aspects, offer);
    evOnOfferDeleted.Invoke(*offer);
    timers.Unset(offer->TimerId());
}

Engine::RoutineHandle ContextualOffersController::ShowOffer(Kind type, std::function<void()> elseAction) {
    // The lambda captures nothing and takes its values as parameters: the coroutine keeps copies
    // of those across co_await, whereas captures would die with the temporary lambda.
    return routines.StartRoutine([](ContextualOffersController* self, Kind type, std::function<void()> elseAction) -> Engine::Routine {
        const double start = Engine::Time::TimeSinceStartAsDouble();
        // An offer that is ready at once skips the wait. Started at 10.0, the loop gives up on the
        // first frame at 12.0 or later.
        while (!self->HasOfferAndBundle(type) && Engine::Time::TimeSinceStartAsDouble() - start < SHOW_WAIT_SECONDS) {
            co_await Engine::NextFrame();
        }
        if (!self->HasOfferAndBundle(type)) {
            if (elseAction) elseAction();
            co_return;
        }
        ContextOfferAspect* offer = self->GetOfferOrNull(type);
        // Only the controller owns the flag, so this weak pointer expires with it and the queued
        // step can tell before touching self.
        std::weak_ptr<bool> controller = self->alive;
        self->actionQueue.Enqueue(0, Core::PopUpFactory::OFFER_CONDITIONS_OUT_OF_RES, [self, controller, offer, elseAction] {
            // The offer (or the whole controller) may have gone while the step waited.
            if (!controller.expired() && self->IsValid(offer)) ContextualOfferPopup::Show(*self, *offer, elseAction);
        });
    }(this, type, std::move(elseAction)));
}

}  // namespace Varko::ContextualOffers
