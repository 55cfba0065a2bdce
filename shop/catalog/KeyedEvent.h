#pragma once
// An event whose handlers are keyed by their subscriber, so one subscriber is never called twice.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Varko::Shop {

/// Subscribing again with the same key first removes the earlier handler (the handler moves to
/// the end of the calling order). Handlers run in subscription order; a handler may unsubscribe
/// itself or others, and one removed before its turn is not called. Main thread only.
template <typename... Args>
class KeyedEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const void* owner, Handler handler) {
        Unsubscribe(owner);
        if (handler) entries.emplace_back(owner, std::move(handler));
    }
    void Unsubscribe(const void* owner) {
        std::erase_if(entries, [owner](const auto& entry) { return entry.first == owner; });
    }
    void Clear() { entries.clear(); }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) {
        const auto snapshot = entries;
        for (const auto& [owner, handler] : snapshot) {
            const bool still = std::any_of(entries.begin(), entries.end(), [o = owner](const auto& e) { return e.first == o; });
            if (still) handler(args...);
        }
    }

    [[nodiscard]] std::size_t Count() const { return entries.size(); }

private:
    std::vector<std::pair<const void*, Handler>> entries;
};

}  // namespace Varko::Shop
