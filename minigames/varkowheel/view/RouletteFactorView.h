#pragma once
// The factor a roulette multiplies its wins by.

#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class ParticleSystem;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::VarkoWheel::View {

/// Writes the raw-text item "factor" once per change; `ShowFactorAsync` shows it with its effect
/// and waits for the animation's `OnShowStop`. "Visibility" is a bool, which `Show` sets.
class RouletteFactorView final : public Engine::Component {
public:
    ENGINE_CLONEABLE(RouletteFactorView)
    /// Registers the animation event.
    RouletteFactorView();
    RouletteFactorView(const RouletteFactorView& other)
        : Component(other), animator(other.animator), factorText(other.factorText), changeEffect(other.changeEffect) {}
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t Factor() const { return factor; }
    void SetFactor(std::int32_t value);
    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value);
    bool Show();
    Engine::Routine ShowAsync();
    Engine::Routine ShowFactorAsync(std::int32_t value);
    void OnShowStop() { isShowAnimation = false; }

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> factorText;
    Engine::Ref<Engine::ParticleSystem> changeEffect;

protected:
    void Update() override;

private:
    bool isShowAnimation = false;
    std::int32_t factor = 0;
    bool invalidFactor = true;
};

}  // namespace Varko::VarkoWheel::View
