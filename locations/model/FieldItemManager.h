#pragma once
// The actor of every building item.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "locations/model/FieldItemAspect.h"
#include "core/features/FieldItemPosition.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
}

namespace Varko::Locations {

class LocationManager;

/// Keeps the buildings by location and position (a later building at a taken position wins the
/// slot), the player's card total over all of them, raises the building events and answers the
/// build screen's and the map's two questions: is there something to build or repair, and could
/// the player build but for the cards.
///
/// Building notifications are raised only when their event has subscribers, and never for a
/// notification shorter than its layout (no building or no reward is known then).
///
/// Made once by the game context after the location manager; registers itself as the actor of
/// `fieldItem` and as a notification handler. Nothing to reset: the server's removals at a
/// disconnect empty the map. Main thread only.
class FieldItemManager final : public Client::ActorBase<FieldItemAspect> {
public:
    using PositionMap = std::map<FieldItemPosition, FieldItemAspect*>;

    /// Both outlive the manager.
    FieldItemManager(Client::ServerClient& client, LocationManager& locations);
    FieldItemManager(const FieldItemManager&) = delete;
    FieldItemManager& operator=(const FieldItemManager&) = delete;

    // Queries ---------------------------------------------------------------------------------------
    [[nodiscard]] bool TryGetItems(std::int32_t locationId, const PositionMap*& items) const;
    [[nodiscard]] bool TryGetItem(FieldItemAspect*& aspect, std::int32_t locationId, FieldItemPosition position) const;
    /// Every building of every location.
    [[nodiscard]] std::vector<FieldItemAspect*> GetAllItems() const;
    /// The location's buildings in position order; empty for a location without any.
    [[nodiscard]] std::vector<FieldItemAspect*> GetAllItems(std::int32_t locationId) const;
    /// The player's cards: every level's cards of every building.
    [[nodiscard]] std::int32_t GetNumberOfAllCards() const;
    /// A damaged building the player can pay to repair, or a building whose next step the player
    /// can pay and (where the location asks for cards) has a card for.
    [[nodiscard]] bool HaveSomethingToBuildOrFix(std::int32_t locationId, std::int64_t myCoins) const;
    /// The player could pay for a step, nothing is damaged, something is unfinished, yet no
    /// unfinished building has a card for its next step.
    [[nodiscard]] bool CantBuildCauseOfCards(std::int32_t locationId, std::int64_t myCoins) const;
    /// Every building at its top, exactly one not completed and exactly one holding a gift.
    [[nodiscard]] bool CheckLocationPreComplete(std::int32_t locationId) const;

    // Events ----------------------------------------------------------------------------------------
    Engine::Event<FieldItemAspect*> FieldItemCreate;
    Engine::Event<FieldItemAspect*> FieldItemUpdate;
    Engine::Event<FieldItemAspect*> FieldItemRemove;
    Engine::Event<const BrisenKovald::Server::ItemOrBonus&> FieldGiftRecieved;
    Engine::Event<std::int32_t> ScoreForLocationCompleted;
    /// scores, location id, position, level, bonus.
    Engine::Event<std::int32_t, std::int32_t, FieldItemPosition, std::int32_t,
                  const std::optional<BrisenKovald::Server::ItemUnit>&>
        FieldItemRepair;
    /// scores, location id, position, level, decoration (0 for a level step), bonus.
    Engine::Event<std::int32_t, std::int32_t, FieldItemPosition, std::int32_t, std::int32_t,
                  const std::optional<BrisenKovald::Server::ItemUnit>&>
        FieldItemBuilt;

    using Client::ActorBase<FieldItemAspect>::OnCreate;
    using Client::ActorBase<FieldItemAspect>::OnUpdate;
    using Client::ActorBase<FieldItemAspect>::OnRemove;
    void OnCreate(FieldItemAspect* aspect) override;
    void OnUpdate(FieldItemAspect* aspect) override;
    void OnRemove(FieldItemAspect* aspect) override;

private:
    void HandleNotification(BrisenKovald::Enums::NotificationType type,
                            const ::com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);
    [[nodiscard]] bool ScanToBuildOrFix(const PositionMap& buildings, std::int32_t locationId, std::int64_t myCoins) const;
    [[nodiscard]] bool ScanCantBuild(const PositionMap& buildings, std::int64_t myCoins) const;

    LocationManager& locations;
    std::map<std::int32_t, PositionMap> items;
    mutable std::optional<std::int32_t> numberOfAllCards;
};

}  // namespace Varko::Locations
