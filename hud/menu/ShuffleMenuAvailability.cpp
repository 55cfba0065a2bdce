/*
 * Keeps a menu button's active flag in step with a feature reached through the menu context.
 * Enabling subscribes to its availability event and refreshes once, each event refreshes again,
 * and disabling unsubscribes.
 */
#include "hud/menu/ShuffleMenuAvailability.h"

#include "core/features/IShuffleController.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/MenuViewContext.h"

namespace Varko::Hud {

namespace {
Features::IShuffleController* DuelOrNull() {
    IMenuViewContext* context = MenuContextOrNull();
    return context != nullptr ? context->MenuShuffleOrNull() : nullptr;
}
}  // namespace

void ShuffleMenuAvailability::RefreshState() {
    const Features::IShuffleController* duel = DuelOrNull();
    if (auto* button = shuffleButton.Get()) button->SetActive(duel != nullptr && duel->IsFeatureAvailable());
}

void ShuffleMenuAvailability::OnEnable() {
    // Kept so that OnDisable unsubscribes from this same object, whatever the context returns by
    // then.
    subscribed = DuelOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvAvailabilityChanged.Subscribe([this] { RefreshState(); });
    RefreshState();
}

void ShuffleMenuAvailability::OnDisable() {
    if (subscribed != nullptr) subscribed->EvAvailabilityChanged.Unsubscribe(subscription);
    subscribed = nullptr;
}

}  // namespace Varko::Hud
