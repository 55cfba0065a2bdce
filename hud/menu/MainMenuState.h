/*
 * Names the menu's two resting states and the transitions between them.
 */
#pragma once

#include <cstdint>

namespace Varko::Hud {

enum class MainMenuState : std::int32_t { Hidden = 0, Hiding = 1, Shown = 2, Showing = 3 };

[[nodiscard]] const char* ToString(MainMenuState state);

}  // namespace Varko::Hud
