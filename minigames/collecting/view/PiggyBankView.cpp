/*
 * Holds the bonus pack and drives the bank's looks through three animator bools, leaving the
 * flights themselves to the emitter in `flyingResources`. Content gathered by `AddContent` stays
 * until `ResetContent`: a break releases what is held once the delay has passed and does not empty
 * it. The break and fall routines last until the flights they started are over.
 */
#include "minigames/collecting/view/PiggyBankView.h"

#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/collecting/view/PiggyResources.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;
using BrisenKovald::Server::ItemOrBonus;

PiggyBankView::PiggyBankView(const PiggyBankView& other)
    : GameBehaviour(other),
      animator(other.animator),
      flyingResources(other.flyingResources),
      resourceFallDelay(other.resourceFallDelay),
      appearDuration(other.appearDuration),
      content(other.content) {}

void PiggyBankView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    flyingResources = map.Map(flyingResources);
}

bool PiggyBankView::Broken() const { return Animators::GetBool(animator, "Broken"); }
void PiggyBankView::SetBroken(bool value) { Animators::SetBool(animator, "Broken", value); }
bool PiggyBankView::Forcing() const { return Animators::GetBool(animator, "Forcing"); }
void PiggyBankView::SetForcing(bool value) { Animators::SetBool(animator, "Forcing", value); }
bool PiggyBankView::AlphaMode() const { return Animators::GetBool(animator, "AlphaMode"); }
void PiggyBankView::SetAlphaMode(bool value) { Animators::SetBool(animator, "AlphaMode", value); }

void PiggyBankView::AddContent(const std::vector<ItemOrBonus>& items) { content.insert(content.end(), items.begin(), items.end()); }

void PiggyBankView::Show() {
    SetForcing(true);
    SetBroken(false);
}

Engine::Routine PiggyBankView::ShowAsync() {
    Show();
    // A fixed time that is not tied to any animator state, so a change to the appearance animation
    // does not change this wait.
    co_await Engine::WaitForSeconds(appearDuration);
}

void PiggyBankView::SetBrokenParameter(bool value) {
    // A missing animator throws here, whereas `SetBroken` ignores the failed write.
    if (!Animators::SetBool(animator, "Broken", value)) throw std::logic_error("PiggyBankView: the animator is not set");
}

Engine::Routine PiggyBankView::BreakPiggyAndStartResourcesRoutine(FlyingResourceType flyEffectType,
                                                                  std::function<void()> allFlyingResourcesStarted) {
    isBreaking = true;
    SetBrokenParameter(true);
    CollectEffects::Sound("CollectPiggyBankBreak");
    CollectEffects::Vibrate("CollectPiggyBankBreak");
    co_await Engine::WaitForSeconds(resourceFallDelay);
    // Looked up only after the delay, because the emitter may be gone by then.
    PiggyResources* emitter = flyingResources.Get();
    if (emitter == nullptr) {
        isBreaking = false;
        co_return;
    }
    // The loop that follows asks the reference anew each frame, so an emitter destroyed in
    // mid-flight ends the wait instead of leaving it hanging.
    emitter->StartFlyingResources(content, flyEffectType, std::move(allFlyingResourcesStarted));
    while (flyingResources.Get() != nullptr && flyingResources->IsPlaying()) co_await Engine::NextFrame();
    isBreaking = false;
}

Engine::Routine PiggyBankView::PiggyFallRoutine() {
    PiggyResources* emitter = flyingResources.Get();
    if (emitter == nullptr) co_return;
    // A single flight does not set the emitter's playing mark, so this wait needs a flag of its
    // own. It is shared with the callback, which may still run after the routine and its locals
    // are gone.
    auto done = std::make_shared<bool>(false);
    if (!emitter->StartFlyingResource(nullptr, FlyingResourceType::Middle, [done] { *done = true; })) {
        // Nothing would end the wait: the fall is over at once and the game goes on.
        Engine::Log::Warning("[PiggyBankView] the little piggy cannot fly");
        co_return;
    }
    CollectEffects::Sound("CollectPiggyFly");
    while (!*done) co_await Engine::NextFrame();
}

}  // namespace Varko::Collecting::View
