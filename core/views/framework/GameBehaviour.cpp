/*
 * Holds the one context pointer shared by all scene components; `SetContext` replaces it and both
 * getters read it.
 */
#include "core/views/framework/GameBehaviour.h"

#include "core/failures/GamePanicException.h"
#include "core/views/framework/Contexts.h"

namespace Varko::Framework {

namespace {
IViewContext* g_context = nullptr;
}

IViewContext& GameBehaviour::Context() {
    if (g_context == nullptr) throw GamePanicException();
    return *g_context;
}

IViewContext* GameBehaviour::ContextOrNull() { return g_context; }

void GameBehaviour::SetContext(IViewContext* context) {
    // Runs even when the same context is installed again, so its feature registrations must then
    // be repeated.
    Contexts::Clear();
    g_context = context;
}

}  // namespace Varko::Framework
