/*
 * Sets its object's active flag from the step's progress, and leaves the flag as it was when no
 * step is set or no tutorial runs.
 */
#include "progression/tutorial/ActiveAfterTutorialStep.h"

#include "engine/scene/GameObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

void ActiveAfterTutorialStep::OnTutorialUpdated() {
    TutorialManager* tutorial = RunningOrNull();
    if (!step || tutorial == nullptr) return;
    GetGameObject().SetActive(tutorial->IsStepActiveOrPassed(*step));
}

}  // namespace Varko::Tutorial
