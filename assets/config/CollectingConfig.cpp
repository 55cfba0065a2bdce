#include "assets/config/CollectingConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

#include "engine/scene/SceneManager.h"

namespace Varko::Collecting::Settings {

using Framework::Bundles::TextOrEmpty;

namespace Bundles = Framework::Bundles;

namespace {
Engine::GameObject* Find(const std::string& path) { return path.empty() ? nullptr : Engine::Templates::Find(path); }
}  // namespace

Engine::GameObject* CollectingConfig::CollectingTemplate() const { return Find(collectingTemplate); }
Engine::GameObject* CollectingConfig::OfferPopup() const { return Find(offerPopup); }

const Bundles::AssetType& CollectingConfig::Type() {
    static const Bundles::AssetType type{"CollectingConfig", &Bundles::LoadJsonAsset<CollectingConfig>};
    return type;
}

std::shared_ptr<CollectingConfig> CollectingConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext&) {
    if (!json.is_object()) throw std::invalid_argument("CollectingConfig is not an object");
    auto config = std::make_shared<CollectingConfig>();
    config->collectingTemplate = TextOrEmpty(json, "collectingTemplate");
    config->offerPopup = TextOrEmpty(json, "offerPopup");
    return config;
}

}  // namespace Varko::Collecting::Settings
