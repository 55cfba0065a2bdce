/*
 * Reads one building level's view paths and preview sprites from JSON. The paths become engine
 * templates when asked for, whereas sprite references are resolved through the load context during
 * parsing.
 */
#include "assets/config/FieldItemLevelConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

#include "assets/bundles/Sprite.h"

namespace Varko::Locations {

using Framework::Bundles::SpriteOrNull;
using Framework::Bundles::TextOrEmpty;

namespace Bundles = Framework::Bundles;

Engine::GameObject* FieldItemLevelConfig::PawnNormal() const { return Bundles::TemplateOrNull(pawnNormal); }
Engine::GameObject* FieldItemLevelConfig::PawnDamaged() const { return Bundles::TemplateOrNull(pawnDamaged); }

const Bundles::Sprite* FieldItemLevelConfig::TryGetDecorPreview(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= decorPreviews.size()) return nullptr;
    // The result can also be null for an index in range, when that sprite did not resolve;
    // decorPreviews keeps ownership.
    return decorPreviews[static_cast<std::size_t>(i)].get();
}

FieldItemLevelConfig FieldItemLevelConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("FieldItemLevelConfig is not an object");
    FieldItemLevelConfig config;
    config.pawnNormal = TextOrEmpty(json, "pawnNormal");
    config.pawnDamaged = TextOrEmpty(json, "pawnDamaged");
    if (const auto it = json.find("preview"); it != json.end()) config.preview = SpriteOrNull(*it, context);
    if (const auto it = json.find("decorPreviews"); it != json.end() && it->is_array()) {
        // Unresolved entries are stored as null instead of being skipped, so indexes keep matching
        // the stored list: if the second of three fails, the third is still at index 2.
        for (const auto& entry : *it) config.decorPreviews.push_back(SpriteOrNull(entry, context));
    }
    return config;
}

}  // namespace Varko::Locations
