#pragma once
// The registry of the player's location items.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/screentime/ILocationProgress.h"
#include "core/timers/GameTimer.h"
#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Framework::Bundles {
class BundleManager;
class Sprite;
}
namespace Varko::Services {
class ExternalStorage;
}

namespace Varko::Locations {

class FieldControllerAspect;
class ILocationPopUps;
class LocationAspect;
struct LocationReward;

/// Maps location ids to their aspects and names, knows the location the player is in
/// (`ActiveLocation`) and the newest one that can be entered (`LastLocation`), keeps a countdown
/// to each location's next defence reward, notes the locations whose defence grades changed in
/// this run, answers the map's, build screen's and HUD's questions and turns the location
/// notifications into events. `LocationUpdated` is raised once per location create and update,
/// batched at the end of the item list.
///
/// Unknown ids never fail: queries answer false, −1, the empty unit or nothing, and actions do
/// nothing. A location id is valid when it indexes the shared configuration's `locations`; a name
/// that is unfit to become an asset path or a stored setting (anything but letters, digits, '_',
/// '-' and '.', not first, at most 64 characters) is logged once and stands as unknown.
///
/// Made once by the game context; registers its actors and handlers in its constructor, in this
/// order: locations, the field controller, shared configuration, client configuration,
/// notifications, server events. `Reset` on restart. Main thread only.
class LocationManager final : public Framework::ILocationProgress {
public:
    /// The stored setting that names the newest enterable location's bundle.
    static constexpr std::string_view LAST_BUNDLE = "LastBundle";
    static constexpr std::size_t MAX_NAME_LENGTH = 64;

    /// All four outlive the manager.
    LocationManager(Services::ExternalStorage& storage, Client::ServerClient& client, ILocationPopUps& popUpFactory,
                    Framework::Bundles::BundleManager& bundleManager);
    ~LocationManager() override;
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    /// Whether a location name may become an asset path, a bundle name and a stored setting.
    [[nodiscard]] static bool IsUsableName(std::string_view name);

    // Names and icons -------------------------------------------------------------------------------
    [[nodiscard]] LocationAspect* GetLocationOrNull(std::int32_t id) const;
    /// Empty, with an error line, for an id outside the list; empty for an unusable name.
    [[nodiscard]] std::string GetLocationName(std::int32_t id) const override;
    /// "ui.city." and the name.
    [[nodiscard]] std::string GetLocationLocalizationId(std::int32_t id) const;
    /// The location's icon from the bundles; a white 4×4 sprite (with an error line) when absent.
    [[nodiscard]] std::shared_ptr<Framework::Bundles::Sprite> GetLocationIcon(std::int32_t id) const;
    /// −1, with an error line, for a name not in the list.
    [[nodiscard]] std::int32_t GetLocationID(std::string_view name) const override;

    // Questions -------------------------------------------------------------------------------------
    [[nodiscard]] std::int32_t LastLocation() const override { return lastLocation; }
    [[nodiscard]] std::int32_t ActiveLocation() const override { return activeLocation; }
    [[nodiscard]] bool WasUpgradeThisSession(std::int32_t id) const;
    [[nodiscard]] bool IsLastLocation(std::int32_t id) const { return id == lastLocation; }
    [[nodiscard]] bool IsLastLocationCompleted() const;
    [[nodiscard]] bool CanEnterLocation(std::int32_t id) const;
    /// Enterable, or at most three ids past the last location.
    [[nodiscard]] bool CanSeeLocation(std::int32_t id) const;
    [[nodiscard]] bool IsDamagedLocation(std::int32_t id) const;
    [[nodiscard]] bool IsBuiltLocation(std::int32_t id) const;
    [[nodiscard]] bool WasCompleted(std::int32_t id) const;
    [[nodiscard]] bool IsActiveLocationBuilt() const;
    [[nodiscard]] bool LocationHasDefendedBonus(std::int32_t id) const;
    [[nodiscard]] bool LocationHasStartBonus(std::int32_t id) const;
    [[nodiscard]] bool HasRewardForLocation(std::int32_t id) const;
    /// Some completed location has a reward waiting.
    [[nodiscard]] bool HasAnyDefenceReward() const;
    [[nodiscard]] const Client::GameTimer* LocationTimeToDefendedBonusOrNull(std::int32_t id) const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit LocationShieldActivationCost(std::int32_t id) const;
    [[nodiscard]] bool CanUpgrade(std::int32_t id) const;
    /// Built, no reward waiting, and one advert's skip covers the rest of the wait.
    [[nodiscard]] bool CanSpeedupByAds(std::int32_t id) const;
    /// True for an unknown or never completed location; the shared configuration's
    /// `cards_need_to_repair` for one completed before.
    [[nodiscard]] bool CardsNeedToRepair(std::int32_t id) const;
    /// Completed before and damaged now.
    [[nodiscard]] bool CanFastRepair(std::int32_t id) const;
    [[nodiscard]] std::int32_t FindFirstBrokenLocation() const;
    [[nodiscard]] std::int32_t FindFirstUncompletedLocation() const;
    [[nodiscard]] std::int32_t FindFirstRewardedLocation() const;
    [[nodiscard]] std::int32_t LocationPrizesMaxCount() const { return locationPrizesMaxCount; }

    // Actions ---------------------------------------------------------------------------------------
    void ActivateLocation(std::int32_t id) { activeLocation = id; }
    void LocationTakeBonus(std::int32_t id);
    /// The VIP auto-collect of every defence reward; nothing without the field controller item.
    void LocationTakeAllBonuses();
    void ActivateLocationShield(std::int32_t id);
    void FastRepair(std::int32_t id);
    /// Restart: no active or last location, no upgrade seen. The aspects leave with the server's
    /// removals; the names are replaced by the next shared configuration.
    void Reset();

    // Events ----------------------------------------------------------------------------------------
    /// A location item was created or updated (raised at the end of the item list).
    Engine::Event<std::int32_t> LocationUpdated;
    Engine::Event<std::int32_t, const LocationReward&> SingleLocationPrizeRecieved;
    Engine::Event<std::int32_t, std::int32_t, const std::vector<BrisenKovald::Server::ItemOrBonus>&>
        LocationProgressRewardRecieved;
    /// The coins of a watched advert.
    Engine::Event<const BrisenKovald::Server::ItemUnit&> evAdvCoins;

private:
    using Grades = std::array<std::int32_t, 3>;

    void OnLocationUpdated(LocationAspect* aspect);
    void OnLocationRemoved(LocationAspect* aspect);
    void HandleNotification(BrisenKovald::Enums::NotificationType type,
                            const ::com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);
    void HandleDefenceBonusAll(const ::com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);
    void FlushUpdates();
    [[nodiscard]] LocationAspect* Known(std::int32_t id) const;

    /// Insertion order: the searches answer the first location added.
    std::vector<std::pair<std::int32_t, LocationAspect*>> aspectMap;
    std::map<std::int32_t, Client::GameTimer> locationAdsTimers;
    std::map<std::int32_t, Grades> locationUpgradesPrevLevel;
    std::vector<std::string> nameList;
    ILocationPopUps& popUpFactory;
    Services::ExternalStorage& storage;
    Framework::Bundles::BundleManager& bundleManager;
    const BrisenKovald::Server::ITimeContext& timeContext;
    FieldControllerAspect* fieldControllerAspectOrNull = nullptr;
    std::set<std::int32_t> upgradesBoughtThisSession;
    std::int32_t locationPrizesMaxCount = 0;
    std::int32_t activeLocation = -1;
    std::int32_t lastLocation = -1;
    std::vector<std::int32_t> locationUpdateEventQueue;
    bool cardsNeedToRepairCompletedLocations = false;
};

}  // namespace Varko::Locations
