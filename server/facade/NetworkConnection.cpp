/*
 * Subscribes to the connection's four events once, at construction, and passes each command on
 * unchanged, so results return through those subscriptions and not as return values.
 */
#include "server/facade/NetworkConnection.h"

#include <utility>

#include "server/network/Connection.h"
#include "server/network/TcpSession.h"

namespace BrisenKovald::Server {

NetworkConnection::NetworkConnection(const Network::SessionSettings& settings)
    : m_connection(std::make_unique<Network::Connection>(/*debug=*/false, settings)) {
    // Each event reads `m_handler` afresh, since `Bind` can only come after construction; reports
    // before it are dropped.
    m_connection->OnEstablished.Subscribe([this] {
        if (m_handler != nullptr) m_handler->OnEstablished();
    });
    // A `wallTicks` of 621355968010000000, for example, arrives as one second past 1970-01-01.
    m_connection->OnMessage.Subscribe([this](const Network::Connection::MessagePtr& message, std::int64_t wallTicks) {
        if (m_handler != nullptr) m_handler->OnMessage(message, FromWallTicks(wallTicks));
    });
    m_connection->OnError.Subscribe([this](Network::ConnectionErrorCode code, const std::string& text) {
        if (m_handler != nullptr) m_handler->OnError(code, text);
    });
    m_connection->OnDisconnect.Subscribe([this] {
        if (m_handler != nullptr) m_handler->OnDisconnect();
    });
}

// Defined here because `unique_ptr` needs the complete `Network::Connection` to delete it, and the
// header only declares that class.
NetworkConnection::~NetworkConnection() = default;

// The handler is not owned and must outlive the reports; a later call replaces it.
void NetworkConnection::Bind(IConnectionHandler& handler) { m_handler = &handler; }

void NetworkConnection::Connect(const std::string& address, std::int32_t port) { m_connection->Connect(address, port); }

void NetworkConnection::Disconnect() { m_connection->Disconnect(); }

void NetworkConnection::Send(std::shared_ptr<const google::protobuf::Message> message) {
    m_connection->Send(std::move(message));
}

void NetworkConnection::Tick(const Network::NetworkTime& now) { m_connection->Tick(now); }

void NetworkConnection::WakeUp(const Network::NetworkTime& now) { m_connection->WakeUp(now); }

bool NetworkConnection::ReceivePending() const {
    // Null while there is no session, which counts as nothing pending.
    const Network::TcpSession* session = m_connection->SessionOrNull();
    return session != nullptr && session->ReadPending();
}

}  // namespace BrisenKovald::Server
