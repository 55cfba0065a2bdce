#pragma once
// The chest that opens with a progress reward just granted; nothing is sent from it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "challenges/minitournament/MiniTournamentContestant.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::MiniTournament {

class MiniTournamentProgressRewardScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentProgressRewardScreen)

    /// The reward pack, the index of the granted reward and the number of progress rewards.
    void Init(std::vector<BrisenKovald::Server::ItemOrBonus> granted, std::int32_t index, std::int32_t total) {
        rewards = std::move(granted);
        rewardIndex = index;
        totalReward = total;
    }
    /// The chest skin of the granted reward: the last skins belong to the last rewards.
    [[nodiscard]] std::int32_t SkinIndex(std::int32_t skins) const { return std::max(0, rewardIndex + skins - totalReward); }

    std::vector<BrisenKovald::Server::ItemOrBonus> rewards;
    std::int32_t rewardIndex = 0;
    std::int32_t totalReward = 0;
};

}  // namespace Varko::MiniTournament
