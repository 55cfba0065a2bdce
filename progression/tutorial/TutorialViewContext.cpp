/*
 * Looks up the installed context on every call instead of caching it, so callers get null whenever
 * the context or its tutorial is absent.
 */
#include "progression/tutorial/TutorialViewContext.h"

#include "core/views/framework/Contexts.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Tutorial {

IProgressionViewContext* ProgressionContextOrNull() {
    return Framework::Contexts::Find<IProgressionViewContext>();
}

TutorialManager* TutorialOrNull() {
    IProgressionViewContext* context = ProgressionContextOrNull();
    return context != nullptr ? context->TutorialOrNull() : nullptr;
}

}  // namespace Varko::Tutorial
