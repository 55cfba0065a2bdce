/*
 * Keeps the state of one gold jackpot and turns the player's actions into item updates. Gold comes
 * in through `Follow`, which reads the slot machine's result out of a reply that is already
 * filled; roulette spins, the advert and the collect come in through `Answer`. Both send the
 * jackpot as a whole item built by `JackpotItem`, so a counter has to change before that call.
 * Once `collected` is set, neither of them does anything more and `AddItems` leaves the jackpot
 * out.
 */
#include "tools/devserver/DevJackpot.h"

#include <algorithm>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "peers/items/StateFlags.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Records::NamedInt;
using Records::NamedLong;

namespace {

constexpr std::int32_t kRollsMax = 3;
constexpr std::int64_t kDayMs = 86'400'000;

}  // namespace

void DevJackpot::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const {
    auto* desc = &Records::Describe(list, ItemType::jackpotB1, ItemClass::jackpot);
    BrisenKovald::Peers::StateFlags::Describe(*desc);
    for (const auto& [id, text] : {std::pair{"visualStyle", "gold"}, std::pair{"group", "jackpot_spins"}}) {
        auto* custom = desc->add_customs();
        custom->set_id(id);
        custom->set_str(text);
    }
    auto* sort = desc->add_customs();
    sort->set_id("sortIndex");
    sort->set_num(1);
}

// Until the first action fixes `periodEndMs`, "timeTo" slides along a day ahead of `nowMs`.
MsgItems::Item DevJackpot::JackpotItem(std::int64_t nowMs) const {
    MsgItems::Item item;
    item.set_id(ItemId);
    item.set_type(static_cast<std::int32_t>(ItemType::jackpotB1));
    item.set_state(BrisenKovald::Peers::StateFlags{.active = true}.State());
    item.set_num1(gold);
    item.set_num2(StageOf(gold));
    item.set_bit(true);  // more spins may be added
    NamedInt(item, "rolls", rolls);
    NamedInt(item, "rollsMax", kRollsMax);
    NamedInt(item, "rollsAdded", rollsAdded);
    NamedInt(item, "addByAd", addByAd);
    NamedLong(item, "timeTo", periodEndMs != 0 ? periodEndMs : nowMs + kDayMs);
    NamedLong(item, "duration", 7 * kDayMs);
    return item;
}

void DevJackpot::AddItems(ItemList& list, std::int64_t nowMs) const {
    if (!collected) *list.add_changed() = JackpotItem(nowMs);
}

bool DevJackpot::Answer(const MsgItems::ApplyAction& action, ItemList& answer, std::int64_t nowMs) {
    if (action.item() != ItemId || collected) return false;
    // The first action on the jackpot starts its day; later ones leave the end alone.
    if (periodEndMs == 0) periodEndMs = nowMs + kDayMs;
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (choice == ActionChoice::Activate) {
        // `rolls` counts the spins used, so an advert raises the limit instead: 3 at first, 5 once
        // it is watched. A refused spin still returns true, as the action was the jackpot's.
        if (rolls >= kRollsMax + rollsAdded) {
            Engine::Log::Info("[DevServer] [Jackpot] no spins left: the spin changes nothing");
            return true;
        }
        ++rolls;
        // Both bounds are inclusive, hence `Sectors - 1`.
        const auto sector = static_cast<std::int32_t>(std::uniform_int_distribution<int>(0, Sectors - 1)(random));
        *answer.add_changed() = JackpotItem(nowMs);
        auto* result = answer.add_notifies();
        result->set_notification_type(static_cast<std::int32_t>(NotificationType::PersonalJackPot));
        result->set_arg1(sector);
        Engine::Log::InfoF("[DevServer] [Jackpot] spin {0}: sector {1}", rolls, sector);
    } else if (choice == ActionChoice::Watched) {
        // Moving the spins out of `addByAd` makes a second advert add nothing.
        rollsAdded += addByAd;
        addByAd = 0;
        *answer.add_changed() = JackpotItem(nowMs);
        Engine::Log::InfoF("[DevServer] [Jackpot] advert watched: {0} spins added", rollsAdded);
    } else if (choice == ActionChoice::Collect) {
        collected = true;
        answer.add_deleted(ItemId);
        Engine::Log::Info("[DevServer] [Jackpot] collected: the jackpot is removed");
    } else {
        *answer.add_changed() = JackpotItem(nowMs);
    }
    return true;
}

// Takes the last limit reached, so the limits must stand in rising order: 140 passes 0 and 100 but
// not 250, which gives stage 1.
std::int32_t DevJackpot::StageOf(std::int32_t gold) {
    std::int32_t stage = 0;
    for (std::size_t i = 0; i < StageLimits.size(); ++i) {
        if (gold >= StageLimits[i]) stage = static_cast<std::int32_t>(i);
    }
    return stage;
}

void DevJackpot::Follow(const MsgItems::ApplyAction& action, ItemList& reply) {
    if (collected || action.item() != DevBandit::SlotItemId || action.choice() != static_cast<std::int32_t>(ActionChoice::Activate)) return;
    for (const auto& notify : reply.notifies()) {
        // The result's arg2 is the bet the spin was paid with; a refused spin has none.
        if (notify.notification_type() != static_cast<std::int32_t>(NotificationType::BanditResult)) continue;
        // The stage before the gold is added, to notice a rise. From 140, three spins at bet 1
        // give 180, 220 and 260, and the third passes 250.
        const std::int32_t stage = StageOf(gold);
        gold += GoldPerBet * std::max(0, notify.arg2());
        // A line of jackpot symbols pays its gold bars on top.
        if (notify.item() == static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::goldbar)) gold += std::max(0, notify.arg1());
        if (StageOf(gold) > stage) {
            Engine::Log::InfoF("[DevServer] [Jackpot] stage {0} reached at {1} gold bars", StageOf(gold), gold);
            auto* rise = reply.add_notifies();
            rise->set_notification_type(static_cast<std::int32_t>(NotificationType::PersonalJackPotStage));
            rise->set_item(ItemId);
            rise->set_arg1(StageOf(gold));
        }
        *reply.add_changed() = JackpotItem(reply.game_time());
        // The loop has to end here, because a stage notification may just have been appended to
        // the very list it walks.
        return;
    }
}

}  // namespace Varko::DevServer
