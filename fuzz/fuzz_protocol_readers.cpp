// The readers of server records: every notification layout over one ItemNotify, and every item
// record reader over one Item, as the client reads what the server sends.
//
// Input: byte 0 picks notification (even) or item record (odd); the rest is the message's bytes.

#include <cstddef>
#include <cstdint>

#include "core/items.pb.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "server/protocol/ItemRecordReader.h"
#include "server/protocol/NotificationReaders.h"

namespace {

using namespace VarkoFuzz;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace N = BrisenKovald::Protocol::Notifications;
namespace F = BrisenKovald::Protocol::ItemFixedFields;

// Both seeds start with the selector byte that LLVMFuzzerTestOneInput tests: 0 sends the first to
// the notification readers, 1 sends the second to the item readers.
std::vector<Bytes> Seeds() {
    Items::ItemNotify notify;
    for (int a : {1, 2, 3, 9, 4, 5}) notify.add_args(a);
    notify.set_item(2);
    notify.set_arg1(10);
    notify.set_arg2(3);
    // This 12.9 is the value the seed hands to N::TruncateScores at the end of the notification
    // branch.
    notify.set_arg3(5);
    notify.set_arg4(12.9);
    notify.set_arg5(50);
    Bytes n = {0};
    const Bytes nb = ToBytes(notify.SerializeAsString());
    n.insert(n.end(), nb.begin(), nb.end());
    Items::Item item;
    item.set_id(5);
    item.set_type(3);
    item.set_num1(10);
    item.set_num2(20);
    // One named entry is needed here: the loop over item.num() makes all the ItemRecordReader
    // calls, so without it this seed would exercise none of them.
    auto* named = item.add_num();
    named->set_id("timeTo");
    named->set_value(7);
    Bytes i = {1};
    const Bytes ib = ToBytes(item.SerializeAsString());
    i.insert(i.end(), ib.begin(), ib.end());
    return {n, i};
}

// The fold over the comma operator calls Read of each listed type in list order on the same
// message. Results are dropped, and nothing here catches, so an exception from a reader ends the
// run as a crash.
template <typename... Readers>
void ReadAll(const Items::ItemNotify& notify) {
    ((void)Readers::Read(notify), ...);
}

}  // namespace

// The log calls set this thread as the main one, so lines logged by the readers are delivered at
// once instead of piling up from input to input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked(Seeds());
    QuietProtobuf();
    Engine::Log::SetMainThread();
    Engine::Log::SetEcho(false);
    return 0;
}

// Byte 0 counts only by its lowest bit: 0x2A goes to the notifications, 0x07 to the items. An
// empty input has no such byte and must leave before data[0] is read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if ((data[0] & 1) == 0) {
        Items::ItemNotify notify;
        if (!notify.ParseFromArray(data + 1, int(size - 1))) return 0;
        // The notification type is not consulted, so each layout also meets messages shaped for
        // another one, including those with too few args.
        ReadAll<N::CantSpendNotify, N::PurchaseStatusNotify, N::BanditResultNotify, N::ChallengeBanditResultNotify,
                N::ActionCollectResultNotify, N::RewardsNotify, N::LocationInitialNotify, N::LocationProgressRewardNotify,
                N::ActionRaidResultNotify, N::ActionRaidFinishNotify, N::ActionRaidDamageNotify,
                N::PersonalEventBanditNotify, N::ActionAttackResultNotify, N::ActionAttackDamageNotify,
                N::SectorRewardNotify, N::ValueNotify, N::PyramidNotify, N::ShuffleRoundResultNotify,
                N::LocationDefenceBonusNotify, N::LocationDefenceBonusAllNotify, N::ShuffleConvertNotify,
                N::ShuffleGameCompleteNotify, N::ShuffleChatMessageNotify, N::ChallengeNoTokensNotify,
                N::VarkoBoxOpenedNotify, N::MiniTournamentProgressNotify, N::DailyBonusRewardNotify>(notify);
        (void)N::TruncateScores(notify.arg4());
        return 0;
    }
    Items::Item item;
    if (!item.ParseFromArray(data + 1, int(size - 1))) return 0;
    (void)F::ReadEnergy(item);
    (void)F::ReadCoins(item);
    (void)F::ReadLevel(item);
    (void)F::ReadBandit(item);
    (void)F::ReadBonus(item);
    (void)F::ReadFieldItem(item);
    (void)F::ReadActionAttack(item);
    (void)F::ReadJournalEntry(item);
    (void)F::ReadTournament(item);
    using R = BrisenKovald::Protocol::ItemRecordReader;
    // Names come from the message itself, so lookups reach entries that exist without the search
    // having to guess matching strings. A repeated id is simply looked up again.
    for (const auto& named : item.num()) {
        (void)R::GetNum(item, named.id(), 0);
        (void)R::GetLong(item, named.id(), 0);
        (void)R::GetFlag(item, named.id());
        (void)R::GetAmount(item, named.id(), named.id());
        (void)R::GetAmountList(item, named.id(), named.id());
    }
    return 0;
}
