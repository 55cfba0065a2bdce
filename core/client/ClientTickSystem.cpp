/*
 * Runs the client's tick in the initialization group; an empty accessor is treated like a null
 * client, so nothing is called.
 */
#include "core/client/ClientTickSystem.h"

#include <utility>

#include "core/client/ServerClient.h"
#include "engine/ecs/World.h"

namespace Varko::Client {

ClientTickSystem::ClientTickSystem(ClientAccessor client)
    : Engine::SystemBase(Engine::SystemGroup::Initialization), client(std::move(client)) {
    SetAlwaysUpdate(true);
}

void ClientTickSystem::OnUpdate(const Engine::WorldTime&) {
    if (ServerClient* current = client ? client() : nullptr) current->Tick();
}

}  // namespace Varko::Client
