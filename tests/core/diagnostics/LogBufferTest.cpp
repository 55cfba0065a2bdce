#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/diagnostics/LogBuffer.h"
#include "core/diagnostics/LogStats.h"
#include "engine/Clock.h"
#include "engine/Time.h"
#include "tests/core/diagnostics/LogCapture.h"

namespace Varko::Core {
namespace {

using Engine::LogType;

std::vector<std::string> MessagesOf(const LogBuffer& buffer) {
    std::vector<std::string> result;
    for (const auto& item : buffer.Items()) result.push_back(item.Message);
    return result;
}

LogBuffer::Clock FixedClock(int& frame) {
    return LogBuffer::Clock{[] { return std::chrono::system_clock::time_point(std::chrono::seconds(1000)); },
                            [&frame] { return frame; }};
}

TEST(LogBuffer, EvictsTheOldestBeyondTheLineLimit) {
    int frame = 1;
    LogBuffer buffer(3, 1000, FixedClock(frame));
    for (const char* m : {"one", "two", "three"}) {
        buffer.OnLogMessage(m, "", LogType::Log);
        ++frame;
    }
    EXPECT_EQ(MessagesOf(buffer), (std::vector<std::string>{"three", "two", "one"}));
    buffer.OnLogMessage("four", "", LogType::Log);
    EXPECT_EQ(MessagesOf(buffer), (std::vector<std::string>{"four", "three", "two"}));
    EXPECT_EQ(buffer.NumItems(), 3);
    EXPECT_EQ(buffer.NumChars(), 4 + 5 + 3);
    EXPECT_EQ(buffer.Items().front().FrameIdx, 4);
    EXPECT_EQ(buffer.Items().back().FrameIdx, 2);
}

TEST(LogBuffer, EvictsTheOldestBeyondTheCharacterLimit) {
    int frame = 0;
    LogBuffer buffer(100, 10, FixedClock(frame));
    buffer.OnLogMessage("aaaa", "", LogType::Log);
    buffer.OnLogMessage("bbbb", "", LogType::Log);
    EXPECT_EQ(buffer.NumChars(), 8);
    buffer.OnLogMessage("cc", "", LogType::Log);  // exactly at the limit: nothing goes
    EXPECT_EQ(buffer.NumItems(), 3);
    buffer.OnLogMessage("d", "", LogType::Log);
    EXPECT_EQ(MessagesOf(buffer), (std::vector<std::string>{"d", "cc", "bbbb"}));
    EXPECT_EQ(buffer.NumChars(), 7);

    // Characters, not bytes: "é" is one character.
    buffer.OnLogMessage("\u00e9\u00e9\u00e9", "", LogType::Log);
    EXPECT_EQ(buffer.NumChars(), 10);

    // A single line longer than the limit empties the buffer, itself included.
    buffer.OnLogMessage("0123456789X", "", LogType::Log);
    EXPECT_EQ(buffer.NumItems(), 0);
    EXPECT_EQ(buffer.NumChars(), 0);
}

TEST(LogBuffer, KeepsStackTracesOfErrorsOnly) {
    int frame = 0;
    LogBuffer buffer(10, 1000, FixedClock(frame));
    buffer.OnLogMessage("w", "stack", LogType::Warning);
    buffer.OnLogMessage("i", "stack", LogType::Log);
    EXPECT_EQ(buffer.NumChars(), 2);
    buffer.OnLogMessage("e", "stack", LogType::Error);
    buffer.OnLogMessage("a", "stack", LogType::Assert);
    buffer.OnLogMessage("x", "stack", LogType::Exception);
    EXPECT_EQ(buffer.NumChars(), 2 + 3 * 6);
    std::vector<bool> kept;
    for (const auto& item : buffer.Items()) kept.push_back(item.StackTraceOrNull.has_value());
    EXPECT_EQ(kept, (std::vector<bool>{true, true, true, false, false}));
}

TEST(LogBuffer, MoveHandsOverLinesAndKeepsTheTargetsLimits) {
    int frame = 0;
    LogBuffer early(10, 1000, FixedClock(frame));
    early.OnLogMessage("a", "", LogType::Log);
    early.OnLogMessage("b", "", LogType::Log);
    LogBuffer main(1, 5, FixedClock(frame));
    early.Move(main);
    EXPECT_EQ(MessagesOf(main), (std::vector<std::string>{"b", "a"}));  // not trimmed by the move
    EXPECT_EQ(main.NumChars(), 2);
    EXPECT_EQ(main.MaxItems(), 1);
    EXPECT_EQ(early.NumItems(), 0);
    EXPECT_EQ(early.NumChars(), 0);
}

TEST(LogBuffer, ObservesTheEngineLog) {
    Testing::LogCapture capture;
    int frame = 0;
    LogBuffer buffer(10, 1000, FixedClock(frame));
    const auto id = Framework::ILogObserver::Register(buffer);
    Engine::Log::Warning("[Test] careful");
    Engine::Log::MessageReceived().Unsubscribe(id);
    Engine::Log::Info("[Test] unseen");
    EXPECT_EQ(MessagesOf(buffer), (std::vector<std::string>{"[Test] careful"}));
    EXPECT_EQ(buffer.Items().front().LogType, LogType::Warning);
}

TEST(LogBuffer, StampsLinesWithTheEnginesClockAndFrame) {
    auto clock = std::make_shared<Engine::ManualClock>();  // starts 2024-01-01 00:00:00 UTC
    Engine::Time::SetClock(clock);
    Engine::Time::BeginFrame();
    Engine::Time::BeginFrame();
    clock->Advance(1.5);
    LogBuffer buffer(10, 1000);
    buffer.OnLogMessage("m", "", LogType::Log);
    const LogBufferItem& item = buffer.Items().front();
    EXPECT_EQ(item.FrameIdx, 2);
    using namespace std::chrono;
    EXPECT_EQ(item.TimeUtc, sys_days{year{2024} / January / 1} + milliseconds{1500});
    Engine::Time::SetClock(std::make_shared<Engine::RealClock>());
}

TEST(LogStats, CountsEveryLineAndEachKind) {
    LogStats stats;
    for (const LogType type : {LogType::Log, LogType::Log, LogType::Warning, LogType::Error, LogType::Assert,
                               LogType::Exception, LogType::Exception}) {
        stats.OnLogMessage("m", "", type);
    }
    EXPECT_EQ(stats.NumMessages(), 7);
    EXPECT_EQ(stats.NumWarnings(), 1);
    EXPECT_EQ(stats.NumErrors(), 1);
    EXPECT_EQ(stats.NumAssertions(), 1);
    EXPECT_EQ(stats.NumExceptions(), 2);
}

}  // namespace
}  // namespace Varko::Core
