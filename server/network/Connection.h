#pragma once
// The link to the game server as the server facade uses it: the outgoing queue, one TCP session
// at a time, the keep-alive (a ping after 25 s without a received message; a transparent
// reconnect when nothing at all arrives within 5 s of it, or 2 s after waking up), the same 5 s
// deadline for the answer to the handshake and to a reconnect (a connection error when it
// passes), answers to the server's pings, and every other received message handed upward with
// its receive time.
//
// Main thread only. Time comes in through `Tick` and `WakeUp` (see `NetworkTime`).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "server/network/ConnectionErrorCode.h"
#include "server/network/ConnectionException.h"
#include "server/network/NetworkLog.h"
#include "server/network/NetworkTime.h"
#include "server/network/SessionCodec.h"
#include "server/network/SessionSettings.h"

namespace google::protobuf {
class Message;
}

namespace BrisenKovald::Network {

class TcpSession;

class Connection final {
public:
    enum class State : std::int32_t {
        NONE = 0,  ///< no timer
        PING = 1,  ///< waiting until the next ping is due
        WAIT = 2,  ///< a ping is out; waiting for any message
    };

    using MessagePtr = std::shared_ptr<google::protobuf::Message>;

    /// `debug` routes trace lines to the engine log as well.
    Connection(bool debug, SessionSettings settings, SessionCodec::MessageFactory factory = {});
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// A new session with new keys. An earlier session is not closed by it.
    void Connect(const std::string& address, std::int32_t port);
    /// Stops the keep-alive and closes the session (raising `OnDisconnect` before returning).
    void Disconnect();
    /// Queues the message; it is handed to the session at the next tick.
    void Send(std::shared_ptr<const google::protobuf::Message> msg);
    /// Keep-alive timer, then the queue, then the session's own tick.
    void Tick(const NetworkTime& now);
    /// The application resumed from pause: ping with a 2 s reply deadline.
    void WakeUp(const NetworkTime& now);

    [[nodiscard]] State GetState() const noexcept { return state; }
    [[nodiscard]] double NextEventTime() const noexcept { return nextEventTime; }
    [[nodiscard]] std::size_t QueuedCount() const noexcept { return outQueue.size() - outHead; }
    [[nodiscard]] TcpSession* SessionOrNull() const noexcept { return session.get(); }

    /// (Re-)established: after the handshake and after every accepted reconnect.
    Engine::Event<> OnEstablished;
    /// A received message and its receive time (local wall-clock ticks).
    Engine::Event<const MessagePtr&, std::int64_t> OnMessage;
    Engine::Event<ConnectionErrorCode, const std::string&> OnError;
    Engine::Event<> OnDisconnect;

    const double pingInterval = 25.0;
    const double waitMessageRegular = 5.0;
    const double waitMessageWakeUp = 2.0;

    NetworkLog Logger;

private:
    void makePing(double interval);
    void CheckAnswerDeadline(TcpSession& current);
    void schedulePing();
    void SessionEstablishedHandler();
    void MessageHandler(const MessagePtr& msg);
    void ErrorHandler(const ConnectionException& ex);
    void DisconnectHandler();

    SessionSettings m_settings;
    SessionCodec::MessageFactory m_factory;
    State state = State::NONE;
    double nextEventTime = 0.0;
    /// Oldest first from `outHead`; emptied (keeping its capacity) whenever a tick has sent it all.
    std::vector<std::shared_ptr<const google::protobuf::Message>> outQueue;
    std::size_t outHead = 0;
    /// The keep-alive's own messages, reused once sent: the session encodes a message when it is
    /// handed over and keeps nothing of it.
    std::shared_ptr<MsgNetwork::PeerPing> m_ping;
    std::shared_ptr<MsgNetwork::PeerPong> m_pong;
    std::unique_ptr<TcpSession> session;
    /// Sessions dropped while one of their handlers may still be running; freed at the next tick.
    std::vector<std::unique_ptr<TcpSession>> m_retired;
    NetworkTime m_now;
    /// The session's attempt whose answer the deadline below is for (0: none).
    std::uint64_t m_awaitedAnswer = 0;
    double m_answerDeadline = 0.0;
};

}  // namespace BrisenKovald::Network
