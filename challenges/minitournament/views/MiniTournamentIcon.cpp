/*
 * Keeps the HUD icon in step with the installed mini-tournament controller. While enabled it
 * listens to two controller events: one refreshes the place, the other starts a delayed score
 * burst. A click compares the score with the same threshold that decides whether the place is
 * shown, so the label and the opened screen agree. With no controller installed, refreshes and
 * clicks change nothing.
 */
#include "challenges/minitournament/views/MiniTournamentIcon.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"

namespace Varko::MiniTournament {

// Subscriptions are not copied: their handlers capture the source icon, and the copy adds its own
// when it is enabled.
MiniTournamentIcon::MiniTournamentIcon(const MiniTournamentIcon& other)
    : GameBehaviour(other),
      place(other.place),
      showPlace(other.showPlace),
      animator(other.animator),
      bubbleFXTrigger(other.bubbleFXTrigger),
      scoreFxAnimator(other.scoreFxAnimator),
      scoreFxAnimatorTrigger(other.scoreFxAnimatorTrigger),
      scoreFxTextPlaceholder(other.scoreFxTextPlaceholder),
      scoreFxText(other.scoreFxText),
      scoreFxDelay(other.scoreFxDelay),
      style(other.style) {}

void MiniTournamentIcon::OnCloned(const Engine::CloneMap& map) {
    place = map.Map(place);
    animator = map.Map(animator);
    scoreFxAnimator = map.Map(scoreFxAnimator);
    scoreFxText = map.Map(scoreFxText);
}

void MiniTournamentIcon::Awake() {
    GameBehaviour::Awake();
    UpdateState();
}

void MiniTournamentIcon::Start() {
    GameBehaviour::Start();
    UpdateState();
}

void MiniTournamentIcon::OnEnable() {
    GameBehaviour::OnEnable();
    if (MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull()) {
        controller->RenewScores();
        subscriptions.Add(controller->EvUpdated, [this] { UpdateState(); });
        subscriptions.Add(controller->EvScoreUpdated, [this](std::int32_t score) { OnScoreUpdated(score); });
    }
    // Runs after subscribing, so the icon also shows whatever changed while it was disabled and
    // had no handlers.
    UpdateState();
}

void MiniTournamentIcon::OnDisable() {
    // The handlers capture this icon, so they must not outlive its enabled time; clearing also
    // keeps a later enable from doubling them.
    subscriptions.Clear();
    GameBehaviour::OnDisable();
}

void MiniTournamentIcon::UpdateState() {
    const MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull();
    if (controller == nullptr) return;
    Engine::Log::InfoF("[MiniTournamentIcon][UpdateState] CurrentRank: {0}", controller->CurrentRank());
    const bool standing = controller->CurrentScore() >= controller->MinTokensToShowStandings();
    if (Framework::TextFormatEntity* text = place.Get()) {
        // The rank counts from zero and the label from one: rank 4 is logged as 4 but shown as 5.
        text->SetFormatItem(Framework::TextFormatItem::FromNumber("text", static_cast<std::int64_t>(controller->CurrentRank()) + 1, 10));
    }
    // Raised on every refresh, with true as well as false, so the place can also disappear again.
    // A score equal to the minimum already counts.
    showPlace.Invoke(standing);
}

void MiniTournamentIcon::OnScoreUpdated(std::int32_t score) {
    // The lambda takes its values as parameters, not captures: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first wait.
    // Each update thus keeps its own token count, even when two delays overlap.
    StartRoutine([](MiniTournamentIcon* icon, float delay, std::int32_t tokens) -> Engine::Routine {
        co_await Engine::WaitForSeconds(delay);
        if (Engine::Animator* bubble = icon->animator.Get()) bubble->SetTrigger(icon->bubbleFXTrigger);
        if (Engine::Animator* burst = icon->scoreFxAnimator.Get()) burst->SetTrigger(icon->scoreFxAnimatorTrigger);
        if (Framework::TextFormatEntity* text = icon->scoreFxText.Get()) {
            text->SetFormatItem(Framework::TextFormatItem::FromNumber(icon->scoreFxTextPlaceholder, tokens, 10));
        }
    }(this, scoreFxDelay, score));
}

void MiniTournamentIcon::OnClick() {
    // The style set through Init picks which screens open, not the controller's current style.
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
