#pragma once
// The player's level item.

#include <cstdint>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/RewardCache.h"

namespace Varko::Player {

/// The level reached (`num1`), the level whose prize was last taken (`num2`), the score (`num3`),
/// the next level's score (`num4`) and, in the packed-number list, a count n, the n entries of
/// the next level's reward and then the prize waiting.
///
/// The list comes from the server and is not trusted to match its count: an empty list, or one
/// shorter than its count, gives empty or shortened lists, and a negative count reads as 0.
class LevelAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(LevelAspect, level)

public:
    [[nodiscard]] std::int32_t CurrentLevel() const;
    [[nodiscard]] std::int32_t CommitedLevel() const;
    [[nodiscard]] std::int64_t Scores() const;
    [[nodiscard]] std::int64_t NextLevelScores() const;
    [[nodiscard]] std::int64_t StartLevelScores() const;
    [[nodiscard]] bool CanGetPrize() const;
    /// Entries 1 … n (every entry after the first when n is 0).
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& NextReward();
    /// Entries n + 1 … end.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& NextRewardForCollect();
    void Collect();
    void OnUpdate() override;

    BrisenKovald::Server::RewardCache current;
    BrisenKovald::Server::RewardCache next;

private:
    /// The count entry, 0 when the list is empty or the entry negative.
    [[nodiscard]] std::int32_t RewardCount() const;
};

}  // namespace Varko::Player
