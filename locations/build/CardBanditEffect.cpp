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
    StartRoutine([](Engine::Ref<CardBanditEffect> self) -> Engine::Routine {
        if (Engine::GameObject* shown = self->container.Get()) shown->SetActive(true);
        co_await Engine::WaitWhile([self] {
            const CardBanditEffect* effect = self.Get();
            return effect != nullptr && effect->isAnimated && Engine::Time::TimeSinceStart() < effect->finTime;
        });
        CardBanditEffect* effect = self.Get();
        if (effect == nullptr) co_return;
        effect->isAnimated = false;
        if (Engine::GameObject* shown = effect->container.Get()) shown->SetActive(false);
        if (auto complete = std::exchange(effect->onComplete, nullptr)) complete();
    }(Engine::Ref<CardBanditEffect>(this)));
}

}  // namespace Varko::Locations
