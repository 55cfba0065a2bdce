#pragma once

// Mini-tournament contestants and reward tables.

#include <cstdint>
#include <map>
#include <vector>

namespace com::brisenkovald::game::protocol::MsgMiniTournamentShared {
class Contestants;
class Rewards;
} // namespace com::brisenkovald::game::protocol::MsgMiniTournamentShared

namespace BrisenKovald::Protocol {

struct MiniTournamentContestant {
    int64_t userId = 0;
    int32_t score = 0;
    bool isSelf = false;
    friend bool operator==(const MiniTournamentContestant&, const MiniTournamentContestant&) = default;
};

struct MiniTournamentStandings {
    std::vector<MiniTournamentContestant> contestants; // higher score first; ties: self, then larger id
    int ownPlace = -1;                                  // index of the own entry, -1 when absent
    int32_t ownScore = 0;
};

/// The reward tables kept across Rewards messages: places listed once stay until listed again.
class MiniTournamentRewardTable final {
public:
    struct ProgressReward {
        int32_t score = 0;
        std::vector<int32_t> packedRewards;
    };

    /// Files every listed place; replaces the progress rewards only when both lists have the same
    /// length; ignores the consolation reward.
    void Apply(const com::brisenkovald::game::protocol::MsgMiniTournamentShared::Rewards& rewards);
    /// The packed rewards of place k (from 0); empty for a place never listed.
    [[nodiscard]] const std::vector<int32_t>& PlaceReward(int place) const;
    [[nodiscard]] const std::vector<ProgressReward>& Progress() const { return m_progress; }
    void Clear();

private:
    std::map<int, std::vector<int32_t>> m_places;
    std::vector<ProgressReward> m_progress;
};

class MiniTournamentReaders final {
public:
    MiniTournamentReaders() = delete;
    /// Pairs user_id[i] with score[i] (missing scores 0, surplus ignored) and orders the group.
    [[nodiscard]] static MiniTournamentStandings ReadContestants(
        const com::brisenkovald::game::protocol::MsgMiniTournamentShared::Contestants& message, int64_t ownUserId);
};

} // namespace BrisenKovald::Protocol
