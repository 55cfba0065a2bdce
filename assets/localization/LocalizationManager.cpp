/*
 * Picks a locale for a language, loads that locale's string table and answers text and number
 * requests from it. LoadStaticData comes first and, before the start-up bundles are in, works from
 * the small fallback table; OnStartupBundlesLoaded then swaps in the full one. Both go through
 * LoadStrings, which chooses the folder by the start-up flag. Changing the language also notifies
 * subscribers and stores the choice.
 */
#include "assets/localization/LocalizationManager.h"

#include <cstdint>

#include "assets/bundles/IAssetProvider.h"
#include "assets/localization/CultureInfo.h"
#include "assets/localization/ItemNames.h"
#include "assets/localization/StringContainer.h"
#include "assets/text/StringUtil.h"
#include "engine/Log.h"
#include "engine/storage/StoredSettings.h"
#include "server/protocol/Enums.h"

namespace Varko::Framework::Localization {

LocalizationManager::LocalizationManager(Bundles::IAssetProvider& bundleManager, Engine::StoredSettings& settings,
                                         SystemLanguage deviceLanguage)
    : m_bundleManager(bundleManager), m_settings(settings), m_deviceLanguage(deviceLanguage) {}

// Defined here because the header only forward-declares StringContainer, and unique_ptr needs the
// complete type to delete it.
LocalizationManager::~LocalizationManager() = default;

void LocalizationManager::LoadStaticData() {
    Engine::Log::Info("[LocalizationManager] [LoadStaticData]");
    m_config = m_bundleManager.GetAsset<LocalizationConfig>(CONFIG_PATH);
    if (m_settings.HasKey(PLAYER_PREFS_ID)) {
        UseLanguage(static_cast<SystemLanguage>(m_settings.GetInt(PLAYER_PREFS_ID, 0)));
    } else {
        UseLanguage(m_deviceLanguage);
    }
}

void LocalizationManager::UseLanguage(SystemLanguage language) {
    // Lets a language be chosen even when LoadStaticData has not run.
    if (!m_config) m_config = m_bundleManager.GetAsset<LocalizationConfig>(CONFIG_PATH);
    std::shared_ptr<LocaleDesc> locale = m_config->defaultLocale;
    // The first matching row wins; without one the default locale stays, though m_language still
    // records the language asked for.
    for (const auto& mapping : m_config->languageMappings) {
        if (mapping.language == language && mapping.locale) {
            locale = mapping.locale;
            break;
        }
    }
    Engine::Log::InfoF("[LocalizationManager] [UseLanguage] {0} -> \"{1}\"", ToString(language),
                       locale ? locale->id : std::string());
    m_locale = std::move(locale);
    m_language = language;
    // The order matters: the path needs the new m_locale, handlers must already see the new texts,
    // and a table that fails to load throws before the choice is stored.
    LoadStrings();
    RaiseLocaleChange();
    // Stored also when the choice came from the device, so later starts keep it.
    m_settings.SetInt(PLAYER_PREFS_ID, static_cast<int>(language));
    m_settings.Save();
}

void LocalizationManager::OnStartupBundlesLoaded() {
    Engine::Log::Info("[LocalizationManager] [CanLoadStrings]");
    if (m_startupBundlesLoaded) return;
    // Set before loading, because LoadStrings reads the flag to pick the full table. If no locale
    // is chosen yet, the next UseLanguage loads it. Subscribers are not notified here.
    m_startupBundlesLoaded = true;
    if (m_locale) LoadStrings();
}

void LocalizationManager::Reset() {
    Engine::Log::Info("[LocalizationManager] [Reset]");
    // Until the start-up bundles are reported again, UseLanguage loads from the fallback folder.
    m_startupBundlesLoaded = false;
}

void LocalizationManager::LoadStrings() {
    if (!m_locale) return;
    // For a locale id "en" the path ends in "Strings/en.asset", or in "Strings/Fallback/en.asset"
    // before the start-up bundles are in.
    const std::string path =
        std::string(m_startupBundlesLoaded ? STRINGS_PATH : FALLBACK_STRINGS_PATH) + m_locale->id + ".asset";
    auto table = m_bundleManager.GetAsset<StringContainer>(path);
    // A private copy: the bundle's asset may go away with its bundle.
    m_strings = std::make_unique<StringContainer>(*table);
}

std::string LocalizationManager::GetText(std::string_view id) const {
    std::string text;
    GetText(id, text);
    return text;
}

void LocalizationManager::GetText(std::string_view id, std::string& out) const {
    // Once loaded, m_strings is replaced but not cleared, so the branches below serve only the
    // time before the first table.
    if (m_strings) {
        if (!m_strings->TryGetText(id, out)) out.assign(id);
    } else if (m_config && m_locale && id == m_config->loadingTextId) {
        out.assign(m_locale->loadingText);
    } else if (m_config && m_locale && id == m_config->versionTextId) {
        out.assign(m_locale->versionText);
    } else {
        out.clear();
    }
}

bool LocalizationManager::TextExists(std::string_view id) const {
    if (m_strings) return m_strings->ContainsId(id);
    if (!m_config) return false;
    return id == m_config->loadingTextId || id == m_config->versionTextId;
}

const CultureInfo& LocalizationManager::Culture() const {
    return m_locale ? m_locale->Culture() : CultureInfo::Invariant();
}

std::string LocalizationManager::FormatNumber(std::int64_t value, int maxDigits) const {
    // The suffixes are ordinary texts, so one missing from the table shows up as its id after the
    // number.
    return Util::StringUtil::FormatShortNumber(value, maxDigits, Culture(), GetText("ui.thousand_short"),
                                               GetText("ui.million_short"), GetText("ui.billion_short"));
}

std::string LocalizationManager::FormatNumber(float value) const { return Culture().FormatGeneral(value); }

std::string LocalizationManager::FormatDateToShortString(std::chrono::sys_time<std::chrono::milliseconds> dateTime) const {
    return Util::StringUtil::FormatInvariantShortDate(dateTime);
}

std::string LocalizationManager::GetItemName(BrisenKovald::Enums::ItemType type) {
    if (!m_itemNames) {
        auto table = m_bundleManager.GetAsset<ItemNames>(ItemNames::PATH);
        // Filled in a local first, so a failed load leaves the cache empty and the next call tries
        // again. emplace keeps the first row of a repeated item type.
        auto names = std::make_unique<std::unordered_map<std::string, std::string>>();
        for (const auto& row : table->list) names->emplace(row.itemType, row.name);
        m_itemNames = std::move(names);
    }
    const auto it = m_itemNames->find(BrisenKovald::Enums::ToString(type));
    return it == m_itemNames->end() ? std::string() : it->second;
}

const std::vector<LanguageMapping>& LocalizationManager::LanguageMappings() const {
    // Gives callers a valid empty list to refer to before the configuration is loaded.
    static const std::vector<LanguageMapping> none;
    return m_config ? m_config->languageMappings : none;
}

void LocalizationManager::SubscribeLocaleChange(const void* subscriber, LocaleChangeHandler handler) {
    const std::lock_guard lock(m_lock);
    // The subscriber pointer is only compared, not dereferenced. Subscribing again moves the
    // handler to the end of the call order.
    std::erase_if(m_localeChangeHandlers, [subscriber](const auto& entry) { return entry.first == subscriber; });
    m_localeChangeHandlers.emplace_back(subscriber, std::move(handler));
}

void LocalizationManager::UnsubscribeLocaleChange(const void* subscriber) {
    const std::lock_guard lock(m_lock);
    std::erase_if(m_localeChangeHandlers, [subscriber](const auto& entry) { return entry.first == subscriber; });
}

void LocalizationManager::RaiseLocaleChange() {
    std::vector<std::pair<const void*, LocaleChangeHandler>> handlers;
    {
        const std::lock_guard lock(m_lock);
        // Handlers run on a copy with the lock released, so they may subscribe or unsubscribe
        // without deadlocking on the non-recursive mutex. One removed during the round is still
        // called in it.
        handlers = m_localeChangeHandlers;
    }
    for (auto& entry : handlers) {
        // Caught for each handler, so one that throws does not stop the others or the saving of
        // the choice in UseLanguage.
        try {
            entry.second(*this);
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        }
    }
}

}  // namespace Varko::Framework::Localization
