/*
 * Connects a row object to the scrolling list through the IListWidget interface. The list hands
 * over a complete row state, and the element shares it out among its widgets, so the row holds no
 * challenge logic of its own.
 */
#pragma once
// One row of the reward-track list: the regular reward, the battle-pass reward and the level.

#include "challenges/challenge/views/ChallengeRewardState.h"
#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::Challenge::View {

class ChallengeRewardLevelWidget;
class ChallengeRewardWidget;

class ChallengeRewardScrollElement final : public Framework::GameBehaviour,
                                           public Framework::IListWidget<ChallengeRewardScrollElementState> {
public:
    ENGINE_CLONEABLE(ChallengeRewardScrollElement)
    ChallengeRewardScrollElement() = default;
    ChallengeRewardScrollElement(const ChallengeRewardScrollElement&) = default;

    bool Set(const ChallengeRewardScrollElementState& row) override;
    // Returns a copy, so changing the result does not affect the row.
    [[nodiscard]] ChallengeRewardScrollElementState Model() const override { return model; }
    // Nothing is cleared here: the widgets and the model keep the previous row until the next Set.
    void Reset() override {}
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<ChallengeRewardWidget> regularReward;
    Engine::Ref<ChallengeRewardWidget> premiumReward;
    Engine::Ref<ChallengeRewardLevelWidget> levelWidget;

private:
    ChallengeRewardScrollElementState model;
};

}  // namespace Varko::Challenge::View
