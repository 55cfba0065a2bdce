#pragma once

// The team competition's top and score history.

#include <cstdint>
#include <utility>
#include <vector>

namespace com::brisenkovald::game::protocol::MsgCompetitionShared {
class TopReply;
} // namespace com::brisenkovald::game::protocol::MsgCompetitionShared

namespace BrisenKovald::Protocol {

class CompetitionReaders final {
public:
    CompetitionReaders() = delete;

    /// (user id, score) for the first min(len(user_id), len(score)) pairs.
    [[nodiscard]] static std::vector<std::pair<int64_t, int32_t>> ReadTop(
        const com::brisenkovald::game::protocol::MsgCompetitionShared::TopReply& reply);

    /// Cuts the flattened history into snapshots of teamCount scores. No teams: no history. A
    /// length that is not a positive multiple of teamCount: one snapshot of zeros.
    [[nodiscard]] static std::vector<std::vector<int64_t>> CutHistory(const std::vector<int64_t>& historyScores,
                                                                      int teamCount);

    /// elapsed / (elapsed + left), elapsed = max(now - timeBegin, 0); 0 when both are 0.
    [[nodiscard]] static double Progress(int64_t timeBeginMs, int64_t nowMs, int64_t timeLeftMs);
};

} // namespace BrisenKovald::Protocol
