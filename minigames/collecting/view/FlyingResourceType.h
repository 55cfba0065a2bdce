#pragma once
// The flight paths of the collect minigame's flying contents.

#include <cstdint>

namespace Varko::Collecting::View {

/// Towards the left box, the middle one or the right one; the flight clip of each is "FlyLeft",
/// "FlyMiddle" or "FlyRight".
enum class FlyingResourceType : std::int32_t { Left = 0, Middle = 1, Right = 2 };

}  // namespace Varko::Collecting::View
