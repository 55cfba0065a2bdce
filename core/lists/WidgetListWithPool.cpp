/*
 * Logs the two failures of making a list widget, so the header's template needs no logging
 * include.
 */
#include "core/lists/WidgetListWithPool.h"

#include "engine/Log.h"

namespace Varko::Framework::Detail {

void LogWidgetCreateFailed() { Engine::Log::Error("[WidgetListWithPool] [Create] can't create element"); }
void LogWidgetSetFailed() { Engine::Log::Error("[WidgetListWithPool] [Create] set element failed"); }

}  // namespace Varko::Framework::Detail
