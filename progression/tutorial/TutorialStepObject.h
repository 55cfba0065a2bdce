#pragma once
// An object that shows while one of its tutorial steps is active.

#include "progression/tutorial/TutorialFollower.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

/// Its object is on exactly while the tutorial runs and one of its steps is active.
class TutorialStepObject : public TutorialFollower {
public:
    ENGINE_CLONEABLE(TutorialStepObject)
    StepList steps;

protected:
    void Awake() override;
    void OnTutorialUpdated() override;
};

}  // namespace Varko::Tutorial
