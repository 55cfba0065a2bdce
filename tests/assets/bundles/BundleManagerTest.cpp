/*
 * Runs BundleManager against a loopback ResourceServer and a temporary folder, from loading the
 * manifest to download, cache, reference counts and unloading. The fixture builds the bundles in
 * memory, writes the shipped ones to disk, publishes the others on the server and lists the hashes
 * of them all. A test makes a manager, usually brings it up with StartUp, and pumps the HTTP layer
 * until its callbacks have run. Managers made in one test share the cache folder and the settings,
 * so a second one acts as the next run of the program. Two further tests cover the result flags
 * and BundleCache without the fixture.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "assets/bundles/AssetNotFoundException.h"
#include "assets/bundles/BundleCache.h"
#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Hash128.h"
#include "assets/localization/StringContainer.h"
#include "assets/bundles/TemplateContainer.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/http/Http.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "peers/resources/ResourceServer.h"

using namespace Varko::Framework::Bundles;
using Varko::Framework::Localization::StringContainer;
namespace fs = std::filesystem;

namespace {

// Becomes part of the folder names on disk and in the URLs, as in v7_android.
constexpr const char* kVersion = "v7";

// A string table with one text, the simplest asset to find by path.
std::string TableJson(const std::string& text) {
    // The text is pasted in without escaping, so it must hold no quote or backslash. The key "who"
    // is the one that Who() looks up.
    return R"({"$type":"StringContainer","items":{"keys":["who"],"values":[")" + text + R"("]}})";
}

std::string Bundle(std::map<std::string, std::string> tables) {
    BundlePacker packer;
    // A map iterates in key order, so the same tables are added in the same order on each call.
    for (auto& [path, text] : tables) packer.AddDataAsset(path, TableJson(text));
    return packer.Pack();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // Opening the stream truncates an existing file, which lets a test overwrite a cache entry,
    // and the temporary closes it before the next statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Shipped bundles "bundles" (manifest) and "base"; external bundles on the loopback server:
// "common", "loc1" (depends on "common"), "loc2" and "startup". loc1 and loc2 hold the same path.
class BundleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The handler captures this, so TearDown has to unsubscribe it before the fixture is
        // destroyed.
        logSubscription = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Error) errors.push_back(message);
            });
        // Process id and test name together give each test its own folder, so neither a parallel
        // process nor a neighbouring test shares its cache.
        root = fs::temp_directory_path() / ("varko-bundles-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        bundles["base"] = Bundle({{"Assets/Base/Config.asset", "base"}, {"Assets/Shared.asset", "base"}});
        bundles["common"] = Bundle({{"Assets/Common.asset", "common"}});
        bundles["loc1"] = Bundle({{"Assets/Loc/Config.asset", "loc1"}, {"Assets/Shared.asset", "loc1"}});
        bundles["loc2"] = Bundle({{"Assets/Loc/Config.asset", "loc2"}});
        bundles["startup"] = Bundle({{"Assets/Startup.asset", "startup"}});
        // Set before WriteManifest, which copies the dependencies into the manifest.
        deps["loc1"] = {"common"};
        WriteManifest();
        for (const auto& name : {"common", "loc1", "loc2", "startup"}) PublishExternal(name);
        WriteHashList();
        server.ServeFolder("/externalbundles", root / "server" / "externalbundles");
        config.bundleVersion = kVersion;
        config.internalBundles = {"bundles", "base"};
        config.startupBundles = {"startup"};
        // These two stay loaded over Reset, and "startup" also stays loaded when its reference
        // count falls to zero.
        config.dontReloadOnRestart = {"base", "startup"};
    }

    void TearDown() override {
        // A test that stops at a failed assertion can leave requests open. They are aborted before
        // the log handler and the folder go away.
        Engine::Http::AbortAll();
        Engine::Log::MessageReceived().Unsubscribe(logSubscription);
        fs::remove_all(root);
    }

    // For "loc2" this gives /externalbundles/v7_android/2x/loc2. The 2x is the graphics scale of a
    // manager from MakeManager; the hash list lies one level up, outside the scale folder.
    std::string ExternalUrlPath(const std::string& name) const {
        return std::string("/externalbundles/") + kVersion + "_android/2x/" + name;
    }
    std::string HashListUrlPath() const { return std::string("/externalbundles/") + kVersion + "_android/hashes.json"; }

    // Hashes the bytes that the bundles map holds at the time of the call. A test that replaces a
    // bundle must therefore run this, PublishExternal and WriteHashList again before it makes a
    // manager, or the listed hashes no longer match the published file.
    void WriteManifest() {
        std::vector<BundlePacker::ManifestBundle> list;
        // Indexing deps adds an empty list for a bundle that has no dependencies.
        for (const auto& [name, bytes] : bundles) list.push_back({name, Hash128::Compute(bytes).ToString(), deps[name]});
        BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", BundlePacker::ManifestJson(list));
        const fs::path internal = root / "streaming" / "internalbundles" / (std::string(kVersion) + "_android") / "2x";
        // The manifest bundle is itself a bundle, stored under the name "bundles", and it is not
        // listed in its own manifest.
        WriteFile(internal / "bundles", manifest.Pack());
        WriteFile(internal / "base", bundles["base"]);
    }
    void PublishExternal(const std::string& name) {
        WriteFile(root / "server" / "externalbundles" / (std::string(kVersion) + "_android") / "2x" / name, bundles[name]);
    }
    void WriteHashList() {
        std::vector<BundlePacker::ManifestBundle> list;
        // Dependencies are left empty here, so that loc1 needs common is known from the manifest
        // alone.
        for (const auto& [name, bytes] : bundles) list.push_back({name, Hash128::Compute(bytes).ToString(), {}});
        server.PutFile(HashListUrlPath(), BundlePacker::HashListJson(list));
    }

    // Each call gives a manager with nothing loaded, over the same cache folder and settings as
    // the one before. The service lambdas capture the fixture, which outlives the managers the
    // tests hold.
    std::unique_ptr<BundleManager> MakeManager() {
        BundlePlatform platform;
        platform.streamingAssetsPath = (root / "streaming").string();
        platform.cachePath = root / "cache";
        platform.settings = &settings;
        BundleServices services;
        // Reads lastBundle at the time of the call, so a test can change the answer after the
        // manager has been made.
        services.getStoredString = [this](const std::string& key) { return key == "LastBundle" ? lastBundle : std::string(); };
        services.sendDesignEvent = [this](const std::string& id, float) { designEvents.push_back(id); };
        return std::make_unique<BundleManager>(services, config, platform);
    }

    // Steps frames until the condition holds; fails the test after a generous wall-clock bound.
    template <typename Condition>
    bool PumpUntil(Condition condition) {
        // The condition is tested before the first poll, so one that already holds returns at
        // once. Running out of time gives false, and it is the caller's assertion that turns this
        // into a test failure.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Only the HTTP layer is driven here. A test that also needs player frames runs them
            // inside its condition.
            Engine::Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::optional<BundleManagerResult> Load(BundleManager& manager, const std::vector<std::string>& names) {
        std::optional<BundleManagerResult> result;
        // The callback may run before LoadBundles returns, as it does when everything is loaded
        // already; the pump then has nothing to wait for.
        manager.LoadBundles(names, [&](const BundleManagerResult& r) { result = r; });
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
        return result;
    }

    // Manifest, base bundle, environment and hash list, as the start-up does.
    void StartUp(BundleManager& manager) {
        // The order matters: the manifest has to be there before a bundle can be loaded, and the
        // server address before the hash list is requested. ASSERT macros return from the function
        // they stand in, which is why this one returns void.
        std::optional<BundleManagerResult> manifest, base;
        manager.LoadManifest([&](const BundleManagerResult& r) { manifest = r; });
        // Checked without pumping, because LoadManifest reports before it returns.
        ASSERT_TRUE(manifest && manifest->Success());
        manager.LoadBaseBundle([&](const BundleManagerResult& r) { base = r; });
        ASSERT_TRUE(PumpUntil([&] { return base.has_value(); }));
        ASSERT_TRUE(base->Success()) << base->ToDebugString();
        manager.SetStartupLoadedBundles();
        manager.SetBundleParams(server.BaseUrl(), false);
        bool hashes = false;
        manager.LoadExternalBundleManifest([&] { hashes = true; });
        ASSERT_TRUE(PumpUntil([&] { return hashes; }));
    }

    static std::string Who(BundleManager& manager, const std::string& path) {
        auto table = manager.GetAssetOrNull<StringContainer>(path);
        return table ? table->GetText("who") : std::string("<none>");
    }

    Varko::Testing::ResourceServer server;
    fs::path root;
    // The bytes of each bundle by name, from which the manifest, the hash list and the published
    // files are made. Changing an entry has no effect on those until they are written again.
    std::map<std::string, std::string> bundles;
    std::map<std::string, std::vector<std::string>> deps;
    BundleConfig config;
    Engine::StoredSettings settings;
    std::string lastBundle;
    std::vector<std::string> designEvents;
    // Holds error-level log lines only, in the order logged. Tests that look at the first line
    // clear it or start from a fresh fixture.
    std::vector<std::string> errors;
    Engine::SubscriptionId logSubscription = 0;
};

// Two runs over one cache folder. The first downloads "startup" and stores it; the second must
// find it there, so the hash list is the one request it makes.
TEST_F(BundleManagerTest, StartupBundlesDownloadAreCachedAndLoadFromTheCacheNextRun) {
    {
        auto manager = MakeManager();
        StartUp(*manager);
        EXPECT_EQ(manager->ExternalBundlesUrl(), server.BaseUrl() + "/externalbundles/v7_android/2x/");
        EXPECT_EQ(manager->ExternalBundleHashesUrl(), server.BaseUrl() + "/externalbundles/v7_android/hashes.json");
        std::optional<BundleManagerResult> result;
        manager->LoadStartupBundles([&](const BundleManagerResult& r) { result = r; });
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_TRUE(result->Success()) << result->ToDebugString();
        EXPECT_EQ(result->Flags, BundleManangerResultFlags::NONE);
        EXPECT_EQ(Who(*manager, "Assets/Startup.asset"), "startup");
        EXPECT_EQ(server.RequestCount(ExternalUrlPath("startup")), 1);
        EXPECT_TRUE(manager->Cache().IsCached("startup", Hash128::Compute(bundles["startup"])));
        EXPECT_EQ(designEvents, std::vector<std::string>{"bundle_load:start:startup"});
        // The bundle URL carries the hash; the hash list a random query.
        const auto log = server.RequestLog();
        EXPECT_NE(std::find(log.begin(), log.end(),
                            ExternalUrlPath("startup") + "?" + Hash128::Compute(bundles["startup"]).ToString()),
                  log.end());
        // StartUp asks for the hash list before any external bundle is loaded, so it comes first
        // in the log. Comparing rfind at position 0 with 0 is a starts-with test, which leaves the
        // random query open.
        EXPECT_EQ(log.front().rfind(HashListUrlPath() + "?", 0), 0U);
    }
    // Cleared so that the counts below belong to the second run alone.
    server.ClearLog();
    designEvents.clear();
    {
        auto manager = MakeManager();
        StartUp(*manager);
        std::optional<BundleManagerResult> result;
        manager->LoadStartupBundles([&](const BundleManagerResult& r) { result = r; });
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_TRUE(result->Success());
        EXPECT_EQ(Who(*manager, "Assets/Startup.asset"), "startup");
        EXPECT_EQ(server.RequestCount(ExternalUrlPath("startup")), 0);
        EXPECT_EQ(server.TotalRequests(), 1);  // the hash list only
        EXPECT_TRUE(designEvents.empty());
    }
}

TEST_F(BundleManagerTest, DamagedCacheEntryIsNotUsed) {
    const Hash128 hash = Hash128::Compute(bundles["loc2"]);
    {
        // The scope destroys the first manager, so the second cannot answer from bundles still in
        // memory.
        auto manager = MakeManager();
        StartUp(*manager);
        ASSERT_TRUE(Load(*manager, {"loc2"})->Success());
    }
    // A cache entry is a file named by the bundle's hash inside a folder named after the bundle.
    const fs::path entry = root / "cache" / "loc2" / hash.ToString();
    ASSERT_TRUE(fs::exists(entry));
    WriteFile(entry, "garbage that is not the bundle");
    server.ClearLog();
    auto manager = MakeManager();
    StartUp(*manager);
    const auto result = Load(*manager, {"loc2"});
    EXPECT_TRUE(result->Success());
    EXPECT_EQ(Who(*manager, "Assets/Loc/Config.asset"), "loc2");
    // One request shows that the overwritten entry was refused and the bundle fetched again; the
    // check after it shows that the entry now holds the right bytes.
    EXPECT_EQ(server.RequestCount(ExternalUrlPath("loc2")), 1);
    EXPECT_TRUE(manager->Cache().Load("loc2", hash).has_value());
}

TEST_F(BundleManagerTest, OverlappingLoadsShareOneOperation) {
    auto manager = MakeManager();
    StartUp(*manager);
    // Holding the answer keeps the first load open while the second is started, so the overlap
    // does not depend on timing.
    server.HoldNext(ExternalUrlPath("loc2"));
    std::optional<BundleManagerResult> first, second;
    const int firstId = manager->LoadBundle("loc2", [&](const BundleManagerResult& r) { first = r; });
    const int secondId = manager->LoadBundle("loc2", [&](const BundleManagerResult& r) { second = r; });
    EXPECT_NE(firstId, secondId);
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1; }));
    EXPECT_TRUE(manager->IsLoadingInProgress());
    EXPECT_LT(manager->GetProgressByLoadingId(firstId), 1.0F);
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] { return first && second; }));
    EXPECT_TRUE(first->Success());
    EXPECT_TRUE(second->Success());
    EXPECT_EQ(server.RequestCount(ExternalUrlPath("loc2")), 1);
    // Each call counts as a reference although there was one download, so each needs an
    // UnloadBundle of its own.
    EXPECT_EQ(manager->RefCount("loc2"), 2);
    EXPECT_FALSE(manager->IsLoadingInProgress());
    EXPECT_FLOAT_EQ(manager->GetProgress(), 1.0F);
    // The id of a finished load reports full progress.
    EXPECT_FLOAT_EQ(manager->GetProgressByLoadingId(firstId), 1.0F);
    // Registered once: no "already loaded" error.
    for (const auto& line : errors) EXPECT_EQ(line.find("already loaded"), std::string::npos) << line;
}

TEST_F(BundleManagerTest, SharedFailedOperationIsRetriedOnce) {
    auto manager = MakeManager();
    StartUp(*manager);
    // One request is answered with 500 and the next one normally. The first call therefore ends
    // with the Retry flag but no error bit, after two requests in all.
    server.FailNext(ExternalUrlPath("loc2"), 500);
    std::optional<BundleManagerResult> first, second;
    manager->LoadBundle("loc2", [&](const BundleManagerResult& r) { first = r; });
    manager->LoadBundle("loc2", [&](const BundleManagerResult& r) { second = r; });
    ASSERT_TRUE(PumpUntil([&] { return first && second; }));
    EXPECT_EQ(first->Flags, BundleManangerResultFlags::Retry);
    EXPECT_TRUE(second->Success());  // its handler found the bundle registered by the first call
    // The second call waits on the first call's retry instead of starting its own.
    EXPECT_EQ(server.RequestCount(ExternalUrlPath("loc2")), 2);
}

TEST_F(BundleManagerTest, FailuresWithinTheRetryBudgetEndInSuccessWithRetry) {
    struct Case {
        const char* what;
        std::function<void(Varko::Testing::ResourceServer&, const std::string&)> inject;
    };
    const Case cases[] = {
        {"http 500 twice", [](auto& s, const std::string& p) { s.FailNext(p, 500, 2); }},
        {"dropped connection", [](auto& s, const std::string& p) { s.DropNext(p); }},
        {"503 then a slow answer", [](auto& s, const std::string& p) {
             s.FailNext(p, 503);
             s.DelayNext(p, std::chrono::milliseconds(50));
         }},
    };
    for (const auto& c : cases) {
        // Without this the second case would take loc2 from the cache the first one filled, and
        // its injected failure would never be met.
        fs::remove_all(root / "cache");
        auto manager = MakeManager();
        StartUp(*manager);
        server.ClearLog();
        // Injected after StartUp, so that the failure meets the bundle request and nothing before
        // it.
        c.inject(server, ExternalUrlPath("loc2"));
        const auto result = Load(*manager, {"loc2"});
        ASSERT_TRUE(result.has_value()) << c.what;
        EXPECT_TRUE(result->Success()) << c.what << ": " << result->ToDebugString();
        // Retry stays in the flags of a load that succeeded in the end, so compare with Success()
        // and not with NONE. There are no details on success.
        EXPECT_EQ(result->Flags, BundleManangerResultFlags::Retry) << c.what;
        EXPECT_EQ(result->DetailsOrNull, nullptr) << c.what;
        EXPECT_EQ(Who(*manager, "Assets/Loc/Config.asset"), "loc2") << c.what;
    }
}

TEST_F(BundleManagerTest, SpentRetryBudgetReportsTheFlagsAndDetails) {
    auto manager = MakeManager();
    StartUp(*manager);
    // Replaces the default of three retries. With two, the bundle is requested 1 + 2 = 3 times,
    // which is just the number of 404 answers set up below.
    manager->HandleClientConfig(BundleExternalConfig::FromClientConfigJson(R"({"bundles":{"maxRetries":2}})"));
    server.FailNext(ExternalUrlPath("loc2"), 404, 3);
    const auto result = Load(*manager, {"loc2"});
    EXPECT_FALSE(result->Success());
    // The name's flags enter the result, its Retry bit included.
    EXPECT_EQ(result->Flags, BundleManangerResultFlags::HttpError | BundleManangerResultFlags::Retry);
    EXPECT_EQ(server.RequestCount(ExternalUrlPath("loc2")), 3);
    EXPECT_FALSE(manager->IsBundleLoaded("loc2"));
    ASSERT_NE(result->DetailsOrNull, nullptr);
    EXPECT_EQ(result->ToString(), "FLAGS HttpError, Retry DETAILS LoadBundlesResultDetails");
    // The debug text adds a numbered line per failed bundle with its flags and a diagnosis.
    EXPECT_EQ(result->ToDebugString(),
              "FLAGS HttpError, Retry DETAILS LoadBundlesResultDetails\n1. loc2 FLAGS HttpError, Retry DIAG HTTP 404\n");
    // After a failed load the count is 1 although the bundle is not loaded.
    EXPECT_EQ(manager->RefCount("loc2"), 1);  // references stay whatever the outcome
}

TEST_F(BundleManagerTest, UnreachableServerIsANetworkError) {
    auto manager = MakeManager();
    StartUp(*manager);
    // Called after StartUp has fetched the hash list from the working server, so just the bundle
    // request goes to the dead address.
    manager->SetBundleParams("http://127.0.0.1:1", false);  // nothing listens there
    const auto result = Load(*manager, {"loc2"});
    // The mask strips the Retry bit, leaving the error bits to compare.
    EXPECT_EQ(result->Flags & BundleManangerResultFlags::ERROR_MASK, BundleManangerResultFlags::NetworkError);
    // The match stops after DIAG, because the text that follows comes from the network layer.
    EXPECT_NE(result->ToDebugString().find("1. loc2 FLAGS NetworkError, Retry DIAG "), std::string::npos);
}

TEST_F(BundleManagerTest, AnswerAfterTheManagerIsGoneIsIgnored) {
    auto manager = MakeManager();
    StartUp(*manager);
    server.HoldNext(ExternalUrlPath("loc2"));
    bool called = false;
    manager->LoadBundle("loc2", [&](const BundleManagerResult&) { called = true; });
    // Waits until the request has reached the server, so that the manager is destroyed with an
    // answer still to come.
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1; }));
    manager.reset();
    server.ReleaseHeld();
    // Once nothing is in flight the answer has been dealt with, so a callback would have run by
    // now.
    ASSERT_TRUE(PumpUntil([] { return Engine::Http::InFlightCount() == 0; }));
    EXPECT_FALSE(called);
}

// Load order decides, not the name: loc1 is loaded after loc2 and hides its Config.asset.
// Unloading loc1 uncovers the earlier holder of each path, loc2 for one and base for the other.
TEST_F(BundleManagerTest, SamePathInTwoBundlesResolvesToTheLastLoaded) {
    auto manager = MakeManager();
    StartUp(*manager);
    ASSERT_TRUE(Load(*manager, {"loc2"})->Success());
    ASSERT_TRUE(Load(*manager, {"loc1"})->Success());
    EXPECT_EQ(Who(*manager, "Assets/Loc/Config.asset"), "loc1");
    EXPECT_EQ(Who(*manager, "Assets/Shared.asset"), "loc1");  // over the base bundle too
    manager->UnloadBundle("loc1");
    EXPECT_EQ(Who(*manager, "Assets/Loc/Config.asset"), "loc2");
    EXPECT_EQ(Who(*manager, "Assets/Shared.asset"), "base");
}

// A load or unload of loc1 moves the count of common with it. Both go 1, 2, 1, 0 through this
// test, and both are unloaded when they reach 0.
TEST_F(BundleManagerTest, DependenciesAreLoadedCountedAndUnloaded) {
    auto manager = MakeManager();
    StartUp(*manager);
    ASSERT_TRUE(Load(*manager, {"loc1"})->Success());
    EXPECT_TRUE(manager->IsBundleLoaded("common"));
    EXPECT_EQ(Who(*manager, "Assets/Common.asset"), "common");
    EXPECT_EQ(manager->RefCount("common"), 1);

    // Everything loaded already: references still grow, success at once, id 0.
    bool called = false;
    // Nothing has to be loaded, so the callback runs inside LoadBundle, before the id is returned.
    const int id = manager->LoadBundle("loc1", [&](const BundleManagerResult& r) { called = r.Success(); });
    EXPECT_TRUE(called);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(manager->RefCount("loc1"), 2);
    EXPECT_EQ(manager->RefCount("common"), 2);

    manager->UnloadBundle("loc1");
    EXPECT_TRUE(manager->IsBundleLoaded("loc1"));
    manager->UnloadBundle("loc1");
    EXPECT_FALSE(manager->IsBundleLoaded("loc1"));
    EXPECT_FALSE(manager->IsBundleLoaded("common"));
    // GetAsset throws for a path that no loaded bundle holds, where GetAssetOrNull gives null.
    EXPECT_THROW((void)manager->GetAsset<StringContainer>("Assets/Common.asset"), AssetNotFoundException);
    manager->UnloadBundle("loc1");  // no count any more: logged, nothing else
    EXPECT_NE(errors.back().find("try unload but no index"), std::string::npos);
}

TEST_F(BundleManagerTest, StartupBundlesStayAtReferenceCountZero) {
    auto manager = MakeManager();
    StartUp(*manager);
    std::optional<BundleManagerResult> result;
    manager->LoadStartupBundles([&](const BundleManagerResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->Success());
    // Takes the count from 1 to 0, yet the bundle stays loaded and the refusal is logged.
    manager->UnloadBundle("startup");
    EXPECT_TRUE(manager->IsBundleLoaded("startup"));
    EXPECT_EQ(errors.back(), "[BundleManager] [UnloadBundle] dontUnload startup");

    // The base bundle keeps its extra reference.
    manager->UnloadBundle("base");
    EXPECT_TRUE(manager->IsBundleLoaded("base"));

    // A pin taken with DontUnload is released by CanUnload, which never unloads by itself.
    ASSERT_TRUE(Load(*manager, {"loc2"})->Success());
    // The load gives 1, the first pin 2, and the second pin adds nothing. UnloadBundle then brings
    // it to 1 and CanUnload to 0, with the bundle still loaded.
    manager->DontUnload("loc2");
    manager->DontUnload("loc2");
    EXPECT_EQ(manager->RefCount("loc2"), 2);
    manager->UnloadBundle("loc2");
    EXPECT_TRUE(manager->IsBundleLoaded("loc2"));
    manager->CanUnload("loc2");
    EXPECT_EQ(manager->RefCount("loc2"), 0);
    EXPECT_TRUE(manager->IsBundleLoaded("loc2"));
}

TEST_F(BundleManagerTest, ResetKeepsOnlyTheBundlesKeptOverARestart) {
    auto manager = MakeManager();
    StartUp(*manager);
    std::optional<BundleManagerResult> result;
    manager->LoadStartupBundles([&](const BundleManagerResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(Load(*manager, {"loc1"})->Success());
    // Completion order: the two downloads may finish either way round.
    const std::string info = manager->LoadedBundlesInfo();
    // The text lists name and count in the order in which the bundles were loaded, with a space
    // after each. The first two are fixed because they were loaded one after the other.
    EXPECT_EQ(info.rfind("base->2 startup->1 ", 0), 0U) << info;
    EXPECT_NE(info.find("common->1 "), std::string::npos) << info;
    EXPECT_NE(info.find("loc1->1 "), std::string::npos) << info;
    // Drops loc1 and common whatever their counts, and keeps the bundles named in
    // dontReloadOnRestart with their counts unchanged.
    manager->Reset();
    EXPECT_EQ(manager->LoadedBundlesInfo(), "base->2 startup->1 ");
    EXPECT_TRUE(manager->IsPinned("startup"));
    std::vector<Varko::Core::GameReportHeader> headers;
    // Copied into a vector so that the headers can be counted and read by index.
    for (const auto& header : manager->GameReportHeaders()) headers.push_back(header);
    ASSERT_EQ(headers.size(), 3U);
    EXPECT_EQ(headers[0].first, "Graphic Assets Scale");
    EXPECT_EQ(headers[0].second, "2");
    EXPECT_EQ(headers[1].first, "External Bundles URL");
    EXPECT_EQ(headers[2].second, "base->2 startup->1 ");
}

TEST_F(BundleManagerTest, HashListThatDoesNotParseFallsBackToTheManifest) {
    // One body that is no JSON at all, and one that is valid JSON but an array.
    const char* bodies[] = {"{ not json", "[\"an\", \"array\"]"};
    for (const char* body : bodies) {
        server.PutFile(HashListUrlPath(), body);
        errors.clear();
        auto manager = MakeManager();
        // StartUp waits for the callback of the hash list, so this also shows that the callback
        // comes when the list is unusable.
        StartUp(*manager);
        EXPECT_FALSE(manager->HasExternalHashTable()) << body;
        EXPECT_TRUE(Load(*manager, {"loc2"})->Success()) << body;
        bool logged = false;
        // The load succeeds with the hash from the manifest, but the fallback is logged as an
        // error.
        for (const auto& line : errors) logged |= line.find("[GetAssetBundleHash] Problem with :loc2") != std::string::npos;
        EXPECT_TRUE(logged) << body;
    }
    // An answer with an HTTP error leaves the manager without a table, just like a body that does
    // not parse.
    server.FailNext(HashListUrlPath(), 500);
    auto manager = MakeManager();
    StartUp(*manager);
    EXPECT_FALSE(manager->HasExternalHashTable());
}

TEST_F(BundleManagerTest, BundleThatDoesNotParseIsAnInternalError) {
    // The bytes served change while the hash list still names the real bundle, and each retry gets
    // the same bad answer.
    server.PutFile(ExternalUrlPath("loc2"), "this is not a bundle");
    auto manager = MakeManager();
    StartUp(*manager);
    const auto result = Load(*manager, {"loc2"});
    EXPECT_EQ(result->Flags, BundleManangerResultFlags::InternalError | BundleManangerResultFlags::Retry);
    EXPECT_EQ(server.RequestCount(ExternalUrlPath("loc2")), 4);  // first try and three retries
    EXPECT_NE(result->ToDebugString().find("DIAG see log for details"), std::string::npos);
    // Bytes that failed to become a bundle are not stored, so a later run does not find them in
    // the cache.
    EXPECT_EQ(manager->Cache().CachedVersionCount("loc2"), 0);
}

TEST_F(BundleManagerTest, MissingManifestOrAssetNeverCrashes) {
    auto manager = MakeManager();
    // Without a manifest LoadBundle throws instead of reporting through its callback.
    EXPECT_THROW(manager->LoadBundle("loc2", {}), std::logic_error);
    EXPECT_EQ(manager->GetAssetOrNull<StringContainer>("Assets/Base/Config.asset"), nullptr);
    // Caught by hand instead of with EXPECT_THROW, because the message and the asset field are
    // checked too.
    try {
        (void)manager->GetAsset<StringContainer>("Assets/Missing.asset");
        FAIL() << "no exception";
    } catch (const AssetNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Required asset was not found\nAsset - \"Assets/Missing.asset\"");
        EXPECT_EQ(e.asset, "Assets/Missing.asset");
    }

    fs::remove(root / "streaming" / "internalbundles" / "v7_android" / "2x" / "bundles");
    std::optional<BundleManagerResult> result;
    manager->LoadManifest([&](const BundleManagerResult& r) { result = r; });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Flags, BundleManangerResultFlags::InternalError);

    // A manifest bundle without the manifest asset.
    WriteFile(root / "streaming" / "internalbundles" / "v7_android" / "2x" / "bundles", bundles["base"]);
    // Cleared so that the outcome of the earlier attempt cannot pass for this one.
    result.reset();
    manager->LoadManifest([&](const BundleManagerResult& r) { result = r; });
    EXPECT_EQ(result->Flags, BundleManangerResultFlags::InternalError);
}

// A shipped bundle path that is no regular file (a FIFO would block the read for ever) or is far
// larger than any bundle is refused before a byte is read.
TEST_F(BundleManagerTest, AShippedBundleThatIsAFifoOrOversizedIsRefusedBeforeItIsRead) {
    auto manager = MakeManager();
    const fs::path manifest = root / "streaming" / "internalbundles" / "v7_android" / "2x" / "bundles";
    fs::remove(manifest);
    // Opening a FIFO to read blocks until something opens it for writing, and nothing does here.
    // Reaching the next check shows that LoadManifest did not wait on it.
    ASSERT_EQ(::mkfifo(manifest.c_str(), 0600), 0);
    std::optional<BundleManagerResult> result;
    manager->LoadManifest([&](const BundleManagerResult& r) { result = r; });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Flags, BundleManangerResultFlags::InternalError);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("not a regular file"), std::string::npos) << errors.front();

    fs::remove(manifest);
    WriteFile(manifest, bundles["base"]);
    // One byte over the limit, the smallest size to be refused. The base bundle has no manifest
    // asset and would give InternalError in any case, so the log text below tells which check
    // refused it.
    fs::resize_file(manifest, Varko::Framework::Bundles::BundleFile::MAX_BUNDLE_BYTES + 1);  // sparse
    result.reset();
    errors.clear();
    manager->LoadManifest([&](const BundleManagerResult& r) { result = r; });
    EXPECT_EQ(result->Flags, BundleManangerResultFlags::InternalError);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("larger than"), std::string::npos) << errors.front();
}

TEST_F(BundleManagerTest, FirstStartAddsTheFirstLoadedBundles) {
    // The shipped bundles "base" and "bundles" are left out and "startup" is not listed twice, so
    // loc2 is all that this list adds.
    config.firstLoadedBundles = std::vector<std::string>{"base", "bundles", "loc2", "startup"};
    auto manager = MakeManager();
    StartUp(*manager);
    EXPECT_EQ(manager->StartupBundles(), (std::vector<std::string>{"startup", "loc2"}));
    // With a last bundle stored it is no first start, and firstLoadedBundles is ignored.
    lastBundle = "loc1";
    auto returning = MakeManager();
    returning->SetStartupLoadedBundles();
    EXPECT_EQ(returning->StartupBundles(), std::vector<std::string>{"startup"});
}

TEST_F(BundleManagerTest, GraphicsScaleFollowsTheDeviceAndTheCheat) {
    BundlePlatform platform;
    platform.cachePath = root / "cache";
    platform.settings = &settings;
    platform.pixelScale = [] { return 2.5F; };
    platform.systemMemoryMb = 4096;
    platform.graphicsMemoryMb = 1024;
    EXPECT_EQ(BundleManager({}, config, platform).GraphicsScale(), 3);
    EXPECT_TRUE(BundleManager({}, config, platform).PowerfullDevice());
    // Less graphics memory alone takes the scale from 3 to 2, with the pixel scale unchanged at
    // 2.5.
    platform.graphicsMemoryMb = 499;
    EXPECT_EQ(BundleManager({}, config, platform).GraphicsScale(), 2);

    // The cheat scale wins and clears the cache, at construction and again in SetBundleParams.
    WriteFile(root / "cache" / "loc2" / Hash128::Compute(bundles["loc2"]).ToString(), bundles["loc2"]);
    // This device would get scale 2, as checked above, so a 3 can only come from the setting.
    settings.SetInt("CheatScale_", 3);
    BundleManager cheated({}, config, platform);
    EXPECT_EQ(cheated.GraphicsScale(), 3);
    EXPECT_EQ(cheated.Cache().CachedVersionCount("loc2"), 0);
    WriteFile(root / "cache" / "loc2" / Hash128::Compute(bundles["loc2"]).ToString(), bundles["loc2"]);
    cheated.SetBundleParams("http://x", false);
    EXPECT_EQ(cheated.ExternalBundlesUrl(), "http://x/externalbundles/v7_android/3x/");
    EXPECT_EQ(cheated.Cache().CachedVersionCount("loc2"), 0);
}

// Frame by frame with a manual clock: the hash list as a routine, and the download-time report.
TEST_F(BundleManagerTest, HashListRoutineAndDownloadTimeRunFrameByFrame) {
    // Game time moves only when the test advances this clock, so real time spent pumping does not
    // enter the measured download time.
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    Engine::Http::AttachTo(player);
    auto manager = MakeManager();
    std::optional<BundleManagerResult> manifest;
    manager->LoadManifest([&](const BundleManagerResult& r) { manifest = r; });
    ASSERT_TRUE(manifest && manifest->Success());
    manager->SetBundleParams(server.BaseUrl(), false);
    manager->HandleClientConfig(BundleExternalConfig::FromClientConfigJson(R"({"bundles":{"quaityTimings":[5,10]}})"));

    Engine::RoutineHost host;
    // The overload without a callback returns a routine, which the host runs as the player's
    // frames go by.
    host.StartRoutine(manager->LoadExternalBundleManifest());
    ASSERT_TRUE(PumpUntil([&] {
        player.RunFrame();
        return host.RunningRoutineCount() == 0;
    }));
    EXPECT_TRUE(manager->HasExternalHashTable());

    server.HoldNext(ExternalUrlPath("loc2"));
    std::optional<BundleManagerResult> result;
    manager->LoadBundle("loc2", [&](const BundleManagerResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1; }));
    // Seven seconds lie between the configured timings of 5 and 10, so the finish event below
    // carries less10sec.
    for (int i = 0; i < 7; ++i) {  // seven seconds of game time pass while the answer is held
        clock->Advance(1.0);
        player.RunFrame();
    }
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] {
        player.RunFrame();
        return result.has_value();
    }));
    EXPECT_TRUE(result->Success());
    EXPECT_EQ(designEvents, (std::vector<std::string>{"bundle_load:start:loc2", "bundle_load:finish:unavailable:less10sec:loc2"}));
}

TEST_F(BundleManagerTest, TemplateTablesFindTemplatesById) {
    // Templates are registered for the whole process, which is why the test clears them at its
    // end.
    Engine::Templates::Register("Assets/Varko/PopUp/Panic.prefab", [](Engine::GameObject&) {});
    BundlePacker packer;
    // The rows try a null entry, a template nobody registered and an id used twice.
    packer.AddDataAsset("Assets/Tables/Templates.asset",
                        R"({"$type":"TemplateContainer","items":[{"id":"panic","template":"Assets/Varko/PopUp/Panic.prefab"},
                            null,{"id":"ghost","template":"Assets/None.prefab"},{"id":"panic","template":"Assets/Other.prefab"}]})");
    packer.AddDataAsset("Assets/Tables/Colors.asset",
                        R"({"$type":"ColorContainer","items":[{"id":"red","color":[1,0,0,0.5]},{"id":"white"}]})");
    // Replaces loc2 before the manager is made; manifest, published file and hash list are all
    // renewed so that the hashes agree.
    bundles["loc2"] = packer.Pack();
    WriteManifest();
    PublishExternal("loc2");
    WriteHashList();
    auto manager = MakeManager();
    StartUp(*manager);
    ASSERT_TRUE(Load(*manager, {"loc2"})->Success());

    auto templates = manager->GetAsset<TemplateContainer>("Assets/Tables/Templates.asset");
    ASSERT_NE(templates->FindItem("panic"), nullptr);
    EXPECT_EQ(templates->FindItem("panic")->Template(), Engine::Templates::Find("Assets/Varko/PopUp/Panic.prefab"));
    // The first of the two "panic" rows wins: the template of the second is not registered and
    // would give null.
    EXPECT_NE(templates->FindItem("panic")->Template(), nullptr);
    // The item is found although its template is not, while an unknown id gives no item at all.
    EXPECT_EQ(templates->FindItem("ghost")->Template(), nullptr);
    EXPECT_EQ(templates->FindItem("none"), nullptr);
    auto colors = manager->GetAsset<ColorContainer>("Assets/Tables/Colors.asset");
    EXPECT_FLOAT_EQ(colors->FindItem("red")->Color()[3], 0.5F);
    // A row without a color falls back to a default whose first component is 1.
    EXPECT_FLOAT_EQ(colors->FindItem("white")->Color()[0], 1.0F);
    Engine::Templates::Clear();
}

TEST(BundleManagerResult, SuccessMeansNoErrorBit) {
    using F = BundleManangerResultFlags;
    EXPECT_TRUE((BundleManagerResult{F::NONE, nullptr}).Success());
    // Retry is not an error bit, so a load that needed several tries still counts as a success.
    EXPECT_TRUE((BundleManagerResult{F::Retry, nullptr}).Success());
    EXPECT_FALSE((BundleManagerResult{F::NetworkError | F::Retry, nullptr}).Success());
    EXPECT_FALSE(static_cast<bool>(BundleManagerResult{F::InternalError, nullptr}));
    EXPECT_EQ(ToString(F::NONE), "NONE");
    EXPECT_EQ(ToString(F::InternalError | F::HttpError), "InternalError, HttpError");
    // When all the error bits are set, the name of the mask is printed in place of the single
    // names.
    EXPECT_EQ(ToString(F::ERROR_MASK | F::Retry), "ERROR_MASK, Retry");
    // A bit without a name is printed as its number.
    EXPECT_EQ(ToString(static_cast<F>(1)), "1");
    EXPECT_EQ(BundleManager::SUCCESS.ToString(), "FLAGS NONE DETAILS null");
    EXPECT_EQ(BundleManager::TrimBundleName("loc_01-x.y"), "loc01xy");
}

// A damaged entry is found by hashing it as it is read; one larger than the cache can ever hold
// is dropped before a byte of it is read.
TEST(BundleCache, DamagedOrOversizedEntriesAreDroppedWithoutHoldingThemWhole) {
    Engine::Log::SetEcho(false);
    const fs::path folder = fs::temp_directory_path() / ("varko-cache-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    BundleCache cache(folder, 64u * 1024u * 1024u);
    const std::string bytes(3u * 1024u * 1024u + 17u, 'b');  // several read chunks
    const Hash128 hash = Hash128::Compute(bytes);
    ASSERT_TRUE(cache.Store("big", hash, bytes));
    EXPECT_EQ(cache.Load("big", hash), bytes);

    const fs::path entry = folder / "big" / hash.ToString();
    // Cutting one byte makes the hash differ. Load then gives nothing and deletes the file, which
    // is why the entry is stored again before the next step.
    fs::resize_file(entry, bytes.size() - 1);  // cut short
    EXPECT_FALSE(cache.Load("big", hash).has_value());
    EXPECT_FALSE(fs::exists(entry));

    ASSERT_TRUE(cache.Store("big", hash, bytes));
    // 300 MiB is more than the 64 MiB this cache may hold in all.
    fs::resize_file(entry, 300u * 1024u * 1024u);  // sparse: no disk used
    rusage before{};
    // ru_maxrss is the highest memory use of the process so far and never falls, so the difference
    // shows whether Load raised the peak.
    getrusage(RUSAGE_SELF, &before);
    EXPECT_FALSE(cache.Load("big", hash).has_value());
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The bound is 32 MiB, which reading the 300 MiB entry into memory would exceed by far.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32L * 1024L);  // kilobytes
    EXPECT_FALSE(fs::exists(entry));

    // With the default maximum of the whole cache (gigabytes), an entry is still bounded by what a
    // bundle can be.
    BundleCache roomy(folder);
    ASSERT_TRUE(roomy.Store("big", hash, bytes));
    // 1 GiB is within the total this cache allows, so the refusal has to come from the limit on a
    // single entry.
    fs::resize_file(entry, 1024ULL * 1024 * 1024);  // sparse
    getrusage(RUSAGE_SELF, &before);
    EXPECT_FALSE(roomy.Load("big", hash).has_value());
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32L * 1024L);
    EXPECT_FALSE(fs::exists(entry));
    fs::remove_all(folder);
}

}  // namespace
