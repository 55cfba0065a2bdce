#pragma once
// A composed-client fixture whose log-in goes to the dev server's game server, run in this process
// and polled with every frame, instead of the fixture's scripted peer.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tests/game/GameTestFixture.h"
#include "tools/devserver/DevGameServer.h"

namespace VarkoTest {

class InProcessDevServerTest : public GameTest {
protected:
    ~InProcessDevServerTest() override {
        // The client's session goes before the server that answers it.
        ShutDownClient();
    }

    /// Starts the game server for `player` (its log-in token the fixture's) and points the
    /// environment's game port at it.
    void StartDevServer(Varko::DevServer::DevPlayer player) {
        player.loginToken = web.Environment().token;
        devServer = std::make_unique<Varko::DevServer::DevGameServer>(session, SharedServerKey(), 0, std::move(player));
        Varko::Testing::LoginEnvironment environment = web.Environment();
        environment.host = "127.0.0.1";
        environment.ports = {"tcp:" + std::to_string(devServer->Port())};
        environment.externalResourcesBaseUrl = resources.BaseUrl();
        web.SetLoginEnvironment(environment);
    }

    /// Frames, the game server polled with each, until `done` or the fixture's limit.
    bool Until(const std::function<bool()>& done) {
        return RunUntil([&] {
            devServer->Poll();
            return done();
        });
    }

    std::unique_ptr<Varko::DevServer::DevGameServer> devServer;
};

}  // namespace VarkoTest
