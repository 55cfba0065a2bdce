#include "minigames/varkowheel/VarkoWheelConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

#include "engine/scene/SceneManager.h"

namespace Varko::VarkoWheel::Settings {

using Framework::Bundles::TextOrEmpty;

namespace Bundles = Framework::Bundles;

namespace {
Engine::GameObject* Find(const std::string& path) { return path.empty() ? nullptr : Engine::Templates::Find(path); }
}  // namespace

Engine::GameObject* VarkoWheelConfig::VarkoWheelTemplate() const { return Find(varkoWheelTemplate); }
Engine::GameObject* VarkoWheelConfig::VarkoWheelHintPopupTemplate() const { return Find(varkoWheelHintPopupTemplate); }
Engine::GameObject* VarkoWheelConfig::VarkoWheelRulesPopupTemplate() const { return Find(varkoWheelRulesPopupTemplate); }

const Bundles::AssetType& VarkoWheelConfig::Type() {
    static const Bundles::AssetType type{"VarkoWheelConfig", &Bundles::LoadJsonAsset<VarkoWheelConfig>};
    return type;
}

std::shared_ptr<VarkoWheelConfig> VarkoWheelConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext&) {
    if (!json.is_object()) throw std::invalid_argument("VarkoWheelConfig is not an object");
    auto config = std::make_shared<VarkoWheelConfig>();
    config->varkoWheelTemplate = TextOrEmpty(json, "varkoWheelTemplate");
    config->varkoWheelHintPopupTemplate = TextOrEmpty(json, "varkoWheelHintPopupTemplate");
    config->varkoWheelRulesPopupTemplate = TextOrEmpty(json, "varkoWheelRulesPopupTemplate");
    return config;
}

}  // namespace Varko::VarkoWheel::Settings
