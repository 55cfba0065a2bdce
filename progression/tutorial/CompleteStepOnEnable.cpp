/*
 * Hands its step list to the running tutorial each time its object is enabled, and does nothing,
 * not even log, when none runs at that moment.
 */
#include "progression/tutorial/CompleteStepOnEnable.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

void CompleteStepOnEnable::OnEnable() {
    TutorialManager* tutorial = RunningOrNull();
    if (tutorial == nullptr) return;
    Engine::Log::Info("[Tutorial] [" + GetGameObject().Name() + "] Complete steps on enable (enabled): " + StepNames(steps));
    tutorial->OnStepsCompletionCondition(steps);
}

}  // namespace Varko::Tutorial
