/*
 * Holds pointer events in one static queue until `DeliverQueued` empties it, checks each target
 * and hands the event to the target's triggers through `Dispatch`.
 */
#include "engine/scene/EventTrigger.h"

#include "engine/Log.h"

namespace Engine {
namespace {

struct QueuedPointerEvent {
    Ref<GameObject> target;
    EventTriggerType type;
    PointerEventData data;
};

std::vector<QueuedPointerEvent>& PointerQueue() {
    static std::vector<QueuedPointerEvent> queue;
    return queue;
}

}  // namespace

void EventTrigger::Dispatch(EventTriggerType type, const PointerEventData& data) {
    const auto entries = m_triggers;  // an entry may change the list
    for (const auto& entry : entries) {
        if (entry.eventId != type || !entry.callback) continue;
        try {
            entry.callback(data);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void EventTrigger::Queue(GameObject& target, EventTriggerType type, PointerEventData data) {
    PointerQueue().push_back(QueuedPointerEvent{Ref<GameObject>(&target), type, data});
}

void EventTrigger::DeliverQueued() {
    if (PointerQueue().empty()) return;
    // Taken out before any callback runs: an event queued by a callback lands in the emptied queue
    // and waits for the next call, instead of growing the vector being walked.
    auto events = std::move(PointerQueue());
    PointerQueue().clear();
    for (const auto& event : events) {
        GameObject* target = event.target.Get();
        if (!target || !target->ActiveInHierarchy()) continue;
        // Held as `Ref`s because a callback may delete or disable a later trigger; each is
        // therefore looked up and checked again just before its turn.
        std::vector<Ref<EventTrigger>> triggers;
        for (auto* trigger : target->GetComponents<EventTrigger>()) triggers.emplace_back(trigger);
        for (const auto& ref : triggers) {
            if (EventTrigger* trigger = ref.Get(); trigger && trigger->IsActiveAndEnabled()) {
                trigger->Dispatch(event.type, event.data);
            }
        }
    }
}

}  // namespace Engine
