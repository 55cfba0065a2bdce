#include "progression/tutorial/TutorialViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Tutorial {

IProgressionViewContext* ProgressionContextOrNull() {
    return dynamic_cast<IProgressionViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

TutorialManager* TutorialOrNull() {
    IProgressionViewContext* context = ProgressionContextOrNull();
    return context != nullptr ? context->TutorialOrNull() : nullptr;
}

}  // namespace Varko::Tutorial
