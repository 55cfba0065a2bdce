/*
 * Creates and removes the HUD icon so that it matches the controller's active state and style.
 * ValidateIcon does all the work and can be called repeatedly: with a matching icon in place it
 * changes nothing.
 */
#include "challenges/minitournament/views/MiniTournamentIconContainer.h"

#include "challenges/IChallengesViewContext.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/minitournament/views/MiniTournamentIcon.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace Varko::MiniTournament {

void MiniTournamentIconContainer::OnEnable() {
    GameBehaviour::OnEnable();
    if (MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull()) {
        updated = controller->EvUpdated.Subscribe([this] { ValidateIcon(); });
    }
    ValidateIcon();
}

void MiniTournamentIconContainer::OnDisable() {
    if (MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull(); controller != nullptr && updated != 0) {
        controller->EvUpdated.Unsubscribe(updated);
    }
    // Zero means not subscribed, so a second disable won't unsubscribe a stale id.
    updated = 0;
    GameBehaviour::OnDisable();
}

void MiniTournamentIconContainer::ValidateIcon() {
    MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull();
    const bool active = controller != nullptr && controller->Active();
    // A style change from "a" to "b" passes through both halves in one call: the old icon is
    // destroyed here, and the cleared reference lets the code below build the new one.
    if (MiniTournamentIcon* icon = iconOrNull.Get(); icon != nullptr && (!active || controller->Style() != style)) {
        style.clear();
        Engine::Object::Destroy(&icon->GetGameObject());
        iconOrNull = {};
    }
    if (!active || iconOrNull.Get() != nullptr) return;
    style = controller->Style();
    // Returning here leaves the reference empty, which is what makes the next call try again.
    if (!controller->Assets().IsBundleLoaded(style)) return;
    MiniTournamentIcon* icon = controller->Assets().CreateIcon(style);
    if (icon == nullptr) {
        Engine::Log::Error("[MiniTournamentIconContainer][ValidateIcon] Couldn't create icon for style: " + style);
        return;
    }
    // Without a configured container the icon hangs under this object itself.
    icon->GetGameObject().SetParent(iconsContainer.Get() != nullptr ? iconsContainer.Get() : &GetGameObject());
    iconOrNull = icon;
}

}  // namespace Varko::MiniTournament
