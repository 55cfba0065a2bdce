#pragma once
// The code-built HUD: the bars of the map's screen, the slot screen's energy bar and the header the
// challenge's screens carry.

namespace Engine {
class GameObject;
}

namespace Varko::Hud {

/// Builders of template trees; the composition root places them in the screens it registers.
class HudTemplates final {
public:
    HudTemplates() = delete;

    /// Instantiated under the challenge header when a reward becomes claimable.
    static constexpr const char* CHALLENGE_CHECKPOINT = "Assets/Varko/_Common/Templates/ChallengeCheckpoint";
    /// Seconds the challenge header's flash shows when a checkpoint is reached.
    static constexpr float CHALLENGE_CHECKPOINT_SECONDS = 1.0F;

    /// Registers the templates the HUD's parts instantiate.
    static void RegisterAll();

    /// "HUD": the coins bar ("ButtonCoinsShop"), the diamonds bar ("ButtonDiamondsShop"), the
    /// shields bar (three icons, backgrounds for 0 to 5) and the level panel, tagged for effects.
    static void BuildHud(Engine::GameObject& root);
    /// "EnergyBar": the slot screen's energy bar with its view, captions and timer line.
    /// "CoinsBar" under `parent` (tagged): the coins panel alone, for a screen that covers the map
    /// and its HUD but flies coins into the bar (the location build screen's advert coins).
    static void BuildCoinsBar(Engine::GameObject& parent);
    /// "ShieldsBar" under `parent` (tagged): the shields bar alone, for a screen that covers the
    /// map and its HUD but flies shields into it (the slot screen's line of shields).
    static void BuildShieldsBar(Engine::GameObject& parent);
    static void BuildEnergyBar(Engine::GameObject& root);
    /// "ChallengeHeader": the tokens, the reward-track bar, the background animator ("Active",
    /// "Checkpoint") and the button that opens the reward window, tagged for the token effects.
    static void BuildChallengeHeader(Engine::GameObject& root);
};

}  // namespace Varko::Hud
