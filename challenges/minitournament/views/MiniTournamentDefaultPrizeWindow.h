#pragma once
// The consolation prize of a place outside the rewarded ones; already claimed by the controller.

#include <cstdint>
#include <functional>
#include <vector>

#include "challenges/minitournament/MiniTournamentContestant.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::MiniTournament {

class MiniTournamentDefaultPrizeWindow final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentDefaultPrizeWindow)

    void Init(std::vector<BrisenKovald::Server::ItemOrBonus> prize) { rewards = std::move(prize); }

    std::vector<BrisenKovald::Server::ItemOrBonus> rewards;
};

}  // namespace Varko::MiniTournament
