/*
 * Reads the item-name table from a JSON asset into a plain list of rows, in file order and with
 * duplicates kept.
 */
#include "assets/localization/ItemNames.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Framework::Localization {

const Bundles::AssetType& ItemNames::Type() {
    static const Bundles::AssetType type{"ItemNames", &Bundles::LoadJsonAsset<ItemNames>};
    return type;
}

std::shared_ptr<ItemNames> ItemNames::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext&) {
    if (!json.is_object()) throw std::invalid_argument("ItemNames: not an object");
    auto names = std::make_shared<ItemNames>();
    // A missing list gives an empty table, not an error. Within a row a missing key becomes empty
    // text, but a value that is not a string throws.
    if (const auto list = json.find("list"); list != json.end() && list->is_array()) {
        for (const auto& row : *list) {
            if (!row.is_object()) continue;
            names->list.push_back({row.value("itemType", std::string()), row.value("name", std::string())});
        }
    }
    return names;
}

}  // namespace Varko::Framework::Localization
