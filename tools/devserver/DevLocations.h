#pragma once
// The dev player's locations: what the dev server tells the client about the location chain, and
// its answers to builds.

#include <cstdint>
#include <map>
#include <utility>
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
/// location again, its defence reward due in an hour.
///
/// The field controller's Collect (the VIP's collect-all) takes every waiting defence reward at once
/// and reports them in one `LocationDefenceBonusAll`; with none waiting it reports none. The
/// defence window's upgrades are bought in diamonds (a shorter wait `PeriodUpgradeCost`, a bigger
/// reward `RewardUpgradeCost`, one more bonus slot `BonusUpgradeCost`), each refused (`CantSpend`)
/// when the player cannot pay or there is nothing further to buy.
///
/// With `newLocation` the third location opened while the player was away: the log-in sends it
/// open and brings its opening gifts (`LocationInitial`). Main thread only.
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
    static constexpr std::int32_t FieldControllerId = 100;
    static constexpr std::int32_t NewTownId = 103;
    /// Diamonds of the defence upgrades.
    static constexpr std::int32_t PeriodUpgradeCost = 20;
    static constexpr std::int32_t RewardUpgradeCost = 30;
    static constexpr std::int32_t BonusUpgradeCost = 50;

    DevLocations(DevWallet& wallet, DevLevel& level, bool damagedTown = false, bool newLocation = false)
        : wallet(wallet), level(level), damagedTown(damagedTown), newLocation(newLocation) {}

    /// The descriptors, each with the state flags.
    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);

    /// The items, timed from the list's game time; each log-in starts the buildings again.
    void AddInitialState(ItemList& list) override;
    /// The completed location's collect, advert, fast repair and upgrades, the field controller's
    /// collect-all, a build or repair, the progress reward's collect and the world shield's
    /// purchase; false for any other action.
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
    bool AnswerCollectAll(ItemList& reply);
    bool AnswerUpgrade(std::int32_t kind, ItemList& reply);
    void AddBuildingTown(ItemList& list) const;
    /// The first location as it stands: damaged, its reward waiting or due in an hour, its upgrades.
    void AddCompletedTown(ItemList& list) const;
    /// Pays the first location's waiting reward into `reply` (the wallet's items) and starts the
    /// next wait; its (packed) main reward and extras.
    std::pair<std::int32_t, std::vector<std::int32_t>> PayDefenceReward(ItemList& reply);

    DevWallet& wallet;
    DevLevel& level;
    bool damagedTown;
    bool newLocation;
    std::map<std::int32_t, Building> buildings;
    /// The first location's defence reward waits to be taken.
    bool rewardWaits = false;
    /// When the next one is due (game time), while none waits.
    std::int64_t rewardDueMs = 0;
    /// The first location's defence upgrades bought, and its bonus slots unlocked.
    bool periodUpgraded = false;
    bool rewardUpgraded = false;
    std::int32_t bonuses = 1;
    std::int32_t progress = 40;
    /// Thresholds ahead, and the ones passed whose reward waits.
    std::vector<std::int32_t> thresholds;
    std::vector<std::int32_t> rewardsWaiting;
    std::int64_t worldShieldEnd = 0;
};

}  // namespace Varko::DevServer
