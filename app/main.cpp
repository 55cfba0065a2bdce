// varko-client: runs the client's frame loop in real time until Ctrl-C, SIGTERM or a quit.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "app/ClientOptions.h"
#include "app/ConsoleButtons.h"
#include "core/config/ConfigFile.h"
#include "game/Game.h"
#include "game/GameOptions.h"
#include "game/loading/StartupTemplates.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/SystemInfo.h"
#include "engine/ecs/World.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"

namespace {

std::atomic<bool> g_stop{false};

extern "C" void OnStopSignal(int) { g_stop.store(true); }

// The device's memory, for the low-memory report and the bundles' graphics scale.
int SystemMemoryMb() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kilobytes = 0;
    while (meminfo >> key >> kilobytes) {
        if (key == "MemTotal:") return static_cast<int>(kilobytes / 1024);
        meminfo.ignore(256, '\n');
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Varko::App;
    ClientOptions options;
    Varko::GameOptions gameOptions;
    Engine::Json::Value config = Engine::Json::Value::object();
    try {
        options = ParseClientOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.showHelp) {
            std::fputs(ClientUsage(), stdout);
            return 0;
        }
        if (options.configFile) config = Varko::Core::ReadConfigFile(*options.configFile);
        std::filesystem::path base = options.configFile ? options.configFile->parent_path() : std::filesystem::current_path();
        Varko::ReadGameOptions(config, base, gameOptions);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varko-client: %s\n%s", e.what(), ClientUsage());
        return 2;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    Engine::Log::SetMainThread();
    Engine::Application::SetDataDirectory(options.dataDirectory);
    Engine::Application::SetTargetFrameRate(30);
    Engine::Log::InfoF("[varko-client] version {0}", Engine::Application::Version());
    Engine::Log::InfoF("[varko-client] data folder {0}", options.dataDirectory.string());

    if (!Engine::StoredSettings::Shared().Open(options.dataDirectory)) {
        Engine::Log::Error("[varko-client] cannot open the stored settings");
    }

    {
        auto clock = std::make_shared<Engine::RealClock>();
        Engine::Player player(clock);
        Engine::World world;
        Engine::World::SetDefault(&world);
        world.AttachToPlayer(player);
        Engine::TweenManager::Default().AttachToPlayer(player);
        Engine::Http::AttachTo(player);
        // Settings set during a frame reach the disk together at its end.
        Engine::StoredSettings::Shared().AttachTo(player);

        gameOptions.clock = clock;
        Engine::SystemInfo::Current().systemMemorySize = SystemMemoryMb();
        if (gameOptions.allowConnectionParams) {
            Engine::Log::Warning("[varko-client] developer path on: a stored \"connectionParams\" connects directly");
        }
        Varko::Game::Configure(std::move(gameOptions));
        // The templates the bundles refer to by path, and the first scene: the loading screen (the
        // game's screens are built on top of it).
        Varko::Core::StartupTemplates::RegisterClient();

        Varko::Game::OnBeforeFirstSceneLoad();
        Engine::SceneManager::LoadScene(0);
        // Nothing awaits it: a failure reaches the log as an exception entry and opens the panic pop-up.
        (void)Varko::Game::OnAfterFirstSceneLoad();

        // Enter presses the open dialog's button (the reconnect pop-up, for one).
        Varko::App::ConsoleButtons console(player);
        player.RunRealtime(g_stop);

        Engine::Log::Info("[varko-client] quitting");
        Engine::Application::RaiseQuitting();
        Engine::Http::AbortAll();
    }
    // After the world (its systems hold managers of the context) and the player (the scene
    // objects' hooks reach the context).
    Varko::Game::Shutdown();
    Engine::StoredSettings::Shared().Close();
    // Non-zero after a panic (the panic pop-up's quit, or a panic that could not be shown).
    return Engine::Application::ExitCode();
}
