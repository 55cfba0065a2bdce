/*
 * Keeps a target, a start value and an elapsed time, and blends them into `currentCount` for
 * `Render`. `AnimateCount` resumes the update hook, which pauses itself on the first frame with
 * nothing to count.
 */
#include "widgets/counters/ViewTicker.h"

#include <cmath>

#include "engine/Time.h"

namespace Varko::Bandit {

void ViewTicker::SetCount(std::int64_t count) {
    newCount = count;
    currentCount = static_cast<double>(count);
    Render();
}

void ViewTicker::AnimateCount(std::int64_t count, float animTime) {
    time = 0;
    currentAnimationTime = (animTime < 0 || std::isnan(animTime)) ? animationTime : animTime;
    // Already at the target: the elapsed time starts full, so the next `Update` finishes.
    if (count == newCount && !isAnimating) time = currentAnimationTime;
    lastCount = currentCount;
    isAnimating = true;
    newCount = count;
    ResumeUpdates();
}

Engine::Routine ViewTicker::AnimateCountAsync(std::int64_t count) {
    AnimateCount(count, -1);
    auto wait = Engine::WaitWhile([this] { return isAnimating; });
    co_await wait;
}

void ViewTicker::Update() {
    if (!isAnimating) {
        PauseUpdates();
        return;
    }
    time += Engine::Time::DeltaTime();
    if (time >= currentAnimationTime) {
        // Cleared before the listeners run, so one of them can start a new animation.
        isAnimating = false;
        currentCount = static_cast<double>(newCount);
        OnAnimationComplete();
    } else {
        const float ratio = time / currentAnimationTime;
        // A zero duration never gets here to divide. From 10 to 20, a quarter through, gives 12.5.
        currentCount = lastCount + (static_cast<double>(newCount) - lastCount) * static_cast<double>(ratio);
    }
    Render();
}

void ViewTicker::OnAnimationComplete() { evAnimComplete.Invoke(); }

void ViewTicker::OnDestroy() { evAnimComplete.RemoveAllListeners(); }

}  // namespace Varko::Bandit
