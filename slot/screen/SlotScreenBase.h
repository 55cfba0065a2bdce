#pragma once
// The part both slot screens share as scene components: their links, the spin button's presses
// and auto-spin switch, and telling the game's speed-up when a slot screen shows, hides and goes.

#include <cstdint>

#include "core/features/ChallengeId.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "slot/screen/RotationSound.h"

namespace Varko::Bandit {

class BanditManager;
class IBanditViewContext;
class RollButton;
class SlotScreenHolds;

/// Main thread only.
class SlotScreenBase : public Framework::StageBehaviour {
public:
    /// Sends a spin unless one is under way (the screen's own checks and bet).
    virtual void TrySpin() = 0;
    /// The touch blocker on or off.
    virtual void BlockTouches(bool value) = 0;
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

    /// Whether a spin may be sent now: not while one is under way, nor without the machine's item
    /// (auto-spin then stops too); each refusal logs its error line after `logPrefix`.
    [[nodiscard]] bool MaySpin(Features::ChallengeId machine, const char* logPrefix);
    /// The machine could not take the spin's price: auto-spin stops and touches come back.
    void OnCantSpend();

    /// An admitted result, once the screen keeps it and shows its bet: the price bar counts the
    /// bet down, and an active screen shows the result (`OnSpinAnswer`); an inactive one logs
    /// `inactiveLine`, reports it and gives back at once what the result took (the important
    /// animation `holds` counted for it, then `UnblockAfterSpinDone`).
    void ShowSpinAnswer(SlotScreenHolds& holds, Features::ChallengeId machine, std::int32_t bet, const char* inactiveLine);
    /// Turns the reels onto the kept result and plays its display.
    virtual Engine::Routine OnSpinAnswer() = 0;
    /// The end of a spin: bars, touches and the spinning flag free again.
    virtual void UnblockAfterSpinDone() = 0;

    IBanditViewContext* context = nullptr;
    BanditManager* manager = nullptr;
    /// Found when created.
    Engine::Ref<RollButton> spinButton;
    bool isSpinning = false;
    bool spinButtonLongSwitchedOn = false;
    /// The rotation sound of the spin being shown: started with the answer, stopped with the reels.
    RotationSound rotationSound;
};

}  // namespace Varko::Bandit
