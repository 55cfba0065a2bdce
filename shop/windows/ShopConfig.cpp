/*
 * Turns the stored JSON of the shop configuration into a shared object with one window template
 * per field. A missing field leaves its template empty, while a value that is not an object throws
 * before anything is built. The asset type ties the stored type name to the JSON loader.
 */
#include "shop/windows/ShopConfig.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::Shop {

using Framework::Bundles::TextOrEmpty;

const Framework::Bundles::AssetType& ShopConfig::Type() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const Framework::Bundles::AssetType type{"ShopConfig", &Framework::Bundles::LoadJsonAsset<ShopConfig>};
    return type;
}

Core::GameConfigTemplate ShopConfig::ReadTemplate(const nlohmann::json& json, const char* key) {
    return Core::GameConfigTemplate{TextOrEmpty(json, key)};
}

std::shared_ptr<ShopConfig> ShopConfig::FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext&) {
    if (!json.is_object()) throw std::invalid_argument("ShopConfig is not an object");
    auto config = std::make_shared<ShopConfig>();
    config->shopPopup = ReadTemplate(json, "shopPopup");
    config->gamePurchasePopup = ReadTemplate(json, "gamePurchasePopup");
    config->specialShopPopup = ReadTemplate(json, "specialShopPopup");
    config->purchaseResultPopup = ReadTemplate(json, "purchaseResultPopup");
    config->lotUnavailablePopup = ReadTemplate(json, "lotUnavailablePopup");
    return config;
}

}  // namespace Varko::Shop
