/*
 * Re-enters the last challenge location through the challenge module, found once in Awake and used
 * by each NavigateRoutine.
 */
#include "hud/navigation/buttons/NavigateToChallenge.h"

#include "core/modules/IRequire.h"
#include "core/features/IChallenges.h"
#include "core/views/framework/Contexts.h"
#include "engine/Log.h"

namespace Varko::Navigation {

void NavigateToChallenge::Awake() {
    NavigationButtonBase::Awake();
    auto* modules = Framework::Contexts::Find<Framework::IRequire>();
    // Not looked up again later, so a module missing at this moment leaves the pointer null and
    // presses end in the error below.
    challenges = modules != nullptr ? modules->RequireOptional<Features::IChallenges>() : nullptr;
}

Engine::Routine NavigateToChallenge::NavigateRoutine() {
    if (challenges == nullptr) {
        Engine::Log::Error("[NavigateToChallenge] [NavigateRoutine] no challenge module");
        return Nothing();
    }
    return WaitForNavigation(challenges->NavigateToLocation(challenges->LastNavigatedTo()));
}

}  // namespace Varko::Navigation
