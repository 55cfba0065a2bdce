/*
 * Takes the three parts by value and moves them into the fields; an empty builder is not refused
 * here.
 */
#include "hud/navigation/NavigationCommand.h"

namespace Varko::Navigation {

NavigationCommand::NavigationCommand(std::optional<std::vector<std::string>> bundles, ContentBuilder content,
                                     std::function<void()> onPopOrNull)
    : Bundles(std::move(bundles)), Content(std::move(content)), OnPopOrNull(std::move(onPopOrNull)) {}

}  // namespace Varko::Navigation
