#pragma once
// What the competition effects ask of the HUD's score booster.

namespace Varko::Features {

/// A component interface: the HUD's score-factor booster implements it, so a points effect can
/// play the booster as its boost flies in, without the slot machine. Main thread only.
class IScoresBooster {
public:
    virtual ~IScoresBooster() = default;
    /// Plays the booster's effect animation.
    virtual void AnimateBooster() = 0;

protected:
    IScoresBooster() = default;
    IScoresBooster(const IScoresBooster&) = default;
    IScoresBooster& operator=(const IScoresBooster&) = default;
};

}  // namespace Varko::Features
