/*
 * Keeps the cheat permission in step with the server: the latest permissions message wins, so it
 * can be withdrawn as well as granted.
 */
#include "core/config/PeerInfo.h"

#include <memory>

#include "core/client.pb.h"
#include "core/client/MessageCast.h"
#include "core/client/ServerClient.h"

namespace Varko::Core {

namespace MsgClient = ::com::brisenkovald::core::protocol::MsgClient;

PeerInfo::PeerInfo(Client::ServerClient& client) {
    // The handler captures `this`, so the object must stay at its address while the client can
    // call it.
    client.RegisterMessageHandler([this](const google::protobuf::Message& message) {
        std::unique_ptr<MsgClient::PeerPermissions> copy;
        if (const auto* permissions = Client::AsMessage(message, copy)) cheatsAllowed = permissions->cheats();
    });
}

}  // namespace Varko::Core
