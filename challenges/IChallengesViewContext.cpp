/*
 * Looks up the challenges context in the framework's registry and hands out single managers from
 * it. Nothing is cached: each call searches again, so a result reflects the context registered at
 * that moment.
 */
#include "challenges/IChallengesViewContext.h"

#include "core/views/framework/Contexts.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Challenges {

IChallengesViewContext* InstalledChallengesContextOrNull() {
    return Framework::Contexts::Find<IChallengesViewContext>();
}

Tournament::TournamentController* InstalledTournamentOrNull() {
    IChallengesViewContext* context = InstalledChallengesContextOrNull();
    // Null has two causes callers can't tell apart: no context is registered, or it has no such
    // manager yet.
    return context != nullptr ? context->TournamentOrNull() : nullptr;
}

MiniTournament::MiniTournamentController* InstalledMiniTournamentOrNull() {
    IChallengesViewContext* context = InstalledChallengesContextOrNull();
    return context != nullptr ? context->MiniTournamentOrNull() : nullptr;
}

Competition::CompetitionManager* InstalledCompetitionOrNull() {
    IChallengesViewContext* context = InstalledChallengesContextOrNull();
    return context != nullptr ? context->CompetitionManagerOrNull() : nullptr;
}

}  // namespace Varko::Challenges
