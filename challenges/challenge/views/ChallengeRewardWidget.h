#pragma once
// One reward of a reward-track row: its item view, its locked and claimed looks and its tap.

#include <cstdint>
#include <string>

#include "challenges/challenge/views/ChallengeRewardState.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "challenges/challenge/views/TemplateEvent.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Challenge::View {

/// The template binds the click events to the reward screen above the widget.
class ChallengeRewardWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ChallengeRewardWidget)
    ChallengeRewardWidget() = default;
    ChallengeRewardWidget(const ChallengeRewardWidget& other);

    void UpdateState(const ChallengeRewardState& state);
    /// A locked or claimed reward raises `onLockedRewardClick`; a claimable one its line's event.
    void OnClick();
    void OnCloned(const Engine::CloneMap& map) override;

    TemplateEvent<> onLockedRewardClick;
    TemplateEvent<std::int32_t> onClaimRegularRewardClick;
    TemplateEvent<std::int32_t> onClaimPremiumRewardClick;
    Engine::Ref<Engine::Animator> animator;
    std::string animatorPrizeLockedParameter = "locked";
    std::string animatorPrizeClaimedParameter = "claimed";
    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemOrBonusView;
    bool isPremium = false;
    bool canBeClaimed = false;
    std::int32_t index = 0;
};

}  // namespace Varko::Challenge::View
