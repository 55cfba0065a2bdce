#pragma once
// The attack screen's code-built template, registered with the engine under its project path.

namespace Engine {
class GameObject;
}

namespace Varko::Locations {

/// A location's bundle references `SCREEN` from "Assets/Varko/LocationModes/LocationAttack": the
/// screen with its field container, the HUD (top panel with the target and the factors, bottom
/// panel, "ButtonFriends", "ButtonRevenge", "ButtonComplete") and, inactive, the tap target
/// ("Target", a button; its copies are named "Target" + slot), the flying rocket, the bottom row's
/// rocket and the three impact effects.
struct AttackTemplates final {
    AttackTemplates() = delete;
    static constexpr const char* SCREEN = "Assets/Varko/LocationModes/Templates/LocationAttack.prefab";
    /// Seconds of an impact effect's animation.
    static constexpr float IMPACT_SECONDS = 0.6F;
    /// The step between two rockets of the bottom row, and the places the row has ("Index" 0 is
    /// the ready rocket's, in the middle; a rocket further back waits at the last place).
    static constexpr float ROCKET_SPACING = 60.0F;
    static constexpr int ROCKET_PLACES = 6;

    /// Registers (or replaces) the screen's template.
    static void RegisterAll();
    static void BuildScreen(Engine::GameObject& root);
};

}  // namespace Varko::Locations
