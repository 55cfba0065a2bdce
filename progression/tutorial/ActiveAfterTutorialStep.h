#pragma once
// An object that shows from a tutorial step on.

#include <memory>

#include "progression/tutorial/TutorialFollower.h"

namespace Varko::Tutorial {

class TutorialStepAsset;

/// While the tutorial runs, its object is on exactly when the step is active or passed.
class ActiveAfterTutorialStep : public TutorialFollower {
public:
    ENGINE_CLONEABLE(ActiveAfterTutorialStep)
    std::shared_ptr<const TutorialStepAsset> step;

protected:
    void OnEnable() override { OnTutorialUpdated(); }
    void OnTutorialUpdated() override;
};

}  // namespace Varko::Tutorial
