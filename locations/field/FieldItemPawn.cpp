/*
 * Gives a building view its tap, its delayed entry and its exit. `Awake` routes pointer clicks to
 * `OnClick`, which passes on the stored position. `DelayAppearance` starts a countdown that
 * `Update` runs down, and `HideAndDestroy` ends the view.
 */
#include "locations/field/FieldItemPawn.h"

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/scene/EventTrigger.h"

namespace Varko::Locations {

void FieldItemPawn::Awake() {
    animator = GetComponent<Engine::Animator>();
    auto* trigger = GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) trigger = GetGameObject().AddComponent<Engine::EventTrigger>();
    if (trigger != nullptr) {
        // The handler holds a reference that it checks on each click, so a click after the pawn
        // has gone does nothing.
        Engine::Ref<FieldItemPawn> self(this);
        trigger->AddEntry({Engine::EventTriggerType::PointerClick, [self](const Engine::PointerEventData&) {
                               if (FieldItemPawn* pawn = self.Get()) pawn->OnClick();
                           }});
    }
}

void FieldItemPawn::SetClickAction(std::function<void(FieldItemPosition)> action, FieldItemPosition position) {
    clickAction = std::move(action);
    clickAactionArg = position;
}

void FieldItemPawn::OnClick() {
    if (clickAction) clickAction(clickAactionArg);
}

void FieldItemPawn::DelayAppearance(float delay) {
    // A delay of 0.01 s is under the minimum of about 0.0167 s, so the view simply stays visible.
    if (delay < MIN_APPEAR_DELAY) return;
    GetGameObject().GetTransform().localScale = Engine::Vector3::Zero();
    appearTimer = delay;
    if (Engine::Animator* current = animator.Get()) current->SetEnabled(false);
}

void FieldItemPawn::Update() {
    if (appearTimer <= 0) return;
    appearTimer -= Engine::Time::DeltaTime();
    if (appearTimer > 0) return;
    appearTimer = 0;
    GetGameObject().GetTransform().localScale = Engine::Vector3::One();
    if (Engine::Animator* current = animator.Get()) {
        // The animator was switched off by the delay, so it is enabled before it gets its trigger.
        current->SetEnabled(true);
        current->SetTrigger(TRIGGER_APPEAR);
    }
}

void FieldItemPawn::HideAndDestroy(float destroyDelay) {
    if (Engine::Animator* current = animator.Get()) current->SetTrigger(TRIGGER_HIDE);
    Engine::Object::Destroy(&GetGameObject(), destroyDelay);
}

}  // namespace Varko::Locations
