#pragma once
// What the token win effects ask of the HUD's challenge header.

#include <cstdint>

namespace Varko::Features {

/// A component interface: the challenge header (on the object tagged "Varko/UI/ChallengeHeader")
/// implements it, so the slot's token effects reach it without the HUD. Main thread only.
class IChallengeTokenCounter {
public:
    static constexpr const char* TAG = "Varko/UI/ChallengeHeader";

    virtual ~IChallengeTokenCounter() = default;
    /// Counts the tokens shown up by `tokensToAdd` over `animTime` seconds.
    virtual void AddCountAnimated(std::int32_t tokensToAdd, float animTime) = 0;

protected:
    IChallengeTokenCounter() = default;
    IChallengeTokenCounter(const IChallengeTokenCounter&) = default;
    IChallengeTokenCounter& operator=(const IChallengeTokenCounter&) = default;
};

}  // namespace Varko::Features
