/*
 * Picks a chest skin from the track value and plays the opening, idle and disappearing animations.
 * `Init` supplies the rewards and the value first; the animation event `StartChestChoreography`
 * then does the work.
 */
#include "progression/dailybonus/view/DailyBonusChest.h"

#include <algorithm>

#include "assets/animation/SkeletonTracks.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Varko::DailyBonus::View {

DailyBonusChest::DailyBonusChest() {
    // The static initialiser runs once for the whole program, so the event is registered with the
    // first chest and not again for each instance.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<DailyBonusChest>("StartChestChoreography", &DailyBonusChest::StartChestChoreography);
        return true;
    }();
    (void)registered;
}

void DailyBonusChest::OnCloned(const Engine::CloneMap& map) { chestSkeleton = map.Map(chestSkeleton); }

void DailyBonusChest::Init(std::vector<DailyBonusExtraReward> extraRewards, std::int32_t trackBeforeClaim) {
    rewards = std::move(extraRewards);
    progress = trackBeforeClaim;
    hasRewards = true;
}

// Counts thresholds below the track value. With chests at 3, 7 and 14 days and a value of 5, only
// 3 is below, giving index 1, the second skin.
std::int32_t DailyBonusChest::SkinIndex() const {
    return static_cast<std::int32_t>(
        std::count_if(rewards.begin(), rewards.end(), [this](const DailyBonusExtraReward& reward) { return reward.ProgressToGet() < progress; }));
}

void DailyBonusChest::StartChestChoreography() {
    // The event can fire before `Init`; then there is no data to choose a skin from and nothing
    // plays.
    if (!hasRewards) return;
    const std::int32_t index = SkinIndex();
    auto* graphic = chestSkeleton.Get();
    // When the value is above every threshold the index equals the number of rewards, which can
    // lie past the last skin; the current skin is then kept.
    if (graphic != nullptr && index >= 0 && static_cast<std::size_t>(index) < chestSkins.size()) {
        const std::string& skin = chestSkins[static_cast<std::size_t>(index)];
        if (!Framework::Animation::SkeletonTracks::TrySetSkin(graphic, skin)) {
            Engine::Log::Error("[DailyBonusChest][StartChestChoreography] Skin not found: " + skin);
        }
    }
    // Runs even when no skin was set, so a missing skin does not stop the opening.
    Framework::Animation::SkeletonTracks::PlayThenLoop(chestSkeleton.Get(), chestOpenAnimation, chestIdleAnimation);
}

void DailyBonusChest::Disappear() { Play(chestDisappearAnimation, false, false); }

void DailyBonusChest::Play(const std::string& name, bool loop, bool queued) {
    Framework::Animation::SkeletonTracks::Play(chestSkeleton.Get(), name, loop, queued);
}

}  // namespace Varko::DailyBonus::View
