/*
 * Turns pointer down and up events into long-press events. Start hooks the handlers onto the
 * trigger that Awake found or added, Update advances the clock and raises the start, and OnUp
 * raises the stop and clears the clock.
 */
#include "assets/input/LongPress.h"

#include "engine/Time.h"

namespace Varko::Util::UI {

void LongPress::Awake() {
    auto* trigger = GetComponent<Engine::EventTrigger>();
    if (!trigger) trigger = GetGameObject().AddComponent<Engine::EventTrigger>();
    eventTrigger = trigger;
}

void LongPress::Start() {
    if (!eventTrigger) return;
    eventTrigger->AddEntry({Engine::EventTriggerType::PointerDown, [this](const Engine::PointerEventData& d) { OnDown(d); }});
    eventTrigger->AddEntry({Engine::EventTriggerType::PointerUp, [this](const Engine::PointerEventData& d) { OnUp(d); }});
}

void LongPress::OnDown(const Engine::PointerEventData&) {
    if (!isDown) timePress = 0;
    isDown = true;
}

void LongPress::Update() {
    const float old = timePress;
    timePress += Engine::Time::DeltaTime();
    // True just in the frame that crosses the timeout: with 1.0, a step from 0.98 to 1.01 fires,
    // and the next one, from 1.01, does not.
    if (isDown && old < timeout && timeout <= timePress) {
        evLongPressStart.Invoke();
        evLongPressIsActive.Invoke(true);
    }
}

void LongPress::OnUp(const Engine::PointerEventData&) {
    isDown = false;
    if (timePress >= timeout) {
        evLongPressStop.Invoke();
        evLongPressIsActive.Invoke(false);
    }
    timePress = 0;
}

}  // namespace Varko::Util::UI
