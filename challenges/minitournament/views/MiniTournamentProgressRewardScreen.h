#pragma once
// The chest that opens with a progress reward just granted; nothing is sent from it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class SkeletonGraphic;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::MiniTournament {

/// Shows the rewards the progress notification listed. At its start the chest takes the skin of
/// the granted reward (the last skins belong to the last rewards), opens once and then idles;
/// `Disappear` plays the chest's going away (the template's hide animation calls it). Animation
/// names left empty, or unknown to the skeleton, play nothing. Main thread only.
class MiniTournamentProgressRewardScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentProgressRewardScreen)
    /// Registers the animation event "Disappear".
    MiniTournamentProgressRewardScreen();

    /// The reward pack, the index of the granted reward and the number of progress rewards.
    void Init(std::vector<BrisenKovald::Server::ItemOrBonus> granted, std::int32_t index, std::int32_t total);
    /// The chest skin of the granted reward among `skins` skins: max(0, index + skins - total),
    /// and the last skin for an index beyond the known rewards.
    [[nodiscard]] std::int32_t SkinIndex(std::int32_t skins) const;
    void Disappear();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;
    Engine::Ref<Engine::SkeletonGraphic> chestSkeleton;
    std::string chestOpenAnimation;
    std::string chestDisappearAnimation;
    std::string chestIdleAnimation;
    std::vector<std::string> chestSkins;
    std::vector<BrisenKovald::Server::ItemOrBonus> rewards;
    std::int32_t rewardIndex = 0;
    std::int32_t totalReward = 0;

protected:
    void Start() override;
};

}  // namespace Varko::MiniTournament
