/*
 * Finds building views by slot position and then by level, in a set loaded from a JSON asset. The
 * level lookup first searches for the slot and then asks the found entry for its level. The
 * pointers handed out lead into this set's entries, so they are valid only while the set lives and
 * its lists stay unchanged.
 */
#include "assets/config/FieldItemSetAsset.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Locations {

namespace Bundles = Framework::Bundles;

bool FieldItemSetAsset::TryGetFieldItemConfig(FieldItemPosition position, const FieldItemAsset*& config) const {
    // The scan needs no sorting or gap-free positions.
    for (const FieldItemAsset& entry : entries) {
        if (entry.position == position) {
            config = &entry;
            return true;
        }
    }
    config = nullptr;
    return false;
}

bool FieldItemSetAsset::TryGetFieldItemLevelConfig(FieldItemPosition position, FieldItemLevel level,
                                                   const FieldItemLevelConfig*& config) const {
    const FieldItemAsset* entry = nullptr;
    if (!TryGetFieldItemConfig(position, entry)) {
        config = nullptr;
        return false;
    }
    // The entry's own lookup nulls config for a level out of range, so config is written on every
    // path.
    return entry->TryGetLevelConfig(level, config);
}

const Bundles::AssetType& FieldItemSetAsset::Type() {
    static const Bundles::AssetType type{"FieldItemSetAsset", &Bundles::LoadJsonAsset<FieldItemSetAsset>};
    return type;
}

std::shared_ptr<FieldItemSetAsset> FieldItemSetAsset::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("FieldItemSetAsset is not an object");
    auto set = std::make_shared<FieldItemSetAsset>();
    if (const auto it = json.find("entries"); it != json.end() && it->is_array()) {
        set->entries.reserve(it->size());
        for (const auto& entry : *it) set->entries.push_back(FieldItemAsset::FromJson(entry, context));
    }
    return set;
}

}  // namespace Varko::Locations
