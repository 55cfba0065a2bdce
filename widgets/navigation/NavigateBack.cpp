/*
 * Turns a press into a request to go back, but only when both counters are below 1; the press
 * handling around it is in the base class.
 */
#include "widgets/navigation/NavigateBack.h"

#include "core/counters/CounterQuery.h"
#include "core/counters/Counters.h"
#include "core/features/IScreenNavigation.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Navigation {

Engine::Routine NavigateBack::NavigateRoutine() {
    using Core::CounterCompareOp;
    using Core::CounterID;
    static const Core::CounterQuery idle{{CounterID::NumNavigationTasks, CounterCompareOp::Less, 1},
                                         {CounterID::NumImportantAnimations, CounterCompareOp::Less, 1}};
    Framework::IViewContext* context = ContextOrNull();
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    // A missing context or missing counters is treated like a busy game. Nothing() still gives the
    // base class a routine to await, so the button becomes ready again.
    if (counters == nullptr || !counters->Query(idle)) return Nothing();
    Features::IScreenNavigation* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateBack());
}

}  // namespace Varko::Navigation
