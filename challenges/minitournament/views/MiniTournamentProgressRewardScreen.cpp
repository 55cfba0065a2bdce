/*
 * Shows granted rewards in a pack view next to a chest whose skin and animations run on a
 * skeleton. Init stores the index and total from which Start picks the skin, so it has to come
 * before Start; with both still 0 the last skin is chosen.
 */
#include "challenges/minitournament/views/MiniTournamentProgressRewardScreen.h"

#include <algorithm>

#include "assets/animation/SkeletonTracks.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::MiniTournament {

using Framework::Animation::SkeletonTracks;

MiniTournamentProgressRewardScreen::MiniTournamentProgressRewardScreen() {
    // The static local runs the registration once, however many screens are constructed.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<MiniTournamentProgressRewardScreen>("Disappear", &MiniTournamentProgressRewardScreen::Disappear);
        return true;
    }();
    (void)registered;
}

void MiniTournamentProgressRewardScreen::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
    chestSkeleton = map.Map(chestSkeleton);
}

void MiniTournamentProgressRewardScreen::Init(std::vector<BrisenKovald::Server::ItemOrBonus> granted, std::int32_t index,
                                              std::int32_t total) {
    // The parameter is empty-handed after the move, so the pack below is built from the member.
    rewards = std::move(granted);
    rewardIndex = index;
    totalReward = total;
    if (Framework::Inventory::ItemOrBonusPackView* pack = itemOrBonusPackView.Get()) {
        pack->SetPack(Framework::Inventory::ItemOrBonusPackView::MakePack(rewards));
        pack->UpdateState();
    }
}

// With 5 skins and 3 rewards, index 0 gives 2 and index 2 gives 4; with 2 skins, index 0 gives -1,
// raised to 0. No skins also gives 0, so the caller checks for an empty list before indexing.
std::int32_t MiniTournamentProgressRewardScreen::SkinIndex(std::int32_t skins) const {
    // A reward the client has no table for (index at or past the total) must not read past the skins.
    return std::min(std::max(0, rewardIndex + skins - totalReward), std::max(0, skins - 1));
}

void MiniTournamentProgressRewardScreen::Start() {
    WindowBaseView::Start();
    Engine::SkeletonGraphic* graphic = chestSkeleton.Get();
    if (!chestSkins.empty() && graphic != nullptr) {
        const std::string& skin = chestSkins[static_cast<std::size_t>(SkinIndex(static_cast<std::int32_t>(chestSkins.size())))];
        if (!SkeletonTracks::TrySetSkin(graphic, skin)) {
            Engine::Log::Error("[MiniTournamentProgressRewardScreen][Start] Skin not found: " + skin);
        }
    }
    // Comes after the skin is set, so the opening starts on the chosen chest; it also runs when
    // the skin was not found.
    SkeletonTracks::PlayThenLoop(graphic, chestOpenAnimation, chestIdleAnimation);
}

void MiniTournamentProgressRewardScreen::Disappear() { SkeletonTracks::Play(chestSkeleton.Get(), chestDisappearAnimation, false, false); }

}  // namespace Varko::MiniTournament
