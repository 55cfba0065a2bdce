#pragma once
// The consolation prize of a place outside the rewarded ones; already claimed by the controller.

#include <vector>

#include "challenges/minitournament/views/MiniTournamentPrizeWindow.h"

namespace Varko::MiniTournament {

class MiniTournamentDefaultPrizeWindow final : public MiniTournamentPrizeWindow {
public:
    ENGINE_CLONEABLE(MiniTournamentDefaultPrizeWindow)

    void Init(std::vector<BrisenKovald::Server::ItemOrBonus> prize) {
        rewards = std::move(prize);
        ShowRewards(rewards);
    }

    std::vector<BrisenKovald::Server::ItemOrBonus> rewards;
};

}  // namespace Varko::MiniTournament
