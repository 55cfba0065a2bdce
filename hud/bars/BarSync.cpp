/*
 * Gates a bar's updates on the hub and owns its two hub subscriptions. An id of 0 means not
 * subscribed, so repeated Unsubscribe calls do nothing more. Ids belong to the hub that issued
 * them, so unsubscribe before changing hubs.
 */
#include "hud/bars/BarSync.h"

#include <utility>

#include "widgets/effects/EffectSystem.h"

namespace Varko::Hud {

bool BarSync::Blocked() const { return effects != nullptr && effects->BarUpdateBlocked(); }

bool BarSync::Allowed(bool animating) const { return !Blocked() && !animating; }

void BarSync::Subscribe(std::function<void()> onUnblock, CounterHandler onCounter) {
    // Dropping the old pair first keeps a repeated Subscribe from losing its ids.
    Unsubscribe();
    if (effects == nullptr) return;
    if (onUnblock) unblockId = effects->evBarUnblock().Subscribe(std::move(onUnblock));
    if (onCounter) counterId = effects->evSetCounter().Subscribe(std::move(onCounter));
}

void BarSync::Unsubscribe() {
    if (effects == nullptr) return;
    if (unblockId != 0) effects->evBarUnblock().Unsubscribe(unblockId);
    if (counterId != 0) effects->evSetCounter().Unsubscribe(counterId);
    unblockId = 0;
    counterId = 0;
}

}  // namespace Varko::Hud
