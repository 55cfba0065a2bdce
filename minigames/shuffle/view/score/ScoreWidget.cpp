/*
 * Climbs from visualScore to realScore by whole units, waiting for the changed digits of one unit
 * to finish before starting the next. UpdateScore sets the goal and calls Bump; each digit's
 * completion comes back through OnComplete, which calls Bump again. digitsAnimatorRunning counts
 * the digits still rolling.
 */
#include "minigames/shuffle/view/score/ScoreWidget.h"

#include "minigames/shuffle/view/score/ScoreDigit.h"

namespace Varko::Shuffle::View::Score {

ScoreWidget::ScoreWidget(const ScoreWidget& other)
    : Framework::GameBehaviour(other), digits(other.digits), realScore(other.realScore), visualScore(other.visualScore) {}

void ScoreWidget::OnCloned(const Engine::CloneMap& map) {
    Framework::GameBehaviour::OnCloned(map);
    for (auto& digit : digits) digit = map.Map(digit);
}

void ScoreWidget::Awake() { WireDigits(); }

void ScoreWidget::WireDigits() {
    for (const auto& ref : digits) {
        if (ScoreDigit* digit = ref.Get()) digit->callbackOnComplete = [this] { OnComplete(); };
    }
}

int ScoreWidget::DigitAt(std::int32_t score, std::size_t fromRight) {
    // For score 347 and place 1 one division leaves 34, and 34 % 10 gives 4.
    for (std::size_t i = 0; i < fromRight; ++i) score /= 10;
    return static_cast<int>(score % 10);
}

void ScoreWidget::ShowAtOnce(std::int32_t score) {
    WireDigits();
    realScore = visualScore = score;
    // SetValue stops a roll without running its callback, so an old count would never fall to 0
    // and Bump would stay blocked.
    digitsAnimatorRunning = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (ScoreDigit* digit = digits[digits.size() - 1 - i].Get()) digit->SetValue(DigitAt(score, i));
    }
}

void ScoreWidget::ResetScore(std::int32_t score) { ShowAtOnce(score < 0 ? 0 : score); }

void ScoreWidget::UpdateScore(std::int32_t score) {
    if (score == realScore) return;
    realScore = score;
    Bump();
}

bool ScoreWidget::CanPromoteVisualValue() const {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const ScoreDigit* digit = digits[digits.size() - 1 - i].Get();
        if (digit != nullptr && digit->CurrentDigitValue() != DigitAt(visualScore, i)) return false;
    }
    return true;
}

void ScoreWidget::Bump() {
    // A goal that changes during a roll is kept in realScore and picked up here after the last
    // digit completes.
    if (digitsAnimatorRunning > 0 || realScore == visualScore || !CanPromoteVisualValue()) return;
    if (realScore < visualScore) {
        // Digits only roll forward: a lower score is shown at once.
        ShowAtOnce(realScore < 0 ? 0 : realScore);
        return;
    }
    WireDigits();
    ++visualScore;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        ScoreDigit* digit = digits[digits.size() - 1 - i].Get();
        if (digit == nullptr || digit->RealDigitValue() == DigitAt(visualScore, i)) continue;
        // Counted before Promote, since a digit without an animator completes inside that call.
        // From 199 to 200 the ones digit then re-enters Bump at once, and CanPromoteVisualValue
        // holds it back until the tens and hundreds have followed.
        ++digitsAnimatorRunning;
        digit->Promote();
    }
}

void ScoreWidget::OnComplete() {
    if (digitsAnimatorRunning > 0) --digitsAnimatorRunning;
    Bump();
}

}  // namespace Varko::Shuffle::View::Score
