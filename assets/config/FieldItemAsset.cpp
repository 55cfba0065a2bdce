/*
 * Loads one building slot's position and its per-level views from JSON, and answers level lookups
 * by using the level number directly as an index.
 */
#include "assets/config/FieldItemAsset.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Locations {

bool FieldItemAsset::TryGetLevelConfig(FieldItemLevel level, const FieldItemLevelConfig*& config) const {
    config = nullptr;
    // With 3 entries, levels 0 to 2 pass, while -1 and 3 return false with config already null.
    if (level.value < 0 || static_cast<std::size_t>(level.value) >= levels.size()) return false;
    config = &levels[static_cast<std::size_t>(level.value)];
    return true;
}

FieldItemAsset FieldItemAsset::FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("FieldItemAsset is not an object");
    FieldItemAsset asset;
    if (const auto it = json.find("position"); it != json.end() && it->is_number_integer()) {
        asset.position = FieldItemPosition{it->get<std::int32_t>()};
    }
    if (const auto it = json.find("levels"); it != json.end() && it->is_array()) {
        asset.levels.reserve(it->size());
        // A level that is not an object throws and abandons the whole asset, so later entries
        // never shift to a wrong index.
        for (const auto& level : *it) asset.levels.push_back(FieldItemLevelConfig::FromJson(level, context));
    }
    return asset;
}

}  // namespace Varko::Locations
