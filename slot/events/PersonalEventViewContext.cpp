#include "slot/events/PersonalEventViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Bandit {

IPersonalEventViewContext* PersonalEventContextOrNull() {
    return dynamic_cast<IPersonalEventViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

Features::IPersonalEvents* PersonalEventsOrNull() {
    IPersonalEventViewContext* context = PersonalEventContextOrNull();
    return context != nullptr ? context->PersonalEventsOrNull() : nullptr;
}

}  // namespace Varko::Bandit
