#pragma once
// The seam between the server facade and the link below it.

#include <cstdint>
#include <memory>
#include <string>

#include "server/facade/LocalTime.h"
#include "server/network/ConnectionErrorCode.h"
#include "server/network/NetworkTime.h"

namespace google::protobuf {
class Message;
}

namespace BrisenKovald::Server {

/// What the link reports to the facade. Called on the main thread only, from inside
/// `IConnection::Tick` and `IConnection::Disconnect`.
class IConnectionHandler {
public:
    virtual ~IConnectionHandler() = default;

    /// The session was established (first time, or again after a transparent reconnect).
    virtual void OnEstablished() = 0;
    /// A received message (never a ping or pong), with the instant it was handed up. The facade
    /// owns the message from here on and may take it apart.
    virtual void OnMessage(std::shared_ptr<google::protobuf::Message> message, LocalTime receiveTime) = 0;
    /// The link failed; the session is closed, and no disconnect report follows.
    virtual void OnError(Network::ConnectionErrorCode code, const std::string& message) = 0;
    /// The session was closed on request.
    virtual void OnDisconnect() = 0;
};

/// The keep-alive link as the facade drives it: the real one wraps `Network::Connection`, tests
/// script a fake.
class IConnection {
public:
    virtual ~IConnection() = default;

    /// Sets the one receiver of the link's reports (the facade, at its construction).
    virtual void Bind(IConnectionHandler& handler) = 0;
    /// Makes a new session to `address`:`port` and starts connecting it.
    virtual void Connect(const std::string& address, std::int32_t port) = 0;
    /// Closes the session; `OnDisconnect` runs before this returns when there was one.
    virtual void Disconnect() = 0;
    /// Queues a message for the next tick.
    virtual void Send(std::shared_ptr<const google::protobuf::Message> message) = 0;
    /// Keep-alive, writing the queued messages, reading and decoding; reports arrive in here.
    virtual void Tick(const Network::NetworkTime& now) = 0;
    /// The application resumed: check the link with a short ping.
    virtual void WakeUp(const Network::NetworkTime& now) = 0;
    /// Whether something has arrived that the next tick reads: the link's socket is watched
    /// between ticks. A test whose peer writes from the test's own thread runs its next frame
    /// once this holds, as a frame after a real pause would find the bytes there.
    [[nodiscard]] virtual bool ReceivePending() const { return false; }
};

}  // namespace BrisenKovald::Server
