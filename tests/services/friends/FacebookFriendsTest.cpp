/*
 * Follows FacebookFriends from collecting friends page by page, through the server's resolving of
 * their ids, to choosing a friend as the next attack or raid target. The graph supplies pages of
 * names and ids, one request asks the server for the matching user ids, and the reply leaves the
 * friends the server knows. The base fixture uses the SDK singleton and a scripted server
 * connection, with Frame moving engine and client along together. The derived fixture swaps in a
 * graph whose answers a test gives by hand, which allows broken, stale and throwing replies. The
 * last tests check the weights and the random choice built on them.
 */
#include "services/friends/FacebookFriends.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "engine/Random.h"
#include "game/social.pb.h"
#include "platform/social/FacebookSdk.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "services/friends/FacebookSdkGraph.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace MsgSocial = com::brisenkovald::game::protocol::MsgSocial;
using Varko::Services::FacebookFriends;
using LogLevel = FacebookFriends::LogLevel;
using Mode = FacebookFriends::Mode;

// Id 0 has an empty name; other ids give names such as "user10", which the log check for a chosen
// target relies on.
class FakeUser final : public Varko::Services::IUserInfo {
public:
    explicit FakeUser(std::int64_t id) : id(id) {}
    std::int64_t Id() const override { return id; }
    std::string Name() const override { return id == 0 ? "" : "user" + std::to_string(id); }
    std::int64_t id;
};

// Creates a user on first request and keeps it, so asking twice for an id returns the same object.
class FakeDirectory final : public Varko::Services::IUserInfoDirectory {
public:
    std::shared_ptr<Varko::Services::IUserInfo> GetUserInfo(std::int64_t userId) override {
        // A reference to the map slot: an id seen for the first time gets a null entry here, and
        // the next line fills it in place.
        auto& user = users[userId];
        if (!user) user = std::make_shared<FakeUser>(userId);
        return user;
    }
    std::map<std::int64_t, std::shared_ptr<FakeUser>> users;
};

/// A Graph API whose replies the test hands out one by one.
class ScriptedGraph final : public Varko::Services::IFacebookGraph {
public:
    bool IsLoggedIn() const override { return true; }
    void Get(const std::string& path, const std::map<std::string, std::string>& parameters, Callback callback) override {
        // Thrown before anything is recorded, so a failed request leaves neither an entry in
        // requests nor a callback waiting.
        if (throwOnGet) throw std::runtime_error("sdk broke");
        requests.push_back({path, parameters});
        pending.push_back(std::move(callback));
    }
    // Answers the oldest open request and needs at least one to be pending. The callback is taken
    // off the queue before it runs, because it may ask for the next page at once and so add to the
    // same queue.
    void Answer(std::string raw, std::string error = {}) {
        auto callback = std::move(pending.front());
        pending.pop_front();
        callback(Varko::Services::FacebookGraphResult{std::move(error), std::move(raw)});
    }
    struct Request {
        std::string path;
        std::map<std::string, std::string> parameters;
    };
    // Holds the requests made so far, while pending holds just those not yet answered. Comparing
    // its size shows whether an answer led to another request.
    std::vector<Request> requests;
    std::deque<Callback> pending;
    bool throwOnGet = false;
};

// Has no base class; the target setup accepts it for its SetupFriend method. Each call is
// recorded, including those that set no friend.
struct FakeAspect {
    void SetupFriend(const std::string& socialId, std::int64_t userId) { calls.emplace_back(socialId, userId); }
    std::vector<std::pair<std::string, std::int64_t>> calls;
};

class FacebookFriendsTest : public VarkoTest::EngineTest {
protected:
    FacebookFriendsTest() {
        // The SDK is one instance shared by the tests, so it is reset both before and after each
        // of them.
        sdk.Reset();
        // The order matters: the connect command has to be flushed before the script establishes
        // the connection, and the frame then lets the client take notice of it.
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
        changes = friends.changed().Subscribe([this](std::int64_t key) { changeKeys.push_back(key); });
    }
    ~FacebookFriendsTest() override { sdk.Reset(); }

    /// One frame of the engine, then the server client's tick and flush.
    void Frame(int frames = 1) {
        // The flush comes last, so that commands pushed during the step or the tick leave in the
        // same frame.
        for (int i = 0; i < frames; ++i) {
            Step();
            client.Tick();
            client.FlushCommandBuffer();
        }
    }

    /// The resolve requests the link sent so far.
    std::vector<std::vector<std::string>> ResolveRequests() const {
        std::vector<std::vector<std::string>> requests;
        // Looks through everything sent since the connection was made and skips other message
        // types. The result is therefore cumulative, and a second load shows up as a second entry.
        for (const auto& message : script->sent) {
            if (const auto* request = dynamic_cast<const MsgSocial::ResolveSocialIdRequest*>(message.get())) {
                requests.emplace_back(request->social_id().begin(), request->social_id().end());
            }
        }
        return requests;
    }

    // Ids travel in two parallel lists in which equal positions belong together, so both are
    // extended in the same pass. The closing frame hands the reply to the client.
    void Reply(const std::vector<std::pair<std::string, std::int64_t>>& pairs) {
        auto reply = std::make_shared<MsgSocial::ResolveSocialIdReply>();
        for (const auto& [socialId, userId] : pairs) {
            reply->add_social_id(socialId);
            reply->add_user_id(userId);
        }
        // The message is stamped with local wall time, so the local offset is added to the UTC
        // ticks of the clock.
        script->Receive(reply, BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks()));
        Frame();
    }

    std::size_t CountLogged(const std::string& message) const {
        std::size_t count = 0;
        // Compares the whole message, so a line that merely contains the text is not counted.
        for (const auto& entry : log.entries) count += entry.message == message ? 1 : 0;
        return count;
    }

    static std::vector<Platform::FacebookFriend> People(int count) {
        std::vector<Platform::FacebookFriend> people;
        for (int i = 0; i < count; ++i) people.push_back({"fb" + std::to_string(i), "Name " + std::to_string(i)});
        return people;
    }

    void UseSdkFriends(int count, std::size_t pageSize) {
        // Logging in includes the user_friends permission. The page size decides how many requests
        // a load takes.
        sdk.SetLoggedIn(Platform::FacebookAccessToken{"token", "me", {"user_friends"}});
        sdk.SetFriends(People(count), pageSize);
    }

    // The order of these members matters. The client takes the script, and friends takes the
    // client, the directory and the graph, so each has to be constructed before the member that
    // uses it.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    Platform::FacebookSdk& sdk = Platform::FacebookSdk::Instance();
    Varko::Services::FacebookSdkGraph graph{sdk};
    FakeDirectory directory;
    FacebookFriends friends{client, directory, graph};
    Engine::SubscriptionId changes = 0;
    std::vector<std::int64_t> changeKeys;
};

TEST_F(FacebookFriendsTest, PagesThroughAllPagesAndKeepsTheIdsTheServerKnows) {
    UseSdkFriends(7, 3);  // pages of 3, 3 and 1
    friends.Initialize(false, LogLevel::Full);
    EXPECT_EQ(friends.GetMode(), Mode::Receiving);
    Frame(5);

    const auto requests = ResolveRequests();
    // The server is asked once, after the last page, with the ids in the order in which the graph
    // listed them.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (std::vector<std::string>{"fb0", "fb1", "fb2", "fb3", "fb4", "fb5", "fb6"}));
    // Three pages take three requests, and two of them announce a further page.
    EXPECT_EQ(CountLogged("[FacebookFriends] Request friends"), 3u);
    EXPECT_EQ(CountLogged("[FacebookFriends] Has next friends"), 2u);
    EXPECT_EQ(CountLogged("[FacebookFriends] Request resolve 7 friends"), 1u);
    EXPECT_EQ(CountLogged("[FacebookFriends] Friend fb4 @ 'Name 4'"), 1u);
    EXPECT_FALSE(friends.Ready());

    // In any order, with an id nobody asked for; fb1 and fb5 play no more.
    Reply({{"fb6", 60}, {"fb0", 10}, {"stranger", 99}, {"fb3", 30}, {"fb2", 20}, {"fb4", 40}});

    ASSERT_TRUE(friends.Ready());
    // The result keeps the order of the graph, not that of the reply. fb1 and fb5 drop out because
    // the reply has no user id for them, and the stranger is ignored.
    std::vector<std::string> ids;
    for (const auto& person : friends.Friends) ids.push_back(person.FacebookId);
    EXPECT_EQ(ids, (std::vector<std::string>{"fb0", "fb2", "fb3", "fb4", "fb6"}));
    EXPECT_EQ(friends.Friends[1].FacebookName, "Name 2");
    // Index 1 is fb2 because fb1 was dropped, so a position in Friends is not a position in the
    // list of ids sent.
    EXPECT_EQ(friends.Friends[1].Info->Id(), 20);
    // One notification for the whole list, with key 0, instead of one per friend.
    EXPECT_EQ(changeKeys, (std::vector<std::int64_t>{0}));
    // Counts the entries of the reply, the stranger included, and not the five friends kept.
    EXPECT_EQ(CountLogged("[FacebookFriends] ResolveSocialIdReply for 6 friends"), 1u);
    EXPECT_EQ(CountLogged("[FacebookFriends] fb2 @ 'Name 2' => [20]"), 1u);

    // A late second reply finds no load waiting.
    Reply({{"fb1", 11}});
    EXPECT_EQ(friends.Friends.size(), 5u);
    EXPECT_EQ(changeKeys.size(), 1u);
}

TEST_F(FacebookFriendsTest, NotLoggedInChangesNothing) {
    sdk.SetFriends(People(2));
    // Even a forced load ends here without a login: the mode stays Empty and nothing is sent to
    // the server.
    friends.Initialize(true, LogLevel::Default);
    EXPECT_EQ(CountLogged("[FacebookFriends] FB not logged"), 0u);  // a Full line
    friends.Initialize(true, LogLevel::Full);
    Frame(3);
    EXPECT_EQ(CountLogged("[FacebookFriends] FB not logged"), 1u);
    EXPECT_EQ(friends.GetMode(), Mode::Empty);
    EXPECT_TRUE(ResolveRequests().empty());
}

TEST_F(FacebookFriendsTest, OnlyAForcedInitializeLoadsAgain) {
    UseSdkFriends(2, 25);
    friends.Initialize(false, LogLevel::Default);
    Frame(3);
    friends.Initialize(false, LogLevel::Default);  // Receiving: nothing
    Frame(3);
    ASSERT_EQ(ResolveRequests().size(), 1u);
    Reply({{"fb0", 1}, {"fb1", 2}});
    friends.Initialize(false, LogLevel::Default);  // Ready: nothing
    Frame(3);
    EXPECT_EQ(ResolveRequests().size(), 1u);
    EXPECT_EQ(CountLogged("[FacebookFriends] Friend fb0 @ 'Name 0'"), 0u);  // a Full line

    friends.Initialize(true, LogLevel::Default);
    // The old list is emptied as soon as the forced load starts, before a new page has arrived.
    // Code that holds on to entries of Friends must expect this.
    EXPECT_TRUE(friends.Friends.empty());
    EXPECT_EQ(changeKeys, (std::vector<std::int64_t>{0, 0}));  // filled, then cleared
    Frame(3);
    EXPECT_EQ(ResolveRequests().size(), 2u);
}

// An empty page makes the load Ready at once. The list was empty before and still is, so there is
// no change notification to wait for.
TEST_F(FacebookFriendsTest, NoFriendsIsReadyWithoutAsking) {
    UseSdkFriends(0, 25);
    friends.Initialize(false, LogLevel::Default);
    Frame(3);
    EXPECT_TRUE(friends.Ready());
    EXPECT_TRUE(ResolveRequests().empty());
    EXPECT_TRUE(changeKeys.empty());
    EXPECT_EQ(CountLogged("[FacebookFriends] No friends to resolve. Become Ready."), 1u);
}

// Adds a second FacebookFriends on the same client, fed by the scripted graph. The inherited one
// is never initialized in these tests, and changeKeys listens to that one, not to load.
class FacebookFriendsScriptedTest : public FacebookFriendsTest {
protected:
    ScriptedGraph scripted;
    FacebookFriends load{client, directory, scripted};
};

TEST_F(FacebookFriendsScriptedTest, AskedPagesCarryCursorAndDebugLevel) {
    load.Initialize(false, LogLevel::Full);
    scripted.Answer(R"({"data":[{"name":"A","id":"1"}],"paging":{"cursors":{"after":"c1"},"next":"/me/friends?after=c1"},
                       "__debug__":{"messages":[{"type":"warning","message":"old version","link":"https://dev.example/v"}]}})");
    // The second request is there without a frame in between, because the page is handled inside
    // Answer and asks for the next one straight away.
    ASSERT_EQ(scripted.requests.size(), 2u);
    EXPECT_EQ(scripted.requests[0].path, "/me/friends");
    EXPECT_EQ(scripted.requests[0].parameters, (std::map<std::string, std::string>{{"debug", "all"}}));
    // The cursor of the first page is passed on as a parameter. The next address itself is not
    // used as one; that it is present means there is another page.
    EXPECT_EQ(scripted.requests[1].parameters,
              (std::map<std::string, std::string>{{"after", "c1"}, {"debug", "all"}}));
    EXPECT_EQ(CountLogged("[FacebookFriends] warning: old version"), 1u);
    EXPECT_EQ(CountLogged("[FacebookFriends] https://dev.example/v"), 1u);

    // An after-cursor without a next address ends the paging.
    scripted.Answer(R"({"data":[{"name":"B","id":"2"}],"paging":{"cursors":{"after":"c2"}}})");
    EXPECT_EQ(scripted.requests.size(), 2u);
    // The finished collection reaches the server through the client, so frames have to pass before
    // the resolve request can be seen.
    Frame(2);
    ASSERT_EQ(ResolveRequests().size(), 1u);
    EXPECT_EQ(ResolveRequests()[0], (std::vector<std::string>{"1", "2"}));

    // Without Full the SDK is asked for warnings only.
    load.Initialize(true, LogLevel::Default);
    // The forced start is accepted although the previous load still waits for the server, and the
    // new log level is in its first request.
    EXPECT_EQ(scripted.requests.back().parameters, (std::map<std::string, std::string>{{"debug", "warning"}}));
}

TEST_F(FacebookFriendsScriptedTest, FailedPagesEndTheLoadEmpty) {
    // The graph error gets its log line from the type, code and message in the body, not from the
    // SDK's own text. A body that is no JSON at all and one that is valid JSON but no object are
    // both reported as parse errors.
    const struct {
        const char* name;
        std::string raw;
        std::string errorLine;
    } cases[] = {
        {"graph error", R"({"error":{"message":"Invalid token","type":"OAuthException","code":190}})",
         "[FacebookFriends] [GetFriendsPlayingThisGame] OAuthException #190\nInvalid token "},
        {"not JSON", "<html>", "[FacebookFriends] [GetFriendsPlayingThisGame] Parse error: "},
        {"not an object", "[1,2]", "[FacebookFriends] [GetFriendsPlayingThisGame] Parse error: "},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that exactly one error can be expected from each.
        log.entries.clear();
        load.Initialize(true, LogLevel::Default);
        scripted.Answer(c.raw, "sdk says no");
        EXPECT_EQ(load.GetMode(), Mode::Empty) << c.name;
        const auto errors = log.OfType(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        // rfind with position 0 tests for a prefix. The text after "Parse error: " is left open.
        EXPECT_EQ(errors[0].message.rfind(c.errorLine, 0), 0u) << c.name << ": " << errors[0].message;
    }
    // An error record with code 0 is no error.
    load.Initialize(true, LogLevel::Default);
    // With no data and no real error this page completes the load, so it becomes Ready without
    // asking the server.
    scripted.Answer(R"({"data":[],"error":{"message":"","type":"","code":0}})");
    EXPECT_TRUE(load.Ready());

    // An exception from the graph must not leave Initialize: it is logged and the load ends Empty.
    scripted.throwOnGet = true;
    load.Initialize(true, LogLevel::Default);
    EXPECT_EQ(load.GetMode(), Mode::Empty);
    EXPECT_EQ(log.OfType(Engine::LogType::Error).back().message, "[FacebookFriends] [GetFriendsPlayingThisGame] exception");
}

TEST_F(FacebookFriendsScriptedTest, PagesOfAnOlderLoadAreIgnored) {
    load.Initialize(false, LogLevel::Default);
    load.Initialize(true, LogLevel::Default);  // the first request's answer is now stale
    // Answers come in request order, so this one belongs to the first load. It names a next page
    // on purpose: had it been accepted, a third request would follow.
    scripted.Answer(R"({"data":[{"name":"Old","id":"old"}],"paging":{"cursors":{"after":"x"},"next":"n"}})");
    EXPECT_EQ(scripted.requests.size(), 2u);  // no next page asked for the stale load
    scripted.Answer(R"({"data":[{"name":"New","id":"new"}]})");
    Frame(2);
    ASSERT_EQ(ResolveRequests().size(), 1u);
    // Just the id from the second load is sent, so the stale page did not add to its list either.
    EXPECT_EQ(ResolveRequests()[0], (std::vector<std::string>{"new"}));
}

TEST_F(FacebookFriendsTest, ALoadCollectsAtMostMaxFriends) {
    // Three more friends than the limit. The surplus is dropped before the server is asked, and a
    // single warning tells of it.
    UseSdkFriends(static_cast<int>(FacebookFriends::MAX_FRIENDS) + 3, 1000);
    friends.Initialize(false, LogLevel::Default);
    Frame(10);
    const auto requests = ResolveRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].size(), FacebookFriends::MAX_FRIENDS);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST_F(FacebookFriendsTest, ConfigurationWeightsFallBackToTheGeneralOnes) {
    // Without a configuration the weights are 1 for random and 0 for friends, so no friend is
    // chosen.
    EXPECT_EQ(friends.AttackRandomWeight(), 1);
    EXPECT_EQ(friends.AttackFriendWeight(), 0);
    // The general weights are 3 and 4. Attack has a friend weight of its own, 7, and takes 3 for
    // random; raid has a random weight of its own, 0, and takes 4 for friends. A weight given as 0
    // counts as set and does not fall back.
    auto config = std::make_shared<const Varko::Client::ClientConfig>(Varko::Client::ClientConfig::FromJsonText(
        R"({"matchingRandomWeight":3,"matchingFriendWeight":4,"matchingAttackFriendWeight":7,"matchingRaidRandomWeight":0})"));
    friends.HandleClientConfig(config);
    EXPECT_EQ(friends.AttackRandomWeight(), 3);
    EXPECT_EQ(friends.AttackFriendWeight(), 7);
    EXPECT_EQ(friends.RaidRandomWeight(), 0);
    EXPECT_EQ(friends.RaidFriendWeight(), 4);
}

// The total is the random weight plus the friend weight times the number of friends. r is drawn
// from 0 up to the total less 1, and a friend is chosen when r is above the random weight. For
// weights 2 and 1 with two friends the total is 4, r runs from 0 to 3, and just 3 picks a friend.
TEST_F(FacebookFriendsTest, TargetChoiceFollowsTheWeights) {
    UseSdkFriends(2, 25);
    friends.Initialize(false, LogLevel::Default);
    Frame(3);
    Reply({{"fb0", 10}, {"fb1", 20}});
    ASSERT_EQ(friends.Friends.size(), 2u);

    const struct {
        std::int32_t randomWeight;
        std::int32_t friendWeight;
        int minFriendPicks;  // of 2000
        int maxFriendPicks;
    } cases[] = {
        {0, 1, 850, 1150},    // r in 0..1, a friend only for 1: half
        {1, 0, 0, 0},         // friends weigh nothing: never
        {0, 0, 0, 0},         // nothing weighs: no friend
        {5, -3, 0, 0},        // a negative total: no friend
        {1, 10, 1700, 1900},  // r in 0..20, friends for 2..20 (not 1): 19 of 21
        {2, 1, 400, 600},     // r in 0..3, a friend only for 3: a quarter
    };
    // A fixed seed repeats the same draws on every run. The bounds are still wide: 19 of 21 gives
    // about 1810 of 2000 picks, within 1700 to 1900.
    Engine::Random::InitState(12345);
    for (const auto& c : cases) {
        int picks = 0;
        for (int i = 0; i < 2000; ++i) picks += friends.PickTargetOrNull(c.randomWeight, c.friendWeight, "Attack") ? 1 : 0;
        EXPECT_GE(picks, c.minFriendPicks) << c.randomWeight << "/" << c.friendWeight;
        EXPECT_LE(picks, c.maxFriendPicks) << c.randomWeight << "/" << c.friendWeight;
    }
}

// With a single friend the highest draw is the random weight plus the friend weight less 1. It
// exceeds the random weight only from a friend weight of 2 upwards.
TEST_F(FacebookFriendsTest, OneFriendAtEqualWeightsIsNeverChosen) {
    UseSdkFriends(1, 25);
    friends.Initialize(false, LogLevel::Default);
    Frame(3);
    Reply({{"fb0", 10}});
    ASSERT_EQ(friends.Friends.size(), 1u);
    // r is 0 or 1, never above the random weight 1.
    Engine::Random::InitState(777);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(friends.PickTargetOrNull(1, 1, "Attack"), nullptr);
}

TEST_F(FacebookFriendsTest, TheChoiceIsSentThroughTheAspect) {
    FakeAspect bandit;
    // The aspect is called even when no friend is chosen, with an empty id and 0.
    friends.SetupNextAttackTarget(bandit);  // no friends yet: no friend target
    EXPECT_EQ(bandit.calls, (std::vector<std::pair<std::string, std::int64_t>>{{"", 0}}));

    UseSdkFriends(1, 25);
    friends.Initialize(false, LogLevel::Default);
    Frame(3);
    Reply({{"fb0", 10}});
    friends.HandleClientConfig(std::make_shared<const Varko::Client::ClientConfig>(
        Varko::Client::ClientConfig::FromJsonText(R"({"matchingAttackRandomWeight":0,"matchingAttackFriendWeight":10,
                                                      "matchingRaidRandomWeight":1,"matchingRaidFriendWeight":0})")));
    // r in 0..9, the friend for 1..9: the draw that lands on r = 0 sends no target.
    Engine::Random::InitState(4242);
    // Draws until a friend comes up, at most 20 times. Reading the last call is valid because the
    // setup above has already recorded one. Stopping at the first hit is also why the log line is
    // expected exactly once.
    for (int i = 0; i < 20 && bandit.calls.back().first.empty(); ++i) friends.SetupNextAttackTarget(bandit);
    EXPECT_EQ(bandit.calls.back(), (std::pair<std::string, std::int64_t>{"fb0", 10}));
    EXPECT_EQ(CountLogged("[FacebookFriends] Setup next friend Attack target: fb0 @ 'Name 0' aka [10] 'user10'"), 1u);

    FakeAspect raid;
    // Raid has a friend weight of 0, so the draw cannot rise above the random weight, although the
    // same friend was available for the attack.
    friends.SetupNextRaidTarget(raid);
    EXPECT_EQ(raid.calls, (std::vector<std::pair<std::string, std::int64_t>>{{"", 0}}));
}

}  // namespace
