#pragma once
// Multicast event: the C++ form of the client's delegates and events.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Handle of one subscription; 0 is never a valid handle.
using SubscriptionId = std::uint64_t;

/// A list of handlers invoked in subscription order.
///
/// Contract:
/// - `Invoke` calls every handler that was subscribed when the invocation began, in the order they
///   were subscribed. A handler added during an invocation first runs at the next invocation.
/// - A handler may unsubscribe itself or any other handler while the event runs; a handler removed
///   before its turn is not called.
/// - Invocations may nest (a handler may invoke the same event again).
/// - Not thread-safe: main thread only, like every other object of the engine.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler; the returned id removes it again.
    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = ++m_lastId;
        m_entries.push_back(Entry{id, std::move(handler)});
        return id;
    }

    /// Removes a handler; unknown or already removed ids are ignored.
    void Unsubscribe(SubscriptionId id) {
        for (auto& entry : m_entries) {
            if (entry.id == id) {
                entry.id = 0;
                m_hasDead = true;
                break;
            }
        }
        Compact();
    }

    /// Removes every handler.
    void Clear() {
        for (auto& entry : m_entries) entry.id = 0;
        m_hasDead = !m_entries.empty();
        Compact();
    }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) {
        ++m_depth;
        struct DepthGuard {
            Event& self;
            ~DepthGuard() {
                --self.m_depth;
                self.Compact();
            }
        } guard{*this};
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (m_entries[i].id == 0) continue;
            // Copy: the handler may unsubscribe itself, or subscribe others and grow the vector.
            Handler handler = m_entries[i].handler;
            handler(args...);
        }
    }

    [[nodiscard]] std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& entry : m_entries) n += entry.id != 0 ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };

    void Compact() {
        if (m_depth != 0 || !m_hasDead) return;
        std::erase_if(m_entries, [](const Entry& e) { return e.id == 0; });
        m_hasDead = false;
    }

    std::vector<Entry> m_entries;
    SubscriptionId m_lastId = 0;
    int m_depth = 0;
    bool m_hasDead = false;
};

/// A set of subscriptions to events of any signature, all undone together by `Clear` or the
/// destructor: for an owner that subscribes to several events of one source and must let go of
/// them at once. Every event must outlive the set or be cleared from it first.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    Subscriptions(Subscriptions&&) = default;
    Subscriptions& operator=(Subscriptions&& other) noexcept {
        if (this != &other) {
            Clear();
            m_undo = std::move(other.m_undo);
        }
        return *this;
    }
    ~Subscriptions() { Clear(); }

    template <typename... Args, typename Handler>
    void Add(Event<Args...>& event, Handler&& handler) {
        const SubscriptionId id = event.Subscribe(std::forward<Handler>(handler));
        m_undo.emplace_back([&event, id] { event.Unsubscribe(id); });
    }

    /// Unsubscribes everything added, newest first.
    void Clear() {
        while (!m_undo.empty()) {
            auto undo = std::move(m_undo.back());
            m_undo.pop_back();
            undo();
        }
    }

    [[nodiscard]] bool Empty() const { return m_undo.empty(); }

private:
    std::vector<std::function<void()>> m_undo;
};

}  // namespace Engine
