/*
 * Copies the string members of a JSON object into a map ordered by name, taking the values as they
 * stand, without checking their form.
 */
#include "assets/bundles/BundleHashList.h"

#include <nlohmann/json.hpp>

namespace Varko::Framework::Bundles {

std::optional<BundleHashList::Table> BundleHashList::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) return std::nullopt;
    Table table;
    for (const auto& [name, value] : json.items()) {
        if (value.is_string()) table[name] = value.get<std::string>();
    }
    return table;
}

}  // namespace Varko::Framework::Bundles
