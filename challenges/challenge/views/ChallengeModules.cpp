#include "challenges/challenge/views/ChallengeModules.h"

#include "challenges/IChallengesViewContext.h"
#include "core/features/IChallenges.h"
#include "core/modules/IActors.h"
#include "core/modules/IRequire.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Challenge::View {

ChallengeModules ChallengeModules::Installed() {
    ChallengeModules modules;
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    if (auto* registry = dynamic_cast<Framework::IRequire*>(context)) {
        modules.challenges = registry->RequireOptional<Features::IChallenges>();
        modules.actors = registry->RequireOptional<Framework::IActors>();
    }
    if (auto* challengesContext = dynamic_cast<Challenges::IChallengesViewContext*>(context)) {
        modules.popUps = challengesContext->ChallengesPopUpFactoryOrNull();
        modules.shop = challengesContext->ChallengeShopOrNull();
    }
    return modules;
}

}  // namespace Varko::Challenge::View
