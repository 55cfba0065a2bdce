/*
 * Runs a reward chest from opening to removal. `Init` stores the rewards and the callback, `Show`
 * picks the skin and starts the opening animation, `OnShowed` unlocks the tap, and `OnClick`
 * begins the hiding that ends in `OnHided`, where the callback runs. `Init` must come before
 * `Show`, and `canClick` ties the tap area to the window's progress.
 */
#include "locations/build/BuildProgressReward.h"

#include <algorithm>
#include <memory>

#include "assets/animation/SkeletonTracks.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Locations {

// Copies just the template's setup. Rewards, callback, chosen view, skin and `canClick` start at
// their defaults, so a clone needs its own `Init`.
BuildProgressReward::BuildProgressReward(const BuildProgressReward& other)
    : WindowBaseView(other),
      chestSkeleton(other.chestSkeleton),
      chestOpenAnimation(other.chestOpenAnimation),
      chestIdleAnimation(other.chestIdleAnimation),
      chestDisappearAnimation(other.chestDisappearAnimation),
      chestSkins(other.chestSkins),
      bonusPackHor(other.bonusPackHor),
      bonusPackGrid(other.bonusPackGrid) {}

// After copying, the references still name the original's objects; the map redirects them to the
// clone's own.
void BuildProgressReward::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    chestSkeleton = map.Map(chestSkeleton);
    bonusPackHor = map.Map(bonusPackHor);
    bonusPackGrid = map.Map(bonusPackGrid);
}

void BuildProgressReward::Init(std::vector<BrisenKovald::Server::ItemOrBonus> values, int indexFromEnd,
                               std::function<void()> complete) {
    rewards = std::move(values);
    prizeIndexFromEnd = indexFromEnd;
    onComplete = std::move(complete);
    // Three rewards use the row, four the grid.
    claimChestPopupItemOrBonusView = rewards.size() > 3 ? bonusPackGrid : bonusPackHor;
    for (const auto& view : {bonusPackHor, bonusPackGrid}) {
        // If the chosen view is missing, the other is still hidden and no rewards are shown.
        if (auto* shown = view.Get()) shown->GetGameObject().SetActive(view.Get() == claimChestPopupItemOrBonusView.Get());
    }
    if (auto* view = claimChestPopupItemOrBonusView.Get()) {
        auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
        for (const auto& reward : rewards) pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
        view->SetPack(pack);
    }
}

void BuildProgressReward::Show() {
    WindowBaseView::Show();
    SetTapAreaTakesPresses(canClick);
    if (!chestSkins.empty()) {
        const auto last = static_cast<int>(chestSkins.size()) - 1;
        // Clamps to the list: with three skins, index 5 gives 2 (the last) and -1 gives 0.
        skin = chestSkins[static_cast<std::size_t>(std::min(std::max(prizeIndexFromEnd, 0), last))];
        if (auto* graphic = chestSkeleton.Get()) {
            if (Engine::Skeleton* skeleton = graphic->GetSkeleton(); skeleton != nullptr && !skeleton->TrySetSkin(skin)) {
                Engine::Log::Error("[BuildProgressReward] [Show] Skin not found: " + skin);
            }
        }
    }
    Framework::Animation::SkeletonTracks::PlayThenLoop(chestSkeleton.Get(), chestOpenAnimation, chestIdleAnimation);
}

void BuildProgressReward::OnShowed() {
    WindowBaseView::OnShowed();
    // Set before the buttons are enabled, as `OnClick` ignores taps while this is false.
    canClick = true;
    SetTapAreaTakesPresses(true);
    Engine::Log::Info("[BuildProgressReward] [OnShowed] the chest takes a tap");
}

// Until the chest has opened a tap is not taken: the tap area says so, so a press waits for it.
void BuildProgressReward::SetTapAreaTakesPresses(bool takes) {
    for (auto* area : GetGameObject().GetComponentsInChildren<Engine::Button>(true)) area->SetInteractable(takes);
}

void BuildProgressReward::OnClick() {
    if (canClick) HideAndDestroy();
}

void BuildProgressReward::Hide() {
    WindowBaseView::Hide();
    Play(chestDisappearAnimation, false, false);
}

void BuildProgressReward::OnHided() {
    WindowBaseView::OnHided();
    // Emptying the member before the call means a repeated `OnHided` cannot run the callback
    // twice.
    if (auto complete = std::exchange(onComplete, nullptr)) complete();
}

void BuildProgressReward::Play(const std::string& name, bool loop, bool queued) {
    Framework::Animation::SkeletonTracks::Play(chestSkeleton.Get(), name, loop, queued);
}

}  // namespace Varko::Locations
