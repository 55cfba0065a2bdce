#include "challenges/minitournament/views/MiniTournamentIntroScreen.h"

#include "challenges/IChallengesViewContext.h"
#include "challenges/minitournament/MiniTournamentController.h"

namespace Varko::MiniTournament {

void MiniTournamentIntroScreen::Hide() {
    WindowBaseView::Hide();
    if (MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull()) {
        controller->MarkIntroComplete();
    }
}

}  // namespace Varko::MiniTournament
