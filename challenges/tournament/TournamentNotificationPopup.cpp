/*
 * Plays the rank-change notice from start to end without outside control. Enabling it takes the
 * old and new standing from the tournament controller, fills the player's row and starts a tween
 * sequence that moves the row and finally destroys the popup. Disabling it earlier kills the
 * sequence.
 */
#include "challenges/tournament/TournamentNotificationPopup.h"

#include <algorithm>
#include <cmath>

#include "challenges/IChallengesViewContext.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentPlayerWidget.h"
#include "engine/tween/Tween.h"
#include "popups/context/GameLinks.h"
#include "widgets/users/UserInfoManager.h"

namespace Varko::Tournament {

// The sequence is left out on purpose: a copy that shared it would kill the source's animation in
// its own OnDisable.
TournamentNotificationPopup::TournamentNotificationPopup(const TournamentNotificationPopup& other)
    : WindowBaseView(other),
      player(other.player),
      showDelay(other.showDelay),
      animatedItemIndex(other.animatedItemIndex),
      animatedFromItemIndex(other.animatedFromItemIndex) {}

void TournamentNotificationPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    player = map.Map(player);
}

void TournamentNotificationPopup::OnEnable() {
    WindowBaseView::OnEnable();
    TournamentController* tournament = Challenges::InstalledTournamentOrNull();
    if (tournament == nullptr) return;
    auto* context = Challenges::InstalledChallengesContextOrNull();
    const auto* users = context != nullptr ? context->UserInfoManagerOrNull() : nullptr;
    const std::int32_t to = tournament->CurrentRank();
    // A negative previous rank means there is no earlier notice to start from, so the move starts
    // at the last row: with 30 neighbours that is row 29, and with none it is row 0.
    const std::int32_t from = tournament->PrevNotificationRank() >= 0
                                  ? tournament->PrevNotificationRank()
                                  : std::max(0, static_cast<std::int32_t>(tournament->Neighbors()->size()) - 1);
    animatedFromItemIndex = from;
    animatedItemIndex = to;
    // Ranks grow downwards, so from - to is positive for a rise: from 7 to 4 gives a rank change
    // of 3.
    const Features::TournamentPlayerInfo row{users != nullptr ? users->MyId() : 0, from - to, tournament->CurrentScore(),
                                             tournament->CurrentScore() - tournament->PrevNotificationScore()};
    if (TournamentPlayerWidget* widget = player.Get()) widget->Set(row);
    // The callbacks hold this reference and check it at each use, because the popup can be gone
    // while the sequence still runs.
    const Engine::Ref<TournamentNotificationPopup> self(this);
    sequence = Engine::Tween::CreateSequence();
    sequence->AppendInterval(0.2F);
    auto move = Engine::Tween::Float(0.0F, 1.0F, 1.0F, [self, from, to](float progress) {
        TournamentNotificationPopup* popup = self.Get();
        TournamentPlayerWidget* widget = popup != nullptr ? popup->player.Get() : nullptr;
        if (widget == nullptr) return;
        // Halves round to the even row: from 7 to 4 at progress 0.5 is 5.5, shown as row 6.
        const auto rank = static_cast<std::int32_t>(std::nearbyint(static_cast<float>(from) + static_cast<float>(to - from) * progress));
        widget->Animate(rank, progress);
    });
    sequence->Append(move);
    sequence->AppendInterval(showDelay);
    sequence->AppendCallback([self] {
        if (TournamentNotificationPopup* popup = self.Get()) {
            popup->animatedItemIndex = -1;
            popup->animatedFromItemIndex = -1;
            popup->HideAndDestroy();
        }
    });
    sequence->SetEase(Engine::Ease::Linear);
    sequence->OnKill([self] {
        if (TournamentNotificationPopup* popup = self.Get()) popup->sequence.reset();
    });
    // Has to come after the previous rank and score are read above, since it records the current
    // standing as shown.
    tournament->NotificationShown();
    Core::GameLinks::PlaySfx(from < to ? "TournamentPositionUp" : "TournamentPositionDown");
}

void TournamentNotificationPopup::OnDisable() {
    // The member is emptied before the kill, so the OnKill callback finds nothing left to reset,
    // while the local pointer keeps the sequence alive until Kill returns.
    if (auto running = sequence) {
        sequence.reset();
        running->Kill();
    }
    WindowBaseView::OnDisable();
}

}  // namespace Varko::Tournament
