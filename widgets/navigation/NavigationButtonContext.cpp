#include "widgets/navigation/NavigationButtonContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Navigation {

INavigationButtonContext* NavigationButtonContextOrNull() { return Framework::Contexts::Find<INavigationButtonContext>(); }

}  // namespace Varko::Navigation
