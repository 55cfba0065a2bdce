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

    /// Adds to the HUD: its animator ("Show", "Hide", bool "HeaderShowed"), "ButtonMenu" with
    /// its badge, the panel "MainMenu" (its canvas group, its back key's input element) with the
    /// sixteen entries and their availability switches,
    /// the level avatar's "ButtonLevelInfo" and the `BonusHud` marker.
    static void AddTo(Engine::GameObject& hud);
};

}  // namespace Varko::Hud
