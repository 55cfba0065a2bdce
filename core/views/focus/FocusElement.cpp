/*
 * Ties a component's enabled state to its place in the focus stack, looking the manager up again
 * on each call, so either the context or the manager may be absent at that moment.
 */
#include "core/views/focus/FocusElement.h"

#include "core/views/focus/FocusManager.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Focus {

namespace {
FocusManager* ManagerOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->FocusManagerOrNull() : nullptr;
}
}  // namespace

void FocusElement::OnEnable() {
    if (FocusManager* manager = ManagerOrNull()) manager->AddElement(this);
}

void FocusElement::OnDisable() {
    if (FocusManager* manager = ManagerOrNull()) manager->RemoveElement(this);
}

}  // namespace Varko::Focus
