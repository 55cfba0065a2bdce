#pragma once
// A single multiplier of a win: the badge of the collect game's coins panel.

#include <cstdint>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Effects {

/// The badge's look is the animator bool "Visibility"; the factor object shows only above 1, with
/// the number in the item "count" (up to 9 digits), which follows at the next state update. Every
/// reference is optional. Main thread only.
class RewardMultiplierView final : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(RewardMultiplierView)
    RewardMultiplierView() = default;
    RewardMultiplierView(const RewardMultiplierView& other) = default;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> betTextFormat;
    Engine::Ref<Engine::GameObject> betObject;

    void Show(std::int32_t factor);
    void Hide() { SetVisibility(false); }
    [[nodiscard]] bool Visibility() const { return visibility; }
    void SetVisibility(bool value);
    [[nodiscard]] std::int32_t Multiplier() const { return multiplier; }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnUpdateState() override;

private:
    std::int32_t multiplier = -1;
    bool visibility = false;
};

}  // namespace Varko::Effects
