#pragma once
// Completes tutorial steps when its object is disabled.

#include "core/views/framework/GameBehaviour.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

/// Logs its steps when enabled (tutorial or not); completes them when disabled.
class CompleteStepOnDisable : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompleteStepOnDisable)
    StepList steps;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Varko::Tutorial
