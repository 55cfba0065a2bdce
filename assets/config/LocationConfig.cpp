/*
 * Builds a location's configuration from JSON: the field template path, the building view set, a
 * glow colour and a type number. The view set is either a reference resolved through the load
 * context or an object parsed in place.
 */
#include "assets/config/LocationConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/config/FieldItemSetAsset.h"
#include "assets/bundles/Asset.h"

namespace Varko::Locations {

namespace Bundles = Framework::Bundles;

namespace {
// Integers are accepted as well as fractions, and the value is not clamped.
float Channel(const nlohmann::json& color, const char* key, float fallback) {
    const auto it = color.find(key);
    return it != color.end() && it->is_number() ? it->get<float>() : fallback;
}
}  // namespace

Engine::GameObject* LocationConfig::FieldTemplate() const { return Bundles::TemplateOrNull(Field); }

const Bundles::AssetType& LocationConfig::StoredType() {
    static const Bundles::AssetType type{"LocationConfig", &Bundles::LoadJsonAsset<LocationConfig>};
    return type;
}

std::shared_ptr<LocationConfig> LocationConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("LocationConfig is not an object");
    auto config = std::make_shared<LocationConfig>();
    config->Field = Bundles::TextOrEmpty(json, "Field");
    if (const auto it = json.find("FieldItemPawnSet"); it != json.end() && it->is_object()) {
        const auto ref = it->find("$ref");
        // An object whose "$ref" is absent or not a string is parsed as an inline set.
        if (ref != it->end() && ref->is_string()) {
            config->FieldItemPawnSet = std::dynamic_pointer_cast<FieldItemSetAsset>(
                context.Resolve(ref->get<std::string>(), FieldItemSetAsset::Type()));
        } else {
            config->FieldItemPawnSet = FieldItemSetAsset::FromJson(*it, context);
        }
    }
    // Covers an absent member, one that is not an object, and a reference that gives null or
    // another asset type, so ConfigManager::GetFieldConfig can return the pointer unchecked.
    if (!config->FieldItemPawnSet) config->FieldItemPawnSet = std::make_shared<FieldItemSetAsset>();
    if (const auto it = json.find("SafeGlowColor"); it != json.end() && it->is_object()) {
        // Channels fall back one by one: {"r": 0.5} gives 0.5, 1, 1, 1.
        config->SafeGlowColor = {Channel(*it, "r", 1), Channel(*it, "g", 1), Channel(*it, "b", 1), Channel(*it, "a", 1)};
    }
    if (const auto it = json.find("Type"); it != json.end() && it->is_number_integer()) config->Type = it->get<std::int32_t>();
    return config;
}

}  // namespace Varko::Locations
