#pragma once
// The raid screen's code-built template, registered with the engine under its project path.

namespace Engine {
class GameObject;
}
namespace Varko::Effects {
class RewardAndComboView;
}

namespace Varko::Locations {

/// A location's bundle references `SCREEN` from "Assets/Varko/LocationModes/LocationRaid": the
/// screen with its field container, the HUD (three keys, the loot counter, the bank, the final
/// button "ButtonFinal"), the factor view and, inactive, the safe ("Safe", a button), the coin
/// and empty effects, the other prize's view and the outcome splash.
struct RaidTemplates final {
    RaidTemplates() = delete;
    static constexpr const char* SCREEN = "Assets/Varko/LocationModes/Templates/LocationRaid.prefab";
    static constexpr int KEYS = 3;
    /// The safe's opening look, when it is not forced open.
    static constexpr float SAFE_OPENING_SECONDS = 0.5F;
    /// The outcome splash's pictures ("Look0".."Look3"), one per opening of the raid by its "index".
    static constexpr int SPLASH_LOOKS = 4;

    /// Registers (or replaces) the screen's template.
    static void RegisterAll();
    static void BuildScreen(Engine::GameObject& root);
    /// The bet and chain factors' view "RewardMultiplier" below `parent` (the attack HUD's too).
    static Effects::RewardAndComboView& FactorView(Engine::GameObject& parent);
};

}  // namespace Varko::Locations
