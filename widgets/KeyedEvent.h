#pragma once
// An event whose handlers are held under a key, so that one subscriber is held at most once.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace Varko::Framework {

/// Subscribing a key that is already held removes its handler first and adds the new one last.
/// `Invoke` calls every handler subscribed when it began, in subscription order, even those that
/// an earlier handler removed meanwhile (a handler that drops all subscriptions, as a pool does,
/// does not cancel the callbacks of the delivery that is ending). Main thread only.
template <typename... Args>
class KeyedEvent {
public:
    using Handler = std::function<void(Args...)>;

    KeyedEvent() = default;
    /// A copy (of a component being instantiated) starts without handlers.
    KeyedEvent(const KeyedEvent&) {}
    KeyedEvent& operator=(const KeyedEvent&) = delete;

    void Subscribe(const void* key, Handler handler) {
        Unsubscribe(key);
        entries.push_back(Entry{key, std::move(handler)});
    }
    void Unsubscribe(const void* key) {
        std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
    }
    void Clear() { entries.clear(); }
    [[nodiscard]] std::size_t Count() const { return entries.size(); }
    [[nodiscard]] bool Contains(const void* key) const {
        for (const auto& entry : entries) {
            if (entry.key == key) return true;
        }
        return false;
    }

    void Invoke(Args... args) const {
        const std::vector<Entry> current = entries;
        for (const Entry& entry : current) {
            if (entry.handler) entry.handler(args...);
        }
    }

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::vector<Entry> entries;
};

/// An `Engine::Event` member of a copyable component: a copy starts without handlers.
template <typename... Args>
class UncopiedEvent : public Engine::Event<Args...> {
public:
    UncopiedEvent() = default;
    UncopiedEvent(const UncopiedEvent&) : Engine::Event<Args...>() {}
    UncopiedEvent& operator=(const UncopiedEvent&) = delete;
};

}  // namespace Varko::Framework
