#pragma once
// The per-frame system that lets the server client run, first thing in a frame.

#include <functional>

#include "engine/ecs/Fwd.h"

namespace Varko::Client {

class ServerClient;

/// Calls `ServerClient::Tick` in every frame (initialization group, updates although it selects
/// no entity). It holds no state: the client comes from the accessor at every update (the game
/// context's `Client`); a null client is skipped.
class ClientTickSystem final : public Engine::SystemBase {
public:
    using ClientAccessor = std::function<ServerClient*()>;
    explicit ClientTickSystem(ClientAccessor client);

protected:
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    ClientAccessor client;
};

}  // namespace Varko::Client
