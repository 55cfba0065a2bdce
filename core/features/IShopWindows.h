#pragma once
// What features outside the shop open of the shop's windows.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Varko::Features {

/// The pages of the shop window. `LastOpen` is no page: it asks for the page open last.
enum class ShopPageType : std::int32_t {
    None = -1,
    Coins = 0,
    Energy = 1,
    Diamonds = 2,
    Cards = 3,
    Combo = 4,
    VarkoBox = 5,
    LastOpen = 6,
};

/// The page type's name in lower case ("coins", "energy", …); empty for values outside the list.
[[nodiscard]] inline std::string_view ShopPageTypeLowerName(ShopPageType type) {
    switch (type) {
        case ShopPageType::None: return "none";
        case ShopPageType::Coins: return "coins";
        case ShopPageType::Energy: return "energy";
        case ShopPageType::Diamonds: return "diamonds";
        case ShopPageType::Cards: return "cards";
        case ShopPageType::Combo: return "combo";
        case ShopPageType::VarkoBox: return "varkobox";
        case ShopPageType::LastOpen: return "lastopen";
    }
    return {};
}

/// The shop's window factory as the HUD, the locations and the other features reach it; the shop
/// implements it. Main thread only.
class IShopWindows {
public:
    virtual ~IShopWindows() = default;
    /// Switches the open shop window to the page (`LastOpen` leaves it on its page), or opens one there.
    virtual void ShowShopOrSelectPage(ShopPageType pageType) = 0;
    /// Opens the special shop of one group; the callback (may be empty) hears whether a purchase
    /// completed there when the window closes.
    virtual void ShowSpecialShopPopup(const std::string& groupId, const std::string& titleTextId, float toolFactor,
                                      std::function<void(bool)> deactivationCallback) = 0;
    /// The repair-tool group id of the client configuration; empty until it arrives.
    [[nodiscard]] virtual std::string RepairToolGroupId() const = 0;
};

}  // namespace Varko::Features
