// varko-devserver: the client's outside world on 127.0.0.1, for running the client on one machine.
// A test and development tool, not a game server.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/DevServer.h"

namespace {

// The handlers only set these flags and the loop in main acts on them, because a signal can
// interrupt any call and a handler may do little more than a lock-free atomic store.
std::atomic<bool> g_stop{false};
std::atomic<bool> g_portDown{false};
std::atomic<bool> g_portUp{false};

extern "C" void OnStopSignal(int) { g_stop.store(true); }
extern "C" void OnPortDownSignal(int) { g_portDown.store(true); }
extern "C" void OnPortUpSignal(int) { g_portUp.store(true); }

void Handle(int signal, void (*handler)(int)) {
    // The zeroed flags leave out SA_RESTART, so a blocking system call that a signal interrupts
    // can fail with EINTR.
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Varko::DevServer;
    DevServerOptions options;
    try {
        options = ParseDevServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varko-devserver: %s\n%s", e.what(), DevServerUsage());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(DevServerUsage(), stdout);
        return 0;
    }

    // Installed before the server exists: by default SIGUSR1 would end the process, while now one
    // that comes during start-up waits in its flag for the first pass.
    Handle(SIGINT, OnStopSignal);
    Handle(SIGTERM, OnStopSignal);
    Handle(SIGUSR1, OnPortDownSignal);
    Handle(SIGUSR2, OnPortUpSignal);
    // A write to a connection the peer has closed then fails with EPIPE instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    Engine::Log::SetMainThread();

    try {
        DevServer server(options);
        Engine::Log::InfoF("[DevServer] ready, pid {0}: SIGUSR1 takes the game port down, SIGUSR2 brings it back",
                           static_cast<long>(::getpid()));
        while (!g_stop.load()) {
            // The flag is cleared before the call, so a signal during Down() counts on the next
            // pass. Repeats within one pass merge, and with both flags set Down() runs before
            // Up(), whichever signal came first.
            if (g_portDown.exchange(false)) server.Game().Down();
            if (g_portUp.exchange(false)) server.Game().Up();
            server.Poll();
            Engine::Log::DeliverQueued();
            // The peer is polled, not woken: a short sleep keeps answers quick and the CPU idle.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Engine::Log::Info("[DevServer] stopping");
    } catch (const std::exception& e) {
        Engine::Log::DeliverQueued();
        std::fprintf(stderr, "varko-devserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
