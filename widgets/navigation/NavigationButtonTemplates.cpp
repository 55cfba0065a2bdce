/*
 * Builds the back button by filling the shared Button template with NavigateBack.
 */
#include "widgets/navigation/NavigationButtonTemplates.h"

#include "widgets/navigation/NavigateBack.h"

namespace Varko::Navigation {

void NavigationButtonTemplates::AddBackButton(Engine::GameObject& screen) { Button<NavigateBack>(screen, "ButtonBack", "Back"); }

}  // namespace Varko::Navigation
