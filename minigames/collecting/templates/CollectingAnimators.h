#pragma once
// The animator controllers of the collect minigame's code-built templates: every parameter and
// state its views name, with the animation events their clips send, so that the game runs
// without art.

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Varko::Collecting::Templates {

struct CollectingAnimators final {
    CollectingAnimators() = delete;

    /// Seconds of the short clips (appearances, bubbles, flights).
    static constexpr float ClipSeconds = 0.3F;

    /// Bools "Forcing", "Visibility", "Closed", "Resource", "Piggy", "Coins", "QuestionMark", "Bonus".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Box();
    /// Bools "Rotating", "Visibility".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> BoxesGroup();
    /// Bool "Visibility" only (the tip, the bottom panel).
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Visibility();
    /// "Visibility", "Title", trigger "Bubble" into the state "Bubble" and back.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> CoinsPanel();
    /// "Visibility" through "Appear" to "Shown", "Title", trigger "Bubble".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> RewardInCoins();
    /// "Visibility" with "SlotCount" 1, 2 or 3 (and more) into "AppearResource<n>"; "Bubble" into
    /// "Bubble<n>", whose clip multiplies each slot and reports its layout; "DisappearResource<n>"
    /// and "Finish" when hidden.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> RewardInResources();
    /// "Visibility", trigger "Bubble" into the state "Bubble" and back.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> RewardFactor();
    /// "Visibility" through "Appear", "Buttons".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> NoReward();
    /// Bools "Broken", "Forcing", "AlphaMode".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> PiggyBank();
    /// The clips "FlyLeft", "FlyMiddle", "FlyRight", each ending in `OnAnimationStop`.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> FlyingResource();
    /// "FlightIndex" (default -1) above -1 starts the flight, which sends `OnBeforeStop` and ends
    /// in "Disappear".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> PiggyFlight();
    /// The offer's ladder: integer "bonusIndex", bools "VipState", "ButtonsState", trigger
    /// "StartProgress".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> OfferProgress();
};

}  // namespace Varko::Collecting::Templates
