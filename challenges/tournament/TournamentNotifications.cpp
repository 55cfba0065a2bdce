/*
 * Chooses which tournament marks the HUD shows from the controller's present state. It listens to
 * the controller only while enabled, and each redraw works everything out again, so no state is
 * carried between updates. Without a controller the marks stay as they were.
 */
#include "challenges/tournament/TournamentNotifications.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/tournament/TournamentController.h"
#include "engine/scene/GameObject.h"

namespace Varko::Tournament {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void TournamentNotifications::OnEnable() {
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull()) {
        // The callback captures this, so OnDisable has to unsubscribe it. The redraw that follows
        // picks up changes made while the widget was disabled and not listening.
        updated = tournament->EvUpdated.Subscribe([this] { Redraw(); });
    }
    Redraw();
}

void TournamentNotifications::OnDisable() {
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull()) tournament->EvUpdated.Unsubscribe(updated);
    updated = 0;
}

void TournamentNotifications::OnCloned(const Engine::CloneMap& map) {
    rewardPic = map.Map(rewardPic);
    notificationPic = map.Map(notificationPic);
    timer = map.Map(timer);
    place = map.Map(place);
    placeText = map.Map(placeText);
}

void TournamentNotifications::Redraw() {
    TournamentController* tournament = Challenges::InstalledTournamentOrNull();
    if (tournament == nullptr) return;
    // A waiting cup takes precedence: it hides the change badge, the timer and the place, even if
    // the tournament is active and unlocked.
    const bool cup = tournament->HasRewards();
    Show(rewardPic, cup);
    Show(notificationPic, !cup && tournament->HasSignificantChange());
    const bool running = tournament->Active() && !tournament->Locked() && !cup;
    Show(timer, running);
    Show(place, running);
    if (Framework::TextFormatEntity* text = placeText.Get()) {
        // The rank counts from 0, so rank 0 is written as place 1; the text is kept current even
        // while the place is hidden.
        text->SetFormatItem(Framework::TextFormatItem::FromRawText("place", std::to_string(tournament->CurrentRank() + 1)));
    }
}

}  // namespace Varko::Tournament
