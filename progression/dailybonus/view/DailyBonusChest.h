#pragma once
// The chest of the daily bonus's chest pop-up.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/dailybonus/DailyBonusRewards.h"

namespace Engine {
class SkeletonGraphic;
}

namespace Varko::DailyBonus::View {

/// Takes the skin of the chest just reached (the number of chests below the track value before
/// the claim), when that index is within its skins and the skeleton has the skin; opens, then
/// idles. Animation names left empty play nothing.
class DailyBonusChest : public Engine::Component {
public:
    ENGINE_CLONEABLE(DailyBonusChest)
    /// Registers the chest pop-up's opening event.
    DailyBonusChest();

    void Init(std::vector<DailyBonusExtraReward> extraRewards, std::int32_t trackBeforeClaim);
    /// The chest pop-up's opening animation.
    void StartChestChoreography();
    void Disappear();
    /// The skin index the choreography picks.
    [[nodiscard]] std::int32_t SkinIndex() const;

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::SkeletonGraphic> chestSkeleton;
    std::string chestOpenAnimation;
    std::string chestDisappearAnimation;
    std::string chestIdleAnimation;
    std::vector<std::string> chestSkins;

private:
    void Play(const std::string& name, bool loop, bool queued);

    std::int32_t progress = 0;
    std::vector<DailyBonusExtraReward> rewards;
    bool hasRewards = false;
};

}  // namespace Varko::DailyBonus::View
