#pragma once
// What a box of the collect minigame shows.

#include <cstdint>

namespace Varko::Collecting::View {

enum class BoxContentType : std::int32_t { None = 0, Coins = 1, Resources = 2, Piggy = 3 };

}  // namespace Varko::Collecting::View
