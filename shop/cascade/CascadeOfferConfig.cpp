/*
 * Turns the JSON asset that names the cascade offer window's template into a config object,
 * through a type descriptor that carries the loader.
 */
#include "shop/cascade/CascadeOfferConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "shop/windows/ShopConfig.h"

namespace Varko::CascadeOffers::Settings {

const Framework::Bundles::AssetType& CascadeOfferConfig::Type() {
    // Built on the first call and then shared, so every caller gets the same descriptor.
    static const Framework::Bundles::AssetType type{"CascadeOfferConfig",
                                                    &Framework::Bundles::LoadJsonAsset<CascadeOfferConfig>};
    return type;
}

std::shared_ptr<CascadeOfferConfig> CascadeOfferConfig::FromJson(const nlohmann::json& json,
                                                                 Framework::Bundles::AssetLoadContext&) {
    // Checked before the key is read, so a wrong shape fails with a clear message.
    if (!json.is_object()) throw std::invalid_argument("CascadeOfferConfig is not an object");
    auto config = std::make_shared<CascadeOfferConfig>();
    config->cascadeOfferPopup = Shop::ShopConfig::ReadTemplate(json, "cascadeOfferPopup");
    return config;
}

}  // namespace Varko::CascadeOffers::Settings
