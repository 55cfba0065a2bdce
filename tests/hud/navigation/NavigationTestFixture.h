/*
 * The constructor builds everything in dependency order: engine services, a temporary directory
 * with packed bundles, the bundle manager with its manifest and base bundle, then the
 * configuration, the pop-up factory and the manager under test. Tests steer it through the public
 * fields of the fakes and watch it through the stack, counter and log helpers. Much of the setup
 * goes through process-wide state, such as the default world, the templates, the scenes and
 * GameLinks, so the destructor takes it down again for the next test. Frames advance only when a
 * test steps them, directly or through Settle and RunUntil.
 */
#pragma once
// The navigation manager over a real bundle manager (shipped bundles on disk, one external bundle
// behind a closed loopback port), a real pop-up factory, fakes of the features it reads, and a
// context that scene components reach, stepped frame by frame on a manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "widgets/avatars/IAvatarImages.h"
#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Hash128.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "assets/config/ConfigManager.h"
#include "core/counters/Counters.h"
#include "core/modules/IRequire.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "services/screentime/ILocationProgress.h"
#include "assets/config/CollectingConfig.h"
#include "core/features/IActionTargets.h"
#include "core/features/IBanditScreens.h"
#include "core/features/ICompetitionTop.h"
#include "core/features/ITournamentState.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/ecs/World.h"
#include "engine/http/Http.h"
#include "engine/render/SortingLayer.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "hud/navigation/Curtain.h"
#include "hud/navigation/NavigationManager.h"
#include "hud/navigation/NavigationViewContext.h"
#include "core/features/ICollectingMinigame.h"
#include "core/features/ILeaderboardScreen.h"
#include "core/features/ILocationMode.h"
#include "core/features/ITournamentScreen.h"
#include "hud/navigation/templates/NavigationTemplates.h"
#include "server/network/SessionSettings.h"
#include "services/audio/AudioController.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest::Nav {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Varko::Framework::Bundles::BundleManager;
using Varko::Framework::Bundles::BundlePacker;
using Varko::Framework::Bundles::Hash128;
using Varko::Navigation::NavigationManager;

// Screens that carry the components the navigation looks for ---------------------------------------

struct FakeLocationMode final : Engine::Component, Varko::Features::ILocationMode {
    // The component sits on a registered template and is looked up on the instantiated screen, so
    // it has to be cloneable.
    ENGINE_CLONEABLE(FakeLocationMode)
    void InstantiateField(const std::string& locationName) override { field = locationName; }
    // The last location name handed over; empty until InstantiateField has run.
    std::string field;
};

struct FakeCollecting final : Engine::Component, Varko::Features::ICollectingMinigame {
    ENGINE_CLONEABLE(FakeCollecting)
    void SetResumption(bool value) override { resumption = value; }
    // Starts as false, so a test has to pass true to see that the value arrives.
    bool resumption = false;
};

struct FakeLeaderboard final : Engine::Component, Varko::Features::ILeaderboardScreen {
    ENGINE_CLONEABLE(FakeLeaderboard)
    void Init(const std::vector<Varko::Features::LeaderboardId>& boards) override { ids = boards; }
    // A copy of the whole list, so tests can compare its number and order of ids.
    std::vector<Varko::Features::LeaderboardId> ids;
};

struct FakeTournamentScreen final : Engine::Component, Varko::Features::ITournamentScreen {
    ENGINE_CLONEABLE(FakeTournamentScreen)
    void Init(const Varko::Features::TournamentInfo& standings) override { info = standings; }
    Varko::Features::TournamentInfo info;
};

// Fakes of the features the targets read --------------------------------------------------------------

struct FakeLocations final : Varko::Framework::ILocationProgress {
    // The highest valid index, not the count: three names give 2.
    [[nodiscard]] std::int32_t LastLocation() const override { return static_cast<std::int32_t>(names.size()) - 1; }
    [[nodiscard]] std::int32_t ActiveLocation() const override { return active; }
    [[nodiscard]] std::string GetLocationName(std::int32_t id) const override {
        // An id outside the list gives an empty string. The sign is tested before the cast, since
        // -1 would turn into a huge unsigned index. Id 1 gives "loc2".
        return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)] : std::string();
    }
    // These names double as bundle names: a location added here also needs its entry in
    // WriteBundles and in the internal bundles of MakeBundleManager.
    std::vector<std::string> names{"loc1", "loc2", "loc3"};
    std::int32_t active = 0;
};

// One override of LocationId serves both interfaces. The fixture holds two instances, so attack
// and raid can point at different locations.
struct FakeTarget final : Varko::Features::IActionAttack, Varko::Features::IActionRaid {
    [[nodiscard]] std::int32_t LocationId() const override { return location; }
    std::int32_t location = 0;
};

// The flags are independent and nothing keeps them consistent, so a test can set combinations such
// as rewards together with active to check which one wins.
struct FakeTournament final : Varko::Features::ITournamentState {
    [[nodiscard]] bool HasRewards() const override { return rewards; }
    [[nodiscard]] bool Locked() const override { return locked; }
    [[nodiscard]] bool Active() const override { return active; }
    [[nodiscard]] bool WaitStart() const override { return waitStart; }
    [[nodiscard]] Varko::Features::TournamentInfo GetInfo() const override { return info; }
    // Ignores the standings it is given; tests choose the visible users freely through the field.
    [[nodiscard]] std::vector<std::int64_t> GetVisibleUserIds(const Varko::Features::TournamentInfo&) const override {
        return visible;
    }
    bool rewards = false, locked = false, active = false, waitStart = false;
    Varko::Features::TournamentInfo info;
    std::vector<std::int64_t> visible;
};

struct FakeCompetition final : Varko::Features::ICompetitionTop {
    [[nodiscard]] bool IsActive() const override { return active; }
    [[nodiscard]] std::vector<Varko::Features::CompetitionPlayerInfo> GetTop() const override { return top; }
    // Counts its calls and makes a new object each time. The object is created directly, so it is
    // found as "CompetitionTop" without a suffix.
    Engine::GameObject* ShowTop() override {
        ++shown;
        return Engine::GameObject::Create("CompetitionTop");
    }
    [[nodiscard]] std::vector<std::int64_t> GetVisibleUserIds(
        const std::vector<Varko::Features::CompetitionPlayerInfo>&) const override {
        return visible;
    }
    bool active = false;
    int shown = 0;
    std::vector<Varko::Features::CompetitionPlayerInfo> top;
    std::vector<std::int64_t> visible;
};

/// Records whose data never arrives; every request is counted.
struct FakeUsers final : Varko::Util::IAvatarUserDirectory {
    struct User final : Varko::Util::IAvatarUser {
        [[nodiscard]] bool Available() const override { return false; }
        [[nodiscard]] std::string Avatar() const override { return {}; }
        // Returns a reference to a member, so the event lives only as long as its User. Nothing
        // here raises it.
        Engine::Event<>& ChangedOneShot() override { return changed; }
        Engine::Event<> changed;
    };
    std::shared_ptr<Varko::Util::IAvatarUser> GetUserInfo(std::int64_t userId) override {
        // Repeats are recorded and not merged, so a test sees the order and the second pass, as in
        // 11, 12, 13, 11, 12.
        requested.push_back(userId);
        return std::make_shared<User>();
    }
    std::vector<std::int64_t> requested;
};

// Has no image and loads none: both lookups answer null and the usage marks do nothing, so avatar
// code runs without image data.
struct NoImages final : Varko::Util::IAvatarImages {
    [[nodiscard]] Engine::SpritePtr GetSpriteById(const std::string&) const override { return nullptr; }
    void SetUsed(const std::string&) override {}
    void SetUnused(const std::string&) override {}
    std::shared_ptr<LoadedEvent> LoadTextureByUrl(const std::string&) override { return nullptr; }
};

struct FakeBandit final : Varko::Features::IBanditScreens {
    // Gives the same bundle whatever the active location is. The name has to be one of the shipped
    // bundles, or the load fails.
    [[nodiscard]] std::string GetBanditBundleForCurrentLocation() override { return bundle; }
    Engine::GameObject* InstantiateBandit() override {
        // Null stands for a slot machine bundle without its screen; the manager still pushes an
        // entry for it.
        return withScreen ? Engine::GameObject::Create("BanditScreen") : nullptr;
    }
    std::string bundle = "bandit_loc1";
    bool withScreen = true;
};

/// What scene components reach: counters, sound, the navigation, the host and the modules.
class NavigationContext final : public Varko::Framework::IViewContext,
                                public Varko::Navigation::INavigationViewContext,
                                public Varko::Framework::IRequire {
public:
    // Services these tests do without answer null, as do the channel and the price catalog below.
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Audio::AudioController* AudioOrNull() override { return audio; }
    NavigationManager* NavigationManagerOrNull() override { return manager; }
    Engine::RoutineHost* RoutineHostOrNull() override { return host; }
    // Sets module only when the type is found; on a miss it returns false and leaves the caller's
    // pointer as it was. The fixture adds no modules, so a test has to fill the map to get a hit.
    bool Require(std::type_index type, Varko::Framework::IModule*& module) override {
        const auto it = modules.find(type);
        if (it == modules.end()) return false;
        module = it->second;
        return true;
    }

    // Held by value and shared: the action queue, the pop-up factory and the manager are all given
    // this one object, and NavigationTasks reads it.
    Varko::Core::Counters counters;
    Varko::Audio::AudioController* audio = nullptr;
    // Not owned. The constructor sets this pointer and the host once both exist; the audio pointer
    // stays null unless a test sets it.
    NavigationManager* manager = nullptr;
    Engine::RoutineHost* host = nullptr;
    std::map<std::type_index, Varko::Framework::IModule*> modules;
};

// Builds one complete environment for each test. Members without a dependency on loaded bundles
// are constructed in place; the others are pointers that the constructor fills once the bundles
// are ready.
class NavigationTest : public EngineTest {
protected:
    // Used in the directory name that WriteBundles creates and in the configuration that
    // MakeBundleManager passes on; the two have to agree or the shipped files are not found.
    static constexpr const char* kVersion = "n1";
    static constexpr const char* kLocationModeTemplate = "Test/LocationMode";
    static constexpr const char* kCurtainTemplate = "Test/Curtain";

    NavigationTest() {
        // HTTP and the world are attached to the player first, so the frames stepped later drive
        // them as well.
        Engine::Http::AttachTo(*player);
        world->AttachToPlayer(*player);
        Engine::World::SetDefault(world.get());
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The names of parameterised tests contain a slash, which would open a subdirectory:
        // "PushesTheConfiguredScreen/Pyramid" becomes "PushesTheConfiguredScreen_Pyramid".
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id and the test name keep tests that run in parallel out of each other's
        // directories.
        root = fs::temp_directory_path() / ("varko-nav-" + std::to_string(::getpid()) + "-" + name);
        // Process ids are reused, so an aborted earlier run may have left the same directory
        // behind.
        fs::remove_all(root);
        Engine::StoredSettings::Shared().Open(root / "data");

        RegisterTemplates();
        // Has to come before the bundle manager loads anything, since the manifest and the base
        // bundle are read from these files.
        WriteBundles();
        bundles = MakeBundleManager();
        // The flag is checked directly after the call, so the callback has to answer before
        // LoadManifest returns. It is set back to false before the second load, or the manifest's
        // success would hide a failed base bundle.
        bool ready = false;
        bundles->LoadManifest([&](const auto& r) { ready = r.Success(); });
        EXPECT_TRUE(ready);
        ready = false;
        bundles->LoadBaseBundle([&](const auto& r) { ready = r.Success(); });
        EXPECT_TRUE(ready);
        // The one external bundle "remote" sits behind a port nothing listens on.
        bundles->SetBundleParams("http://127.0.0.1:1", false);

        configManager = std::make_unique<Varko::Core::ConfigManager>(*bundles, client);
        factory = std::make_unique<Varko::Core::PopUpFactory>(*bundles, *configManager, queue, context.counters);
        // A plain pointer in global state, while the fixture keeps the ownership; GameLinks::Reset
        // in the destructor drops it.
        Varko::Core::GameLinks::popUpFactory = factory.get();
        // Counts the restart instead of doing it. What a real restart would clear, such as the
        // task counter, therefore keeps its value after Reset.
        Varko::Core::GameLinks::restartReconnect = [this] { ++restarts; };
        manager = std::make_unique<NavigationManager>([this] { return &host; }, images);
        // The manager is given the fixture's own members, so they must outlive it; the destructor
        // destroys the manager before any of them.
        manager->Init(context.counters, *bundles, *configManager, locations, *factory, attack, raid, tournament,
                      competition, users, bandit);
        context.manager = manager.get();
        context.host = &host;
        Varko::Framework::GameBehaviour::SetContext(&context);
        // The one context object is registered under three interfaces, so scene components reach
        // the same manager, counters and host whichever one they ask for.
        Varko::Framework::Contexts::Register<Varko::Navigation::INavigationViewContext>(context);
        Varko::Framework::Contexts::Register<Varko::Navigation::INavigationButtonContext>(context);
        Varko::Framework::Contexts::Register<Varko::Framework::IRequire>(context);
        // Last, so that a test does not count what the setup itself did.
        Engine::Resources::ResetCounts();
    }

    ~NavigationTest() override {
        // Open requests end first, so no answer can arrive for a manager that is already gone.
        Engine::Http::AbortAll();
        // Destroyed while the links, the context, the world and the templates are still in place.
        manager.reset();
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::World::SetDefault(nullptr);
        // The world is attached to the player, so the player goes first.
        player.reset();
        world.reset();
        Engine::SceneManager::ClearScenes();
        Engine::Templates::Clear();
        Engine::SortingLayer::Reset();
        // The settings live inside the temporary directory, so they are closed before it is
        // removed.
        Engine::StoredSettings::Shared().Close();
        fs::remove_all(root);
    }

    // Templates and bundles ------------------------------------------------------------------------

    void RegisterTemplates() {
        Varko::Core::PopUpTemplates::RegisterAll();
        Varko::Navigation::NavigationTemplates::RegisterAll();
        // Only registered, not instantiated. Without a curtain in the scene a transition is over
        // after one frame; a test that wants one calls MakeCurtain.
        Engine::Templates::Register(kCurtainTemplate, [](Engine::GameObject& r) { Varko::FX::Curtain::BuildTemplate(r); });
        Engine::Templates::Register(kLocationModeTemplate, [](Engine::GameObject& r) { r.AddComponent<FakeLocationMode>(); });
        Engine::Templates::Register("Test/Collecting", [](Engine::GameObject& r) { r.AddComponent<FakeCollecting>(); });
        Engine::Templates::Register("Test/Leaderboard", [](Engine::GameObject& r) { r.AddComponent<FakeLeaderboard>(); });
        Engine::Templates::Register("Test/Tournament", [](Engine::GameObject& r) { r.AddComponent<FakeTournamentScreen>(); });
        for (const char* screen : {"Test/Achievements", "Test/Pyramid", "Test/PyramidInvite", "Test/Shuffle"}) {
            // An empty builder is enough, since the tests find these screens by name only.
            Engine::Templates::Register(screen, [](Engine::GameObject&) {});
        }
    }

    static std::string BaseBundle() {
        BundlePacker packer;
        for (const std::string_view relative : Varko::Core::PopUpTemplates::BundlePaths()) {
            packer.AddTemplate(Varko::Core::PopUpFactory::BundleTemplatePath(relative));
        }
        for (const std::string_view path : Varko::Navigation::NavigationTemplates::BaseBundlePaths()) {
            packer.AddTemplate(std::string(path));
        }
        for (const char* path : {NavigationManager::LOCATION_BUILD_TEMPLATE, NavigationManager::LOCATION_ATTACK_TEMPLATE,
                                 NavigationManager::LOCATION_RAID_TEMPLATE}) {
            // The second argument maps the game's own path to the fake template, so field, attack
            // and raid all produce a screen with a FakeLocationMode.
            packer.AddTemplate(path, kLocationModeTemplate);
        }
        packer.AddDataAsset(Varko::Collecting::Settings::CollectingConfig::PATH,
                            Json{{"$type", "CollectingConfig"}, {"collectingTemplate", "Test/Collecting"}}.dump());
        // The values are template names and must match those in RegisterTemplates. The part after
        // the slash becomes the name of the screen: "Test/Shuffle" gives "Shuffle(Clone)".
        packer.AddDataAsset(std::string(Varko::Core::ConfigManager::GAME_CONFIG_PATH),
                            Json{{"$type", "GameConfig"},
                                 {"AchievementsScreen", "Test/Achievements"},
                                 {"PyramidScreen", "Test/Pyramid"},
                                 {"PyramidInvite", "Test/PyramidInvite"},
                                 {"ShuffleScreen", "Test/Shuffle"},
                                 {"LeaderboardScreen", "Test/Leaderboard"},
                                 {"TournamentScreen", "Test/Tournament"}}
                                .dump());
        return packer.Pack();
    }

    // Despite its name the bundle holds one small asset. The marker is part of the asset's path
    // and value, so each bundle has different bytes and thus a hash of its own.
    static std::string EmptyBundle(const std::string& marker) {
        BundlePacker packer;
        packer.AddDataAsset("Assets/" + marker + ".asset",
                            Json{{"$type", "StringContainer"}, {"items", {{"keys", {"k"}}, {"values", {marker}}}}}.dump());
        return packer.Pack();
    }

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        // Binary mode keeps the bytes exactly as they were hashed. The temporary stream closes at
        // the end of the statement, so the file is complete before anything reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    /// Shipped: "bundles", "base", A, B, the three locations and "bandit_loc1"; "missing" is
    /// listed but has no file; "remote" is external.
    void WriteBundles() {
        // A sorted map, so the manifest lists the bundles in the same order on every run.
        std::map<std::string, std::string> files{{"base", BaseBundle()}};
        for (const char* name : {"A", "B", "loc1", "loc2", "loc3", "bandit_loc1", "remote", "missing"}) {
            files[name] = EmptyBundle(name);
        }
        std::vector<BundlePacker::ManifestBundle> list;
        // Every bundle gets a manifest entry with the hash of its bytes, including "remote" and
        // "missing". Those two are known by name but cannot be read from disk, which the failure
        // tests rely on.
        for (const auto& [name, bytes] : files) list.push_back({name, Hash128::Compute(bytes).ToString(), {}});
        BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", BundlePacker::ManifestJson(list));
        // For this version the folder is streaming/internalbundles/n1_android/2x, below the test's
        // own root.
        const fs::path internal = root / "streaming" / "internalbundles" / (std::string(kVersion) + "_android") / "2x";
        WriteFile(internal / "bundles", manifest.Pack());
        for (const auto& [name, bytes] : files) {
            if (name != "remote" && name != "missing") WriteFile(internal / name, bytes);
        }
    }

    std::unique_ptr<BundleManager> MakeBundleManager() {
        Varko::Framework::Bundles::BundleConfig config;
        config.bundleVersion = kVersion;
        // Being on this list decides how a load fails. "missing" is expected on disk and ends in
        // an internal error; "remote" is left out, so it is fetched from the server and ends in a
        // network error.
        config.internalBundles = {"bundles", "base", "A", "B", "loc1", "loc2", "loc3", "bandit_loc1", "missing"};
        config.dontReloadOnRestart = {"base"};
        Varko::Framework::Bundles::BundlePlatform platform;
        platform.streamingAssetsPath = (root / "streaming").string();
        // Below the test's own root, so the cache starts empty and "remote" cannot be served from
        // an earlier run.
        platform.cachePath = root / "cache";
        return std::make_unique<BundleManager>(Varko::Framework::Bundles::BundleServices{}, config, platform);
    }

    // Frames and observations ----------------------------------------------------------------------

    /// Frames until no transition runs (false after a generous bound).
    bool Settle(int maxFrames = 200) {
        // The guard is tested before each step, so with no transition under way only the closing
        // frame below is run. The default bound is 200 steps of 0.1.
        for (int i = 0; i < maxFrames && manager->NavigationGuard(); ++i) Step(0.1);
        // The loop also ends when the frames run out, so the guard has to be asked once more to
        // tell the two apart.
        if (manager->NavigationGuard()) return false;
        Step(0.1);  // the reclaimed objects go at the end of a frame
        return true;
    }
    /// Frames until `done` holds, for answers that come over the loopback (real-time bound).
    bool RunUntil(const std::function<bool()>& done) {
        // Real time, because the manual clock says nothing about how far a network connection has
        // come.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(0.1);
            // Stepping moves only the manual clock; the short sleep gives the connection real time
            // to answer and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    [[nodiscard]] Engine::GameObject* Top() const {
        const auto& stack = manager->ContentStack();
        // Null for an empty stack and also for a top entry without an object, so a test that needs
        // to tell them apart uses StackNames.
        return stack.empty() ? nullptr : stack.back().contentObject.Get();
    }
    [[nodiscard]] std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const auto& entry : manager->ContentStack()) {
            Engine::GameObject* object = entry.contentObject.Get();
            // Bottom entry first, so the last name is the content on show. An inactive map reads
            // "GlobalMap(Clone) (inactive)", and an entry without an object reads "-".
            names.push_back(object == nullptr ? "-" : object->Name() + (object->ActiveSelf() ? "" : " (inactive)"));
        }
        return names;
    }
    [[nodiscard]] std::int64_t NavigationTasks() const {
        return context.counters.GetValue(Varko::Core::CounterID::NumNavigationTasks);
    }
    [[nodiscard]] std::size_t CountLogged(const std::string& part) const {
        std::size_t count = 0;
        // Counts entries and not occurrences, and matches any part of the message. A text that is
        // a prefix of another line counts that line too.
        for (const auto& entry : log.entries) count += entry.message.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    /// The index of the first entry that holds `part`, or -1.
    [[nodiscard]] long IndexLogged(const std::string& part) const {
        for (std::size_t i = 0; i < log.entries.size(); ++i) {
            if (log.entries[i].message.find(part) != std::string::npos) return static_cast<long>(i);
        }
        return -1;
    }
    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        // Takes entries of the Error type only; a panic is logged as an Exception and does not
        // show up here.
        for (const auto& entry : log.OfType(Engine::LogType::Error)) errors.push_back(entry.message);
        return errors;
    }
    [[nodiscard]] static Engine::GameObject* FindRoot(const std::string& name) {
        for (auto* object : Engine::SceneManager::RootObjects()) {
            // Objects already marked for destruction count as gone even before the frame ends. The
            // name must match in full, with or without the suffix, so "Pyramid" does not find
            // "PyramidInvite(Clone)".
            if (!object->IsDestroyRequested() && (object->Name() == name || object->Name() == name + "(Clone)")) return object;
        }
        return nullptr;
    }
    /// The curtain of the first scene (open).
    static Varko::FX::Curtain* MakeCurtain() {
        Engine::GameObject* curtain = Engine::Templates::Instantiate(kCurtainTemplate);
        return curtain != nullptr ? curtain->GetComponent<Varko::FX::Curtain>() : nullptr;
    }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    fs::path root;
    std::unique_ptr<BundleManager> bundles;
    Varko::Client::ServerClient client{BrisenKovald::Network::SessionSettings{}, clock};
    // Declared before the queue, which takes a reference to its counters in its own initializer.
    NavigationContext context;
    Varko::Core::ActionQueue queue{context.counters};
    // Empty until the constructor body has loaded the base bundle. Members are destroyed in
    // reverse order, so the factory goes before this configuration manager, and both go before the
    // bundle manager they refer to.
    std::unique_ptr<Varko::Core::ConfigManager> configManager;
    std::unique_ptr<Varko::Core::PopUpFactory> factory;
    Engine::RoutineHost host;
    FakeLocations locations;
    FakeTarget attack;
    FakeTarget raid;
    FakeTournament tournament;
    FakeCompetition competition;
    FakeUsers users;
    NoImages images;
    FakeBandit bandit;
    std::unique_ptr<NavigationManager> manager;
    // Raised by the restart hook that the constructor installs in GameLinks.
    int restarts = 0;
};

}  // namespace VarkoTest::Nav
