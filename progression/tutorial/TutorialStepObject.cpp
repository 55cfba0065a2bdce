/*
 * Switches its object on or off whenever the tutorial reports a change.
 */
#include "progression/tutorial/TutorialStepObject.h"

#include "engine/scene/GameObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

void TutorialStepObject::Awake() {
    // Sets the state at once, as subscribing alone would wait for the next change. The
    // subscription lasts while the object is off, so an update can switch it on again.
    OnTutorialUpdated();
    TutorialFollower::Awake();
}

void TutorialStepObject::OnTutorialUpdated() {
    TutorialManager* tutorial = RunningOrNull();
    const bool on = tutorial != nullptr && tutorial->IsAnyStepActive(steps);
    if (GetGameObject().ActiveSelf() != on) GetGameObject().SetActive(on);
}

}  // namespace Varko::Tutorial
