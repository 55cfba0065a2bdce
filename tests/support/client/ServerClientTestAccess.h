#pragma once
// Feeds events straight into a server client's buffer, for events the link never produces (such
// as a creation without its update).

#include <utility>

#include "core/client/ServerClient.h"

namespace Varko::Client {

struct ServerClientTestAccess {
    static void Enqueue(ServerClient& client, ServerClient::IServerEvent event) {
        client.eventBuffer.push_back(std::move(event));
    }
};

}  // namespace Varko::Client
