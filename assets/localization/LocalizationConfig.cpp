/*
 * Reads the localisation settings from JSON: a required default locale, two text ids and the rows
 * that map a system language to a locale. Locales are read by LocaleDesc, so each may be inline or
 * a reference resolved through the same context. Unusable rows are skipped, while a locale that
 * cannot be read makes the whole load fail.
 */
#include "assets/localization/LocalizationConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Varko::Framework::Localization {

const Bundles::AssetType& LocalizationConfig::Type() {
    static const Bundles::AssetType type{"LocalizationConfig", &Bundles::LoadJsonAsset<LocalizationConfig>};
    return type;
}

std::shared_ptr<LocalizationConfig> LocalizationConfig::FromJson(const nlohmann::json& json,
                                                                 Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("LocalizationConfig: not an object");
    auto config = std::make_shared<LocalizationConfig>();
    // at() throws when the key is missing, so a config that loads has a default locale for
    // languages without a row.
    config->defaultLocale = LocaleDesc::FromJson(json.at("defaultLocale"), context);
    config->loadingTextId = json.value("loadingTextId", std::string());
    config->versionTextId = json.value("versionTextId", std::string());
    if (const auto mappings = json.find("languageMappings"); mappings != json.end() && mappings->is_array()) {
        for (const auto& row : *mappings) {
            if (!row.is_object()) continue;
            LanguageMapping mapping;
            const auto language = row.find("language");
            if (language != row.end() && language->is_number_integer()) {
                mapping.language = static_cast<SystemLanguage>(language->get<int>());
            } else if (language != row.end() && language->is_string()) {
                const auto parsed = ParseSystemLanguage(language->get<std::string>());
                if (!parsed) {
                    Engine::Log::WarningF("[LocalizationConfig] unknown language \"{0}\"", language->get<std::string>());
                    // Skips just this row, so one unrecognised name does not cost the other
                    // mappings.
                    continue;
                }
                mapping.language = *parsed;
            }
            const auto locale = row.find("locale");
            if (locale == row.end()) continue;
            mapping.locale = LocaleDesc::FromJson(*locale, context);
            // Rows keep their file order, which matters to a search that takes the first match.
            config->languageMappings.push_back(std::move(mapping));
        }
    }
    return config;
}

}  // namespace Varko::Framework::Localization
