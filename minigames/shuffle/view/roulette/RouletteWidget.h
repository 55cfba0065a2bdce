#pragma once
// The roulette of faces spun while an opponent is being matched.

#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Shuffle::View::Roulette {

class RouletteUserWidget;

/// Its cells run "Run" out of phase. Off, it turns at half speed with empty cells; on, it shows
/// the league tournament's neighbours (never the player) and reaches full speed over
/// `fullSpeedUpTimeInSec`.
class RouletteWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RouletteWidget)
    RouletteWidget() = default;
    RouletteWidget(const RouletteWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void Toggle(bool isActive);
    [[nodiscard]] bool Active() const { return active; }
    [[nodiscard]] float CurrentSpeed() const { return currentSpeed; }

    std::vector<Engine::Ref<Engine::Animator>> animators;
    std::vector<Engine::Ref<RouletteUserWidget>> widgets;
    std::string runAnimation = "Run";
    float inactiveSpeed = 0.5F;
    float activeSpeed = 1.0F;
    float fullSpeedUpTimeInSec = 1.0F;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Setup();
    void ValidateState();
    void ApplySpeed();

    bool active = false;
    bool started = false;
    float currentSpeed = 0.5F;
    float targetSpeed = 0.5F;
    float pace = 0.5F;
};

}  // namespace Varko::Shuffle::View::Roulette
