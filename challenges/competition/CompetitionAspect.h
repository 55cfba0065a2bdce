#pragma once
// The running team competition and the result of a finished one, as the server mirrors them.

#include <cstdint>
#include <memory>
#include <vector>

#include "challenges/competition/CompetitionKind.h"
#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/RewardCache.h"

namespace Varko::Client {
class AspectTime;
}

namespace Varko::Competition {

/// The team scores "t0", "t1", … of a competition item, read in order up to the first one that is
/// missing (a stored -1 counts as missing).
[[nodiscard]] std::vector<std::int64_t> ReadTeamScores(const BrisenKovald::Server::Item& item);

/// The running competition: the player's team, own score (`num1`) and rank in the whole
/// competition (`num2`, from 0), the end time "nextTime" on the system clock, the rewards in the
/// packed numbers and the score of every team.
class CompetitionAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(CompetitionAspect, competition)

public:
    [[nodiscard]] CompetitionKind Kind() const;
    /// -1 before the server has placed the player in a team.
    [[nodiscard]] std::int32_t TeamId() const;
    [[nodiscard]] std::int32_t CurrentScore() const;
    [[nodiscard]] std::int32_t CurrentRank() const;
    /// The end of the competition (system clock, duration 0); an end of 0 is not started.
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> Timer() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards();
    [[nodiscard]] std::vector<std::int64_t> Teams() const { return ReadTeamScores(Item()); }

    void OnUpdate() override;

private:
    BrisenKovald::Server::RewardCache rewards;
};

/// The result of a finished competition: the player's team (`num1`), final rank (`num2`), the
/// rewards and the final team scores. Claimed with Collect.
class CompetitionCupAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(CompetitionCupAspect, competitionCup)

public:
    [[nodiscard]] CompetitionKind Kind() const;
    [[nodiscard]] std::int32_t TeamId() const;
    [[nodiscard]] std::int32_t Rank() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards();
    [[nodiscard]] std::vector<std::int64_t> Teams() const { return ReadTeamScores(Item()); }

    void Claim();
    void OnUpdate() override;

private:
    BrisenKovald::Server::RewardCache rewards;
};

}  // namespace Varko::Competition
