// The frame the process pays: the client as the executable runs it (the composed client against
// varko-devserver started as its own program, as scripts/run does, with 0, 1,000 or 5,000 items of
// a long-played account), on the map with its HUD and nothing happening, in its real loop
// (`Player::RunRealtime`: 30 frames a second, sleeping between frames on a real clock).
//
//   BM_RealLoopIdle/items:N   CPU per frame from the process's own clock (getrusage: every thread
//                             of the client, the sleeps' wake-ups included) over a few seconds of
//                             the real loop; `thread_cpu_us` the main thread's share;
//                             `allocs_per_frame` the main thread's heap allocations per frame and
//                             `max_allocs_frame` the most in one frame, `frames_allocating` how
//                             many frames allocated at all (a timer's text composed once a
//                             second, a scheduled notification); `frame_cpu_median_us` and
//                             `frame_cpu_max_us` the main thread's CPU frame by frame (each the
//                             time from one frame's end to the next's, its sleep's wake-up
//                             included); `load_1m` the machine's
//                             load average when the row ran (the machine may be shared)
//   BM_BackToBackIdle/items:N the same client's frames run back to back, no sleep (warm caches):
//                             the main thread's CPU per frame
//   BM_RealLoopFloor          the same real loop with an empty player (no scene, no world, no
//                             session), run before any client: what sleeping and waking 30 times a
//                             second costs on this machine whatever the frame does; a real-loop
//                             row less this is the client's own share
//
//   bench_loop --benchmark_repetitions=5 --benchmark_report_aggregates_only
//
// VARKO_LOOP_SECONDS sets the measured window of a real-loop row (5 s by default);
// VARKO_LOOP_ECHO=1 shows the client's log. VARKO_LOOP_TRACE=FILE writes the call stack of every
// main-thread allocation in the real-loop windows to FILE, with a "=== frame N" line at each frame's
// end (the traced run is slow; its figures are not the client's); `scripts/alloc-sources FILE`
// then lists them frame by frame, by the feature that allocated.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ComposedClient.h"
#include "core/config/ConfigFile.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/SystemInfo.h"
#include "engine/ecs/World.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "game/Game.h"
#include "game/GameContext.h"
#include "game/GameOptions.h"
#include "game/loading/StartupTemplates.h"
#include "hud/navigation/NavigationManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using VarkoBench::ThreadCpuSeconds;
using VarkoBench::WallSeconds;

double ProcessCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}


double LoadAverage() {
    double load = 0;
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) load = 0;
        std::fclose(file);
    }
    return load;
}

/// The file of VARKO_LOOP_TRACE, or -1.
int TraceFile() {
    static const int fd = [] {
        const char* path = std::getenv("VARKO_LOOP_TRACE");
        return path != nullptr && *path != 0 ? ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }();
    return fd;
}

double WindowSeconds() {
    const char* text = std::getenv("VARKO_LOOP_SECONDS");
    const double seconds = text ? std::strtod(text, nullptr) : 0;
    return seconds > 0 ? seconds : 5.0;
}

/// varko-devserver as its own process, as scripts/run starts it.
class DevServerProcess {
public:
    DevServerProcess(const fs::path& folder, int items) : m_config(folder / "client-config.json") {
        fs::create_directories(folder);
        const std::string dataDir = (folder / "devserver").string();
        const std::string config = m_config.string();
        const std::string itemCount = std::to_string(items);
        const std::string log = (folder / "devserver.log").string();
        std::vector<std::string> args = {VARKO_DEVSERVER_PATH, "--data-dir", dataDir, "--config-out", config,
                                         "--items", itemCount, "--quiet-start"};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The dev server writes its configuration in one rename once its ports are open.
        const double deadline = WallSeconds() + 60;
        while (m_pid > 0 && !Ready() && WallSeconds() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~DevServerProcess() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    [[nodiscard]] bool Ready() const {
        std::error_code error;
        return fs::file_size(m_config, error) > 0 && !error;
    }
    [[nodiscard]] const fs::path& ConfigFile() const { return m_config; }

private:
    fs::path m_config;
    pid_t m_pid = -1;
};

/// The client composed as app/main.cpp composes it, on a real clock.
class RunningClient {
public:
    explicit RunningClient(int items)
        : m_items(items),
          m_folder(fs::temp_directory_path() / ("varko-loop-" + std::to_string(::getpid()) + "-" + std::to_string(items))),
          m_server((fs::remove_all(m_folder), m_folder), items) {
        Engine::Log::SetEcho(std::getenv("VARKO_LOOP_ECHO") != nullptr);
        if (!m_server.Ready()) return;
        Varko::GameOptions options;
        Varko::ReadGameOptions(Varko::Core::ReadConfigFile(m_server.ConfigFile()), m_folder, options);
        Engine::Application::SetDataDirectory(m_folder / "client");
        Engine::Application::SetTargetFrameRate(30);
        Engine::StoredSettings::Shared().Open(m_folder / "client");
        m_player = std::make_unique<Engine::Player>(m_clock);
        m_world = std::make_unique<Engine::World>();
        Engine::World::SetDefault(m_world.get());
        m_world->AttachToPlayer(*m_player);
        Engine::TweenManager::Default().AttachToPlayer(*m_player);
        Engine::Http::AttachTo(*m_player);
        Engine::StoredSettings::Shared().AttachTo(*m_player);
        options.clock = m_clock;
        Engine::SystemInfo::Current().systemMemorySize = 4000;
        m_logId = Engine::Log::MessageReceived().Subscribe([this](const std::string& message, const std::string&, Engine::LogType) {
            if (message.find("Gameplay loop started") != std::string::npos) m_looping = true;
        });
        Varko::Game::Configure(std::move(options));
        Varko::Core::StartupTemplates::RegisterClient();
        Varko::Game::OnBeforeFirstSceneLoad();
        Engine::SceneManager::LoadScene(0);
        (void)Varko::Game::OnAfterFirstSceneLoad();
        // The real loop until the gameplay loop runs, then a few seconds for the start-up's
        // windows and tweens to settle.
        RunFor([this] { return m_looping; }, 90);
        if (!m_looping) return;
        RunFor([] { return false; }, 5);
        const auto& stack = Varko::Game::Context().NavigationManager().ContentStack();
        m_onTheMap = !stack.empty() && stack.front().contentObject.Get() != nullptr &&
                     stack.front().contentObject.Get()->Name().find("GlobalMap") != std::string::npos;
        m_frameEnd = m_player->AddStageCallback(Engine::FrameStage::EndOfFrame, [this] { OnFrameEnd(); });
    }

    ~RunningClient() {
        if (m_logId != 0) Engine::Log::MessageReceived().Unsubscribe(m_logId);
        if (!m_player) return;
        Engine::Application::RaiseQuitting();
        VarkoBench::ShutDownComposedClient(m_world, m_player);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    RunningClient(const RunningClient&) = delete;
    RunningClient& operator=(const RunningClient&) = delete;

    [[nodiscard]] int Items() const { return m_items; }
    [[nodiscard]] bool OnTheMap() const { return m_onTheMap; }

    struct Window {
        std::int64_t frames = 0;
        double processCpu = 0;
        double threadCpu = 0;
        std::uint64_t allocations = 0;
        std::uint64_t maxFrameAllocations = 0;
        std::int64_t framesAllocating = 0;
        double medianFrameCpu = 0;  // the main thread's, frame by frame (a timer's second is one)
        double maxFrameCpu = 0;
    };

    /// `seconds` of the real loop; what the process and its main thread spent per frame.
    Window RealLoop(double seconds) {
        m_maxFrameAllocations = 0;
        m_framesAllocating = 0;
        m_frameCpu.clear();
        m_frameCpu.reserve(std::size_t(seconds * 240) + 64);  // no allocation in the frames measured
        double cpu = 0;
        double thread = 0;
        std::uint64_t allocations = 0;
        const std::int64_t frames = m_frames;
        // Counted from after the window's own stop callback is added (its allocations are ours).
        RunFor([] { return false; }, seconds, [&] {
            m_frameStartCpu = ThreadCpuSeconds();
            m_frameStartAllocations = VarkoBench::ThreadAllocationCount();
            cpu = ProcessCpuSeconds();
            thread = ThreadCpuSeconds();
            allocations = VarkoBench::ThreadAllocationCount();
            m_tracing = TraceFile() >= 0;
            if (m_tracing) VarkoBench::TraceThreadAllocations(TraceFile());
        });
        if (m_tracing) VarkoBench::TraceThreadAllocations(-1);
        m_tracing = false;
        Window window;
        window.frames = m_frames - frames;
        window.processCpu = ProcessCpuSeconds() - cpu;
        window.threadCpu = ThreadCpuSeconds() - thread;
        window.allocations = VarkoBench::ThreadAllocationCount() - allocations;
        window.maxFrameAllocations = m_maxFrameAllocations;
        window.framesAllocating = m_framesAllocating;
        if (!m_frameCpu.empty()) {
            std::sort(m_frameCpu.begin(), m_frameCpu.end());
            window.medianFrameCpu = m_frameCpu[m_frameCpu.size() / 2];
            window.maxFrameCpu = m_frameCpu.back();
        }
        return window;
    }

    /// One frame at once, no sleep before it; its main-thread CPU seconds.
    double BackToBackFrame() {
        const double start = ThreadCpuSeconds();
        m_player->RunFrame();
        return ThreadCpuSeconds() - start;
    }

private:
    /// The executable's loop (`RunRealtime`) until `done` or `seconds` have passed; `started` runs
    /// just before the loop.
    template <typename Done, typename Started = void (*)()>
    void RunFor(Done done, double seconds, Started started = [] {}) {
        std::atomic<bool> stop{false};
        const double deadline = WallSeconds() + seconds;
        const auto id = m_player->AddStageCallback(Engine::FrameStage::EndOfFrame, [&] {
            if (done() || WallSeconds() >= deadline) stop.store(true);
        });
        started();
        m_player->RunRealtime(stop);
        m_player->RemoveStageCallback(id);
    }

    void OnFrameEnd() {
        ++m_frames;
        if (m_tracing) {
            char line[48];
            const int length = std::snprintf(line, sizeof line, "=== frame %lld\n", static_cast<long long>(m_frames));
            if (length > 0) (void)!::write(TraceFile(), line, static_cast<std::size_t>(length));
        }
        const std::uint64_t now = VarkoBench::ThreadAllocationCount();
        m_maxFrameAllocations = std::max(m_maxFrameAllocations, now - m_frameStartAllocations);
        if (now != m_frameStartAllocations) ++m_framesAllocating;
        const double cpu = ThreadCpuSeconds();
        if (m_frameCpu.size() < m_frameCpu.capacity()) m_frameCpu.push_back(cpu - m_frameStartCpu);
        m_frameStartCpu = cpu;
        m_frameStartAllocations = now;
    }

    int m_items;
    fs::path m_folder;
    DevServerProcess m_server;
    std::shared_ptr<Engine::RealClock> m_clock = std::make_shared<Engine::RealClock>();
    std::unique_ptr<Engine::Player> m_player;
    std::unique_ptr<Engine::World> m_world;
    Engine::SubscriptionId m_logId = 0;
    Engine::SubscriptionId m_frameEnd = 0;
    bool m_looping = false;
    bool m_onTheMap = false;
    bool m_tracing = false;
    std::int64_t m_frames = 0;
    std::uint64_t m_frameStartAllocations = 0;
    std::uint64_t m_maxFrameAllocations = 0;
    std::int64_t m_framesAllocating = 0;
    std::vector<double> m_frameCpu;
    double m_frameStartCpu = 0;
};

std::unique_ptr<RunningClient> client;

RunningClient& ClientWith(int items) {
    if (!client || client->Items() != items) {
        client.reset();
        client = std::make_unique<RunningClient>(items);
    }
    return *client;
}

void BM_RealLoopIdle(benchmark::State& state) {
    RunningClient& running = ClientWith(int(state.range(0)));
    if (!running.OnTheMap()) {
        state.SkipWithError("the client did not reach the map");
        return;
    }
    const double load = LoadAverage();
    RunningClient::Window window;
    for (auto _ : state) {
        window = running.RealLoop(WindowSeconds());
        state.SetIterationTime(window.processCpu / double(std::max<std::int64_t>(window.frames, 1)));
    }
    const double frames = double(std::max<std::int64_t>(window.frames, 1));
    state.counters["frames"] = double(window.frames);
    state.counters["thread_cpu_us"] = window.threadCpu / frames * 1e6;
    state.counters["allocs_per_frame"] = double(window.allocations) / frames;
    state.counters["max_allocs_frame"] = double(window.maxFrameAllocations);
    state.counters["frames_allocating"] = double(window.framesAllocating);
    state.counters["frame_cpu_median_us"] = window.medianFrameCpu * 1e6;
    state.counters["frame_cpu_max_us"] = window.maxFrameCpu * 1e6;
    state.counters["load_1m"] = (load + LoadAverage()) / 2;
}

void BM_RealLoopFloor(benchmark::State& state) {
    Engine::Application::SetTargetFrameRate(30);
    Engine::Player player(std::make_shared<Engine::RealClock>());
    std::int64_t frames = 0;
    (void)player.AddStageCallback(Engine::FrameStage::EndOfFrame, [&] { ++frames; });
    const double load = LoadAverage();
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        const double deadline = WallSeconds() + WindowSeconds();
        const auto id = player.AddStageCallback(Engine::FrameStage::EndOfFrame, [&] {
            if (WallSeconds() >= deadline) stop.store(true);
        });
        frames = 0;
        const double cpu = ProcessCpuSeconds();
        player.RunRealtime(stop);
        state.SetIterationTime((ProcessCpuSeconds() - cpu) / double(std::max<std::int64_t>(frames, 1)));
        player.RemoveStageCallback(id);
    }
    state.counters["frames"] = double(frames);
    state.counters["load_1m"] = (load + LoadAverage()) / 2;
}

void BM_BackToBackIdle(benchmark::State& state) {
    RunningClient& running = ClientWith(int(state.range(0)));
    if (!running.OnTheMap()) {
        state.SkipWithError("the client did not reach the map");
        return;
    }
    for (auto _ : state) state.SetIterationTime(running.BackToBackFrame());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // First: no client's threads are in the process yet.
    benchmark::RegisterBenchmark("BM_RealLoopFloor", BM_RealLoopFloor)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMicrosecond);
    for (const int items : {0, 1000, 5000}) {
        benchmark::RegisterBenchmark("BM_RealLoopIdle", BM_RealLoopIdle)
            ->ArgName("items")
            ->Arg(items)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_BackToBackIdle", BM_BackToBackIdle)
            ->ArgName("items")
            ->Arg(items)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    client.reset();  // before the statics it uses
    benchmark::Shutdown();
    return 0;
}
