/*
 * Changes screens behind the curtain and keeps their root objects on a stack. A request first
 * checks the guard, then starts a routine that closes the curtain, loads or builds the content,
 * puts it on the stack and opens the curtain. Pushing suspends the entry below; popping reclaims
 * the top and restores the next one. Each entry carries the function that frees its object and
 * bundles. Init must come before PostInit and before the requests, because the services are held
 * as plain pointers that it fills in.
 */
#include "hud/navigation/NavigationManager.h"

#include <stdexcept>
#include <utility>

#include "widgets/avatars/AvatarPreloader.h"
#include "widgets/avatars/IAvatarImages.h"
#include "assets/bundles/AssetNotFoundException.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/BundleManagerResult.h"
#include "assets/bundles/Sprite.h"
#include "assets/config/ConfigManager.h"
#include "core/counters/Counters.h"
#include "core/failures/GamePanicException.h"
#include "assets/config/GameConfig.h"
#include "popups/factory/PopUpFactory.h"
#include "services/screentime/ILocationProgress.h"
#include "assets/config/CollectingConfig.h"
#include "core/features/IActionTargets.h"
#include "core/features/IBanditScreens.h"
#include "core/features/ICompetitionTop.h"
#include "core/features/ITournamentState.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "hud/navigation/Curtain.h"
#include "hud/navigation/NavigationCommand.h"
#include "core/features/ICollectingMinigame.h"
#include "core/features/ILeaderboardScreen.h"
#include "core/features/ILocationMode.h"
#include "core/features/ITournamentScreen.h"

namespace Varko::Navigation {

namespace Bundles = Framework::Bundles;
using Bundles::BundleManangerResultFlags;
using Engine::GameObject;
using Engine::Log;
using Engine::RoutineHandle;

namespace {

constexpr const char* kRejected = "[NavigationManager] Navigation attempt rejected";

// Reclaim function for content that loaded no bundle of its own. The null check is needed because
// an entry passes on whatever its reference yields.
void DestroyOnly(GameObject* root) {
    if (root != nullptr) Engine::Object::Destroy(root);
}

}  // namespace

// Stack entries ---------------------------------------------------------------------------------------

void NavigationManager::ContentStackEntry::Suspend() const {
    if (GameObject* root = contentObject.Get()) root->SetActive(false);
}

void NavigationManager::ContentStackEntry::Restore() const {
    if (GameObject* root = contentObject.Get()) root->SetActive(true);
}

void NavigationManager::ContentStackEntry::Reclaim() const {
    // Called even when the object is gone: the function may also have bundles to unload and a
    // callback to run.
    if (reclaimFunc) reclaimFunc(contentObject.Get());
}

// Life cycle ------------------------------------------------------------------------------------------

NavigationManager::NavigationManager(RoutineHostProvider host, Util::IAvatarImages& images)
    : routineHost(std::move(host)), avatarImages(images) {}

NavigationManager::~NavigationManager() = default;

void NavigationManager::Init(Core::Counters& counterSet, Bundles::BundleManager& bundles, Core::ConfigManager& config,
                             Framework::ILocationProgress& locations, Core::PopUpFactory& popUps,
                             Features::IActionAttack& actionAttack, Features::IActionRaid& actionRaid,
                             Features::ITournamentState& tournamentState, Features::ICompetitionTop& competition,
                             Util::IAvatarUserDirectory& userInfo, Features::IBanditScreens& bandit) {
    // Only addresses are stored, so the caller keeps ownership and the services must outlive their
    // use here.
    counters = &counterSet;
    bundleManager = &bundles;
    configManager = &config;
    locationManager = &locations;
    popUpFactory = &popUps;
    attack = &actionAttack;
    raid = &actionRaid;
    tournament = &tournamentState;
    competitionManager = &competition;
    userInfoManager = &userInfo;
    banditManager = &bandit;
    // Drops entries without running their reclaim functions; ReclaimContent is the way to free
    // them.
    contentStack.clear();
}

void NavigationManager::PostInit() {
    const auto reference = bundleManager->GetAssetOrNull<Bundles::TemplateReference>(TOUCH_BLOCKER_TEMPLATE);
    GameObject* original = reference ? Engine::Templates::Find(reference->templatePath) : nullptr;
    if (original == nullptr) {
        // Not fatal: each use of the blocker checks for null, so navigation still works, just
        // without blocking touches.
        Log::Error(std::string("[NavigationManager] [PostInit] no touch blocker template at ") + TOUCH_BLOCKER_TEMPLATE);
        return;
    }
    GameObject* blocker = Engine::Object::Instantiate(*original);
    blocker->SetActive(false);
    // Made once: kept across the restart's scene reload, so later transitions block touches too.
    Engine::Object::DontDestroyOnLoad(blocker);
    touchBlocker = blocker;
}

void NavigationManager::Reset() {
    Log::Info("[NavigationManager] [Reset]");
    // A transition stopped midway never reaches the line that lowers the guard, so it is lowered
    // here; otherwise later requests would be refused. It falls before the content is reclaimed,
    // so a reclaim callback that navigates is not rejected.
    navigationGuard = false;
    avatarPreloaders.clear();
    ReclaimContent();
    if (GameObject* blocker = touchBlocker.Get()) blocker->SetActive(false);
}

// Requests --------------------------------------------------------------------------------------------

bool NavigationManager::Rejected(std::string_view rejectionLine) const {
    // Only reads the guard. It is raised in BehindCurtain, once the transition itself runs.
    if (!navigationGuard) return false;
    Log::Error(rejectionLine);
    return true;
}

RoutineHandle NavigationManager::StartRoutine(Engine::Routine routine) {
    // The host is asked for on each start rather than stored, so a replaced host is picked up.
    // Without one the caller gets an empty handle.
    Engine::RoutineHost* host = routineHost ? routineHost() : nullptr;
    if (host == nullptr) {
        Log::Error("[NavigationManager] no routine host: the navigation cannot start");
        return {};
    }
    return host->StartRoutine(std::move(routine));
}

RoutineHandle NavigationManager::NavigateHome() {
    Log::Info("[NavigationManager] [NavigateHome]");
    if (Rejected(kRejected)) return {};
    return StartRoutine(DoBehindCurtainRoutine([this] {
        if (GameObject* splash = GameObject::FindWithTag(SPLASH_TAG)) Engine::Object::Destroy(splash);
        // The whole stack goes first, so the map ends up as its single entry.
        ReclaimContent();
        PushGlobalMapContent();
    }));
}

RoutineHandle NavigationManager::NavigateBack() {
    Log::Info("[NavigationManager] [NavigateBack]");
    if (Rejected(kRejected)) return {};
    return StartRoutine(DoBehindCurtainRoutine([this] {
        // With two or more entries the top one is popped and the next restored. With one or none
        // the pop is refused and the map is pushed above whatever is there.
        if (!PopContent(false)) PushGlobalMapContent();
    }));
}

RoutineHandle NavigationManager::Navigate(const NavigationCommand& command) {
    // Thrown to the caller at once, before the guard is looked at, instead of failing later behind
    // a closed curtain.
    if (!command.Content) throw std::invalid_argument("command");
    if (Rejected("[NavigationManager] [NavigateToChallenge] Navigation attempt rejected")) return {};
    // The command is captured by copy because the routine outlives this call. Naming RoutineBody
    // matters: a std::function<void()> would also accept this lambda and discard the routine it
    // returns, so the work would never be awaited.
    return StartRoutine(DoBehindCurtainRoutine(RoutineBody{[this, command] { return CommandRoutine(command); }}));
}

Engine::Routine NavigationManager::CommandRoutine(NavigationCommand command) {
    // An absent list and an empty one both skip the load and its wait.
    if (command.Bundles && !command.Bundles->empty()) {
        Engine::Routine load = LoadAssetBundleRoutine(*command.Bundles);
        co_await std::move(load);
    }
    GameObject* root = command.Content(*bundleManager);
    // The bundles loaded above are the ones handed over for unloading. With none, reclaiming
    // destroys the root and runs the callback.
    PushContent(root, DestroyAndUnload(command.Bundles.value_or(std::vector<std::string>{}), command.OnPopOrNull));
}

// Targets ---------------------------------------------------------------------------------------------

RoutineHandle NavigationManager::NavigateToBandit() {
    Log::Info("[NavigationManager] [NavigateToBandit]");
    if (Rejected(kRejected)) return {};
    // Read now, not behind the curtain, so the target stays the one that was current when the
    // request was made.
    std::string bundle = banditManager->GetBanditBundleForCurrentLocation();
    Features::IBanditScreens* bandit = banditManager;
    return StartRoutine(DoBehindCurtainRoutine(RoutineBody{[this, bundle, bandit] {
        return BundleContentRoutine(bundle, [bandit] { return bandit->InstantiateBandit(); }, true);
    }}));
}

RoutineHandle NavigationManager::NavigateToField() {
    Log::Info("[NavigationManager] [NavigateToField]");
    if (Rejected(kRejected)) return {};
    std::string name = locationManager->GetLocationName(locationManager->ActiveLocation());
    return StartRoutine(DoBehindCurtainRoutine(RoutineBody{[this, name] {
        return BundleContentRoutine(name, [this, name] { return InstantiateLocationMode(LOCATION_BUILD_TEMPLATE, name); }, true);
    }}));
}

RoutineHandle NavigationManager::NavigateToAttack(bool newAttack) {
    Log::Info("[NavigationManager] [NavigateToAttack]");
    if (Rejected(kRejected)) return {};
    std::string name = locationManager->GetLocationName(attack->LocationId());
    return StartRoutine(DoBehindCurtainRoutine(RoutineBody{[this, name, newAttack] {
        // True pushes the screen above the current one. False replaces the top entry, so going
        // back leads to the screen beneath the replaced one.
        return BundleContentRoutine(
            name, [this, name] { return InstantiateLocationMode(LOCATION_ATTACK_TEMPLATE, name); }, newAttack);
    }}));
}

RoutineHandle NavigationManager::NavigateToRaid() {
    Log::Info("[NavigationManager] [NavigateToRaid]");
    if (Rejected("[NavigationManager] [NavigateToRaid] Navigation attempt rejected")) return {};
    std::string name = locationManager->GetLocationName(raid->LocationId());
    return StartRoutine(DoBehindCurtainRoutine(RoutineBody{[this, name] {
        return BundleContentRoutine(name, [this, name] { return InstantiateLocationMode(LOCATION_RAID_TEMPLATE, name); }, true);
    }}));
}

RoutineHandle NavigationManager::NavigateToCollecting(bool resumption) {
    Log::Info("[NavigationManager] [NavigateToCollecting]");
    if (Rejected(kRejected)) return {};
    return StartRoutine(DoBehindCurtainRoutine([this, resumption] {
        using Collecting::Settings::CollectingConfig;
        const auto config = bundleManager->GetAsset<CollectingConfig>(CollectingConfig::PATH);
        GameObject* original = config->CollectingTemplate();
        // Checked before anything is instantiated or pushed, so the stack is unchanged when this
        // throws.
        if (original == nullptr) {
            throw std::invalid_argument("[NavigationManager] [NavigateToCollecting] the collect minigame's template is not set (\"" +
                                        config->collectingTemplate + "\")");
        }
        GameObject* screen = Engine::Object::Instantiate(*original);
        // Set before the push; a template without this component is still shown, and the flag is
        // then dropped.
        if (auto* minigame = screen->GetComponent<Features::ICollectingMinigame>()) minigame->SetResumption(resumption);
        PushContent(screen, DestroyOnly);
    }));
}

RoutineHandle NavigationManager::NavigateToAchievements() {
    Log::Info("[NavigationManager] [NavigateToAchievements]");
    if (Rejected(kRejected)) return {};
    // DestroyOnly fits the screens made from the game configuration: no bundle is loaded for them
    // here, so there is none to unload.
    return StartRoutine(DoBehindCurtainRoutine([this] { PushContent(InstantiateConfigScreen("AchievementsScreen"), DestroyOnly); }));
}

RoutineHandle NavigationManager::NavigateToPyramid() {
    Log::Info("[NavigationManager] NavigateToPyramid");
    if (Rejected(kRejected)) return {};
    return StartRoutine(DoBehindCurtainRoutine([this] { PushContent(InstantiateConfigScreen("PyramidScreen"), DestroyOnly); }));
}

RoutineHandle NavigationManager::NavigateToPyramidInvite() {
    Log::Info("[NavigationManager] NavigateToPyramidInvite");
    if (Rejected(kRejected)) return {};
    return StartRoutine(DoBehindCurtainRoutine([this] { PushContent(InstantiateConfigScreen("PyramidInvite"), DestroyOnly); }));
}

RoutineHandle NavigationManager::NavigateToShuffle() {
    // Written only once accepted.
    if (Rejected("[NavigationManager][NavigateToShuffle] Navigation attempt rejected")) return {};
    Log::Info("[NavigationManager][NavigateToShuffle]");
    return StartRoutine(DoBehindCurtainRoutine([this] { PushContent(InstantiateConfigScreen("ShuffleScreen"), DestroyOnly); }));
}

RoutineHandle NavigationManager::NavigateToLeaderboard(std::vector<Features::LeaderboardId> leaderboardIds) {
    Log::Info("[NavigationManager] NavigateToLeaderboard");
    if (Rejected(kRejected)) return {};
    // The ids are moved into the closure, which keeps them alive until the curtain has closed.
    return StartRoutine(DoBehindCurtainRoutine([this, ids = std::move(leaderboardIds)] {
        GameObject* screen = InstantiateConfigScreen("LeaderboardScreen");
        if (auto* leaderboard = screen->GetComponent<Features::ILeaderboardScreen>()) leaderboard->Init(ids);
        PushContent(screen, DestroyOnly);
    }));
}

RoutineHandle NavigationManager::NavigateToTournament() {
    Log::Info("[NavigationManager] [NavigateToTournament]");
    if (Rejected(kRejected)) return {};
    // The order of these checks decides the outcome: waiting rewards win over a locked or active
    // tournament. The branches that show a pop-up return an empty handle and never touch the
    // curtain or the stack.
    if (tournament->HasRewards()) {
        popUpFactory->ShowTournamentResultPopup();
        return {};
    }
    if (tournament->Locked()) {
        popUpFactory->ShowTournamentLockedPopup();
        return {};
    }
    if (tournament->Active()) {
        Features::TournamentInfo info = tournament->GetInfo();
        // The result is discarded; the call is made for its effect in the directory, ahead of the
        // transition.
        for (const auto& row : info.neighbors) (void)userInfoManager->GetUserInfo(row.userId);
        PreloadAvatars(tournament->GetVisibleUserIds(info));
        // The screen gets the same snapshot that chose the avatars to preload, so both speak of
        // the same players.
        return StartRoutine(DoBehindCurtainRoutine([this, info = std::move(info)] {
            GameObject* screen = InstantiateConfigScreen("TournamentScreen");
            if (auto* standings = screen->GetComponent<Features::ITournamentScreen>()) standings->Init(info);
            PushContent(screen, DestroyOnly);
        }));
    }
    if (tournament->WaitStart()) {
        popUpFactory->ShowNextTournamentPopup();
        return {};
    }
    // Reached when there are no rewards and the tournament is not locked, active or waiting to
    // start; the player sees the locked pop-up here too.
    popUpFactory->ShowTournamentLockedPopup();
    return {};
}

RoutineHandle NavigationManager::NavigateToCompetitionTop() {
    Log::Info("[NavigationManager] [NavigateToCompetitionTop]");
    if (Rejected(kRejected)) return {};
    if (!competitionManager->IsActive()) return {};
    const std::vector<Features::CompetitionPlayerInfo> top = competitionManager->GetTop();
    for (const auto& entry : top) (void)userInfoManager->GetUserInfo(entry.userId);
    PreloadAvatars(competitionManager->GetVisibleUserIds(top));
    return StartRoutine(DoBehindCurtainRoutine([this] {
        // The top list is read again by the screen.
        if (GameObject* screen = competitionManager->ShowTop()) PushContent(screen, DestroyOnly);
    }));
}

// Stack -----------------------------------------------------------------------------------------------

void NavigationManager::PushContent(GameObject* contentObject, ReclaimFunc reclaimFunc) {
    // Suspended rather than reclaimed: the entry below keeps its object and bundles, so PopContent
    // can simply switch it back on.
    if (!contentStack.empty()) contentStack.back().Suspend();
    contentStack.push_back(ContentStackEntry{contentObject, std::move(reclaimFunc)});
}

bool NavigationManager::PopContent(bool popLast) {
    // An empty stack returns false whatever `popLast` is. A single entry is removed only with
    // `popLast` true; with two, either value pops the top.
    if (contentStack.empty() || (contentStack.size() == 1 && !popLast)) return false;
    // Taken off the stack before it is reclaimed, so a callback run by Reclaim does not find the
    // dying entry on top.
    const ContentStackEntry top = std::move(contentStack.back());
    contentStack.pop_back();
    top.Reclaim();
    Engine::Resources::UnloadUnusedAssets();
    if (!contentStack.empty()) contentStack.back().Restore();
    return true;
}

void NavigationManager::SwitchContent(GameObject* contentObject, ReclaimFunc reclaimFunc) {
    // Unlike PopContent, the entry below is not restored: it stays suspended under the new top. On
    // an empty stack this amounts to a push.
    if (!contentStack.empty()) {
        const ContentStackEntry top = std::move(contentStack.back());
        contentStack.pop_back();
        top.Reclaim();
    }
    contentStack.push_back(ContentStackEntry{contentObject, std::move(reclaimFunc)});
}

void NavigationManager::ReclaimContent() {
    // Taken out first: a reclaim callback that navigates sees an empty stack, never a half-done one.
    std::vector<ContentStackEntry> entries = std::move(contentStack);
    contentStack.clear();
    // Newest first, as if popped one by one, but without restoring the entries in between.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->Reclaim();
    Engine::Resources::UnloadUnusedAssets();
}

void NavigationManager::PushGlobalMapContent() {
    Log::Info("[NavigationManager] [PushGlobalMapContent]");
    // GetAsset needs the map's reference to be available already, since no bundle is loaded here
    // and none is unloaded on reclaim.
    PushContent(InstantiateBundleTemplate(GLOBAL_MAP_TEMPLATE), DestroyOnly);
}

// Transitions -----------------------------------------------------------------------------------------

Engine::Routine NavigationManager::DoBehindCurtainRoutine(std::function<void()> body) {
    return BehindCurtain(std::move(body), RoutineBody{});
}

Engine::Routine NavigationManager::DoBehindCurtainRoutine(RoutineBody body) { return BehindCurtain({}, std::move(body)); }

Engine::Routine NavigationManager::BehindCurtain(std::function<void()> body, RoutineBody routineBody) {
    // Guard, blocker and counter are set before the first wait and undone after the curtain has
    // opened. A body that never returns, as after a network error, keeps the guard and the blocker
    // up until Reset.
    navigationGuard = true;
    if (GameObject* blocker = touchBlocker.Get()) blocker->SetActive(true);
    counters->Increment(Core::CounterID::NumNavigationTasks, 1);
    {
        Engine::Routine close = SetCurtainStateRoutine(true);
        co_await std::move(close);
    }

    // The two overloads fill one of the two parameters each: a plain function runs to its end at
    // once, while a made routine is awaited and may take many frames.
    if (body) {
        body();
    } else if (routineBody.make) {
        Engine::Routine work = routineBody.make();
        co_await std::move(work);
    }
    // Spends one frame with the curtain still closed, so the content is not uncovered in the very
    // frame it was swapped.
    co_await Engine::NextFrame();

    {
        Engine::Routine open = SetCurtainStateRoutine(false);
        co_await std::move(open);
    }
    if (GameObject* blocker = touchBlocker.Get()) blocker->SetActive(false);
    navigationGuard = false;
    counters->Decrement(Core::CounterID::NumNavigationTasks, 1);
}

Engine::Routine NavigationManager::SetCurtainStateRoutine(bool state) {
    // Found by tag each time, so no reference has to survive a scene reload. Without a curtain the
    // transition goes on uncovered.
    GameObject* object = GameObject::FindWithTag(FX::Curtain::TAG);
    FX::Curtain* curtain = object != nullptr ? object->GetComponent<FX::Curtain>() : nullptr;
    if (curtain == nullptr) co_return;
    const RoutineHandle handle = curtain->SetState(state);
    // A curtain already in that state has finished inside `SetState`: no frame is spent on it.
    if (handle.IsRunning()) co_await Engine::WaitForRoutine(handle);
}

Engine::Routine NavigationManager::LoadAssetBundleRoutine(std::vector<std::string> names) {
    // Shared with the callback, which may come after this routine was stopped (restart).
    auto result = std::make_shared<std::optional<Bundles::BundleManagerResult>>();
    const Bundles::BundleManager::Callback callback = [result](const Bundles::BundleManagerResult& r) { *result = r; };
    bundleManager->LoadBundles(names, callback);
    // The raw pointer stays valid during the wait because this routine's frame also holds
    // `result`.
    const std::optional<Bundles::BundleManagerResult>* delivered = result.get();
    // Named first: GCC 12 destroys a temporary inside co_await twice.
    auto wait = Engine::WaitUntil([delivered] { return delivered->has_value(); });
    co_await std::move(wait);

    const Bundles::BundleManagerResult& loaded = **delivered;
    // The mask leaves only the error bits, so other flags do not make a load count as failed.
    const BundleManangerResultFlags errors = loaded.Flags & BundleManangerResultFlags::ERROR_MASK;
    if (errors == BundleManangerResultFlags::NONE) co_return;
    // An exact comparison, not a bit test: a network error together with another error bit falls
    // through to the exception below.
    if (errors == BundleManangerResultFlags::NetworkError) {
        Log::Error("[NavigationManager] couldn't load asset bundles");
        popUpFactory->ShowReconnectPopUp();
        // Never resumes, so no content is built and the curtain stays closed beneath the reconnect
        // pop-up until the routine is stopped.
        co_await Engine::WaitForever();
    }
    throw GamePanicException("couldn't load asset bundles\n" + loaded.ToDebugString());
}

// Parameters are taken by value because a routine outlives the arguments of the call that made it.
Engine::Routine NavigationManager::BundleContentRoutine(std::string bundle, std::function<GameObject*()> build, bool push) {
    {
        Engine::Routine load = LoadAssetBundleRoutine(std::vector<std::string>{bundle});
        co_await std::move(load);
    }
    // Runs only after the load has succeeded, so the builder can use what the bundle brought.
    GameObject* content = build();
    ReclaimFunc reclaim = DestroyAndUnload(std::vector<std::string>{bundle});
    if (push) {
        PushContent(content, std::move(reclaim));
    } else {
        // The old top is reclaimed only now, so for a while both contents and their bundles are
        // held. A failed load therefore leaves the old one on the stack.
        SwitchContent(content, std::move(reclaim));
    }
}

// Helpers ---------------------------------------------------------------------------------------------

GameObject* NavigationManager::InstantiateBundleTemplate(std::string_view path) {
    // Two steps: the bundle asset holds only a path, and the engine's template registry turns that
    // path into the object to copy.
    const auto reference = bundleManager->GetAsset<Bundles::TemplateReference>(path);
    GameObject* original = Engine::Templates::Find(reference->templatePath);
    // A reference to a template the program never registered is as missing as no reference.
    if (original == nullptr) throw Bundles::AssetNotFoundException(std::string(path));
    return Engine::Object::Instantiate(*original);
}

GameObject* NavigationManager::InstantiateLocationMode(std::string_view templatePath, const std::string& locationName) {
    GameObject* screen = InstantiateBundleTemplate(templatePath);
    // Fills the screen with the named location before it is pushed; a template without the
    // component is returned as it is.
    if (auto* mode = screen->GetComponent<Features::ILocationMode>()) mode->InstantiateField(locationName);
    return screen;
}

GameObject* NavigationManager::InstantiateConfigScreen(std::string_view field) {
    // The shared pointer must be held to the end of the method, because `screen` points into the
    // configuration.
    const std::shared_ptr<Core::GameConfig> config = configManager->GetGameConfig();
    const Core::GameConfigTemplate* screen = nullptr;
    if (field == "AchievementsScreen") screen = &config->AchievementsScreen;
    if (field == "PyramidScreen") screen = &config->PyramidScreen;
    if (field == "PyramidInvite") screen = &config->PyramidInvite;
    if (field == "ShuffleScreen") screen = &config->ShuffleScreen;
    if (field == "LeaderboardScreen") screen = &config->LeaderboardScreen;
    if (field == "TournamentScreen") screen = &config->TournamentScreen;
    GameObject* original = screen != nullptr ? screen->Template() : nullptr;
    // An unknown field name and a configuration entry without a template both end here with the
    // same exception.
    if (original == nullptr) {
        throw std::invalid_argument("[NavigationManager] the game configuration's " + std::string(field) +
                                    " names no template");
    }
    return Engine::Object::Instantiate(*original);
}

NavigationManager::ReclaimFunc NavigationManager::DestroyAndUnload(std::vector<std::string> bundles, std::function<void()> then) {
    // Copied to a local so that the closure holds the bundle manager itself and not `this`.
    Bundles::BundleManager* manager = bundleManager;
    return [manager, bundles = std::move(bundles), then = std::move(then)](GameObject* root) {
        // The object goes before the bundles it may draw on, and the callback comes last, when
        // both have been dealt with.
        DestroyOnly(root);
        for (const auto& name : bundles) manager->UnloadBundle(name);
        if (then) then();
    };
}

void NavigationManager::PreloadAvatars(const std::vector<std::int64_t>& userIds) {
    // Finished preloaders are removed here, at the next request, or all together in Reset;
    // unfinished ones stay owned by the list and keep working.
    std::erase_if(avatarPreloaders, [](const auto& preloader) { return preloader->Completed(); });
    Engine::RoutineHost* host = routineHost ? routineHost() : nullptr;
    // Only the preloading is skipped; the caller goes on and meets the missing host again in
    // StartRoutine, which logs it.
    if (host == nullptr) return;
    for (const std::int64_t userId : userIds) {
        avatarPreloaders.push_back(
            std::make_unique<Util::AvatarPreloader>(userId, nullptr, AVATAR_WAIT_SECONDS, *userInfoManager, avatarImages, *host));
    }
}

}  // namespace Varko::Navigation
