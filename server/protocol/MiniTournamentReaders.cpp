/*
 * Turns mini-tournament messages into a sorted standings list and a reward table. ReadContestants
 * keeps no state, while the reward table merges each message passed to Apply into what earlier
 * ones left, until Clear empties it.
 */
#include "server/protocol/MiniTournamentReaders.h"

#include <algorithm>

#include "game/minitournament_shared.pb.h"

namespace BrisenKovald::Protocol {

namespace Mt = com::brisenkovald::game::protocol::MsgMiniTournamentShared;

MiniTournamentStandings MiniTournamentReaders::ReadContestants(const Mt::Contestants& message, int64_t ownUserId) {
    MiniTournamentStandings standings;
    for (int i = 0; i < message.user_id_size(); ++i) {
        const int64_t id = message.user_id(i);
        standings.contestants.push_back({id, i < message.score_size() ? message.score(i) : 0, id == ownUserId});
    }
    // With own id 5, ids 5, 9, 7 and scores 10, 10, 20 sort to 7, 5, 9, so ownPlace is 1 and
    // ownScore 10. Entries equal in score, self and id keep their message order.
    std::stable_sort(standings.contestants.begin(), standings.contestants.end(),
                     [](const MiniTournamentContestant& a, const MiniTournamentContestant& b) {
                         if (a.score != b.score) {
                             return a.score > b.score;
                         }
                         if (a.isSelf != b.isSelf) {
                             return a.isSelf;
                         }
                         return a.userId > b.userId;
                     });
    for (int i = 0; i < static_cast<int>(standings.contestants.size()); ++i) {
        if (standings.contestants[static_cast<std::size_t>(i)].isSelf) {
            standings.ownPlace = i;
            standings.ownScore = standings.contestants[static_cast<std::size_t>(i)].score;
            // Stops at the first own entry, which after sorting is the one with the highest score
            // should the id occur twice.
            break;
        }
    }
    return standings;
}

void MiniTournamentRewardTable::Apply(const Mt::Rewards& rewards) {
    for (int k = 0; k < rewards.place_size(); ++k) {
        const auto& list = rewards.place(k).packed_list();
        // Overwrites places 0 to place_size() - 1 only: a message listing two places leaves place
        // 2 and later as they were.
        m_places[k] = std::vector<int32_t>(list.begin(), list.end());
    }
    // Two empty lists also have equal length, so a message without progress rewards clears the
    // earlier ones.
    if (rewards.progress_score_size() == rewards.progress_reward_size()) {
        m_progress.clear();
        for (int i = 0; i < rewards.progress_score_size(); ++i) {
            const auto& list = rewards.progress_reward(i).packed_list();
            m_progress.push_back({rewards.progress_score(i), std::vector<int32_t>(list.begin(), list.end())});
        }
    }
}

const std::vector<int32_t>& MiniTournamentRewardTable::PlaceReward(int place) const {
    // Static, so the reference returned for an unlisted place stays valid; find, unlike
    // operator[], adds no entry to the map.
    static const std::vector<int32_t> kEmpty;
    const auto it = m_places.find(place);
    return it != m_places.end() ? it->second : kEmpty;
}

void MiniTournamentRewardTable::Clear() {
    m_places.clear();
    m_progress.clear();
}

} // namespace BrisenKovald::Protocol
