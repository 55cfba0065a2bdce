/*
 * Owns the current session, queues outgoing messages and keeps the link alive with pings. `Tick`
 * drives it: it checks the ping timer, drains the queue, ticks the session and checks the deadline
 * for a handshake or reconnect answer. Session events come back through the handlers, which re-arm
 * the timer and pass events to the subscribers. Any of those may call `Connect` or `Disconnect`,
 * so replaced sessions wait in `m_retired` until the next `Tick`.
 */
#include "server/network/Connection.h"

#include <google/protobuf/message.h>

#include "engine/Format.h"
#include "engine/Log.h"
#include "server/network/TcpSession.h"

namespace BrisenKovald::Network {

Connection::Connection(bool debug, SessionSettings settings, SessionCodec::MessageFactory factory)
    : Logger("[Connection]"), m_settings(std::move(settings)), m_factory(std::move(factory)) {
    Logger.OnErrorMessage.Add([](const std::string& line) { Engine::Log::Error(line); });
    Logger.OnDebugMessage.Add([](const std::string& line) { Engine::Log::Info(line); });
    if (debug) Logger.OnTraceMessage.Add([](const std::string& line) { Engine::Log::Info(line); });
}

Connection::~Connection() = default;

void Connection::Connect(const std::string& address, std::int32_t port) {
    if (session) m_retired.push_back(std::move(session));
    // The callbacks capture `this`, so the connection must stay at the same address while a
    // session can still call them.
    session = std::make_unique<TcpSession>([this] { SessionEstablishedHandler(); },
                                           [this](const ConnectionException& ex) { ErrorHandler(ex); },
                                           [this](const MessagePtr& msg) { MessageHandler(msg); },
                                           [this] { DisconnectHandler(); }, Logger, m_settings, m_factory);
    // Pings and pongs end in the message handler, which keeps none of them.
    session->Codec().ReuseReceived(*MsgNetwork::PeerPing::descriptor());
    session->Codec().ReuseReceived(*MsgNetwork::PeerPong::descriptor());
    session->Connect(address, port);
}

void Connection::Disconnect() {
    Logger.Debug(" Disconnect");
    // `NONE` stops the ping timer and makes `WakeUp` do nothing.
    state = State::NONE;
    if (session) {
        session->Close();
        // Disconnect may be called from inside one of the session's handlers: keep the object
        // alive until that call has returned.
        m_retired.push_back(std::move(session));
    }
}

void Connection::Send(std::shared_ptr<const google::protobuf::Message> msg) {
    // Only queues: without a session the message waits until a `Tick` finds one. A null message is
    // dropped.
    if (msg) outQueue.push_back(std::move(msg));
}

void Connection::Tick(const NetworkTime& now) {
    m_now = now;
    m_retired.clear();
    if (!session) return;
    // In `PING` an expired time means a ping is due; in `WAIT` it means the reply is overdue.
    if (state != State::NONE && nextEventTime < now.monotonicSeconds) {
        if (state == State::WAIT) {
            Logger.Trace(" Ping reply timeout -> reconnect");
            // The timer rests until the session is established again or a message arrives.
            state = State::NONE;
            session->Reconnect();
        } else {
            makePing(waitMessageRegular);
        }
    }
    // A handler run by a call below may replace or drop the session, so the pointer is compared
    // before each further use. The old session stays alive in `m_retired`, so a new one cannot
    // take its address and pass for it. Unsent messages remain queued.
    TcpSession* current = session.get();
    while (outHead < outQueue.size() && session.get() == current) {
        // Taking the message out of the queue also gives up the queue's share in it, which lets
        // `makePing` and `MessageHandler` reuse their message objects.
        const auto msg = std::move(outQueue[outHead++]);
        current->Send(*msg);
        Logger.OnSent(*msg);
    }
    // Sent slots stay in place until the whole queue has drained, so nothing is shifted per
    // message.
    if (outHead == outQueue.size()) {
        outQueue.clear();
        outHead = 0;
    }
    if (session.get() == current) current->Tick();
    if (session.get() == current) CheckAnswerDeadline(*current);
}

void Connection::CheckAnswerDeadline(TcpSession& current) {
    // The handshake's and a reconnect's answer get the reply deadline of the keep-alive: a server
    // that accepts the socket but never answers (stopped, overloaded, not a game server) ends in
    // the error path like any other failure, never in a silent wait.
    const std::uint64_t awaited = current.AwaitedAnswer();
    if (awaited == 0) {
        m_awaitedAnswer = 0;
        return;
    }
    // A changed value means a new answer is awaited and starts its own deadline. With a wait of 10
    // s, one first seen at 100 s fails on the first tick after 110 s.
    if (awaited != m_awaitedAnswer) {
        m_awaitedAnswer = awaited;
        m_answerDeadline = m_now.monotonicSeconds + waitMessageRegular;
        return;
    }
    if (m_now.monotonicSeconds <= m_answerDeadline) return;
    // Cleared before `Fail`, so an answer still awaited afterwards gets a new deadline instead of
    // failing again on the next tick.
    m_awaitedAnswer = 0;
    const bool reconnect = current.GetState() == TcpSession::State::WAIT_RECONNECT;
    Logger.Trace(reconnect ? " Reconnect answer timeout" : " Handshake answer timeout");
    current.Fail(ConnectionException(
        ConnectionErrorCode::NetworkError,
        Engine::Format("No {0} answer within {1} s", reconnect ? "reconnect" : "handshake", waitMessageRegular)));
}

void Connection::WakeUp(const NetworkTime& now) {
    // The deadline in `makePing` counts from `m_now`, which may be old if no tick has run for a
    // while.
    m_now = now;
    if (state == State::NONE) {
        Logger.Trace(" WakeUp skipped, because not connected");
        return;
    }
    Logger.Debug(" WakeUp");
    makePing(waitMessageWakeUp);
}

void Connection::makePing(double interval) {
    const double deadline = m_now.monotonicSeconds + interval;
    if (state == State::WAIT) {
        // A ping is already out, so no second one is sent and the deadline can only move closer:
        // with 100 s pending, 95 s replaces it and 105 s does not. Repeated wake-ups cannot
        // postpone the timeout.
        if (deadline < nextEventTime) nextEventTime = deadline;
        return;
    }
    state = State::WAIT;
    nextEventTime = deadline;
    Logger.Trace(" Send ping");
    // A ping still queued (no session ticks) is left as it was.
    if (!m_ping || m_ping.use_count() != 1) m_ping = std::make_shared<MsgNetwork::PeerPing>();
    m_ping->set_idx(m_now.wallTicks);
    Send(m_ping);
}

void Connection::schedulePing() {
    state = State::PING;
    nextEventTime = m_now.monotonicSeconds + pingInterval;
}

void Connection::SessionEstablishedHandler() {
    Logger.Debug(" OnSessionEstablished");
    // Armed before the subscribers run, so that a `Disconnect` from one of them leaves the state
    // at `NONE`.
    schedulePing();
    OnEstablished.Invoke();
}

void Connection::MessageHandler(const MessagePtr& msg) {
    Logger.OnReceive(*msg);
    // Any message shows that the link is alive, not just a pong: it ends a pending wait and moves
    // the next ping a full interval away.
    schedulePing();
    if (const auto* ping = dynamic_cast<const MsgNetwork::PeerPing*>(msg.get())) {
        if (!m_pong || m_pong.use_count() != 1) m_pong = std::make_shared<MsgNetwork::PeerPong>();
        // The ping's index goes back unchanged; on the pinging side it is the send time from which
        // the round time is computed.
        m_pong->set_idx(ping->idx());
        Send(m_pong);
        return;
    }
    if (const auto* pong = dynamic_cast<const MsgNetwork::PeerPong*>(msg.get())) {
        if (Logger.TraceEnabled()) {
            Logger.Trace(Engine::Format(" Pong reply. Round time {0} ticks", m_now.wallTicks - pong->idx()));
        }
        return;
    }
    OnMessage.Invoke(msg, m_now.wallTicks);
}

void Connection::ErrorHandler(const ConnectionException& ex) { OnError.Invoke(ex.Code(), std::string(ex.what())); }

void Connection::DisconnectHandler() { OnDisconnect.Invoke(); }

}  // namespace BrisenKovald::Network
