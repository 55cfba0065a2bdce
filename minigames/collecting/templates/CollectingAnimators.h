#pragma once
// The animator controllers of the collect minigame's code-built templates: every parameter and
// state its views name, with the animation events their clips send, so that the game runs
// without art.

#include <memory>
#include <string>

namespace Engine {
class AnimatorController;
}

namespace Varko::Collecting::Templates {

/// The parts of a box that its flags show, by their path below the box.
struct BoxParts final {
    static constexpr const char* Lid = "Lid";
    static constexpr const char* Resource = "Resource";
    static constexpr const char* Piggy = "Piggy";
    static constexpr const char* Coins = "Coins";
    static constexpr const char* QuestionMark = "QuestionMark";
    static constexpr const char* Glow = "Glow";
};

/// The piggy bank's two looks, one seen at a time.
struct PiggyParts final {
    static constexpr const char* Whole = "Whole";
    static constexpr const char* Broken = "Broken";
};

/// The title of the coin panels.
struct PanelParts final {
    static constexpr const char* Title = "Title";
};

/// The empty box's restart buttons.
struct NoRewardParts final {
    static constexpr const char* Restart = "ButtonRestart";
    static constexpr const char* RestartAlt = "ButtonRestartAlt";
};

/// The offer pop-up's ladder (below the ladder's animator): its steps' marks, the complete button
/// and the VIP's mark.
struct OfferParts final {
    static constexpr int Steps = 3;
    static constexpr const char* Complete = "ButtonComplete";
    static constexpr const char* Vip = "Vip";
    /// "Step<step>": the label of a step of the ladder (1 the first).
    [[nodiscard]] static std::string Step(int step) { return "Step" + std::to_string(step); }
    /// "Step<step>/Reached": the mark of a step the bonus index has passed.
    [[nodiscard]] static std::string ReachedMark(int step) { return Step(step) + "/Reached"; }
};

struct CollectingAnimators final {
    CollectingAnimators() = delete;

    /// Seconds of the short clips (appearances, bubbles, flights).
    static constexpr float ClipSeconds = 0.3F;

    /// Bools "Forcing", "Visibility", "Closed", "Resource", "Piggy", "Coins", "QuestionMark", "Bonus".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Box();
    /// Bools "Rotating", "Visibility".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> BoxesGroup();
    /// Bool "Visibility" only, which shows the animator's object (the tip, the bottom panel, the bet badge).
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Visibility();
    /// "Visibility" (the panel) and "Title", trigger "Bubble" into the state "Bubble" and back.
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
    /// The offer's ladder: integer "bonusIndex" (the steps marked), bools "VipState" (the VIP's
    /// mark), "ButtonsState" (the complete button), trigger "StartProgress".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> OfferProgress();
};

}  // namespace Varko::Collecting::Templates
