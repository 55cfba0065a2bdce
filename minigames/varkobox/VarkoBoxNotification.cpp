/*
 * Drives the badge from the controller's `EvNotificationUpdated`, which is heard only between
 * enable and disable. Each redraw looks up the installed controller again and reads the current
 * total, so the event carries no data.
 */
#include "minigames/varkobox/VarkoBoxNotification.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/varkobox/VarkoBoxController.h"

namespace Varko::VarkoBox {

VarkoBoxNotification::VarkoBoxNotification(const VarkoBoxNotification& other)
    : GameBehaviour(other), animator(other.animator), count(other.count) {}

void VarkoBoxNotification::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    count = map.Map(count);
}

void VarkoBoxNotification::OnEnable() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    subscribed = context != nullptr ? context->VarkoBoxControllerOrNull() : nullptr;
    if (subscribed != nullptr) notificationId = subscribed->EvNotificationUpdated.Subscribe([this] { Redraw(); });
    // Draws at once, because changes made while the badge was disabled reached no handler here.
    Redraw();
}

void VarkoBoxNotification::OnDisable() {
    // The handler captures `this`, so it must be removed from the same controller it was added to,
    // which is why that pointer is kept.
    if (subscribed != nullptr) subscribed->EvNotificationUpdated.Unsubscribe(notificationId);
    subscribed = nullptr;
}

void VarkoBoxNotification::Redraw() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    const VarkoBoxController* controller = context != nullptr ? context->VarkoBoxControllerOrNull() : nullptr;
    const std::int32_t boxes = controller != nullptr ? controller->AvailableBoxCount() : 0;
    if (auto* text = count.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("num", boxes, 0));
    // With 3 boxes during the tutorial the text receives 3 but "Show" is false; without a context
    // it is false too.
    if (auto* anim = animator.Get()) anim->SetBool("Show", boxes > 0 && context != nullptr && !context->TutorialActive());
}

}  // namespace Varko::VarkoBox
