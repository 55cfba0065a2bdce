/*
 * Presents the joining threshold and the player's current score, then reports back to the
 * controller when hidden. Both numbers are read once in Start, so later score changes don't reach
 * an open window. Without a controller the texts keep what the template holds.
 */
#include "challenges/minitournament/views/MiniTournamentIntroScreen.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/minitournament/MiniTournamentController.h"

namespace Varko::MiniTournament {

void MiniTournamentIntroScreen::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    minTokensToJoinLabel = map.Map(minTokensToJoinLabel);
}

void MiniTournamentIntroScreen::Start() {
    WindowBaseView::Start();
    const MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull();
    if (controller == nullptr) return;
    if (Framework::TextFormatEntity* label = minTokensToJoinLabel.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromNumber(minTokensToJoinLabelPlaceHolder, controller->MinTokensToShowStandings(), 10));
    }
    // Raised even when the threshold label is unset, since the score goes out through the event,
    // not that label.
    updateScore.Invoke(std::to_string(controller->CurrentScore()));
}

void MiniTournamentIntroScreen::Hide() {
    WindowBaseView::Hide();
    if (MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull()) {
        controller->MarkIntroComplete();
    }
}

}  // namespace Varko::MiniTournament
