#pragma once
// One level of one building in a location's building view set.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class GameObject;
}
namespace Varko::Framework::Bundles {
class AssetLoadContext;
class Sprite;
}  // namespace Varko::Framework::Bundles

namespace Varko::Locations {

/// Stored inside a `FieldItemSetAsset` as {"pawnNormal": "<template path>", "pawnDamaged":
/// "<template path>", "preview": {"$ref": "<sprite>"}, "decorPreviews": [{"$ref": ...}, ...]}.
/// Every member may be absent; a template path names a template the program registers.
struct FieldItemLevelConfig {
    std::string pawnNormal;
    std::string pawnDamaged;
    std::shared_ptr<Framework::Bundles::Sprite> preview;
    /// In decoration order; an entry whose reference did not resolve is null.
    std::vector<std::shared_ptr<Framework::Bundles::Sprite>> decorPreviews;

    /// The registered templates, or null when the path is empty or names no template.
    [[nodiscard]] Engine::GameObject* PawnNormal() const;
    [[nodiscard]] Engine::GameObject* PawnDamaged() const;
    /// Entry `i` of `decorPreviews`, or null when out of range.
    [[nodiscard]] const Framework::Bundles::Sprite* TryGetDecorPreview(int i) const;

    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static FieldItemLevelConfig FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Locations
