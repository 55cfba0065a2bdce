#pragma once
// Pointer events on scene objects: the trigger component and the queue that delivers them.

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/GameObject.h"

namespace Engine {

enum class EventTriggerType : int {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

struct PointerEventData {
    int pointerId = 0;
    /// Where the pointer is now, in pixels.
    Vector2 position{};
    /// Where it went down, in pixels.
    Vector2 pressPosition{};
};

/// Calls its entries for the pointer events that reach its scene object, in entry order. An
/// exception escaping an entry is logged as an exception entry and the next entry runs.
class EventTrigger : public Component {
public:
    ENGINE_CLONEABLE(EventTrigger)

    struct Entry {
        EventTriggerType eventId = EventTriggerType::PointerClick;
        std::function<void(const PointerEventData&)> callback;
    };

    [[nodiscard]] std::vector<Entry>& Triggers() { return m_triggers; }
    void AddEntry(Entry entry) { m_triggers.push_back(std::move(entry)); }
    /// Runs the entries of this type (whether or not the trigger is enabled; delivery checks that).
    void Dispatch(EventTriggerType type, const PointerEventData& data);

    /// Queues a pointer event for `target` (main thread); it is delivered at the early-update
    /// stage of the next frame to every enabled trigger of the target, when the target still
    /// exists and is active.
    static void Queue(GameObject& target, EventTriggerType type, PointerEventData data = {});
    /// Delivers the queued events (the player, early-update stage).
    static void DeliverQueued();

private:
    std::vector<Entry> m_triggers;
};

}  // namespace Engine
