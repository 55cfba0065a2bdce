/*
 * Keeps a badge subscribed to the pyramid controller's updates between enable and disable, and
 * passes the current bonus count to the subclass's Repaint.
 */
#include "minigames/pyramid/view/PyramidBadge.h"

#include "minigames/IMinigamesViewContext.h"
#include "minigames/pyramid/PyramidController.h"

namespace Varko::Pyramid {

void PyramidBadge::OnEnable() {
    GameBehaviour::OnEnable();
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    subscribed = context != nullptr ? context->PyramidOrNull() : nullptr;
    if (subscribed != nullptr) updatedId = subscribed->EvUpdated.Subscribe([this](PyramidFriendAspect&, bool) { Refresh(); });
    Refresh();
}

void PyramidBadge::OnDisable() {
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(updatedId);
    subscribed = nullptr;
    GameBehaviour::OnDisable();
}

// With no controller the count is 0, which both the counter and the reward picture paint as
// hidden.
void PyramidBadge::Refresh() { Repaint(subscribed != nullptr ? subscribed->BonusCount() : 0); }

}  // namespace Varko::Pyramid
