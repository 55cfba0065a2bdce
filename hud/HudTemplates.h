#pragma once
// The code-built HUD: the bars of the map's screen and the slot screen's energy bar.

namespace Engine {
class GameObject;
}

namespace Varko::Hud {

/// Builders of template trees; the composition root places them in the screens it registers.
class HudTemplates final {
public:
    HudTemplates() = delete;

    /// "HUD": the coins bar ("ButtonCoinsShop"), the diamonds bar ("ButtonDiamondsShop"), the
    /// shields bar (three icons, backgrounds for 0 to 5) and the level panel, tagged for effects.
    static void BuildHud(Engine::GameObject& root);
    /// "EnergyBar": the slot screen's energy bar with its view, captions and timer line.
    static void BuildEnergyBar(Engine::GameObject& root);
};

}  // namespace Varko::Hud
