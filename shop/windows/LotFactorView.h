#pragma once
// The factor badge of a shop lot view: how many times more the lot gives.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Shop::View {

/// Shown (animator bool "Visibility") with the factor in placeholder "value"; hidden otherwise.
class LotFactorView final : public Engine::Component {
public:
    ENGINE_CLONEABLE(LotFactorView)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Without an animator false; else shows the factor's shortest text.
    bool Show(double factor);
    /// Without an animator false.
    bool Hide();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> rewardFactorTextFormat;
};

}  // namespace Varko::Shop::View
