#pragma once
// A player on a manual clock with a log recorder: the base of tests that step frames by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"

namespace VarkoTest {

/// Records every log entry delivered to the observers while it lives.
class LogRecorder {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;
        Engine::LogType type;
    };

    LogRecorder() {
        m_id = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string& stack, Engine::LogType type) {
                entries.push_back(Entry{message, stack, type});
            });
    }
    ~LogRecorder() { Engine::Log::MessageReceived().Unsubscribe(m_id); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    [[nodiscard]] std::vector<Entry> OfType(Engine::LogType type) const {
        std::vector<Entry> result;
        for (const auto& entry : entries) {
            if (entry.type == type) result.push_back(entry);
        }
        return result;
    }
    [[nodiscard]] std::size_t Count(Engine::LogType type) const { return OfType(type).size(); }

    std::vector<Entry> entries;

private:
    Engine::SubscriptionId m_id = 0;
};

/// Each test gets a fresh player (empty scene, time at 0) on a manual clock.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Engine::Log::SetEcho(false); }
    ~EngineTest() override {
        player.reset();
        Engine::Application::Reset();
        Engine::Screen::Reset();
        Engine::SystemInfo::Reset();
        Engine::Input::Reset();
    }

    /// Advances the clock by `seconds` and runs one frame, `frames` times.
    void Step(double seconds = 1.0 / 30.0, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(seconds);
            player->RunFrame();
        }
    }

    LogRecorder log;
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Player> player = std::make_unique<Engine::Player>(clock);
};

}  // namespace VarkoTest
