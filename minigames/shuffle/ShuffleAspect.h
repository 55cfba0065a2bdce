#pragma once
// The client mirror of the player's one duel item: the duel's phase, the bets and chips, the
// scores, the times and the rewards.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/timers/AspectTime.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/RewardCache.h"

namespace Varko::Shuffle {

/// The phase is read from the descriptor booleans the server picks per item state ("disabled",
/// "mark", "claim", "active") and from `num3` (the opponent's id, 0 while there is none).
class ShuffleAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ShuffleAspect, shuffle)

public:
    [[nodiscard]] bool Disabled() const;
    [[nodiscard]] bool WaitingMatch() const;
    [[nodiscard]] bool WaitingGameStart() const;
    [[nodiscard]] bool WaitingRoundStart() const;
    [[nodiscard]] bool RoundActive() const;
    [[nodiscard]] bool Finished() const;
    [[nodiscard]] std::int64_t TargetId() const;
    [[nodiscard]] bool MeReady() const;
    [[nodiscard]] bool EnemyReady() const;

    /// A named number of the item (0 when absent).
    [[nodiscard]] std::int32_t Number(const char* key) const;
    /// The credits per chip of kind 1, 2 or 3 (descriptor integers "chip1" .. "chip3").
    [[nodiscard]] std::int32_t ChipNominal(int kind) const;

    /// The end of the current phase (game clock).
    [[nodiscard]] Client::AspectGameTime NextTime() const;
    /// When the current search for an opponent began (game clock, duration 0).
    [[nodiscard]] Client::AspectGameTime MatchingTime() const;
    /// The item's nums as packed rewards.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& EarnedRewards();
    [[nodiscard]] std::optional<BrisenKovald::Server::ItemOrBonus> EarnedSuperPrize() const;

    /// Drops the decoded rewards, then tells the actor.
    void OnUpdate() override;

private:
    BrisenKovald::Server::RewardCache rewards;
};

}  // namespace Varko::Shuffle
