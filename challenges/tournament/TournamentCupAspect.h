#pragma once
// The result of a finished league tournament, waiting to be collected.

#include <cstdint>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnitListCache.h"

namespace Varko::Tournament {

class TournamentCupAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(TournamentCupAspect, tournamentCup)

public:
    TournamentCupAspect();

    [[nodiscard]] std::int32_t Index() const;
    /// The league the tournament was played in (`num2`).
    [[nodiscard]] std::int32_t League() const;
    /// The one-based final place (named value "rank" + 1).
    [[nodiscard]] std::int32_t Place() const;
    /// Named value "changed": positive promoted, negative demoted, 0 stayed.
    [[nodiscard]] std::int32_t LeaguePromoted() const;
    /// The place rewards ("rewardType0".."rewardNum4"), decoded at the first read; a new list
    /// each call.
    [[nodiscard]] std::vector<BrisenKovald::Server::ItemOrBonus> Rewards();
    /// Collects the rewards.
    void Claim();

    /// Logs the result, then tells the actor.
    void OnCreate() override;

private:
    BrisenKovald::Server::ItemUnitListCache rewards{"rewardType", "rewardNum"};
};

}  // namespace Varko::Tournament
