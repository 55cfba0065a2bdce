/*
 * Tracks the location items the server sends and answers questions about them by id. Creates and
 * updates run through one handler that refreshes the pointer, timer, last location and grades,
 * then queues the id; the queue is drained when the server reports the item list as processed.
 * Names come from the shared configuration and are indexed by id, so an item that arrives before
 * them is tracked without touching storage or bundles. Notifications bypass the queue and go
 * straight to events, a popup or the log. Aspects are borrowed pointers, dropped from the map when
 * their item is removed.
 */
#include "locations/model/LocationManager.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Sprite.h"
#include "assets/utils/AssetName.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/items.pb.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "locations/model/FieldControllerAspect.h"
#include "locations/model/ILocationPopUps.h"
#include "locations/model/LocationAspect.h"
#include "locations/model/LocationReward.h"
#include "server/protocol/NotificationReaders.h"
#include "services/storage/ExternalStorage.h"

namespace Varko::Locations {

namespace Enums = BrisenKovald::Enums;
namespace Notifications = BrisenKovald::Protocol::Notifications;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

namespace {

// Gives one reward per packed number, in the same order and with duplicates kept; an empty list
// gives an empty list.
std::vector<ItemOrBonus> Unpack(const std::vector<std::int32_t>& packed) {
    std::vector<ItemOrBonus> rewards;
    rewards.reserve(packed.size());
    for (const std::int32_t value : packed) rewards.push_back(ItemOrBonus::Unpack(value));
    return rewards;
}

}  // namespace

LocationManager::LocationManager(Services::ExternalStorage& storage, Client::ServerClient& client,
                                 ILocationPopUps& popUpFactory, Framework::Bundles::BundleManager& bundleManager)
    : popUpFactory(popUpFactory), storage(storage), bundleManager(bundleManager), timeContext(client.TimeContext()) {
    client.RegisterActor<LocationAspect>([this](Client::ActorBuilder<LocationAspect>& actor) {
        // Create and update share one handler, so the first sight of an item also sets its timer,
        // records its grades and queues its id.
        actor.OnCreate([this](LocationAspect* aspect) { OnLocationUpdated(aspect); })
            .OnUpdate([this](LocationAspect* aspect) { OnLocationUpdated(aspect); })
            .OnRemove([this](LocationAspect* aspect) { OnLocationRemoved(aspect); });
    });
    client.RegisterActor<FieldControllerAspect>([this](Client::ActorBuilder<FieldControllerAspect>& actor) {
        actor.OnCreate([this](FieldControllerAspect* aspect) { fieldControllerAspectOrNull = aspect; })
            .OnUpdate([this](FieldControllerAspect* aspect) { fieldControllerAspectOrNull = aspect; })
            .OnRemove([this](FieldControllerAspect* aspect) {
                // The comparison matters when a new controller arrives before the old one is
                // removed: the late removal must not clear the newer pointer.
                if (fieldControllerAspectOrNull == aspect) fieldControllerAspectOrNull = nullptr;
            });
    });
    client.RegisterSharedConfigHandler([this](const Client::ServerClient::SharedConfig& config) {
        // The list is rebuilt whole, because a position in it is a location id and leftovers of an
        // earlier configuration would shift every id.
        nameList.clear();
        nameList.reserve(static_cast<std::size_t>(config.locations_size()));
        for (const std::string& name : config.locations()) {
            if (IsUsableName(name)) {
                nameList.push_back(name);
                continue;
            }
            // The id keeps its place in the list, so the later names keep theirs.
            Engine::Log::ErrorF("[LocationManager] [SharedConfig] Location {0} has an unusable name; it stands as unknown",
                                nameList.size());
            // The empty string marks the id as unknown, and later code tests for it before using a
            // name. The log line reads the size before this push, so it prints the id of the bad
            // name: with two names stored it prints 2.
            nameList.emplace_back();
        }
        cardsNeedToRepairCompletedLocations = config.cards_need_to_repair();
    });
    client.RegisterClientConfigHandler([this](const std::shared_ptr<const Client::ClientConfig>& config) {
        // A null configuration leaves the previous count in place.
        if (config) locationPrizesMaxCount = config->locationPrizesMaxCount;
    });
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const Client::ServerClient::ItemNotify& notify) { HandleNotification(type, notify); });
    client.RegisterEventHandler([this](const Client::ServerClient::IServerEvent& event) {
        // Waiting for this event means that handlers of LocationUpdated see the whole item list
        // applied, not a half-updated set of locations.
        if (std::holds_alternative<BrisenKovald::Server::ServerEvent_ItemListProcessed>(event)) FlushUpdates();
    });
}

LocationManager::~LocationManager() = default;

bool LocationManager::IsUsableName(std::string_view name) {
    return Util::IsUsableAssetName(name);
}

// Items -----------------------------------------------------------------------------------------------

void LocationManager::OnLocationUpdated(LocationAspect* aspect) {
    if (aspect == nullptr) return;
    const std::int32_t id = aspect->LocationId();
    // A linear search over a vector kept in insertion order, because the FindFirst methods depend
    // on that order.
    const auto known = std::find_if(aspectMap.begin(), aspectMap.end(), [id](const auto& entry) { return entry.first == id; });
    if (known != aspectMap.end()) {
        // Replacing the pointer in place keeps the entry's position and keeps ids unique, even
        // when a new item takes over the id before the old one is removed.
        known->second = aspect;
    } else {
        aspectMap.emplace_back(id, aspect);
    }
    // GiftTimeTo makes a new time object on each call, so the countdown is rebuilt with every
    // update to follow a changed end time.
    locationAdsTimers.insert_or_assign(id, Client::GameTimer(aspect->GiftTimeTo(), timeContext));

    // An unknown or unusable name never becomes a stored setting or a bundle name.
    const std::string name = id >= 0 && static_cast<std::size_t>(id) < nameList.size() ? nameList[static_cast<std::size_t>(id)]
                                                                                       : std::string();
    // The last location only moves up until Reset. With 2 stored, an update of 1 changes nothing,
    // an enterable 4 moves it to 4, and a later 3 is ignored. The test for a negative value covers
    // the state before the first enterable location.
    if (aspect->CanEnter() && (lastLocation < 0 || lastLocation < id)) {
        lastLocation = id;
        // The last location moves even when its name is unknown; the stored setting and the
        // bundles then stay as they were.
        if (!name.empty()) {
            storage.SetString(LAST_BUNDLE, name);
            bundleManager.DontUnload(name);
        }
    }

    // Reward grade, period grade and number of bonus slots, compared as one array so that a change
    // in any of them counts.
    const Grades grades{aspect->DefenceRewardGrade(), aspect->DefencePeriodGrade(), aspect->DefenceBonusesNum()};
    if (const auto previous = locationUpgradesPrevLevel.find(id); previous != locationUpgradesPrevLevel.end()) {
        // Going from {1, 0, 2} to {1, 1, 2} marks the location. The first sight only records a
        // baseline, so grades bought in an earlier run do not count. The mark stays until Reset,
        // whatever later updates bring.
        if (previous->second != grades) upgradesBoughtThisSession.insert(id);
        previous->second = grades;
    } else {
        locationUpgradesPrevLevel.emplace(id, grades);
    }

    if (!name.empty()) {
        // This runs after the newest location's bundle was held above, so a newest location that
        // is already completed ends up released. The damage check comes last and can hold the
        // bundle again.
        if (aspect->Completed()) bundleManager.CanUnload(name);
        if (aspect->NeedFix() && bundleManager.PowerfullDevice()) bundleManager.DontUnload(name);
    }
    // The id is queued rather than the aspect, so a removal before the flush leaves no stale
    // pointer here. Duplicates are kept: two updates of one location in a list raise two events.
    locationUpdateEventQueue.push_back(id);
}

// The timer, grades and upgrade mark of the location stay behind, so an item that returns under
// the same id is compared with the grades it had before.
void LocationManager::OnLocationRemoved(LocationAspect* aspect) {
    // Only the entry of this very aspect goes: a later item of the same id keeps its place.
    std::erase_if(aspectMap, [aspect](const auto& entry) { return entry.second == aspect; });
}

void LocationManager::FlushUpdates() {
    if (locationUpdateEventQueue.empty()) return;
    // Without listeners the ids are dropped, so a handler that subscribes later does not receive a
    // backlog.
    if (LocationUpdated.Empty()) {
        locationUpdateEventQueue.clear();
        return;
    }
    // Taken out first: a handler may cause further updates.
    std::vector<std::int32_t> ids;
    ids.swap(locationUpdateEventQueue);
    // Updates caused by a handler land in the emptied member queue and are raised by the next
    // flush. An id may belong to a location removed since it was queued, so handlers must cope
    // with a null lookup.
    for (const std::int32_t id : ids) LocationUpdated.Invoke(id);
}

// Notifications -----------------------------------------------------------------------------------------

void LocationManager::HandleNotification(Enums::NotificationType type, const Client::ServerClient::ItemNotify& notify) {
    switch (type) {
        case Enums::NotificationType::LocationProgressReward: {
            const auto read = Notifications::LocationProgressRewardNotify::Read(notify);
            // The unpacked list is a temporary that lives only for this call; a handler that needs
            // it later must copy it.
            LocationProgressRewardRecieved.Invoke(read.locationId, read.percent, Unpack(read.rewards));
            break;
        }
        case Enums::NotificationType::AdvReward: {
            const ItemOrBonus reward = ItemOrBonus::Unpack(Notifications::PackedRewardNotify::ReadAdvReward(notify).reward);
            // The checks run left to right, so the type and the item are read only once the reward
            // is known to be an item. Other rewards of an advert raise no event here.
            if (reward.IsItem() && reward.ItemType() == Enums::ItemType::coins) evAdvCoins.Invoke(*reward.Item());
            break;
        }
        case Enums::NotificationType::FieldRepair:
            // Only logged: the damage queries read the flag from the aspect, not from this
            // notification.
            Engine::Log::InfoF("[LocationManager] [HandleNotifications] [ FieldRepair ] LocationId = {0}",
                               Notifications::ValueNotify::Read(notify).value);
            break;
        case Enums::NotificationType::LocationDefenceBonus: {
            const auto read = Notifications::LocationDefenceBonusNotify::Read(notify);
            LocationReward reward;
            reward.LocationId = read.locationId;
            // Here the main reward comes as a packed type with a separate count, while the
            // collect-all notification packs both into one number; the two decoders are not
            // interchangeable.
            reward.main = ItemUnit::FromPackedType(read.mainReward.packedType, read.mainReward.count);
            reward.random = Unpack(read.rewards);
            Engine::Log::InfoF("[LocationManager] [HandleNotifications] [LocationDefenceBonus] {0}", reward.ToString());
            SingleLocationPrizeRecieved.Invoke(reward.LocationId, reward);
            break;
        }
        case Enums::NotificationType::LocationDefenceBonusAll:
            HandleDefenceBonusAll(notify);
            break;
        default:
            break;
    }
}

void LocationManager::HandleDefenceBonusAll(const Client::ServerClient::ItemNotify& notify) {
    const auto read = Notifications::LocationDefenceBonusAllNotify::Read(notify);
    // A short message is not rejected: the groups read completely are still processed below.
    if (read.isShort) {
        Engine::Log::ErrorF(
            "[LocationManager] [HandleNotifications] [LocationDefenceBonusAll] args end inside a group; {0} complete groups kept",
            read.locations.size());
    }
    std::vector<LocationReward> rewards;
    rewards.reserve(read.locations.size());
    for (const auto& group : read.locations) {
        LocationReward reward;
        reward.LocationId = group.locationId;
        reward.main = ItemUnit::Unpack(group.mainReward);
        reward.random = Unpack(group.rewards);
        rewards.push_back(std::move(reward));
    }
    const std::vector<ItemOrBonus> aggregated = Unpack(read.aggregated);
    Engine::Log::InfoF("[LocationManager] [HandleNotifications] [LocationDefenceBonusAll] {0} Aggregated from {1} Locations",
                       aggregated.size(), rewards.size());
    // The window depends on the aggregated list alone. Three location groups with no aggregated
    // rewards log "0 Aggregated from 3 Locations" and open nothing.
    if (!aggregated.empty()) popUpFactory.ShowAutocollectVipLocationBonusPopup(rewards, aggregated);
}

// Names and icons ----------------------------------------------------------------------------------------

LocationAspect* LocationManager::Known(std::int32_t id) const {
    // At most one entry matches, since updates replace the pointer of a known id. The entries are
    // never null, because the update handler turns null away before storing.
    for (const auto& [known, aspect] : aspectMap) {
        if (known == id) return aspect;
    }
    return nullptr;
}

LocationAspect* LocationManager::GetLocationOrNull(std::int32_t id) const { return Known(id); }

std::string LocationManager::GetLocationName(std::int32_t id) const {
    // The sign is tested first, because a negative id cast to an unsigned size would become a huge
    // number.
    if (id < 0 || static_cast<std::size_t>(id) >= nameList.size()) {
        Engine::Log::Error("[LocationManager] [GetLocationName] Unknown location \"" + std::to_string(id) + "\"");
        return {};
    }
    // Can still be empty, for a name refused when the configuration was read; that was logged
    // then, so no error is repeated here.
    return nameList[static_cast<std::size_t>(id)];
}

std::string LocationManager::GetLocationLocalizationId(std::int32_t id) const { return "ui.city." + GetLocationName(id); }

std::shared_ptr<Framework::Bundles::Sprite> LocationManager::GetLocationIcon(std::int32_t id) const {
    const std::string name = GetLocationName(id);
    std::shared_ptr<Framework::Bundles::Sprite> icon;
    // Without this check an unknown location would look up "ic_.png". A name such as "harbor"
    // gives "Assets/Sprites/UI/LocationIcons/ic_harbor.png".
    if (!name.empty()) {
        icon = bundleManager.GetAssetOrNull<Framework::Bundles::Sprite>("Assets/Sprites/UI/LocationIcons/ic_" + name + ".png");
    }
    if (icon) return icon;
    Engine::Log::Error("No icon with correct name for " + name + " in correct folder");
    // The caller gets a sprite rather than null, so it can draw without a check. Each call makes a
    // new one; 4 pixels at 4 pixels per unit make it one unit square.
    auto white = std::make_shared<Framework::Bundles::Sprite>();
    white->name = "white";
    white->width = 4;
    white->height = 4;
    white->pixelsPerUnit = 4.0F;
    return white;
}

std::int32_t LocationManager::GetLocationID(std::string_view name) const {
    // Refused names are stored as empty strings, so searching for an empty one would find a
    // placeholder. In {"a", "", "c"} the empty name gives −1 and "c" gives 2. Of equal names, the
    // first index wins.
    if (!name.empty()) {
        const auto found = std::find(nameList.begin(), nameList.end(), name);
        if (found != nameList.end()) return static_cast<std::int32_t>(found - nameList.begin());
    }
    Engine::Log::Error("[LocationManager] [GetLocationID] Unknown location \"" + std::string(name) + "\"");
    return -1;
}

// Questions -------------------------------------------------------------------------------------------------

bool LocationManager::WasUpgradeThisSession(std::int32_t id) const {
    // The mark outlives the item, so the lookup hides it while the location is absent.
    return Known(id) != nullptr && upgradesBoughtThisSession.contains(id);
}

bool LocationManager::IsLastLocationCompleted() const {
    // The last location's id is kept when its item is removed; the lookup then finds nothing and
    // the answer is false.
    const LocationAspect* last = Known(lastLocation);
    return last != nullptr && last->Completed();
}

bool LocationManager::CanEnterLocation(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    return location != nullptr && location->CanEnter();
}

// The second test uses the number alone, so an id without an item can be visible. With last
// location 4, ids up to 7 pass; before any enterable location, at −1, ids up to 2 do.
bool LocationManager::CanSeeLocation(std::int32_t id) const { return CanEnterLocation(id) || id <= lastLocation + 3; }

bool LocationManager::IsDamagedLocation(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    return location != nullptr && location->NeedFix();
}

bool LocationManager::IsBuiltLocation(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    return location != nullptr && location->Completed();
}

bool LocationManager::WasCompleted(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    return location != nullptr && location->WasCompleted();
}

// ActivateLocation stores any id unchecked, so a non-negative value still has to pass the lookup.
bool LocationManager::IsActiveLocationBuilt() const { return activeLocation >= 0 && IsBuiltLocation(activeLocation); }

bool LocationManager::LocationHasDefendedBonus(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    return location != nullptr && location->DefendedBonus();
}

bool LocationManager::LocationHasStartBonus(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    return location != nullptr && location->StartBonus();
}

// True for both kinds of gift: the start bonus while the location is locked and the defence bonus
// once it is unlocked. A known location with a gift satisfies exactly one of the two queries
// above.
bool LocationManager::HasRewardForLocation(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    return location != nullptr && location->Gift();
}

bool LocationManager::HasAnyDefenceReward() const {
    // Asks for completed locations, not merely unlocked ones, so it can be false while
    // LocationHasDefendedBonus is true for a location still being built.
    return std::any_of(aspectMap.begin(), aspectMap.end(),
                       [](const auto& entry) { return entry.second->Completed() && entry.second->Gift(); });
}

const Client::GameTimer* LocationManager::LocationTimeToDefendedBonusOrNull(std::int32_t id) const {
    const auto found = locationAdsTimers.find(id);
    // The pointer leads into the map, whose nodes do not move, and updates assign in place, so it
    // stays valid and follows later updates. Entries are not erased on removal, so a non-null
    // timer does not prove that the location is still known.
    return found != locationAdsTimers.end() ? &found->second : nullptr;
}

ItemUnit LocationManager::LocationShieldActivationCost(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    return location != nullptr ? location->LocationShieldActivationCost() : ItemUnit::EMPTY;
}

bool LocationManager::CanUpgrade(std::int32_t id) const {
    // Not const, because reading the next reward may fill the aspect's cache.
    LocationAspect* location = Known(id);
    if (location == nullptr) return false;
    // One open upgrade of the three is enough. With no next period, no next reward and 3 of 3
    // slots the answer is false. The price plays no part.
    return location->DefencePeriodNext() != -1 || !location->DefenceRewardNext().IsEmpty() ||
           location->DefenceBonusesNum() < location->DefenceBonusesNumMax();
}

bool LocationManager::CanSpeedupByAds(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    const Client::GameTimer* timer = LocationTimeToDefendedBonusOrNull(id);
    if (location == nullptr || timer == nullptr || !IsBuiltLocation(id) || location->Gift()) return false;
    // Both sides are milliseconds. A skip of 1,800,000 covers a rest of 1,200,000 but not one of
    // 2,400,000.
    return location->SkipPeriod() >= timer->TimeRestMs();
}

bool LocationManager::CardsNeedToRepair(std::int32_t id) const {
    const LocationAspect* location = Known(id);
    if (location == nullptr || !location->WasCompleted()) return true;
    // False until the shared configuration has arrived.
    return cardsNeedToRepairCompletedLocations;
}

// Damage is judged by the location no longer being complete, not by the NeedFix flag.
bool LocationManager::CanFastRepair(std::int32_t id) const { return id >= 0 && WasCompleted(id) && !IsBuiltLocation(id); }

std::int32_t LocationManager::FindFirstBrokenLocation() const {
    // First means first added, not lowest id: if 3 arrived before 1 and both are damaged, the
    // answer is 3.
    for (const auto& [id, location] : aspectMap) {
        if (location->NeedFix()) return id;
    }
    return -1;
}

std::int32_t LocationManager::FindFirstUncompletedLocation() const {
    for (const auto& [id, location] : aspectMap) {
        // Locked locations count too, since only completion is tested.
        if (!location->Completed()) return id;
    }
    return -1;
}

std::int32_t LocationManager::FindFirstRewardedLocation() const {
    for (const auto& [id, location] : aspectMap) {
        // Includes a locked location whose start bonus is waiting.
        if (location->Gift()) return id;
    }
    return -1;
}

// Actions -----------------------------------------------------------------------------------------------------

void LocationManager::LocationTakeBonus(std::int32_t id) {
    // Sent without checking for a waiting gift; the server decides what, if anything, is
    // collected.
    if (LocationAspect* location = Known(id)) location->CollectReward();
}

void LocationManager::LocationTakeAllBonuses() {
    if (fieldControllerAspectOrNull != nullptr) fieldControllerAspectOrNull->Collect();
}

void LocationManager::ActivateLocationShield(std::int32_t id) {
    if (LocationAspect* location = Known(id)) location->ActivateLocationShield();
}

void LocationManager::FastRepair(std::int32_t id) {
    LocationAspect* location = Known(id);
    // Unlike the other location actions, this one is checked here first, so a location never
    // completed or still complete sends nothing.
    if (location != nullptr && CanFastRepair(id)) location->FastRepair();
}

// Clearing the grades makes the next update of each location a fresh baseline; kept, they would
// turn differences from the earlier run into upgrades. The last location must return to −1, or a
// lower one could not take its place. The aspects, timers and names are untouched.
void LocationManager::Reset() {
    activeLocation = -1;
    lastLocation = -1;
    upgradesBoughtThisSession.clear();
    locationUpgradesPrevLevel.clear();
}

}  // namespace Varko::Locations
