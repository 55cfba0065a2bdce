/*
 * Loads a style's bundle and builds its screens, icon and slot art from it. LoadBundle has to
 * succeed first, since every lookup asks IsBundleLoaded and yields null otherwise. A template path
 * goes through FindTemplate to CreateScreen, which instantiates it; the screens that need data
 * then pass through CreateFilled and ScreenOrNull before their Init is called. Failures are logged
 * and end in null or in no screen, so callers get no exception for an absent asset. The only state
 * held is the reference to the bundle manager.
 */
#include "challenges/minitournament/MiniTournamentAssetsController.h"

#include <cctype>

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Sprite.h"
#include "assets/utils/AssetName.h"
#include "challenges/minitournament/BanditSlotsOverrides.h"
#include "challenges/minitournament/views/MiniTournamentDefaultPrizeWindow.h"
#include "challenges/minitournament/views/MiniTournamentFinalResultsScreen.h"
#include "challenges/minitournament/views/MiniTournamentFinalRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentIcon.h"
#include "challenges/minitournament/views/MiniTournamentProgressRewardScreen.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::MiniTournament {

namespace Bundles = Framework::Bundles;
using BrisenKovald::Server::ItemOrBonus;

namespace {

// These paths are relative to the style's folder. The templates carry no extension because
// FindTemplate appends ".prefab"; OVERRIDES has its own because GetSlotSprite uses it as it
// stands.
constexpr const char* TOKEN_FX = "Templates/MiniTournamentTokenFX";
constexpr const char* ICON = "Templates/MiniTournamentIcon";
constexpr const char* INTRO = "Templates/MiniTournamentIntroScreen";
constexpr const char* MAIN = "Templates/MiniTournamentScreen";
constexpr const char* DEFAULT_PRIZE = "Templates/MiniTournamentDefaultPrizePopup";
constexpr const char* PROGRESS_REWARD = "Templates/MiniTournamentProgressRewardScreen";
constexpr const char* FINAL_RESULTS = "Templates/MiniTournamentFinalResultsScreen";
constexpr const char* FINAL_REWARD = "Templates/MiniTournamentFinalRewardScreen";
constexpr const char* OVERRIDES = "Config/BanditOverrides.asset";

// Keeps the style's letter case, unlike BuildBundleName: style "Neon" with
// "Config/BanditOverrides.asset" gives
// "Assets/Varko/MiniTournament/Neon/Config/BanditOverrides.asset".
std::string StylePath(const std::string& style, std::string_view relative) {
    return "Assets/Varko/MiniTournament/" + style + "/" + std::string(relative);
}

/// The component of a screen made by `CreateFilled`, or null with the error (the object goes).
template <typename T>
T* ScreenOrNull(Engine::GameObject* object, std::string_view operation, std::string_view componentName,
                const std::string& style) {
    // No log is needed here, because CreateFilled has already reported why there is no object.
    if (object == nullptr) return nullptr;
    T* screen = object->GetComponentInChildren<T>(true);
    if (screen == nullptr) {
        Engine::Log::Error("[MiniTournamentAssetsController][" + std::string(operation) + "] Missing " +
                           std::string(componentName) + " component for style: " + style);
        // The object was already instantiated, so without this a screen that nobody can fill would
        // stay in the scene. The null component is still returned below.
        Engine::Object::Destroy(object);
    }
    return screen;
}

}  // namespace

// Lower-cases byte by byte, so "Neon_2" becomes "minitournament/neon_2". The cast to unsigned char
// matters because std::tolower is undefined for negative values other than EOF, which a signed
// char can hold.
std::string MiniTournamentAssetsController::BuildBundleName(std::string_view style) {
    std::string name = "minitournament/";
    for (const char c : style) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void MiniTournamentAssetsController::LoadBundle(const std::string& style, std::function<void(bool)> callback) {
    // Each outcome goes through this wrapper, so early refusals and exceptions are logged and
    // reported the same way as a finished load. An empty callback is allowed.
    const auto done = [callback = std::move(callback)](bool success) {
        Engine::Log::InfoF("[MiniTournamentAssetsController][LoadBundle] Result: {0}", success ? "True" : "False");
        if (callback) callback(success);
    };
    // Checked before a bundle name is built from the style. The message leaves the rejected name
    // out.
    if (!Util::IsUsableAssetName(style)) {
        Engine::Log::Error("[MiniTournamentAssetsController][LoadBundle] Unusable style name");
        done(false);
        return;
    }
    try {
        // The lambda holds its own copy of the wrapper, so the caller's callback survives if the
        // load ends after this method has returned.
        bundles.LoadBundle(BuildBundleName(style), [done](const Bundles::BundleManagerResult& result) { done(result.Success()); });
    } catch (const std::exception& error) {
        // A standard exception from the manager becomes a false result, so callers need to handle
        // failure in one place only, their callback.
        Engine::Log::Error(std::string("[MiniTournamentAssetsController][LoadBundle] ") + error.what());
        done(false);
    }
}

// The name check comes first and short-circuits, so the manager is never asked about a bundle for
// an unusable style.
bool MiniTournamentAssetsController::IsBundleLoaded(const std::string& style) const {
    return Util::IsUsableAssetName(style) && bundles.IsBundleLoaded(BuildBundleName(style));
}

// Finds the template itself and makes no copy. The bundle holds a TemplateReference, whose path is
// then looked up among the engine's templates. It returns null without a log, leaving the wording
// to the caller.
Engine::GameObject* MiniTournamentAssetsController::FindTemplate(const std::string& path, const std::string& style) const {
    if (!IsBundleLoaded(style)) return nullptr;
    const auto reference = bundles.GetAssetOrNull<Bundles::TemplateReference>(StylePath(style, path + ".prefab"));
    return reference ? Engine::Templates::Find(reference->templatePath) : nullptr;
}

Engine::GameObject* MiniTournamentAssetsController::CreateScreen(const std::string& path, const std::string& style) {
    // FindTemplate makes the same check, but its null would not tell an unloaded bundle from a
    // missing template; testing here gives each case its own message.
    if (!IsBundleLoaded(style)) {
        Engine::Log::Error("[MiniTournamentAssetsController][CreateScreen] Bundle not loaded " + style);
        return nullptr;
    }
    Engine::GameObject* original = FindTemplate(path, style);
    if (original == nullptr) {
        Engine::Log::Error("[MiniTournamentAssetsController][CreateScreen] Missing template " + path + " for style: " + style);
        return nullptr;
    }
    return &Core::PopUpFactory::Instantiate(*original);
}

Engine::GameObject* MiniTournamentAssetsController::CreateFilled(std::string_view operation, const std::string& path,
                                                                 const std::string& style) {
    // Repeats CreateScreen's check so that the error names the screen being opened. A missing
    // template is still logged under CreateScreen.
    if (!IsBundleLoaded(style)) {
        Engine::Log::Error("[MiniTournamentAssetsController][" + std::string(operation) + "] Bundle not loaded " + style);
        return nullptr;
    }
    return CreateScreen(path, style);
}

// The main and intro screens come back as bare objects with no component check or Init, so a
// caller has to find the component it needs and handle its absence.
Engine::GameObject* MiniTournamentAssetsController::OpenMainScreen(const std::string& style) { return CreateScreen(MAIN, style); }

Engine::GameObject* MiniTournamentAssetsController::OpenIntroScreen(const std::string& style) { return CreateScreen(INTRO, style); }

// Shares one pattern with the three openers below: `op` labels the logs of both helpers, and Init
// runs only when the object and its component both exist. Otherwise the call ends without a screen
// and the caller is not told.
void MiniTournamentAssetsController::OpenProgressRewardScreen(const std::string& style, const std::vector<ItemOrBonus>& rewards,
                                                              std::int32_t index, std::int32_t total) {
    constexpr std::string_view op = "OpenProgressRewardScreen";
    if (auto* screen = ScreenOrNull<MiniTournamentProgressRewardScreen>(CreateFilled(op, PROGRESS_REWARD, style), op,
                                                                        "MiniTournamentProgressRewardScreen", style)) {
        screen->Init(rewards, index, total);
    }
}

void MiniTournamentAssetsController::OpenFinalResultsScreen(const std::string& style,
                                                            const std::vector<MiniTournamentContestant>& contestants,
                                                            std::int32_t rank) {
    constexpr std::string_view op = "OpenFinalResultsScreen";
    if (auto* screen = ScreenOrNull<MiniTournamentFinalResultsScreen>(CreateFilled(op, FINAL_RESULTS, style), op,
                                                                      "MiniTournamentFinalResultsScreen", style)) {
        screen->Init(contestants, rank);
    }
}

void MiniTournamentAssetsController::OpenDefaultPrizeScreen(const std::string& style, const std::vector<ItemOrBonus>& rewards) {
    constexpr std::string_view op = "OpenDefaultPrizeScreen";
    if (auto* screen = ScreenOrNull<MiniTournamentDefaultPrizeWindow>(CreateFilled(op, DEFAULT_PRIZE, style), op,
                                                                      "MiniTournamentDefaultPrizeWindow", style)) {
        screen->Init(rewards);
    }
}

// The rank counts from zero, so first place is 0; it is passed to Init without conversion.
void MiniTournamentAssetsController::OpenFinalRewardScreen(const std::string& style, std::int32_t zeroBaseRank,
                                                           const std::vector<ItemOrBonus>& rewards, std::int32_t topSize) {
    constexpr std::string_view op = "OpenFinalRewardScreen";
    if (auto* screen = ScreenOrNull<MiniTournamentFinalRewardScreen>(CreateFilled(op, FINAL_REWARD, style), op,
                                                                     "MiniTournamentFinalRewardScreen", style)) {
        screen->Init(zeroBaseRank, rewards, topSize);
    }
}

// Follows the same steps as the screens but returns the icon, so the caller can tell success from
// failure. A failed creation logs twice: the cause in CreateScreen, then the style here.
MiniTournamentIcon* MiniTournamentAssetsController::CreateIcon(const std::string& style) {
    Engine::Log::Info("[MiniTournamentAssetsController][CreateIcon] Create icon for style: " + style);
    Engine::GameObject* object = CreateScreen(ICON, style);
    if (object == nullptr) {
        Engine::Log::Error("[MiniTournamentAssetsController][CreateIcon] Could not create game object " + style);
        return nullptr;
    }
    auto* icon = object->GetComponentInChildren<MiniTournamentIcon>(true);
    if (icon == nullptr) {
        Engine::Log::Error("[MiniTournamentAssetsController][CreateIcon] MiniTournamentIcon component is missing for style: " + style);
        // Removes the instantiated object, since the caller receives null and would have no handle
        // to destroy it.
        Engine::Object::Destroy(object);
        return nullptr;
    }
    icon->Init(style);
    return icon;
}

// Returns the shared template, not a new object, so a caller that wants to show the effect has to
// instantiate it.
Engine::GameObject* MiniTournamentAssetsController::GetSlotWinAnimation(const std::string& style) const {
    return FindTemplate(TOKEN_FX, style);
}

// Null covers both an unloaded bundle and a config that the manager could not provide. Neither is
// logged here; GetBanditSlotSprites in the controller reports it.
std::shared_ptr<BanditSlotsOverrides> MiniTournamentAssetsController::GetSlotSprite(const std::string& style) const {
    if (!IsBundleLoaded(style)) return nullptr;
    return bundles.GetAssetOrNull<BanditSlotsOverrides>(StylePath(style, OVERRIDES));
}

}  // namespace Varko::MiniTournament
