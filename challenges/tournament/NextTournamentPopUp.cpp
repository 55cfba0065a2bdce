/*
 * Closes the waiting dialog once the controller reports a running tournament. The subscription to
 * `EvUpdated` lasts from `OnEnable` to `OnDisable`, and `Check` runs on each update in between.
 */
#include "challenges/tournament/NextTournamentPopUp.h"

#include "challenges/IChallengesViewContext.h"
#include "challenges/tournament/TournamentController.h"

namespace Varko::Tournament {

void NextTournamentPopUp::OnEnable() {
    DialogWindowView::OnEnable();
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull()) {
        updated = tournament->EvUpdated.Subscribe([this] { Check(); });
    }
}

void NextTournamentPopUp::OnDisable() {
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull()) tournament->EvUpdated.Unsubscribe(updated);
    updated = 0;
    DialogWindowView::OnDisable();
}

// `Hiding()` keeps a further update from starting the close again while the window is already
// going.
void NextTournamentPopUp::Check() {
    TournamentController* tournament = Challenges::InstalledTournamentOrNull();
    if (tournament != nullptr && tournament->HasTournament() && tournament->Active() && !Hiding()) HideAndDestroy();
}

}  // namespace Varko::Tournament
