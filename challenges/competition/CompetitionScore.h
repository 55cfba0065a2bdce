#pragma once
// The race state of one competition: team scores, history snapshots and the bar curve.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "challenges/competition/CompetitionClientConfig.h"
#include "challenges/competition/CompetitionConfig.h"

namespace Varko::Competition {

/// One bar's state: a team, its look, its score, its fill on the race curve, its spiral speed
/// (share of full speed, at most 1) and whether it leads.
struct CompetitionTeam {
    std::int32_t teamId = 0;
    CompetitionTeamConfig teamConfig;
    std::int64_t score = 0;
    float progress = 0;
    float scoreVelocity = 0;
    bool isWining = false;
};

/// Scores by team id (the index), the history of scores, oldest first, and the team looks. The
/// team lists are built on demand and kept until the scores, the history or the looks change.
/// The client configuration is the one current when the state was made. Main thread only.
class CompetitionScore final {
public:
    using Snapshot = std::vector<std::int64_t>;

    CompetitionScore(std::vector<std::int64_t> scores, const CompetitionClientConfig& clientConfig, float competitionProgress,
                     const std::optional<std::vector<std::int64_t>>& history);

    /// Team looks, a history and at least one score and one look.
    [[nodiscard]] bool IsValid() const;
    /// The team has the highest score (false for an id outside the scores).
    [[nodiscard]] bool IsWining(std::int32_t teamId) const;

    void Update(std::vector<std::int64_t> newScores, float progress);
    /// Cuts the flattened history into snapshots of one score per team; a length that is not a
    /// positive multiple of the team count gives one snapshot of zeros; none given: no history.
    void UpdateHistory(const std::optional<std::vector<std::int64_t>>& historyScores, float progress);
    void SetTeamConfig(std::optional<std::vector<CompetitionTeamConfig>> config);

    /// The current teams, leader first; empty when the state is not valid.
    [[nodiscard]] const std::vector<CompetitionTeam>& GetTeams();
    /// One list of teams per snapshot that differs from the one before it (the first is always
    /// taken); empty when the state is not valid.
    [[nodiscard]] const std::vector<std::vector<CompetitionTeam>>& GetHistory();

    /// The bend p of the curve progress(b) = b - p·b·(1 - b) that puts a team `maxDeltaScore`
    /// behind the leader at `minProgress`; always finite.
    [[nodiscard]] float GetProgressParameter(std::int64_t maxScore) const;
    /// One score's fill, in [0, 1].
    [[nodiscard]] float GetProgress(std::int64_t score, std::int64_t maxScore, float parameter, float historyProgress) const;
    /// Share of full spiral speed for a score growth, in [0, 1].
    [[nodiscard]] float GetScoreVelocity(std::int64_t scoreDelta) const;
    /// Current growth: against the last snapshot, or the last snapshot's own growth when larger.
    [[nodiscard]] std::int64_t GetScoreDelta(std::int64_t score, std::int32_t teamId) const;
    /// The team's score in snapshot k; 0 outside the history or the snapshot.
    [[nodiscard]] std::int64_t GetHistoryScore(std::int32_t historyIndex, std::int32_t teamId) const;
    [[nodiscard]] std::int64_t GetScoreHistoryDelta(std::int64_t score, std::int32_t historyIndex, std::int32_t teamId) const;

    [[nodiscard]] const std::vector<std::int64_t>& Scores() const { return scores; }
    [[nodiscard]] const std::optional<std::vector<Snapshot>>& History() const { return history; }
    [[nodiscard]] float CompetitionProgress() const { return competitionProgress; }
    [[nodiscard]] const CompetitionClientConfig& ClientConfig() const { return clientConfig; }

private:
    using DeltaFunction = std::function<std::int64_t(std::int64_t score, std::int32_t teamId)>;
    [[nodiscard]] std::vector<CompetitionTeam> GetTeamsInternal(const Snapshot& scoreValues, float historyProgress,
                                                                const DeltaFunction& scoreDelta) const;
    void DropCaches();

    std::vector<std::int64_t> scores;
    std::optional<std::vector<CompetitionTeamConfig>> teamsConfig;
    CompetitionClientConfig clientConfig;
    float competitionProgress = 0;
    std::optional<std::vector<Snapshot>> history;
    std::optional<std::vector<CompetitionTeam>> teams;
    std::optional<std::vector<std::vector<CompetitionTeam>>> teamsHistory;
};

}  // namespace Varko::Competition
