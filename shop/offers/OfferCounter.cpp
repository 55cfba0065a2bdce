/*
 * Pairs one increment of the shared `NumActiveAutoOffers` counter with one decrement. `counted`
 * records that the increment happened, so a component enabled without a context or counters takes
 * nothing off later, and repeated calls change nothing.
 */
#include "shop/offers/OfferCounter.h"

#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Offers {

void OfferCounter::OnEnable() {
    Framework::IViewContext* context = ContextOrNull();
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    if (counters == nullptr || counted) return;
    counted = true;
    counters->Increment(Core::CounterID::NumActiveAutoOffers);
}

void OfferCounter::OnDisable() {
    Framework::IViewContext* context = ContextOrNull();
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    if (counters == nullptr || !counted) return;
    counted = false;
    counters->Decrement(Core::CounterID::NumActiveAutoOffers);
}

}  // namespace Varko::Offers
