#pragma once
// The level number of a reward-track row, and whether it is the current or an unlocked level.

#include <cstdint>
#include <string>

#include "assets/text/TextFormatItem.h"
#include "challenges/challenge/views/TemplateEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Challenge::View {

class ChallengeRewardLevelWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ChallengeRewardLevelWidget)
    ChallengeRewardLevelWidget() = default;
    ChallengeRewardLevelWidget(const ChallengeRewardLevelWidget&) = default;

    /// The row's 1-based number; "isCurrent" on the level reached, "isUnlocked" from it on.
    void UpdateState(std::int32_t itemIndex, std::int32_t itemCurrentLevelIndex);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> animator;
    std::string animatorIsCurrentParameter = "isCurrent";
    std::string animatorIsUnlockedParameter = "isUnlocked";
    TemplateEvent<const Framework::TextFormatItem&> updateLevel;
};

}  // namespace Varko::Challenge::View
