#pragma once
// The step lists the tutorial's scene components hold, and what they share.

#include <memory>
#include <string>
#include <vector>

namespace Varko::Tutorial {

class TutorialManager;
class TutorialStepAsset;

using StepList = std::vector<std::shared_ptr<const TutorialStepAsset>>;

/// The step names joined by ", ".
[[nodiscard]] std::string StepNames(const StepList& steps);

/// The tutorial of the installed context while it runs; null while none runs (or no context is
/// installed).
[[nodiscard]] TutorialManager* RunningOrNull();

}  // namespace Varko::Tutorial
