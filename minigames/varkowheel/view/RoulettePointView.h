#pragma once
// A light point on a wheel's rim.

#include "minigames/varkowheel/view/RouletteLight.h"

namespace Varko::VarkoWheel::View {

/// Lights while the selector passes over it; shared by both wheels.
class RoulettePointView final : public RouletteLight {
public:
    ENGINE_CLONEABLE(RoulettePointView)
    RoulettePointView() = default;
    RoulettePointView(const RoulettePointView&) = default;
};

}  // namespace Varko::VarkoWheel::View
