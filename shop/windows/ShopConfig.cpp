#include "shop/windows/ShopConfig.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::Shop {

using Framework::Bundles::TextOrEmpty;

const Framework::Bundles::AssetType& ShopConfig::Type() {
    static const Framework::Bundles::AssetType type{"ShopConfig", &Framework::Bundles::LoadJsonAsset<ShopConfig>};
    return type;
}

std::shared_ptr<ShopConfig> ShopConfig::FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext&) {
    if (!json.is_object()) throw std::invalid_argument("ShopConfig is not an object");
    auto config = std::make_shared<ShopConfig>();
    config->shopPopup.templatePath = TextOrEmpty(json, "shopPopup");
    config->gamePurchasePopup.templatePath = TextOrEmpty(json, "gamePurchasePopup");
    config->specialShopPopup.templatePath = TextOrEmpty(json, "specialShopPopup");
    config->purchaseResultPopup.templatePath = TextOrEmpty(json, "purchaseResultPopup");
    config->lotUnavailablePopup.templatePath = TextOrEmpty(json, "lotUnavailablePopup");
    return config;
}

}  // namespace Varko::Shop
