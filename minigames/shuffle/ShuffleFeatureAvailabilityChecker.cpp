#include "minigames/shuffle/ShuffleFeatureAvailabilityChecker.h"

#include <string>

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
    if (duel == nullptr) return;
    subscriptions.Add(duel->EvUpdated, [this] { RefreshState(); });
    subscriptions.Add(duel->HintChanged(), [this](const std::string& key) {
        if (key == ShuffleController::HIDE_HINT) RefreshState();
    });
}

}  // namespace Varko::Shuffle
