/*
 * Joins step names for display and finds the tutorial only while it is active.
 */
#include "progression/tutorial/TutorialStepList.h"

#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepAsset.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Tutorial {

std::string StepNames(const StepList& steps) {
    std::string names;
    for (const auto& step : steps) {
        if (!names.empty()) names += ", ";
        // A null entry is printed as "null" and keeps its place in the list instead of being
        // dereferenced.
        names += step ? step->Name() : std::string("null");
    }
    return names;
}

TutorialManager* RunningOrNull() {
    TutorialManager* tutorial = TutorialOrNull();
    return tutorial != nullptr && tutorial->Active() ? tutorial : nullptr;
}

}  // namespace Varko::Tutorial
