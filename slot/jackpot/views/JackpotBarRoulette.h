#pragma once
// The jackpot bar's fill.

#include "widgets/counters/RangeBar.h"

namespace Varko::Jackpot {

/// The nearest jackpot's gold between its stage's limit and the next stage's limit. A stage whose
/// next limit equals its own draws a full bar.
class JackpotBarRoulette final : public Bandit::RangeBar {
public:
    ENGINE_CLONEABLE(JackpotBarRoulette)
};

}  // namespace Varko::Jackpot
