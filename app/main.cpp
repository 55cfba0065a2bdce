// varko-client: runs the client's frame loop in real time until Ctrl-C, SIGTERM or a quit.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/ClientOptions.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/ecs/World.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/tween/Tween.h"

namespace {

std::atomic<bool> g_stop{false};

extern "C" void OnStopSignal(int) { g_stop.store(true); }

Engine::Json::Value ReadConfigFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read config file " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    Engine::Json::Value value = Engine::Json::Parse(text.str());
    if (!value.is_object()) throw std::runtime_error("config file " + path.string() + " is not a JSON object");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Varko::App;
    ClientOptions options;
    Engine::Json::Value config = Engine::Json::Value::object();
    try {
        options = ParseClientOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.showHelp) {
            std::fputs(ClientUsage(), stdout);
            return 0;
        }
        if (options.configFile) config = ReadConfigFile(*options.configFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varko-client: %s\n%s", e.what(), ClientUsage());
        return 2;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    Engine::Log::SetMainThread();
    Engine::Application::SetDataDirectory(options.dataDirectory);
    Engine::Application::SetTargetFrameRate(30);
    Engine::Log::InfoF("[varko-client] data folder {0}", options.dataDirectory.string());

    {
        Engine::Player player(std::make_shared<Engine::RealClock>());
        Engine::World world;
        Engine::World::SetDefault(&world);
        world.AttachToPlayer(player);
        Engine::TweenManager::Default().AttachToPlayer(player);
        Engine::Http::AttachTo(player);

        player.RunRealtime(g_stop);

        Engine::Log::Info("[varko-client] quitting");
        Engine::Application::RaiseQuitting();
        Engine::Http::AbortAll();
    }
    return 0;
}
