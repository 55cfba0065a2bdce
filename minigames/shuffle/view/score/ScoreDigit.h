#pragma once
// One rolling digit of a duel score.

#include <functional>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class TextLabel;
}  // namespace Engine

namespace Varko::Shuffle::View::Score {

/// Shows `currentDigitValue` and rolls forward, one place per roll animation ("promote", whose
/// end calls `OnPromoteAnimationComplete`), until it shows `realDigitValue`; then runs
/// `callbackOnComplete`.
class ScoreDigit final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ScoreDigit)
    ScoreDigit() = default;
    /// A copy starts at rest, without a completion callback.
    ScoreDigit(const ScoreDigit& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// Shows `digit` at once (0-9; another value is logged and changes nothing).
    void SetValue(int digit);
    /// The target advances by one place and the digit rolls.
    void Promote();
    /// Bound to the roll animation's end.
    void OnPromoteAnimationComplete();

    [[nodiscard]] int CurrentDigitValue() const { return currentDigitValue; }
    [[nodiscard]] int RealDigitValue() const { return realDigitValue; }
    [[nodiscard]] bool IsRunning() const { return isRunning; }

    Engine::Ref<Engine::TextLabel> currentDigit;
    Engine::Ref<Engine::TextLabel> nextDigit;
    std::string promoteTrigger = "promote";
    std::string idleAnimation = "Idle";
    Engine::Ref<Engine::Animator> animator;
    std::function<void()> callbackOnComplete;

private:
    void Bump();

    int currentDigitValue = 0;
    int realDigitValue = 0;
    bool isRunning = false;
};

}  // namespace Varko::Shuffle::View::Score
