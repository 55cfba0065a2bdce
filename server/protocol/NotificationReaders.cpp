/*
 * Converts item notifications into typed values, one Read function per layout. Kinds with fixed
 * positions or server-given counts in args go through an ArgsReader, which checks bounds,
 * substitutes 0 and remembers that something was missing; the others copy fields or the whole list
 * directly. A reader makes all its reads first, then copies IsShort where the result carries it,
 * and calls WarnIfShort last. The warning counts are the one piece of shared state here, guarded
 * by a mutex and replaceable through WarningCountsScope.
 */
#include "server/protocol/NotificationReaders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>

#include "core/items.pb.h"
#include "engine/Log.h"

namespace BrisenKovald::Protocol::Notifications {

// Keeps a reference to the notification and the bare kind pointer, so both must outlive the
// reader. The entry count is taken once here, so args must not shrink while the reader is in use.
ArgsReader::ArgsReader(const Notify& notify, const char* kind)
    : m_notify(notify), m_kind(kind), m_count(notify.args_size()) {}

int32_t ArgsReader::At(int64_t index) {
    // The index is 64-bit so that callers can add offsets to server-given numbers without
    // overflow; it is narrowed to int only after this check.
    if (index < 0 || index >= m_count) {
        m_short = true;
        return 0;
    }
    return m_notify.args(static_cast<int>(index));
}

std::vector<int32_t> ArgsReader::Slice(int64_t start, int64_t length) {
    std::vector<int32_t> out;
    if (length < 0 || start < 0) {
        // A negative start with length 0 asks for nothing and so does not count as short.
        m_short = m_short || length != 0;
        return out;
    }
    // The loop is bounded by the list rather than by the requested length, so a huge count costs
    // nothing. Slice(4, 3) on six values returns positions 4 and 5 and marks the reader short.
    const int64_t end = std::min<int64_t>(start + length, m_count);
    if (start + length > m_count) {
        m_short = true;
    }
    for (int64_t i = start; i < end; ++i) {
        out.push_back(m_notify.args(static_cast<int>(i)));
    }
    return out;
}

// The header only declares this type. Its unique_ptr needs the complete type to delete it, which
// is why the scope's constructor and destructor are defined below this point.
struct ArgsReader::WarningCountsScope::Counts {
    std::unordered_map<std::string, int64_t> byKind;
};

namespace {

using Counts = ArgsReader::WarningCountsScope::Counts;

// Guards both the choice of the active set and the contents of its map.
std::mutex g_countsMutex;
Counts g_processCounts;
Counts* g_counts = &g_processCounts;  // guarded by g_countsMutex

}  // namespace

ArgsReader::WarningCountsScope::WarningCountsScope() : m_counts(std::make_unique<Counts>()) {
    std::lock_guard<std::mutex> lock(g_countsMutex);
    // The previous set is remembered so that scopes can nest; they must end in reverse order, or
    // g_counts would point at a set already freed.
    m_previous = g_counts;
    g_counts = m_counts.get();
}

ArgsReader::WarningCountsScope::~WarningCountsScope() {
    std::lock_guard<std::mutex> lock(g_countsMutex);
    // Runs before the member m_counts is destroyed, so g_counts has left this scope's set by the
    // time that set is freed.
    g_counts = m_previous;
}

void ArgsReader::WarnIfShort() const {
    if (!m_short) {
        return;
    }
    // A server that sends one malformed kind tends to send it every time: the first lines of each
    // kind are logged, then one in a thousand, with the running count.
    int64_t count = 0;
    {
        std::lock_guard<std::mutex> lock(g_countsMutex);
        // A kind seen for the first time starts from 0 and so counts 1. Only the counting is done
        // under the lock; the log call comes after it is released.
        count = ++g_counts->byKind[m_kind];
    }
    // Logs occurrences 1 to 10, then 1000, 2000 and so on; 11 to 999 pass silently.
    if (count <= 10 || count % 1000 == 0) {
        Engine::Log::WarningF(
            "[ItemNotify] {0}: args has {1} entries, fewer than its layout reads; missing ones read 0 (#{2})", m_kind,
            m_count, count);
    }
}

int64_t TruncateScores(double value) {
    // NaN fails every comparison below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMax = 9223372036854775807.0; // rounds to 2^63
    // The comparison includes equality because 2^63 itself is one more than int64 can hold. Values
    // that pass both limits are cut toward zero: 3.9 gives 3 and -3.9 gives -3.
    if (value >= kMax) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value <= -kMax) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

namespace {

std::vector<int32_t> AllArgs(const Notify& notify) {
    return {notify.args().begin(), notify.args().end()};
}

std::array<int32_t, 3> Three(ArgsReader& args, int start) {
    return {args.At(start), args.At(start + 1), args.At(start + 2)};
}

} // namespace

CantSpendNotify CantSpendNotify::Read(const Notify& n) {
    // The braces fill fields in their declaration order, here and in the similar readers below, so
    // reordering fields of the same type in the header would swap their values without a compile
    // error.
    return {n.item(), n.arg1()};
}

PurchaseStatusNotify PurchaseStatusNotify::Read(const Notify& n) {
    return {n.arg1(), n.name(), AllArgs(n)};
}

BanditResultNotify BanditResultNotify::Read(const Notify& n) {
    ArgsReader args(n, "BanditResult");
    BanditResultNotify r;
    r.reels = Three(args, 0);
    r.energyReturned = args.At(3);
    // The chain part is optional: with exactly four entries chainIndex stays -1, chainFactor stays
    // 1, and the reading is not short.
    if (args.Count() >= 5) {
        r.chainIndex = args.At(4);
        // Factors start at position 5. With eight entries, chain index 1 reads position 6, while
        // index 9 gives min(14, 7) and reads position 7. The sum is made in 64 bits because an
        // index near the int32 limit would overflow, and a negative index leaves the factor at 1.
        if (r.chainIndex >= 0) {
            // A chain index beyond the list takes the last entry.
            r.chainFactor = args.At(std::min<int64_t>(int64_t{r.chainIndex} + 5, args.Count() - 1));
        }
    }
    r.winType = n.item();
    r.added = n.arg1();
    r.base = n.arg3();
    r.full = n.arg5();
    r.bet = n.arg2();
    r.scores = TruncateScores(n.arg4());
    // Taken after the last read from args, since those reads are what set the mark.
    r.isShort = args.IsShort();
    args.WarnIfShort();
    return r;
}

ChallengeBanditResultNotify ChallengeBanditResultNotify::Read(const Notify& n) {
    ArgsReader args(n, "ChallengeBanditResult");
    ChallengeBanditResultNotify r;
    r.challengeId = n.arg1();
    r.reels = Three(args, 0);
    r.tokensAdded = args.At(3);
    r.tokensWon = args.At(4);
    r.bet = n.arg2();
    r.winType = n.item();
    // Both factors are widened before multiplying: 100000 times 50000 is 5000000000, beyond int32.
    r.base = int64_t{n.arg2()} * int64_t{n.arg3()};
    r.added = n.arg5();
    r.full = n.arg5();
    r.scores = TruncateScores(n.arg4());
    r.isShort = args.IsShort();
    args.WarnIfShort();
    return r;
}

ActionCollectResultNotify ActionCollectResultNotify::Read(const Notify& n) {
    ArgsReader args(n, "ActionCollectResult");
    ActionCollectResultNotify r;
    r.result = n.arg1();
    // Position in args of the next pair; it stays 0 unless a set box reward has used up the first
    // entry.
    int64_t pos = 0;
    if (r.result == 2) {
        // The pairs follow the box reward's count only when that reward holds something; an empty
        // box reward (no type or no count) has them from the start.
        r.boxReward = {n.item(), args.At(0)};
        if (r.boxReward.IsSet()) pos = 1;
    }
    // arg3 pairs follow; the count is the server's, the list bounds the loop.
    const int64_t pairs = n.arg3();
    // A negative count is only logged; the loop below then does not run and extras stays empty.
    if (pairs < 0) {
        Engine::Log::WarningF("[ItemNotify] ActionCollectResult: negative pair count {0}", pairs);
    }
    for (int64_t i = 0; i < pairs; ++i, pos += 2) {
        // Both halves of a pair must be present. With three entries starting at 0 and a count of
        // 2, the first pair is kept and the lone third value dropped. Leaving here also keeps a
        // huge count from looping on past the list.
        if (pos + 1 >= args.Count()) {
            (void)args.At(pos + 1); // marks the list short
            break;
        }
        r.extras.push_back({args.At(pos), args.At(pos + 1)});
    }
    args.WarnIfShort();
    return r;
}

RewardsNotify RewardsNotify::Read(const Notify& n) {
    return {AllArgs(n)};
}

LocationInitialNotify LocationInitialNotify::Read(const Notify& n) {
    LocationInitialNotify r;
    r.locationId = n.arg1();
    // The whole list is read as pairs with no count from the server; an odd last value is skipped
    // without a warning.
    for (int i = 0; i + 1 < n.args_size(); i += 2) {
        r.gifts.push_back({n.args(i), n.args(i + 1)});
    }
    return r;
}

LocationProgressRewardNotify LocationProgressRewardNotify::Read(const Notify& n) {
    return {n.arg1(), n.arg2(), AllArgs(n)};
}

ActionRaidResultNotify ActionRaidResultNotify::Read(const Notify& n) {
    return {{n.item(), n.arg1()}};
}

ActionRaidFinishNotify ActionRaidFinishNotify::Read(const Notify& n) {
    return {{n.item(), n.arg1()}, n.arg2()};
}

ActionRaidDamageNotify ActionRaidDamageNotify::Read(const Notify& n) {
    return {{n.item(), n.arg1()}, n.arg5()};
}

PersonalEventBanditNotify PersonalEventBanditNotify::Read(const Notify& n) {
    return {{n.item(), n.arg1()}, n.arg3()};
}

ActionAttackResultNotify ActionAttackResultNotify::Read(const Notify& n) {
    ArgsReader args(n, "ActionAttackResult");
    ActionAttackResultNotify r;
    r.shotResult = n.arg1();
    r.buildingIndex = n.arg2();
    r.reward = {n.item(), n.arg3()};
    r.newLevel = args.At(0);
    r.decoration = args.At(1);
    r.damaged = n.flag1();
    // The side reward is optional, so a list of two entries is complete. With exactly three, its
    // second value reads 0 and the warning is logged.
    if (args.Count() > 2) {
        r.hasSideReward = true;
        r.sideReward = {args.At(2), args.At(3)};
    }
    args.WarnIfShort();
    return r;
}

ActionAttackDamageNotify ActionAttackDamageNotify::Read(const Notify& n) {
    return {n.arg5(), n.arg1()};
}

SectorRewardNotify SectorRewardNotify::Read(const Notify& n) {
    return {n.arg1(), n.item()};
}

namespace {
// Shared by the built and repaired kinds, which differ in the decoration at position 2. It is read
// only on request, so a repaired notification with two entries is not marked short.
FieldItemNotify ReadFieldItem(const Notify& n, const char* kind, bool withDecoration) {
    ArgsReader args(n, kind);
    FieldItemNotify r;
    r.scores = n.arg1();
    r.locationId = n.arg2();
    r.buildingIndex = args.At(0);
    r.level = args.At(1);
    if (withDecoration) {
        r.decoration = args.At(2);
    }
    // Type and count must both be positive; otherwise bonus keeps its default value.
    r.hasBonus = n.item() > 0 && n.arg3() > 0;
    if (r.hasBonus) {
        r.bonus = {n.item(), n.arg3()};
    }
    r.isShort = args.IsShort();
    args.WarnIfShort();
    return r;
}
} // namespace

FieldItemNotify FieldItemNotify::ReadBuilt(const Notify& n) {
    return ReadFieldItem(n, "BuiltFieldItem", true);
}

FieldItemNotify FieldItemNotify::ReadRepaired(const Notify& n) {
    return ReadFieldItem(n, "RepairedFieldItem", false);
}

PackedRewardNotify PackedRewardNotify::ReadAdvReward(const Notify& n) {
    return {n.item(), false};
}

PackedRewardNotify PackedRewardNotify::ReadJackPotStage(const Notify& n) {
    return {n.arg2(), false};
}

PackedRewardNotify PackedRewardNotify::ReadPiggyBankAdd(const Notify& n) {
    return {n.item(), n.flag1()};
}

ValueNotify ValueNotify::Read(const Notify& n) {
    return {n.arg1()};
}

AchievementNotify AchievementNotify::ReadClaimed(const Notify& n) {
    // Claimed and complete share one struct; each fills the field that the other kind lacks with
    // 0.
    return {n.arg1(), n.arg2(), n.arg3(), 0};
}

AchievementNotify AchievementNotify::ReadComplete(const Notify& n) {
    return {n.arg1(), 0, n.arg3(), n.arg5()};
}

PyramidNotify PyramidNotify::Read(const Notify& n) {
    PyramidNotify r;
    // value is filled in either case, but reward only when there is a type and a positive count.
    r.hasReward = n.item() != 0 && n.arg1() > 0;
    if (r.hasReward) {
        r.reward = {n.item(), n.arg1()};
    }
    r.value = n.arg5();
    return r;
}

ShuffleRoundResultNotify ShuffleRoundResultNotify::Read(const Notify& n) {
    ArgsReader args(n, "ShuffleRoundResult");
    ShuffleRoundResultNotify r;
    r.won = n.flag1();
    r.draw = n.flag2();
    r.ownBet = Three(args, 0);
    r.enemyBet = Three(args, 3);
    // The rewards follow the two bets of three, so they start at position 6, and arg1 says how
    // many there are.
    r.rewards = args.Slice(6, n.arg1());
    r.coinsPercent = n.arg2();
    args.WarnIfShort();
    return r;
}

LocationDefenceBonusNotify LocationDefenceBonusNotify::Read(const Notify& n) {
    return {n.arg1(), {n.item(), n.arg2()}, AllArgs(n)};
}

LocationDefenceBonusAllNotify LocationDefenceBonusAllNotify::Read(const Notify& n) {
    ArgsReader args(n, "LocationDefenceBonusAll");
    LocationDefenceBonusAllNotify r;
    const int64_t aggregated = n.arg1();
    r.aggregated = args.Slice(0, aggregated);
    // Groups start right after the aggregated list, and a negative count is taken as 0 to keep the
    // position valid. If arg1 exceeds the list, Slice marks it short and the loop below does not
    // run.
    int64_t pos = std::max<int64_t>(aggregated, 0);
    bool groupsComplete = true;
    // Each group is a location, a main reward, a count and that many rewards. With arg1 = 1 and
    // args 9, 4, 70, 2, 11, 12, 5, 80, 3, 21, the aggregate is 9 and the first group takes
    // positions 1 to 5. The second, at 6, announces three rewards but has only one, so it is
    // dropped and isShort is set.
    while (pos < args.Count()) {
        Location location;
        location.locationId = args.At(pos);
        location.mainReward = args.At(pos + 1);
        // A negative count gives a group without rewards: it is still kept, but Slice marks the
        // reading short.
        const int64_t count = args.At(pos + 2);
        location.rewards = args.Slice(pos + 3, count);
        if (pos + 3 > args.Count() || pos + 3 + std::max<int64_t>(count, 0) > args.Count()) {
            // A group the list cuts off is not a reward anyone can trust: it is left out.
            groupsComplete = false;
            break;
        }
        r.locations.push_back(std::move(location));
        // Every entry consumes at least its three head positions, so the loop always ends.
        pos += 3 + std::max<int64_t>(count, 0);
    }
    r.isShort = args.IsShort() || !groupsComplete;
    args.WarnIfShort();
    return r;
}

ShuffleConvertNotify ShuffleConvertNotify::Read(const Notify& n) {
    return {n.item(), {n.arg1(), n.arg2(), n.arg3()}};
}

ShuffleGameCompleteNotify ShuffleGameCompleteNotify::Read(const Notify& n) {
    return {n.arg1(), n.flag1()};
}

ShuffleChatMessageNotify ShuffleChatMessageNotify::Read(const Notify& n) {
    return {n.arg1(), n.arg2(), n.arg5()};
}

ChallengeNoTokensNotify ChallengeNoTokensNotify::Read(const Notify& n) {
    return {n.item(), n.arg1()};
}

VarkoBoxOpenedNotify VarkoBoxOpenedNotify::Read(const Notify& n) {
    return {n.item(), n.arg1()};
}

MiniTournamentProgressNotify MiniTournamentProgressNotify::Read(const Notify& n) {
    return {n.arg1(), AllArgs(n)};
}

DailyBonusRewardNotify DailyBonusRewardNotify::Read(const Notify& n) {
    ArgsReader args(n, "DailyBonusReward");
    DailyBonusRewardNotify r;
    const int64_t regular = n.arg1();
    r.regular = args.Slice(0, regular);
    // The extra rewards begin where the regular ones end: counts 2 and 3 take positions 0 to 1 and
    // 2 to 4. A negative regular count is treated as 0 here, so the extras then start at the
    // front.
    r.extra = args.Slice(std::max<int64_t>(regular, 0), n.arg2());
    args.WarnIfShort();
    return r;
}

} // namespace BrisenKovald::Protocol::Notifications
