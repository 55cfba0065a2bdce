#pragma once
// An event held by a component: copying the component gives the copy an empty event, because the
// listeners added in code belong to the original object (its handlers capture it).

#include "engine/Event.h"

namespace Engine {

/// A listener list owned by a component (a button's click, a toggle's change, ...).
/// Same contract as `Event` (subscription order; a listener may remove itself while it runs).
template <typename... Args>
class ComponentEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    ComponentEvent() = default;
    ComponentEvent(const ComponentEvent&) {}
    ComponentEvent& operator=(const ComponentEvent&) { return *this; }

    SubscriptionId AddListener(Handler handler) { return m_event.Subscribe(std::move(handler)); }
    void RemoveListener(SubscriptionId id) { m_event.Unsubscribe(id); }
    void RemoveAllListeners() { m_event.Clear(); }
    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) {
        m_event.Invoke(std::forward<CallArgs>(args)...);
    }
    [[nodiscard]] std::size_t ListenerCount() const { return m_event.Count(); }

private:
    Event<Args...> m_event;
};

}  // namespace Engine
