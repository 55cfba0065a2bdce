#pragma once
// What the win effects read of managers they cannot reach through the view context.

#include <cstdint>
#include <functional>

namespace Varko::FX {

/// Set by the game context; main thread only.
struct EffectLinks {
    /// The personal event's current score (`PersonalEventsManager.Scores`); unset: 0.
    std::function<std::int64_t()> personalEventScores;

    static EffectLinks& Current();
    [[nodiscard]] static std::int64_t PersonalEventScores();
};

}  // namespace Varko::FX
