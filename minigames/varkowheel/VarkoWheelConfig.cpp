/*
 * Turns the wheel's stored JSON into a configuration object and resolves its template paths when
 * asked. Type() ties the asset's type name to its loader, and FromJson fills the three text
 * fields.
 */
#include "minigames/varkowheel/VarkoWheelConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"


namespace Varko::VarkoWheel::Settings {

using Framework::Bundles::TextOrEmpty;

namespace Bundles = Framework::Bundles;

// The path is resolved at each call, and the result is not kept in the configuration.
Engine::GameObject* VarkoWheelConfig::VarkoWheelTemplate() const { return Bundles::TemplateOrNull(varkoWheelTemplate); }
Engine::GameObject* VarkoWheelConfig::VarkoWheelHintPopupTemplate() const { return Bundles::TemplateOrNull(varkoWheelHintPopupTemplate); }
Engine::GameObject* VarkoWheelConfig::VarkoWheelRulesPopupTemplate() const { return Bundles::TemplateOrNull(varkoWheelRulesPopupTemplate); }

const Bundles::AssetType& VarkoWheelConfig::Type() {
    // Built once, on the first call; later calls return the same object.
    static const Bundles::AssetType type{"VarkoWheelConfig", &Bundles::LoadJsonAsset<VarkoWheelConfig>};
    return type;
}

std::shared_ptr<VarkoWheelConfig> VarkoWheelConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext&) {
    // An array or plain text is refused before any field is read.
    if (!json.is_object()) throw std::invalid_argument("VarkoWheelConfig is not an object");
    auto config = std::make_shared<VarkoWheelConfig>();
    config->varkoWheelTemplate = TextOrEmpty(json, "varkoWheelTemplate");
    config->varkoWheelHintPopupTemplate = TextOrEmpty(json, "varkoWheelHintPopupTemplate");
    config->varkoWheelRulesPopupTemplate = TextOrEmpty(json, "varkoWheelRulesPopupTemplate");
    return config;
}

}  // namespace Varko::VarkoWheel::Settings
