/*
 * Works out a tournament place's league change and rewards from settings copied out of the message
 * at construction, so the message is not needed afterwards. Change compares the place with two
 * consecutive ranges, and Rewards interpolates between neighbouring grades. Rewards relies on the
 * grades being in ascending toPosition order, as they are stored in message order without sorting.
 */
#include "server/protocol/TournamentCalculator.h"

#include <algorithm>
#include <cmath>

#include "game/tournament_shared.pb.h"

namespace BrisenKovald::Protocol {

TournamentCalculator::TournamentCalculator(
    const com::brisenkovald::game::protocol::MsgTournamentShared::TournamentCalculatorProto& proto)
    : m_firstToUp(proto.first_to_up()), m_nextToStay(proto.next_to_stay()), m_dropBelowZero(proto.drop_below_zero()) {
    for (const auto& grade : proto.reward()) {
        Grade g{grade.to_position(), {}};
        for (const auto& item : grade.item()) {
            g.items.push_back({item.type_id(), item.num()});
        }
        m_grades.push_back(std::move(g));
    }
}

LeagueChange TournamentCalculator::Change(int32_t place, int64_t score) const {
    // Tested first, so a promoted place is not demoted for its score. With m_firstToUp 3 and
    // m_nextToStay 4, places below 3 go up, 3 to 6 stay unless the score rule applies, and 7
    // onwards drop.
    if (place < m_firstToUp) {
        return LeagueChange::Promoted;
    }
    if ((score <= 0 && m_dropBelowZero) || int64_t{place} - m_firstToUp >= m_nextToStay) {
        return LeagueChange::Demoted;
    }
    return LeagueChange::Stays;
}

std::vector<RawAmount> TournamentCalculator::Rewards(int32_t place) const {
    int taken = -1;
    for (int i = 0; i < static_cast<int>(m_grades.size()); ++i) {
        // A grade applies from its toPosition onwards, until the next grade's. A place before the
        // first grade leaves taken at -1 and earns nothing.
        if (m_grades[static_cast<std::size_t>(i)].toPosition > place) {
            break;
        }
        taken = i;
    }
    if (taken < 0) {
        return {};
    }
    // The place's units come from the grade at or before it alone, each moving towards the next
    // grade's amount of its type; a type only the next grade has is not given before that grade.
    const Grade& g = m_grades[static_cast<std::size_t>(taken)];
    const bool isLast = taken + 1 == static_cast<int>(m_grades.size());
    std::vector<RawAmount> units;
    units.reserve(g.items.size());
    for (const RawAmount& item : g.items) {
        if (isLast) {
            units.push_back(item);
            continue;
        }
        const Grade& h = m_grades[static_cast<std::size_t>(taken) + 1];
        // Stays 0 when the next grade lacks this type, so the amount then falls towards zero
        // across the span.
        int64_t A = 0;
        for (const RawAmount& next : h.items) {
            if (next.packedType == item.packedType) {
                A = next.count;
                break;
            }
        }
        const float span = static_cast<float>(int64_t{h.toPosition} - g.toPosition);
        float t = span != 0.0f ? static_cast<float>(int64_t{h.toPosition} - place) / span : 1.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        // With 100 at position 1 and 20 at position 5, place 3 gives t = 2 / 4 = 0.5 and 20 + 80 *
        // 0.5 = 60.
        const float lerp = static_cast<float>(A) + static_cast<float>(item.count - A) * t;
        // Rounded down, but an interpolated amount is never below 1; the last grade's amounts are
        // passed on unchanged above.
        units.push_back({item.packedType, std::max<int64_t>(static_cast<int64_t>(std::floor(lerp)), 1)});
    }
    // Shown are the first grade's types, in its order; the other units are dropped.
    std::vector<RawAmount> rewards;
    // There is a front grade here because taken is at least 0. A first-grade type that the place's
    // own grade lacks adds no entry.
    for (const RawAmount& first : m_grades.front().items) {
        for (const RawAmount& unit : units) {
            if (unit.packedType == first.packedType) {
                rewards.push_back(unit);
            }
        }
    }
    return rewards;
}

} // namespace BrisenKovald::Protocol
