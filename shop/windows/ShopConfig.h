#pragma once
// The shop's configuration asset: the templates of the windows its factory opens.

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "assets/config/GameConfig.h"

namespace Varko::Shop {

/// {"$type": "ShopConfig", "shopPopup": "<template path>", …}: each field names an object
/// template registered with the engine; a missing field stays empty and cannot be opened.
class ShopConfig final : public Framework::Bundles::Asset {
public:
    /// The asset's project path.
    static constexpr std::string_view PATH = "Assets/Varko/Shop/Configs/ShopConfig.asset";

    Core::GameConfigTemplate shopPopup;
    Core::GameConfigTemplate gamePurchasePopup;
    Core::GameConfigTemplate specialShopPopup;
    Core::GameConfigTemplate purchaseResultPopup;
    Core::GameConfigTemplate lotUnavailablePopup;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// The template field `key` of a stored shop configuration asset: its text, empty when it is
    /// absent or not a text (shared by the offers' configuration assets).
    [[nodiscard]] static Core::GameConfigTemplate ReadTemplate(const nlohmann::json& json, const char* key);
    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static std::shared_ptr<ShopConfig> FromJson(const nlohmann::json& json,
                                                              Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Shop
