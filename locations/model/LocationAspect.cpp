/*
 * Reads a location's state out of the named fields of its server item and sends the player's
 * actions back through ApplyAction. Simple numbers and flags are read from the item at each call,
 * while most costs, the rewards and the progress thresholds are decoded once and cached. OnUpdate
 * drops those caches, so they must not outlive the item state they were read from.
 */
#include "locations/model/LocationAspect.h"

#include <string>

#include "core/timers/AspectTime.h"
#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Locations {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::Item;
using BrisenKovald::Server::ItemUnit;

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

// Probes numbered fields until one is missing. With fields 0, 1 and 3 set to 25, 50 and 90, the
// result is 25 and 50; field 3 is never read.
std::vector<std::int32_t> ReadProgressPercents(const Item& item) {
    std::vector<std::int32_t> percents;
    // The server numbers the thresholds from 0; the first gap or negative value ends the list.
    for (std::int32_t index = 0;; ++index) {
        // The default of -1 makes a missing field end the loop, while a threshold of 0 is still
        // kept.
        const std::int32_t value = item.GetNum("nextProgressReward" + std::to_string(index), -1);
        if (value < 0) break;
        percents.push_back(value);
    }
    return percents;
}

}  // namespace

// The cache gets its reader here and runs it on the item when ProgressPercents asks for the list.
LocationAspect::LocationAspect() : progressPercents(ReadProgressPercents) {}

std::int32_t LocationAspect::LocationId() const { return Item().Num1(); }
bool LocationAspect::Locked() const { return Item().DescBool("disabled"); }
bool LocationAspect::Gift() const { return Item().DescBool("claim"); }
bool LocationAspect::NeedFix() const { return Item().DescBool("mark"); }
bool LocationAspect::Completed() const { return Item().DescBool("active"); }
bool LocationAspect::WasCompleted() const { return Item().Bit(); }

// An item without the field counts as 100 percent, not 0.
std::int32_t LocationAspect::CurrentProgressPercents() const { return Item().GetNum("currentProgressReward", 100); }
bool LocationAspect::HasProgressReward() const { return Item().GetFlag("hasProgressReward"); }
const std::vector<std::int32_t>& LocationAspect::ProgressPercents() { return progressPercents.Get(Item()); }

// Each call builds a new time object from the item's current fields, so one that a caller keeps
// does not follow later updates.
std::shared_ptr<const Client::AspectTime> LocationAspect::GiftTimeTo() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

// Unpacked at each call and returned by value, unlike the cached costs below, so it needs no
// invalidation.
ItemUnit LocationAspect::LocationShieldActivationCost() const { return ItemUnit::Unpack(Item().GetNum("shieldCost", 0)); }
std::int32_t LocationAspect::LocationShieldPeriodSeconds() const { return Item().GetNum("shieldSeconds", 0); }
std::int32_t LocationAspect::DefencePeriodGrade() const { return Item().GetNum("gradeTime", 0); }
std::int64_t LocationAspect::DefencePeriod() const { return Item().GetLong("period", 0); }
// A missing field gives -1 here, which keeps it apart from a period of 0; DefencePeriod gives 0 in
// both cases.
std::int64_t LocationAspect::DefencePeriodNext() const { return Item().GetLong("periodNext", -1); }
// Returns a reference into the cache, which OnUpdate invalidates; copy the value if it has to last
// beyond an update.
const ItemUnit& LocationAspect::DefencePeriodUpgradeCost() { return periodCost.Get(Item()); }
std::int32_t LocationAspect::DefenceRewardGrade() const { return Item().GetNum("gradeReward", 0); }
const ItemUnit& LocationAspect::DefenceReward() { return reward.Get(Item()); }
const ItemUnit& LocationAspect::DefenceRewardNext() { return rewardNext.Get(Item()); }
const ItemUnit& LocationAspect::DefenceRewardUpgradeCost() { return rewardCost.Get(Item()); }
std::int32_t LocationAspect::DefenceBonusesNum() const { return Item().GetNum("bonuses", 0); }
std::int32_t LocationAspect::DefenceBonusesNumMax() const { return Item().GetNum("bonusesMax", 0); }
std::int64_t LocationAspect::SkipPeriod() const { return Item().GetLong("skipPeriod", 0); }
const ItemUnit& LocationAspect::DefenceBonusUnlockCost() { return bonusCost.Get(Item()); }

// Like the other actions below, it logs the location and hands a choice to ApplyAction without
// changing any field here; the getters show a new state once the item itself changes.
void LocationAspect::CollectReward() {
    Engine::Log::InfoF("[LocationAspect] [CollectReward] [{0}]", LocationId());
    ApplyAction(Enums::ActionChoice::Collect);
}

void LocationAspect::FastRepair() {
    Engine::Log::InfoF("[LocationAspect] [FastRepair] [{0}]", LocationId());
    ApplyAction(Enums::ActionChoice::Activate);
}

// The shield uses Select because Activate already stands for the fast repair; the choice alone
// tells these actions apart.
void LocationAspect::ActivateLocationShield() {
    Engine::Log::InfoF("[LocationAspect] [ActivateLocationShield] [{0}]", LocationId());
    ApplyAction(Enums::ActionChoice::Select);
}

void LocationAspect::WatchAd() {
    Engine::Log::InfoF("[LocationAspect] [WatchAd] [{0}]", LocationId());
    ApplyAction(Enums::ActionChoice::Default);
}

void LocationAspect::ResetNewCards() {
    Engine::Log::InfoF("[LocationAspect] [ResetNewCards] [{0}]", LocationId());
    ApplyAction(Enums::ActionChoice::MarkRead);
}

// The one action with an argument: the upgrade kind travels as its enum number, so one choice
// covers all the kinds.
void LocationAspect::Upgrade(Enums::LocationUpgrades kind) {
    Engine::Log::InfoF("[LocationAspect] [Upgrade] [{0}]", LocationId());
    ApplyAction(Enums::ActionChoice::BuyAndActivate, static_cast<std::int32_t>(kind));
}

// Every cached value has to be invalidated here. A new cache left out of this list would go on
// returning what it read from the earlier item state.
void LocationAspect::OnUpdate() {
    periodCost.Invalidate();
    reward.Invalidate();
    rewardNext.Invalidate();
    rewardCost.Invalidate();
    bonusCost.Invalidate();
    progressPercents.Invalidate();
    // These getters read the item directly, so the line shows the updated state and fills none of
    // the caches just dropped.
    Engine::Log::InfoF("FieldLocation [{0}][T{1} R{2} B{3}] Completed={4}, NeedFix={5}, Reward={6}", LocationId(),
                       DefencePeriodGrade(), DefenceRewardGrade(), DefenceBonusesNum(), Bool(Completed()),
                       Bool(NeedFix()), Bool(Gift()));
    // Called last, so that anything reading the getters from the base update on decodes fresh
    // values.
    AspectBase::OnUpdate();
}

}  // namespace Varko::Locations
