/*
 * Pins down how the client turns link events into calls on actors and handlers, and how commands
 * travel the other way. Most tests feed protocol messages into a scripted connection, run a frame
 * and compare a journal in which actor hooks, notifications and events share one sequence, so
 * order is checked along with content. The rest cover registration rules, failing handlers,
 * rejected commands and the aspect and builder types on their own.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/client.pb.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "game/config.pb.h"
#include "server/facade/ITimeContext.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {
namespace {

using namespace Varko::Client;
namespace Server = BrisenKovald::Server;
namespace Enums = BrisenKovald::Enums;
namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;

// Type numbers mean nothing until Describe maps them to an item class; the last one is mapped to
// the class none.
constexpr std::int32_t kBanditType = 5;
constexpr std::int32_t kShieldType = 6;
constexpr std::int32_t kClasslessType = 7;

// Bet reads the item at each call, so it shows new values after an update without the aspect being
// replaced.
class BanditAspect : public AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(BanditAspect, bandit)
    [[nodiscard]] std::int32_t Bet() const { return Item().Num1(); }
};

// Inherits the base's class but declares none of its own: not registrable.
class DerivedBanditAspect : public BanditAspect {};

class PlainAspect : public AspectBase {};

// Declares a class, but the value none counts as no declaration, so registration refuses it like
// PlainAspect.
class NoneAspect : public AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(NoneAspect, none)
};

class EnergyAspect : public AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(EnergyAspect, energy)
};

// Checked at compile time: the lookup gives a value only for a class that the aspect declares
// itself and that is not none. An inherited declaration is ignored, so a derived aspect can't
// silently claim its base's class.
static_assert(TryGetAspectItemClass<BanditAspect>() == Enums::ItemClass::bandit);
static_assert(!TryGetAspectItemClass<DerivedBanditAspect>().has_value());
static_assert(!TryGetAspectItemClass<PlainAspect>().has_value());
static_assert(!TryGetAspectItemClass<NoneAspect>().has_value());

/// Records every hook as "create 3", "update 3", "remove 3".
class RecordingActor final : public ActorBase<BanditAspect> {
public:
    // The journal is held by reference and must outlive the actor.
    explicit RecordingActor(std::vector<std::string>& journal) : journal(journal) {}
    void OnCreate(BanditAspect* aspect) override { Note("create", aspect); }
    void OnUpdate(BanditAspect* aspect) override { Note("update", aspect); }
    void OnRemove(BanditAspect* aspect) override { Note("remove", aspect); }

    // Optional hook that runs inside OnCreate, after the entry is written, so a test can look at
    // the client's state in the middle of dispatch.
    std::function<void(BanditAspect*)> onCreate;

private:
    void Note(const char* what, BanditAspect* aspect) {
        journal.push_back(std::string(what) + " " + std::to_string(aspect->Item().Id()));
        if (onCreate && std::string(what) == "create") onCreate(aspect);
    }
    std::vector<std::string>& journal;
};

// Gives events a short journal name. An event without a case here shows up as "other", so an
// unexpected one breaks the comparison instead of passing unseen.
std::string EventName(const Server::IServerEvent& event) {
    if (std::holds_alternative<Server::ServerEvent_Connected>(event)) return "connected";
    if (std::holds_alternative<Server::ServerEvent_InitialItemsProcessed>(event)) return "initial processed";
    if (std::holds_alternative<Server::ServerEvent_ItemListProcessed>(event)) return "list processed";
    if (std::holds_alternative<Server::ServerEvent_Disconnected>(event)) return "disconnected";
    if (std::holds_alternative<Server::ServerEvent_ConnectionError>(event)) return "error";
    return "other";
}

// Adds an actor, a notification handler and an event handler that write to one journal. The
// journal is declared before the actor because the actor binds a reference to it on construction.
class ServerClientDispatch : public ServerClientTest {
protected:
    ServerClientDispatch() : actor(journal) {
        client.RegisterActor(&actor);
        client.RegisterNotificationHandler([this](Enums::NotificationType type, const ServerClient::ItemNotify& notify) {
            // Written as type/item, so type 4 for item 3 reads "notify 4/3"; a notification
            // without an item has 0 after the slash.
            journal.push_back("notify " + std::to_string(static_cast<int>(type)) + "/" + std::to_string(notify.item()));
        });
        client.RegisterEventHandler([this](const Server::IServerEvent& event) { journal.push_back(EventName(event)); });
    }

    /// Connected, bandit items 3 and 5 mirrored, journal cleared.
    void ConnectWithItems() {
        Connect();
        Describe({{kBanditType, Enums::ItemClass::bandit},
                  {kShieldType, Enums::ItemClass::shield},
                  {kClasslessType, Enums::ItemClass::none}});
        auto initial = std::make_shared<Items::Initial>();
        initial->mutable_items()->set_who(kWho);
        AddRecord(*initial->mutable_items(), 3, kBanditType, 10);
        AddRecord(*initial->mutable_items(), 5, kBanditType, 20);
        script->Receive(initial, Now());
        Frame();
        // Both records are emptied after the setup frame, so tests can compare the whole journal
        // and index logged errors from 0.
        journal.clear();
        log.entries.clear();
    }

    std::vector<std::string> journal;
    RecordingActor actor;
};

TEST_F(ServerClientDispatch, DispatchesOneItemListInOrder) {
    Connect();
    Describe({{kBanditType, Enums::ItemClass::bandit}});
    // A value no dispatch produces, so the check below also fails if the hook never ran.
    std::int64_t gameTimeAtCreate = -1;
    actor.onCreate = [&](BanditAspect*) { gameTimeAtCreate = client.TimeContext().GameTime(); };

    auto initial = std::make_shared<Items::Initial>();
    auto& first = *initial->mutable_items();
    first.set_who(kWho);
    first.set_game_time(1'000'000);
    first.set_system_time(2'000'000);
    AddRecord(first, 3, kBanditType);
    AddRecord(first, 5, kBanditType);
    AddNotify(first, 4, 3);
    script->Receive(initial, Now());
    Frame();

    // Creations come first in record order, then notifications, so a handler can already find the
    // item it is told about. Each new item also gets an update in the same frame, and the events
    // that close the list come last.
    EXPECT_EQ(journal, (std::vector<std::string>{"connected", "create 3", "create 5", "notify 4/3", "update 3",
                                                 "update 5", "initial processed", "list processed"}));
    EXPECT_EQ(gameTimeAtCreate, 1'000'000) << "the clock event is applied before the creations";

    journal.clear();
    auto list = std::make_shared<Items::ItemList>();
    list->set_who(kWho);
    list->set_game_time(1'000'100);
    list->set_system_time(2'000'100);
    AddRecord(*list, 7, kBanditType);
    // Item 3 already exists, so this record is a change: it leads to an update without a creation,
    // while the new item 7 gets both.
    AddRecord(*list, 3, kBanditType, 99);
    AddNotify(*list, 1, 7);
    list->add_deleted(5);
    script->Receive(list, Now());
    Frame();

    // Removals fall between notifications and updates. The updates follow the record order of the
    // list, 7 before 3, not the order of the ids.
    EXPECT_EQ(journal, (std::vector<std::string>{"create 7", "notify 1/7", "remove 5", "update 7", "update 3",
                                                 "list processed"}));
    // Items 3 and 5 existed, 7 was added and 5 deleted, which leaves two.
    EXPECT_EQ(client.AspectCount(), 2u);
    EXPECT_EQ(dynamic_cast<BanditAspect*>(client.FindAspectOrNull(3))->Bet(), 99) << "the same item, updated in place";
    bool logged = false;
    // The seven events are the six journal entries plus the clock event, which leaves no entry of
    // its own.
    for (const auto& entry : log.entries) logged = logged || entry.message == "[ServerClient] Dispatching 7 events...";
    EXPECT_TRUE(logged);
}

TEST_F(ServerClientDispatch, EmptyFrameLogsNothingAndStillTicksTheClock) {
    ConnectWithItems();
    const std::int64_t before = client.TimeContext().GameTime();
    // Nothing was received, so only the passing of time can move the game time.
    Frame(2.0);
    EXPECT_GT(client.TimeContext().GameTime(), before);
    for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find("[ServerClient] Dispatching"), std::string::npos);
}

TEST_F(ServerClientDispatch, UnregisteredClassGetsTheDummyAspectLoggedOnce) {
    ConnectWithItems();
    auto list = std::make_shared<Items::ItemList>();
    // Item 8 has a class without an actor and item 9 has no class at all: two different reasons
    // for a dummy, each with its own message.
    AddRecord(*list, 8, kShieldType);
    AddRecord(*list, 9, kClasslessType);
    script->Receive(list, Now());
    Frame();
    auto change = std::make_shared<Items::ItemList>();
    // A change and then a removal of item 8 go through the dummy, and neither may log the missing
    // class again.
    AddRecord(*change, 8, kShieldType, 1);
    script->Receive(change, Now());
    Frame();
    auto removal = std::make_shared<Items::ItemList>();
    removal->add_deleted(8);
    script->Receive(removal, Now());
    Frame();

    // One error for each dummy created in the first frame; the two later frames add none.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_EQ(log.OfType(Engine::LogType::Error).at(0).message, "[ServerClient] Unexpected ItemClass \"shield\"");
    EXPECT_EQ(log.OfType(Engine::LogType::Error).at(1).message,
              "[ServerClient] Undefined ItemClass in Item \"" + Enums::ToString(static_cast<Enums::ItemType>(kClasslessType)) +
                  "\"");
    EXPECT_NE(dynamic_cast<DummyAspect*>(client.FindAspectOrNull(9)), nullptr);
    EXPECT_EQ(client.FindAspectOrNull(8), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"list processed", "list processed", "list processed"}))
        << "the bandit actor never hears of other classes";
}

// The kind of aspect is chosen when the item is created. An actor registered later doesn't convert
// aspects that exist, so its class must be registered before the items arrive.
TEST_F(ServerClientDispatch, AspectMadeBeforeItsClassWasRegisteredStaysADummy) {
    ConnectWithItems();
    Describe({{3, Enums::ItemClass::energy}});
    auto list = std::make_shared<Items::ItemList>();
    AddRecord(*list, 11, 3);
    script->Receive(list, Now());
    Frame();
    // Counts updates that reach the late actor; it stays 0 although item 11 changes after the
    // registration.
    int told = 0;
    client.RegisterActor<EnergyAspect>([&](ActorBuilder<EnergyAspect>& builder) {
        builder.OnUpdate([&](EnergyAspect*) { ++told; });
    });
    auto change = std::make_shared<Items::ItemList>();
    AddRecord(*change, 11, 3, 5);
    script->Receive(change, Now());
    Frame();
    EXPECT_NE(dynamic_cast<DummyAspect*>(client.FindAspectOrNull(11)), nullptr);
    EXPECT_EQ(told, 0);
}

TEST_F(ServerClientDispatch, DuplicateCreateLeavesTheFirstAspectUntold) {
    ConnectWithItems();
    AspectBase* first = client.FindAspectOrNull(3);
    // The address is kept to show later that the aspect still refers to its original item and not
    // to the copy.
    const auto* item = &first->Item();
    // The link never repeats a creation; feed one as a misbehaving link would.
    auto copy = std::make_shared<Server::Item>(kWho, item->Buffer(), std::shared_ptr<const Server::ItemDescriptor>(
                                                                          std::shared_ptr<void>{}, &item->Descriptor()));
    // The copy's descriptor pointer has no owner: it only borrows the descriptor of item 3, which
    // must stay alive while the copy is in use. Enqueue puts the event straight into the client,
    // past the link.
    ServerClientTestAccess::Enqueue(client, Server::ServerEvent_ItemCreate{copy});
    Frame();
    EXPECT_EQ(client.FindAspectOrNull(3), first);
    EXPECT_EQ(&client.FindAspectOrNull(3)->Item(), item);
    EXPECT_TRUE(journal.empty()) << "OnCreate is not called again";
    EXPECT_EQ(log.OfType(Engine::LogType::Error).at(0).message,
              "[ServerClient] Aspect " + first->ToString() + " already exists");
    EXPECT_EQ(first->ToString(), "BanditAspect <- bandit #3");

    // Updates and removals for ids without an aspect are logged and skipped. Both go into one
    // frame, so the second message also shows that the first error didn't stop the dispatch.
    ServerClientTestAccess::Enqueue(client, Server::ServerEvent_ItemUpdate{77});
    ServerClientTestAccess::Enqueue(client, Server::ServerEvent_ItemRemove{78});
    Frame();
    EXPECT_EQ(log.OfType(Engine::LogType::Error).at(1).message, "[ServerClient] Aspect #77 not found");
    EXPECT_EQ(log.OfType(Engine::LogType::Error).at(2).message, "[ServerClient] Aspect #78 not found");
}

TEST_F(ServerClientDispatch, ConnectionLossRemovesEveryAspectBetweenErrorAndDisconnect) {
    ConnectWithItems();
    script->Fail(BrisenKovald::Network::ConnectionErrorCode::NetworkError, "gone");
    Frame();
    // Actors hear of each removal before "disconnected", so a handler of that event finds their
    // clean-up already done.
    EXPECT_EQ(journal, (std::vector<std::string>{"error", "remove 3", "remove 5", "disconnected"}));
    EXPECT_EQ(client.AspectCount(), 0u);
}

TEST_F(ServerClientTest, SharedConfigReachesSharedThenClientConfigHandlersOnly) {
    std::vector<std::string> journal;
    client.RegisterSharedConfigHandler([&](const ServerClient::SharedConfig& config) {
        journal.push_back("shared " + config.locations(0));
    });
    client.RegisterClientConfigHandler([&](const std::shared_ptr<const ClientConfig>& config) {
        // A failing ASSERT returns from this lambda only, not from the test, which is enough to
        // keep the next line from using a null pointer.
        ASSERT_NE(config, nullptr);
        journal.push_back("client " + std::to_string(config->locationPrizesMaxCount));
    });
    // Receives messages that have no dedicated handler. The shared configuration has its own, so
    // it must not show up here as well.
    client.RegisterMessageHandler([&](const google::protobuf::Message& message) {
        journal.push_back("message " + message.GetDescriptor()->name());
    });
    client.RegisterEventHandler([&](const Server::IServerEvent& event) { journal.push_back(EventName(event)); });
    Connect();

    auto shared = std::make_shared<MsgConfig::SharedConfig>();
    shared->add_locations("Harbour");
    shared->set_client_config(R"({"locationPrizesMaxCount": 4})");
    script->Receive(shared, Now());
    script->Receive(std::make_shared<MsgClient::PeerPermissions>(), Now());
    Frame();

    // One message feeds two handlers, first the raw configuration and then the one parsed from its
    // JSON, before the next message is looked at.
    EXPECT_EQ(journal, (std::vector<std::string>{"connected", "shared Harbour", "client 4", "message PeerPermissions"}));
}

TEST_F(ServerClientDispatch, ActionAppliedInAFrameLeavesAtTheNextTick) {
    ConnectWithItems();
    auto* aspect = dynamic_cast<BanditAspect*>(client.FindAspectOrNull(3));
    ASSERT_NE(aspect, nullptr);
    // The owner 1 and item 999 are wrong on purpose: the aspect replaces them with those of its
    // own item, as the sent message shows below.
    aspect->ApplyAction(Server::ActionArgs().WithChoice(Enums::ActionChoice::Activate).WithWho(1).WithItemId(999).WithArg1(5));
    aspect->ApplyAction(Enums::ActionChoice::Collect, true);
    EXPECT_EQ(client.PendingCommands().size(), 2u);

    // Flushing only moves the commands from the client's buffer to the link. The link writes them
    // during the next tick, so at this point both the buffer and the sent list are empty.
    client.FlushCommandBuffer();  // end of the frame
    EXPECT_TRUE(client.PendingCommands().empty());
    EXPECT_TRUE(script->sent.empty()) << "nothing is written before the next tick";

    Frame();
    ASSERT_EQ(script->sent.size(), 2u);
    // A cast to a reference throws if the message has another type, so a wrong message fails the
    // test here.
    const auto& action = dynamic_cast<const Items::ApplyAction&>(*script->sent.at(0));
    EXPECT_EQ(action.who(), kWho) << "the item's owner, whatever the arguments held";
    EXPECT_EQ(action.item(), 3);
    EXPECT_EQ(action.choice(), static_cast<std::int32_t>(Enums::ActionChoice::Activate));
    EXPECT_EQ(action.arg1(), 5);
    const auto& second = dynamic_cast<const Items::ApplyAction&>(*script->sent.at(1));
    EXPECT_TRUE(second.flag());
    EXPECT_EQ(second.item(), 3);
}

TEST_F(ServerClientTest, RejectedCommandBufferIsDroppedOnceNotRetriedEveryFrame) {
    Connect();
    // The null message makes the flush fail. The valid one behind it shows that the buffer is
    // accepted or rejected as a whole.
    client.PushCommand(Server::ServerCommand_SendMessage{nullptr});
    client.PushCommand(Server::ServerCommand_SendMessage{std::make_shared<MsgClient::PeerPermissions>()});
    EXPECT_THROW(client.FlushCommandBuffer(), std::invalid_argument);
    // The buffer is emptied even though the flush threw; otherwise the same null message would
    // throw again in each later frame.
    EXPECT_TRUE(client.PendingCommands().empty());
    EXPECT_NO_THROW(client.FlushCommandBuffer());
    Frame();
    EXPECT_TRUE(script->sent.empty()) << "the link took none of the rejected buffer";
}

TEST_F(ServerClientDispatch, DisconnectNowDiscardsTheFramesCommands) {
    ConnectWithItems();
    // Not flushed yet, so the action is still in the client's own buffer when the connection is
    // closed, and it is dropped there.
    client.FindAspectOrNull(3)->ApplyAction(Enums::ActionChoice::Activate);
    client.DisconnectNow();
    Frame();
    EXPECT_TRUE(script->sent.empty());
    EXPECT_EQ(client.AspectCount(), 0u);
}

TEST_F(ServerClientDispatch, ThrowingHandlerDropsItsEventOnlyAndNoEventRunsTwice) {
    ConnectWithItems();
    // A second handler after the throwing one: it misses the failing event only.
    client.RegisterNotificationHandler([&](Enums::NotificationType type, const ServerClient::ItemNotify&) {
        // The fixture's handler was registered first and has written "notify 2/0" by the time this
        // throws. What is lost is the rest of that one event, here the line "second 2".
        if (static_cast<int>(type) == 2) throw std::runtime_error("handler failed");
        journal.push_back("second " + std::to_string(static_cast<int>(type)));
    });
    auto list = std::make_shared<Items::ItemList>();
    AddNotify(*list, 2);
    AddNotify(*list, 3);
    AddRecord(*list, 3, kBanditType, 1);
    script->Receive(list, Now());
    // Three frames for one list: an event put back after the failure would run again and add
    // entries or a second exception.
    Frame();
    Frame();
    Frame();

    // Notification 3 reaches both handlers and the update of item 3 still follows, so the
    // exception stayed within its own event.
    EXPECT_EQ(journal, (std::vector<std::string>{"notify 2/0", "notify 3/0", "second 3", "update 3", "list processed"}));
    ASSERT_EQ(log.Count(Engine::LogType::Exception), 1u);
    EXPECT_NE(log.OfType(Engine::LogType::Exception).at(0).message.find("handler failed"), std::string::npos);
}

TEST_F(ServerClientDispatch, ClockTicksAfterAThrowingHandler) {
    Connect();
    Describe({{kBanditType, Enums::ItemClass::bandit}});
    auto initial = std::make_shared<Items::Initial>();
    initial->mutable_items()->set_game_time(5'000'000);
    script->Receive(initial, Now());
    Frame();
    client.RegisterMessageHandler([](const google::protobuf::Message&) { throw std::runtime_error("boom"); });
    const std::int64_t before = client.TimeContext().GameTime();
    // Ten seconds are 10'000 units of game time. The clock is moved by hand and Tick is called
    // alone, so this step accounts for the increase.
    clock->Advance(10.0);
    script->Receive(std::make_shared<MsgClient::PeerPermissions>(), Now());
    client.Tick();
    EXPECT_GE(client.TimeContext().GameTime(), before + 10'000) << "the clock advanced with the frame";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
}

TEST_F(ServerClientDispatch, WakeUpEventsAreDispatchedAtTheNextTickFirst) {
    ConnectWithItems();
    auto list = std::make_shared<Items::ItemList>();
    AddNotify(*list, 8);
    script->Receive(list, Now());
    // Collects what the link has received without calling a handler, and passes the wake-up on to
    // the connection, which counts it.
    client.WakeUp();
    EXPECT_TRUE(journal.empty()) << "gathered, not dispatched";
    EXPECT_EQ(script->wakeUps, 1);
    auto later = std::make_shared<Items::ItemList>();
    AddNotify(*later, 9);
    script->Receive(later, Now());
    Frame();
    // The events gathered by WakeUp keep their place ahead of the list received later, and each
    // list keeps its own closing event.
    EXPECT_EQ(journal, (std::vector<std::string>{"notify 8/0", "list processed", "notify 9/0", "list processed"}));
}

TEST_F(ServerClientDispatch, DebugItemIdByTypeIsZeroUnlessSingle) {
    ConnectWithItems();
    // Zero stands for both several items and none: type 5 has items 3 and 5 here, and type 2 below
    // has no item at all.
    EXPECT_EQ(client.DebugGetItemIdByTypeIfSingle(kBanditType), 0) << "two live items";
    Describe({{3, Enums::ItemClass::energy}});
    auto list = std::make_shared<Items::ItemList>();
    AddRecord(*list, 11, 3);
    script->Receive(list, Now());
    Frame();
    EXPECT_EQ(client.DebugGetItemIdByTypeIfSingle(3), 11);
    EXPECT_EQ(client.DebugGetItemIdByTypeIfSingle(2), 0);
    // Depends on the description of the type and not on live items: type 3 was described above,
    // type 2 never was.
    EXPECT_TRUE(client.GetNullItemOrNull(3).has_value());
    EXPECT_FALSE(client.GetNullItemOrNull(2).has_value());
}

// Invalid registrations are logged and ignored, but a second actor for a taken class is logged and
// also throws. The later frame shows that the client still works with the registration it had.
TEST_F(ServerClientTest, RegistrationNeedsTheAspectsOwnClassAnActorAndAFreeClass) {
    std::vector<std::string> journal;
    RecordingActor first(journal);
    RecordingActor second(journal);
    ActorBase<DerivedBanditAspect> derived;
    ActorBase<PlainAspect> plain;
    ActorBase<NoneAspect> none;

    client.RegisterActor(&derived);
    client.RegisterActor(&plain);
    client.RegisterActor(&none);
    // A bare nullptr carries no aspect type, so the cast supplies the one the template needs.
    client.RegisterActor(static_cast<ActorBase<BanditAspect>*>(nullptr));
    client.RegisterActor(&first);
    EXPECT_THROW(client.RegisterActor(&second), std::invalid_argument);

    const auto errors = log.OfType(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0].message, "[ServerClient] Item class not specified for aspect \"DerivedBanditAspect\"");
    EXPECT_EQ(errors[1].message, "[ServerClient] Item class not specified for aspect \"PlainAspect\"");
    EXPECT_EQ(errors[2].message, "[ServerClient] Item class not specified for aspect \"NoneAspect\"");
    EXPECT_EQ(errors[3].message, "[ServerClient] Argument is null: actor");
    EXPECT_EQ(errors[4].message, "[ServerClient] Duplicate item class \"bandit\"");

    Connect();
    Describe({{kBanditType, Enums::ItemClass::bandit}});
    auto initial = std::make_shared<Items::Initial>();
    AddRecord(*initial->mutable_items(), 3, kBanditType);
    script->Receive(initial, Now());
    Frame();
    // Both actors write to the same journal, so if both were called each entry would appear twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"create 3", "update 3"})) << "the first registration stays";
}

// Builds an actor from callables alone. Several for one hook run in the order they were added, and
// the finished actor is independent of its builder.
TEST(ActorBuilder, CombinesCallablesInOrderAndSnapshotsThemInTheActor) {
    std::vector<std::string> journal;
    ActorBuilder<BanditAspect> builder;
    builder.OnCreate([&](BanditAspect*) { journal.push_back("a"); }).OnCreate([&](BanditAspect*) {
        journal.push_back("b");
    });
    auto actor = builder.ToActor();
    // Added after ToActor, so it belongs to the builder only and "late" never reaches the journal.
    builder.OnCreate([&](BanditAspect*) { journal.push_back("late"); });

    BanditAspect aspect;
    // Through the untyped interface the actor receives a base pointer and must convert it to its
    // own aspect type before calling anything.
    IActorBase& untyped = *actor;
    untyped.OnCreate(&aspect);
    untyped.OnUpdate(&aspect);  // no update callable: nothing
    untyped.OnRemove(nullptr);  // an empty aspect passes as empty
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));

    PlainAspect other;
    // An aspect of another type is refused with an exception instead of being passed on with the
    // wrong type.
    EXPECT_THROW(untyped.OnCreate(&other), std::bad_cast);
}

TEST(AspectBase, UnboundAspectCannotApplyAnAction) {
    // Created by hand and not by the client, so it has no item to act on and no client to send
    // through.
    BanditAspect aspect;
    EXPECT_FALSE(aspect.IsBound());
    EXPECT_THROW(aspect.ApplyAction(Enums::ActionChoice::Activate), std::logic_error);
}

}  // namespace
}  // namespace VarkoTest
