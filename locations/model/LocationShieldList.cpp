/*
 * Tracks the client's shield items and answers questions about them. The constructor registers
 * handlers for both item classes; from then on the create, update and remove calls maintain
 * `entries`, the world shield pointer and the countdown timers, and `EvUpdated` tells listeners to
 * reread. Price queries and the two buy calls go to the current world shield item and fall back to
 * empty, 0, false or no action without one.
 */
#include "locations/model/LocationShieldList.h"

#include <algorithm>

#include "core/client/ServerClient.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "locations/model/LocationShieldAspect.h"
#include "locations/model/WorldShieldAspect.h"

namespace Varko::Locations {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemUnit;

LocationShieldList::LocationShieldList(Client::ServerClient& client, IShieldTools& player, ILocationPopUps& popUpFactory,
                                       Core::Timers& timers, LocationManager& locationManager)
    : player(player),
      popUpFactory(popUpFactory),
      timers(timers),
      locationManager(locationManager),
      timeContext(client.TimeContext()) {
    client.RegisterActor<WorldShieldAspect>([this](Client::ActorBuilder<WorldShieldAspect>& actor) {
        actor.OnCreate([this](WorldShieldAspect* aspect) { worldShieldAspectOrNull = aspect; })
            .OnUpdate([this](WorldShieldAspect* aspect) {
                EvUpdated.Invoke();
                // `this->` is needed: inside the constructor a bare `timers` names the parameter,
                // which the lambda does not capture.
                this->timers.Set(Core::TimerId::TimerWorldShield, Client::GameTimer(aspect->Timer(), timeContext));
            })
            .OnRemove([this](WorldShieldAspect* aspect) {
                // If a new item is created before the old one is removed, the comparison keeps the
                // late removal from clearing the new pointer.
                if (worldShieldAspectOrNull == aspect) worldShieldAspectOrNull = nullptr;
            });
    });
    client.RegisterActor<LocationShieldAspect>([this](Client::ActorBuilder<LocationShieldAspect>& actor) {
        actor.OnCreate([this](LocationShieldAspect* aspect) {
                 entries.push_back(aspect);
                 EvUpdated.Invoke();
             })
            .OnUpdate([this](LocationShieldAspect* aspect) {
                Engine::Log::InfoF("[LocationShieldList] [OnUpdate] Duration {0} sec. Lid={1}", aspect->DurationSec(),
                                   aspect->LocationId());
                this->timers.Set(aspect->TimerId(), Client::GameTimer(aspect->Timer(), timeContext));
                EvUpdated.Invoke();
            })
            .OnRemove([this](LocationShieldAspect* aspect) {
                // The entry goes before the event, so listeners that ask `IsShieldActive` no
                // longer find it.
                std::erase(entries, aspect);
                this->timers.Unset(aspect->TimerId());
                EvUpdated.Invoke();
            });
    });
}

// An offer can exist while no shield runs, so the item's own flag decides, not the pointer alone.
bool LocationShieldList::WorldShieldTimerActive() const {
    return worldShieldAspectOrNull != nullptr && worldShieldAspectOrNull->Active();
}

ItemType LocationShieldList::PriceType() const { return Price().ItemType(); }

// Returned by value, so the caller's copy does not depend on the item's price cache, which is
// invalidated at each update.
ItemUnit LocationShieldList::Price() const {
    return worldShieldAspectOrNull != nullptr ? worldShieldAspectOrNull->Cost() : ItemUnit::EMPTY;
}

ItemUnit LocationShieldList::AltCost() const {
    return worldShieldAspectOrNull != nullptr ? worldShieldAspectOrNull->AltCost() : ItemUnit::EMPTY;
}

std::int64_t LocationShieldList::DurationSec() const {
    return worldShieldAspectOrNull != nullptr ? worldShieldAspectOrNull->DurationSec() : 0;
}

bool LocationShieldList::CanBuy() const { return worldShieldAspectOrNull != nullptr && worldShieldAspectOrNull->CanBuy(); }

// Example: with entries for locations 3 and 7 and no world shield, 7 is shielded and 5 is not;
// once a world shield runs, both are.
bool LocationShieldList::IsShieldActive(std::int32_t locationId) const {
    const bool shielded = std::any_of(entries.begin(), entries.end(),
                                      [locationId](const LocationShieldAspect* entry) { return entry->LocationId() == locationId; });
    return shielded || WorldShieldTimerActive();
}

void LocationShieldList::TryEnableShield() {
    if (worldShieldAspectOrNull != nullptr) worldShieldAspectOrNull->BuyAndActivate();
}

// Goes through `AltActivate`, the alternative price's action; the main price is paid through
// `TryEnableShield`.
void LocationShieldList::TryBuyShield() {
    if (worldShieldAspectOrNull != nullptr) worldShieldAspectOrNull->AltActivate();
}

}  // namespace Varko::Locations
