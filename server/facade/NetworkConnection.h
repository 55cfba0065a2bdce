#pragma once
// The facade's link over the real keep-alive connection.

#include <memory>
#include <string>

#include "server/facade/IConnection.h"
#include "server/network/SessionSettings.h"

namespace BrisenKovald::Network {
class Connection;
}

namespace BrisenKovald::Server {

/// Adapts `Network::Connection` to the facade's seam: commands go straight through, and the
/// connection's four events reach the bound handler, receive times turned into `LocalTime`.
class NetworkConnection final : public IConnection {
public:
    /// A connection with trace logging off.
    explicit NetworkConnection(const Network::SessionSettings& settings);
    ~NetworkConnection() override;
    NetworkConnection(const NetworkConnection&) = delete;
    NetworkConnection& operator=(const NetworkConnection&) = delete;

    void Bind(IConnectionHandler& handler) override;
    void Connect(const std::string& address, std::int32_t port) override;
    void Disconnect() override;
    void Send(std::shared_ptr<const google::protobuf::Message> message) override;
    void Tick(const Network::NetworkTime& now) override;
    void WakeUp(const Network::NetworkTime& now) override;
    [[nodiscard]] bool ReceivePending() const override;

    [[nodiscard]] Network::Connection& Connection() { return *m_connection; }

private:
    std::unique_ptr<Network::Connection> m_connection;
    IConnectionHandler* m_handler = nullptr;
};

}  // namespace BrisenKovald::Server
