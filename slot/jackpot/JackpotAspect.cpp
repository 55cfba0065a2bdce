/*
 * Reads one jackpot's state straight from its item and passes the player's actions on as requests,
 * so no getter shows a result before the item itself changes. The shop lookups match a lot's units
 * by this jackpot's own item type. Creation names the timer under which the owning actor then
 * stores the period.
 */
#include "slot/jackpot/JackpotAspect.h"

#include <limits>

#include "core/features/IShopCatalog.h"
#include "core/timers/AspectTime.h"
#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Jackpot {

namespace Enums = BrisenKovald::Enums;

std::int32_t JackpotAspect::JackpotType() const { return static_cast<std::int32_t>(Item().Type()); }
std::int32_t JackpotAspect::GoldBars() const { return Item().Num1(); }
std::int32_t JackpotAspect::RouletteIndex() const { return Item().Num2(); }
// Falls back to the current gold, and the stage below to the current stage, so an item without a
// last-seen value shows no difference between seen and reached.
std::int32_t JackpotAspect::LastSeenNum() const { return Item().GetNum("lastSeen", Item().Num1()); }
std::int32_t JackpotAspect::LastSeenRouletteIndex() const { return Item().GetNum("lastSeenRoulette", Item().Num2()); }
std::int32_t JackpotAspect::Rolls() const { return Item().GetNum("rolls", 0); }
std::int32_t JackpotAspect::RollsMaxBase() const { return Item().GetNum("rollsMax", 0); }

// The sum is taken in 64 bits, so 2147483647 base spins and 5 added ones give 2147483647 and not a
// negative count.
std::int32_t JackpotAspect::RollsMax() const {
    // Both come from the server; their sum saturates rather than wrapping.
    const std::int64_t sum = static_cast<std::int64_t>(RollsMaxBase()) + Item().GetNum("rollsAdded", 0);
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

std::int32_t JackpotAspect::CanAddByAd() const { return Item().GetNum("addByAd", 0); }
bool JackpotAspect::CanAddRolls() const { return Item().Bit(); }
bool JackpotAspect::Active() const { return Item().DescBool("active"); }
std::string JackpotAspect::VisualStyle() const { return Item().DescStringOrNull("visualStyle").value_or(std::string()); }
std::int32_t JackpotAspect::SortIndex() const { return Item().DescInt("sortIndex"); }

std::shared_ptr<const Client::AspectTime> JackpotAspect::Period() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

void JackpotAspect::MarkSeen() { ApplyAction(Enums::ActionChoice::MarkRead); }
void JackpotAspect::Roll() { ApplyAction(Enums::ActionChoice::Activate); }
void JackpotAspect::AdvWatched() { ApplyAction(Enums::ActionChoice::Watched); }
void JackpotAspect::Finish() { ApplyAction(Enums::ActionChoice::Collect); }

// The catalogue narrows the lots by group and type first; the units are still checked, because
// only a lot that holds this jackpot's type counts. Null entries in the list are skipped.
const Features::IShopLot* JackpotAspect::GetPurchaseLotOrNull(const Features::IShopCatalog* catalog) const {
    if (!CanAddRolls() || catalog == nullptr) return nullptr;
    const auto group = Item().DescStringOrNull("group");
    const auto type = static_cast<Enums::ItemType>(JackpotType());
    const auto* lots = catalog->GetGroupOrNull(group.value_or(std::string()), type);
    if (lots == nullptr) return nullptr;
    for (const Features::IShopLot* lot : *lots) {
        if (lot == nullptr) continue;
        for (const auto& unit : lot->Items()) {
            if (unit.PackedType() == JackpotType()) return lot;
        }
    }
    return nullptr;
}

// Takes the first matching unit alone: units of 5 and 3 spins of this type in one lot give 5, not
// 8.
std::int32_t JackpotAspect::GetRollsFromLot(const Features::IShopLot& lot) const {
    for (const auto& unit : lot.Items()) {
        if (unit.PackedType() == JackpotType()) return static_cast<std::int32_t>(unit.Num());
    }
    return 0;
}

void JackpotAspect::OnCreate() {
    Engine::Log::InfoF("Create JackpotAspect {0}#{1}", Enums::ToString(Item().Type()), Item().Id());
    // Must come before the base call, which tells the actor: `PersonalJackpot::OnCreate` reads
    // `TimerId` to set the timer and would otherwise use an empty name.
    timerId = "JackpotAspect_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

}  // namespace Varko::Jackpot
