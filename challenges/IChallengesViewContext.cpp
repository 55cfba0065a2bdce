#include "challenges/IChallengesViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Challenges {

IChallengesViewContext* InstalledChallengesContextOrNull() {
    return dynamic_cast<IChallengesViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

Tournament::TournamentController* InstalledTournamentOrNull() {
    IChallengesViewContext* context = InstalledChallengesContextOrNull();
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
