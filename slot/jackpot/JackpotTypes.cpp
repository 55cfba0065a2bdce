#include "slot/jackpot/JackpotTypes.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Jackpot {

namespace Bundles = Framework::Bundles;

namespace {

std::string TextOrEmpty(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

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
        types->styles.push_back(JackpotStyleDesc{TextOrEmpty(entry, "id"), TextOrEmpty(entry, "nameId"),
                                                 TextOrEmpty(entry, "ctaId"), TextOrEmpty(entry, "animatorId")});
    }
    return types;
}

}  // namespace Varko::Jackpot
