#pragma once
// The duel's rewards at its end: the base rewards in two rows and the super prize.

#include <optional>
#include <string>
#include <vector>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
class ItemOrBonusView;
}  // namespace Varko::Framework::Inventory

namespace Varko::Shuffle::View {

/// The duel's chips are not listed among the base rewards.
class ShuffleGameRewardResultWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleGameRewardResultWidget)
    void OnCloned(const Engine::CloneMap& map) override;

    void UpdateRewards(const std::vector<BrisenKovald::Server::ItemOrBonus>& earnedRewards,
                       const std::optional<BrisenKovald::Server::ItemOrBonus>& superPrizeOrNull);
    void PlayBaseRewardDisappearEffect();
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& BaseRewards() const { return baseRewards; }

    Util::SerializableEvent<bool> hasRewardsToClaim{"hasRewardsToClaim"};
    Util::SerializableEvent<bool> hasWonSuperPrize{"hasWonSuperPrize"};
    std::string animationDisappear = "Disappear";
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> earnedBaseRewardsRow1;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> earnedBaseRewardsRow2;
    std::size_t maxBaseRewardInRow = 6;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> wonSuperPrizeView;

private:
    std::vector<BrisenKovald::Server::ItemOrBonus> baseRewards;
};

}  // namespace Varko::Shuffle::View
