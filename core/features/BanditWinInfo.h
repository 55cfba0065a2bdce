#pragma once
// One spin's result as the client shows it.

#include <array>
#include <cstdint>
#include <string>

#include "core/features/ChallengeId.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace Varko::Bandit {

/// Made by the slot-machine manager from a result notification and handed to every result
/// subscriber, which may keep it. Plain data.
class BanditWinInfo final {
public:
    using BanditSlot = BrisenKovald::Enums::BanditSlot;
    using ItemUnit = BrisenKovald::Server::ItemUnit;

    Features::ChallengeId challengeId;
    std::int32_t tokensAdded = 0;
    std::int32_t tokensWin = 0;
    /// The symbols the reels stop on, left to right.
    std::array<BanditSlot, 3> combination{BanditSlot::Coin, BanditSlot::Coin, BanditSlot::Coin};
    ItemUnit addedNum = ItemUnit::EMPTY;
    std::int32_t bet = 0;
    ItemUnit baseNum = ItemUnit::EMPTY;
    ItemUnit fullNum = ItemUnit::EMPTY;
    std::int32_t returnEnergy = 0;
    std::int32_t scores = 0;
    /// -1 when the result carries no chain.
    std::int32_t chainIndex = 0;
    /// 1 when the result carries no chain.
    std::int32_t chainFactor = 0;

    [[nodiscard]] std::int32_t CountOf(BanditSlot s) const;
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Varko::Bandit
