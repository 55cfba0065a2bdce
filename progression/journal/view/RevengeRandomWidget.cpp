/*
 * Shows the attack's random target and selects it on a click. OnEnable reads the target once and
 * paints either the placeholder or the user, so a target that changes while the widget stays
 * enabled is not repainted here. Each click looks the target up again, so nothing is held between
 * calls.
 */
#include "progression/journal/view/RevengeRandomWidget.h"

#include "core/features/IRandomAttackTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/users/UserFormat.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Journal::View {

namespace {

Features::IRandomAttackTarget* TargetOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->RandomAttackTargetOrNull() : nullptr;
}

}  // namespace

void RevengeRandomWidget::OnCloned(const Engine::CloneMap& map) {
    user = map.Map(user);
    randomUser = map.Map(randomUser);
    attackButton = map.Map(attackButton);
}

void RevengeRandomWidget::OnEnable() {
    Features::IRandomAttackTarget* target = TargetOrNull();
    const bool friendTarget = target != nullptr && target->FriendTarget();
    // The two objects get opposite states, so the placeholder and the user are not shown together.
    if (auto* placeholder = randomUser.Get()) placeholder->SetActive(friendTarget);
    if (auto* widget = user.Get()) {
        widget->GetGameObject().SetActive(!friendTarget);
        // Without a target the user is shown with id 0.
        if (!friendTarget) widget->SetFormat(Framework::Users::UserFormat::FromUserId(target != nullptr ? target->RandomTargetId() : 0));
    }
}

void RevengeRandomWidget::Start() {
    if (auto* button = attackButton.Get()) click = button->OnClick().AddListener([this] { AttackClick(); });
}

void RevengeRandomWidget::OnDestroy() {
    if (auto* button = attackButton.Get()) button->OnClick().RemoveListener(click);
}

void RevengeRandomWidget::AttackClick() {
    // A click without a target does nothing.
    if (Features::IRandomAttackTarget* target = TargetOrNull()) target->SelectRandomTarget();
}

}  // namespace Varko::Journal::View
