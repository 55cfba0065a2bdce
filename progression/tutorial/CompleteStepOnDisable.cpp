/*
 * Reports its steps to the running tutorial when its object is disabled; enabling only logs them.
 */
#include "progression/tutorial/CompleteStepOnDisable.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

void CompleteStepOnDisable::OnEnable() {
    Engine::Log::Info("[Tutorial] [" + GetGameObject().Name() + "] Complete steps on disable: " + StepNames(steps));
}

void CompleteStepOnDisable::OnDisable() {
    TutorialManager* tutorial = RunningOrNull();
    // The object can also be disabled when no tutorial is running; then nothing is logged or
    // reported.
    if (tutorial == nullptr) return;
    Engine::Log::Info("[Tutorial] [" + GetGameObject().Name() + "] Complete steps on disable (disabled): " + StepNames(steps));
    tutorial->OnStepsCompletionCondition(steps);
}

}  // namespace Varko::Tutorial
