#pragma once
// The part both slot screens share as scene components: their links, the spin button's presses
// and auto-spin switch, and telling the game's speed-up when a slot screen shows, hides and goes.

#include "core/views/stage/StageBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::Bandit {

class BanditManager;
class IBanditViewContext;
class RollButton;

/// Main thread only.
class SlotScreenBase : public Framework::StageBehaviour {
public:
    /// Sends a spin unless one is under way (the screen's own checks and bet).
    virtual void TrySpin() = 0;
    /// Switches auto-spin off (and the button with it); nothing when it is off.
    void StopAutoSpin();
    [[nodiscard]] bool IsSpinning() const { return isSpinning; }
    [[nodiscard]] bool AutoSpin() const { return spinButtonLongSwitchedOn; }

protected:
    SlotScreenBase() = default;
    SlotScreenBase(const SlotScreenBase& other) : StageBehaviour(other) {}

    /// Takes the links (null while the context lacks them).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// A short press stops auto-spin, else spins; a long one switches auto-spin on and spins.
    void OnFastClick();
    void OnLongClick();
    /// What a screen adds when auto-spin goes on or off.
    virtual void OnAutoSpinSwitchedOn() {}
    virtual void OnAutoSpinSwitchedOff() {}

    IBanditViewContext* context = nullptr;
    BanditManager* manager = nullptr;
    /// Found when created.
    Engine::Ref<RollButton> spinButton;
    bool isSpinning = false;
    bool spinButtonLongSwitchedOn = false;
};

}  // namespace Varko::Bandit
