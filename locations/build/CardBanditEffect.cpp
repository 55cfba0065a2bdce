/*
 * Keeps a container active until a game-time deadline, then hides it and calls back. Each request
 * writes the deadline first and then starts a polling routine, unless one is already running and
 * simply picks up the new value. A later request can therefore shorten a show: a long one begun at
 * 10 s and followed by `Effect` at 12 s ends at 12.5 s with the default `animTime`.
 */
#include "locations/build/CardBanditEffect.h"

#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"

namespace Varko::Locations {

namespace {
constexpr float kLongSeconds = 1000.0F;
}

void CardBanditEffect::Effect(std::function<void()> complete) {
    onComplete = std::move(complete);
    finTime = Engine::Time::TimeSinceStart() + animTime;
    Run();
}

void CardBanditEffect::EffectLong() {
    finTime = Engine::Time::TimeSinceStart() + kLongSeconds;
    Run();
}

void CardBanditEffect::Run() {
    if (isAnimated) return;
    isAnimated = true;
    // `self` is a parameter because captures would die with this temporary lambda, while
    // parameters live in the coroutine frame.
    StartRoutine([](Engine::Ref<CardBanditEffect> self) -> Engine::Routine {
        if (Engine::GameObject* shown = self->container.Get()) shown->SetActive(true);
        // Named first: GCC 12 destroys a temporary inside co_await twice.
        const auto running = [self] {
            const CardBanditEffect* effect = self.Get();
            return effect != nullptr && effect->isAnimated && Engine::Time::TimeSinceStart() < effect->finTime;
        };
        auto wait = Engine::WaitWhile(running);
        co_await wait;
        CardBanditEffect* effect = self.Get();
        if (effect == nullptr) co_return;
        // Cleared before the callback runs, so that the callback can start a new show.
        effect->isAnimated = false;
        if (Engine::GameObject* shown = effect->container.Get()) shown->SetActive(false);
        if (auto complete = std::exchange(effect->onComplete, nullptr)) complete();
    }(Engine::Ref<CardBanditEffect>(this)));
}

}  // namespace Varko::Locations
