#pragma once

// The league tournament's rules: how a place (from 0) and a score turn into a league change, and
// how a place turns into reward amounts by interpolating between reward grades.

#include <cstdint>
#include <vector>

#include "server/protocol/RawAmount.h"

namespace com::brisenkovald::game::protocol::MsgTournamentShared {
class TournamentCalculatorProto;
} // namespace com::brisenkovald::game::protocol::MsgTournamentShared

namespace BrisenKovald::Protocol {

enum class LeagueChange { Promoted, Stays, Demoted };

class TournamentCalculator final {
public:
    struct Grade {
        int32_t toPosition = 0;
        std::vector<RawAmount> items; // packed type and amount
    };

    TournamentCalculator() = default;
    explicit TournamentCalculator(const com::brisenkovald::game::protocol::MsgTournamentShared::TournamentCalculatorProto& proto);

    /// Promoted below first_to_up; demoted for a score <= 0 with drop_below_zero, or a place at
    /// or beyond first_to_up + next_to_stay; otherwise stays.
    [[nodiscard]] LeagueChange Change(int32_t place, int64_t score) const;

    /// The reward of a place: the items of the last grade at or before the place, each amount
    /// interpolated towards the next grade's amount of its type (0 when it has none; each at
    /// least 1), then kept only where the first grade has the type, in the first grade's order.
    /// Empty when there are no grades or the first grade lies beyond the place.
    [[nodiscard]] std::vector<RawAmount> Rewards(int32_t place) const;

    [[nodiscard]] const std::vector<Grade>& Grades() const { return m_grades; }
    [[nodiscard]] int32_t FirstToUp() const { return m_firstToUp; }
    /// A group with nothing to promote to (the top league) has 0.
    void SetFirstToUp(int32_t firstToUp) { m_firstToUp = firstToUp; }
    [[nodiscard]] int32_t NextToStay() const { return m_nextToStay; }
    [[nodiscard]] bool DropBelowZero() const { return m_dropBelowZero; }

private:
    std::vector<Grade> m_grades;
    int32_t m_firstToUp = 0;
    int32_t m_nextToStay = 0;
    bool m_dropBelowZero = false;
};

} // namespace BrisenKovald::Protocol
