/*
 * Finds the duel controller through the installed minigames context and raises its availability to
 * listeners, on enabling and again at each availability event; a missing context or controller
 * counts as unavailable.
 */
#include "minigames/shuffle/ShuffleFeatureAvailabilityChecker.h"

#include "minigames/IMinigamesViewContext.h"
#include "minigames/shuffle/ShuffleController.h"

namespace Varko::Shuffle {

namespace {
ShuffleController* Duel() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->ShuffleOrNull() : nullptr;
}
}  // namespace

void ShuffleFeatureAvailabilityChecker::RefreshState() {
    const ShuffleController* duel = Duel();
    available = duel != nullptr && duel->IsFeatureAvailable();
    isAvailable.Invoke(available);
}

void ShuffleFeatureAvailabilityChecker::OnEnable() {
    RefreshState();
    ShuffleController* duel = Duel();
    // Without a controller nothing is subscribed, so the false just raised stands until the next
    // enabling or RefreshState call.
    if (duel == nullptr) return;
    subscriptions.Add(duel->EvAvailabilityChanged, [this] { RefreshState(); });
}

}  // namespace Varko::Shuffle
