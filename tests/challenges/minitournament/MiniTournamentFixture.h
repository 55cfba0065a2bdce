/*
 * Builds a throwaway directory of style bundles on disk, loads its manifest through a
 * BundleManager and hands that to a MiniTournamentController on the scripted link. The
 * constructor's order matters: templates and bundle files first, then the manifest, then the
 * controller that uses the manager. A test calls StartMini to bring in the item types, sets
 * started when it needs to, and finds the opened screens with Live. Objects already in the scene
 * are remembered at the start, so they are not mistaken for the test's own.
 */
#pragma once
// The mini-tournament's controller over the scripted link and a bundle manager whose manifest
// lists the style bundles "minitournament/gold" (shipped with its screens) and
// "minitournament/late" (shipped only when a test writes it), each with the code-built icon.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Hash128.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/minitournament/views/MiniTournamentDefaultPrizeWindow.h"
#include "challenges/minitournament/views/MiniTournamentFinalResultsScreen.h"
#include "challenges/minitournament/views/MiniTournamentFinalRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentIntroScreen.h"
#include "challenges/minitournament/views/MiniTournamentScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/challenges/ChallengeItemsFixture.h"
#include "widgets/users/UserInfoManager.h"

namespace VarkoTest {

class MiniTournamentTest : public ChallengeItemsTest {
protected:
    static constexpr std::int64_t kMe = 7;
    using Packer = Varko::Framework::Bundles::BundlePacker;

    MiniTournamentTest() {
        // The process id and the test's name keep tests running side by side out of each other's
        // files. A directory left under the same name is removed first, so no old "late" bundle
        // can be found.
        root = std::filesystem::temp_directory_path() /
               ("varko-minitournament-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        // Taken before the fixture creates anything, so it holds only what earlier tests left
        // behind.
        for (Engine::GameObject* object : Engine::SceneManager::RootObjects()) before.insert(object->InstanceId());
        RegisterScreens();
        WriteBundles();
        Varko::Framework::Bundles::BundleConfig bundleConfig;
        bundleConfig.bundleVersion = "b1";
        // "bundles" is the manifest's own file. "minitournament/late" is declared as shipped
        // although its file is not there yet, so loading it fails until ShipLateBundle writes it.
        bundleConfig.internalBundles = {"bundles", "minitournament/gold", "minitournament/late"};
        Varko::Framework::Bundles::BundlePlatform platform;
        platform.streamingAssetsPath = (root / "streaming").string();
        platform.cachePath = root / "cache";
        bundles = std::make_unique<Varko::Framework::Bundles::BundleManager>(Varko::Framework::Bundles::BundleServices{},
                                                                             bundleConfig, platform);
        bool ready = false;
        // The callback has to run inside the call: ready is a local captured by reference and is
        // checked on the next line.
        bundles->LoadManifest([&](const auto& r) { ready = r.Success(); });
        EXPECT_TRUE(ready);
        users.SetMyId(kMe);
        // started is read through the lambda each time it is asked, so a test can flip it after
        // the controller exists.
        controller = std::make_unique<Varko::MiniTournament::MiniTournamentController>(client, users, queue, timers, *bundles,
                                                                                      [this] { return started; });
        viewContext.miniTournament = controller.get();
        viewContext.users = &users;
    }

    ~MiniTournamentTest() override {
        // Taken apart in reverse: the views' context lets go of the controller first, then the
        // controller goes before the bundle manager it was given. The scene, the templates and the
        // files follow.
        viewContext.miniTournament = nullptr;
        controller.reset();
        bundles.reset();
        Engine::SceneManager::ClearScenes();
        Engine::Templates::Clear();
        std::filesystem::remove_all(root);
    }

    static void RegisterScreens() {
        using namespace Varko::MiniTournament;
        // Each screen is an object with nothing but its component, enough to see which one was
        // opened. The names are those the style bundles point at, so both styles open the same
        // screens.
        Engine::Templates::Register("Test/MT/Main", [](Engine::GameObject& o) { o.AddComponent<MiniTournamentScreen>(); });
        Engine::Templates::Register("Test/MT/Intro", [](Engine::GameObject& o) { o.AddComponent<MiniTournamentIntroScreen>(); });
        Engine::Templates::Register("Test/MT/Results", [](Engine::GameObject& o) { o.AddComponent<MiniTournamentFinalResultsScreen>(); });
        Engine::Templates::Register("Test/MT/Reward", [](Engine::GameObject& o) { o.AddComponent<MiniTournamentFinalRewardScreen>(); });
        Engine::Templates::Register("Test/MT/Prize", [](Engine::GameObject& o) { o.AddComponent<MiniTournamentDefaultPrizeWindow>(); });
    }

    /// The style bundle's screens and its reel overrides (no sprites).
    static std::string StyleBundle(const std::string& style) {
        Packer packer;
        const std::string base = "Assets/Varko/MiniTournament/" + style + "/";
        packer.AddTemplate(base + "Templates/MiniTournamentScreen.prefab", "Test/MT/Main");
        packer.AddTemplate(base + "Templates/MiniTournamentIntroScreen.prefab", "Test/MT/Intro");
        packer.AddTemplate(base + "Templates/MiniTournamentFinalResultsScreen.prefab", "Test/MT/Results");
        packer.AddTemplate(base + "Templates/MiniTournamentFinalRewardScreen.prefab", "Test/MT/Reward");
        packer.AddTemplate(base + "Templates/MiniTournamentDefaultPrizePopup.prefab", "Test/MT/Prize");
        // The code-built icon (registered by the tests that make icons).
        packer.AddTemplate(base + "Templates/MiniTournamentIcon.prefab", "Varko/MiniTournament/Icon");
        // One override entry, for type 3 and without a sprite, so the overrides can be read
        // without packing images.
        packer.AddDataAsset(base + "Config/BanditOverrides.asset", "BanditSlotsOverrides",
                            nlohmann::json{{"slotSpritesOverride", {{{"type", 3}}}}}.dump());
        return packer.Pack();
    }

    // Follows from the config: version "b1" is part of the folder name, so changing bundleVersion
    // means changing this path too.
    [[nodiscard]] std::filesystem::path InternalDir() const {
        return root / "streaming" / "internalbundles" / "b1_android" / "2x";
    }

    void WriteBundles() {
        std::map<std::string, std::string> files{{"minitournament/gold", StyleBundle("gold")},
                                                 {"minitournament/late", StyleBundle("late")}};
        std::vector<Packer::ManifestBundle> list;
        // The manifest carries each bundle's hash, taken from the very bytes that are written.
        // "late" is listed as well, so its hash is known before its file exists.
        for (const auto& [name, bytes] : files) list.push_back({name, Varko::Framework::Bundles::Hash128::Compute(bytes).ToString(), {}});
        Packer manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", Packer::ManifestJson(list));
        // Must come before the writes, since an ofstream does not create missing folders. This
        // call makes the whole path above it too.
        std::filesystem::create_directories(InternalDir() / "minitournament");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the constructor loads the manifest.
        std::ofstream(InternalDir() / "bundles", std::ios::binary) << manifest.Pack();
        std::ofstream(InternalDir() / "minitournament" / "gold", std::ios::binary) << files["minitournament/gold"];
        // Kept in memory unwritten; shipping these same bytes later is what makes them match the
        // manifest's hash.
        lateBundle = files["minitournament/late"];
    }

    /// Ships the "late" style's bundle.
    void ShipLateBundle() { std::ofstream(InternalDir() / "minitournament" / "late", std::ios::binary) << lateBundle; }

    // The client must know the starter and cup types before items of them mean anything; initial,
    // if given, fills the first item list.
    void StartMini(const std::function<void(ItemList&)>& initial = {}) {
        Start({TypeDescriptor(ItemType::miniTournamentStarter, ItemClass::miniTournament),
               TypeDescriptor(ItemType::miniTournamentCup, ItemClass::miniTournamentCup)},
              initial);
    }

    /// The live objects carrying a T.
    template <typename T>
    [[nodiscard]] std::vector<T*> Live() const {
        std::vector<T*> found;
        for (Engine::GameObject* object : Engine::SceneManager::RootObjects()) {
            if (object->IsDestroyRequested() || before.contains(object->InstanceId())) continue;
            if (T* view = object->GetComponentInChildren<T>(true)) found.push_back(view);
        }
        return found;
    }

    std::filesystem::path root;
    /// Objects earlier tests left in the scene.
    std::set<int> before;
    std::string lateBundle;
    bool started = false;
    std::unique_ptr<Varko::Framework::Bundles::BundleManager> bundles;
    // Declared before the controller, which is given a reference to it and so must be destroyed
    // first.
    Varko::Framework::Users::UserInfoManager users{client};
    std::unique_ptr<Varko::MiniTournament::MiniTournamentController> controller;
};

}  // namespace VarkoTest
