/*
 * Builds a locale from inline JSON or from a reference to another asset, and finds its culture
 * lazily.
 */
#include "assets/localization/LocaleDesc.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/localization/CultureInfo.h"

namespace Varko::Framework::Localization {

const CultureInfo& LocaleDesc::Culture() const {
    // The cached pointer refers to a static culture, so it cannot dangle, but changing
    // ietfLanguageTag after the first call has no effect.
    if (m_culture == nullptr) m_culture = &CultureInfo::Get(ietfLanguageTag);
    return *m_culture;
}

const Bundles::AssetType& LocaleDesc::Type() {
    static const Bundles::AssetType type{"LocaleDesc", &Bundles::LoadJsonAsset<LocaleDesc>};
    return type;
}

std::shared_ptr<LocaleDesc> LocaleDesc::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("LocaleDesc: not an object");
    // A reference wins over any other fields in the object. The resolved asset itself is returned,
    // not a copy, so its users share one instance.
    if (const auto ref = json.find("$ref"); ref != json.end()) {
        auto resolved = std::dynamic_pointer_cast<LocaleDesc>(context.Resolve(ref->get<std::string>(), Type()));
        // The cast gives null both for a null result and for an asset of another type, so both end
        // here.
        if (!resolved) throw std::invalid_argument("LocaleDesc: unresolved reference " + ref->get<std::string>());
        return resolved;
    }
    auto locale = std::make_shared<LocaleDesc>();
    locale->id = json.value("id", std::string());
    locale->ietfLanguageTag = json.value("ietfLanguageTag", std::string());
    locale->isoLanguageCode = json.value("isoLanguageCode", std::string());
    locale->loadingText = json.value("loadingText", std::string());
    locale->versionText = json.value("versionText", std::string());
    return locale;
}

}  // namespace Varko::Framework::Localization
