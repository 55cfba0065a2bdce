/*
 * Classifies a drag by its offset from where it began and raises the matching direction event.
 * Awake settles which trigger to use, Start registers the handlers on it, and OnBeginDrag prepares
 * the start point and flag that OnDrag relies on.
 */
#include "assets/input/SimpleSwipe.h"

namespace Varko::Util::UI {

void SimpleSwipe::Awake() {
    if (eventTrigger) return;
    auto* trigger = GetComponent<Engine::EventTrigger>();
    if (!trigger) trigger = GetGameObject().AddComponent<Engine::EventTrigger>();
    eventTrigger = trigger;
}

void SimpleSwipe::Start() {
    if (!eventTrigger) return;
    eventTrigger->AddEntry({Engine::EventTriggerType::BeginDrag, [this](const Engine::PointerEventData& d) { OnBeginDrag(d); }});
    eventTrigger->AddEntry({Engine::EventTriggerType::Drag, [this](const Engine::PointerEventData& d) { OnDrag(d); }});
    eventTrigger->AddEntry({Engine::EventTriggerType::PointerClick, [this](const Engine::PointerEventData& d) { OnClick(d); }});
}

void SimpleSwipe::OnBeginDrag(const Engine::PointerEventData& data) {
    dragDispatched = false;
    startPos = data.position;
}

void SimpleSwipe::OnDrag(const Engine::PointerEventData& data) {
    if (dragDispatched) return;
    // Measured from the drag's start, not from the previous event, so slow movement adds up: from
    // x 100 to x 65 is -35, which passes a threshold of 30 and reports left.
    const Engine::Vector2 d{data.position.x - startPos.x, data.position.y - startPos.y};
    // The threshold is read again after each event: a handler may change it.
    if (d.x < -dragAmount) {
        onDragLeft.Invoke();
        dragDispatched = true;
    }
    if (d.x > dragAmount) {
        onDragRight.Invoke();
        dragDispatched = true;
    }
    // Negative y is down. Both axes are tested in the same call, as the flag is checked only on
    // entry.
    if (d.y < -dragAmount) {
        onDragDown.Invoke();
        dragDispatched = true;
    }
    if (d.y > dragAmount) {
        onDragUp.Invoke();
        dragDispatched = true;
    }
}

void SimpleSwipe::OnClick(const Engine::PointerEventData&) { onClick.Invoke(); }

}  // namespace Varko::Util::UI
