#pragma once
// The league tournament's rules as the screens ask for them: the league status of a place and
// the rewards of a place, kept per place until the next rules arrive.

#include <cstdint>
#include <map>
#include <vector>

#include "server/items/ItemOrBonus.h"
#include "server/protocol/TournamentCalculator.h"

namespace com::brisenkovald::game::protocol::MsgTournamentShared {
class TournamentCalculatorProto;
}

namespace Varko::Tournament {

enum class LeagueStatus : std::int32_t { Neutral = 0, Promotion = 1, Demotion = 2 };

/// Over the protocol's rules (`BrisenKovald::Protocol::TournamentCalculator`), which hold the one
/// implementation of the league change and the grade interpolation. Main thread only.
class TournamentCalculator final {
public:
    /// Takes new rules and empties `RewardCache`.
    void Update(const com::brisenkovald::game::protocol::MsgTournamentShared::TournamentCalculatorProto& desc);

    [[nodiscard]] LeagueStatus LeagueStatusByRank(std::int32_t zeroBasePosition, std::int64_t scores) const;
    /// The rewards of a place in the first grade's type order; empty (logged) without grades or
    /// before the first grade.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& GetReward(std::int32_t zeroBasePosition);

    [[nodiscard]] std::int32_t PlayersToPromote() const { return rules.FirstToUp(); }
    void SetPlayersToPromote(std::int32_t players) { rules.SetFirstToUp(players); }
    [[nodiscard]] std::int32_t PlayersToKeep() const { return rules.NextToStay(); }
    [[nodiscard]] bool DropBelowZero() const { return rules.DropBelowZero(); }

    std::map<std::int32_t, std::vector<BrisenKovald::Server::ItemOrBonus>> RewardCache;

private:
    BrisenKovald::Protocol::TournamentCalculator rules;
};

}  // namespace Varko::Tournament
