#include "challenges/minitournament/views/MiniTournamentIcon.h"

#include "challenges/IChallengesViewContext.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "engine/Log.h"

namespace Varko::MiniTournament {

void MiniTournamentIcon::OnEnable() {
    GameBehaviour::OnEnable();
    if (MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull()) controller->RenewScores();
}

void MiniTournamentIcon::OnClick() {
    Engine::Log::Info("[MiniTournamentIcon] [OnClick] style: " + style);
    MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull();
    if (controller == nullptr) return;
    if (controller->CurrentScore() >= controller->MinTokensToShowStandings()) {
        (void)controller->Assets().OpenMainScreen(style);
    } else {
        (void)controller->Assets().OpenIntroScreen(style);
    }
}

}  // namespace Varko::MiniTournament
