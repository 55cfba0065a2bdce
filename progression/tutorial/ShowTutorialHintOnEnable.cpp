/*
 * Shows its hint if a listed step is active at the moment of enabling; a step that becomes active
 * later has no effect until the next enable.
 */
#include "progression/tutorial/ShowTutorialHintOnEnable.h"

#include "engine/scene/GameObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

void ShowTutorialHintOnEnable::OnEnable() {
    TutorialManager* tutorial = RunningOrNull();
    if (tutorial == nullptr || !hint) return;
    if (tutorial->IsAnyStepActive(stepList)) tutorial->ActiveStepHint(*hint.Get());
}

}  // namespace Varko::Tutorial
