/*
 * Drives a coin counter and its animator through showing, counting and hiding. The routines poll
 * once per frame: the appearance ends when the animator reports leaving "Appear", the counting
 * when the counter stops playing. Visibility and title are kept in the animator's bools and the
 * amount in the counter, so this class stores no second copy of them.
 */
#include "minigames/collecting/view/RewardInCoinsView.h"

#include <stdexcept>

#include "engine/render/ParticleSystem.h"
#include "engine/animation/Animator.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "widgets/counters/CounterView.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;

RewardInCoinsView::RewardInCoinsView(const RewardInCoinsView& other)
    : GameBehaviour(other),
      animator(other.animator),
      coinsCounter(other.coinsCounter),
      raysEffect(other.raysEffect),
      changeValueDuration(other.changeValueDuration) {}

void RewardInCoinsView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    coinsCounter = map.Map(coinsCounter);
    raysEffect = map.Map(raysEffect);
}

std::int64_t RewardInCoinsView::Value() const {
    const auto* counter = coinsCounter.Get();
    return counter != nullptr ? counter->Value() : 0;
}

bool RewardInCoinsView::TitleVisible() const { return Animators::GetBool(animator, "Title"); }
void RewardInCoinsView::SetTitleVisible(bool value) { Animators::SetBool(animator, "Title", value); }
bool RewardInCoinsView::Visible() const { return Animators::GetBool(animator, "Visibility"); }
void RewardInCoinsView::SetVisible(bool value) { Animators::SetBool(animator, "Visibility", value); }

// Releases the wait in ShowRoutine; without this callback that loop would not end.
void RewardInCoinsView::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.IsName("Appear")) appearAnimationPlaying = false;
}

Engine::Routine RewardInCoinsView::ShowRoutine(std::int64_t value) {
    if (auto* counter = coinsCounter.Get()) counter->SetValue(value);
    SetVisible(true);
    // Reads the bool back: if it did not take, the routine ends here without the rays, because the
    // loop below depends on the animator leaving "Appear".
    if (!Visible()) co_return;
    appearAnimationPlaying = true;
    while (appearAnimationPlaying) co_await Engine::NextFrame();
    CollectEffects::Play(raysEffect);
}

bool RewardInCoinsView::Bubble() { return Animators::Fire(animator, "Bubble"); }

Engine::Routine RewardInCoinsView::ChangeCounterRoutine(std::int64_t value) {
    // Checked before the looping part starts, so a missing counter fails without leaving the tick
    // sound running.
    if (coinsCounter.Get() == nullptr) throw std::logic_error("RewardInCoinsView: the coin counter is not set");
    CollectEffects::Sound("CollectCounterTick");
    // The duration is set ahead of the target, so it is in place when the count is started.
    coinsCounter->SetDuration(changeValueDuration);
    coinsCounter->SetTargetValue(value);
    while (coinsCounter.Get() != nullptr && coinsCounter->IsPlaying()) co_await Engine::NextFrame();
    CollectEffects::FadeOutSound("CollectCounterTick");
    CollectEffects::Vibrate("CounterStop");
}

void RewardInCoinsView::Hide() {
    CollectEffects::Stop(raysEffect);
    SetVisible(false);
    SetTitleVisible(false);
}

}  // namespace Varko::Collecting::View
