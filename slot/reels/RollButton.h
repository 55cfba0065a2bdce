#pragma once
// The spin button: a press spins, a long press switches auto-spin on.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/ui/PointerPress.h"

namespace Engine {
class Animator;
class ParticleSystem;
}

namespace Varko::Bandit {

/// Up, down, or switched to auto-spin (the screen switches it). A press goes on only while no
/// minigame is active or pending, no navigation runs and no important animation is counted, or
/// while auto-spin is on; held past `delayLongClick` it raises `longClick` every frame until the
/// screen switches auto-spin on. Main thread only.
class RollButton final : public Framework::GameBehaviour, public Engine::IPointerPressHandler {
public:
    RollButton() = default;
    /// Copies the authored fields; a copy's events start without subscribers.
    RollButton(const RollButton& other);
    RollButton& operator=(const RollButton&) = delete;
    ENGINE_CLONEABLE(RollButton)

    // Authored
    /// Seconds a press must last to count as a long press.
    float delayLongClick = 0.5F;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::ParticleSystem> particles;

    /// Bound by the screen.
    Engine::Event<> fastClick;
    Engine::Event<> longClick;

    /// Bound to the button's press and release.
    void OnDown();
    void OnUp();
    void OnPointerDown() override { OnDown(); }
    void OnPointerUp() override { OnUp(); }
    void SetLongSwitchedOn();
    void SetLongSwitchedOff();
    /// "IsDown" = down or auto-spin, "LongPress" = auto-spin.
    void UpdateAnim();

    [[nodiscard]] bool IsDown() const { return isDown; }
    [[nodiscard]] bool LongSwitchedOn() const { return longSwitchedOn; }

protected:
    /// A tap of the object's button is a press and a release in one.
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    float downTime = 0;
    bool isDown = false;
    bool longSwitchedOn = false;
};

}  // namespace Varko::Bandit
