#pragma once
// Completes tutorial steps on a click of its object.

#include "core/views/framework/GameBehaviour.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

/// A click on its object completes the first listed step that is active; a greedy one goes on
/// while any listed step is active, so it completes a run of consecutive listed steps.
class CompleteStepOnClick : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompleteStepOnClick)
    StepList steps;
    bool greedy = false;

    /// What a pointer click does; a button may bind it too.
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Varko::Tutorial
