/*
 * Sets up a competition manager whose style bundle lies on disk and whose challenges are a
 * hand-filled list. The constructor writes the bundles, runs one frame and then creates the host
 * object and the manager. A test calls StartCompetition first, so the item descriptors are known,
 * and then pushes items, score histories and top lists with the Send methods. Frames advances the
 * clock and the player together so that routines and tweens move on. The destructor takes
 * everything down in dependency order.
 */
#pragma once
// The team competition over the scripted link: a style bundle on disk, a stand-in challenge
// module, the pushed messages and a bumped action queue.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Hash128.h"
#include "challenges/competition/CompetitionManager.h"
#include "challenges/competition/view/CompetitionTemplates.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/NoChallenges.h"
#include "core/timers/Timers.h"
#include "engine/Player.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "game/competition_shared.pb.h"
#include "tests/challenges/ChallengeItemsFixture.h"

namespace VarkoTest {

/// The challenges as the competition reads them: a list of active ones and the entry event.
class FakeChallenges final : public Varko::Features::NoChallenges {
public:
    Varko::Features::ChallengeId LastNavigatedTo() override { return last; }
    // Records the id and returns an empty handle, so a test can see that entry was requested
    // although no navigation takes place.
    Engine::RoutineHandle NavigateToLocation(Varko::Features::ChallengeId id) override {
        entered.push_back(id.Value);
        return {};
    }
    std::vector<std::pair<Varko::Features::ChallengeId, Varko::Features::ChallengeInfo>> ActiveChallenges() override {
        return active;
    }
    // The lookups by id fail on purpose here, which leaves the active list as the one source of
    // challenge data.
    bool ChallengeInfo(Varko::Features::ChallengeId, Varko::Features::ChallengeInfo&) override { return false; }
    bool LocationInfo(Varko::Features::ChallengeId, Varko::Features::ChallengeLocationInfo&) override { return false; }
    bool RewardInfo(Varko::Features::ChallengeId, Varko::Features::ChallengeRewardInfo&) override { return false; }
    bool RewardsAvailableToClaim(Varko::Features::ChallengeId) override { return false; }

    std::vector<std::pair<Varko::Features::ChallengeId, Varko::Features::ChallengeInfo>> active;
    Varko::Features::ChallengeId last;
    std::vector<std::int32_t> entered;
};

/// Hosts the unload routines the manager starts.
class RoutineHostObject final : public Engine::Component {
public:
    ENGINE_CLONEABLE(RoutineHostObject)
};

class CompetitionTest : public ChallengeItemsTest {
protected:
    using CompetitionManager = Varko::Competition::CompetitionManager;
    // Each send reuses these ids, so a later call updates the same competition or cup record.
    static constexpr std::int32_t kCompetition = 40;
    static constexpr std::int32_t kCup = 41;
    // Serves as the bundle's name, as its entry among the internal bundles and as the folder
    // inside its asset path; the three must agree.
    static constexpr const char* kStyle = "competition_green_yellow";

    CompetitionTest() {
        root = std::filesystem::temp_directory_path() /
               ("varko-competition-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        WriteBundles();
        Varko::Framework::Bundles::BundleConfig config;
        config.bundleVersion = "b1";
        config.internalBundles = {"bundles", "base", kStyle};
        Varko::Framework::Bundles::BundlePlatform platform;
        platform.streamingAssetsPath = (root / "streaming").string();
        platform.cachePath = root / "cache";
        bundles = std::make_unique<Varko::Framework::Bundles::BundleManager>(Varko::Framework::Bundles::BundleServices{}, config,
                                                                             platform);
        bundles->LoadManifest([](const auto&) {});
        bundles->LoadBaseBundle([](const auto&) {});
        // The first frame loads the empty scene; objects made before it would go with it.
        Engine::TweenManager::Default().AttachToPlayer(*player);
        Frames(1);
        host = Engine::GameObject::Create("Host")->AddComponent<RoutineHostObject>();
        // The player id is read through a callback, so a test may change myId later. The last
        // callback starts the manager's routines on host, which therefore has to exist already.
        competition = std::make_unique<CompetitionManager>(
            client, timers, [this] { return myId; }, queue, *bundles, challenges,
            [this](Engine::Routine routine) { host->StartRoutine(std::move(routine)); });
        // A plain pointer that does not own the manager; the destructor clears it before the
        // manager goes.
        viewContext.competition = competition.get();
    }

    ~CompetitionTest() override {
        // The views go before the managers they follow, as in the game.
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        player.reset();
        viewContext.competition = nullptr;
        // The manager refers to the bundle manager and so is released first. The scenes with the
        // host object follow later, as the manager starts its routines there.
        competition.reset();
        bundles.reset();
        Engine::SceneManager::ClearScenes();
        Engine::Templates::Clear();
        std::filesystem::remove_all(root);
    }

    /// "base" and the style bundle, whose asset gives two team looks and every template.
    void WriteBundles() {
        using Varko::Competition::View::CompetitionTemplates;
        CompetitionTemplates::RegisterAll();
        std::map<std::string, std::string> files;
        // Holds no assets, but the file must be there for the constructor's LoadBaseBundle call.
        files["base"] = Varko::Framework::Bundles::BundlePacker().Pack();
        Varko::Framework::Bundles::BundlePacker style;
        // The templates are given by their registered names, which is why RegisterAll runs at the
        // top of this method.
        style.AddDataAsset(std::string("Assets/Varko/Competition/") + kStyle + "/CompetitionConfig.asset",
                           nlohmann::json{{"$type", "CompetitionConfig"},
                                          {"teams", nlohmann::json::array({nlohmann::json::object(), nlohmann::json::object()})},
                                          {"competitionOfferPopUp", CompetitionTemplates::OfferPopUp},
                                          {"competitionWinPopUp", CompetitionTemplates::WinPopUp},
                                          {"competitionLosePopUp", CompetitionTemplates::LosePopUp},
                                          {"competitionTopScreen", CompetitionTemplates::TopScreen},
                                          {"teamGoUpNotification", CompetitionTemplates::TeamGoUp},
                                          {"teamGoDownNotification", CompetitionTemplates::TeamGoDown}}
                               .dump());
        files[kStyle] = style.Pack();
        std::vector<Varko::Framework::Bundles::BundlePacker::ManifestBundle> list;
        // Hashes are taken from the packed bytes that are written to disk below, so a bundle must
        // not be packed anew in between.
        for (const auto& [name, bytes] : files) list.push_back({name, Varko::Framework::Bundles::Hash128::Compute(bytes).ToString(), {}});
        Varko::Framework::Bundles::BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", Varko::Framework::Bundles::BundlePacker::ManifestJson(list));
        const auto internal = root / "streaming" / "internalbundles" / "b1_android" / "2x";
        std::filesystem::create_directories(internal);
        std::ofstream(internal / "bundles", std::ios::binary) << manifest.Pack();
        for (const auto& [name, bytes] : files) std::ofstream(internal / name, std::ios::binary) << bytes;
    }

    void StartCompetition(const std::string& clientConfig = "{}") {
        // Descriptors come before the shared configuration and before any item of these two types
        // is sent.
        Start({TypeDescriptor(ItemType::competition, ItemClass::competition),
               TypeDescriptor(ItemType::competitionCup, ItemClass::competitionCup)});
        SendShared([](SharedConfig&) {}, clientConfig);
    }

    /// The competition item with its team scores; the player in `team` with `score`.
    void SendCompetition(const std::vector<std::int64_t>& teams, std::int32_t score = 0, std::int32_t team = 0,
                         std::int32_t rank = 0, std::int64_t endMs = 1'700'000'100'000) {
        Send([&](ItemList& list) {
            auto& record = Record(list, kCompetition, ItemType::competition);
            // The player's score and rank use the record's plain number fields, while the team and
            // the end time are named values.
            record.set_num1(score);
            record.set_num2(rank);
            NamedInt(record, "team", team);
            NamedLong(record, "nextTime", endMs);
            // Team totals are keyed by index: {300, 200} is sent as "t0" = 300 and "t1" = 200.
            for (std::size_t i = 0; i < teams.size(); ++i) NamedLong(record, "t" + std::to_string(i), teams[i]);
        });
    }

    void SendCup(const std::vector<std::int64_t>& teams, std::int32_t team) {
        Send([&](ItemList& list) {
            auto& record = Record(list, kCup, ItemType::competitionCup);
            // Here the first number field is the team; in the competition item the same field is
            // the player's score.
            record.set_num1(team);
            for (std::size_t i = 0; i < teams.size(); ++i) NamedLong(record, "t" + std::to_string(i), teams[i]);
        });
    }

    void SendHistory(const std::vector<std::int64_t>& scores, std::int64_t beginMs = 1'699'999'900'000) {
        auto reply = std::make_shared<com::brisenkovald::game::protocol::MsgCompetitionShared::ScoresHistoryReply>();
        reply->set_time_begin(beginMs);
        // The spacing of the samples in milliseconds. With the default times, 200'000 lie between
        // the start of the history and the end of the competition, a little over three periods.
        reply->set_period_delta(60'000);
        for (const std::int64_t s : scores) reply->add_history_scores(s);
        script->Receive(reply, Now());
        Frame();
    }

    void SendTop(const std::vector<std::pair<std::int64_t, std::int32_t>>& rows) {
        auto reply = std::make_shared<com::brisenkovald::game::protocol::MsgCompetitionShared::TopReply>();
        for (const auto& [id, score] : rows) {
            // The reply holds two parallel lists, so an id and its score must be added together to
            // share an index.
            reply->add_user_id(id);
            reply->add_score(score);
        }
        script->Receive(reply, Now());
        Frame();
    }

    /// A running challenge, so a challenge competition may show.
    void ActivateChallenge(std::int32_t id = 7) {
        Varko::Features::ChallengeInfo info;
        info.Active = true;
        // Replaces the whole list, so a second call leaves only the newer challenge active.
        challenges.active = {{Varko::Features::ChallengeId(id), info}};
    }

    /// Frames on the player, so routines run.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            // Time moves before the frame runs, so the frame already sees the new time. Ten frames
            // at the default step make up one second.
            clock->Advance(seconds);
            player->RunFrame();
        }
    }

    // The clock belongs to the base class and is therefore ready when this initialiser runs.
    std::unique_ptr<Engine::Player> player = std::make_unique<Engine::Player>(clock);
    std::filesystem::path root;
    // Declared before the competition manager that refers to it, so that even without the explicit
    // resets it would be destroyed after it.
    std::unique_ptr<Varko::Framework::Bundles::BundleManager> bundles;
    FakeChallenges challenges;
    RoutineHostObject* host = nullptr;
    std::int64_t myId = 500;
    std::unique_ptr<CompetitionManager> competition;
};

}  // namespace VarkoTest
