#pragma once
// The chest window that a location's build progress earns.

#include <functional>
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

namespace Varko::Locations {

/// Opens on its first frame with the chest skin of its prize index (the last skin beyond the
/// list), shows its rewards in the row (up to three) or the grid (more), ignores taps until its
/// show animation has ended, and runs `onComplete` once it has hidden. Main thread only.
class BuildProgressReward final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(BuildProgressReward)
    static constexpr const char* TEMPLATE = "BuildWindow/PopUpBuildProgressReward";

    BuildProgressReward() = default;
    BuildProgressReward(const BuildProgressReward& other);

    Engine::Ref<Engine::SkeletonGraphic> chestSkeleton;
    std::string chestOpenAnimation = "open";
    std::string chestIdleAnimation = "idle";
    std::string chestDisappearAnimation = "disappear";
    std::vector<std::string> chestSkins;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> bonusPackHor;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> bonusPackGrid;

    void Init(std::vector<BrisenKovald::Server::ItemOrBonus> rewards, int prizeIndexFromEnd, std::function<void()> onComplete);
    void OnClick();

    void OnHided() override;
    void OnShowed() override;
    void Hide() override;
    void Show() override;

    [[nodiscard]] bool CanClick() const { return canClick; }
    [[nodiscard]] const std::string& Skin() const { return skin; }
    [[nodiscard]] Framework::Inventory::ItemOrBonusPackView* RewardView() const { return claimChestPopupItemOrBonusView.Get(); }

    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetTapAreaTakesPresses(bool takes);
    void Play(const std::string& name, bool loop, bool queued);

    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> claimChestPopupItemOrBonusView;
    std::vector<BrisenKovald::Server::ItemOrBonus> rewards;
    std::function<void()> onComplete;
    std::string skin;
    int prizeIndexFromEnd = 0;
    bool canClick = false;
};

}  // namespace Varko::Locations
