#pragma once
// An attack target over a building of a challenge's attack variant: its cost, and the tap that
// reaches the screens above it.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "locations/build/IBuildWidgetObservers.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Challenge {

class ChallengeAttackWidget final : public Framework::GameBehaviour,
                                    public Locations::IFieldItemPositionObserver,
                                    public Locations::IBuildCostObserver {
public:
    ENGINE_CLONEABLE(ChallengeAttackWidget)
    /// Seconds between the appearances of consecutive targets.
    static constexpr float kDelayPerPosition = 0.13F;

    ChallengeAttackWidget() = default;
    ChallengeAttackWidget(const ChallengeAttackWidget&) = default;

    /// Stores the slot; the targets appear one after another by their positions.
    void OnFieldItemPositionChange(Locations::FieldItemPosition position) override;
    void OnBuildCostChange(std::int64_t cost) override;
    /// Sends "OnBuildWidgetTrigger" with the slot to its object and every ancestor.
    void OnClick();
    [[nodiscard]] Locations::FieldItemPosition Position() const { return fieldItemPos; }
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> buildCostLabel;
    /// The target's animator ("Delay", state "Show").
    Engine::Ref<Engine::Animator> attackTarget;

private:
    Locations::FieldItemPosition fieldItemPos;
};

}  // namespace Varko::Challenge
