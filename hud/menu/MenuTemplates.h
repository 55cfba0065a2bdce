#pragma once
// The main menu's part of the code-built HUD.

namespace Engine {
class GameObject;
}

namespace Varko::Hud {

struct MenuTemplates final {
    MenuTemplates() = delete;

    /// Seconds of the HUD animator's "Show" and "Hide".
    static constexpr float SHOW_SECONDS = 0.3F;
    /// The menu panel below the HUD: seen and pressable only while the menu opens or is open.
    static constexpr const char* PANEL = "MainMenu";
    /// The HUD's jackpot bar below the HUD (where the map's HUD carries one): seen and pressable
    /// only while the jackpot switch's "JackpotIsActive" holds; it brings its own canvas group.
    static constexpr const char* JACKPOT_BAR = "JackpotBar";

    /// Adds to the HUD: its animator ("Show", "Hide", bool "HeaderShowed"), "ButtonMenu" with
    /// its badge, the panel "MainMenu" (its canvas group, its back key's input element) with the
    /// sixteen entries and their availability switches,
    /// the level avatar's "ButtonLevelInfo" and the `BonusHud` marker.
    static void AddTo(Engine::GameObject& hud);
    /// Adds to a HUD built by `AddTo` that carries the jackpot bar `JACKPOT_BAR`: the jackpot
    /// switch (`JackpotSwitchAvailability`) and its animator bool "JackpotIsActive".
    static void AddJackpotSwitch(Engine::GameObject& hud);
};

}  // namespace Varko::Hud
