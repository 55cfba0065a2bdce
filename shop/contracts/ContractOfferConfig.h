#pragma once
// The contract offers' configuration asset: the templates of the offer and the reward window.

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "assets/config/GameConfig.h"

namespace Varko::ContractOffers::Settings {

/// {"$type": "ContractOfferConfig", "contractOfferPopup": "<path>", "contractRewardPopup":
/// "<path>"}; looked up each time a window opens.
class ContractOfferConfig final : public Framework::Bundles::Asset {
public:
    static constexpr std::string_view PATH = "Assets/Varko/ContractOffers/Configs/ContractOfferConfig.asset";

    Core::GameConfigTemplate contractOfferPopup;
    Core::GameConfigTemplate contractRewardPopup;
    [[nodiscard]] Engine::GameObject* ContractOfferPopup() const { return contractOfferPopup.Template(); }
    [[nodiscard]] Engine::GameObject* ContractRewardPopup() const { return contractRewardPopup.Template(); }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static std::shared_ptr<ContractOfferConfig> FromJson(const nlohmann::json& json,
                                                                       Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::ContractOffers::Settings
