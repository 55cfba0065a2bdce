/*
 * Keeps one chosen gift building per location in step with the server's item lists. Updates and
 * removals only mark their location as pending; the end of the list triggers Refresh, which
 * chooses again for the marked locations, and the marks are then cleared. A removed choice is the
 * exception: it is dropped immediately, so the map does not keep a pointer to it.
 */
#include "locations/model/FieldGiftManager.h"

#include <limits>
#include <variant>

#include "core/client/ServerClient.h"
#include "locations/model/FieldItemAspect.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationManager.h"

namespace Varko::Locations {

FieldGiftManager::FieldGiftManager(Client::ServerClient& client, FieldItemManager& fieldItemManager,
                                   LocationManager& locationManager)
    : fieldItemManager(fieldItemManager), locationManager(locationManager) {
    client.RegisterEventHandler([this](const Client::ServerClient::IServerEvent& event) {
        if (!std::holds_alternative<BrisenKovald::Server::ServerEvent_ItemListProcessed>(event)) return;
        if (!updatedLocations.empty()) Refresh();
        updatedLocations.clear();
    });
    // Choosing is left to the end of the list, when all its updates are in. The set merges
    // repeats, so five updated buildings of one location cost one choice.
    updateSubscription = fieldItemManager.FieldItemUpdate.Subscribe([this](FieldItemAspect* aspect) {
        if (aspect != nullptr) updatedLocations.insert(aspect->LocationId());
    });
    removeSubscription = fieldItemManager.FieldItemRemove.Subscribe([this](FieldItemAspect* aspect) { OnRemoved(aspect); });
}

FieldGiftManager::~FieldGiftManager() {
    fieldItemManager.FieldItemUpdate.Unsubscribe(updateSubscription);
    fieldItemManager.FieldItemRemove.Unsubscribe(removeSubscription);
}

void FieldGiftManager::OnRemoved(FieldItemAspect* aspect) {
    if (aspect == nullptr) return;
    const std::int32_t id = aspect->LocationId();
    const auto entry = aspectsWithGifts.find(id);
    // Removing a building that is not the current choice changes nothing, so no new choice is
    // needed.
    if (entry == aspectsWithGifts.end() || entry->second != aspect) return;
    // The building goes with its gift: nobody may keep it, and the location chooses again once
    // the item list has ended.
    entry->second = nullptr;
    updatedLocations.insert(id);
    if (id == locationManager.ActiveLocation()) evActiveLocationGiftChanged.Invoke(nullptr);
}

bool FieldGiftManager::ActiveLocationHasGift() const { return AspectWithGiftOrNill(locationManager.ActiveLocation()) != nullptr; }

FieldItemAspect* FieldGiftManager::AspectWithGiftOrNill(std::int32_t locationId) const {
    const auto found = aspectsWithGifts.find(locationId);
    return found != aspectsWithGifts.end() ? found->second : nullptr;
}

// Raises no event, so listeners are not told that the active location's gift is gone.
void FieldGiftManager::Reset() {
    updatedLocations = {};
    aspectsWithGifts = {};
}

void FieldGiftManager::Refresh() {
    for (const std::int32_t id : updatedLocations) {
        FieldItemAspect* chosen = nullptr;
        const FieldItemManager::PositionMap* buildings = nullptr;
        if (fieldItemManager.TryGetItems(id, buildings)) {
            std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
            for (const auto& [position, aspect] : *buildings) {
                // The smallest position wins whatever the map's order: with gifts at 4 and 2, the
                // building at 2 is chosen. If no building has a gift, `chosen` stays null.
                if (aspect->NeedCollectGift() && position.value < lowest) {
                    lowest = position.value;
                    chosen = aspect;
                }
            }
        }
        const auto current = aspectsWithGifts.find(id);
        const FieldItemAspect* previous = current != aspectsWithGifts.end() ? current->second : nullptr;
        // A missing entry counts as null. After OnRemoved has announced null, finding no other
        // gift therefore raises no second event.
        if (chosen == previous) continue;
        // Stored before the event is raised, so a listener that asks ActiveLocationHasGift gets
        // the new answer.
        aspectsWithGifts[id] = chosen;
        if (id == locationManager.ActiveLocation()) evActiveLocationGiftChanged.Invoke(chosen);
    }
}

}  // namespace Varko::Locations
