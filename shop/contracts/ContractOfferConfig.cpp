/*
 * Builds the configuration asset from JSON by reading two window templates, and describes the
 * asset type with the loader that the asset system uses for it.
 */
#include "shop/contracts/ContractOfferConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "shop/windows/ShopConfig.h"

namespace Varko::ContractOffers::Settings {

const Framework::Bundles::AssetType& ContractOfferConfig::Type() {
    // Created on the first call and kept until the program ends, so every caller gets a reference
    // to the same object.
    static const Framework::Bundles::AssetType type{"ContractOfferConfig",
                                                    &Framework::Bundles::LoadJsonAsset<ContractOfferConfig>};
    return type;
}

std::shared_ptr<ContractOfferConfig> ContractOfferConfig::FromJson(const nlohmann::json& json,
                                                                   Framework::Bundles::AssetLoadContext&) {
    // Checked first, because the templates below are read by key.
    if (!json.is_object()) throw std::invalid_argument("ContractOfferConfig is not an object");
    auto config = std::make_shared<ContractOfferConfig>();
    config->contractOfferPopup = Shop::ShopConfig::ReadTemplate(json, "contractOfferPopup");
    config->contractRewardPopup = Shop::ShopConfig::ReadTemplate(json, "contractRewardPopup");
    return config;
}

}  // namespace Varko::ContractOffers::Settings
