#pragma once
// The stored form of a table asset's rows: {"items": [{"$ref": "<path of a row asset>"} or null, ...]}.
// Include from loaders only (it brings the JSON library).

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"
#include "assets/collections/List.h"

namespace Varko::Framework::Collections {

/// Fills `table` from the entry's "items" (absent: no rows) and runs its load callback. A null
/// entry, or a reference the bundle cannot resolve to a `TRow`, is a missing row, as the tables
/// allow; an entry that is neither null nor a reference is refused (throws).
template <typename TRow>
void LoadStoredRows(const nlohmann::json& json, Bundles::AssetLoadContext& context, List<TRow>& table) {
    if (!json.is_object()) throw std::invalid_argument(std::string(context.Path()) + " is not an object");
    const auto items = json.find("items");
    if (items != json.end()) {
        if (!items->is_array()) throw std::invalid_argument(std::string(context.Path()) + ": items is not a list");
        for (const auto& entry : *items) {
            if (entry.is_null()) {
                table.items.push_back(nullptr);
                continue;
            }
            const auto ref = entry.is_object() ? entry.find("$ref") : entry.end();
            if (!entry.is_object() || ref == entry.end() || !ref->is_string()) {
                throw std::invalid_argument(std::string(context.Path()) + ": a row is no reference");
            }
            table.items.push_back(std::dynamic_pointer_cast<TRow>(context.Resolve(ref->get<std::string>(), TRow::Type())));
        }
    }
    table.OnAfterDeserialize();
}

}  // namespace Varko::Framework::Collections
