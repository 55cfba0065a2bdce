/*
 * Turns raw team scores and a flattened score history into sorted lists of race bars. Scores,
 * history and team looks arrive separately, and the lists stay empty until all three are there.
 * Each list is built on first request from one shared routine, once for the current scores and
 * once per history snapshot, then cached until a setter drops it. The fill of a bar bends with the
 * distance to the leader and scales with the progress of the competition, while its spiral speed
 * comes from recent growth.
 */
#include "challenges/competition/CompetitionScore.h"

#include <algorithm>
#include <cmath>

#include "server/protocol/CompetitionReaders.h"

namespace Varko::Competition {

namespace {
// Shared empty results, so the getters can return a reference even when there is nothing to show.
const std::vector<CompetitionTeam> kNoTeams;
const std::vector<std::vector<CompetitionTeam>> kNoHistory;
/// Below this |a| the leader stands (about) exactly `maxDeltaScore` ahead of zero: the curve's
/// formula divides by a there, so the straight line is used.
constexpr float kParameterEpsilon = 1e-6F;
}  // namespace

CompetitionScore::CompetitionScore(std::vector<std::int64_t> scores, const CompetitionClientConfig& clientConfig,
                                   float competitionProgress, const std::optional<std::vector<std::int64_t>>& history)
    : scores(std::move(scores)), clientConfig(clientConfig), competitionProgress(competitionProgress) {
    // The cut needs the team count from the member scores, which the initialisers have filled by
    // now. Inside this body the plain name means the moved-from parameter. The looks are still
    // unset, so the state is not valid before SetTeamConfig.
    UpdateHistory(history, competitionProgress);
}

bool CompetitionScore::IsValid() const {
    return teamsConfig.has_value() && history.has_value() && !scores.empty() && !teamsConfig->empty();
}

bool CompetitionScore::IsWining(std::int32_t teamId) const {
    if (teamId < 0 || static_cast<std::size_t>(teamId) >= scores.size()) return false;
    // Teams that tie for the highest score all count as leading. The range check above also rules
    // out an empty list, so the maximum exists.
    return scores[static_cast<std::size_t>(teamId)] == *std::max_element(scores.begin(), scores.end());
}

void CompetitionScore::Update(std::vector<std::int64_t> newScores, float progress) {
    scores = std::move(newScores);
    competitionProgress = progress;
    // Ends any reference handed out by GetTeams, so callers must ask again after an update.
    teams.reset();
}

void CompetitionScore::UpdateHistory(const std::optional<std::vector<std::int64_t>>& historyScores, float progress) {
    if (!historyScores) {
        history.reset();
    } else {
        // With no scores there is no team count to cut by, and the history is then present but
        // empty, which differs from having none.
        history.emplace();
        if (!scores.empty()) {
            *history = BrisenKovald::Protocol::CompetitionReaders::CutHistory(*historyScores, static_cast<int>(scores.size()));
        }
    }
    competitionProgress = progress;
    DropCaches();
}

void CompetitionScore::SetTeamConfig(std::optional<std::vector<CompetitionTeamConfig>> config) {
    teamsConfig = std::move(config);
    DropCaches();
}

void CompetitionScore::DropCaches() {
    teams.reset();
    teamsHistory.reset();
}

std::vector<CompetitionTeam> CompetitionScore::GetTeamsInternal(const Snapshot& scoreValues, float historyProgress,
                                                                const DeltaFunction& scoreDelta) const {
    std::vector<CompetitionTeam> result;
    if (scoreValues.empty() || !teamsConfig || teamsConfig->empty()) return result;
    const std::int64_t maxScore = *std::max_element(scoreValues.begin(), scoreValues.end());
    // The maximum belongs to the given snapshot, so an old snapshot is measured against its own
    // leader, not today's.
    const float parameter = GetProgressParameter(maxScore);
    result.reserve(scoreValues.size());
    for (std::size_t i = 0; i < scoreValues.size(); ++i) {
        const std::int64_t s = scoreValues[i];
        const auto teamId = static_cast<std::int32_t>(i);
        CompetitionTeam team;
        team.teamId = teamId;
        // Looks repeat when there are fewer of them than teams: with two looks, teams 0 to 4 get
        // 0, 1, 0, 1, 0.
        team.teamConfig = (*teamsConfig)[i % teamsConfig->size()];
        team.score = s;
        team.progress = GetProgress(s, maxScore, parameter, historyProgress);
        team.scoreVelocity = GetScoreVelocity(scoreDelta(s, teamId));
        team.isWining = s == maxScore;
        result.push_back(std::move(team));
    }
    // Sorting comes last because the index is the team id until here. Being stable, it leaves tied
    // teams in id order, so equal bars do not swap between builds.
    std::stable_sort(result.begin(), result.end(),
                     [](const CompetitionTeam& a, const CompetitionTeam& b) { return a.score > b.score; });
    return result;
}

const std::vector<CompetitionTeam>& CompetitionScore::GetTeams() {
    if (teams) return *teams;
    if (!IsValid()) return kNoTeams;
    teams = GetTeamsInternal(scores, 1.0F, [this](std::int64_t s, std::int32_t t) { return GetScoreDelta(s, t); });
    return *teams;
}

const std::vector<std::vector<CompetitionTeam>>& CompetitionScore::GetHistory() {
    if (teamsHistory) return *teamsHistory;
    if (!IsValid()) return kNoHistory;
    teamsHistory.emplace();
    const auto count = static_cast<float>(history->size());
    for (std::size_t k = 0; k < history->size(); ++k) {
        // A repeated snapshot gives no list, but k still counts it. With four snapshots of which
        // the third repeats the second, the fills scale by 0.25, 0.5 and 1.
        if (k > 0 && (*history)[k] == (*history)[k - 1]) continue;
        const auto index = static_cast<std::int32_t>(k);
        teamsHistory->push_back(GetTeamsInternal((*history)[k], static_cast<float>(k + 1) / count,
                                                 [this, index](std::int64_t s, std::int32_t t) {
                                                     return GetScoreHistoryDelta(s, index, t);
                                                 }));
    }
    return *teamsHistory;
}

float CompetitionScore::GetProgressParameter(std::int64_t maxScore) const {
    if (maxScore == 0 || clientConfig.maxDeltaScore == 0) return 0;
    // Here a is the relative score of a team maxDeltaScore behind the leader. With a leader at
    // 1000, a delta of 200 and a minProgress of 0.4, a is 0.8 and p is (1 - 0.5) / 0.2 = 2.5; the
    // curve then gives 0.8 - 2.5 * 0.8 * 0.2 = 0.4.
    const float a = 1.0F - static_cast<float>(clientConfig.maxDeltaScore) / static_cast<float>(maxScore);
    if (std::fabs(a) < kParameterEpsilon) return 0;
    // Such a team is already below minProgress on the straight line, and p would turn negative and
    // lift the bars in between.
    if (a > 0 && a < clientConfig.minProgress) return 0;
    const float p = (1.0F - clientConfig.minProgress / a) / (1.0F - a);
    return std::isfinite(p) ? p : 0.0F;
}

float CompetitionScore::GetProgress(std::int64_t score, std::int64_t maxScore, float parameter, float historyProgress) const {
    if (score == 0 || maxScore == 0) return 0;
    const float b = static_cast<float>(score) / static_cast<float>(maxScore);
    // For the leader b is 1 and the bend vanishes, so its fill is just the product of the two
    // progress values.
    const float progress = (b - parameter * b * (1.0F - b)) * (historyProgress * competitionProgress);
    // A steep bend (p > 1) or a negative leader would draw a fill outside the bar.
    return std::isfinite(progress) ? std::clamp(progress, 0.0F, 1.0F) : 0.0F;
}

float CompetitionScore::GetScoreVelocity(std::int64_t scoreDelta) const {
    if (clientConfig.maxDeltaScoreForSpiral <= 0) return 0;
    // A falling score (the server corrected it) leaves the spiral at its idle speed: a negative
    // share would spin it backwards.
    return std::clamp(static_cast<float>(scoreDelta) / static_cast<float>(clientConfig.maxDeltaScoreForSpiral), 0.0F, 1.0F);
}

std::int64_t CompetitionScore::GetHistoryScore(std::int32_t historyIndex, std::int32_t teamId) const {
    if (!history || historyIndex < 0 || static_cast<std::size_t>(historyIndex) >= history->size()) return 0;
    const Snapshot& snapshot = (*history)[static_cast<std::size_t>(historyIndex)];
    if (teamId < 0 || static_cast<std::size_t>(teamId) >= snapshot.size()) return 0;
    return snapshot[static_cast<std::size_t>(teamId)];
}

std::int64_t CompetitionScore::GetScoreHistoryDelta(std::int64_t score, std::int32_t historyIndex, std::int32_t teamId) const {
    if (!history || history->empty()) return 0;
    // Snapshot 0 has no predecessor and the lookup at -1 gives 0, so its whole score counts as
    // growth.
    return score - GetHistoryScore(historyIndex - 1, teamId);
}

std::int64_t CompetitionScore::GetScoreDelta(std::int64_t score, std::int32_t teamId) const {
    if (score == 0 || !history || history->empty()) return 0;
    const auto last = static_cast<std::int32_t>(history->size() - 1);
    const std::int64_t h = GetHistoryScore(last, teamId);
    // With snapshots of 100 and 160 and a score of 170, the growth is max(10, 60) = 60, so the
    // speed does not collapse right after a new snapshot.
    return std::max(score - h, GetScoreHistoryDelta(h, last, teamId));
}

}  // namespace Varko::Competition
