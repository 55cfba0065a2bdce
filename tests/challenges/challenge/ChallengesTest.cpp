// The challenge module over the scripted link: records and their observers, timers, badge
// bundles, the challenge screens the player is in, the no-tokens reaction, offers and the
// reward tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleManager.h"
#include "challenges/challenge/ChallengeRewardTables.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/challenge/IChallengeBadgeContainer.h"
#include "core/actions/ActionQueue.h"
#include "core/config/ClientConfig.h"
#include "core/counters/Counters.h"
#include "core/features/IChallengeNavigation.h"
#include "core/features/IShopCatalog.h"
#include "core/modules/ActorRegister.h"
#include "core/timers/Timers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/config.pb.h"
#include "popups/factory/PopUpFactory.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {
namespace {

namespace Bundles = Varko::Framework::Bundles;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ItemType;
using Varko::Challenge::ChallengesImpl;
using Varko::Features::ChallengeId;
using Varko::Features::ChallengeStatus;

// Item ids of challenge 7; each further challenge sits ten higher, so challenge 8 owns 20, 21 and
// 22. The gap of ten keeps the three records of one challenge apart from those of its neighbours.
constexpr std::int32_t kChallengeItem = 10;
constexpr std::int32_t kLocationItem = 11;
constexpr std::int32_t kRewardItem = 12;
// Must match the state under which the constructor's descriptor lists its ended flags; an item in
// another state takes the unconditional flags instead.
constexpr std::int32_t kEndedState = 3;

/// Refuses or accepts pushes, and keeps the accepted screens' pop callbacks.
class FakeNavigation final : public Varko::Features::IChallengeNavigation {
public:
    // The request is noted before the decision, so a test can also see pushes that were refused.
    // An accepted push does not run its content builder: the test calls contents.back() itself and
    // thereby chooses when, or whether, the screen is built. A refusal gives back an empty handle
    // and drops both callbacks.
    Engine::RoutineHandle Navigate(std::vector<std::string> names, ContentBuilder content, std::function<void()> onPop) override {
        requests.push_back(names);
        if (!accept) return {};
        pops.push_back(std::move(onPop));
        contents.push_back(std::move(content));
        return host.StartRoutine(Done());
    }
    Engine::RoutineHandle NavigateHome() override {
        ++homes;
        return {};
    }
    /// The top screen is reclaimed.
    void Pop() {
        // The callback is moved out and its slot removed before it runs, so a callback that
        // navigates again finds the list consistent. At least one accepted push must be
        // outstanding, since back() on an empty vector is undefined.
        auto pop = std::move(pops.back());
        pops.pop_back();
        pop();
    }

    bool accept = true;
    int homes = 0;
    std::vector<std::vector<std::string>> requests;
    std::vector<ContentBuilder> contents;
    std::vector<std::function<void()>> pops;

private:
    static Engine::Routine Done() { co_return; }
    Engine::RoutineHost host;
};

// Answers every group lookup with null, so these tests run without shop lots.
struct NoShop final : Varko::Features::IShopCatalog {
    const std::vector<const Varko::Features::IShopLot*>* GetGroupOrNull(std::string_view, std::optional<ItemType>) const override {
        return nullptr;
    }
};

/// Badge observer: what it was told, in order.
class Badges final : public Varko::Challenge::IChallengeBadgeContainer {
public:
    // Declares itself under the interface type rather than its own class, because the key decides
    // which notifications an actor is matched with.
    std::vector<Varko::Framework::ActorDeclaration> ActorDecl() override {
        return {{std::type_index(typeid(Varko::Challenge::IChallengeBadgeContainer)), this}};
    }
    void UpdateChallengeBadge(ChallengeId id) override { calls.push_back("update " + id.ToString()); }
    void RemoveChallengeBadge(ChallengeId id) override { calls.push_back("remove " + id.ToString()); }
    std::vector<std::string> calls;
};

/// Records observer: (key, new, previous) of every change.
class InfoObserver final : public Varko::Framework::IDataObserver<ChallengeId, Varko::Features::ChallengeInfoRecord> {
public:
    using Record = Varko::Features::ChallengeInfoRecord;
    std::vector<Varko::Framework::ActorDeclaration> ActorDecl() override {
        return {{std::type_index(typeid(Varko::Framework::IDataObserver<ChallengeId, Record>)), this}};
    }
    void OnDataChanged(const ChallengeId& id, const Record& data, const Record& prev) override { changes.push_back({id, data, prev}); }
    // Removals reuse Change with a null prev, as there is only the record that went away.
    void OnDataRemoved(const ChallengeId& id, const Record& data) override { removals.push_back({id, data, nullptr}); }
    struct Change {
        ChallengeId id;
        Record data;
        // Null when the key was not known before.
        Record prev;
    };
    std::vector<Change> changes;
    std::vector<Change> removals;
};

/// The module registry of the game context, reduced to the two modules here.
class Registry final : public Varko::Framework::IRequire {
public:
    // Writes null to the output when the type is unknown, so a caller never keeps a stale pointer
    // from before the call.
    bool Require(std::type_index type, Varko::Framework::IModule*& module) override {
        const auto found = modules.find(type);
        module = found != modules.end() ? found->second : nullptr;
        return module != nullptr;
    }
    // Files a module under every type it declares, and notes those types in registration order for
    // the constructor's init loop. If a type is declared twice, emplace keeps the first module.
    void Register(Varko::Framework::IModule& module) {
        for (const auto& [type, instance] : module.ModuleDecl()) {
            modules.emplace(type, instance);
            order.push_back(type);
        }
    }
    std::map<std::type_index, Varko::Framework::IModule*> modules;
    std::vector<std::type_index> order;
};

class ChallengesTest : public ServerClientTest {
protected:
    // The order here matters. Bundles are written before the manager reads them, both modules are
    // registered before either is initialised, and the observers join before the connection opens,
    // so they hear the very first record. Descriptors are received before any items, since flags
    // are looked up through them.
    ChallengesTest() : actions(counters) {
        // Process id and test name together keep test processes running side by side out of each
        // other's directories.
        root = std::filesystem::temp_directory_path() /
               ("varko-challenges-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        WriteBundles();
        Bundles::BundleConfig config;
        config.bundleVersion = "b1";
        // Names the bundles found on disk. A style outside this list, such as "ghost", has its
        // badge bundle fetched over the network and therefore stays in the loading state during a
        // test.
        config.internalBundles = {"bundles", "base", "challenges/pirates/badge"};
        Bundles::BundlePlatform platform;
        platform.streamingAssetsPath = (root / "streaming").string();
        platform.cachePath = root / "cache";
        bundles = std::make_unique<Bundles::BundleManager>(Bundles::BundleServices{}, config, platform);
        bundles->LoadManifest([](const auto&) {});
        bundles->LoadBaseBundle([](const auto&) {});
        // The last argument is a callback over the fixture's flag, so a test can switch the
        // tutorial on after the module was built.
        challenges = std::make_unique<ChallengesImpl>(client, timers, actions, *bundles, shop, navigation, [this] { return tutorial; });
        registry.Register(actors);
        registry.Register(*challenges);
        // Runs only after both registrations, so that a module asking for the other through
        // Require finds it whatever the order.
        for (const auto& type : registry.order) registry.modules.at(type)->ModuleInit(registry);
        actors.RegisterActors(badges);
        actors.RegisterActors(observer);
        Connect();
        // The ended state's flags first: the chooser takes the first entry for the item's state.
        script->Receive(Descriptors({TypeDescriptor(ItemType::challenge, ItemClass::challenge)
                                         .Flag("active", false, kEndedState)
                                         .Flag("disabled", true, kEndedState)
                                         .Flag("active", true)
                                         .Flag("disabled", false),
                                     TypeDescriptor(ItemType::challengeLocation, ItemClass::challengeLocation),
                                     TypeDescriptor(ItemType::challengeReward, ItemClass::challengeReward)}),
                        Now());
        auto initial = std::make_shared<Items::Initial>();
        initial->mutable_items()->set_who(kWho);
        // The game clock of all these tests. An end time of 2'000'000 is therefore still ahead,
        // while 1 is long past.
        initial->mutable_items()->set_game_time(1'000'000);
        script->Receive(initial, Now());
        Frame();
    }
    ~ChallengesTest() override {
        // The module holds a reference to the bundle manager, so it has to go first. Templates are
        // process-wide and would otherwise carry over into the next test.
        challenges.reset();
        bundles.reset();
        Engine::Templates::Clear();
        std::filesystem::remove_all(root);
    }

    /// "bundles", "base" (the pirates' no-tokens and over pop-ups), "challenges/pirates/badge".
    void WriteBundles() {
        // Each pop-up template does nothing but set a tag, which lets a test prove with
        // FindWithTag that the pop-up was really created.
        Engine::Templates::Register("Test/NoTokens", [](Engine::GameObject& o) { o.SetTag("NoTokens"); });
        Engine::Templates::Register("Test/Over", [](Engine::GameObject& o) { o.SetTag("ChallengeOver"); });
        Engine::Templates::Register("Test/Location", [](Engine::GameObject& o) { o.SetName("Location"); });
        Bundles::BundlePacker base;
        // These paths follow the layout that ChallengeAssetPath produces: the common root, the
        // style, then the path inside the style.
        base.AddTemplate("Assets/Varko/Challenges/pirates/Popups/NoTokens.prefab", "Test/NoTokens");
        base.AddTemplate("Assets/Varko/Challenges/pirates/Popups/ChallengeOver.prefab", "Test/Over");
        base.AddTemplate("Assets/Varko/Challenges/pirates/Location/Location.prefab", "Test/Location");
        Bundles::BundlePacker badge;
        badge.AddDataAsset("Assets/Varko/Challenges/pirates/HUD/Badge.asset",
                           R"({"$type": "StringContainer", "items": {"keys": ["k"], "values": ["v"]}})");
        const std::map<std::string, std::string> files{{"base", base.Pack()}, {"challenges/pirates/badge", badge.Pack()}};
        std::vector<Bundles::BundlePacker::ManifestBundle> list;
        // The manifest carries the hash of the same bytes that are written below, so the contents
        // must be packed before the manifest is made. The manifest itself goes to the file
        // "bundles" and is not listed.
        for (const auto& [name, bytes] : files) list.push_back({name, Bundles::Hash128::Compute(bytes).ToString(), {}});
        Bundles::BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", Bundles::BundlePacker::ManifestJson(list));
        // The folder name contains the configured bundle version "b1"; changing one without the
        // other would leave the manager looking in the wrong place.
        const auto internal = root / "streaming" / "internalbundles" / "b1_android" / "2x";
        // The badge bundle's name contains slashes and so becomes a nested path. An ofstream does
        // not create directories, and its failure to open would pass silently here.
        std::filesystem::create_directories(internal / "challenges" / "pirates");
        std::ofstream(internal / "bundles", std::ios::binary) << manifest.Pack();
        for (const auto& [name, bytes] : files) std::ofstream(internal / name, std::ios::binary) << bytes;
    }

    // Delivers one item list and runs a frame, so the module has handled it when the call returns.
    // The callback runs before that return, which is why callers can capture by reference.
    void Send(const std::function<void(Items::ItemList&)>& fill) {
        auto list = std::make_shared<Items::ItemList>();
        list->set_who(kWho);
        list->set_game_time(1'000'000);
        fill(*list);
        script->Receive(list, Now());
        Frame();
    }
    // Adds to the 32-bit named values; NamedLong uses a separate list for 64-bit ones. Times must
    // go through the latter, and "cid" through this one.
    static void Named(Items::Item& item, const char* id, std::int32_t value) {
        auto* entry = item.add_num();
        entry->set_id(id);
        entry->set_value(value);
    }
    static void NamedLong(Items::Item& item, const char* id, std::int64_t value) {
        auto* entry = item.add_long_();
        entry->set_id(id);
        entry->set_value(value);
    }
    /// The challenge item of challenge `cid` (item id kChallengeItem + 10 * (cid - 7)).
    void SendChallenge(std::int32_t cid, const std::string& style, std::int64_t timeTo, bool ended = false) {
        // Sending the same cid again reuses the item id, so it arrives as an update of the
        // existing record and not as a second challenge.
        Send([&](Items::ItemList& list) {
            Items::Item& item = *AddRecord(list, kChallengeItem + 10 * (cid - 7), static_cast<std::int32_t>(ItemType::challenge));
            item.set_name(style);
            // The state alone turns the challenge from active to ended: it selects active = false
            // and disabled = true from the descriptor.
            item.set_state(ended ? kEndedState : 0);
            Named(item, "cid", cid);
            NamedLong(item, "timeTo", timeTo);
            NamedLong(item, "duration", 3'600'000);
        });
    }
    void SendLocation(std::int32_t cid, std::int32_t tokens, std::vector<std::int32_t> nums = {}) {
        Send([&](Items::ItemList& list) {
            // The values in nums are flat pairs, one per field item, hence the division by two:
            // {3, 10, 16, 25} describes two field items, (3, 10) and (16, 25). A leftover odd
            // value would not be counted.
            Items::Item& item = *AddRecord(list, kLocationItem + 10 * (cid - 7), static_cast<std::int32_t>(ItemType::challengeLocation),
                                           static_cast<std::int32_t>(nums.size() / 2));
            item.set_num2(tokens);
            for (const std::int32_t n : nums) item.add_nums(n);
            Named(item, "cid", cid);
        });
    }
    void SendReward(std::int32_t cid, std::int32_t level, std::map<std::string, std::int32_t> named, bool battlePass = false) {
        Send([&](Items::ItemList& list) {
            // The reward level travels as the record's count, not as a named value. Whatever is
            // passed in named, such as "committedRegular" or "scores", is added beside "cid".
            Items::Item& item = *AddRecord(list, kRewardItem + 10 * (cid - 7), static_cast<std::int32_t>(ItemType::challengeReward), level);
            item.set_bit(battlePass);
            Named(item, "cid", cid);
            for (const auto& [key, value] : named) Named(item, key.c_str(), value);
        });
    }
    /// Item actions sent: (item id, choice, first argument).
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> SentActions() const {
        std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> actions;
        // Walks everything the client has sent since the start and keeps the item actions in
        // sending order. Other message kinds fail the cast and are skipped.
        for (const auto& message : script->sent) {
            if (const auto* action = dynamic_cast<const Items::ApplyAction*>(message.get())) {
                actions.emplace_back(action->item(), action->choice(), action->arg1());
            }
        }
        return actions;
    }
    std::filesystem::path root;
    // Declared before actions, whose constructor takes it: members are initialised in declaration
    // order, not in the order of the initialiser list.
    Varko::Core::Counters counters;
    Varko::Core::Timers timers;
    Varko::Core::ActionQueue actions;
    FakeNavigation navigation;
    NoShop shop;
    bool tutorial = false;
    Varko::Framework::ActorRegister actors;
    Registry registry;
    Badges badges;
    InfoObserver observer;
    // This and the module come last because they refer to members above them, and members are
    // destroyed in reverse order.
    std::unique_ptr<Bundles::BundleManager> bundles;
    std::unique_ptr<ChallengesImpl> challenges;
};

// Covers the four combinations of the flags. Disabled weighs differently depending on active: with
// it the challenge is locked, without it ended.
TEST(ChallengeRecords, StatusFollowsTheTwoFlagsAndTheIdPrintsWithAHash) {
    struct Case {
        bool active, disabled;
        ChallengeStatus status;
    };
    for (const Case& c : {Case{true, false, ChallengeStatus::Active}, Case{true, true, ChallengeStatus::Locked},
                          Case{false, true, ChallengeStatus::Ended}, Case{false, false, ChallengeStatus::Inactive}}) {
        Varko::Features::ChallengeInfo info;
        info.Active = c.active;
        info.Disabled = c.disabled;
        EXPECT_EQ(info.Status(), c.status) << c.active << c.disabled;
    }
    EXPECT_EQ(ChallengeId(7).ToString(), "#7");
    EXPECT_EQ(ChallengeId(0), ChallengeId::Zero);
    EXPECT_EQ(ChallengeId::Zero.ToString(), "#0");
}

// Follows one key through insert, update, reset, insert and removal, checking what the observer is
// handed at each step.
TEST_F(ChallengesTest, RecordsReachObserversWithThePreviousOneAndClearTellsNobody) {
    SendChallenge(7, "pirates", 2'000'000);
    SendChallenge(7, "pirates", 3'000'000);
    ASSERT_EQ(observer.changes.size(), 2u);
    EXPECT_EQ(observer.changes[0].prev, nullptr);
    // The observer stored the first record earlier, so this also shows that the update did not
    // alter the object it had already given out.
    EXPECT_EQ(observer.changes[1].prev, observer.changes[0].data) << "the replaced snapshot, kept as it was";
    EXPECT_EQ(observer.changes[1].data->Style, "pirates");

    // A reset empties the records without a removal notice, so observers must not count on one to
    // drop their own state.
    challenges->Reset();
    EXPECT_EQ(observer.removals.size(), 0u);
    Varko::Features::ChallengeInfo info;
    EXPECT_FALSE(challenges->ChallengeInfo(ChallengeId(7), info));
    // A failed lookup leaves the caller with an empty record besides returning false.
    EXPECT_EQ(info.Style, "");
    // The same content as before the reset. It still counts as a new key, which shows that no
    // trace of the old record was used as prev.
    SendChallenge(7, "pirates", 3'000'000);
    EXPECT_EQ(observer.changes.back().prev, nullptr) << "after a restart the key is new again";

    RemoveItem(kChallengeItem);
    ASSERT_EQ(observer.removals.size(), 1u);
    EXPECT_EQ(observer.removals[0].data->Style, "pirates");
    EXPECT_FALSE(challenges->ChallengeInfo(ChallengeId(7), info));
}

// Traces the side effects of a record: timer, badge bundle, badge calls and announcements, first
// on arrival and then on removal.
TEST_F(ChallengesTest, TimersFollowTheRecordAndTheBadgeBundleLoadsOnce) {
    // What reads the active list hears of each change that may move it.
    std::vector<std::string> announced;
    // Subscribed before the first send, because the badge bundle is on disk and its arrival is
    // announced within that same send.
    challenges->evActiveChallengesChanged.Subscribe([&](ChallengeId id) { announced.push_back(id.ToString()); });
    SendChallenge(7, "pirates", 2'000'000);
    EXPECT_EQ(announced, (std::vector<std::string>{"#7", "#7"})) << "the badge bundle's arrival and the record";
    EXPECT_TRUE(timers.Contains("Challenge_7"));
    EXPECT_EQ(challenges->BadgeStatus(ChallengeId(7)), ChallengesImpl::BundleStatus::Loaded);
    EXPECT_TRUE(challenges->BadgeAssetsAvailable("pirates"));
    SendChallenge(7, "pirates", 2'500'000);
    // Two sends have led to two updates in total.
    EXPECT_EQ(badges.calls, (std::vector<std::string>{"update #7", "update #7"}));

    SendChallenge(8, "ghost", 0);  // its badge bundle is fetched from the server; no end time
    EXPECT_FALSE(timers.Contains("Challenge_8"));
    EXPECT_EQ(challenges->BadgeStatus(ChallengeId(8)), ChallengesImpl::BundleStatus::Loading);
    // The slash makes the style unusable as part of a bundle name, so the status goes straight to
    // failed without a load being tried.
    SendChallenge(9, "bad/style", 1);  // no bundle name for it at all
    EXPECT_EQ(challenges->BadgeStatus(ChallengeId(9)), ChallengesImpl::BundleStatus::Failed);

    // Forgets the earlier announcements, so that a "#7" found below can only stem from the
    // removal.
    announced.clear();
    RemoveItem(kChallengeItem);
    EXPECT_NE(std::find(announced.begin(), announced.end(), "#7"), announced.end()) << "the record's removal";
    EXPECT_FALSE(timers.Contains("Challenge_7"));
    EXPECT_FALSE(timers.Contains("ChallengeIdle_7"));
    EXPECT_EQ(badges.calls.back(), "remove #7");
    // Challenges 8 and 9 are still present but have other styles, so nobody needs the pirates'
    // badge bundle any more and it is unloaded.
    EXPECT_FALSE(bundles->IsBundleLoaded("challenges/pirates/badge"));
}

// Separates three moments of a navigation: refused, accepted, and screen built. Only the last one
// makes a challenge the current one.
TEST_F(ChallengesTest, TheStackNamesOnlyAcceptedScreensAndTheirEndTakesThePlayerHomeOnce) {
    SendChallenge(7, "pirates", 2'000'000);
    navigation.accept = false;
    EXPECT_FALSE(challenges->NavigateToLocation(ChallengeId(7)));
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId::Zero) << "a refused screen leaves no entry";

    navigation.accept = true;
    ASSERT_TRUE(challenges->NavigateToLocation(ChallengeId(7)));
    EXPECT_EQ(navigation.requests.back(), (std::vector<std::string>{"challenges/pirates/bulk", "pirates"}));
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId::Zero) << "accepted, but no screen yet";
    // Running the content builder stands for the navigation creating the screen, and this is where
    // the entry is added.
    navigation.contents.back()(*bundles);
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId(7));
    // A second screen of the same challenge adds a second entry instead of being merged, which is
    // why two pops are needed at the end.
    ASSERT_TRUE(challenges->NavigateToLocation(ChallengeId(7)));
    navigation.contents.back()(*bundles);
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId(7));

    std::vector<std::string> order;
    // One action on either side of the home navigation's priority, queued before it, so that its
    // place in the queue can be told from the result.
    actions.Enqueue(ChallengesImpl::kNavigateHomePriority + 1, {}, [&] { order.push_back("above"); });
    actions.Enqueue(ChallengesImpl::kNavigateHomePriority - 1, {}, [&] { order.push_back("below"); });
    SendChallenge(7, "pirates", 2'000'000, true);  // ended
    RemoveItem(kChallengeItem);
    // The two neighbours plus one navigation home. Both the end and the removal ask for it, and
    // the second request must not queue another.
    EXPECT_EQ(actions.Count(), 3u) << "one navigation home for the end and the removal";
    actions.Enqueue(ChallengesImpl::kNavigateHomePriority, {}, [&] { order.push_back("after home, same priority"); });
    actions.Bump();
    EXPECT_EQ(navigation.homes, 1);
    // Higher priorities run first. The navigation home leaves no mark in this list;
    // navigation.homes above counts it.
    EXPECT_EQ(order, (std::vector<std::string>{"above", "after home, same priority", "below"}));

    // Removes the upper of the two entries; the lower one still names challenge 7.
    navigation.Pop();
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId(7));
    navigation.Pop();
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId::Zero);
}

// The navigation accepted the request but its routine ended before the screen was built (its
// bundle failed to load, a restart came behind the curtain): the player is in no challenge, and a
// restart forgets the screens the player was in.
TEST_F(ChallengesTest, AnAcceptedNavigationThatNeverBuildsItsScreenOrARestartLeavesNoChallenge) {
    SendChallenge(7, "pirates", 2'000'000);
    ASSERT_TRUE(challenges->NavigateToLocation(ChallengeId(7)));
    // Drops only the builder. The pop callback of this first navigation stays in pops, beneath
    // that of the second one.
    navigation.contents.clear();  // stopped before the content: it never runs
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId::Zero);

    ASSERT_TRUE(challenges->NavigateToLocation(ChallengeId(7)));
    navigation.contents.back()(*bundles);
    ASSERT_EQ(challenges->LastNavigatedTo(), ChallengeId(7));
    challenges->Reset();
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId::Zero);
    // Calls the callback of the second navigation, whose entry the reset has already removed. It
    // must cope with an empty stack.
    navigation.Pop();  // the old screen's reclaim after the reset pops nothing
    EXPECT_EQ(challenges->LastNavigatedTo(), ChallengeId::Zero);
}

// Walks through an ended challenge: building the screen raises the enter event and queues the over
// pop-up, and leaving the screen sends the archive action.
TEST_F(ChallengesTest, EnteringAnEndedChallengeShowsItsOverPopUpAndLeavingArchivesItWhenNothingIsLeft) {
    std::vector<ChallengeStatus> entered;
    challenges->evChallengeLocationEnter.Subscribe([&](ChallengeStatus status) { entered.push_back(status); });
    SendChallenge(7, "pirates", 2'000'000, true);
    // Level 2 with two regular rewards committed leaves no regular reward to claim, and the battle
    // pass is off. With an open reward, the condition for archiving on leaving would not be met.
    SendReward(7, 2, {{"committedRegular", 2}});
    ASSERT_TRUE(challenges->NavigateToLocation(ChallengeId(7)));
    Engine::GameObject* screen = navigation.contents.back()(*bundles);  // the navigation builds the screen
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(entered, std::vector<ChallengeStatus>{ChallengeStatus::Ended});
    // The pop-up waits in the action queue, so it does not exist until the queue is bumped.
    actions.Bump();
    EXPECT_NE(Engine::GameObject::FindWithTag("ChallengeOver"), nullptr);

    navigation.Pop();
    Frame();
    Frame();
    using Action = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    // The same item, choice and argument as an explicit Archive call produces in the test of the
    // item actions below.
    EXPECT_EQ(SentActions(), (std::vector<Action>{{kChallengeItem, 5, 0}})) << "archived: nothing left to claim";
}

// The order is proved from inside the offer callback: it looks for the no-tokens pop-up at the
// moment it is called.
TEST_F(ChallengesTest, NoTokensForTheChallengeOnTopQueuesItsPopUpThenTheBattlePassOffer) {
    std::vector<std::string> shown;
    challenges->SetBattlePassOffer([&](Varko::Features::IChallenges&, ChallengeId id, std::int32_t factor) {
        // The no-tokens pop-up comes first; the offer follows it.
        const bool afterNoTokens = Engine::GameObject::FindWithTag("NoTokens") != nullptr;
        shown.push_back("battle pass " + id.ToString() + " x" + std::to_string(factor) + (afterNoTokens ? " after no-tokens" : ""));
    });
    auto shared = std::make_shared<MsgConfig::SharedConfig>();
    // Reaches the callback as its factor argument, hence the "x3" in the expected text.
    shared->set_battle_pass_token_factor(3);
    script->Receive(shared, Now());
    Frame();
    SendChallenge(7, "pirates", 2'000'000);
    // Has the same style as challenge 7, so the notification below can be told apart by its id
    // only.
    SendChallenge(8, "pirates", 2'000'000);
    SendReward(7, 1, {});
    const auto noTokens = [&](std::int32_t cid) {
        Send([&](Items::ItemList& list) {
            AddNotify(list, static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ChallengeNoTokens), cid);
            // Index 0 is the notification just added, as each call fills a fresh list.
            list.mutable_notifies(0)->set_arg1(4);
        });
    };
    ASSERT_TRUE(challenges->NavigateToLocation(ChallengeId(7)));
    navigation.contents.back()(*bundles);  // the player is on the challenge's screen
    noTokens(8);  // not the challenge the player is in
    actions.Bump();
    // The queue was bumped, so an offer wrongly queued for challenge 8 would have shown by now.
    EXPECT_TRUE(shown.empty());
    noTokens(7);
    actions.Bump();
    EXPECT_EQ(shown, std::vector<std::string>{"battle pass #7 x3 after no-tokens"});
    EXPECT_NE(Engine::GameObject::FindWithTag("NoTokens"), nullptr);
}

// Sets up three challenges of which one qualifies: 7 is active and unplayed, 8 is unplayed but
// ended, and 9 is active but played a moment ago.
TEST_F(ChallengesTest, OffersAreActiveChallengesNeverPlayedOrIdleAndNoneDuringTheTutorial) {
    challenges->HandleClientConfig(Varko::Client::ClientConfig::FromJsonText(R"({"challenges": {"idleTimeToOffer": 60000}})"));
    SendChallenge(7, "pirates", 2'000'000);
    SendLocation(7, 0);
    SendReward(7, 0, {});
    SendChallenge(8, "pirates", 2'000'000, true);  // ended
    SendLocation(8, 0);
    SendReward(8, 0, {});
    SendChallenge(9, "pirates", 2'000'000);  // played: tokens, and active just now
    SendLocation(9, 5);
    // A score and five tokens mark it as played. It could only be offered after being idle for the
    // configured 60000, which has not gone by.
    SendReward(9, 0, {{"scores", 10}});
    const auto offers = challenges->Offers();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].Id, ChallengeId(7));
    EXPECT_EQ(offers[0].BundleName, "challenges/pirates/offer");
    // The records stay as they are; the flag alone empties the list.
    tutorial = true;
    EXPECT_TRUE(challenges->Offers().empty());
}

// The style map holds "pirates" twice. The first entry decides both the mapped name and the
// reversed flag, so "land" is never used.
TEST_F(ChallengesTest, StylesMapToTheFirstUnitAndUnusableNamesHaveNoAssets) {
    challenges->HandleClientConfig(Varko::Client::ClientConfig::FromJsonText(
        R"({"challenges": {"idleTimeToOffer": 5000, "styleMap": [{"key": "pirates", "mappedKey": "sea", "reversed": true},
                                                                 {"key": "pirates", "mappedKey": "land"}]}})"));
    EXPECT_EQ(challenges->GetMappedStyle("pirates"), "sea");
    EXPECT_TRUE(challenges->GetReversedForStyle("pirates"));
    EXPECT_EQ(challenges->Config().idleTimeToOffer, 5000);
    // The mapped style, not the one sent by the server, goes into the path.
    EXPECT_EQ(challenges->ChallengeAssetPath("pirates", "HUD/Badge"), "Assets/Varko/Challenges/sea/HUD/Badge");
    EXPECT_EQ(challenges->BadgeBundleName("../secrets"), "");
    EXPECT_EQ(challenges->ChallengeAssetPath("a/b", "HUD/Badge"), "");
    SendChallenge(7, "../secrets", 2'000'000);
    EXPECT_FALSE(challenges->NavigateToLocation(ChallengeId(7)));
    // The refusal comes from the module itself: the navigation would have noted even a push that
    // it turned down.
    EXPECT_TRUE(navigation.requests.empty());
}

// Checks that each call addresses its own record's item: building the location, claiming the
// reward, archiving the challenge.
TEST_F(ChallengesTest, ActionsGoToTheItemsAndUnknownIdsSendNothing) {
    SendChallenge(7, "pirates", 2'000'000);
    SendLocation(7, 10, {3, 10, 16, 25});
    SendReward(7, 1, {});
    Varko::Features::ChallengeLocationInfo location;
    ASSERT_TRUE(challenges->LocationInfo(ChallengeId(7), location));
    EXPECT_EQ(location.Tokens, 10);
    ASSERT_EQ(location.FieldItems.size(), 2u);
    // Positions count from one: the pair at index 1 has position 2.
    EXPECT_EQ(location.FieldItems[1], (Varko::Features::ChallengeFieldItemDesc{Varko::Locations::FieldItemPosition{2}, 16, 25}));

    EXPECT_TRUE(challenges->BuildItem(ChallengeId(7), Varko::Locations::FieldItemPosition{2}));
    EXPECT_TRUE(challenges->ClaimReward(ChallengeId(7), false));
    EXPECT_TRUE(challenges->Archive(ChallengeId(7)));
    // Challenge 9 has no records here, so there is no item to address, and false is returned.
    EXPECT_FALSE(challenges->BuildItem(ChallengeId(9), Varko::Locations::FieldItemPosition{1}));
    EXPECT_FALSE(challenges->ClaimReward(ChallengeId(9), true));
    EXPECT_FALSE(challenges->Archive(ChallengeId(9)));
    Frame();
    Frame();
    using Action = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    // Three actions in call order, so the refused calls added none. Building at position 2 goes
    // out with 1 as its first argument, the index of that pair.
    EXPECT_EQ(SentActions(), (std::vector<Action>{{kLocationItem, 2, 1}, {kRewardItem, 4, 0}, {kChallengeItem, 5, 0}}));
}

// Reward tables ------------------------------------------------------------------------------------

MsgConfig::ChallengeRewards Table(int regularPrefix, int regularPattern, int extendedPrefix, int extendedPattern) {
    // Each of the four lists starts its amounts at another hundred, so an amount identifies its
    // cell: 201 can only be the second element of the regular pattern.
    MsgConfig::ChallengeRewards table;
    const auto add = [](auto* list, int count, int base) {
        for (int i = 0; i < count; ++i) {
            auto* item = list->Add()->mutable_item();
            item->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
            item->set_num(base + i);
        }
    };
    add(table.mutable_regular(), regularPrefix, 100);
    add(table.mutable_regular_cyclic(), regularPattern, 200);
    add(table.mutable_extended(), extendedPrefix, 300);
    add(table.mutable_extended_cyclic(), extendedPattern, 400);
    return table;
}

// Uses a table of five regular cells with a repeating pattern of two, and two extended cells with
// no pattern.
TEST(ChallengeRewardTables, SizesRowsAndClaimableCells) {
    google::protobuf::RepeatedPtrField<MsgConfig::ChallengeRewards> entries;
    *entries.Add() = Table(5, 2, 2, 0);
    // Sends the expected unit through the same conversion as the table's cells, so that like is
    // compared with like.
    const auto count = [&](const MsgConfig::ProtoItemOrBonusUnit& unit) {
        return BrisenKovald::Server::ItemOrBonus::fromProto(&unit).ItemCount();
    };
    Varko::Challenge::ChallengeRewardTables tables;
    tables.Set(entries);

    Varko::Challenge::RewardProgress progress;
    progress.maxRewardNum = -1;
    progress.level = 3;
    // Five prefix rows and one round of the two-row pattern, although the level is only 3.
    ASSERT_EQ(tables.Size(progress), 7);
    // Row 5 is the first past the prefix: 5 - 5 = 0, the pattern's amount 200. Row 6 gives index 1
    // and amount 201.
    EXPECT_EQ(tables.Row(progress, 5).Regular.ItemOrBonus.ItemCount(), count(entries[0].regular_cyclic(0))) << "the pattern's first element";
    EXPECT_EQ(tables.Row(progress, 6).Regular.ItemOrBonus.ItemCount(), count(entries[0].regular_cyclic(1)));
    EXPECT_TRUE(tables.Row(progress, 2).Extended.ItemOrBonus.IsEmpty()) << "past a prefix with no pattern";
    EXPECT_EQ(tables.Row(progress, 1).Extended.ItemOrBonus.ItemCount(), count(entries[0].extended(1)));

    // One reward is taken at level 3, so row 0 is claimed and row 1 is next.
    progress.committedRegular = 1;
    const auto row = [&](int i) { return tables.Row(progress, i).Regular; };
    EXPECT_TRUE(row(0).Claimed);
    EXPECT_TRUE(row(1).CanBeClaimed && !row(1).Locked);
    // Row 2 is within the level but still locked, because rewards are claimed in order and row 1
    // is open.
    EXPECT_TRUE(row(2).Locked && !row(2).CanBeClaimed);
    // Index 3 lies beyond level 3.
    EXPECT_TRUE(row(3).Locked);

    progress.level = 2;
    EXPECT_FALSE(tables.Row(progress, 0).Extended.CanBeClaimed) << "the battle-pass line needs the pass";
    EXPECT_TRUE(tables.Row(progress, 0).Extended.Locked && tables.Row(progress, 1).Extended.Locked);
    // One committed reward against level 2 leaves a regular one open, pass or no pass.
    EXPECT_TRUE(tables.AnyClaimable(progress)) << "regular row 1";
    progress.battlePass = true;
    EXPECT_TRUE(tables.Row(progress, 0).Extended.CanBeClaimed);
    // Equal to the level means that everything reached so far has been claimed on both lines.
    progress.committedRegular = 2;
    progress.committedExtended = 2;
    EXPECT_FALSE(tables.AnyClaimable(progress)) << "both counters at the level";

    Varko::Challenge::RewardProgress plain;  // no "maxRewardNum": one row
    EXPECT_EQ(tables.Size(plain), 1);
    // The largest 32-bit value: adding even one to it in that type would overflow, so the size has
    // to be limited first or computed in a wider type.
    plain.maxRewardNum = 2147483647;
    EXPECT_EQ(tables.Size(plain), Varko::Challenge::ChallengeRewardTables::kMaxRows) << "capped, computed without overflow";
    plain.maxRewardNum = -1;
    // The same limit, reached this time through the level, since a maxRewardNum of -1 lets the
    // level count.
    plain.level = 2147483647;
    EXPECT_EQ(tables.Size(plain), Varko::Challenge::ChallengeRewardTables::kMaxRows);
    // Only one table was set. Without a prefix or pattern to extend it, the size is simply the
    // level, 3.
    plain.rewardsId = 5;  // no such table: empty cells, size by the level
    plain.level = 3;
    EXPECT_EQ(tables.Size(plain), 3);
    EXPECT_TRUE(tables.Row(plain, 0).Regular.ItemOrBonus.IsEmpty());
}

TEST_F(ChallengesTest, TheModuleReadsTheTablesOfTheSharedConfigurationAndChecksItsRanges) {
    auto shared = std::make_shared<MsgConfig::SharedConfig>();
    *shared->add_challenges_rewards() = Table(5, 2, 2, 0);
    script->Receive(shared, Now());
    Frame();
    // Without a reward item, the size is zero and the full range is an empty list, not an
    // exception.
    EXPECT_EQ(challenges->RewardTableSize(ChallengeId(7)), 0) << "no reward item";
    EXPECT_TRUE(challenges->RewardTable(ChallengeId(7), 0, -1).empty());
    SendReward(7, 3, {{"maxRewardNum", -1}, {"committedRegular", 1}});
    EXPECT_EQ(challenges->RewardTableSize(ChallengeId(7)), 7);
    // A second argument of -1 asks for all rows from the start index on.
    EXPECT_EQ(challenges->RewardTable(ChallengeId(7), 0, -1).size(), 7u);
    EXPECT_EQ(challenges->RewardTable(ChallengeId(7), 5, -1).front().Index, 5);
    EXPECT_TRUE(challenges->RewardsAvailableToClaim(ChallengeId(7)));
    // With seven rows, a start of 8 is past the end.
    EXPECT_THROW((void)challenges->RewardTable(ChallengeId(7), 8, -1), std::out_of_range);
    // The second argument is a count, not an end index: 3 + 5 = 8 exceeds the seven rows.
    EXPECT_THROW((void)challenges->RewardTable(ChallengeId(7), 3, 5), std::out_of_range);
}

}  // namespace
}  // namespace VarkoTest
