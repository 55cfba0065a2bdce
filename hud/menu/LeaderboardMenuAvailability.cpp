/*
 * Ties the button's visibility to the leaderboards' availability, read anew at each refresh;
 * without a context or service the button is hidden.
 */
#include "hud/menu/LeaderboardMenuAvailability.h"

#include "core/features/ILeaderboards.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/MenuViewContext.h"

namespace Varko::Hud {

namespace {
Features::ILeaderboards* LeaderboardsOrNull() {
    IMenuViewContext* context = MenuContextOrNull();
    return context != nullptr ? context->MenuLeaderboardsOrNull() : nullptr;
}
}  // namespace

void LeaderboardMenuAvailability::RefreshState() {
    Features::ILeaderboards* leaderboards = LeaderboardsOrNull();
    if (auto* button = leaderboardButton.Get()) button->SetActive(leaderboards != nullptr && leaderboards->IsAvailable());
}

void LeaderboardMenuAvailability::OnEnable() {
    subscribed = LeaderboardsOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvUpdated.Subscribe([this] { RefreshState(); });
    // Sets the button at once instead of waiting for the first update event.
    RefreshState();
}

void LeaderboardMenuAvailability::OnDisable() {
    // Uses the remembered object, since the context might return another one by now.
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(subscription);
    subscribed = nullptr;
}

}  // namespace Varko::Hud
