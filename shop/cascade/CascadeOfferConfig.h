#pragma once
// The cascade offers' configuration asset: the template of the cascade offer window.

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "assets/config/GameConfig.h"

namespace Varko::CascadeOffers::Settings {

/// {"$type": "CascadeOfferConfig", "cascadeOfferPopup": "<template path>"}; looked up each time
/// a window opens.
class CascadeOfferConfig final : public Framework::Bundles::Asset {
public:
    static constexpr std::string_view PATH = "Assets/Varko/CascadeOffers/Configs/CascadeOfferConfig.asset";

    Core::GameConfigTemplate cascadeOfferPopup;
    [[nodiscard]] Engine::GameObject* CascadeOfferPopup() const { return cascadeOfferPopup.Template(); }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static std::shared_ptr<CascadeOfferConfig> FromJson(const nlohmann::json& json,
                                                                      Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::CascadeOffers::Settings
