#pragma once
// A composed-client fixture whose log-in goes to the dev server's game server, run in this process
// and polled with every frame, instead of the fixture's scripted peer.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "tests/game/GameTestFixture.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/StartupBundles.h"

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

    /// Serves every bundle the dev server makes, as a run has them (a bundle the client asks for
    /// and does not find holds the loads behind it in its retries).
    void ServeDevServerBundles() {
        const Varko::DevServer::StartupBundleSet set = Varko::DevServer::WriteStartupBundles(root / "devserver");
        // The bundles of both art scales are the same bytes.
        const fs::path folder = set.externalBundles / (std::string(Varko::DevServer::kBundleVersion) + "_android") / "2x";
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            externalBundles.emplace_back(fs::relative(entry.path(), folder).generic_string(), bytes.str());
        }
        WriteBundles();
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
