/*
 * Collects the modules the challenge views work with from whichever contexts are installed.
 */
#include "challenges/challenge/views/ChallengeModules.h"

#include "challenges/IChallengesViewContext.h"
#include "core/features/IChallenges.h"
#include "core/modules/IActors.h"
#include "core/modules/IRequire.h"
#include "core/views/framework/Contexts.h"

namespace Varko::Challenge::View {

ChallengeModules ChallengeModules::Installed() {
    // Filled afresh on each call, so a caller that keeps the result does not see later changes.
    // The two lookups are independent: with a registry but no challenge view context, `challenges`
    // and `actors` may be set while `popUps` and `shop` stay null. Callers check each pointer they
    // use.
    ChallengeModules modules;
    if (auto* registry = Framework::Contexts::Find<Framework::IRequire>()) {
        modules.challenges = registry->RequireOptional<Features::IChallenges>();
        modules.actors = registry->RequireOptional<Framework::IActors>();
    }
    if (auto* challengesContext = Framework::Contexts::Find<Challenges::IChallengesViewContext>()) {
        modules.popUps = challengesContext->ChallengesPopUpFactoryOrNull();
        modules.shop = challengesContext->ChallengeShopOrNull();
    }
    return modules;
}

}  // namespace Varko::Challenge::View
