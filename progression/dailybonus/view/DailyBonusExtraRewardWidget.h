#pragma once
// The daily bonus's track of extra rewards: its fill and one chest per extra reward.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/dailybonus/DailyBonusRewards.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::DailyBonus::View {

/// The fill is the track value over the last chest's `ProgressToGet` (1 without chests); each
/// chest's animator is "opened" once the track has reached it. The label and animator arrays
/// must hold one entry per extra reward: at the first that does not, the error is logged and only
/// the fill is set.
class DailyBonusExtraRewardWidget : public Engine::Component {
public:
    ENGINE_CLONEABLE(DailyBonusExtraRewardWidget)
    DailyBonusExtraRewardWidget() = default;
    /// A copy starts without rewards and subscribers.
    DailyBonusExtraRewardWidget(const DailyBonusExtraRewardWidget& other);

    void Init(std::int32_t currentProgress, const std::vector<DailyBonusExtraReward>& rewards);
    /// Runs the fill to the new track value over `promoteDurationInSec`, then opens the chests
    /// reached.
    void Promote(std::int32_t currentProgress);

    [[nodiscard]] std::int32_t CurrentProgress() const { return currentProgress; }
    [[nodiscard]] std::int32_t MaxProgress() const { return maxProgress; }

    void OnCloned(const Engine::CloneMap& map) override;

    float promoteDurationInSec = 1;
    std::vector<Engine::Ref<Engine::Animator>> chestWidgetAnimators;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> tooltipLabels;
    std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusPackView>> tooltipRewards;
    std::string chestTooltipDayNumPlaceholder = "days_num";
    std::string chestWidgetAnimatorOpenedParameter = "opened";
    std::vector<Engine::Ref<Framework::TextFormatEntity>> progressLabelsNormal;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> progressLabelsClaimed;
    std::string dayIdxTooltipDayNumPlaceholder = "day_idx";
    /// The fill of the track, 0..1.
    Engine::Event<float> updateProgress;

private:
    void OpenReached(std::int32_t progress);

    std::int32_t currentProgress = 0;
    std::int32_t maxProgress = 1;
    std::vector<DailyBonusExtraReward> rewards;
};

}  // namespace Varko::DailyBonus::View
