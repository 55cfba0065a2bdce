#pragma once
// One finished round of the duel, as the journal shows it.

#include <cstdint>
#include <vector>

#include "minigames/shuffle/ChipNominals.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Shuffle {

struct JournalEntry {
    bool win = false;
    bool draw = false;
    std::vector<BrisenKovald::Server::ItemOrBonus> rewardList;
    std::int32_t enemyBet1 = 0;
    std::int32_t enemyBet2 = 0;
    std::int32_t enemyBet3 = 0;
    std::int32_t ownBet1 = 0;
    std::int32_t ownBet2 = 0;
    std::int32_t ownBet3 = 0;
    std::int32_t coinsRewardPercentage = 0;
    ChipNominals nominals;

    /// The bets in credits.
    [[nodiscard]] std::int64_t OwnBet() const { return nominals.Credits(ownBet1, ownBet2, ownBet3); }
    [[nodiscard]] std::int64_t EnemyBet() const { return nominals.Credits(enemyBet1, enemyBet2, enemyBet3); }
};

}  // namespace Varko::Shuffle
