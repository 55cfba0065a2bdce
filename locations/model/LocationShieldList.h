#pragma once
// The running location shields and the world-shield offer.

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Timers;
}

namespace Varko::Locations {

class ILocationPopUps;
class IShieldTools;
class LocationManager;
class LocationShieldAspect;
class WorldShieldAspect;

/// Follows both shield kinds: the location shields (one item per shielded location, in creation
/// order) and the world shield offer. Keeps a timer for each ("TimerBonus_" + item id for a
/// location shield, `TimerWorldShield` for the world shield) and raises `EvUpdated` after every
/// change. A location counts as shielded when a location shield names it or a world shield runs.
///
/// Made once by the game context; nothing to reset (its items leave with the server's removals).
/// Main thread only.
class LocationShieldList final {
public:
    /// All outlive the list.
    LocationShieldList(Client::ServerClient& client, IShieldTools& player, ILocationPopUps& popUpFactory, Core::Timers& timers,
                       LocationManager& locationManager);
    LocationShieldList(const LocationShieldList&) = delete;
    LocationShieldList& operator=(const LocationShieldList&) = delete;

    /// The world shield item exists.
    [[nodiscard]] bool Available() const { return worldShieldAspectOrNull != nullptr; }
    [[nodiscard]] bool WorldShieldTimerActive() const;
    /// The item type of the world shield's main price; `none` without a world shield.
    [[nodiscard]] BrisenKovald::Enums::ItemType PriceType() const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit Price() const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit AltCost() const;
    [[nodiscard]] std::int64_t DurationSec() const;
    [[nodiscard]] bool CanBuy() const;
    [[nodiscard]] bool IsShieldActive(std::int32_t locationId) const;
    /// Buys the world shield with its main price; nothing without one.
    void TryEnableShield();
    /// Buys it with the alternative price; nothing without one.
    void TryBuyShield();

    [[nodiscard]] IShieldTools& Player() const { return player; }
    [[nodiscard]] ILocationPopUps& PopUps() const { return popUpFactory; }
    [[nodiscard]] LocationManager& Locations() const { return locationManager; }
    [[nodiscard]] const std::vector<LocationShieldAspect*>& Entries() const { return entries; }

    Engine::Event<> EvUpdated;

private:
    std::vector<LocationShieldAspect*> entries;
    WorldShieldAspect* worldShieldAspectOrNull = nullptr;
    IShieldTools& player;
    ILocationPopUps& popUpFactory;
    Core::Timers& timers;
    LocationManager& locationManager;
    const BrisenKovald::Server::ITimeContext& timeContext;
};

}  // namespace Varko::Locations
