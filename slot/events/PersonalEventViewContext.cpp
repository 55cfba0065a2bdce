/*
 * Finds the event context among the registered ones at each call and keeps no pointer, so a
 * context registered later is picked up.
 */
#include "slot/events/PersonalEventViewContext.h"

#include "core/views/framework/Contexts.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Bandit {

IPersonalEventViewContext* PersonalEventContextOrNull() {
    return Framework::Contexts::Find<IPersonalEventViewContext>();
}

Features::IPersonalEvents* PersonalEventsOrNull() {
    IPersonalEventViewContext* context = PersonalEventContextOrNull();
    return context != nullptr ? context->PersonalEventsOrNull() : nullptr;
}

}  // namespace Varko::Bandit
