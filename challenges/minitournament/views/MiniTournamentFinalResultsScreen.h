#pragma once
// The final standings of a finished mini-tournament, pinned at the player's place.

#include <cstdint>
#include <functional>
#include <vector>

#include "challenges/minitournament/MiniTournamentContestant.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::MiniTournament {

class MiniTournamentFinalResultsScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentFinalResultsScreen)

    void Init(std::vector<MiniTournamentContestant> table, std::int32_t playerRank) {
        contestants = std::move(table);
        rank = playerRank;
    }

    std::vector<MiniTournamentContestant> contestants;
    std::int32_t rank = 0;
};

}  // namespace Varko::MiniTournament
