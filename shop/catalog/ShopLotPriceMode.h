#pragma once
// Which price of a lot a selling window shows.

#include <cstdint>

namespace Varko::Shop {

enum class ShopLotPriceMode : std::int32_t {
    None = 0,
    InApp = 1,
    InGame = 2,
    /// The store price when the lot has one, else the game-currency price.
    PreferInApp = 3,
    /// The game-currency price when the lot has one, else the store price.
    PreferInGame = 4,
};

}  // namespace Varko::Shop
