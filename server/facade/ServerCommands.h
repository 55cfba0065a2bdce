#pragma once
// The commands the game hands to the server facade: the whole way in.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace google::protobuf {
class Message;
}

namespace BrisenKovald::Server {

/// Open the link.
struct ServerCommand_Connect {
    std::string addr;  // host name or address
    std::int32_t port = 0;
};

/// Close the link.
struct ServerCommand_Disconnect {};

/// Send one message. The game builds it, hands it over and does not touch it again.
struct ServerCommand_SendMessage {
    std::shared_ptr<const google::protobuf::Message> message;  // never null in a queued command
};

/// One command, copied into and out of the facade's queue.
using IServerCommand = std::variant<ServerCommand_Connect, ServerCommand_Disconnect, ServerCommand_SendMessage>;

}  // namespace BrisenKovald::Server
