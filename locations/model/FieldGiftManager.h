#pragma once
// The gift building of each location: the one with the lowest position that holds a gift.

#include <cstdint>
#include <map>
#include <set>

#include "engine/Event.h"

namespace Varko::Client {
class ServerClient;
}

namespace Varko::Locations {

class FieldItemAspect;
class FieldItemManager;
class LocationManager;

/// The build screen shows and collects one gift at a time per location. At the end of every item
/// list in which buildings of a location were updated, the manager chooses that location's gift
/// building again; when the choice for the active location changes, `evActiveLocationGiftChanged`
/// is raised with the new one (or null). A location whose buildings were never updated has no
/// entry. A gift building whose item is removed is dropped at once (for the active location the
/// event is raised with null), and its location chooses again at the end of the list.
///
/// Made once by the game context after the building and location managers; `Reset` on restart.
/// Main thread only.
class FieldGiftManager final {
public:
    /// All three outlive the manager.
    FieldGiftManager(Client::ServerClient& client, FieldItemManager& fieldItemManager, LocationManager& locationManager);
    ~FieldGiftManager();
    FieldGiftManager(const FieldGiftManager&) = delete;
    FieldGiftManager& operator=(const FieldGiftManager&) = delete;

    [[nodiscard]] bool ActiveLocationHasGift() const;
    [[nodiscard]] FieldItemAspect* AspectWithGiftOrNill(std::int32_t locationId) const;
    /// Restart: forgets every choice and every pending location.
    void Reset();

    Engine::Event<FieldItemAspect*> evActiveLocationGiftChanged;

private:
    void Refresh();
    void OnRemoved(FieldItemAspect* aspect);

    FieldItemManager& fieldItemManager;
    std::set<std::int32_t> updatedLocations;
    std::map<std::int32_t, FieldItemAspect*> aspectsWithGifts;
    LocationManager& locationManager;
    Engine::SubscriptionId updateSubscription = 0;
    Engine::SubscriptionId removeSubscription = 0;
};

}  // namespace Varko::Locations
