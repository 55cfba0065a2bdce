#pragma once
// The prize wheel's configuration asset: the templates of its screen and its two pop-ups.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"

namespace Engine {
class GameObject;
}

namespace Varko::VarkoWheel::Settings {

/// Stored as {"$type": "VarkoWheelConfig", "varkoWheelTemplate": "<template path>",
/// "varkoWheelHintPopupTemplate": "<template path>", "varkoWheelRulesPopupTemplate": "<template path>"}.
class VarkoWheelConfig final : public Framework::Bundles::Asset {
public:
    std::string varkoWheelTemplate;
    std::string varkoWheelHintPopupTemplate;
    std::string varkoWheelRulesPopupTemplate;

    /// The registered templates, or null when a field is empty or names no template.
    [[nodiscard]] Engine::GameObject* VarkoWheelTemplate() const;
    [[nodiscard]] Engine::GameObject* VarkoWheelHintPopupTemplate() const;
    [[nodiscard]] Engine::GameObject* VarkoWheelRulesPopupTemplate() const;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static std::shared_ptr<VarkoWheelConfig> FromJson(const nlohmann::json& json,
                                                                    Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::VarkoWheel::Settings
