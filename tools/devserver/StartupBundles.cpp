/*
 * Builds the client's asset bundles in memory and writes them under the data directory in two
 * trees: the files the client ships with and the ones it fetches. Each builder function returns a
 * bundle's packed bytes; WriteStartupBundles hashes those bytes, lists name and hash for the
 * manifest, and writes the same bytes once per scale. The manifest holds the other bundles'
 * hashes, so it is packed after them. The returned set carries both roots, the bundle
 * configuration and the hashes, which have to agree with the files on disk.
 */
#include "tools/devserver/StartupBundles.h"

#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "challenges/competition/CompetitionConfig.h"
#include "challenges/competition/CompetitionKind.h"
#include "challenges/competition/view/CompetitionTemplates.h"
#include "challenges/minitournament/MiniTournamentAssetsController.h"
#include "challenges/minitournament/MiniTournamentTemplates.h"
#include "challenges/tournament/TournamentTemplates.h"
#include "progression/questionnaire/QuestionnaireController.h"
#include "progression/questionnaire/view/QuestionnairePopUps.h"
#include "tools/devserver/DevChallengeItems.h"
#include "tools/devserver/DevMiniTournament.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "assets/bundles/BundleFile.h"
#include "assets/bundles/Hash128.h"
#include "assets/localization/ItemNames.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/config/CollectingConfig.h"
#include "assets/config/ConfigManager.h"
#include "core/config/BuildManifest.h"
#include "game/popups/PopUpCatalogue.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "hud/navigation/templates/NavigationTemplates.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/build/templates/BuildTemplates.h"
#include "locations/attack/templates/AttackTemplates.h"
#include "locations/raid/templates/RaidTemplates.h"
#include "locations/field/templates/FieldTemplates.h"
#include "tools/devserver/DevShop.h"
#include "shop/cascade/CascadeOfferConfig.h"
#include "shop/cascade/CascadeTemplates.h"
#include "shop/contracts/ContractOfferConfig.h"
#include "shop/contracts/ContractTemplates.h"
#include "shop/offers/ContextualOfferPopup.h"
#include "shop/offers/ContextualOfferTemplates.h"
#include "shop/offers/OfferPopUps.h"
#include "shop/offers/OfferWindowTemplates.h"
#include "shop/offers/OffersHud.h"
#include "shop/promo/view/PromoTemplates.h"
#include "shop/windows/ShopConfig.h"
#include "slot/effects/WinEffectTemplates.h"
#include "slot/screen/BanditTemplates.h"
#include "shop/windows/ShopWindowTemplates.h"
#include "minigames/collecting/templates/CollectingTemplates.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "minigames/varkowheel/templates/VarkoWheelTemplates.h"
#include "progression/dailyquest/DailyQuestConfig.h"
#include "progression/dailyquest/view/DailyQuestTemplates.h"
#include "services/audio/SoundAssets.h"

namespace Varko::DevServer {
namespace {

namespace fs = std::filesystem;
using Framework::Bundles::BundlePacker;
using Framework::Bundles::Hash128;
using Json = nlohmann::ordered_json;

// Serves both as the path the locale is stored under and as the reference to it in the
// localization configuration, so the two cannot drift apart.
constexpr const char* kLocalePath = "Assets/Varko/_Common/Localization/Locales/en.asset";
// Art is drawn by nobody here, so both scales get the same bundles.
constexpr int kScales[] = {2, 3};
// Scene templates that start-up instantiates from the loaded bundles by project path, beside the
// pop-ups of the pop-up factory.
constexpr std::string_view kSceneTemplates[] = {"FX/CloudCurtain_FX"};

// Writes to a ".part" file beside the target and renames it at the end, so that a half-written
// file does not appear under the final name. Missing parent folders are created, which lets bundle
// names contain slashes.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".part";
    {
        // Binary mode keeps the bytes as they were hashed, without newline translation, and
        // truncation drops what an interrupted run left in the temporary file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    // The block above has ended, so the stream is closed and the rename does not act on a file
    // that is still open.
    fs::rename(temporary, path);
}

// Turns rows into two parallel arrays: the text at index i of the values belongs to the key at
// index i of the keys. The rows keep their order and duplicates are not filtered, so callers pass
// each key once.
std::string StringTable(const std::vector<std::pair<std::string, std::string>>& rows) {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [key, value] : rows) {
        keys.push_back(key);
        values.push_back(value);
    }
    return Json{{"$type", "StringContainer"}, {"items", {{"keys", keys}, {"values", values}}}}.dump();
}

// The texts the start-up shows before and after the start-up bundles; the full table repeats
// the fallback one so a text never disappears when it loads.
std::vector<std::pair<std::string, std::string>> FallbackTexts() {
    return {{"ui.loading", "Loading..."},
            {"ui.version", "Version"},
            {"item.coins", "Coins"},
            {"item.energy", "Energy"},
            {"item.shield", "Shields"},
            {"item.diamonds", "Diamonds"},
            {"item.stars", "Stars"},
            {"item.cards", "Cards"}};
}

// A 1 × 1 white picture: the build cards' previews and the town icons need a sprite, nobody draws them here.
constexpr std::string_view kPreviewPng{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00"
    "\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f\x04\x00\x09\xfb\x03\xfd\xfb\x5e"
    "\x6b\x2b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    68};

// Packs the content that ships with the client: locale, fallback texts, the configurations and the
// templates they name. WriteStartupBundles puts it in the internal tree, beside the manifest, and
// not in the tree of fetched bundles.
std::string BaseBundle() {
    using Framework::Localization::LocalizationManager;
    BundlePacker packer;
    packer.AddDataAsset(kLocalePath, Json{{"$type", "LocaleDesc"},
                                          {"id", "en"},
                                          {"ietfLanguageTag", "en-US"},
                                          {"isoLanguageCode", "en"},
                                          {"loadingText", "Loading..."},
                                          {"versionText", "Version"}}
                                         .dump());
    // The default locale and the single language mapping point at the same locale asset. The two
    // text ids have to be keys of FallbackTexts, because that is the table packed into this
    // bundle.
    packer.AddDataAsset(LocalizationManager::CONFIG_PATH,
                        Json{{"$type", "LocalizationConfig"},
                             {"defaultLocale", {{"$ref", kLocalePath}}},
                             {"languageMappings", Json::array({{{"language", "English"}, {"locale", {{"$ref", kLocalePath}}}}})},
                             {"loadingTextId", "ui.loading"},
                             {"versionTextId", "ui.version"}}
                            .dump());
    packer.AddDataAsset(std::string(LocalizationManager::FALLBACK_STRINGS_PATH) + "en.asset", StringTable(FallbackTexts()));

    Json names = Json::array();
    for (const char* type : {"coins", "energy", "shield", "diamonds", "stars", "cards"}) {
        // The name is a text key, not the text itself: "coins" gives "item.coins", which
        // FallbackTexts resolves to "Coins". A type added to this list needs its "item." row there
        // as well.
        names.push_back({{"itemType", type}, {"name", std::string("item.") + type}});
    }
    packer.AddDataAsset(Framework::Localization::ItemNames::PATH, Json{{"$type", "ItemNames"}, {"list", names}}.dump());
    // The map's town icons.
    for (const char* location : kLocations) {
        packer.AddSprite(std::string("Assets/Sprites/UI/LocationIcons/ic_") + location + ".png", std::string(kPreviewPng));
    }

    // The game configuration names the program's own pop-up templates by their project paths.
    Json gameConfig = {{"$type", "GameConfig"}};
    // The catalogue drives the loop, so a field added there gets its template path here without a
    // change to this function.
    for (const std::string_view field : Core::PopUpCatalogue::ConfigFields()) {
        gameConfig[std::string(field)] = Core::PopUpTemplates::ConfigTemplatePath(field);
    }
    packer.AddDataAsset(std::string(Core::ConfigManager::GAME_CONFIG_PATH), gameConfig.dump());
    // The rate-app prompt's milestone locations: the third, which the dev player has yet to open
    // (the prompt reads them on every return to the map).
    packer.AddDataAsset(std::string(Core::ConfigManager::RATE_APP_CONFIG_PATH), Json{{"$type", "RateAppConfig"}, {"locations", {2}}}.dump());

    // The shop's configuration names its windows' templates.
    packer.AddDataAsset(std::string(Shop::ShopConfig::PATH), Shop::ShopWindowTemplates::ConfigJson());
    packer.AddDataAsset(std::string(CascadeOffers::Settings::CascadeOfferConfig::PATH), CascadeOffers::CascadeTemplates::ConfigJson());
    packer.AddDataAsset(std::string(ContractOffers::Settings::ContractOfferConfig::PATH),
                        ContractOffers::ContractTemplates::ConfigJson());
    packer.AddDataAsset(std::string(Core::ConfigManager::TOURNAMENT_LEAGUES_PATH), Tournament::TournamentTemplates::LeaguesJson());

    // A template reference names the template registered under the same path by the program.
    for (const std::string_view relative : Core::PopUpCatalogue::BundlePaths()) {
        packer.AddTemplate(Core::PopUpFactory::BundleTemplatePath(relative));
    }
    // These go through the same path function as the pop-ups above, so the list holds relative
    // paths without folder prefix or extension.
    for (const std::string_view relative : kSceneTemplates) packer.AddTemplate(Core::PopUpFactory::BundleTemplatePath(relative));
    // The window of the dev server's reward box of its own style.
    packer.AddTemplate(Core::PopUpFactory::BundleTemplatePath(Offers::OfferPopUps::CustomRewardPath(DevShop::WelcomeGiftStyle)),
                       Offers::OfferWindowTemplates::CUSTOM_REWARD_TEMPLATE);

    // The tutorial's steps (the last, the first build, completed by a purchase: the dev server's
    // tutorial starts there), and the jackpots' visual styles.
    Json steps = Json::array();
    // The order of the names is the order of the steps. DevTutorial counts from 1, so its
    // StartStep of 3 is "FirstBuild", which is steps[2] in the purchase list below. Adding or
    // moving a step means changing StepCount and StartStep in DevTutorial.h and that index
    // together.
    for (const char* step : {"TapToSpin", "FirstAttack", "FirstBuild"}) {
        const std::string path = std::string("Assets/Varko/Tutorial/Steps/") + step + ".asset";
        packer.AddDataAsset(path, Json{{"$type", "TutorialStepAsset"}}.dump());
        // The double braces make an object with one member, "$ref". The JSON library reads a list
        // of pairs that start with a string as an object; a single pair of braces would give an
        // array of two strings.
        steps.push_back({{"$ref", path}});
    }
    packer.AddDataAsset("Assets/Varko/Tutorial/Tutorial.asset",
                        Json{{"$type", "TutorialConfig"}, {"stepList", steps}, {"purchaseStepList", Json::array({steps[2]})}}.dump());
    packer.AddDataAsset(std::string(Core::ConfigManager::JACKPOT_TYPES_PATH),
                        Json{{"$type", "JackpotTypes"},
                             {"styles", Json::array({{{"id", "gold"}, {"nameId", "jackpot.gold"}, {"ctaId", "jackpot.gold.cta"},
                                                      {"animatorId", "Gold"}},
                                                     {{"id", "silver"}, {"nameId", "jackpot.silver"},
                                                      {"ctaId", "jackpot.silver.cta"}, {"animatorId", "Silver"}}})}}
                            .dump());
    // The daily quest's settings: its three windows by template path.
    packer.AddDataAsset(DailyQuest::DailyQuestConfig::PATH,
                        Json{{"$type", "DailyQuestConfig"},
                             {"dailyQuestPopup", DailyQuest::View::DailyQuestTemplates::QuestPopupPath},
                             {"dailyQuestRewardPopup", DailyQuest::View::DailyQuestTemplates::ChestPopupPath},
                             {"dailyQuestNotificationPopup", DailyQuest::View::DailyQuestTemplates::NotificationPath}}
                            .dump());
    // The prize wheel's configuration: its screen, rules and hint by template path.
    packer.AddDataAsset(VarkoWheel::VarkoWheelController::PATH, VarkoWheel::Templates::VarkoWheelTemplates::ConfigJson());
    // The collect minigame's configuration: its screen and offer pop-up by template path.
    packer.AddDataAsset(Collecting::Settings::CollectingConfig::PATH, Collecting::Templates::CollectingTemplates::ConfigJson());
    // These paths are added as they are, whereas the pop-ups' relative paths go through
    // BundleTemplatePath first.
    for (const std::string_view path : Navigation::NavigationTemplates::BaseBundlePaths()) packer.AddTemplate(std::string(path));
    // The sound and vibration configurations with their banks, sound events and patterns.
    for (const auto& entry : Audio::SoundAssets::Entries()) packer.AddDataAsset(entry.path, entry.json);
    return packer.Pack();
}

// Packs the slot screen of one location. The location only shapes the path the screen is stored
// under; the template behind it is the same for any location passed in.
std::string BanditBundle(std::string_view location) {
    BundlePacker packer;
    // With two arguments the first is the path the client asks for and the second the program's
    // template that stands behind it. With one, as for the win effects below, both have the same
    // name.
    packer.AddTemplate(Navigation::NavigationTemplates::BanditScreenPath(location), Bandit::BanditTemplates::SCREEN);
    // The win effects the slot configuration names.
    for (const std::string_view path : FX::WinEffectTemplates::BundlePaths()) packer.AddTemplate(std::string(path));
    return packer.Pack();
}


/// A location's bundle (named after the location): its configuration with the program's field
/// template and a building view set over the program's building views, every slot and level.
std::string LocationBundle(std::string_view location) {
    using Locations::FieldTemplates;
    const std::string name(location);
    const std::string preview = "Assets/Sprites/Locations/" + name + "/preview.png";
    // The view set lies in the configuration folder under the location's name, and the location's
    // configuration further down refers to it by this same string.
    const std::string setPath = std::string(Core::ConfigManager::LOCATION_CONFIG_DIR) + name + "_FieldItems.asset";
    BundlePacker packer;
    packer.AddSprite(preview, std::string(kPreviewPng));
    Json entries = Json::array();
    // Positions count from 1 and levels from 0, and PawnPath gets the numbers in just that form.
    // Shifting either loop would name other templates, and the "position" written to each entry
    // would no longer fit its pawns.
    for (int position = 1; position <= FieldTemplates::PLACES; ++position) {
        Json levels = Json::array();
        for (int level = 0; level < FieldTemplates::LEVELS; ++level) {
            Json decorPreviews = Json::array();
            // One reference for each decoration, although all of them show the same picture, so
            // that the list has DECORATIONS entries to index.
            for (int i = 0; i < FieldTemplates::DECORATIONS; ++i) decorPreviews.push_back({{"$ref", preview}});
            // The last argument of PawnPath picks the building's state: false for the normal view,
            // true for the damaged one. Pawns are named by plain template path, while pictures are
            // "$ref" objects that point at assets.
            levels.push_back({{"pawnNormal", FieldTemplates::PawnPath(position, level, false)},
                              {"pawnDamaged", FieldTemplates::PawnPath(position, level, true)},
                              {"preview", {{"$ref", preview}}},
                              {"decorPreviews", decorPreviews}});
        }
        entries.push_back({{"position", position}, {"levels", levels}});
    }
    packer.AddDataAsset(setPath, Json{{"$type", "FieldItemSetAsset"}, {"entries", entries}}.dump());
    // Ties the bundle together: the field is named by template path, the building views by a
    // reference to the set packed above. The configuration's own path comes from
    // LocationConfigPath, so it follows the location's name.
    packer.AddDataAsset(Core::ConfigManager::LocationConfigPath(name),
                        Json{{"$type", "LocationConfig"},
                             {"Field", FieldTemplates::FIELD},
                             {"FieldItemPawnSet", {{"$ref", setPath}}},
                             {"SafeGlowColor", {{"r", 1.0}, {"g", 0.85}, {"b", 0.3}, {"a", 1.0}}},
                             {"Type", 0}}
                            .dump());
    // These three paths carry no location name, so each location's bundle brings its own entry for
    // the same build, raid and attack screens.
    packer.AddTemplate(Navigation::NavigationManager::LOCATION_BUILD_TEMPLATE, Locations::BuildTemplates::SCREEN);
    packer.AddTemplate(Navigation::NavigationManager::LOCATION_RAID_TEMPLATE, Locations::RaidTemplates::SCREEN);
    packer.AddTemplate(Navigation::NavigationManager::LOCATION_ATTACK_TEMPLATE, Locations::AttackTemplates::SCREEN);
    return packer.Pack();
}

/// The running mini-tournament's style bundle: the program's screens and the style's own coin on
/// the reels, at the style's paths.
std::string MiniTournamentBundle(std::string_view style) {
    using MiniTournament::MiniTournamentTemplates;
    const std::string base = "Assets/Varko/MiniTournament/" + std::string(style) + "/";
    BundlePacker packer;
    // The program lists its screens by path relative to the style's folder and without extension;
    // the folder goes in front and ".prefab" behind, so a new style needs no list of its own.
    for (const auto& [path, templatePath] : MiniTournamentTemplates::StyleTemplates()) {
        packer.AddTemplate(base + std::string(path) + ".prefab", std::string(templatePath));
    }
    const std::string coin = base + "Sprites/coin.png";
    packer.AddSprite(coin, std::string(kPreviewPng));
    // Only the coin symbol is overridden, and its type is written as the enum's number. The
    // reference has to be the path the sprite was just added under.
    const Json overrides = Json::array({{{"type", static_cast<int>(BrisenKovald::Enums::BanditSlot::Coin)}, {"sprite", {{"$ref", coin}}}}});
    packer.AddDataAsset(base + std::string(MiniTournamentTemplates::OVERRIDES_PATH),
                        Json{{"$type", "BanditSlotsOverrides"}, {"slotSpritesOverride", overrides}}.dump());
    return packer.Pack();
}

/// The team competition's style bundle: two team looks (the preview sprite as every badge and
/// bar) and the program's windows.
std::string CompetitionBundle(const std::string& style) {
    using Competition::View::CompetitionTemplates;
    const std::string sprite = "Assets/Varko/Competition/" + style + "/team.png";
    BundlePacker packer;
    packer.AddSprite(sprite, std::string(kPreviewPng));
    const Json ref{{"$ref", sprite}};
    // One look is built once and listed twice below: the configuration gets its two teams from the
    // length of that list, and both look the same.
    const Json team{{"badge", ref}, {"badgeBig", ref}, {"barImage", ref}, {"barBack", ref}, {"barSmallImage", ref}};
    packer.AddDataAsset(Competition::CompetitionConfig::PathOf(style),
                        Json{{"$type", "CompetitionConfig"},
                             {"teams", Json::array({team, team})},
                             {"competitionOfferPopUp", CompetitionTemplates::OfferPopUp},
                             {"competitionWinPopUp", CompetitionTemplates::WinPopUp},
                             {"competitionLosePopUp", CompetitionTemplates::LosePopUp},
                             {"competitionTopScreen", CompetitionTemplates::TopScreen},
                             {"teamGoUpNotification", CompetitionTemplates::TeamGoUp},
                             {"teamGoDownNotification", CompetitionTemplates::TeamGoDown}}
                            .dump());
    return packer.Pack();
}

/// The survey's bundle: its badge, offer and window.
std::string QuestionnaireBundle() {
    // The paths come from the questionnaire's own list and go through BundleTemplatePath like the
    // base bundle's pop-ups, each naming the template of the same path.
    BundlePacker packer;
    for (const std::string_view relative : Questionnaire::QuestionnairePopUps::BundlePaths()) {
        packer.AddTemplate(Core::PopUpFactory::BundleTemplatePath(relative));
    }
    return packer.Pack();
}

// Packs the full text table: the eight fallback rows plus "ui.welcome", nine in all. It is stored
// under STRINGS_PATH, apart from the fallback table in the base bundle, so the two do not collide.
std::string StartupBundle() {
    BundlePacker packer;
    auto texts = FallbackTexts();
    texts.emplace_back("ui.welcome", "Welcome to the dev server");
    packer.AddDataAsset(std::string(Framework::Localization::LocalizationManager::STRINGS_PATH) + "en.asset",
                        StringTable(texts));
    return packer.Pack();
}

}  // namespace

// Adding a bundle takes two steps: its name and bytes go into locationBundles, which gets them
// written, and its name and hash go into bundles, which feeds the manifest, the hash list and the
// returned hashes. With only the first the file would be there but unlisted; with only the second
// it would be listed but absent.
StartupBundleSet WriteStartupBundles(const fs::path& dataDir) {
    StartupBundleSet set;
    // Absolute paths stay valid if the working directory changes after this call.
    set.streamingAssets = fs::absolute(dataDir / "streaming");
    set.externalBundles = fs::absolute(dataDir / "www" / "externalbundles");
    // Both trees are emptied, so bundles of an earlier run, such as those of a renamed style, do
    // not linger. A tree that does not exist yet is no error. Anything else kept in these two
    // folders is lost; the rest of "www" is left alone.
    fs::remove_all(set.streamingAssets);
    fs::remove_all(set.externalBundles);

    // Each bundle is packed once and its bytes reused for the hash and for the file of every
    // scale, so hash and content match.
    const std::string base = BaseBundle();
    const std::string startup = StartupBundle();
    // Only the first location gets a slot bundle, so kLocations must not be empty. The name built
    // here is also the file name written below.
    const std::string banditName = std::string("bandit_") + kLocations[0];
    const std::string bandit = BanditBundle(kLocations[0]);
    std::vector<BundlePacker::ManifestBundle> bundles = {
        {"base", Hash128::Compute(base).ToString(), {}},
        {"startup", Hash128::Compute(startup).ToString(), {}},
        {banditName, Hash128::Compute(bandit).ToString(), {}},
    };
    // Holds more than locations: the survey, mini-tournament, competition, promo, challenge and
    // contextual offer bundles join it too. The names become file names in one folder, so two
    // equal names would overwrite each other's file while both stayed listed.
    std::vector<std::pair<std::string, std::string>> locationBundles;
    locationBundles.emplace_back(Questionnaire::QuestionnaireController::BUNDLE_NAME, QuestionnaireBundle());
    // Reads back the entry just appended, so this line has to follow its emplace_back before
    // another bundle is added.
    bundles.push_back({locationBundles.back().first, Hash128::Compute(locationBundles.back().second).ToString(), {}});
    for (const char* location : kLocations) {
        locationBundles.emplace_back(location, LocationBundle(location));
        bundles.push_back({location, Hash128::Compute(locationBundles.back().second).ToString(), {}});
    }
    // Fetched like a location's bundle, when the client asks for it.
    locationBundles.emplace_back(MiniTournament::MiniTournamentAssetsController::BuildBundleName(DevMiniTournament::Style),
                                 MiniTournamentBundle(DevMiniTournament::Style));
    bundles.push_back({locationBundles.back().first, Hash128::Compute(locationBundles.back().second).ToString(), {}});
    // The style's name is at once the bundle's name and the folder its assets lie in, so both
    // arguments below come from this one string.
    const std::string competitionStyle = Competition::CompetitionStyle(Competition::CompetitionKind::Challenge);
    locationBundles.emplace_back(competitionStyle, CompetitionBundle(competitionStyle));
    bundles.push_back({locationBundles.back().first, Hash128::Compute(locationBundles.back().second).ToString(), {}});
    // The promos' style bundles: the code-built badge and window.
    for (const char* style : DevShop::PromoStyles) {
        // A new packer for each style keeps one promo's templates out of the next one's bundle.
        // The badge template depends on the style, the window template is shared.
        BundlePacker promo;
        promo.AddTemplate(Core::PopUpFactory::BundleTemplatePath(Promo::PromoTemplates::BadgePath(style)),
                          Promo::PromoTemplates::BadgeTemplate(style));
        promo.AddTemplate(Core::PopUpFactory::BundleTemplatePath(Promo::PromoTemplates::PopupPath(style)),
                          Promo::PromoTemplates::POPUP_TEMPLATE);
        locationBundles.emplace_back(style, promo.Pack());
        bundles.push_back({locationBundles.back().first, Hash128::Compute(locationBundles.back().second).ToString(), {}});
    }
    // The challenge's style: its location bundle and its three bundles of windows.
    const std::string style = DevChallengeItems::Style;
    // The challenge is played on a location of its own, so its style name is passed as a location
    // name. Its hash is not listed here but together with the three parts' hashes after the loop.
    locationBundles.emplace_back(style, LocationBundle(style));
    for (const char* part : {"bulk", "badge", "offer"}) {
        // The slashes make the file land in nested folders, "challenges", then the style, then the
        // part, which WriteFile creates.
        const std::string name = "challenges/" + style + "/" + part;
        BundlePacker packer;  // one named table each, so that no two bundles are the same bytes
        packer.AddDataAsset("Assets/Varko/Challenges/" + style + "/" + part + ".asset", StringTable({{"bundle", name}}));
        for (const auto& window : Challenge::ChallengeTemplates::StyleTemplates()) {
            // The whole window list is walked for each part, and a window enters only the bundle
            // its bundlePart names. A part missing from the loop's list would leave its windows
            // out of every bundle.
            if (window.bundlePart != part) continue;
            packer.AddTemplate("Assets/Varko/Challenges/" + style + "/" + std::string(window.path) + ".prefab",
                               std::string(window.templatePath));
        }
        // The style's slot screen is the program's challenge slot screen.
        if (std::string_view(part) == "bulk") {
            // The comparison above wraps the part in a string_view so that the characters are
            // compared; two plain char pointers would compare addresses.
            packer.AddTemplate("Assets/Varko/Challenges/" + style + "/Bandit/Bandit.prefab", Bandit::BanditTemplates::CHALLENGE_SCREEN);
        }
        locationBundles.emplace_back(name, packer.Pack());
    }
    // Lists the last four entries, the challenge's location bundle and its three parts: with 20
    // entries these are 16 to 19. A fourth part would need a 5 here, and the loop has to run
    // before the contextual offers are appended.
    for (std::size_t i = locationBundles.size() - 4; i < locationBundles.size(); ++i) {
        bundles.push_back({locationBundles[i].first, Hash128::Compute(locationBundles[i].second).ToString(), {}});
    }
    // The contextual offers' style bundles: the code-built window and badge.
    for (const char* style : DevShop::ContextualStyles) {
        using ContextualOffers::ContextualOfferTemplates;
        // Window and badge templates are the same for each contextual style; only the paths they
        // are stored under differ.
        BundlePacker offer;
        offer.AddTemplate(Core::PopUpFactory::BundleTemplatePath(ContextualOffers::ContextualOfferPopup::TemplatePath(style)),
                          ContextualOfferTemplates::POPUP_TEMPLATE);
        offer.AddTemplate(Core::PopUpFactory::BundleTemplatePath(ContextualOffers::OffersHud::BadgeTemplatePath(style)),
                          ContextualOfferTemplates::BADGE_TEMPLATE);
        locationBundles.emplace_back(style, offer.Pack());
        bundles.push_back({locationBundles.back().first, Hash128::Compute(locationBundles.back().second).ToString(), {}});
    }
    BundlePacker manifest;
    // The list has to be complete by now: a bundle added to it later would appear in hashes.json
    // but not in the manifest. The manifest cannot list its own hash, so that is handed over
    // separately in set.hashes.
    manifest.AddDataAsset("AssetBundleManifest.json", BundlePacker::ManifestJson(bundles));
    const std::string manifestBundle = manifest.Pack();

    const std::string folder = std::string(kBundleVersion) + "_android";
    for (const int scale : kScales) {
        // Gives "2x" and "3x", the last folder level in both trees.
        const std::string scaleFolder = std::to_string(scale) + "x";
        const fs::path internal = set.streamingAssets / "internalbundles" / folder / scaleFolder;
        // The manifest's file is called plain "bundles", the name that the internal bundle list
        // and the first entry of set.hashes use as well.
        WriteFile(internal / "bundles", manifestBundle);
        WriteFile(internal / "base", base);
        WriteFile(set.externalBundles / folder / scaleFolder / "startup", startup);
        WriteFile(set.externalBundles / folder / scaleFolder / banditName, bandit);
        for (const auto& [name, bytes] : locationBundles) WriteFile(set.externalBundles / folder / scaleFolder / name, bytes);
    }
    // Only external bundles are fetched by hash, but listing all of them costs nothing.
    WriteFile(set.externalBundles / folder / "hashes.json", BundlePacker::HashListJson(bundles));

    // The names have to match the files written above: "bundles" and "base" in the internal tree,
    // "startup" in the external one. Renaming a file means renaming it here too.
    set.bundleConfig = {{"bundleVersion", kBundleVersion},
                        {"internalBundles", Json::array({"bundles", "base"})},
                        {"startupBundles", Json::array({"startup"})},
                        {"dontReloadOnRestart", Json::array({"base"})},
                        {"firstLoadedBundles", Json::array()}};
    // Starts the list with the manifest's hash, as it is the one bundle that is not in bundles;
    // the loop then adds the others in their listed order.
    set.hashes = {{"bundles", Hash128::Compute(manifestBundle).ToString()}};
    for (const auto& bundle : bundles) set.hashes.emplace_back(bundle.name, bundle.hash);

    // The client reads its build manifest from its shipped files; the commit and branch are the
    // checkout's when the caller names them (scripts/run does).
    const auto fromEnvironment = [](const char* name) -> std::optional<std::string> {
        // A variable that is not set gives null, which must not reach std::string and becomes an
        // empty optional. One that is set but empty still counts as given and yields an empty
        // string.
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const BuildSystem::BuildManifest buildManifest(fromEnvironment("VARKO_BUILD_COMMIT"),
                                                   fromEnvironment("VARKO_BUILD_BRANCH"), std::string(kBuildTarget));
    // Goes directly into the shipped tree, outside the bundle folders. It has to come after that
    // tree was emptied at the start, or it would be deleted again.
    WriteFile(set.streamingAssets / (std::string(BuildSystem::BuildManifest::LOCAL_MANIFEST_FILENAME) + ".json"),
              buildManifest.ToString());
    return set;
}

}  // namespace Varko::DevServer
