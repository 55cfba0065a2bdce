#pragma once
// Completes tutorial steps when its object is enabled.

#include "core/views/framework/GameBehaviour.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

class CompleteStepOnEnable : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompleteStepOnEnable)
    StepList steps;

protected:
    void OnEnable() override;
};

}  // namespace Varko::Tutorial
