#pragma once
// Puts an en-US localisation config and one fallback string table into the assets, then loads them,
// so a test's localisation manager answers the given keys in English.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationConfig.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/localization/StringContainer.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace Varko::Testing {

inline void LoadEnglishStrings(InMemoryAssets& assets, Framework::Localization::LocalizationManager& localization,
                               std::initializer_list<std::pair<const char*, const char*>> strings) {
    using namespace Framework::Localization;
    auto locale = std::make_shared<LocaleDesc>();
    locale->id = "en";
    locale->ietfLanguageTag = "en-US";
    auto config = std::make_shared<LocalizationConfig>();
    config->defaultLocale = locale;
    assets.Put<LocalizationConfig>(LocalizationManager::CONFIG_PATH, config);
    auto table = std::make_shared<StringContainer>();
    for (const auto& [id, text] : strings) table->Add(id, text);
    assets.Put<StringContainer>(std::string(LocalizationManager::FALLBACK_STRINGS_PATH) + "en.asset", table);
    localization.LoadStaticData();
}

}  // namespace Varko::Testing
