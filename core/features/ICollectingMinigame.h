#pragma once
// What the navigation tells the collect minigame's screen before it shows it.

namespace Varko::Features {

/// Implemented by the collect minigame's screen component (`CollectingMinigame`).
class ICollectingMinigame {
public:
    virtual ~ICollectingMinigame() = default;
    /// `CollectingMinigame.Resumption`: the screen resumes a started game.
    virtual void SetResumption(bool resumption) = 0;

protected:
    ICollectingMinigame() = default;
    ICollectingMinigame(const ICollectingMinigame&) = default;
    ICollectingMinigame& operator=(const ICollectingMinigame&) = default;
};

}  // namespace Varko::Features
