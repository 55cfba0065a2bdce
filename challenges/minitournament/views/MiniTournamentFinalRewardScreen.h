#pragma once
// The place reward of a finished mini-tournament; the controller has already claimed it.

#include <cstdint>
#include <functional>
#include <vector>

#include "challenges/minitournament/MiniTournamentContestant.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::MiniTournament {

class MiniTournamentFinalRewardScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentFinalRewardScreen)

    void Init(std::int32_t zeroBasedRank, std::vector<BrisenKovald::Server::ItemOrBonus> placeRewards, std::int32_t topSize) {
        rank = zeroBasedRank;
        rewards = std::move(placeRewards);
        top = topSize;
    }

    std::int32_t rank = 0;
    std::vector<BrisenKovald::Server::ItemOrBonus> rewards;
    std::int32_t top = 0;
};

}  // namespace Varko::MiniTournament
