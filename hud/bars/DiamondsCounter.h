#pragma once
// The number of the diamonds bar.

#include "hud/bars/CoinsCounter.h"

namespace Varko::Hud {

/// Paints like the coins' counter.
class DiamondsCounter final : public CoinsCounter {
public:
    ENGINE_CLONEABLE(DiamondsCounter)

    DiamondsCounter() = default;
    DiamondsCounter(const DiamondsCounter&) = default;
};

}  // namespace Varko::Hud
