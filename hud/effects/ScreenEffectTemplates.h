#pragma once
// The code-built decorations of the screens: light sweeps, sparkles, shakes, the robot mascot,
// the VIP banner's sweep, the appearance of a new building and the attacked shield's shake.

namespace Engine {
class GameObject;
}

namespace Varko::FX {

/// Each builder adds one container of decorations under the screen it is given; none of them
/// reads game data, they run from their own timers and their animations' events.
struct ScreenEffectTemplates final {
    ScreenEffectTemplates() = delete;

    /// The slot machine: a light sweep over the frame that ends in a sparkle, glitter at random
    /// times, and the jackpot sign that wiggles now and then.
    static void AddSlotScreenEffects(Engine::GameObject& screen);
    /// The world map: the robot mascot at its idle tricks (its axe blow shakes it), the harbour
    /// boat rocking, and chimney smoke whose sprite sheet runs back and forth.
    static void AddMapEffects(Engine::GameObject& map);
    /// The VIP banner's sweep and glow, under the banner.
    static void AddVipBannerEffects(Engine::GameObject& banner);
    /// The build mode: the appearance of the new building with its shadow, and a star that flies
    /// to the screen's level bar as the screen opens.
    static void AddBuildModeEffects(Engine::GameObject& screen);
    /// The attack mode: the target's shield shakes at each hit of its idle animation.
    static void AddAttackModeEffects(Engine::GameObject& screen);

    /// Registers the animation events the decorations answer.
    static void RegisterAnimationEvents();
};

}  // namespace Varko::FX
