/*
 * Rolls a digit forward through a loop between Bump and the animation's end event. Promote moves
 * the target, Bump starts one roll, and OnPromoteAnimationComplete takes the new place and calls
 * Bump again until the shown digit equals the target. isRunning allows one roll at a time, so a
 * Promote during a roll only moves the target.
 */
#include "minigames/shuffle/view/score/ScoreDigit.h"

#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Shuffle::View::Score {

namespace {
// The static local makes the registration happen once, however many digits call this.
void RegisterAnimationEvents() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ScoreDigit>("OnPromoteAnimationComplete", &ScoreDigit::OnPromoteAnimationComplete);
        return true;
    }();
    (void)registered;
}

void Show(const Engine::Ref<Engine::TextLabel>& label, int digit) {
    if (auto* text = label.Get()) text->SetText(std::to_string(digit));
}
}  // namespace

ScoreDigit::ScoreDigit(const ScoreDigit& other)
    : Framework::GameBehaviour(other),
      currentDigit(other.currentDigit),
      nextDigit(other.nextDigit),
      promoteTrigger(other.promoteTrigger),
      idleAnimation(other.idleAnimation),
      animator(other.animator),
      currentDigitValue(other.currentDigitValue),
      realDigitValue(other.realDigitValue) {
    RegisterAnimationEvents();
}

void ScoreDigit::OnCloned(const Engine::CloneMap& map) {
    Framework::GameBehaviour::OnCloned(map);
    currentDigit = map.Map(currentDigit);
    nextDigit = map.Map(nextDigit);
    animator = map.Map(animator);
}

void ScoreDigit::SetValue(int digit) {
    if (digit < 0 || digit > 9) {
        Engine::Log::Error("[ScoreDigit][SetValue] Unexpected digit");
        return;
    }
    RegisterAnimationEvents();
    currentDigitValue = realDigitValue = digit;
    // Clearing the flag makes the end event of an interrupted roll return early, unless a new roll
    // has begun by then.
    isRunning = false;
    Show(currentDigit, digit);
    if (auto* states = animator.Get()) states->Play(idleAnimation);
}

void ScoreDigit::Bump() {
    if (isRunning || currentDigitValue == realDigitValue) return;
    Show(currentDigit, currentDigitValue);
    Show(nextDigit, (currentDigitValue + 1) % 10);
    // Must be set before the trigger or the direct call below, because OnPromoteAnimationComplete
    // ignores a call while the flag is false.
    isRunning = true;
    if (auto* states = animator.Get()) {
        states->SetTrigger(promoteTrigger);
    } else {
        OnPromoteAnimationComplete();  // nothing to roll: the place is taken at once
    }
}

void ScoreDigit::OnPromoteAnimationComplete() {
    if (!isRunning) return;
    isRunning = false;
    currentDigitValue = (currentDigitValue + 1) % 10;
    Show(currentDigit, currentDigitValue);
    // From 8 with target 0 the digit rolls to 9, then to 0, and only the second arrival runs the
    // callback. The callback may promote this digit again; the Bump below then finds it running
    // and returns.
    if (currentDigitValue == realDigitValue && callbackOnComplete) callbackOnComplete();
    Bump();
}

void ScoreDigit::Promote() {
    realDigitValue = (realDigitValue + 1) % 10;
    Bump();
}

}  // namespace Varko::Shuffle::View::Score
