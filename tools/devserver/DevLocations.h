#pragma once
// The dev player's locations: what the dev server tells the client about the location chain, and
// its answers to builds.

#include <cstdint>
#include <map>
#include <vector>

#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

#include "tools/devserver/DevMessagesFwd.h"

namespace Varko::DevServer {

class DevLevel;
class DevWallet;

/// The three locations of `kLocations` (their names in the shared configuration): the first
/// completed (its defence reward waiting, its upgrades priced in diamonds, a location shield on
/// it; taking the reward pays it and starts the next hour, an advert makes it wait again), the
/// second being built (40 %, progress rewards at 50 % and 100 % ahead), the third locked; their
/// buildings with level tables in their names; the field controller; a world-shield offer priced
/// one shield tool or 20 diamonds. Item ids from 100 on.
///
/// A build (a card's choice) takes the building's price in coins, raises its level (or builds the
/// next decoration of its level), sends its stars and moves the location's progress on by
/// `ProgressPerBuild` percent; a progress threshold passed waits as the location's progress reward,
/// which its Collect pays. A price the player cannot pay is refused (`CantSpend`) and the building
/// sent as it is. The world shield's purchase (tool or diamonds) sets the shield.
///
/// With `damagedTown` the first location, completed before, starts damaged (an attack while the
/// player was away): two of its buildings need a repair, and no defence reward waits. A build of a
/// damaged building repairs it for `RepairCost` coins (`RepairedFieldItem`); the location's
/// `Activate` (the fast repair) takes one repair tool and repairs every building at once
/// (`FieldRepair`), or is refused (`CantSpend`) without a tool. The last repair completes the
/// location again, its defence reward due in an hour. Main thread only.
class DevLocations final : public DevFeature {
public:
    static constexpr std::int32_t CompletedTownId = 101;
    static constexpr std::int32_t BuildingTownId = 102;
    static constexpr std::int32_t WorldShieldId = 130;
    /// The build screen's advert offer of coins, whose collect pays them.
    static constexpr std::int32_t AdvCoinsId = 132;
    static constexpr std::int32_t ProgressPerBuild = 15;
    static constexpr std::int32_t StarsPerBuild = 100;
    /// Coins (thousands) of one building's repair.
    static constexpr std::int32_t RepairCost = 50;

    DevLocations(DevWallet& wallet, DevLevel& level, bool damagedTown = false)
        : wallet(wallet), level(level), damagedTown(damagedTown) {}

    /// The descriptors, each with the state flags.
    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);

    /// The items, timed from the list's game time; each log-in starts the buildings again.
    void AddInitialState(ItemList& list) override;
    /// The completed location's collect, advert and fast repair, a build or repair, the progress
    /// reward's collect and the world shield's purchase; false for any other action.
    bool Answer(const ApplyAction& action, ItemList& reply) override;

    struct Building {
        std::int32_t location = 0;
        std::int32_t index = 0;
        std::int32_t level = 0;
        std::int32_t decorations = 0;
        const char* table = "";
        std::int32_t cost = 0;
        bool gift = false;
        bool damaged = false;
    };
    [[nodiscard]] const std::map<std::int32_t, Building>& Buildings() const { return buildings; }
    [[nodiscard]] std::int32_t Progress() const { return progress; }
    /// Whether a building of the first location still needs a repair.
    [[nodiscard]] bool TownDamaged() const;

private:
    bool AnswerBuild(std::int32_t id, ItemList& reply);
    bool AnswerRepair(std::int32_t id, ItemList& reply);
    bool AnswerFastRepair(ItemList& reply);
    bool AnswerProgressReward(ItemList& reply);
    bool AnswerWorldShield(bool withTool, ItemList& reply);
    void AddBuildingTown(ItemList& list) const;

    DevWallet& wallet;
    DevLevel& level;
    bool damagedTown;
    std::map<std::int32_t, Building> buildings;
    std::int32_t progress = 40;
    /// Thresholds ahead, and the ones passed whose reward waits.
    std::vector<std::int32_t> thresholds;
    std::vector<std::int32_t> rewardsWaiting;
    std::int64_t worldShieldEnd = 0;
};

}  // namespace Varko::DevServer
