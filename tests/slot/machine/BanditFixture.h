/*
 * Runs a BanditManager on inputs that a test controls and records what it reports. The constructor
 * writes bundles to a temporary folder, loads the manifest and the base bundle, and then creates
 * the manager over them. A test calls StartBandit to describe the item types and then pushes slot
 * records, energy, config or notifications through the Send helpers and Notify. Wins collect in
 * `results` and refused spins are counted in `refusals`, both through subscriptions made in the
 * constructor.
 */
#pragma once
// The slot-machine manager over the scripted link, with the player's data, the friends list, a
// bundle manager over bundles written for the test, and fakes of the locations and promos.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Hash128.h"
#include "core/features/IPlayerEnergy.h"
#include "core/features/IPromoController.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "services/analytics/Events.h"
#include "services/friends/FacebookFriends.h"
#include "services/friends/IFacebookGraph.h"
#include "services/friends/IUserInfoDirectory.h"
#include "services/screentime/ILocationProgress.h"
#include "services/screentime/ScreenTimeManager.h"
#include "slot/machine/BanditManager.h"
#include "tests/support/progression/PlayerStateFixture.h"

namespace VarkoTest {

// The player's last location is loc3, but WriteBundles ships screens and bundles just for loc1 and
// loc2. A search that starts at `last` therefore has to step down from 3 to 2 before it finds
// anything.
struct BanditLocations final : Varko::Framework::ILocationProgress {
    [[nodiscard]] std::int32_t LastLocation() const override { return last; }
    [[nodiscard]] std::int32_t ActiveLocation() const override { return 0; }
    [[nodiscard]] std::string GetLocationName(std::int32_t id) const override {
        return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)] : std::string();
    }
    std::vector<std::string> names{"loc0", "loc1", "loc2", "loc3"};
    std::int32_t last = 3;
};

struct FakePromo final : Varko::Features::IPromo {
    explicit FakePromo(std::string style) : style(std::move(style)) {}
    [[nodiscard]] std::string Style() const override { return style; }
    [[nodiscard]] std::int32_t CustomValue() const override { return 0; }
    std::string style;
};

// Changing `active` raises no event. A test sets or clears it first and then invokes `changed` or
// `deleted` itself, so that a handler asking for the active promo sees the new state.
struct FakePromos final : Varko::Features::IPromoController {
    [[nodiscard]] const Varko::Features::IPromo* GetActivePromo(std::string_view style) const override {
        // The pointer refers to the object inside the optional and dies with the next emplace or
        // reset.
        return active && active->style == style ? &*active : nullptr;
    }
    Engine::Event<const Varko::Features::IPromo&>& evOnPromoChanged() override { return changed; }
    Engine::Event<const Varko::Features::IPromo&>& evOnPromoDeleted() override { return deleted; }
    std::optional<FakePromo> active;
    Engine::Event<const Varko::Features::IPromo&> changed;
    Engine::Event<const Varko::Features::IPromo&> deleted;
};

// Forwards the value and the event of the player's own data, so an energy record sent by
// SendEnergy shows up here without a second copy of the number to keep in step.
struct PlayerEnergy final : Varko::Features::IPlayerEnergy {
    explicit PlayerEnergy(Varko::Player::PlayerData& player) : player(player) {}
    [[nodiscard]] std::int32_t Energy() const override { return player.Energy(); }
    Engine::Event<std::int32_t>& EnergyChanged() override { return player.energyChanged; }
    Varko::Player::PlayerData& player;
};

struct NoUsers final : Varko::Services::IUserInfoDirectory {
    std::shared_ptr<Varko::Services::IUserInfo> GetUserInfo(std::int64_t) override { return nullptr; }
};

// Logged out, and Get drops its callback without calling it, so code that waits for a graph answer
// gets none here.
struct NoGraph final : Varko::Services::IFacebookGraph {
    [[nodiscard]] bool IsLoggedIn() const override { return false; }
    void Get(const std::string&, const std::map<std::string, std::string>&, Callback) override {}
};

class BanditTest : public PlayerStateTest {
protected:
    using BanditManager = Varko::Bandit::BanditManager;
    using BanditWinInfo = Varko::Bandit::BanditWinInfo;
    using BanditSlot = BrisenKovald::Enums::BanditSlot;
    using ChallengeId = Varko::Features::ChallengeId;
    using NotificationType = BrisenKovald::Enums::NotificationType;
    static constexpr std::int32_t kMain = 30;
    static constexpr std::int32_t kChallenge = 31;

    BanditTest() {
        // The process id and the test name keep tests that run in parallel out of each other's
        // folder. A folder left behind under the same name is removed before anything is written.
        root = std::filesystem::temp_directory_path() /
               ("varko-bandit-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        WriteBundles();
        Varko::Framework::Bundles::BundleConfig config;
        // Must agree with the folder that WriteBundles fills: "b1" here is the first part of
        // "b1_android" there.
        config.bundleVersion = "b1";
        config.internalBundles = {"bundles", "base", "bandit_loc1", "bandit_loc2"};
        Varko::Framework::Bundles::BundlePlatform platform;
        platform.streamingAssetsPath = (root / "streaming").string();
        platform.cachePath = root / "cache";
        bundles = std::make_unique<Varko::Framework::Bundles::BundleManager>(Varko::Framework::Bundles::BundleServices{},
                                                                             config, platform);
        // Each callback writes to this local and the value is checked straight after the call, so
        // both loads have to finish before they return. It is cleared in between, or the first
        // success would stand in for the second.
        bool ready = false;
        bundles->LoadManifest([&](const auto& r) { ready = r.Success(); });
        EXPECT_TRUE(ready);
        ready = false;
        bundles->LoadBaseBundle([&](const auto& r) { ready = r.Success(); });
        EXPECT_TRUE(ready);
        bandit = std::make_unique<BanditManager>(client, energy, friends, *bundles, locations, promos, screenTime);
        bandit->evBanditResult.Subscribe([this](const std::shared_ptr<const BanditWinInfo>& info) { results.push_back(info); });
        bandit->evCantSpend.Subscribe([this] { ++refusals; });
    }

    // The manager goes before the bundle manager it was given by reference. Scenes and templates
    // are static state shared by the tests of one process; left filled, they would carry this
    // test's objects into the next one.
    ~BanditTest() override {
        bandit.reset();
        bundles.reset();
        Engine::SceneManager::ClearScenes();
        Engine::Templates::Clear();
        std::filesystem::remove_all(root);
    }

    /// Shipped: "bundles" (the manifest lists "bandit_loc1" and "bandit_loc2"), "base" (screens of
    /// loc1 and loc2), and the two slot bundles.
    void WriteBundles() {
        Engine::Templates::Register("Test/BanditLoc1", [](Engine::GameObject&) {});
        Engine::Templates::Register("Test/BanditLoc2", [](Engine::GameObject&) {});
        Varko::Framework::Bundles::BundlePacker base;
        base.AddTemplate("Assets/Varko/Bandit/loc1/Bandit.prefab", "Test/BanditLoc1");
        base.AddTemplate("Assets/Varko/Bandit/loc2/Bandit.prefab", "Test/BanditLoc2");
        std::map<std::string, std::string> files{{"base", base.Pack()}};
        for (const char* name : {"bandit_loc1", "bandit_loc2"}) {
            Varko::Framework::Bundles::BundlePacker packer;
            packer.AddDataAsset(std::string("Assets/") + name + ".asset",
                                nlohmann::json{{"$type", "StringContainer"}, {"items", {{"keys", {"k"}}, {"values", {name}}}}}.dump());
            files[name] = packer.Pack();
        }
        std::vector<Varko::Framework::Bundles::BundlePacker::ManifestBundle> list;
        for (const auto& [name, bytes] : files) {
            // The hash is taken from the same packed bytes that are written below, so manifest and
            // files agree. The manifest is not in `files` and so does not list itself.
            list.push_back({name, Varko::Framework::Bundles::Hash128::Compute(bytes).ToString(), {}});
        }
        Varko::Framework::Bundles::BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", Varko::Framework::Bundles::BundlePacker::ManifestJson(list));
        const auto internal = root / "streaming" / "internalbundles" / "b1_android" / "2x";
        std::filesystem::create_directories(internal);
        std::ofstream(internal / "bundles", std::ios::binary) << manifest.Pack();
        for (const auto& [name, bytes] : files) std::ofstream(internal / name, std::ios::binary) << bytes;
    }

    /// Connected with the slot type (its strip `barrel`), energy and coins described.
    void StartBandit(const std::string& barrel = "Coin,Bag,Attack,Coin,Energy") {
        Start({TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", barrel),
               TypeDescriptor(ItemType::energy, ItemClass::energy), TypeDescriptor(ItemType::coins, ItemClass::coins)});
    }

    // A `cid` of 0 is left out of the record, which makes it the main machine; another value ties
    // the slot to that challenge. The price is 1 energy, so a refusal has to name energy to match
    // a pending spin. `nums` is a custom strip; when it is empty the machine uses the descriptor's
    // `barrel`.
    void SendSlot(std::int32_t id, std::int32_t cid = 0, std::int32_t maxBet = 10, std::int32_t lastBet = 1,
                  std::vector<std::int32_t> nums = {}) {
        Send([&](ItemList& list) {
            auto& record = Record(list, id, ItemType::bandit);
            record.set_num1(maxBet);
            record.set_num2(lastBet);
            if (cid != 0) NamedInt(record, "cid", cid);
            NamedInt(record, "priceType", static_cast<std::int32_t>(ItemType::energy));
            NamedInt(record, "priceNum", 1);
            for (const std::int32_t n : nums) record.add_nums(n);
        });
    }

    void SendEnergy(std::int32_t value) {
        Send([value](ItemList& list) {
            auto& record = Record(list, 2, ItemType::energy);
            record.set_num1(value);
            record.set_num2(50);
        });
    }

    void SendClientConfig(const std::string& json) {
        auto config = std::make_shared<com::brisenkovald::game::protocol::MsgConfig::SharedConfig>();
        config->set_client_config(json);
        // The frame lets the client handle the message, so a test can check the new config on
        // return.
        script->Receive(config, Now());
        Frame();
    }

    /// One notification of `type` with the given fields.
    void Notify(NotificationType type, std::int32_t item, std::int32_t arg1, std::int32_t arg2, std::int32_t arg3,
                double arg4, std::int64_t arg5, const std::vector<std::int32_t>& args) {
        // What a field means depends on the type. For BanditResult arg2 is the bet and arg3 the
        // base win; for ChallengeBanditResult arg1 is the challenge and the base win is arg2 times
        // arg3.
        Send([&](ItemList& list) {
            auto* notify = list.add_notifies();
            notify->set_notification_type(static_cast<std::int32_t>(type));
            notify->set_item(item);
            notify->set_arg1(arg1);
            notify->set_arg2(arg2);
            notify->set_arg3(arg3);
            notify->set_arg4(arg4);
            notify->set_arg5(arg5);
            for (const std::int32_t a : args) notify->add_args(a);
        });
    }

    [[nodiscard]] std::vector<std::int32_t> Bets(ChallengeId id = ChallengeId::Zero) const {
        const auto& bets = bandit->Bets(id);
        return bets ? *bets : std::vector<std::int32_t>{};
    }

    [[nodiscard]] std::size_t CountLogged(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& entry : log.entries) count += entry.message.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    std::filesystem::path root;
    // Members are built from top to bottom: friends needs users and graph, and screenTime needs
    // locations, events and prefs. The two unique pointers are filled in the constructor body,
    // because the bundle files must be written first and the manager is made over loaded bundles.
    std::unique_ptr<Varko::Framework::Bundles::BundleManager> bundles;
    PlayerEnergy energy{player};
    NoUsers users;
    NoGraph graph;
    Varko::Services::FacebookFriends friends{client, users, graph};
    BanditLocations locations;
    FakePromos promos;
    Varko::Analytics::Events events{client.TimeContext()};
    Engine::StoredSettings prefs;  // never opened: memory only
    Varko::Framework::ScreenTimeManager screenTime{client, locations, events, prefs};
    std::unique_ptr<BanditManager> bandit;
    std::vector<std::shared_ptr<const BanditWinInfo>> results;
    int refusals = 0;
};

}  // namespace VarkoTest
