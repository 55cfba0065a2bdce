#pragma once
// Which price kind a shop page sells.

#include <cstdint>

namespace Varko::Shop {

enum class PagePriceType : std::int32_t { Unknown = 0, InApp = 1, InGame = 2 };

}  // namespace Varko::Shop
