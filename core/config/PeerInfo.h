#pragma once
// The server's permissions for this peer.

namespace Varko::Client {
class ServerClient;
}

namespace Varko::Core {

/// Whether the developer console may send cheats: follows every `PeerPermissions` message the
/// server sends (initially false). Made by the game context; registers its message handler with
/// the client at construction. Main thread only.
class PeerInfo final {
public:
    explicit PeerInfo(Client::ServerClient& client);

    [[nodiscard]] bool CheatsAllowed() const { return cheatsAllowed; }

private:
    bool cheatsAllowed = false;
};

}  // namespace Varko::Core
