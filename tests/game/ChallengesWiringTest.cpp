// The challenge module in the composed client: its row of the construction table, its modules in
// the registry after the observer register, its records and timers from the client's items.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge/ChallengeAspect.h"
#include "challenges/challenge/ChallengeLocationAspect.h"
#include "challenges/challenge/ChallengeRewardAspect.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/leaderboard/LeaderboardController.h"
#include "core/config/ClientConfig.h"
#include "core/client/ServerClient.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/diagnostics/LogStats.h"
#include "core/features/IChallenges.h"
#include "core/items.pb.h"
#include "core/modules/IActors.h"
#include "core/timers/Timers.h"
#include "game/config.pb.h"
#include "server/items/Item.h"
#include "server/items/ItemDescriptor.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ServerClientTestAccess.h"

namespace VarkoTest {
namespace {

namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using Varko::Core::GameContext;
using Varko::Features::ChallengeId;
using Varko::Features::ChallengeInfoRecord;

// Notes each change as the id's text, a space and the record's style, so one entry shows both that
// the record arrived and what it held; removals leave no trace. The register is given a raw
// pointer to this object, so it has to be unregistered while it is still alive.
class Observer final : public Varko::Framework::IDataObserver<ChallengeId, ChallengeInfoRecord> {
public:
    std::vector<Varko::Framework::ActorDeclaration> ActorDecl() override {
        // Declared under the interface's type, not Observer's own: that is the type the test asks
        // for with Actors<InfoObserver>().
        return {{std::type_index(typeid(Varko::Framework::IDataObserver<ChallengeId, ChallengeInfoRecord>)), this}};
    }
    void OnDataChanged(const ChallengeId& id, const ChallengeInfoRecord& data, const ChallengeInfoRecord&) override {
        seen.push_back(id.ToString() + " " + data->Style);
    }
    void OnDataRemoved(const ChallengeId&, const ChallengeInfoRecord&) override {}
    std::vector<std::string> seen;
};

class ChallengesWiringTest : public GameTest {
protected:
    ChallengesWiringTest() {
        // The test bodies build their context from Varko::Game::Options(), so the configuration
        // must be in place before a body starts.
        Varko::Game::Configure(Options());
        Engine::World::SetDefault(nullptr);  // the context adds its frame systems only to a world it outlives
    }
    // The context is a local of the test body and is gone by now, so the fixture's world can be
    // the default again before the base class tears down.
    ~ChallengesWiringTest() override { Engine::World::SetDefault(world.get()); }

    // Both are handed to context.Init; as fixture members they outlive the context in the test
    // body.
    Varko::Core::LogStats stats;
    Varko::Core::LogBuffer buffer{100, 10000};
};

// Finds out where row 70 puts its handlers by registering a probe handler after each row. Handlers
// run in the order they were registered, so during the Tick a probe sees the effects of its own
// row and the earlier ones, but not of later ones.
TEST_F(ChallengesWiringTest, RowSeventyServesItsHandlersInTableOrderAndItsRecordsReachTheContextsObservers) {
    GameContext context(Varko::Game::Options());
    std::vector<int> rows;
    // What a probe after each row saw: the battle-pass factor (shared configuration), the idle
    // time to offer (client configuration), the no-tokens log line (notifications), and whether
    // the three item classes had their actors.
    std::vector<std::pair<int, std::int32_t>> factors;
    std::vector<std::pair<int, std::int64_t>> idleTimes;
    std::vector<std::pair<int, bool>> noTokens;
    std::vector<std::pair<int, std::array<bool, 3>>> actorsSeen;
    context.Init(stats, buffer, [&](int row, std::string_view) {
        rows.push_back(row);
        if (row < 3) return;
        auto& client = context.Client();
        // Two rows before 70 and three after it, so the lists show the value on both sides of the
        // change.
        const bool watched = row >= 68 && row <= 73;
        // The row and the flag are captured by value because the handler runs in client.Tick(),
        // long after this callback has returned; the result vectors are captured by reference and
        // outlive that call.
        client.RegisterSharedConfigHandler([&, row, watched](const MsgConfig::SharedConfig&) {
            if (watched) factors.emplace_back(row, context.Challenges().BattlePassTokenFactor());
        });
        client.RegisterClientConfigHandler([&, row, watched](const std::shared_ptr<const Varko::Client::ClientConfig>&) {
            if (watched) idleTimes.emplace_back(row, context.Challenges().MaxIdleTimeToOffer());
        });
        client.RegisterNotificationHandler([&, row, watched](BrisenKovald::Enums::NotificationType type, const MsgItems::ItemNotify&) {
            if (watched && type == BrisenKovald::Enums::NotificationType::ChallengeNoTokens) {
                // Records whether the module's log line is already there when this probe runs,
                // which tells if the module's handler came first.
                noTokens.emplace_back(row, Logged("[Challenges] [OnNotEnoughTokens] id: #7"));
            }
        });
        using Access = Varko::Client::ServerClientTestAccess;
        // Unlike the handlers above, this is read at once during Init, so it shows what each row
        // has built, not what a message caused.
        if (watched) {
            actorsSeen.emplace_back(row, std::array<bool, 3>{Access::HasActorFor<Varko::Challenge::ChallengeAspect>(client),
                                                             Access::HasActorFor<Varko::Challenge::ChallengeLocationAspect>(client),
                                                             Access::HasActorFor<Varko::Challenge::ChallengeRewardAspect>(client)});
        }
    });
    EXPECT_NE(std::find(rows.begin(), rows.end(), 70), rows.end());
    ASSERT_NE(context.RequireOptional<Varko::Features::IChallenges>(), nullptr);
    EXPECT_EQ(context.RequireOptional<Varko::Features::IChallenges>(), &context.Challenges());
    auto* actors = context.RequireOptional<Varko::Framework::IActors>();
    ASSERT_NE(actors, nullptr);
    // The module found the observer register at its start and put its three data modules there
    // before anyone else's observers.
    using InfoObserver = Varko::Framework::IDataObserver<ChallengeId, ChallengeInfoRecord>;
    // Taken before the test registers its own Observer, which is of the same type and would make
    // the count two.
    const std::vector<InfoObserver*> registered = actors->Actors<InfoObserver>();
    ASSERT_EQ(registered.size(), 1U);
    EXPECT_EQ(dynamic_cast<Varko::Challenge::ChallengesImpl*>(registered.front()), &context.Challenges());
    Observer observer;
    actors->RegisterActors(observer);

    auto& client = context.Client();
    auto shared = std::make_shared<MsgConfig::SharedConfig>();
    shared->set_battle_pass_token_factor(4);
    // The client configuration travels as JSON text inside the shared one, so this single message
    // sets off both kinds of configuration probe.
    shared->set_client_config(R"({"challenges": {"idleTimeToOffer": 9000}})");
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Message{shared});
    MsgItems::Item record;
    record.set_id(300);
    record.set_type(static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::challenge));
    record.set_name("Pirates");
    auto* cid = record.add_num();
    cid->set_id("cid");
    cid->set_value(7);
    auto* timeTo = record.add_long_();
    timeTo->set_id("timeTo");
    timeTo->set_value(1'000'000);
    com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor desc;
    // The descriptor takes its type from the record so that the two agree; the item class is set
    // separately.
    desc.set_type(record.type());
    desc.set_item_class(static_cast<std::int32_t>(BrisenKovald::Enums::ItemClass::challenge));
    auto item = std::make_shared<BrisenKovald::Server::Item>(1, record, std::make_shared<BrisenKovald::Server::ItemDescriptor>(desc));
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_ItemCreate{item});
    // The update carries only the id, so it has to follow the creation of item 300 in the queue.
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_ItemUpdate{record.id()});
    MsgItems::ItemNotify short_;
    short_.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ChallengeNoTokens));
    short_.set_item(7);  // the challenge, three tokens short
    short_.set_arg1(3);
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_Notification{short_});
    // One Tick handles all four queued events in order: configuration, creation, update,
    // notification.
    client.Tick();
    // The exact list also checks that each probe ran once and in row order: 68 and 69 still read
    // the default factor 1, and 70 onwards read the 4 sent above.
    EXPECT_EQ(factors, (std::vector<std::pair<int, std::int32_t>>{{68, 1}, {69, 1}, {70, 4}, {71, 4}, {72, 4}, {73, 4}}))
        << "a probe before row 70 runs before the module's handler, one after it after";
    EXPECT_EQ(idleTimes, (std::vector<std::pair<int, std::int64_t>>{{68, 0}, {69, 0}, {70, 9000}, {71, 9000}, {72, 9000}, {73, 9000}}));
    EXPECT_EQ(noTokens, (std::vector<std::pair<int, bool>>{{68, false}, {69, false}, {70, true}, {71, true}, {72, true}, {73, true}}));
    const std::array<bool, 3> none{false, false, false};
    const std::array<bool, 3> all{true, true, true};
    EXPECT_EQ(actorsSeen, (std::vector<std::pair<int, std::array<bool, 3>>>{{68, none}, {69, none}, {70, all}, {71, all}, {72, all}, {73, all}}));
    // Creation and update together give the observer a single change. The id in it is the record's
    // "cid", 7, not its item id, 300.
    EXPECT_EQ(observer.seen, std::vector<std::string>{"#7 Pirates"});
    // The timer's name is built on the challenge id too, so it is Challenge_7 and not
    // Challenge_300.
    EXPECT_TRUE(context.Timers().Contains("Challenge_7"));
    Varko::Features::ChallengeInfo info;
    EXPECT_TRUE(context.Challenges().ChallengeInfo(ChallengeId(7), info));
    EXPECT_EQ(info.Style, "Pirates");
    // The observer is declared after the context and so is destroyed before it; without this the
    // register would be left holding a dangling pointer.
    actors->UnregisterActors(observer);
}

// Uses the same probes as the test above, here around row 61 and for the client configuration
// alone.
TEST_F(ChallengesWiringTest, RowSixtyOneIsTheLeaderboardsAndTheClientConfigurationReachesThem) {
    GameContext context(Varko::Game::Options());
    std::vector<std::pair<int, bool>> available;  // what a probe after each row saw
    context.Init(stats, buffer, [&](int row, std::string_view) {
        if (row < 3) return;
        context.Client().RegisterClientConfigHandler([&, row](const std::shared_ptr<const Varko::Client::ClientConfig>&) {
            // A handler is added after every row from 3 on, but only 60 to 62 write a result,
            // which is enough to show the row before, the row itself and the one after.
            if (row >= 60 && row <= 62) available.emplace_back(row, context.Leaderboard().IsAvailable());
        });
    });
    auto shared = std::make_shared<MsgConfig::SharedConfig>();
    shared->set_client_config(R"({"leaderboard": {"enabled": true}})");
    Varko::Client::ServerClientTestAccess::Enqueue(context.Client(), BrisenKovald::Server::ServerEvent_Message{shared});
    context.Client().Tick();
    // The false at row 60 shows that the leaderboards were not available until this message
    // reached them; from row 61 on the probes run after their handler and read true.
    EXPECT_EQ(available, (std::vector<std::pair<int, bool>>{{60, false}, {61, true}, {62, true}}));
}

}  // namespace
}  // namespace VarkoTest
