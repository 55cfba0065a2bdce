#pragma once
// An object that shows while no tutorial runs.

#include "progression/tutorial/TutorialFollower.h"

namespace Varko::Tutorial {

/// Its object is on exactly while no tutorial runs.
class ActiveAfterTutorialFinish : public TutorialFollower {
public:
    ENGINE_CLONEABLE(ActiveAfterTutorialFinish)

protected:
    void OnEnable() override { OnTutorialUpdated(); }
    void OnTutorialUpdated() override;
};

}  // namespace Varko::Tutorial
