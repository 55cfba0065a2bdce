// The log's echo to the terminal: buffered within a frame, written at its end, at once for an
// error or an exception, and at exit; the lines themselves as they always were.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the terminal shows, without the frames of an exception's stack trace.
std::string WithoutStackFrames(const std::string& text) {
    std::istringstream lines(text);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  at ", 0) != 0) out += line + "\n";
    }
    return out;
}

TEST(LogEcho, LinesAreWrittenAtTheFrameEndAtOnceForErrorsAndAtExit) {
    const fs::path file = fs::temp_directory_path() / ("varko-log-echo-" + std::to_string(::getpid()));
    fs::remove(file);
    // The child must not inherit text the test runner has buffered.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Both streams into one file, as on a terminal.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(2);
        auto shown = [&file] { return WithoutStackFrames(ReadAll(file)); };
        Engine::Log::SetMainThread();
        Engine::Log::SetEcho(true);
        auto clock = std::make_shared<Engine::ManualClock>();
        Engine::Player player(clock);
        bool fail = false;
        player.AddStageCallback(Engine::FrameStage::Update, [&] {
            Engine::Log::Info("[Probe] in the frame");
            // Not written yet within the frame (lines from before it went at its start).
            if (!fail && shown().find("in the frame") != std::string::npos) _exit(10);
            if (fail) throw std::runtime_error("caught by the engine");
        });

        Engine::Log::Info("[Probe] before the frame");
        if (!shown().empty()) _exit(11);
        player.RunFrame();
        if (shown() != "[Probe] before the frame\n[Probe] in the frame\n") _exit(12);

        Engine::Log::Info("[Probe] info");
        Engine::Log::Warning("[Probe] warning");
        Engine::Log::Error("[Probe] error");
        if (shown().find("ERROR [Probe] error\n") == std::string::npos) _exit(13);  // at once

        fail = true;
        player.RunFrame();
        // The exception entry was written when it was logged, before anything else could end the
        // process.
        if (shown().find("EXCEPTION std::runtime_error: caught by the engine\n") == std::string::npos) _exit(14);

        std::thread worker([] { Engine::Log::Info("[Probe] from a worker"); });
        worker.join();
        Engine::Log::DeliverQueued();
        Engine::Log::Info("[Probe] last line");
        std::exit(0);  // a normal end: the buffer is written at exit
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(WithoutStackFrames(ReadAll(file)),
              "[Probe] before the frame\n"
              "[Probe] in the frame\n"
              "[Probe] info\n"
              "WARNING [Probe] warning\n"
              "ERROR [Probe] error\n"
              "[Probe] in the frame\n"
              "EXCEPTION std::runtime_error: caught by the engine\n"
              "[Probe] from a worker\n"
              "[Probe] last line\n");
    fs::remove(file);
}

TEST(LogEcho, OnlyTheMainThreadIsTheMainThread) {
    Engine::Log::SetMainThread();
    EXPECT_TRUE(Engine::Log::IsMainThread());
    bool worker = true;
    std::thread([&worker] { worker = Engine::Log::IsMainThread(); }).join();
    EXPECT_FALSE(worker);
}

}  // namespace
