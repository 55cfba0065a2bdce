#pragma once

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Tutorial {

/// The tutorial item: its `num1` is the active step number.
class TutorialAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(TutorialAspect, tutorial)

public:
    [[nodiscard]] std::int32_t Step() const;
    /// Tells the server the step is done.
    void StepCompleted(std::int32_t step);
    /// Tells the server the whole tutorial is done.
    void FinishTutorial();
};

}  // namespace Varko::Tutorial
