#pragma once
// The tuning of one kind of chip flight on the duel screen.

#include <array>
#include <cstdint>

#include "engine/Math.h"

namespace Varko::Shuffle {
struct ChipsConversionInfo;
}

namespace Varko::Shuffle::View {

struct ChipsFlyEffectParams {
    /// Most chips drawn per kind (or per flight, where the flight says so).
    std::int32_t maxChipsCount = 5;
    /// Before the first chip (the game-start flight only).
    float initialDelay = 0;
    float emitInterval = 0.2F;
    float flyDuration = 1;
    float initialScale = 0.5F;
    float midScale = 0.75F;
    float finalScale = 1;
    /// The chip's colour at launch; it turns white during the flight.
    Engine::Color finalColor{1, 1, 1, 1};

    /// `flyDuration` + `emitInterval` × the capped counts.
    [[nodiscard]] float Duration(std::int32_t bet1, std::int32_t bet2, std::int32_t bet3) const;
    [[nodiscard]] float Duration(const ChipsConversionInfo& info) const;
    /// The count capped at `maxChipsCount` (never below 0).
    [[nodiscard]] std::int32_t Capped(std::int32_t count) const;
};

}  // namespace Varko::Shuffle::View
