#pragma once
// The parts both wheels' code-built templates share: the animator controllers of their views,
// the selector with its motion, the rim, and the reward strip.

#include <cstddef>
#include <memory>

namespace Engine {
class AnimatorController;
class GameObject;
}

namespace Varko::VarkoWheel::View {
class RouletteSelectorView;
class VarkoWheelRewardView;
}

namespace Varko::VarkoWheel::Templates {

/// Pieces of a wheel template. The selector's animator turns while "Sector" is negative, slows
/// down to the sector in it (`OnRotationSlowdown`, then `OnRotationEnd`), stops where it is on
/// "Halt", and goes back to its start on "Reset" (`OnResetAnimationEnd`); its motion component
/// carries the selector's collider round the rim, over the sectors' and points' triggers.
struct WheelTemplateParts final {
    WheelTemplateParts() = delete;

    static constexpr float Radius = 200;
    /// Seconds of the slow-down to the stop sector.
    static constexpr float SlowdownSeconds = 1.5F;

    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> SelectorController();
    /// "Highlight" (the `Lit` child), "Enabled" (the `Colours` child), triggers "Win" (until `OnWinEnd`) and "Change" (`OnChange` half-way).
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> SectorController();
    /// "Highlight" only, which shows the point's `Lit` child.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> PointController();
    /// "Visibility" (the place seen from "Showing", until `OnShowStop`, to "Hidden"), trigger
    /// "Bubble" (`OnItemChange`, `OnBubbleStop`), "Glow" (the `Glow` child).
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> RewardItemController();
    /// "Flight" (until `OnFlightStop`).
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> RewardStripController();
    /// "Visibility" shown and hidden through clips ending in `OnShow` and `OnHide`.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> ScreenController();
    /// "Visibility", which shows the animator's object: set at first for the panels, which the
    /// screen only hides, clear for the title and the timer.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> PanelController(bool shownAtFirst);
    /// "Visibility" (set at first), which shows the wheel, and "Particles".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> RouletteController();
    /// "On", which shows the page's `Lit` mark.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> ToggleController();
    /// A canvas group on the object, built hidden: its animator shows it when its flag says so.
    static Engine::GameObject& Grouped(Engine::GameObject& object);

    /// The child a sector's, a rim point's or a page's flag lights ("Highlight", "On").
    static constexpr const char* Lit = "Lit";
    /// The child of a sector that its "Enabled" shows: its colours while it can be won.
    static constexpr const char* Colours = "Colours";
    /// The child of a strip place that its "Glow" shows.
    static constexpr const char* Glow = "Glow";

    /// A child "Selector" with its view, animator, motion over `sectorCount` sectors and collider,
    /// its "Pointer" turned towards the tip and the "Trail" lagging behind the pointer.
    static View::RouletteSelectorView& BuildSelector(Engine::GameObject& wheel, std::size_t sectorCount);
    /// The position of sector `index` of `count` on the rim.
    static void PlaceOnRim(Engine::GameObject& object, std::size_t index, std::size_t count, float turnShare = 0);
    /// A trigger box for the selector to pass over.
    static void AddTrigger(Engine::GameObject& object);
    /// A strip of `places` item views under `parent`.
    static void FillRewardStrip(Engine::GameObject& strip, View::VarkoWheelRewardView& view, std::size_t places);
};

}  // namespace Varko::VarkoWheel::Templates
