#pragma once
// The code-built template of the advert-coins effect and the screen effects' animation events.

namespace Varko::FX {

struct HudEffectTemplates final {
    HudEffectTemplates() = delete;

    static constexpr const char* ADV_COINS = "Assets/Varko/_Common/Templates/AdvCoinsFx";
    /// The advert-coins effect's entry animation, at whose end the shower starts.
    static constexpr float ADV_COINS_APPEAR_SECONDS = 0.3F;
    static constexpr const char* ADV_COIN = "Assets/Varko/_Common/Templates/AdvCoin";
    static constexpr const char* ADV_SPLASH = "Assets/Varko/_Common/Templates/AdvCoinSplash";

    /// Registers the templates and the animation events of the effects of this folder.
    static void RegisterAll();
    static void RegisterAnimationEvents();
};

}  // namespace Varko::FX
