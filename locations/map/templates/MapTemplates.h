#pragma once
// The world map's code-built parts and the locked-location window.

#include <array>

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Locations {

/// The base bundle's global map template gets the map: a background strip of `BACK_WIDTH`
/// world units, one town per name of `TOWNS` (the dev server's locations; each a button named
/// after its location), waves, a carousel, the touch blocker and the "noEnergy" hint arrow
/// ("NoEnergyArrow", off).
struct MapTemplates final {
    MapTemplates() = delete;
    static constexpr std::array<const char*, 3> TOWNS = {"Harbour", "Jungle", "Volcano"};
    static constexpr float BACK_WIDTH = 30.0F;
    static constexpr float TOWN_SPACING = 10.0F;
    /// The configured field of the locked-location window.
    static constexpr const char* LOCKED_FIELD = "LockedLocationPopup";

    /// Adds `GlobalMap` and its parts to a screen's root.
    static void AddMap(Engine::GameObject& root);
    /// The HUD's shield button ("ButtonShields" below `hud`): the shield tools' count (item "num"),
    /// animator bools "Attention" and "Enabled", a tap that opens the shield windows.
    static void BuildShieldButton(Engine::GameObject& hud);
    /// The locked-location window: a message and "ButtonOk".
    static void BuildLockedTemplate(Engine::GameObject& root);
    /// Opens the configured locked-location window; a missing one is logged.
    static void ShowLockedLocationPopup(Core::PopUpFactory& factory);
};

}  // namespace Varko::Locations
