/*
 * Shows one friend in a list row and, on a click, asks the attack item to take that friend as
 * target. The list supplies the model through `Set`, and the click sends whichever model is held
 * at that moment.
 */
#include "locations/attack/AttackFriendWidget.h"

#include "engine/ui/Button.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/IMinigameResultContext.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Locations {

void AttackFriendWidget::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    // The copied references still point into the source object until they are mapped to the
    // clone's own parts.
    user = map.Map(user);
    attackButton = map.Map(attackButton);
}

bool AttackFriendWidget::Set(const Services::FacebookFriend& model) {
    uinfo = model;
    if (auto* widget = user.Get()) widget->ShowUser(model.Info ? model.Info->Id() : 0);
    return true;
}

void AttackFriendWidget::Start() {
    GameBehaviour::Start();
    if (auto* button = attackButton.Get()) click = button->OnClick().AddListener([this] { AttackClick(); });
}

void AttackFriendWidget::OnDestroy() {
    if (auto* button = attackButton.Get()) button->OnClick().RemoveListener(click);
    uinfo = {};
    GameBehaviour::OnDestroy();
}

void AttackFriendWidget::AttackClick() {
    IMinigameResultContext* context = InstalledMinigameResultContextOrNull();
    ActionAttack* attack = context != nullptr ? context->AttackControllerOrNull() : nullptr;
    ActionAttackAspect* aspect = attack != nullptr ? attack->AspectOrNull() : nullptr;
    // The controller and its item can both be absent, and the click then does nothing.
    if (aspect == nullptr) return;
    aspect->SelectFriend(uinfo.FacebookId, uinfo.Info ? uinfo.Info->Id() : 0);
}

}  // namespace Varko::Locations
