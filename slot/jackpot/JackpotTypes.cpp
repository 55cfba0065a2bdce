/*
 * Loads the list of jackpot styles from a JSON asset and looks styles up by id. Loading is lenient
 * below the top level: a missing or malformed `styles` gives an empty list, and lookups then
 * answer null.
 */
#include "slot/jackpot/JackpotTypes.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::Jackpot {

using Framework::Bundles::TextOrEmpty;

namespace Bundles = Framework::Bundles;

// The pointer leads into `styles`, so it holds only while the asset lives and the list is
// unchanged.
const JackpotStyleDesc* JackpotTypes::FindStyleOrNull(const std::string& visualStyle) const {
    for (const auto& style : styles) {
        if (style.id == visualStyle) return &style;
    }
    return nullptr;
}

const Bundles::AssetType& JackpotTypes::Type() {
    static const Bundles::AssetType type{"JackpotTypes", &Bundles::LoadJsonAsset<JackpotTypes>};
    return type;
}

std::shared_ptr<JackpotTypes> JackpotTypes::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext&) {
    if (!json.is_object()) throw std::invalid_argument("JackpotTypes is not an object");
    auto types = std::make_shared<JackpotTypes>();
    const auto styles = json.find("styles");
    if (styles == json.end() || !styles->is_array()) return types;
    for (const auto& entry : *styles) {
        if (!entry.is_object()) continue;
        // The values are matched by position and must follow the field order of
        // `JackpotStyleDesc`.
        types->styles.push_back(JackpotStyleDesc{TextOrEmpty(entry, "id"), TextOrEmpty(entry, "nameId"),
                                                 TextOrEmpty(entry, "ctaId"), TextOrEmpty(entry, "animatorId")});
    }
    return types;
}

}  // namespace Varko::Jackpot
