/*
 * Reads the collect minigame's two template paths from a JSON asset and turns them into engine
 * templates on demand. FromJson reaches the bundle loader through the descriptor that Type
 * returns, and the accessors repeat the template lookup at each call.
 */
#include "assets/config/CollectingConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"


namespace Varko::Collecting::Settings {

using Framework::Bundles::TextOrEmpty;

namespace Bundles = Framework::Bundles;

Engine::GameObject* CollectingConfig::CollectingTemplate() const { return Bundles::TemplateOrNull(collectingTemplate); }
Engine::GameObject* CollectingConfig::OfferPopup() const { return Bundles::TemplateOrNull(offerPopup); }

const Bundles::AssetType& CollectingConfig::Type() {
    // Built on the first call and kept for the program's lifetime, so the returned reference stays
    // valid.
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
