#pragma once
// The challenge header's reward-track bar.

#include "widgets/counters/RangeBar.h"

namespace Varko::Hud {

/// The challenge score between the start of the current reward level and the next one (or 0 and
/// the start while a reward can be claimed).
class RewardsChallengeBar final : public Bandit::RangeBar {
public:
    ENGINE_CLONEABLE(RewardsChallengeBar)
};

}  // namespace Varko::Hud
