/*
 * Plays the server's side of a mini tournament for the dev client: a running tournament whose
 * token count opens chests, and optionally a finished cup with a prize to collect. The stored
 * `item` holds the running state; `AddItems` fills it, then `AddTokens` and `CollectChest` change
 * it and copy it whole into their answers. Its bit mirrors `ChestReady()`, so it has to be set
 * again after each change to the tokens or to `nextChest`. Coins go through the wallet, which puts
 * its own change into the same answer.
 */
#include "tools/devserver/DevMiniTournament.h"

#include <string>
#include <tuple>

#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/minitournament_shared.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevWallet.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {
namespace {

namespace MsgMini = ::com::brisenkovald::game::protocol::MsgMiniTournamentShared;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Records::AddItem;
using Records::NamedInt;
using Records::NamedLong;
using Records::Packed;

constexpr std::int64_t kHourMs = 3'600'000;

/// Adds `coins` (thousands) to the player's coins item and puts it in the answer.
void PayCoins(DevWallet* wallet, std::int32_t coins, DevMiniTournament::ItemList& answer) {
    // Without a wallet no coins are granted, but the collect that called this still goes through:
    // the chest counts as taken or the cup is removed.
    if (wallet != nullptr) wallet->Grant(ItemType::coins, coins, answer);
}

}  // namespace

void DevMiniTournament::Describe(Records::DescriptorList& descriptors) {
    Records::Describe(descriptors, ItemType::miniTournamentStarter, ItemClass::miniTournament);
    Records::Describe(descriptors, ItemType::miniTournamentCup, ItemClass::miniTournamentCup);
}

// Each call starts the tournament over: tokens return to `StartTokens`, the chests to the first
// one, and the times are counted from `nowMs`.
void DevMiniTournament::AddItems(ItemList& list, std::int64_t nowMs) {
    // The standings show from 5 tokens; six hours left of a day.
    item.Clear();
    item.set_id(ItemId);
    item.set_type(static_cast<std::int32_t>(ItemType::miniTournamentStarter));
    item.set_name(Style);
    item.set_num1(StartTokens);
    NamedInt(item, "min", 5);
    NamedInt(item, "flags", 1);  // intro seen
    NamedLong(item, "timeTo", nowMs + 6 * kHourMs);
    NamedLong(item, "duration", 24 * kHourMs);
    // Reset before the bit is set, since `ChestReady()` reads both `nextChest` and the token count
    // stored above.
    nextChest = 0;
    item.set_bit(ChestReady());
    *list.add_changed() = item;

    // `finishedCup` stays as it is when the cup is collected, so the next call hands the cup out
    // again.
    cupHeld = finishedCup;
    if (!cupHeld) return;
    // Yesterday's, finished second of three with 42 tokens; its prize is the second place's.
    Item& cup = AddItem(list, CupItemId, ItemType::miniTournamentCup);
    cup.set_name(Style);
    // Places count from zero (second is 1), which lets the place index `PlaceCoins` directly.
    cup.set_num1(CupPlace);
    cup.set_num2(42);
    cup.set_num3(nowMs - 18 * kHourMs);
    NamedInt(cup, "placeRewardsNum", static_cast<std::int32_t>(PlaceCoins.size()));
    // The other two contestants, under numbered names: `id0` = 3001 with `s0` = 55, `id1` = 3002
    // with `s1` = 30. The player's 42 lies between them, which agrees with the second place.
    for (const auto& [n, id, score] : {std::tuple{0, std::int64_t{3001}, 55}, std::tuple{1, std::int64_t{3002}, 30}}) {
        NamedLong(cup, ("id" + std::to_string(n)).c_str(), id);
        NamedInt(cup, ("s" + std::to_string(n)).c_str(), score);
    }
    cup.add_nums(Packed(ItemType::coins, PlaceCoins[CupPlace]));
}

void DevMiniTournament::SendMessages(std::int64_t playerId, const std::function<void(const google::protobuf::Message&)>& send) {
    MsgMini::Contestants contestants;
    // Ids and scores travel as two parallel lists, so both must be added in the same pass to keep
    // their positions matched.
    for (const auto& [id, score] : {std::pair<std::int64_t, std::int32_t>{3001, 20}, {playerId, StartTokens}, {3002, 8}}) {
        contestants.add_user_id(id);
        contestants.add_score(score);
    }
    send(contestants);

    MsgMini::Rewards rewards;
    for (const std::int32_t coins : PlaceCoins) rewards.add_place()->add_packed_list(Packed(ItemType::coins, coins));
    // Entry n of both progress lists describes chest n, the same index `CollectChest` reports in
    // `arg1`.
    for (const Chest& chest : Chests) {
        rewards.add_progress_score(chest.tokens);
        rewards.add_progress_reward()->add_packed_list(Packed(ItemType::coins, chest.coins));
    }
    send(rewards);
}

// Looks only at the next uncollected chest, so chests are taken in their order in `Chests`. The
// bounds check has to come first: after the last chest `nextChest` equals the size, and the index
// would be out of range.
bool DevMiniTournament::ChestReady() const { return nextChest < Chests.size() && item.num1() >= Chests[nextChest].tokens; }

void DevMiniTournament::AddTokens(std::int32_t tokens, ItemList& answer) {
    item.set_num1(item.num1() + tokens);
    // Read before the bit is replaced, so that the log reports only the change to ready and stays
    // quiet when tokens arrive while a chest already waits.
    const bool was = item.bit();
    item.set_bit(ChestReady());
    if (item.bit() && !was) {
        Engine::Log::InfoF("[DevServer] [MiniTournament] {0} tokens: chest {1} is ready", item.num1(), nextChest);
    }
    *answer.add_changed() = item;
}

bool DevMiniTournament::Answer(const ApplyAction& action, ItemList& answer) {
    if (action.choice() != static_cast<std::int32_t>(ActionChoice::Collect)) return false;
    // A cleared item has id 0, so a chest collect is accepted only once `AddItems` has filled the
    // item. The answer is true even if no chest is ready, because `CollectChest` replies to that
    // case itself.
    if (action.item() == ItemId && item.id() != 0) {
        CollectChest(answer);
        return true;
    }
    // A second collect of the cup finds `cupHeld` false and falls through to the unhandled result.
    if (action.item() == CupItemId && cupHeld) {
        CollectCup(answer);
        return true;
    }
    return false;
}

void DevMiniTournament::CollectChest(ItemList& answer) {
    if (!ChestReady()) {
        Engine::Log::WarningF("[DevServer] [MiniTournament] no chest is ready at {0} tokens", item.num1());
        *answer.add_changed() = item;
        return;
    }
    // `index` keeps the chest being paid while `nextChest` moves on, so the bit set below already
    // speaks of the following chest.
    const std::size_t index = nextChest++;
    const Chest& chest = Chests[index];
    PayCoins(wallet, chest.coins, answer);
    // A spin that passed two chests leaves the bit set: the client collects the next one too.
    item.set_bit(ChestReady());
    *answer.add_changed() = item;
    auto* notify = answer.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(NotificationType::MiniTournamentProgress));
    notify->set_item(ItemId);
    notify->set_arg1(static_cast<std::int32_t>(index));
    notify->add_args(Packed(ItemType::coins, chest.coins));
    Engine::Log::InfoF("[DevServer] [MiniTournament] chest {0} collected: coins +{1}k", index, chest.coins);
}

void DevMiniTournament::CollectCup(ItemList& answer) {
    // Cleared along with the deletion sent below, so the prize is paid once per cup handed out.
    cupHeld = false;
    PayCoins(wallet, PlaceCoins[CupPlace], answer);
    answer.add_deleted(CupItemId);
    Engine::Log::InfoF("[DevServer] [MiniTournament] cup collected: place {0}, coins +{1}k; the cup is removed", CupPlace + 1,
                       PlaceCoins[CupPlace]);
}

}  // namespace Varko::DevServer
