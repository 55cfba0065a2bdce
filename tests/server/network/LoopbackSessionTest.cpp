// The whole link over a real socket: Connection and TcpSession against the loopback peer, with a
// manual clock. Steps interleave the peer's poll and the connection's tick; nothing asserts on
// timing, waits are bounded by step counts.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "engine/Log.h"
#include "server/network/Connection.h"
#include "server/network/TcpSession.h"
#include "tests/server/network/NetworkTestSupport.h"
#include "tests/server/network/ThreadAllocations.h"
#include "peers/network/LoopbackPeer.h"

using namespace NetTest;
using BrisenKovald::Network::Loopback::LoopbackPeer;

namespace {

struct ErrorEvent {
    ConnectionErrorCode code;
    std::string text;
};

class LoopbackSession : public ::testing::Test {
protected:
    LoopbackSession() {
        Engine::Log::SetEcho(false);
        Engine::Log::SetMainThread();
        peer = std::make_unique<LoopbackPeer>(TestSettings(), TestKey());
        MakeConnection();
    }

    void MakeConnection() {
        conn = std::make_unique<Connection>(false, TestSettings());
        conn->OnEstablished.Subscribe([this] { ++established; });
        conn->OnMessage.Subscribe([this](const Connection::MessagePtr& m, std::int64_t) { messages.push_back(m); });
        conn->OnError.Subscribe([this](ConnectionErrorCode c, const std::string& t) { errors.push_back({c, t}); });
        conn->OnDisconnect.Subscribe([this] { ++disconnects; });
    }

    void Step() {
        peer->Poll();
        conn->Tick(now);
        Engine::Log::DeliverQueued();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }

    // At least `maxSteps` steps and at least a generous wall-clock bound: a loaded machine may be
    // slow to schedule the socket threads, which must not fail the test.
    bool PumpUntil(const std::function<bool()>& done, int maxSteps = 4000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int i = 0; i < maxSteps || std::chrono::steady_clock::now() < deadline; ++i) {
            Step();
            if (done()) return true;
        }
        return false;
    }

    /// Waits, running no frame, until the session's watcher has seen the socket become readable.
    bool WaitUntilReadPending() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!conn->SessionOrNull()->ReadPending()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void Establish() {
        if (!conn) MakeConnection();
        conn->Connect("127.0.0.1", peer->Port());
        ASSERT_TRUE(PumpUntil([&] { return established > 0 || !errors.empty(); }));
        ASSERT_EQ(established, 1);
    }

    void Advance(double seconds) {
        now.monotonicSeconds += seconds;
        now.wallTicks += std::int64_t(seconds * 1e7);
    }

    std::vector<std::string> MessageIds() const {
        std::vector<std::string> ids;
        for (const auto& m : messages) ids.push_back(static_cast<const Variant&>(*m).id());
        return ids;
    }

    static std::shared_ptr<Variant> Msg(const std::string& id, std::size_t padding = 0) {
        auto v = std::make_shared<Variant>(MakeVariant(id));
        if (padding > 0) v->add_str(std::string(padding, 'x'));
        return v;
    }

    NetworkTime now{5000.0, 638400000000000000LL};
    std::unique_ptr<LoopbackPeer> peer;
    std::unique_ptr<Connection> conn;
    int established = 0;
    int disconnects = 0;
    std::vector<Connection::MessagePtr> messages;
    std::vector<ErrorEvent> errors;
};

}  // namespace

TEST_F(LoopbackSession, HandshakeEstablishesAndMessagesFlowBothWays) {
    conn->Send(Msg("before"));  // numbered while connecting, written once established
    Establish();
    EXPECT_EQ(peer->handshakes, 1);
    EXPECT_EQ(conn->SessionOrNull()->RemoteSessionId(), peer->SessionId());
    conn->Send(Msg("a"));
    conn->Send(Msg("b"));
    ASSERT_TRUE(PumpUntil([&] { return messages.size() == 3; }));
    EXPECT_EQ(MessageIds(), (std::vector<std::string>{"before", "a", "b"}));
    EXPECT_EQ(peer->receivedIds, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(conn->SessionOrNull()->Codec().ReceivedIdx(), 4);  // the handshake answer was id 1
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(conn->GetState(), Connection::State::PING);
}

TEST_F(LoopbackSession, OneBytePerReadAndCoalescedRecordsDecode) {
    Establish();
    peer->writeChunk = 1;
    for (int i = 0; i < 3; ++i) peer->Send(MakeVariant("slow" + std::to_string(i), i + 1));
    ASSERT_TRUE(PumpUntil([&] { return messages.size() == 3; }, 20000));
    peer->writeChunk = 1 << 20;
    for (int i = 0; i < 20; ++i) peer->Send(MakeVariant("fast" + std::to_string(i)));
    ASSERT_TRUE(PumpUntil([&] { return messages.size() == 23; }));
    EXPECT_EQ(MessageIds()[0], "slow0");
    EXPECT_EQ(MessageIds()[22], "fast19");
    EXPECT_TRUE(errors.empty());
}

TEST_F(LoopbackSession, PingsAreAnsweredAndNeitherPingsNorPongsReachTheGame) {
    Establish();
    MsgNetwork::PeerPing ping;
    ping.set_idx(777);
    peer->Send(ping);
    peer->Send(MsgNetwork::PeerPong());
    peer->Send(MakeVariant("after"));
    ASSERT_TRUE(PumpUntil([&] { return !peer->pongsReceived.empty() && !messages.empty(); }));
    EXPECT_EQ(peer->pongsReceived, (std::vector<std::int64_t>{777}));
    EXPECT_EQ(MessageIds(), (std::vector<std::string>{"after"}));
    EXPECT_EQ(conn->Logger.ReceivedPackets, 3);  // pings and pongs are counted
}

// The keep-alive runs for the whole session: once the first pings have been exchanged, the
// client's side of a ping round trip, its own ping and its answer to the server's, takes nothing
// from the heap (only the connection's ticks are counted; the peer runs on this thread too).
TEST_F(LoopbackSession, SteadyPingRoundTripsAllocateNothing) {
    Establish();
    std::uint64_t counted = 0;
    auto countedStep = [&] {
        peer->Poll();
        const std::uint64_t before = ThreadAllocations();
        conn->Tick(now);
        counted += ThreadAllocations() - before;
        Engine::Log::DeliverQueued();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    };
    auto roundTrips = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::size_t pings = peer->pingsReceived.size();
            const std::size_t pongs = peer->pongsReceived.size();
            Advance(25.1);  // silence: the client pings, the peer answers
            for (int step = 0; step < 20000; ++step) {
                countedStep();
                if (peer->pingsReceived.size() > pings && conn->GetState() == Connection::State::PING) break;
            }
            MsgNetwork::PeerPing ping;
            ping.set_idx(1000 + i);
            peer->Send(ping);  // the server's ping, answered by the client
            for (int step = 0; step < 20000 && peer->pongsReceived.size() == pongs; ++step) countedStep();
            ASSERT_EQ(peer->pingsReceived.size(), pings + 1);
            ASSERT_EQ(peer->pongsReceived.size(), pongs + 1);
            ASSERT_EQ(peer->pongsReceived.back(), 1000 + i);
        }
    };
    roundTrips(2);
    counted = 0;
    roundTrips(4);
    EXPECT_EQ(counted, 0u);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(LoopbackSession, SilenceBringsAPingAndAMissingReplyATransparentReconnect) {
    Establish();
    peer->answerPings = false;
    now.wallTicks -= 36000000000LL;  // the wall clock jumps back an hour: deadlines do not care
    Advance(24.9);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_TRUE(peer->pingsReceived.empty());
    Advance(0.2);
    ASSERT_TRUE(PumpUntil([&] { return !peer->pingsReceived.empty(); }));
    EXPECT_EQ(peer->pingsReceived[0], now.wallTicks);
    EXPECT_EQ(conn->GetState(), Connection::State::WAIT);

    Advance(5.1);
    ASSERT_TRUE(PumpUntil([&] { return established == 2 || !errors.empty(); }));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(peer->reconnects, 1);
    EXPECT_EQ(peer->handshakes, 1);

    // The session goes on; a wake-up shortens the wait to 2 s.
    conn->Send(Msg("still here"));
    ASSERT_TRUE(PumpUntil([&] { return messages.size() == 1; }));
    conn->WakeUp(now);
    ASSERT_TRUE(PumpUntil([&] { return peer->pingsReceived.size() == 2; }));
    Advance(2.1);
    ASSERT_TRUE(PumpUntil([&] { return established == 3 || !errors.empty(); }));
    EXPECT_EQ(peer->reconnects, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LoopbackSession, APeerThatClosesIsReconnectedAtOnce) {
    Establish();
    peer->DropNow(/*reset*/ false);  // an orderly close: the client's read sees the end of the stream
    ASSERT_TRUE(PumpUntil([&] { return established == 2 || !errors.empty(); }));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(peer->reconnects, 1);
    conn->Send(Msg("back"));
    ASSERT_TRUE(PumpUntil([&] { return messages.size() == 1; }));
}

// The socket is watched between frames: what arrives while no frame runs is read by the next
// frame's one tick, also after a transparent reconnect (a new socket, a new watcher), and an end
// of the stream or a reset seen that way starts the reconnect in that tick.
TEST_F(LoopbackSession, WhatArrivesBetweenFramesIsReadByTheNextTick) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "orderly close");
        messages.clear();
        established = 0;
        peer = std::make_unique<LoopbackPeer>(TestSettings(), TestKey());
        conn->Disconnect();
        Establish();
        for (int i = 0; i < 20; ++i) Step();
        EXPECT_FALSE(conn->SessionOrNull()->ReadPending());  // nothing arrives, nothing to read

        peer->Send(MakeVariant("between"));
        peer->Poll();  // written now; no frame runs while it travels
        ASSERT_TRUE(WaitUntilReadPending());
        conn->Tick(now);
        EXPECT_EQ(MessageIds(), (std::vector<std::string>{"between"}));
        EXPECT_FALSE(conn->SessionOrNull()->ReadPending());

        peer->DropNow(reset);
        ASSERT_TRUE(WaitUntilReadPending());
        conn->Tick(now);
        const TcpSession::State state = conn->SessionOrNull()->GetState();  // the reconnect began in that tick
        EXPECT_TRUE(state == TcpSession::State::RECONNECT || state == TcpSession::State::WAIT_RECONNECT)
            << TcpSession::ToString(state);
        ASSERT_TRUE(PumpUntil([&] { return established == 2 || !errors.empty(); }));

        peer->Send(MakeVariant("after reconnect"));
        peer->Poll();
        ASSERT_TRUE(WaitUntilReadPending());
        conn->Tick(now);
        EXPECT_EQ(MessageIds(), (std::vector<std::string>{"between", "after reconnect"}));
        EXPECT_TRUE(errors.empty());
    }
}

// Closing or destroying the session stops its watcher wherever it waits: in its poll on an idle
// socket, or signalled and waiting for a read that never comes.
TEST_F(LoopbackSession, TeardownStopsTheWatcherWhereverItWaits) {
    Establish();
    conn->Disconnect();  // watcher blocked in its poll
    EXPECT_EQ(disconnects, 1);

    established = 0;
    Establish();
    peer->Send(MakeVariant("unread"));
    peer->Poll();
    ASSERT_TRUE(WaitUntilReadPending());
    conn->Disconnect();  // watcher signalled, waiting for the read
    EXPECT_EQ(disconnects, 2);
    EXPECT_TRUE(messages.empty());

    established = 0;
    Establish();
    conn.reset();  // destroyed with its watcher blocked in its poll
    established = 0;
    Establish();
    EXPECT_TRUE(errors.empty());
}

// A server that takes the block but closes, or never answers it, ends the session through the
// error path: at once when it closes, after the 5 s reply deadline when it stays silent.
TEST_F(LoopbackSession, AHandshakeOrReconnectLeftUnansweredIsAConnectionError) {
    using Reply = LoopbackPeer::BlockReply;
    struct Case {
        const char* name;
        bool reconnect;
        Reply reply;
        const char* text;
    };
    const Case cases[] = {
        {"handshake closed", false, Reply::Close, "Socket closed by the server on state HANDSHAKE"},
        {"handshake silent", false, Reply::Silent, "No handshake answer within 5 s"},
        {"reconnect closed", true, Reply::Close, "Socket closed by the server on state WAIT_RECONNECT"},
        {"reconnect silent", true, Reply::Silent, "No reconnect answer within 5 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        established = 0;
        peer = std::make_unique<LoopbackPeer>(TestSettings(), TestKey());
        conn->Disconnect();
        if (c.reconnect) {
            Establish();
            peer->reconnectReply = c.reply;
            peer->DropNow(true);
            ASSERT_TRUE(PumpUntil([&] { return peer->reconnects == 1; }));
        } else {
            peer->handshakeReply = c.reply;
            conn->Connect("127.0.0.1", peer->Port());
            ASSERT_TRUE(PumpUntil([&] { return peer->handshakes == 1; }));
        }
        if (c.reply == Reply::Silent) {
            // Nothing before the deadline, however many frames pass.
            for (int i = 0; i < 50; ++i) Step();
            Advance(4.9);
            for (int i = 0; i < 50; ++i) Step();
            EXPECT_TRUE(errors.empty());
            Advance(0.2);
        }
        ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
        EXPECT_EQ(errors[0].code, ConnectionErrorCode::NetworkError);
        EXPECT_EQ(errors[0].text, c.text);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(established, c.reconnect ? 1 : 0);
        EXPECT_EQ(conn->SessionOrNull()->GetState(), TcpSession::State::DISCONNECTED);
    }
}

TEST_F(LoopbackSession, WakeUpWithoutASessionSendsNothing) {
    conn->WakeUp(now);
    EXPECT_EQ(conn->QueuedCount(), 0u);
    EXPECT_EQ(conn->GetState(), Connection::State::NONE);
}

TEST_F(LoopbackSession, DroppedSocketMidRecordReconnectsAndDeliversEverythingOnce) {
    Establish();
    peer->DropAfter(20);  // inside the first echo record
    for (const char* id : {"A", "B", "C"}) conn->Send(Msg(id));
    ASSERT_TRUE(PumpUntil([&] { return peer->reconnects == 1; }));
    conn->Send(Msg("D"));
    ASSERT_TRUE(PumpUntil([&] { return messages.size() >= 4 || !errors.empty(); }));
    for (int i = 0; i < 50; ++i) Step();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(established, 2);
    EXPECT_EQ(MessageIds(), (std::vector<std::string>{"A", "B", "C", "D"}));
    ASSERT_EQ(peer->received.size(), 4u);
    EXPECT_EQ(peer->receivedIds, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_GE(peer->duplicates, 1);  // A reached the peer before the drop and came again
}

TEST_F(LoopbackSession, ReconnectAnswersThatAreNotAnAcceptanceEndTheSession) {
    for (const auto policy : {LoopbackPeer::ReconnectPolicy::Decline, LoopbackPeer::ReconnectPolicy::WrongMagic,
                              LoopbackPeer::ReconnectPolicy::WrongSession}) {
        SCOPED_TRACE(int(policy));
        errors.clear();
        established = 0;
        peer = std::make_unique<LoopbackPeer>(TestSettings(), TestKey());
        conn->Disconnect();
        Establish();
        peer->reconnectPolicy = policy;
        peer->DropNow(true);
        ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
        EXPECT_EQ(errors[0].code, ConnectionErrorCode::ReonnectError);
        EXPECT_EQ(errors[0].text, "Reconnect failed");
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(conn->SessionOrNull()->GetState(), TcpSession::State::DISCONNECTED);
    }
}

TEST_F(LoopbackSession, HandshakeAndStreamFaultsAreProtocolErrors) {
    struct Case {
        const char* name;
        std::function<void(LoopbackPeer&)> setUp;
        bool establishes;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"handshake refused", [](LoopbackPeer& p) { p.handshakeResult = 2; }, false, "Handshake refused"},
        {"handshake unknown", [](LoopbackPeer& p) { p.handshakeResult = 0; }, false, "Handshake refused"},
        {"other first message", [](LoopbackPeer& p) { p.answerHandshake = false; }, false, "Expected SessionHandshakeOut"},
        {"garbage after establishment", [](LoopbackPeer&) {}, true, "Protocol stream broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        established = 0;
        peer = std::make_unique<LoopbackPeer>(TestSettings(), TestKey());
        c.setUp(*peer);
        conn->Disconnect();
        conn->Connect("127.0.0.1", peer->Port());
        ASSERT_TRUE(PumpUntil([&] { return established > 0 || !errors.empty(); }));
        if (c.establishes) {
            ASSERT_EQ(established, 1);
            std::vector<std::uint8_t> junk(64);
            for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = std::uint8_t(i * 37 + 11);
            peer->SendRaw(junk);
            ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
        }
        EXPECT_EQ(established, c.establishes ? 1 : 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, ConnectionErrorCode::InvalidProtocol);
        EXPECT_NE(errors[0].text.find(c.text), std::string::npos) << errors[0].text;
    }
}

TEST_F(LoopbackSession, SlowReaderGetsTheWholeStreamIntact) {
    Establish();
    peer->echo = false;
    peer->stalled = true;
    constexpr int kCount = 600;
    for (int i = 0; i < kCount; ++i) conn->Send(Msg("bulk" + std::to_string(i), 32 * 1024));
    std::size_t maxPending = 0;
    for (int i = 0; i < 5; ++i) {
        Step();
        maxPending = std::max(maxPending, conn->SessionOrNull()->PendingWriteBytes());
    }
    // ~19 MiB cannot all fit into the socket buffers: the rest waits, in order, for later ticks.
    EXPECT_GT(maxPending, 0u);
    EXPECT_TRUE(errors.empty());
    peer->stalled = false;
    peer->readChunk = 64 * 1024;
    ASSERT_TRUE(PumpUntil([&] { return peer->received.size() == std::size_t(kCount) || peer->protocolErrors > 0; }, 20000));
    EXPECT_EQ(peer->protocolErrors, 0);
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(static_cast<const Variant&>(*peer->received[std::size_t(i)]).id(), "bulk" + std::to_string(i));
    }
    EXPECT_EQ(conn->SessionOrNull()->PendingWriteBytes(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LoopbackSession, ResolveAndConnectFailuresAreNetworkErrors) {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&addr), &len);
    const int closedPort = ntohs(addr.sin_port);
    ::close(probe);

    conn->Connect("127.0.0.1", closedPort);
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0].code, ConnectionErrorCode::NetworkError);
    EXPECT_EQ(errors[0].text, Engine::Format("Connect to 127.0.0.1:{0} failed. Socket error ConnectionRefused", closedPort));

    errors.clear();
    // Not a valid host name, so the resolver refuses it without asking a name server.
    conn->Connect("no such host!", 1);
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }, 30000));
    EXPECT_EQ(errors[0].code, ConnectionErrorCode::NetworkError);
    EXPECT_EQ(errors[0].text, "[ConnectInternal] Can't resolve the no such host!");
}

TEST_F(LoopbackSession, DisconnectKeepsTheQueueForTheNextSessionAndDropsLateErrors) {
    // Closed while connecting: the completion finds the session closed and reports nothing.
    conn->Connect("127.0.0.1", peer->Port());
    conn->Disconnect();
    EXPECT_EQ(disconnects, 1);
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(established, 0);

    Establish();
    conn->Disconnect();
    EXPECT_EQ(disconnects, 2);
    conn->Send(Msg("next session"));
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(conn->QueuedCount(), 1u);
    conn->Connect("127.0.0.1", peer->Port());
    ASSERT_TRUE(PumpUntil([&] { return peer->received.size() == 1; }));
    EXPECT_EQ(peer->handshakes, 2);
    EXPECT_EQ(peer->receivedIds, (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(errors.empty());
}
