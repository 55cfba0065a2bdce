/*
 * Keeps a two-step map from location id to position to building, fed by the create, update and
 * remove callbacks of the server client. Each callback also drops the cached card total, which the
 * next request sums again. The build questions look up one location's buildings, then scan them
 * against the player's coins and the location's card rule, turning an exception from the scan into
 * a logged false. Notifications take a separate path: they are decoded and raised as events
 * without touching the map.
 */
#include "locations/model/FieldItemManager.h"

#include <exception>

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "engine/Log.h"
#include "locations/model/LocationManager.h"
#include "server/protocol/NotificationReaders.h"

namespace Varko::Locations {

namespace Enums = BrisenKovald::Enums;
namespace Notifications = BrisenKovald::Protocol::Notifications;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

namespace {

// An absent bonus becomes nullopt, so subscribers can tell it from a bonus with a count of 0.
std::optional<ItemUnit> Bonus(const Notifications::FieldItemNotify& read) {
    if (!read.hasBonus) return std::nullopt;
    return ItemUnit::FromPackedType(read.bonus.packedType, read.bonus.count);
}

/// The cards of a building's next step in its level table, or none when it has no next step.
std::optional<std::int32_t> NextStepCards(FieldItemAspect& aspect) {
    // Level, built count and level length together decide the step. Level 2 of 5 with 3 of 3
    // decorations built goes on to level 3 and reads that level's Cards; with 1 of 3 built it
    // stays on level 2 and reads decoration index 1.
    const std::int32_t level = aspect.Level();
    const std::int32_t built = aspect.BuiltDecorations();
    const std::int32_t length = aspect.Decorations().Length;
    // Level 0 goes straight to level 1, whatever its decoration counts say.
    if (level < aspect.MaxLevel() && (level == 0 || built == length)) return aspect.LevelData(level + 1).Cards;
    // The built count doubles as the zero-based index of the next decoration. If the level table
    // lists fewer decorations than that, at() throws, and HaveSomethingToBuildOrFix catches it.
    if (built < length) return aspect.LevelData(level).DecorationCards.at(static_cast<std::size_t>(built));
    return std::nullopt;
}

}  // namespace

FieldItemManager::FieldItemManager(Client::ServerClient& client, LocationManager& locations) : locations(locations) {
    // From here on the client holds this object as actor and, through the lambda, as notification
    // handler, so the manager must stay at one address.
    client.RegisterActor<FieldItemAspect>(this);
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const Client::ServerClient::ItemNotify& notify) { HandleNotification(type, notify); });
}

void FieldItemManager::OnCreate(FieldItemAspect* aspect) {
    if (aspect == nullptr) return;
    items[aspect->LocationId()][aspect->Position()] = aspect;
    // Dropped before the event, so a subscriber that asks for the total gets one that includes the
    // new building.
    numberOfAllCards.reset();
    FieldItemCreate.Invoke(aspect);
}

void FieldItemManager::OnUpdate(FieldItemAspect* aspect) {
    // An update may change a building's cards, and subscribers such as FieldItemCards pass the
    // change on to readers of the total, so the cache has to go first.
    numberOfAllCards.reset();
    FieldItemUpdate.Invoke(aspect);
}

void FieldItemManager::OnRemove(FieldItemAspect* aspect) {
    if (aspect == nullptr) return;
    // Raised while the building is still in the map, so subscribers can look it up by location and
    // position.
    FieldItemRemove.Invoke(aspect);
    const auto location = items.find(aspect->LocationId());
    if (location == items.end()) return;
    const auto slot = location->second.find(aspect->Position());
    // Only this very building leaves: a later one that took the slot stays.
    if (slot != location->second.end() && slot->second == aspect) location->second.erase(slot);
    // Reset after the erase: a subscriber may have asked for the total during the event and so
    // cached a sum that still counts this building.
    numberOfAllCards.reset();
}

// On success the pointer refers into the manager's own map, not to a copy. OnRemove erases slots
// but keeps the location's entry, so a known location can yield an empty map; callers that need a
// building also test empty().
bool FieldItemManager::TryGetItems(std::int32_t locationId, const PositionMap*& found) const {
    const auto location = items.find(locationId);
    found = location != items.end() ? &location->second : nullptr;
    return found != nullptr;
}

// The output is cleared first, so after a false return it is null and not the caller's old value.
bool FieldItemManager::TryGetItem(FieldItemAspect*& aspect, std::int32_t locationId, FieldItemPosition position) const {
    aspect = nullptr;
    const PositionMap* buildings = nullptr;
    if (!TryGetItems(locationId, buildings)) return false;
    const auto slot = buildings->find(position);
    if (slot == buildings->end()) return false;
    aspect = slot->second;
    return true;
}

// The order is by location id, then by position, as both maps are sorted.
std::vector<FieldItemAspect*> FieldItemManager::GetAllItems() const {
    std::vector<FieldItemAspect*> all;
    for (const auto& [id, buildings] : items) {
        for (const auto& [position, aspect] : buildings) all.push_back(aspect);
    }
    return all;
}

std::vector<FieldItemAspect*> FieldItemManager::GetAllItems(std::int32_t locationId) const {
    std::vector<FieldItemAspect*> all;
    const PositionMap* buildings = nullptr;
    if (TryGetItems(locationId, buildings)) {
        for (const auto& [position, aspect] : *buildings) all.push_back(aspect);
    }
    return all;
}

std::int32_t FieldItemManager::GetNumberOfAllCards() const {
    // An unset optional means stale, so a real total of 0 is cached too and is not summed again at
    // each call.
    if (!numberOfAllCards) {
        std::int32_t sum = 0;
        for (const auto& [id, buildings] : items) {
            for (const auto& [position, aspect] : buildings) sum += aspect->NumberOfCards();
        }
        numberOfAllCards = sum;
    }
    return *numberOfAllCards;
}

bool FieldItemManager::HaveSomethingToBuildOrFix(std::int32_t locationId, std::int64_t myCoins) const {
    const PositionMap* buildings = nullptr;
    if (!TryGetItems(locationId, buildings) || buildings->empty()) return false;
    // One building with an inconsistent level table makes the whole answer false and leaves a log
    // line; the exception does not reach the caller.
    try {
        return ScanToBuildOrFix(*buildings, locationId, myCoins);
    } catch (const std::exception& e) {
        Engine::Log::ErrorF(" HaveSomethingToBuild aspect error {0}", e.what());
        return false;
    }
}

bool FieldItemManager::ScanToBuildOrFix(const PositionMap& buildings, std::int32_t locationId, std::int64_t myCoins) const {
    // Read once, as the card rule belongs to the location and not to the single building.
    const bool cardsNeeded = locations.CardsNeedToRepair(locationId);
    for (const auto& [position, aspect] : buildings) {
        // A cost equal to the player's coins counts as affordable.
        const bool affordable = aspect->EffectiveNextCost().Num() <= myCoins;
        // A damaged building can only be repaired, which needs coins but no cards. If it is too
        // expensive, the scan moves on without looking at its next step.
        if (aspect->NeedFix()) {
            if (affordable) return true;
            continue;
        }
        const bool atTop = aspect->Level() >= aspect->MaxLevel() && aspect->BuiltDecorations() >= aspect->Decorations().Length;
        if (atTop || aspect->Completed() || !affordable) continue;
        const std::optional<std::int32_t> cards = NextStepCards(*aspect);
        // Without the card rule, having a next step is enough; with it, that step needs at least
        // one card.
        if (cards && (!cardsNeeded || *cards >= 1)) return true;
    }
    return false;
}

bool FieldItemManager::CantBuildCauseOfCards(std::int32_t locationId, std::int64_t myCoins) const {
    const PositionMap* buildings = nullptr;
    // Where the location asks for no cards, cards can't be what blocks the player, so no scan is
    // made.
    if (!TryGetItems(locationId, buildings) || buildings->empty() || !locations.CardsNeedToRepair(locationId)) return false;
    try {
        return ScanCantBuild(*buildings, myCoins);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(" HaveSomethingToBuild aspect error  ") + e.what());
        return false;
    }
}

// Gathers four facts over all the buildings and judges them only after the loop, since one damaged
// building or one with a card settles the answer as false.
bool FieldItemManager::ScanCantBuild(const PositionMap& buildings, std::int64_t myCoins) const {
    std::int32_t damaged = 0;
    bool affordable = false;
    std::int32_t finishedCount = 0;
    std::int32_t withCards = 0;
    for (const auto& [position, aspect] : buildings) {
        const std::int32_t level = aspect->Level();
        const std::int32_t built = aspect->BuiltDecorations();
        const bool needFix = aspect->NeedFix();
        const bool gift = aspect->NeedCollectGift();
        const bool completed = aspect->Completed();
        if (needFix) ++damaged;
        // Damaged buildings are left out, so the price of a repair does not count as an affordable
        // step.
        if (!needFix && aspect->EffectiveNextCost().Num() <= myCoins) affordable = true;
        // A building at its top level with a gift waiting has nothing left to build, so it counts
        // as finished before it is completed.
        const bool finished = completed || (level == aspect->MaxLevel() && gift);
        if (finished) ++finishedCount;

        // The level whose table entry holds the next step's cards. It stays at the current level
        // while decorations remain or a gift waits: level 2 with 3 of 3 built and no gift gives 3,
        // with 1 of 3 built it gives 2.
        std::int32_t target = level;
        if (level == 0) {
            target = 1;
        } else if (level < aspect->MaxLevel() && built >= aspect->Decorations().Length && !gift) {
            target = level + 1;
        }
        std::int32_t cards = 0;
        if (completed) {
            cards = 0;
        } else if (target > level || needFix) {
            cards = aspect->LevelData(target).Cards;
        } else if (built < aspect->Decorations().Length) {
            cards = aspect->LevelData(target).DecorationCards.at(static_cast<std::size_t>(built));
        }
        if (!finished && !needFix && cards != 0) ++withCards;
    }
    // With 5 buildings, 4 finished and one affordable but without a card, the result is true; a
    // single card for that one's next step makes withCards 1 and the result false.
    return damaged == 0 && withCards == 0 && affordable && finishedCount < static_cast<std::int32_t>(buildings.size());
}

bool FieldItemManager::CheckLocationPreComplete(std::int32_t locationId) const {
    const PositionMap* buildings = nullptr;
    if (!TryGetItems(locationId, buildings) || buildings->empty()) return false;
    std::int32_t notCompleted = 0;
    std::int32_t withGift = 0;
    for (const auto& [position, aspect] : *buildings) {
        if (aspect->Level() < aspect->MaxLevel() || aspect->BuiltDecorations() > aspect->Decorations().Length) return false;
        if (!aspect->Completed()) ++notCompleted;
        if (aspect->NeedCollectGift()) ++withGift;
    }
    // Both counts must be exactly 1: a fully completed location has 0 not completed and gives
    // false, and so does one with two gifts.
    return notCompleted == 1 && withGift == 1;
}

void FieldItemManager::HandleNotification(Enums::NotificationType type, const Client::ServerClient::ItemNotify& notify) {
    switch (type) {
        case Enums::NotificationType::BuiltFieldItem: {
            // Subscribers are checked before decoding, so a notification nobody listens to costs
            // no parsing.
            if (FieldItemBuilt.Empty()) return;
            const auto read = Notifications::FieldItemNotify::ReadBuilt(notify);
            if (read.isShort) return;
            FieldItemBuilt.Invoke(read.scores, read.locationId, FieldItemPosition::FromIndex(read.buildingIndex), read.level,
                                  read.decoration, Bonus(read));
            break;
        }
        case Enums::NotificationType::RepairedFieldItem: {
            if (FieldItemRepair.Empty()) return;
            const auto read = Notifications::FieldItemNotify::ReadRepaired(notify);
            if (read.isShort) return;
            FieldItemRepair.Invoke(read.scores, read.locationId, FieldItemPosition::FromIndex(read.buildingIndex), read.level,
                                   Bonus(read));
            break;
        }
        case Enums::NotificationType::FieldItemGift: {
            if (FieldGiftRecieved.Empty()) return;
            const auto read = Notifications::RewardsNotify::Read(notify);
            // This check must come before front(), which has no defined result on an empty list.
            // Only the first reward is passed on.
            if (read.rewards.empty()) return;
            FieldGiftRecieved.Invoke(ItemOrBonus::Unpack(read.rewards.front()));
            break;
        }
        case Enums::NotificationType::FieldLocationCompleted:
            if (!ScoreForLocationCompleted.Empty()) ScoreForLocationCompleted.Invoke(Notifications::ValueNotify::Read(notify).value);
            break;
        default:
            break;
    }
}

}  // namespace Varko::Locations
