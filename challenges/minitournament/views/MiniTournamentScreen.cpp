#include "challenges/minitournament/views/MiniTournamentScreen.h"

#include "challenges/IChallengesViewContext.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "engine/Log.h"

namespace Varko::MiniTournament {

void MiniTournamentScreen::OnEnable() {
    WindowBaseView::OnEnable();
    MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull();
    if (controller == nullptr) return;
    Engine::Log::InfoF("[MiniTournamentScreen][Start] Active: {0}", controller->Active() ? "True" : "False");
    updated = controller->EvUpdated.Subscribe([this, controller] {
        if (!controller->Active() || controller->IsNew()) HideAndDestroy();
    });
}

void MiniTournamentScreen::OnDisable() {
    if (MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull()) controller->EvUpdated.Unsubscribe(updated);
    updated = 0;
    WindowBaseView::OnDisable();
}

void MiniTournamentScreen::OnShowed() {
    WindowBaseView::OnShowed();
    if (!onChestAnimated) return;
    auto callback = std::move(onChestAnimated);
    onChestAnimated = nullptr;
    callback();
}

}  // namespace Varko::MiniTournament
