#pragma once
// An effect that a minigame's begin lifts above the screen by its own sorting.

#include <string_view>

namespace Varko::Features {

/// Implemented by an effect that sorts by its own canvas (the raid's target avatar, tagged
/// "Varko/FX/RaidAvatarEffect"), which re-sorting its renderers does not move: the minigame's
/// begin names the sorting layer it goes to. Found on the tagged object with a cast. Main thread
/// only.
class ISortedEffect {
public:
    virtual ~ISortedEffect() = default;
    virtual void ChangeSorting(std::string_view layer) = 0;

protected:
    ISortedEffect() = default;
    ISortedEffect(const ISortedEffect&) = default;
    ISortedEffect& operator=(const ISortedEffect&) = default;
};

}  // namespace Varko::Features
