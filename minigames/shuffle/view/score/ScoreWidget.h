#pragma once
// A duel score that climbs one unit at a time, its changed digits rolling forward together.

#include <cstdint>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::Shuffle::View::Score {

class ScoreDigit;

/// `digits` are most significant first. A rise rolls every changed digit forward by one place per
/// unit; a fall is shown at once (rolling forward could never reach the lower value).
class ScoreWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ScoreWidget)
    ScoreWidget() = default;
    ScoreWidget(const ScoreWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// Shows `score` at once.
    void ResetScore(std::int32_t score);
    /// Rolls towards `score` when it differs from the score aimed at.
    void UpdateScore(std::int32_t score);

    [[nodiscard]] std::int32_t RealScore() const { return realScore; }
    [[nodiscard]] std::int32_t VisualScore() const { return visualScore; }
    [[nodiscard]] std::int32_t RunningDigits() const { return digitsAnimatorRunning; }

    std::vector<Engine::Ref<ScoreDigit>> digits;

protected:
    void Awake() override;

private:
    void Bump();
    /// Digits added after the widget woke up get their completion too.
    void WireDigits();
    void OnComplete();
    void ShowAtOnce(std::int32_t score);
    [[nodiscard]] bool CanPromoteVisualValue() const;
    [[nodiscard]] static int DigitAt(std::int32_t score, std::size_t fromRight);

    std::int32_t realScore = 0;
    std::int32_t visualScore = 0;
    std::int32_t digitsAnimatorRunning = 0;
};

}  // namespace Varko::Shuffle::View::Score
