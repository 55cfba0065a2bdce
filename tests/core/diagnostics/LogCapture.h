#pragma once
// Records the engine log while a test runs, with echo to stdout turned off.

#include <string>
#include <vector>

#include "engine/Log.h"

namespace Varko::Testing {

class LogCapture {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;
        Engine::LogType type;
    };

    LogCapture() {
        Engine::Log::SetEcho(false);
        m_id = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
                entries.push_back(Entry{message, stackTrace, type});
            });
    }
    ~LogCapture() { Engine::Log::MessageReceived().Unsubscribe(m_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> Messages() const {
        std::vector<std::string> result;
        for (const auto& e : entries) result.push_back(e.message);
        return result;
    }
    [[nodiscard]] bool Contains(const std::string& message) const {
        for (const auto& e : entries) {
            if (e.message == message) return true;
        }
        return false;
    }

    std::vector<Entry> entries;

private:
    Engine::SubscriptionId m_id = 0;
};

}  // namespace Varko::Testing
