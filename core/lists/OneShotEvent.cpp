/*
 * Queues handlers under rising ids and runs each at most once. Run moves the queue into a local
 * vector and points m_running at it, so removals made by a handler also reach entries already
 * taken, while additions land in the emptied m_entries.
 */
#include "core/lists/OneShotEvent.h"

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace Varko::Framework {

Engine::SubscriptionId OneShotEvent::AddListener(Handler handler) {
    const Engine::SubscriptionId id = ++m_lastId;
    m_entries.push_back(Entry{id, std::move(handler)});
    return id;
}

void OneShotEvent::RemoveListener(Engine::SubscriptionId id) {
    if (id == 0) return;
    std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; });
    // Taken entries are marked with id 0 rather than erased, because Run is still indexing that
    // vector.
    if (m_running) {
        for (auto& entry : *m_running) {
            if (entry.id == id) entry.id = 0;
        }
    }
}

void OneShotEvent::RemoveAllListeners() {
    m_entries.clear();
    if (m_running) {
        for (auto& entry : *m_running) entry.id = 0;
    }
}

void OneShotEvent::Run() {
    std::vector<Entry> running = std::exchange(m_entries, {});
    // A handler may call Run itself, so the outer list is remembered and put back at the end.
    std::vector<Entry>* outer = std::exchange(m_running, &running);
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i].id == 0) continue;
        running[i].id = 0;
        const Handler handler = std::move(running[i].handler);
        try {
            handler();
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
        }
    }
    m_running = outer;
}

std::size_t OneShotEvent::ListenerCount() const { return m_entries.size(); }

}  // namespace Varko::Framework
