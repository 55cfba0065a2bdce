/*
 * Works out how many reward rows a challenge has, what each row holds and whether anything can be
 * claimed. The tables come from the shared configuration, while the player's part arrives as a
 * RewardProgress with each call, so nothing here belongs to one challenge.
 */
#include "challenges/challenge/ChallengeRewardTables.h"

#include <algorithm>

#include "server/protocol/SharedConfigReaders.h"

namespace Varko::Challenge {

namespace {

using BrisenKovald::Protocol::SharedConfigReaders;
using BrisenKovald::Server::ItemOrBonus;

ItemOrBonus RewardAt(const google::protobuf::RepeatedPtrField<com::brisenkovald::game::protocol::MsgConfig::ProtoItemOrBonusUnit>& prefix,
                     const google::protobuf::RepeatedPtrField<com::brisenkovald::game::protocol::MsgConfig::ProtoItemOrBonusUnit>& pattern,
                     std::int64_t index) {
    // The look-up may find no reward for the index, for instance when the lines are empty; the
    // cell then holds the EMPTY reward.
    const auto* unit = SharedConfigReaders::TrackRewardOrNull(prefix, pattern, index);
    return unit != nullptr ? ItemOrBonus::fromProto(unit) : ItemOrBonus::EMPTY;
}

}  // namespace

void ChallengeRewardTables::Set(const google::protobuf::RepeatedPtrField<Entry>& entries) {
    tables.assign(entries.begin(), entries.end());
}

const ChallengeRewardTables::Entry* ChallengeRewardTables::TableOrNull(std::int32_t rewardsId) const {
    if (rewardsId < 0 || static_cast<std::size_t>(rewardsId) >= tables.size()) return nullptr;
    // The pointer leads into `tables`, so it is valid only until the next Set or Clear.
    return &tables[static_cast<std::size_t>(rewardsId)];
}

std::int32_t ChallengeRewardTables::Size(const RewardProgress& progress) const {
    std::int64_t size = 0;
    if (progress.maxRewardNum >= 0) {
        // The sum is made in 64 bits so that the largest 32-bit value cannot overflow before the
        // cap applies. A maximum of 29 gives 30 rows, numbered 0 to 29.
        size = std::int64_t(progress.maxRewardNum) + 1;
    } else {
        const Entry* table = TableOrNull(progress.rewardsId);
        const std::int64_t prefix = table ? std::max(table->regular_size(), table->extended_size()) : 0;
        const std::int64_t pattern = table ? std::max(table->regular_cyclic_size(), table->extended_cyclic_size()) : 0;
        // With level 12, a longer prefix of 10 and a longer pattern of 5 this gives 12 + 5 = 17
        // rows, so a full pattern stays listed beyond the level reached.
        size = std::max<std::int64_t>(progress.level, prefix) + pattern;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(size, 0, kMaxRows));
}

Features::ChallengeRewardRow ChallengeRewardTables::Row(const RewardProgress& progress, std::int32_t index) const {
    Features::ChallengeRewardRow row;
    row.Index = index;
    // Without a table the rewards keep their default values, but the states below are still set,
    // as they depend on the progress alone. The index is not checked against Size; the caller has
    // to keep it in range.
    if (const Entry* table = TableOrNull(progress.rewardsId)) {
        row.Regular.ItemOrBonus = RewardAt(table->regular(), table->regular_cyclic(), index);
        row.Extended.ItemOrBonus = RewardAt(table->extended(), table->extended_cyclic(), index);
    }
    row.Regular.Locked = progress.RegularLocked(index);
    row.Regular.CanBeClaimed = progress.RegularCanBeClaimed(index);
    row.Regular.Claimed = progress.RegularClaimed(index);
    row.Extended.Locked = progress.ExtendedLocked(index);
    row.Extended.CanBeClaimed = progress.ExtendedCanBeClaimed(index);
    row.Extended.Claimed = progress.ExtendedClaimed(index);
    return row;
}

bool ChallengeRewardTables::AnyClaimable(const RewardProgress& progress) const {
    const std::int64_t size = Size(progress);
    // A committed count can lie outside the table: with 30 rows, a count of 30 means that rows 0
    // to 29 are done, and no row 30 is offered.
    const auto claimable = [size](std::int64_t row, bool can) { return row >= 0 && row < size && can; };
    return claimable(progress.committedRegular, progress.RegularCanBeClaimed(progress.committedRegular)) ||
           claimable(progress.committedExtended, progress.ExtendedCanBeClaimed(progress.committedExtended));
}

}  // namespace Varko::Challenge
