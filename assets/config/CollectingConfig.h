#pragma once
// The collect minigame's configuration asset: the templates of its screen and its offer pop-up.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"

namespace Engine {
class GameObject;
}

namespace Varko::Collecting::Settings {

/// Stored at "Assets/Varko/Collecting/Configs/CollectingConfig.asset" as
/// {"$type": "CollectingConfig", "collectingTemplate": "<template path>", "offerPopup": "<template path>"}.
class CollectingConfig final : public Framework::Bundles::Asset {
public:
    static constexpr const char* PATH = "Assets/Varko/Collecting/Configs/CollectingConfig.asset";

    std::string collectingTemplate;
    std::string offerPopup;

    /// The registered templates, or null when a field is empty or names no template.
    [[nodiscard]] Engine::GameObject* CollectingTemplate() const;
    [[nodiscard]] Engine::GameObject* OfferPopup() const;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static std::shared_ptr<CollectingConfig> FromJson(const nlohmann::json& json,
                                                                    Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Collecting::Settings
