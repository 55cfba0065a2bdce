#pragma once
// A location's building view set: per building slot and level the normal and damaged views and
// the previews of the build cards.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "assets/config/FieldItemAsset.h"

namespace Varko::Locations {

/// Data asset {"$type": "FieldItemSetAsset", "entries": [<FieldItemAsset>, ...]}; stored on its
/// own and referenced from the location's configuration, or inline there. No entries (or a
/// member that is not a list) gives an empty set.
class FieldItemSetAsset final : public Framework::Bundles::Asset {
public:
    std::vector<FieldItemAsset> entries;

    /// The first entry of that position; false and nothing when none.
    [[nodiscard]] bool TryGetFieldItemConfig(FieldItemPosition position, const FieldItemAsset*& config) const;
    /// The level entry of the slot's entry; false and nothing when the slot has no entry or the
    /// level none.
    [[nodiscard]] bool TryGetFieldItemLevelConfig(FieldItemPosition position, FieldItemLevel level,
                                                  const FieldItemLevelConfig*& config) const;
    /// Kept for the editor's tools; does nothing.
    void ReverseLevelConfig() {}

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the stored value is not an object.
    [[nodiscard]] static std::shared_ptr<FieldItemSetAsset> FromJson(const nlohmann::json& json,
                                                                     Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Locations
