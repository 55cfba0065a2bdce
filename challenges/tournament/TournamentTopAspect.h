#pragma once
// One entry of the league tournament's top list; only its creation and removal are followed.

#include <cstdint>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemUnit.h"
#include "server/items/ItemUnitListCache.h"

namespace Varko::Tournament {

class TournamentTopAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(TournamentTopAspect, tournamentTop)

public:
    [[nodiscard]] std::int32_t Index() const;
    [[nodiscard]] std::int32_t League() const;
    [[nodiscard]] std::int32_t Score() const;
    /// `num3`.
    [[nodiscard]] std::int64_t UserId() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemUnit>& Rewards();
    void Claim();

private:
    BrisenKovald::Server::ItemUnitListCache rewards{"rewardType", "rewardNum"};
};

}  // namespace Varko::Tournament
