/*
 * Construction mutes the log's echo and subscribes a callback that appends to a public list, which
 * the query methods scan; destruction ends the subscription.
 */
#pragma once
// Records the engine log lines written while it lives, and keeps them off standard output.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace BrisenKovald::Server {

class LogCapture final {
public:
    struct Entry {
        std::string message;
        Engine::LogType type;
    };

    LogCapture() {
        Engine::Log::SetEcho(false);
        // The callback writes through `this`, so the object must stay at one address; deleting the
        // copies also keeps a single owner for the id that the destructor gives back.
        m_id = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                entries.push_back({message, type});
            });
    }
    ~LogCapture() { Engine::Log::MessageReceived().Unsubscribe(m_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] bool Contains(std::string_view text) const { return Count(text) > 0; }
    // Matches the whole line, not a part of it, and the type must agree in the same entry.
    [[nodiscard]] bool Contains(std::string_view text, Engine::LogType type) const {
        for (const auto& entry : entries) {
            if (entry.type == type && entry.message == text) return true;
        }
        return false;
    }
    /// Lines equal to `text`.
    [[nodiscard]] int Count(std::string_view text) const {
        int n = 0;
        for (const auto& entry : entries) n += entry.message == text ? 1 : 0;
        return n;
    }

    std::vector<Entry> entries;

private:
    Engine::SubscriptionId m_id = 0;
};

}  // namespace BrisenKovald::Server
