/*
 * Binds one list row to an aggressor: Set stores the aspect and shows its user, and a click calls
 * Revenge on the aspect held at that moment. The click listener is added once in Start, so giving
 * the row another enemy needs no new subscription.
 */
#include "progression/journal/view/RevengeEntryWidget.h"

#include "engine/ui/Button.h"
#include "progression/journal/JournalEnemyAspect.h"
#include "widgets/users/UserFormat.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Journal::View {

void RevengeEntryWidget::OnCloned(const Engine::CloneMap& map) {
    user = map.Map(user);
    attackButton = map.Map(attackButton);
}

bool RevengeEntryWidget::Set(JournalEnemyAspect* const& enemy) {
    aspect = enemy;
    if (enemy != nullptr) {
        if (auto* widget = user.Get()) widget->SetFormat(Framework::Users::UserFormat::FromUserId(enemy->Aggressor()));
    }
    return true;
}

void RevengeEntryWidget::Start() {
    if (auto* button = attackButton.Get()) click = button->OnClick().AddListener([this] { AttackClick(); });
}

void RevengeEntryWidget::OnDestroy() {
    if (auto* button = attackButton.Get()) button->OnClick().RemoveListener(click);
    aspect = nullptr;
}

void RevengeEntryWidget::AttackClick() {
    // Null after Reset or OnDestroy.
    if (aspect != nullptr) aspect->Revenge();
}

}  // namespace Varko::Journal::View
