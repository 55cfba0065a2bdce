#pragma once
// What the attack and raid screens do with the slot machine's win effect they take over.

namespace Varko::Features {

/// Implemented by the attack and raid win effects (tagged "Varko/FX/AttackBanditEffect" and
/// "Varko/FX/RaidBanditEffect"), which travel from the slot screen into the minigame's screen.
/// Main thread only.
class IMinigameWinEffect {
public:
    virtual ~IMinigameWinEffect() = default;
    /// Plays the effect's second half over the minigame screen and drops its combo look.
    virtual void AnimationOnNextScreen() = 0;

protected:
    IMinigameWinEffect() = default;
    IMinigameWinEffect(const IMinigameWinEffect&) = default;
    IMinigameWinEffect& operator=(const IMinigameWinEffect&) = default;
};

}  // namespace Varko::Features
