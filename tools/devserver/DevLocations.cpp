/*
 * Plays the player's locations: a first one that earns defence rewards and may be damaged, a
 * second that is built step by step, a third that may be open at log-in, and the shields.
 * `AddInitialState` resets the state and sends the starting items; from then on `Answer` picks a
 * handler by item id and choice. A handler checks whether there is anything to do, pays through
 * the wallet, changes the fields and then sends the affected items through builders that read
 * those fields. A payment that fails is answered with a `CantSpend` notification. Coin amounts are
 * in thousands.
 */
#include "tools/devserver/DevLocations.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "peers/items/StateFlags.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevLevel.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {
namespace {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;
constexpr std::int32_t kAdvCoins = 5;

// Appends a new record at each call, without looking for an earlier one with the same id. The
// returned reference stays valid while more records are appended, since protobuf keeps the
// elements of a repeated message field in place.
MsgItems::Item& Add(MsgItems::ItemList& list, std::int32_t id, ItemType type, StateFlags flags, std::int32_t num1 = 0) {
    MsgItems::Item& item = *list.add_changed();
    item.set_id(id);
    item.set_type(static_cast<std::int32_t>(type));
    item.set_state(flags.State());
    item.set_num1(num1);
    return item;
}

// Appends without looking for the id, so a name should be set once per record; `Long` below works
// the same way.
void Int(MsgItems::Item& item, const std::string& id, std::int32_t value) {
    auto* entry = item.add_num();
    entry->set_id(id);
    entry->set_value(value);
}

void Long(MsgItems::Item& item, const std::string& id, std::int64_t value) {
    auto* entry = item.add_long_();
    entry->set_id(id);
    entry->set_value(value);
}

using Records::Packed;

/// The levels of a building's table ("3100;2000": two levels), each with its decorations.
std::vector<std::int32_t> Decorations(std::string_view table) {
    // "3100;2000;52" gives {1, 1, 0}: four digits leave one pair after the first two, and two
    // digits leave none. The loop also runs when `start` equals the size, so even an empty table
    // yields one level and `levels.back()` in `AtTop` has an element to read.
    std::vector<std::int32_t> levels;
    std::size_t start = 0;
    while (start <= table.size()) {
        const std::size_t end = std::min(table.find(';', start), table.size());
        const std::size_t digits = end - start;
        // Cards and new cards, then two digits per decoration.
        levels.push_back(digits > 2 ? static_cast<std::int32_t>((digits - 2) / 2) : 0);
        start = end + 1;
    }
    return levels;
}

/// Every level and every decoration built.
bool AtTop(const DevLocations::Building& b) {
    // Comparing with the last level's count is enough, since a building moves to the next level
    // once its present decorations are done. For "3100;2000" the top is level 2 with 1 decoration.
    // Damage plays no part here.
    const auto levels = Decorations(b.table);
    return b.level >= static_cast<std::int32_t>(levels.size()) && b.decorations >= levels.back();
}

void AddBuilding(MsgItems::ItemList& list, std::int32_t id, const DevLocations::Building& b) {
    // `AtTop` ignores damage, so it is ruled out here: a damaged building at its last level must
    // not be shown as complete or as costing 0.
    const bool completed = AtTop(b) && !b.damaged;
    // A damaged building's next step is its repair.
    const std::int32_t cost = b.damaged ? DevLocations::RepairCost : completed ? 0 : b.cost;
    MsgItems::Item& item = Add(list, id, ItemType::fieldItem, {.claim = b.gift, .mark = b.damaged, .active = completed}, b.location);
    item.set_num2(b.level);
    item.set_name(b.table);
    Int(item, "position", b.index);
    Int(item, "decorations", b.decorations);
    Int(item, "buildCostType", static_cast<std::int32_t>(ItemType::coins));
    // There are no discounts here, so the effective cost repeats the plain one.
    Int(item, "nextCost", cost);
    Int(item, "effectiveNextCost", cost);
}

}  // namespace

// Sends the first location as the fields stand, so handlers call it after their changes. Damage
// hides a waiting reward without dropping it: `rewardWaits` keeps its value, while the flags and
// "timeTo" are sent as if none waited.
void DevLocations::AddCompletedTown(MsgItems::ItemList& list) const {
    const std::int64_t nowMs = list.game_time();
    const bool damaged = TownDamaged();
    const bool waits = rewardWaits && !damaged;
    MsgItems::Item& completed =
        Add(list, CompletedTownId, ItemType::fieldLocation, {.claim = waits, .mark = damaged, .active = !damaged}, 0);
    completed.set_bit(true);  // completed before
    const std::int64_t period = periodUpgraded ? 45 * kMinuteMs : kHourMs;
    Long(completed, "timeTo", waits ? nowMs : rewardDueMs);
    Long(completed, "duration", period);
    Long(completed, "period", period);
    // With the upgrade bought there is no next value: -1 says so for the period, 0 for the reward
    // below.
    Long(completed, "periodNext", periodUpgraded ? -1 : 45 * kMinuteMs);
    Int(completed, "periodCostType", static_cast<std::int32_t>(ItemType::diamonds));
    Int(completed, "periodCostNum", PeriodUpgradeCost);
    // The amounts 50 and 80 and the 45-minute period are written again in `PayDefenceReward`.
    // Change them together, or the item announces something other than what is paid.
    Int(completed, "reward", Packed(ItemType::coins, rewardUpgraded ? 80 : 50));
    Int(completed, "rewardNext", rewardUpgraded ? 0 : Packed(ItemType::coins, 80));
    Int(completed, "rewardCostType", static_cast<std::int32_t>(ItemType::diamonds));
    Int(completed, "rewardCostNum", RewardUpgradeCost);
    Int(completed, "bonuses", bonuses);
    Int(completed, "bonusesMax", 3);
    Int(completed, "bonusCostType", static_cast<std::int32_t>(ItemType::diamonds));
    Int(completed, "bonusCostNum", BonusUpgradeCost);
    Long(completed, "skipPeriod", 5 * kMinuteMs);
    Int(completed, "shieldCost", Packed(ItemType::toolLocationShield, 1));
    // This length is in seconds, while the periods above are in milliseconds.
    Int(completed, "shieldSeconds", 8 * 3600);
}

// Pays the reward, starts the next wait and returns the packed rewards for the caller's
// notification. It does not test `rewardWaits` itself, so the caller has to, and the caller also
// sends the location afterwards.
std::pair<std::int32_t, std::vector<std::int32_t>> DevLocations::PayDefenceReward(MsgItems::ItemList& reply) {
    // The main reward in coins, two extras; the next one a period later.
    const std::int32_t coins = rewardUpgraded ? 80 : 50;
    wallet.Grant(ItemType::coins, coins, reply);
    wallet.Grant(ItemType::energy, 10, reply);
    wallet.Grant(ItemType::diamonds, 2, reply);
    rewardWaits = false;
    // The period is read at the moment of payment, so a shorter wait bought while one is running
    // does not move that one's end.
    rewardDueMs = reply.game_time() + (periodUpgraded ? 45 * kMinuteMs : kHourMs);
    return {Packed(ItemType::coins, coins), {Packed(ItemType::energy, 10), Packed(ItemType::diamonds, 2)}};
}

bool DevLocations::AnswerCollectAll(MsgItems::ItemList& answer) {
    // Only the first location earns defence rewards (the second is being built, the third new).
    auto& all = *answer.add_notifies();
    all.set_notification_type(static_cast<std::int32_t>(NotificationType::LocationDefenceBonusAll));
    if (!rewardWaits || TownDamaged()) {
        // The notification goes out even with nothing to pay; arg1 0 then says that no totals
        // follow.
        all.set_arg1(0);
        Engine::Log::Info("[DevServer] [Locations] collect-all: no defence reward waits");
        return true;
    }
    const auto [main, extras] = PayDefenceReward(answer);
    // The totals of each kind first, then one group per location: its id, main reward, extras.
    all.set_arg1(1 + static_cast<std::int32_t>(extras.size()));
    // Without the reward upgrade arg1 is 3 and the arguments are 50 coins, 10 energy, 2 diamonds,
    // then location 0, 50 coins, the count 2, 10 energy, 2 diamonds. With a single location the
    // totals equal its own group.
    all.add_args(main);
    for (const std::int32_t extra : extras) all.add_args(extra);
    all.add_args(0);
    all.add_args(main);
    all.add_args(static_cast<std::int32_t>(extras.size()));
    for (const std::int32_t extra : extras) all.add_args(extra);
    AddCompletedTown(answer);
    Engine::Log::Info("[DevServer] [Locations] collect-all: the defence reward of the first location is paid (1 location)");
    return true;
}

bool DevLocations::AnswerUpgrade(std::int32_t kind, MsgItems::ItemList& answer) {
    using BrisenKovald::Enums::LocationUpgrades;
    const auto upgrade = static_cast<LocationUpgrades>(kind);
    const char* name = upgrade == LocationUpgrades::Time     ? "the shorter wait"
                       : upgrade == LocationUpgrades::Reward ? "the bigger reward"
                       : upgrade == LocationUpgrades::Bonus  ? "one more bonus slot"
                                                             : nullptr;
    // An unknown kind has to leave here, because the choices below take whatever is neither time
    // nor reward for the bonus slot.
    if (name == nullptr) return false;
    // The slots start at 1 and stop at 3, so two can be bought. The same 3 is sent as
    // "bonusesMax".
    const bool further = upgrade == LocationUpgrades::Time     ? !periodUpgraded
                         : upgrade == LocationUpgrades::Reward ? !rewardUpgraded
                                                               : bonuses < 3;
    // Tested before the payment, so buying an upgrade twice costs nothing; the location is sent
    // again unchanged.
    if (!further) {
        Engine::Log::InfoF("[DevServer] [Locations] {0} of the first location is bought already", name);
        AddCompletedTown(answer);
        return true;
    }
    const std::int32_t cost = upgrade == LocationUpgrades::Time     ? PeriodUpgradeCost
                              : upgrade == LocationUpgrades::Reward ? RewardUpgradeCost
                                                                    : BonusUpgradeCost;
    if (!wallet.Pay(ItemType::diamonds, cost, answer)) {
        auto* refusal = answer.add_notifies();
        refusal->set_notification_type(static_cast<std::int32_t>(NotificationType::CantSpend));
        refusal->set_item(static_cast<std::int32_t>(ItemType::diamonds));
        // The missing amount: with a cost of 30 and 12 diamonds held it would be 18. It is worked
        // out after the failed payment and so relies on `Pay` taking nothing when it fails.
        refusal->set_arg1(static_cast<std::int32_t>(cost - wallet.Count(ItemType::diamonds)));
        Engine::Log::InfoF("[DevServer] [Locations] {0} costs {1} diamonds, the player holds {2}: refused", name, cost,
                           wallet.Count(ItemType::diamonds));
        AddCompletedTown(answer);
        return true;
    }
    if (upgrade == LocationUpgrades::Time) periodUpgraded = true;
    if (upgrade == LocationUpgrades::Reward) rewardUpgraded = true;
    if (upgrade == LocationUpgrades::Bonus) ++bonuses;
    AddCompletedTown(answer);
    Engine::Log::InfoF("[DevServer] [Locations] {0} of the first location is bought for {1} diamonds", name, cost);
    return true;
}

void DevLocations::AddBuildingTown(MsgItems::ItemList& list) const {
    MsgItems::Item& town = Add(list, BuildingTownId, ItemType::fieldLocation, {}, 1);
    Int(town, "currentProgressReward", progress);
    // Numbers the thresholds still ahead from 0. At log-in 50 and 100 are "nextProgressReward0"
    // and "nextProgressReward1"; once 50 is passed, 100 becomes number 0.
    for (std::size_t i = 0; i < thresholds.size(); ++i) Int(town, "nextProgressReward" + std::to_string(i), thresholds[i]);
    auto* flag = town.add_flag();
    flag->set_id("hasProgressReward");
    flag->set_value(!rewardsWaiting.empty());
}

// Returns true when the action belonged to the locations, even if it was refused or changed
// nothing; false leaves it unclaimed.
bool DevLocations::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (action.item() == AdvCoinsId && choice == ActionChoice::Collect) {
        // The watched advert's coins; the offer stands.
        auto& paid = *answer.add_notifies();
        paid.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::AdvReward));
        paid.set_item(Packed(ItemType::coins, kAdvCoins));
        Engine::Log::Info("[DevServer] [Locations] the advert's coins are paid");
        return true;
    }
    // The membership test does more than route the action: `AnswerBuild` looks the id up with
    // `operator[]`, which would create a building for an unknown one.
    if (buildings.count(action.item()) != 0 && choice == ActionChoice::BuyAndActivate) return AnswerBuild(action.item(), answer);
    if (action.item() == BuildingTownId && choice == ActionChoice::Collect) return AnswerProgressReward(answer);
    if (action.item() == WorldShieldId && (choice == ActionChoice::BuyAndActivate || choice == ActionChoice::Activate)) {
        // `BuyAndActivate` pays with a shield tool, `Activate` with diamonds.
        return AnswerWorldShield(choice == ActionChoice::BuyAndActivate, answer);
    }
    if (action.item() == FieldControllerId && choice == ActionChoice::Collect) return AnswerCollectAll(answer);
    if (action.item() != CompletedTownId) return false;
    if (choice == ActionChoice::Activate) return AnswerFastRepair(answer);
    // The kind of upgrade travels in arg1. The fast repair and the upgrades come before the damage
    // test below, so both are open to a damaged location.
    if (choice == ActionChoice::BuyAndActivate) return AnswerUpgrade(action.arg1(), answer);
    // Stands ahead of the two branches below, so that while the location is damaged a collect pays
    // nothing and an advert does not mark a reward as waiting.
    if (TownDamaged() && (choice == ActionChoice::Collect || choice == ActionChoice::Default)) {
        Engine::Log::Info("[DevServer] [Locations] the first location is damaged: no defence reward waits");
        AddCompletedTown(answer);
        return true;
    }
    if (choice == ActionChoice::Collect) {
        if (!rewardWaits) {
            Engine::Log::Info("[DevServer] [Locations] the defence reward of the first location is not due yet");
            AddCompletedTown(answer);
            return true;
        }
        // The defence reward: 50 (thousand) coins, or 80 upgraded, and two extras.
        auto& paid = *answer.add_notifies();
        const auto [main, extras] = PayDefenceReward(answer);
        paid.set_notification_type(static_cast<std::int32_t>(NotificationType::LocationDefenceBonus));
        paid.set_item(static_cast<std::int32_t>(ItemType::coins));
        paid.set_arg1(0);
        // The type goes out separately as the item, so arg2 takes just the low 18 bits of the
        // packed reward, at most 262143.
        paid.set_arg2(main & ((1 << 18) - 1));
        for (const std::int32_t extra : extras) paid.add_args(extra);
        AddCompletedTown(answer);
        Engine::Log::Info("[DevServer] [Locations] the defence reward of the first location is paid");
        return true;
    }
    if (choice == ActionChoice::Default) {
        // A watched advert skips the rest of the wait.
        rewardWaits = true;
        // `rewardDueMs` keeps its old value, but the item gives the present time as "timeTo" while
        // a reward waits.
        AddCompletedTown(answer);
        return true;
    }
    return false;
}

bool DevLocations::TownDamaged() const {
    // Worked out from the buildings at each call, so there is no second flag to keep in step.
    // Location 0 is the first one; damage in another location does not count.
    return std::any_of(buildings.begin(), buildings.end(), [](const auto& entry) { return entry.second.location == 0 && entry.second.damaged; });
}

bool DevLocations::AnswerRepair(std::int32_t id, MsgItems::ItemList& answer) {
    // The id must be a known building, which `Answer` has checked; the reference lets the change
    // below reach the stored state.
    Building& b = buildings[id];
    if (!wallet.Pay(ItemType::coins, RepairCost, answer)) {
        auto* refusal = answer.add_notifies();
        refusal->set_notification_type(static_cast<std::int32_t>(NotificationType::CantSpend));
        refusal->set_item(static_cast<std::int32_t>(ItemType::coins));
        refusal->set_arg1(static_cast<std::int32_t>(RepairCost - wallet.Count(ItemType::coins)));
        Engine::Log::InfoF("[DevServer] [Locations] the repair of building {0} costs {1}k coins: refused", id, RepairCost);
        AddBuilding(answer, id, b);
        return true;
    }
    // Cleared before `TownDamaged` is asked below, or the last repair would still find the
    // location damaged.
    b.damaged = false;
    // Notifications go before the items; the location, when whole again, before its building, so
    // the screen that checks its completion at the building's update finds it complete.
    auto& repaired = *answer.add_notifies();
    repaired.set_notification_type(static_cast<std::int32_t>(NotificationType::RepairedFieldItem));
    repaired.set_arg1(0);  // no tournament scores
    repaired.set_arg2(b.location);
    repaired.add_args(b.index);
    repaired.add_args(b.level);
    // With two damaged buildings, the first repair leaves this false and sends the building alone.
    // The second makes it true, so the location goes out as well and a new wait for the defence
    // reward begins.
    const bool whole = !TownDamaged();
    if (whole) {
        rewardWaits = false;
        rewardDueMs = answer.game_time() + kHourMs;
        AddCompletedTown(answer);
    }
    AddBuilding(answer, id, b);
    Engine::Log::InfoF("[DevServer] [Locations] building {0} repaired for {1}k coins{2}", id, RepairCost,
                       whole ? ": the first location is complete again" : "");
    return true;
}

bool DevLocations::AnswerFastRepair(MsgItems::ItemList& answer) {
    const std::int64_t nowMs = answer.game_time();
    // Tested before the payment, so no tool is spent on a location that is whole.
    if (!TownDamaged()) {
        // The location stays as it is (a waiting defence reward keeps waiting).
        Engine::Log::Info("[DevServer] [Locations] the first location is whole: nothing to repair");
        return true;
    }
    // One tool mends every damaged building of the first location, however many there are.
    if (!wallet.Pay(ItemType::toolRepair, 1, answer)) {
        auto* refusal = answer.add_notifies();
        refusal->set_notification_type(static_cast<std::int32_t>(NotificationType::CantSpend));
        refusal->set_item(static_cast<std::int32_t>(ItemType::toolRepair));
        refusal->set_arg1(1);
        Engine::Log::Info("[DevServer] [Locations] the fast repair takes a repair tool, the player holds none: refused");
        AddCompletedTown(answer);
        return true;
    }
    auto& repaired = *answer.add_notifies();
    repaired.set_notification_type(static_cast<std::int32_t>(NotificationType::FieldRepair));
    repaired.set_arg1(0);
    // The ids are gathered because the buildings go out after the location, and the location can
    // be sent as whole only when the loop has cleared every damage flag.
    std::vector<std::int32_t> fixed;
    for (auto& [id, b] : buildings) {
        if (b.location != 0 || !b.damaged) continue;
        b.damaged = false;
        fixed.push_back(id);
    }
    // The location, whole again, before its buildings (as a single repair sends them).
    rewardWaits = false;
    rewardDueMs = nowMs + kHourMs;
    AddCompletedTown(answer);
    // These ids came out of the map itself, so the lookup creates nothing.
    for (const std::int32_t id : fixed) AddBuilding(answer, id, buildings[id]);
    const auto count = fixed.size();
    Engine::Log::InfoF("[DevServer] [Locations] the first location is repaired with a repair tool ({0} buildings): complete again", count);
    return true;
}

bool DevLocations::AnswerBuild(std::int32_t id, MsgItems::ItemList& answer) {
    Building& b = buildings[id];
    // Has to come before the `AtTop` test. A damaged building of the first location is already at
    // its last level, so the other order would answer that it is complete and leave it broken.
    if (b.damaged) return AnswerRepair(id, answer);
    if (AtTop(b)) {
        Engine::Log::InfoF("[DevServer] [Locations] building {0} is complete: nothing to build", id);
        AddBuilding(answer, id, b);
        return true;
    }
    if (!wallet.Pay(ItemType::coins, b.cost, answer)) {
        auto* refusal = answer.add_notifies();
        refusal->set_notification_type(static_cast<std::int32_t>(NotificationType::CantSpend));
        refusal->set_item(static_cast<std::int32_t>(ItemType::coins));
        refusal->set_arg1(static_cast<std::int32_t>(b.cost - wallet.Count(ItemType::coins)));
        Engine::Log::InfoF("[DevServer] [Locations] building {0} costs {1}k coins, the player holds {2}k: refused", id, b.cost,
                           wallet.Count(ItemType::coins));
        AddBuilding(answer, id, b);
        return true;
    }
    // The next decoration of the level when one is left, else the next level.
    const auto levels = Decorations(b.table);
    // Building 120, with "3100;2000", goes from level 0 to level 1, gets its decoration, reaches
    // level 2 and gets the last decoration: four steps. At level 0 there is no entry to index,
    // hence the first test. A building at its last level that is not at its top still lacks a
    // decoration, so the other branch cannot lead past the table.
    if (b.level >= 1 && b.decorations < levels[static_cast<std::size_t>(b.level - 1)]) {
        ++b.decorations;
    } else {
        ++b.level;
        b.decorations = 0;
    }
    const std::int32_t before = progress;
    // The first location's buildings start at their top and do not get this far, so the progress
    // is the second location's alone. The cap holds it at 100 however many steps are left.
    progress = std::min(100, progress + ProgressPerBuild);
    // Notifications go before the items: the screen reads the built level from the notification.
    auto& built = *answer.add_notifies();
    built.set_notification_type(static_cast<std::int32_t>(NotificationType::BuiltFieldItem));
    built.set_arg1(StarsPerBuild);
    built.set_arg2(b.location);
    built.add_args(b.index);
    built.add_args(b.level);
    built.add_args(b.decorations);
    // A loop, since one step may pass more than one threshold. Each moves from the front of
    // `thresholds` to the end of `rewardsWaiting`, so the lists stay in rising order and a
    // threshold is rewarded once.
    while (!thresholds.empty() && thresholds.front() <= progress) {
        rewardsWaiting.push_back(thresholds.front());
        thresholds.erase(thresholds.begin());
    }
    AddBuilding(answer, id, b);
    // Sent after the thresholds have moved, so the item carries the new progress and the right
    // "hasProgressReward" flag.
    AddBuildingTown(answer);
    // May raise the player's level too; the level item joins this same reply.
    level.AddStars(StarsPerBuild, answer);
    Engine::Log::InfoF("[DevServer] [Locations] building {0} built to level {1} (decorations {2}) for {3}k coins: {4} stars, "
                       "location progress {5}% -> {6}%{7}",
                       id, b.level, b.decorations, b.cost, StarsPerBuild, before, progress,
                       rewardsWaiting.empty() ? "" : ", a progress reward waits");
    return true;
}

bool DevLocations::AnswerProgressReward(MsgItems::ItemList& answer) {
    if (rewardsWaiting.empty()) {
        Engine::Log::Info("[DevServer] [Locations] no progress reward waits");
        AddBuildingTown(answer);
        return true;
    }
    // One reward per action, the lowest threshold first. If 50 and 100 both wait, the first
    // collect pays for 50 and the flag stays on for the other.
    const std::int32_t percent = rewardsWaiting.front();
    rewardsWaiting.erase(rewardsWaiting.begin());
    // 100 (thousand) coins and 10 energy a threshold; the full location pays twice.
    const std::int32_t factor = percent >= 100 ? 2 : 1;
    auto& reward = *answer.add_notifies();
    reward.set_notification_type(static_cast<std::int32_t>(NotificationType::LocationProgressReward));
    reward.set_arg1(1);
    reward.set_arg2(percent);
    reward.add_args(Packed(ItemType::coins, 100 * factor));
    reward.add_args(Packed(ItemType::energy, 10 * factor));
    // Grants the amounts announced in the notification above; the two pairs have to change
    // together.
    wallet.Grant(ItemType::coins, 100 * factor, answer);
    wallet.Grant(ItemType::energy, 10 * factor, answer);
    AddBuildingTown(answer);
    Engine::Log::InfoF("[DevServer] [Locations] the {0}% progress reward of the second location is paid", percent);
    return true;
}

bool DevLocations::AnswerWorldShield(bool withTool, MsgItems::ItemList& answer) {
    const std::int64_t nowMs = answer.game_time();
    // Tested before the payment, so a running shield is neither paid for again nor extended. An
    // end of 0, as set at log-in, means that no shield is on, and one whose end has come can be
    // bought anew.
    if (worldShieldEnd > nowMs) {
        Engine::Log::Info("[DevServer] [Locations] the world shield is already on");
        return true;
    }
    const ItemType priceType = withTool ? ItemType::toolLocationShield : ItemType::diamonds;
    // Both prices are written again in the world shield item of `AddInitialState`, which is where
    // the client reads them; keep the two places equal.
    const std::int64_t price = withTool ? 1 : 20;
    if (!wallet.Pay(priceType, price, answer)) {
        auto* refusal = answer.add_notifies();
        refusal->set_notification_type(static_cast<std::int32_t>(NotificationType::CantSpend));
        refusal->set_item(static_cast<std::int32_t>(priceType));
        refusal->set_arg1(static_cast<std::int32_t>(price - wallet.Count(priceType)));
        Engine::Log::InfoF("[DevServer] [Locations] the world shield costs {0} {1}: refused", price, BrisenKovald::Enums::ToString(priceType));
        return true;
    }
    // The end is stored as a point in time, so the shield runs out by comparison with a later
    // reply's game time and needs no timer.
    worldShieldEnd = nowMs + 24 * kHourMs;
    MsgItems::Item& world = Add(answer, WorldShieldId, ItemType::worldShield, {.disabled = true, .active = true});
    world.set_num3(24 * kHourMs);
    Long(world, "timeTo", worldShieldEnd);
    Long(world, "duration", 24 * kHourMs);
    Engine::Log::InfoF("[DevServer] [Locations] the world shield is on for 24 hours ({0} {1})", price, BrisenKovald::Enums::ToString(priceType));
    return true;
}

void DevLocations::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    const std::pair<ItemType, ItemClass> types[] = {{ItemType::fieldController, ItemClass::fieldController},
                                                    {ItemType::fieldLocation, ItemClass::fieldLocation},
                                                    {ItemType::fieldItem, ItemClass::fieldItem},
                                                    {ItemType::locationShield, ItemClass::locationShield},
                                                    {ItemType::worldShield, ItemClass::worldShield},
                                                    {ItemType::advCoins, ItemClass::advCoins}};
    // The `StateFlags` type that produces the items' state also describes it here, which keeps the
    // descriptors and the states sent in step.
    for (const auto& [type, clazz] : types) {
        auto* desc = &Records::Describe(descriptors, type, clazz);
        StateFlags::Describe(*desc);
    }
}

void DevLocations::AddInitialState(MsgItems::ItemList& list) {
    const std::int64_t nowMs = list.game_time();
    // Starts short of the first threshold, so no progress reward waits at log-in.
    progress = 40;
    thresholds = {50, 100};
    rewardsWaiting.clear();
    worldShieldEnd = 0;
    // The first location: every building at its top. The second: one to build, one with a
    // decoration ahead, one with a level ahead. No building that can still be built holds a gift:
    // the build screen takes one there for a fault of the server's.
    buildings = {{110, {0, 0, 3, 0, "3100;2000;52", 0, false}}, {111, {0, 1, 2, 0, "2010;31", 0, false}},
                 {112, {0, 2, 1, 0, "5", 0, false}},           {120, {1, 0, 0, 0, "3100;2000", 120, false}},
                 {121, {1, 1, 1, 0, "2030;41", 200, false}},   {122, {1, 2, 1, 0, "40;10", 300, false}}};
    // An attack while the player was away broke two buildings of the first location.
    if (damagedTown) buildings[110].damaged = buildings[111].damaged = true;
    // A whole location starts with a reward ready to collect, a damaged one with none; the due
    // time below counts while no reward waits.
    rewardWaits = !damagedTown;
    rewardDueMs = nowMs + kHourMs;
    periodUpgraded = rewardUpgraded = false;
    bonuses = 1;

    Add(list, FieldControllerId, ItemType::fieldController, {});

    // Has to come after the buildings are set up, since it works out the damage from them.
    AddCompletedTown(list);
    AddBuildingTown(list);
    // The third location is sent in either case; the option merely decides whether it is disabled.
    Add(list, NewTownId, ItemType::fieldLocation, {.disabled = !newLocation}, 2);
    if (newLocation) {
        // Opened while the player was away: its gifts (type, nominal count), which the log-in's
        // resources hold already, are shown in their window.
        auto& gifts = *list.add_notifies();
        gifts.set_notification_type(static_cast<std::int32_t>(NotificationType::LocationInitial));
        gifts.set_arg1(2);
        // Type and count go out as two separate arguments, six in all, unlike the packed rewards
        // of the other notifications.
        for (const auto& [type, count] : {std::pair{ItemType::coins, 300}, std::pair{ItemType::energy, 20}, std::pair{ItemType::diamonds, 10}}) {
            gifts.add_args(static_cast<std::int32_t>(type));
            gifts.add_args(count);
        }
        Engine::Log::Info("[DevServer] [Locations] the third location is open: its gifts come with the log-in");
    }
    for (const auto& [id, b] : buildings) AddBuilding(list, id, b);

    MsgItems::Item& world = Add(list, WorldShieldId, ItemType::worldShield, {});
    // The length a purchase would give, in milliseconds. No "timeTo" is sent, as the shield is
    // off.
    world.set_num3(24 * kHourMs);
    Int(world, "priceType", static_cast<std::int32_t>(ItemType::toolLocationShield));
    Int(world, "priceNum", 1);
    Int(world, "altPriceType", static_cast<std::int32_t>(ItemType::diamonds));
    Int(world, "altPriceNum", 20);

    // The build screen's advert offer: 5 (thousand) coins for each watched advert.
    Add(list, AdvCoinsId, ItemType::advCoins, {}, Packed(ItemType::coins, kAdvCoins));

    MsgItems::Item& shield = Add(list, 131, ItemType::locationShield, {}, 0);
    // This shield runs from the log-in for 8 hours, the same length that the first location gives
    // in seconds as "shieldSeconds".
    Long(shield, "timeTo", nowMs + 8 * kHourMs);
    Long(shield, "duration", 8 * kHourMs);
}

}  // namespace Varko::DevServer
