#pragma once
// The bet factor and the chain factor of an attack or raid reward.

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Effects {

/// Each factor's object is shown only above 1, with its number in the item "count" (up to 9
/// digits); the animator bool "Visibility" tells whether either is above 1. Every reference is
/// optional. Main thread only.
class RewardAndComboView final : public Engine::Component {
public:
    ENGINE_CLONEABLE(RewardAndComboView)

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> betFactorObject;
    Engine::Ref<Framework::TextFormatEntity> betFactorText;
    Engine::Ref<Engine::GameObject> comboObject;
    Engine::Ref<Framework::TextFormatEntity> comboText;

    /// "Visibility" is set to whether either factor is above 1.
    void Init(std::int32_t betFactor, std::int32_t comboFactor);
    void Show() { SetVisibility(true); }
    void Hide() { SetVisibility(false); }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetVisibility(bool visible);
};

}  // namespace Varko::Effects
