#pragma once

#include <memory>
#include <string>

#include "assets/bundles/Asset.h"

namespace Varko::Framework::Localization {

class CultureInfo;

/// One locale: its string-table id, its culture and the two texts shown before any table loads.
/// Stored as a data asset ("$type": "LocaleDesc"), or inline inside the localisation config.
class LocaleDesc : public Bundles::Asset {
public:
    std::string id;
    std::string ietfLanguageTag;
    std::string isoLanguageCode;
    std::string loadingText;
    std::string versionText;

    /// "ui.languages." + `isoLanguageCode`: the text id of the language's own name.
    [[nodiscard]] std::string NameTextId() const { return "ui.languages." + isoLanguageCode; }
    /// The culture of `ietfLanguageTag`, found on first use; a tag our table does not know gives
    /// the neutral language's culture, else the invariant one.
    [[nodiscard]] const CultureInfo& Culture() const;

    [[nodiscard]] static const Bundles::AssetType& Type();
    /// Reads a locale from JSON: an object, or {"$ref": path} naming a LocaleDesc asset of the
    /// same bundle. Throws on a value of another shape.
    [[nodiscard]] static std::shared_ptr<LocaleDesc> FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context);

private:
    mutable const CultureInfo* m_culture = nullptr;
};

}  // namespace Varko::Framework::Localization
