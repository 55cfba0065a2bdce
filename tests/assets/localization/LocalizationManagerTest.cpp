/*
 * Checks how the localization manager picks a locale, loads its string tables and answers text
 * lookups, along with the string containers beneath it. Assets come from memory and the settings
 * are not backed by a file, so creating a second manager on the same fixture acts as a restart.
 * LoadStaticData chooses the locale from the stored or device language and loads the fallback
 * table, and OnStartupBundlesLoaded then replaces that with the full table. Each table's text
 * names its own source and locale, so a single lookup shows which one is active.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/bundles/AssetNotFoundException.h"
#include "assets/localization/CultureInfo.h"
#include "assets/localization/ItemNames.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/localization/StringContainer.h"
#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tests/support/assets/InMemoryAssets.h"
#include "engine/storage/StoredSettings.h"

using namespace Varko::Framework::Localization;
using Varko::Framework::Bundles::AssetNotFoundException;

namespace {

// The loading and version texts contain the id, so a test can tell that they came from the locale
// object and not from a string table.
std::shared_ptr<LocaleDesc> MakeLocale(const std::string& id, const std::string& tag) {
    auto locale = std::make_shared<LocaleDesc>();
    locale->id = id;
    locale->ietfLanguageTag = tag;
    locale->loadingText = "Loading " + id;
    locale->versionText = "Version " + id;
    return locale;
}

std::shared_ptr<StringContainer> MakeTable(const std::string& hello) {
    auto table = std::make_shared<StringContainer>();
    table->Add("hello", hello);
    return table;
}

// English is the default; Russian and Ukrainian both map to the Russian locale.
class LocalizationManagerTest : public ::testing::Test {
protected:
    // Everything must be in place before a test calls LoadStaticData, which looks up the
    // configuration first and then the fallback table of the chosen locale.
    void SetUp() override {
        Engine::Log::SetEcho(false);
        auto en = MakeLocale("en", "en-US");
        auto ru = MakeLocale("ru", "ru-RU");
        config = std::make_shared<LocalizationConfig>();
        config->defaultLocale = en;
        config->loadingTextId = "ui.loading";
        config->versionTextId = "ui.version";
        config->languageMappings = {{SystemLanguage::Russian, ru}, {SystemLanguage::Ukrainian, ru}};
        assets.Put<LocalizationConfig>(LocalizationManager::CONFIG_PATH, config);
        // Each locale gets a table under both paths with different text for the same id, which
        // makes the switch from fallback to full visible.
        for (const char* id : {"en", "ru"}) {
            assets.Put<StringContainer>(std::string(LocalizationManager::FALLBACK_STRINGS_PATH) + id + ".asset",
                                        MakeTable(std::string("fallback ") + id));
            assets.Put<StringContainer>(std::string(LocalizationManager::STRINGS_PATH) + id + ".asset",
                                        MakeTable(std::string("full ") + id));
        }
    }

    Varko::Testing::InMemoryAssets assets;
    Engine::StoredSettings settings;  // memory only: never opened
    // Kept as a shared pointer so that a test can edit the configuration after it was registered
    // and have the next manager see the edit.
    std::shared_ptr<LocalizationConfig> config;
};

TEST_F(LocalizationManagerTest, BeforeLoadingEveryTextIsEmpty) {
    LocalizationManager manager(assets, settings, SystemLanguage::English);
    EXPECT_EQ(manager.GetText("hello"), "");
    EXPECT_EQ(manager.GetText("ui.loading"), "");
    EXPECT_FALSE(manager.TextExists("ui.loading"));
    EXPECT_FALSE(manager.LocaleLoaded());
}

TEST_F(LocalizationManagerTest, UnmappedDeviceLanguageUsesTheDefaultAndStoresTheLanguage) {
    // German has no mapping, so the locale falls back to English. The language is still remembered
    // as German, and that number, not the locale, goes into the settings.
    LocalizationManager manager(assets, settings, SystemLanguage::German);
    manager.LoadStaticData();
    EXPECT_EQ(manager.Locale()->id, "en");
    EXPECT_EQ(manager.Language(), SystemLanguage::German);
    EXPECT_EQ(manager.GetText("hello"), "fallback en");
    EXPECT_EQ(settings.GetInt("ManualLocale"), static_cast<int>(SystemLanguage::German));

    // A mapping added later for that language takes effect at the next start.
    config->languageMappings.push_back({SystemLanguage::German, MakeLocale("ru", "ru-RU")});
    // The device language is now English, yet the stored German decides. With the new mapping it
    // leads to the Russian locale.
    LocalizationManager next(assets, settings, SystemLanguage::English);
    next.LoadStaticData();
    EXPECT_EQ(next.Locale()->id, "ru");
}

TEST_F(LocalizationManagerTest, StoredLanguageWinsOverTheDevice) {
    settings.SetInt("ManualLocale", static_cast<int>(SystemLanguage::Ukrainian));
    LocalizationManager manager(assets, settings, SystemLanguage::English);
    manager.LoadStaticData();
    EXPECT_EQ(manager.Locale()->id, "ru");
    EXPECT_EQ(manager.Language(), SystemLanguage::Ukrainian);
    EXPECT_EQ(manager.Culture().Name(), "ru-RU");

    // The stored number still takes precedence over the device here. Without a mapping it gives
    // the default English locale, although the Russian device language would have led to ru.
    settings.SetInt("ManualLocale", 9999);  // a number without a mapping
    LocalizationManager other(assets, settings, SystemLanguage::Russian);
    other.LoadStaticData();
    EXPECT_EQ(other.Locale()->id, "en");
}

TEST_F(LocalizationManagerTest, MissingIdReturnsTheId) {
    LocalizationManager manager(assets, settings, SystemLanguage::English);
    manager.LoadStaticData();
    // Once a table is loaded, an unknown id comes back unchanged. Before loading, the same kind of
    // lookup gives an empty text.
    EXPECT_EQ(manager.GetText("no.such.id"), "no.such.id");
    EXPECT_FALSE(manager.TextExists("no.such.id"));
    EXPECT_TRUE(manager.TextExists("hello"));
}

TEST_F(LocalizationManagerTest, LoadingAndVersionTextsComeFromTheLocaleUntilATableLoads) {
    assets.Remove(std::string(LocalizationManager::FALLBACK_STRINGS_PATH) + "en.asset");
    LocalizationManager manager(assets, settings, SystemLanguage::English);
    // The locale is chosen before its table is requested. It therefore survives the exception and
    // can still supply the loading and version texts, while ordinary ids stay empty.
    EXPECT_THROW(manager.LoadStaticData(), AssetNotFoundException);
    EXPECT_EQ(manager.GetText("ui.loading"), "Loading en");
    EXPECT_EQ(manager.GetText("ui.version"), "Version en");
    EXPECT_EQ(manager.GetText("hello"), "");
    EXPECT_TRUE(manager.TextExists("ui.version"));
}

TEST_F(LocalizationManagerTest, StartupBundlesLoadTheFullTableOncePerReset) {
    LocalizationManager manager(assets, settings, SystemLanguage::Russian);
    manager.LoadStaticData();
    EXPECT_EQ(manager.GetText("hello"), "fallback ru");
    manager.OnStartupBundlesLoaded();
    EXPECT_EQ(manager.GetText("hello"), "full ru");

    // The table is a private copy: later calls do nothing, and a reset keeps the table.
    assets.Put<StringContainer>(std::string(LocalizationManager::STRINGS_PATH) + "ru.asset", MakeTable("changed"));
    manager.OnStartupBundlesLoaded();
    EXPECT_EQ(manager.GetText("hello"), "full ru");
    // Reset only allows the next load. The current texts stay usable until OnStartupBundlesLoaded
    // runs again and picks up the replaced table.
    manager.Reset();
    EXPECT_EQ(manager.GetText("hello"), "full ru");
    manager.OnStartupBundlesLoaded();
    EXPECT_EQ(manager.GetText("hello"), "changed");
}

TEST_F(LocalizationManagerTest, MissingConfigurationThrows) {
    assets.Remove(LocalizationManager::CONFIG_PATH);
    LocalizationManager manager(assets, settings, SystemLanguage::English);
    EXPECT_THROW(manager.LoadStaticData(), AssetNotFoundException);
}

TEST_F(LocalizationManagerTest, LocaleChangeCallsEachSubscriberOnce) {
    LocalizationManager manager(assets, settings, SystemLanguage::English);
    manager.LoadStaticData();
    int calls = 0;
    std::vector<std::string> seen;
    // Only the address of this variable matters. It is the key of the subscription, so subscribing
    // twice with it leaves one handler, and unsubscribing needs the same address.
    const int subscriber = 0;
    auto handler = [&](LocalizationManager& m) {
        ++calls;
        // The handler reads the locale from the manager it is given, and seeing ru there shows
        // that it runs after the switch.
        seen.push_back(m.Locale()->id);
    };
    manager.SubscribeLocaleChange(&subscriber, handler);
    manager.SubscribeLocaleChange(&subscriber, handler);
    manager.UseLanguage(SystemLanguage::Russian);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, std::vector<std::string>{"ru"});
    EXPECT_EQ(settings.GetInt("ManualLocale"), static_cast<int>(SystemLanguage::Russian));

    manager.UnsubscribeLocaleChange(&subscriber);
    manager.UseLanguage(SystemLanguage::English);
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationManagerTest, ItemNamesComeFromTheTable) {
    LocalizationManager manager(assets, settings, SystemLanguage::English);
    // The name list is fetched on demand, and a failed fetch is not remembered: the same manager
    // finds the list as soon as it is registered below.
    EXPECT_THROW((void)manager.GetItemName(BrisenKovald::Enums::ItemType::coins), AssetNotFoundException);
    auto names = std::make_shared<ItemNames>();
    names->list = {{"coins", "item.coins"}, {"energy", "item.energy"}};
    assets.Put<ItemNames>(ItemNames::PATH, names);
    // No static data was loaded here, so no string table could translate anything. What comes back
    // is the text id from the list, found by the name of the enum value.
    EXPECT_EQ(manager.GetItemName(BrisenKovald::Enums::ItemType::coins), "item.coins");
    // An item missing from the list gives an empty text, and so does a number that matches no
    // listed item. Neither case throws.
    EXPECT_EQ(manager.GetItemName(BrisenKovald::Enums::ItemType::stars), "");
    EXPECT_EQ(manager.GetItemName(static_cast<BrisenKovald::Enums::ItemType>(123456)), "");
}

TEST(StringContainer, SetTextOnlyReplacesAndAddRefusesDuplicates) {
    StringContainer table;
    table.Add("a", "1");
    EXPECT_THROW(table.Add("a", "2"), std::invalid_argument);
    EXPECT_TRUE(table.SetText("a", "3"));
    EXPECT_FALSE(table.SetText("b", "4"));
    EXPECT_EQ(table["a"], "3");
    // Reading an absent id gives an empty text without inserting it, which the count of one on the
    // next line confirms.
    EXPECT_EQ(table["b"], "");
    EXPECT_EQ(table.Count(), 1U);
    EXPECT_TRUE(table.Remove("a"));
    EXPECT_FALSE(table.Remove("a"));
}

TEST(StringStringDictionary, ArraysOfDifferentLengthsLeaveTheMap) {
    StringStringDictionary dictionary;
    dictionary.keys = {"a", "b", "a"};
    dictionary.values = {"1", "2", "3"};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.map.size(), 2U);
    EXPECT_EQ(dictionary.map.at("a"), "3");  // a later duplicate replaces the earlier one
    // One key now faces three values. Since the lengths differ, the arrays are ignored and the two
    // entries read earlier remain.
    dictionary.keys = {"x"};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.map.size(), 2U);
    // Rebuilds both arrays from the map, so the mismatched lengths set above are replaced by two
    // matching entries.
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.keys.size(), 2U);
    EXPECT_EQ(dictionary.values.size(), 2U);
}

}  // namespace
