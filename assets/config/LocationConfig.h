#pragma once
// A location's configuration asset, shipped in the location's bundle.

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Varko::Locations {

class FieldItemSetAsset;

/// Stored at "Assets/Configs/Locations/" + name + ".asset" as {"$type": "LocationConfig", "Field":
/// "<template path>", "FieldItemPawnSet": {"$ref": "<FieldItemSetAsset>"} or the set inline,
/// "SafeGlowColor": {"r":…, "g":…, "b":…, "a":…}, "Type": <int>}. Missing members keep their
/// defaults (no field, an empty set, white, 0).
class LocationConfig final : public Framework::Bundles::Asset {
public:
    /// The field's template path.
    std::string Field;
    /// Never null once loaded.
    std::shared_ptr<FieldItemSetAsset> FieldItemPawnSet;
    Engine::Color SafeGlowColor{1, 1, 1, 1};
    /// Read by the challenge location screens.
    std::int32_t Type = 0;

    /// The registered field template, or null when `Field` is empty or names no template.
    [[nodiscard]] Engine::GameObject* FieldTemplate() const;

    /// The stored type ("LocationConfig"); not `Type()`, which would clash with the `Type` member.
    [[nodiscard]] static const Framework::Bundles::AssetType& StoredType();
    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static std::shared_ptr<LocationConfig> FromJson(const nlohmann::json& json,
                                                                  Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Locations
