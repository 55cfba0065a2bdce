#pragma once
// Feeds events straight into a server client's buffer, for events the link never produces (such
// as a creation without its update), and tells whether an aspect's item class has its actor yet.

#include <utility>

#include "core/client/AspectItemClassAttribute.h"
#include "core/client/ServerClient.h"

namespace Varko::Client {

struct ServerClientTestAccess {
    static void Enqueue(ServerClient& client, ServerClient::IServerEvent event) {
        client.eventBuffer.push_back(std::move(event));
    }
    /// Whether an actor is registered for the item class declared on `A`.
    template <typename A>
    static bool HasActorFor(const ServerClient& client) {
        const auto clazz = TryGetAspectItemClass<A>();
        return clazz && client.actors.contains(*clazz);
    }
};

}  // namespace Varko::Client
