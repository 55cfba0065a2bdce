#pragma once
// What the location build screen tells the effect it makes for a watched advert's coins prize.

#include <cstdint>

namespace Varko::Features {

/// Implemented by the advert-coins effect (a component of the effect's template): the screen
/// that makes a copy hands it the prize's coins before its first frame. Main thread only.
class IAdvCoinsEffect {
public:
    virtual ~IAdvCoinsEffect() = default;
    /// The coins of the prize: what the shower counts into the HUD coins bar.
    virtual void Init(std::int64_t count) = 0;

protected:
    IAdvCoinsEffect() = default;
    IAdvCoinsEffect(const IAdvCoinsEffect&) = default;
    IAdvCoinsEffect& operator=(const IAdvCoinsEffect&) = default;
};

}  // namespace Varko::Features
