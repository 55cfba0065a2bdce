#pragma once
// The change signal of a channel: subscribers may come and go from any thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"

namespace Varko::Framework {

/// A multicast signal carrying a 64-bit key.
///
/// Contract:
/// - `Subscribe`, `Unsubscribe` and `Clear` may be called from any thread and while the signal is
///   being raised: the subscriber list is an immutable snapshot, replaced by compare-and-swap.
/// - `Invoke` (main thread) calls the subscribers of the snapshot taken when it began, in
///   subscription order; a subscriber added or removed meanwhile takes effect at the next raise.
class ChannelEvent final {
public:
    using Handler = std::function<void(std::int64_t key)>;

    ChannelEvent() : m_list(std::make_shared<const List>()) {}
    ChannelEvent(const ChannelEvent&) = delete;
    ChannelEvent& operator=(const ChannelEvent&) = delete;

    Engine::SubscriptionId Subscribe(Handler handler) {
        const Engine::SubscriptionId id = m_lastId.fetch_add(1) + 1;
        auto entry = Entry{id, std::make_shared<const Handler>(std::move(handler))};
        Update([&](List& list) { list.push_back(entry); });
        return id;
    }

    /// Removes a subscriber; unknown ids are ignored.
    void Unsubscribe(Engine::SubscriptionId id) {
        Update([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
    }

    /// Drops every subscriber.
    void Clear() { m_list.store(std::make_shared<const List>()); }

    [[nodiscard]] bool HasSubscribers() const { return !m_list.load()->empty(); }

    void Invoke(std::int64_t key) const {
        const std::shared_ptr<const List> snapshot = m_list.load();
        for (const Entry& entry : *snapshot) (*entry.handler)(key);
    }

private:
    struct Entry {
        Engine::SubscriptionId id;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    template <typename Change>
    void Update(Change change) {
        std::shared_ptr<const List> current = m_list.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            if (m_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> m_list;
    std::atomic<Engine::SubscriptionId> m_lastId{0};
};

}  // namespace Varko::Framework
