/*
 * Turns the competition's parallel lists, flat score history and timestamps into values a caller
 * can use directly, falling back to the shorter list, zeros or 0 progress when the input is uneven
 * or empty.
 */
#include "server/protocol/CompetitionReaders.h"

#include <algorithm>

#include "game/competition_shared.pb.h"

namespace BrisenKovald::Protocol {

std::vector<std::pair<int64_t, int32_t>> CompetitionReaders::ReadTop(
    const com::brisenkovald::game::protocol::MsgCompetitionShared::TopReply& reply) {
    std::vector<std::pair<int64_t, int32_t>> top;
    const int count = std::min(reply.user_id_size(), reply.score_size());
    for (int i = 0; i < count; ++i) {
        top.emplace_back(reply.user_id(i), reply.score(i));
    }
    return top;
}

std::vector<std::vector<int64_t>> CompetitionReaders::CutHistory(const std::vector<int64_t>& historyScores,
                                                                 int teamCount) {
    std::vector<std::vector<int64_t>> snapshots;
    if (teamCount <= 0) {
        return snapshots;
    }
    const auto n = static_cast<std::size_t>(teamCount);
    // Six scores for 3 teams give two snapshots; five or none give no snapshot here and reach the
    // zero fallback below.
    if (!historyScores.empty() && historyScores.size() % n == 0) {
        for (std::size_t i = 0; i < historyScores.size(); i += n) {
            snapshots.emplace_back(historyScores.begin() + static_cast<std::ptrdiff_t>(i),
                                   historyScores.begin() + static_cast<std::ptrdiff_t>(i + n));
        }
    }
    if (snapshots.empty()) {
        snapshots.emplace_back(n, 0);
    }
    return snapshots;
}

double CompetitionReaders::Progress(int64_t timeBeginMs, int64_t nowMs, int64_t timeLeftMs) {
    // Converting before subtracting keeps the difference clear of int64 overflow. Begun at 1000,
    // now 4000 and 1000 left gives 3000 / 4000 = 0.75.
    const double elapsed = std::max<double>(static_cast<double>(nowMs) - static_cast<double>(timeBeginMs), 0.0);
    const double total = elapsed + std::max<double>(static_cast<double>(timeLeftMs), 0.0);
    return total > 0.0 ? elapsed / total : 0.0;
}

} // namespace BrisenKovald::Protocol
