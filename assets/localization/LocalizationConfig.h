#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/Asset.h"
#include "assets/localization/LocaleDesc.h"
#include "assets/localization/SystemLanguage.h"

namespace Varko::Framework::Localization {

/// System language -> locale (a row of the localisation config).
class LanguageMapping {
public:
    SystemLanguage language = SystemLanguage::English;
    std::shared_ptr<LocaleDesc> locale;

    [[nodiscard]] SystemLanguage Language() const { return language; }
    [[nodiscard]] const std::shared_ptr<LocaleDesc>& Locale() const { return locale; }
};

/// The localisation settings of the base bundle ("$type": "LocalizationConfig").
class LocalizationConfig : public Bundles::Asset {
public:
    std::shared_ptr<LocaleDesc> defaultLocale;
    std::vector<LanguageMapping> languageMappings;
    std::string loadingTextId;
    std::string versionTextId;

    [[nodiscard]] static const Bundles::AssetType& Type();
    /// Mappings name their language by member name or number; a row with an unknown language or
    /// without a locale is dropped. A config without a default locale is refused.
    [[nodiscard]] static std::shared_ptr<LocalizationConfig> FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Framework::Localization
