#pragma once
// Chooses the locale, loads its string table from the bundles, answers texts by id and formats
// numbers in the locale's culture.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/localization/LocalizationConfig.h"
#include "assets/localization/SystemLanguage.h"

namespace BrisenKovald::Enums {
enum class ItemType : int32_t;
}

namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Engine {
class StoredSettings;
}

namespace Varko::Framework::Localization {

class CultureInfo;
class StringContainer;

/// Texts of the current locale.
///
/// Made once by the game context after the bundle manager and kept for the whole process; a
/// restart calls `Reset`. Main thread only, except the locale-change subscriber list, which is
/// guarded by the manager's lock.
class LocalizationManager final {
public:
    static constexpr const char* PLAYER_PREFS_ID = "ManualLocale";
    static constexpr const char* CONFIG_PATH = "Assets/Varko/_Common/Localization/Localization.asset";
    static constexpr const char* STRINGS_PATH = "Assets/Varko/_Common/Localization/Strings/";
    static constexpr const char* FALLBACK_STRINGS_PATH = "Assets/Varko/_Common/Localization/Strings/Fallback/";

    using LocaleChangeHandler = std::function<void(LocalizationManager&)>;

    /// `settings` are the engine's stored settings ("ManualLocale"); `deviceLanguage` is the
    /// device's system language, used until a choice is stored.
    LocalizationManager(Bundles::IAssetProvider& bundleManager, Engine::StoredSettings& settings,
                        SystemLanguage deviceLanguage);
    ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // Life cycle
    /// Loads the configuration and the fallback table of the stored (else the device's) language.
    /// Throws `AssetNotFoundException` when the configuration or the table is missing.
    void LoadStaticData();
    /// The start-up bundles are in: the first call after construction or `Reset` loads the full table.
    void OnStartupBundlesLoaded();
    /// Restart: the next `OnStartupBundlesLoaded` loads the table again; the current one stays.
    void Reset();
    /// Chooses the locale of a language, loads its table, raises the locale change and stores
    /// the choice.
    void UseLanguage(SystemLanguage language);

    // Texts
    /// The text of an id; the id itself when the table lacks it. Before any table: the locale's
    /// loading or version text for their ids, else the empty text.
    [[nodiscard]] std::string GetText(std::string_view id) const;
    /// The same into `out` (replaced), which keeps its storage.
    void GetText(std::string_view id, std::string& out) const;
    [[nodiscard]] bool TextExists(std::string_view id) const;

    // Formatting in the locale's culture
    /// Short number text: large values cut to thousands, millions or billions with the
    /// localised suffix so that at most `maxDigits` digits remain (0: never cut).
    [[nodiscard]] std::string FormatNumber(std::int64_t value, int maxDigits) const;
    /// The general number form of the locale's culture.
    [[nodiscard]] std::string FormatNumber(float value) const;
    /// "MM/dd/yyyy" of the date (invariant culture; the time of day is ignored).
    [[nodiscard]] std::string FormatDateToShortString(std::chrono::sys_time<std::chrono::milliseconds> dateTime) const;
    /// The localised name of an item type (the empty text for a type without a row). The first
    /// call reads "Assets/Configs/ItemNames.asset" and throws `AssetNotFoundException` when no
    /// loaded bundle holds it.
    [[nodiscard]] std::string GetItemName(BrisenKovald::Enums::ItemType type);

    // The current choice
    [[nodiscard]] SystemLanguage Language() const { return m_language; }
    [[nodiscard]] const std::shared_ptr<LocaleDesc>& Locale() const { return m_locale; }
    [[nodiscard]] bool LocaleLoaded() const { return m_locale != nullptr; }
    /// The culture of the current locale (invariant before a locale is chosen).
    [[nodiscard]] const CultureInfo& Culture() const;
    [[nodiscard]] const std::vector<LanguageMapping>& LanguageMappings() const;

    // Locale change
    /// Subscribes a handler under a subscriber key; subscribing a key again replaces its handler,
    /// so one subscriber is called once per change.
    void SubscribeLocaleChange(const void* subscriber, LocaleChangeHandler handler);
    void UnsubscribeLocaleChange(const void* subscriber);

private:
    void LoadStrings();
    void RaiseLocaleChange();

    Bundles::IAssetProvider& m_bundleManager;
    Engine::StoredSettings& m_settings;
    SystemLanguage m_deviceLanguage;
    std::shared_ptr<LocalizationConfig> m_config;
    SystemLanguage m_language = SystemLanguage::English;
    std::shared_ptr<LocaleDesc> m_locale;
    std::unique_ptr<StringContainer> m_strings;
    std::unique_ptr<std::unordered_map<std::string, std::string>> m_itemNames;
    bool m_startupBundlesLoaded = false;

    mutable std::mutex m_lock;
    std::vector<std::pair<const void*, LocaleChangeHandler>> m_localeChangeHandlers;
};

}  // namespace Varko::Framework::Localization
