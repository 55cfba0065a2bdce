/*
 * Drives the server facade over a scripted link and checks the events, stored items, log lines and
 * link calls that result. A test submits commands or queues reports on the script, and Step then
 * advances the clock and ticks the facade once. Within a tick the commands run before the link
 * delivers its reports, so a command that depends on a report takes effect one tick later. Events
 * gather inside the facade until they are polled, and most checks compare a polled batch as short
 * texts, where order matters as much as content.
 */
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/client.pb.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "game/config.pb.h"
#include "server/facade/Server.h"
#include "server/facade/TimeContext.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/server/items/LogCapture.h"

namespace BrisenKovald::Server {
namespace {

namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using Network::ConnectionErrorCode;
using std::chrono::milliseconds;

// The starting point of the test clock, 438,000 hours past the zero of LocalTime. Clock()
// subtracts it for the monotonic seconds, which therefore begin at 0, and uses the full value for
// the wall ticks.
const LocalTime kStart = LocalTime{} + std::chrono::hours(24 * 365 * 50);

// Every event as a short text, so a whole batch compares in one line.
std::string Describe(const IServerEvent& event) {
    // std::visit needs an overload for every event type, and there is no catch-all here. A new
    // event type stops the build until it is given a text.
    struct Visitor {
        std::string operator()(const ServerEvent_ConnectionError& e) const {
            return "Error " + std::string(Network::ToString(e.code));
        }
        std::string operator()(const ServerEvent_Connected&) const { return "Connected"; }
        std::string operator()(const ServerEvent_Disconnected&) const { return "Disconnected"; }
        // The protobuf descriptor gives the message name without its package, as in "Message
        // SharedConfig".
        std::string operator()(const ServerEvent_Message& e) const { return "Message " + e.message->GetDescriptor()->name(); }
        std::string operator()(const ServerEvent_ItemDescriptor&) const { return "Descriptor"; }
        std::string operator()(const ServerEvent_ItemCreate& e) const { return "Create " + std::to_string(e.item->Id()); }
        std::string operator()(const ServerEvent_ItemRemove& e) const { return "Remove " + std::to_string(e.itemId); }
        // The text carries the id and not the values, so tests that care about an item's content
        // look it up in the server as well.
        std::string operator()(const ServerEvent_ItemUpdate& e) const { return "Update " + std::to_string(e.itemId); }
        std::string operator()(const ServerEvent_Notification& e) const {
            return "Notify " + std::to_string(e.notification.notification_type());
        }
        std::string operator()(const ServerEvent_InitialItemsProcessed&) const { return "InitialProcessed"; }
        std::string operator()(const ServerEvent_ItemListProcessed&) const { return "ListProcessed"; }
        std::string operator()(const ServerEvent_ResetTime&) const { return "ResetTime"; }
        std::string operator()(const ServerEvent_UpdateTime&) const { return "UpdateTime"; }
    };
    return std::visit(Visitor{}, event);
}

// Holds a facade that starts disconnected, and helpers to connect it, feed it and read it. No real
// time passes: the clock moves when Step is called.
class ServerTest : public testing::Test {
protected:
    // The facade takes ownership of the fake link, and the shared script stays with the test as
    // its way to reach that link.
    ServerTest() : script(std::make_shared<FakeConnection::Script>()), server(std::make_unique<FakeConnection>(script)) {}

    void Step() {
        // Time moves before the tick, so a report stamped with `now` ahead of a Step is 33 ms old
        // when it is processed.
        now += milliseconds(33);
        server.Tick(Clock());
    }

    Network::NetworkTime Clock() const {
        Network::NetworkTime time;
        time.monotonicSeconds = std::chrono::duration<double>(now - kStart).count();
        time.wallTicks = ToWallTicks(now);
        return time;
    }

    std::vector<std::string> Poll() {
        std::vector<IServerEvent> events;
        // Polling hands over the gathered events and empties the facade, so a second poll with no
        // tick between returns nothing.
        server.PollEvents(events);
        std::vector<std::string> texts;
        for (const auto& event : events) texts.push_back(Describe(event));
        return texts;
    }

    void Connect() {
        server.SubmitCommand(ServerCommand_Connect{"game.example", 7000});
        // The report is queued before the tick. Within that one tick the command opens the link
        // and the link then reports that it stands, so a single Step is enough.
        script->Establish();
        Step();
        ASSERT_EQ(server.Status(), ConnectionStatus::Connected);
    }

    static std::shared_ptr<ItemsDesc::ClientItemDescriptorList> Descriptors(std::initializer_list<std::int32_t> types) {
        auto list = std::make_shared<ItemsDesc::ClientItemDescriptorList>();
        for (std::int32_t type : types) {
            auto* desc = list->add_descs();
            desc->set_type(type);
            desc->set_item_class(static_cast<std::int32_t>(Enums::ItemClass::bandit));
        }
        return list;
    }

    // The returned record belongs to the list and is valid as long as the list is. The facade sees
    // it once the list is passed to Receive and a Step follows.
    static Items::Item* AddRecord(Items::ItemList& list, std::int32_t id, std::int32_t type, std::int32_t num1 = 0) {
        auto* record = list.add_changed();
        record->set_id(id);
        record->set_type(type);
        record->set_num1(num1);
        return record;
    }

    /// Connected, with descriptors of types 2, 3 and 5 and items 3 and 5 (types 3 and 5).
    void ConnectWithItems() {
        Connect();
        // The descriptors must come ahead of the items, because a record whose type has no
        // descriptor is skipped.
        script->Receive(Descriptors({2, 3, 5}), now);
        auto initial = std::make_shared<Items::Initial>();
        AddRecord(*initial->mutable_items(), 3, 3, 10);
        AddRecord(*initial->mutable_items(), 5, 5);
        script->Receive(initial, now);
        Step();
        // Throws away the events of the setup, including Connected, so a test's first poll starts
        // with its own.
        server.DropEvents();
    }

    LogCapture log;
    // Declared before the server because the server's initializer reads it. The log comes first of
    // all, so it is there while the server is built and destroyed.
    std::shared_ptr<FakeConnection::Script> script;
    Server server;
    LocalTime now = kStart;
};

TEST_F(ServerTest, ItemListEventsFollowTheFixedOrder) {
    ConnectWithItems();
    auto list = std::make_shared<Items::ItemList>();
    list->set_who(99);
    list->set_game_time(1000);
    list->set_system_time(2000);
    AddRecord(*list, 7, 2);
    AddRecord(*list, 3, 3, 11);
    list->add_deleted(5);
    list->add_notifies()->set_notification_type(4);
    script->Receive(list, now);
    Step();

    // The order is by kind and not by position in the list: time, creations, notifications,
    // removals, then updates in record order. New item 7 is therefore announced twice, by Create
    // and later by Update.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"UpdateTime", "Create 7", "Notify 4", "Remove 5", "Update 7",
                                                "Update 3", "ListProcessed"}));
    ASSERT_NE(server.FindItemOrNull(7), nullptr);
    // The `who` is set once on the list and reaches the item through it; the record itself has
    // none.
    EXPECT_EQ(server.FindItemOrNull(7)->Who(), 99);
    EXPECT_EQ(server.FindItemOrNull(3)->Num1(), 11);
    EXPECT_EQ(server.FindItemOrNull(5), nullptr);
}

TEST_F(ServerTest, ItemsTheSameListRemovesGetNoUpdate) {
    ConnectWithItems();
    auto list = std::make_shared<Items::ItemList>();
    AddRecord(*list, 5, 5, 1);  // stored, changed, then deleted
    AddRecord(*list, 8, 2);     // new, then deleted
    AddRecord(*list, 3, 3, 13);
    list->add_deleted(5);
    list->add_deleted(8);
    script->Receive(list, now);
    Step();

    // Item 8 is still created and removed, so a listener sees a matched pair. What drops out is
    // the Update for 5 and 8, which would name items that are gone.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"UpdateTime", "Create 8", "Remove 5", "Remove 8", "Update 3",
                                                "ListProcessed"}));
    EXPECT_EQ(server.FindItemOrNull(5), nullptr);
    EXPECT_EQ(server.FindItemOrNull(8), nullptr);
    EXPECT_EQ(server.ItemCount(), 1u);
}

TEST_F(ServerTest, InitialListRemovesMissingItemsFirst) {
    ConnectWithItems();
    auto initial = std::make_shared<Items::Initial>();
    initial->mutable_items()->set_game_time(50);
    AddRecord(*initial->mutable_items(), 9, 2);
    AddRecord(*initial->mutable_items(), 3, 3, 12);
    script->Receive(initial, now);
    Step();

    // An initial list is the full state. Item 5 is stored but not listed, so it goes before 9 is
    // created, while item 3 is kept and updated. The clock event is ResetTime instead of
    // UpdateTime, and InitialProcessed comes just before ListProcessed.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"ResetTime", "Remove 5", "Create 9", "Update 9", "Update 3",
                                                "InitialProcessed", "ListProcessed"}));
    EXPECT_TRUE(log.Contains("[Server] Initial, removing \"bandit\" (#5)"));
}

TEST_F(ServerTest, CreatedItemIsTheStoredObjectAndUpdatesInPlace) {
    ConnectWithItems();
    auto list = std::make_shared<Items::ItemList>();
    AddRecord(*list, 7, 2, 1);
    script->Receive(list, now);
    Step();
    std::vector<IServerEvent> events;
    server.PollEvents(events);
    // Index 1, because UpdateTime comes first. The reference points into `events`, so that vector
    // must stay unchanged until the last check.
    const auto& created = std::get<ServerEvent_ItemCreate>(events.at(1));
    EXPECT_EQ(created.item.get(), server.FindItemOrNull(7));

    auto next = std::make_shared<Items::ItemList>();
    AddRecord(*next, 7, 2, 2);
    script->Receive(next, now);
    Step();
    // The event from the first list shows the value from the second. Updates change the stored
    // object and do not replace it, so a listener may keep the pointer.
    EXPECT_EQ(created.item->Num1(), 2);
}

TEST_F(ServerTest, BadRecordsAreSkippedAndTheRestApplied) {
    ConnectWithItems();
    auto list = std::make_shared<Items::ItemList>();
    AddRecord(*list, 3, 5, 99);  // item 3 is of type 3: the type may not change
    AddRecord(*list, 8, 42);     // no descriptor for type 42
    AddRecord(*list, 7, 2);
    AddRecord(*list, 5, 5, 4);
    list->add_deleted(77);       // not stored
    script->Receive(list, now);
    Step();

    // The refused records leave no event, and the good ones after them are still applied. Item 3
    // keeps its type and its old value of 10.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"UpdateTime", "Create 7", "Update 7", "Update 5", "ListProcessed"}));
    EXPECT_EQ(server.FindItemOrNull(3)->Num1(), 10);
    EXPECT_EQ(server.FindItemOrNull(3)->Type(), static_cast<Enums::ItemType>(3));
    EXPECT_EQ(server.FindItemOrNull(5)->Num1(), 4);
    EXPECT_EQ(server.FindItemOrNull(8), nullptr);
    EXPECT_TRUE(log.Contains("[Server] Item descriptor not found for item \"diamonds\" (#8), skipped",
                             Engine::LogType::Error));
    EXPECT_TRUE(log.Contains("[Server] Item type can not change: item #3 is \"energy\", record \"bandit\", skipped",
                             Engine::LogType::Error));
    // An unknown id in the removals is a warning, whereas the two refused records above are logged
    // as errors.
    EXPECT_TRUE(log.Contains("[Server] Not found Item #77 for remove", Engine::LogType::Warning));
}

TEST_F(ServerTest, SendWaitsForFirstConnectThenGoesOut) {
    const auto message = std::make_shared<Items::ApplyAction>(ActionArgs().WithItemId(3).ToMessage());
    const std::vector<IServerCommand> frame = {ServerCommand_Connect{"game.example", 7000},
                                               ServerCommand_SendMessage{message},
                                               ServerCommand_Connect{"other.example", 1}};
    // The whole frame is queued at once. The first connect runs on the next tick, the send then
    // holds the queue, and the second connect stays behind it to keep the order.
    server.SubmitCommandBuffer(frame);
    Step();
    EXPECT_EQ(server.Status(), ConnectionStatus::Connecting);
    EXPECT_TRUE(script->sent.empty());
    EXPECT_EQ(server.PendingCommandCount(), 2u);  // the send and the command behind it wait
    // Waiting is not limited to one tick: as long as the link is connecting, the queue stays as it
    // is.
    Step();
    EXPECT_EQ(server.PendingCommandCount(), 2u);

    script->Establish();
    Step();  // established during this tick's link step
    EXPECT_TRUE(script->sent.empty());
    Step();
    ASSERT_EQ(script->sent.size(), 1u);
    // Compares pointers: the link receives the very message object that was submitted.
    EXPECT_EQ(script->sent[0], message);
    // The second connect ran after the send and was refused with a log line, so the link was asked
    // to connect once.
    EXPECT_EQ(script->connects.size(), 1u);
    EXPECT_TRUE(log.Contains("[Server] Already connected", Engine::LogType::Error));
    EXPECT_EQ(Poll(), (std::vector<std::string>{"Connected"}));
}

TEST_F(ServerTest, SendAfterFailedFirstConnectIsDropped) {
    server.SubmitCommand(ServerCommand_Connect{"game.example", 7000});
    server.SubmitCommand(ServerCommand_SendMessage{std::make_shared<Items::ApplyAction>()});
    Step();
    // A first connect that fails ends the wait. The failure arrives in the link's part of this
    // tick, so the held send is dropped on the following one.
    script->Fail(ConnectionErrorCode::NetworkError, "Connect failed");
    Step();
    // Connected was never reported, so no Disconnected follows the error.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"Error NetworkError"}));  // the error alone
    Step();
    EXPECT_TRUE(script->sent.empty());
    EXPECT_EQ(server.PendingCommandCount(), 0u);
    EXPECT_TRUE(log.Contains("[Server] Not connected, skipping message", Engine::LogType::Warning));
    EXPECT_TRUE(log.Contains("[Server] NetworkError: Connect failed", Engine::LogType::Error));
    EXPECT_EQ(server.Status(), ConnectionStatus::Disconnected);
}

TEST_F(ServerTest, SecondConnectWhileConnectingChangesNothing) {
    server.SubmitCommand(ServerCommand_Connect{"game.example", 7000});
    Step();
    server.SubmitCommand(ServerCommand_Connect{"other.example", 7001});
    // A connect is not held back while connecting as a send is. It runs at once, is refused, and
    // leaves the first attempt going.
    Step();
    EXPECT_EQ(server.Status(), ConnectionStatus::Connecting);
    EXPECT_EQ(script->connects.size(), 1u);
    EXPECT_EQ(log.Count("[Server] Already connected"), 1);
    EXPECT_TRUE(Poll().empty());
}

TEST_F(ServerTest, SentLoginTokenNeverReachesTheLog) {
    Connect();
    auto login = std::make_shared<com::brisenkovald::core::protocol::MsgClient::LoginByToken>();
    login->set_token("do-not-log-this-token");
    login->set_build("1.2.3");
    server.SubmitCommand(ServerCommand_SendMessage{login});
    Step();
    ASSERT_EQ(script->sent.size(), 1u);
    bool logged = false;
    // Looks through every entry for the token. The second condition makes sure the send was logged
    // at all, since an empty log would pass the first check too.
    for (const auto& entry : log.entries) {
        EXPECT_EQ(entry.message.find("do-not-log-this-token"), std::string::npos) << entry.message;
        logged = logged || entry.message.rfind("[Server] Sending \"LoginByToken\"", 0) == 0;
    }
    EXPECT_TRUE(logged);
}

TEST_F(ServerTest, SendWithoutConnectionIsDroppedWithWarning) {
    // No connect was requested, so there is nothing to wait for: the message is dropped on the
    // first tick instead of held.
    server.SubmitCommand(ServerCommand_SendMessage{std::make_shared<Items::ApplyAction>()});
    Step();
    EXPECT_TRUE(script->sent.empty());
    EXPECT_EQ(log.Count("[Server] Not connected, skipping message"), 1);
    EXPECT_TRUE(Poll().empty());
}

TEST_F(ServerTest, ErrorWhileConnectedRemovesEveryItem) {
    ConnectWithItems();
    script->Fail(ConnectionErrorCode::ReonnectError, "Reconnect failed");
    Step();
    // The error comes first and Disconnected last. A listener hears of each removed item before it
    // learns that the link is down.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"Error ReonnectError", "Remove 3", "Remove 5", "Disconnected"}));
    EXPECT_EQ(server.ItemCount(), 0u);
    std::optional<NullItem> none;
    // The descriptors go with the items, so after a new connect the server has to send them again
    // before its records can be stored.
    for (std::int32_t type : {2, 3, 5}) EXPECT_FALSE(server.TryGetNullItem(type, none));
    // Losing a link that stood is logged as a warning; a failed first connect is logged as an
    // error.
    EXPECT_TRUE(log.Contains("[Server] ReonnectError: Reconnect failed", Engine::LogType::Warning));
    EXPECT_EQ(server.Status(), ConnectionStatus::Disconnected);

    // The link stays down until the game connects again.
    Step();
    EXPECT_EQ(script->connects.size(), 1u);
}

TEST_F(ServerTest, DisconnectWhileConnectedRemovesEveryItem) {
    ConnectWithItems();
    server.SubmitCommand(ServerCommand_Disconnect{});
    Step();
    // The same removals as after a failure, but with no error event in front.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"Remove 3", "Remove 5", "Disconnected"}));
    // With the link already down the command changes nothing: it logs an error and raises no
    // event.
    server.SubmitCommand(ServerCommand_Disconnect{});
    Step();
    EXPECT_TRUE(log.Contains("[Server] Not connected", Engine::LogType::Error));
    EXPECT_TRUE(Poll().empty());
}

TEST_F(ServerTest, DisconnectNowWhileConnectingBuffersNothing) {
    server.SubmitCommand(ServerCommand_Connect{"game.example", 7000});
    Step();
    server.SubmitCommand(ServerCommand_SendMessage{std::make_shared<Items::ApplyAction>()});
    // Acts at once, without a tick, and also discards the send that was still queued.
    server.DisconnectNow();
    EXPECT_EQ(server.PendingCommandCount(), 0u);
    EXPECT_EQ(script->disconnects, 1);
    EXPECT_EQ(server.Status(), ConnectionStatus::Disconnected);
    // The fake does report the disconnect, since its session was open. The facade had not
    // announced Connected yet, so it passes nothing on.
    EXPECT_TRUE(Poll().empty());
    EXPECT_TRUE(log.Contains("[Server] Disconnect now"));
}

TEST_F(ServerTest, DisconnectNowWhileConnectedReportsInsideTheCall) {
    ConnectWithItems();
    server.DisconnectNow();
    // There is no Step in between, so the events were already buffered when DisconnectNow
    // returned.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"Remove 3", "Remove 5", "Disconnected"}));
}

TEST_F(ServerTest, TransparentReconnectRaisesNoEvent) {
    Connect();
    EXPECT_EQ(Poll(), (std::vector<std::string>{"Connected"}));
    // A second report that the link stands, with no connect command before it, is how a reconnect
    // made by the link itself looks to the facade. It is logged and not announced.
    script->Establish();
    Step();
    EXPECT_TRUE(Poll().empty());
    EXPECT_TRUE(log.Contains("[Server] Established. First connect = False"));
}

TEST_F(ServerTest, OtherMessagesAndPollRules) {
    Connect();
    (void)Poll();
    EXPECT_TRUE(Poll().empty());
    // A message that is neither items nor descriptors is passed on whole, as a Message event.
    script->Receive(std::make_shared<com::brisenkovald::game::protocol::MsgConfig::SharedConfig>(), now);
    Step();
    std::vector<IServerEvent> events;
    server.PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Describe(events[0]), "Message SharedConfig");
    // The vector is not emptied before the poll. The size stays 1 because polling leaves earlier
    // contents in place and had nothing to add.
    server.PollEvents(events);
    EXPECT_EQ(events.size(), 1u);  // a second poll adds nothing
}

TEST_F(ServerTest, DescriptorsAreStoredAndUpdated) {
    Connect();
    std::optional<NullItem> nullItem;
    EXPECT_FALSE(server.TryGetNullItem(15, nullItem));

    // Type 15 is logged as unknown, yet its descriptor is stored and can be looked up like the
    // others.
    auto first = Descriptors({15});
    auto* custom = first->mutable_descs(0)->add_customs();
    custom->set_id("key");
    custom->set_str("one");
    script->Receive(first, now);
    Step();
    ASSERT_TRUE(server.TryGetNullItem(15, nullItem));
    EXPECT_EQ(nullItem->DescStringOrNull("key"), "one");
    EXPECT_TRUE(log.Contains("[Server] Creating unknown type \"15\" item descriptor", Engine::LogType::Warning));

    // An item of the undefined type is stored, and sees the descriptor's later update.
    auto list = std::make_shared<Items::ItemList>();
    AddRecord(*list, 4, 15);
    script->Receive(list, now);
    auto second = Descriptors({15});
    second->mutable_descs(0)->add_customs()->set_id("other");
    // Both messages arrive in the same tick, the item first. The item was created under the old
    // descriptor and must still see the new one.
    script->Receive(second, now);
    Step();
    ASSERT_NE(server.FindItemOrNull(4), nullptr);
    // The update replaces the custom values and does not merge them: the second descriptor lists
    // only "other", so "key" is gone.
    EXPECT_EQ(server.FindItemOrNull(4)->DescStringOrNull("key"), std::nullopt);
    EXPECT_TRUE(log.Contains("[Server] Creating item with unknown type \"15\" (#4)", Engine::LogType::Warning));
    EXPECT_TRUE(log.Contains("[Server] Updating unknown type \"15\" item descriptor", Engine::LogType::Warning));
    // Connected is in this batch because nothing was polled since Connect(). The two descriptor
    // messages add no text to it.
    EXPECT_EQ(Poll(), (std::vector<std::string>{"Connected", "UpdateTime", "Create 4", "Update 4", "ListProcessed"}));
}

TEST_F(ServerTest, SubmitRejectsMissingCommands) {
    // The first command is valid and the second has no message. The buffer is accepted or refused
    // as a whole, so the connect must not stay queued either.
    const std::vector<IServerCommand> buffer = {ServerCommand_Connect{"a", 1}, ServerCommand_SendMessage{nullptr}};
    try {
        server.SubmitCommandBuffer(buffer);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid command buffer, one of the commands is null");
    }
    EXPECT_EQ(server.PendingCommandCount(), 0u);
    EXPECT_THROW(server.SubmitCommand(ServerCommand_SendMessage{nullptr}), std::invalid_argument);
}

TEST_F(ServerTest, TimeEventsCarryClocksAndReceiveTime) {
    Connect();
    (void)Poll();
    auto initial = std::make_shared<Items::Initial>();
    initial->mutable_items()->set_game_time(5000);
    initial->mutable_items()->set_system_time(90000);
    // Kept aside because Step moves `now` on by 33 ms. The event has to carry the time of receipt,
    // not the time of the tick.
    const LocalTime received = now;
    script->Receive(initial, received);
    Step();
    std::vector<IServerEvent> events;
    server.PollEvents(events);
    const auto& reset = std::get<ServerEvent_ResetTime>(events.at(0));
    EXPECT_EQ(reset.gameTime, 5000);
    EXPECT_EQ(reset.systemTime, 90000);
    EXPECT_EQ(reset.receiveTimestamp, received);

    TimeContext clocks(kStart);
    // Applied 20 ms after receipt. SystemTime keeps the value sent, 90000, and ServerTime adds the
    // time passed since: 90000 + 20 = 90020.
    reset.ApplyTo(clocks, received + milliseconds(20));
    EXPECT_EQ(clocks.SystemTime(), 90000);
    EXPECT_EQ(clocks.ServerTime(), 90020);
}

TEST_F(ServerTest, WakeUpReachesTheLink) {
    // Goes straight through to the link, without a command or a tick.
    server.WakeUp(Clock());
    EXPECT_EQ(script->wakeUps, 1);
}

}  // namespace
}  // namespace BrisenKovald::Server
