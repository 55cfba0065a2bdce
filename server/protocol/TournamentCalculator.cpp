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
        if (m_grades[static_cast<std::size_t>(i)].toPosition > place) {
            break;
        }
        taken = i;
    }
    if (taken < 0) {
        return {};
    }
    const Grade& g = m_grades[static_cast<std::size_t>(taken)];
    const bool isLast = taken + 1 == static_cast<int>(m_grades.size());
    std::vector<RawAmount> rewards;
    for (const RawAmount& first : m_grades.front().items) {
        // Amount of this type in grade g (a type g lacks counts 0, raised to 1 below).
        auto amountIn = [&](const Grade& grade) -> int64_t {
            for (const RawAmount& item : grade.items) {
                if (item.packedType == first.packedType) {
                    return item.count;
                }
            }
            return 0;
        };
        const int64_t a = amountIn(g);
        int64_t amount = a;
        if (!isLast) {
            const Grade& h = m_grades[static_cast<std::size_t>(taken) + 1];
            const int64_t A = amountIn(h);
            const float span = static_cast<float>(int64_t{h.toPosition} - g.toPosition);
            float t = span != 0.0f ? static_cast<float>(int64_t{h.toPosition} - place) / span : 1.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float lerp = static_cast<float>(A) + static_cast<float>(a - A) * t;
            amount = std::max<int64_t>(static_cast<int64_t>(std::floor(lerp)), 1);
        } else if (amount == 0) {
            continue; // the last grade does not give this type
        }
        rewards.push_back({first.packedType, amount});
    }
    return rewards;
}

} // namespace BrisenKovald::Protocol
