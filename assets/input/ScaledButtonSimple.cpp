/*
 * Forwards pointer events to animator triggers and to the click event. Awake gathers the
 * references that Start needs to set the initial animation state and register the three handlers.
 */
#include "assets/input/ScaledButtonSimple.h"

#include "engine/animation/Animator.h"

namespace Varko::Util::UI {

void ScaledButtonSimple::Awake() {
    animator = GetComponent<Engine::Animator>();
    eventTrigger = GetGameObject().AddComponent<Engine::EventTrigger>();
}

void ScaledButtonSimple::Start() {
    Trigger("Normal");
    if (!eventTrigger) return;
    // The handlers capture a bare `this`, so they rely on this component living as long as the
    // trigger entries; both sit on the same object.
    eventTrigger->AddEntry(
        {Engine::EventTriggerType::PointerDown, [this](const Engine::PointerEventData& d) { OnPointerDownDelegate(d); }});
    eventTrigger->AddEntry(
        {Engine::EventTriggerType::PointerUp, [this](const Engine::PointerEventData& d) { OnPointerUpDelegate(d); }});
    eventTrigger->AddEntry(
        {Engine::EventTriggerType::PointerClick, [this](const Engine::PointerEventData& d) { OnPointerClick(d); }});
}

void ScaledButtonSimple::OnPointerDownDelegate(const Engine::PointerEventData&) { Trigger("Pressed"); }

void ScaledButtonSimple::OnPointerUpDelegate(const Engine::PointerEventData&) { Trigger("Normal"); }

void ScaledButtonSimple::OnPointerClick(const Engine::PointerEventData&) { onClick.Invoke(); }

void ScaledButtonSimple::Trigger(const char* name) {
    // An animator is optional: without one the animations are skipped and clicks are still
    // reported.
    if (animator) animator->SetTrigger(name);
}

}  // namespace Varko::Util::UI
