#pragma once
// A finished mini-tournament waiting for its result screens.

#include <cstdint>
#include <string>
#include <vector>

#include "challenges/minitournament/MiniTournamentContestant.h"
#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/RewardCache.h"

namespace Varko::MiniTournament {

class MiniTournamentCupAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(MiniTournamentCupAspect, miniTournamentCup)

public:
    /// The player's final place (`num1`, from 0).
    [[nodiscard]] std::int32_t ZeroBasedRank() const;
    [[nodiscard]] std::int32_t Scores() const;
    [[nodiscard]] std::int64_t Created() const;
    [[nodiscard]] const std::string& Style() const;
    /// Named value "placeRewardsNum": places with a place reward.
    [[nodiscard]] std::int32_t TopSize() const;
    [[nodiscard]] bool IsConsolationReward() const { return ZeroBasedRank() >= TopSize(); }
    /// The item's nums as packed rewards.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards();
    /// The final table, highest score first.
    [[nodiscard]] const std::vector<MiniTournamentContestant>& Contestants() const { return contestants; }
    /// Reads the table ("id0"/"s0", … up to the first id 0) and adds the player's row with the
    /// cup's score; the actor calls it once, when the cup is created.
    void ReadContestants(std::int64_t myId);
    void Claim();

    /// Logs the rank, then tells the actor.
    void OnCreate() override;

private:
    std::vector<MiniTournamentContestant> contestants;
    BrisenKovald::Server::RewardCache rewards;
};

}  // namespace Varko::MiniTournament
