#pragma once
// The affordability rule of the coins and combo lot views.

#include <cstdint>

namespace Engine {
class GameObject;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Shop::Catalog {
class ShopLot;
}

namespace Varko::Shop {

/// Helpers shared by the lot views that show whether the player can pay the in-game price.
struct LotAffordability final {
    LotAffordability() = delete;
    /// A player is set and holds at least the lot's in-game price (0 without a lot).
    [[nodiscard]] static bool Affordable(const Catalog::ShopLot* lot, const Features::IPlayerData* player);
    /// Shows `active` when affordable, `inactive` when not.
    static void ShowBackground(bool affordable, Engine::GameObject* active, Engine::GameObject* inactive);
    /// Whether a change of that packed type concerns the lot's price.
    [[nodiscard]] static bool ConcernsPrice(const Catalog::ShopLot* lot, std::int32_t packedType);
};

}  // namespace Varko::Shop
