#pragma once
// The reward tracks of the challenges, read from the shared configuration's challenges_rewards.

#include <cstdint>
#include <vector>

#include "challenges/challenge/RewardProgress.h"
#include "core/features/ChallengeRecords.h"
#include "game/config.pb.h"

namespace Varko::Challenge {

/// One table per configuration entry, by position (the entries' own ids are not read): a regular
/// and a battle-pass line, each a prefix played once and a pattern repeated for ever.
class ChallengeRewardTables final {
public:
    using Entry = com::brisenkovald::game::protocol::MsgConfig::ChallengeRewards;

    /// A table never has more rows than this, whatever "maxRewardNum" or the level say: a row is
    /// made for every cell a screen lists.
    static constexpr std::int64_t kMaxRows = 10'000;

    /// Replaces every table.
    void Set(const google::protobuf::RepeatedPtrField<Entry>& entries);
    void Clear() { tables.clear(); }

    /// The number of rows: "maxRewardNum" + 1 when it is not negative, else the longer prefix (or
    /// the level, when higher) plus the longer pattern; capped at `kMaxRows`, never negative.
    [[nodiscard]] std::int32_t Size(const RewardProgress& progress) const;
    /// Row `index` (from 0) with the cells' rewards and states.
    [[nodiscard]] Features::ChallengeRewardRow Row(const RewardProgress& progress, std::int32_t index) const;
    /// Whether a reward of either line can be claimed: only the row at each line's committed count
    /// can be, so only those two rows are tested.
    [[nodiscard]] bool AnyClaimable(const RewardProgress& progress) const;

private:
    /// The entry at `rewardsId`; none (empty lines) when the position is outside the list.
    [[nodiscard]] const Entry* TableOrNull(std::int32_t rewardsId) const;

    std::vector<Entry> tables;
};

}  // namespace Varko::Challenge
