#pragma once
// A light sweep that plays at random intervals.

#include <string>

#include "hud/effects/RandomDelayRepeater.h"

namespace Engine {
class Animator;
}

namespace Varko::FX {

/// Plays `animationName` on `lightSweepAnim` after each random wait.
class LightSweepController final : public RandomDelayRepeater {
public:
    ENGINE_CLONEABLE(LightSweepController)
    Engine::Ref<Engine::Animator> lightSweepAnim;
    std::string animationName;

protected:
    void Repeat() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::FX
