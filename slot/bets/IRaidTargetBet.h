#pragma once
// What the main screen's bet rules show on the raid target view.

#include <cstdint>

namespace Varko::Bandit {

/// The raid target view's bet (a multiplier shown above 1). Main thread only.
class IRaidTargetBet {
public:
    virtual ~IRaidTargetBet() = default;
    virtual void SetBet(std::int32_t bet, bool forcing) = 0;
    virtual void HideBet() = 0;

protected:
    IRaidTargetBet() = default;
    IRaidTargetBet(const IRaidTargetBet&) = default;
    IRaidTargetBet& operator=(const IRaidTargetBet&) = default;
};

}  // namespace Varko::Bandit
