#pragma once
// The views of one building slot of a location, by level.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/config/FieldItemLevelConfig.h"
#include "core/features/FieldItemLevel.h"
#include "core/features/FieldItemPosition.h"

namespace Varko::Locations {

/// Stored inside a `FieldItemSetAsset` as {"position": <1-based slot>, "levels": [<level 0>, <level 1>, ...]}:
/// `levels` is indexed by the level itself, entry 0 being the slot before its first build.
struct FieldItemAsset {
    FieldItemPosition position;
    std::vector<FieldItemLevelConfig> levels;

    [[nodiscard]] FieldItemPosition Position() const { return position; }
    /// Entry `level` when 0 <= level < the number of entries; false and nothing otherwise.
    [[nodiscard]] bool TryGetLevelConfig(FieldItemLevel level, const FieldItemLevelConfig*& config) const;
    /// Kept for the editor's tools; does nothing.
    void ReverseLevelConfig() {}

    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static FieldItemAsset FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Locations
