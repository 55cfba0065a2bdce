/*
 * Both methods write a single animator bool, so repeating a call sets the same value again and an
 * unset animator is skipped.
 */
#include "challenges/minitournament/views/MiniTournamentRulesPopup.h"

#include "engine/animation/Animator.h"

namespace Varko::MiniTournament {

void MiniTournamentRulesPopup::Show() {
    if (Engine::Animator* states = animator.Get()) states->SetBool(animatorActiveParameter, true);
}

void MiniTournamentRulesPopup::Hide() {
    if (Engine::Animator* states = animator.Get()) states->SetBool(animatorActiveParameter, false);
}

}  // namespace Varko::MiniTournament
