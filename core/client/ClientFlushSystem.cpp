/*
 * Hands the frame's queued commands to the link in the presentation group; an empty accessor or a
 * null client makes the update do nothing.
 */
#include "core/client/ClientFlushSystem.h"

#include <utility>

#include "core/client/ServerClient.h"
#include "engine/ecs/World.h"

namespace Varko::Client {

ClientFlushSystem::ClientFlushSystem(ClientAccessor client)
    : Engine::SystemBase(Engine::SystemGroup::Presentation), client(std::move(client)) {
    SetAlwaysUpdate(true);
}

void ClientFlushSystem::OnUpdate(const Engine::WorldTime&) {
    if (ServerClient* current = client ? client() : nullptr) current->FlushCommandBuffer();
}

}  // namespace Varko::Client
