#pragma once
// The mini-tournament's progress track: a chest at each token threshold along a bar.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/text/TextFormatItem.h"
#include "assets/utils/SerializableEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::MiniTournament {

struct ProgressReward;

/// The rewards take the last chests, tooltips, animators and tooltip packs of the template (the
/// first chests are hidden when there are more than rewards); each chest and its tooltip stand
/// along the track by their threshold over the highest one, a chest reached is "opened". A track
/// without rewards, or whose highest threshold is 0, shows progress 0 with its chests at the start.
class MiniTournamentProgressRewardWidget final : public Engine::Component {
public:
    ENGINE_CLONEABLE(MiniTournamentProgressRewardWidget)

    void SetProgress(std::int32_t currentScore, const std::vector<ProgressReward>& rewards);
    /// Bubbles the chest of the reward just reached (counted from the first animator).
    void AnimateChest(std::int32_t currentScore, const std::vector<ProgressReward>& rewards);
    void OnCloned(const Engine::CloneMap& map) override;

    float chestMaxPosition = 240;
    std::vector<Engine::Ref<Engine::GameObject>> chests;
    std::vector<Engine::Ref<Engine::GameObject>> tooltips;
    std::vector<Engine::Ref<Engine::Animator>> chestWidgetAnimators;
    std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusPackView>> tooltipRewards;
    std::string chestWidgetAnimatorOpenedParameter = "opened";
    /// "collected/total" as the raw-text item "text".
    Util::SerializableEvent<Framework::TextFormatItem> updateRewardsCollected{"updateRewardsCollected"};
    /// The share of the highest threshold reached, 0..1.
    Util::SerializableEvent<float> updateProgress{"updateProgress"};
};

}  // namespace Varko::MiniTournament
