/*
 * Sends energy icons to the energy bar while the effect system counts the energy up. The bar's
 * position is taken in `Awake`, and `Init` or `InitManually` sets the icon count and the amount
 * before the `ItemAppeared` event starts the flight and the counting. Icon landings and the end of
 * the animation share the splash and sound timers, so close events do not pile up.
 */
#include "slot/effects/EnergyEffectController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "widgets/effects/FlyRules.h"
#include "core/features/BanditWinInfo.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::FX {

EnergyEffectController::EnergyEffectController(const EnergyEffectController& other)
    : WinEffectBase(other), IBanditEffect(other), EnergyEffectControllerAuthored(other) {}

void EnergyEffectController::Awake() {
    WinEffectBase::Awake();
    animator = GetComponent<Engine::Animator>();
    if (Engine::GameObject* bar = Engine::GameObject::FindWithTag(BAR_TAG)) {
        // Read once, so a bar that moves later is not followed; with no bar the icons fly to the
        // origin.
        pointToFly = Framework::Inventory::TransformSpace::WorldPosition(*bar);
    } else {
        Engine::Log::Error("NO ENERGY_BAR BAR ON SCENE");
    }
}

void EnergyEffectController::Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject*) {
    addedEnergy = FlyRules::Saturate(winInfo.addedNum.Num());
    // The bet sets how many icons fly, not how much energy is counted.
    animsTotal = winInfo.bet;
    Engine::Log::InfoF("[EnergyEffectController][init] animsTotal={0}  energy = {1}", animsTotal, addedEnergy);
}

void EnergyEffectController::InitManually(std::int32_t bet, std::int32_t addedNum) {
    Engine::Log::Info("[EnergyEffectController][started manually]");
    addedEnergy = addedNum;
    animsTotal = bet;
}

void EnergyEffectController::Start() {
    WinEffectBase::Start();
    FlyRules::Sound("BanditWinEnergy");
}

void EnergyEffectController::ItemAppeared() {
    // Must come first: both routines use this interval, and it is 0 until set here.
    flyFrequency = FlyRules::Interval(minFreq, maxFreq, maxAnimTime, animsTotal);
    StartRoutine(AnimateCount());
    StartRoutine(Animate());
}

Engine::Routine EnergyEffectController::AnimateCount() {
    // Waits for one flight, so counting begins as the first icon lands. A bet of 5 at 0.25 s then
    // counts for 0.25 * 4 + 0.6 = 1.6 s.
    co_await Engine::WaitForSeconds(flyDuration);
    // A bet of 0 or below counts over the shortest time, never a negative one.
    const float seconds = std::max(0.6F, flyFrequency * static_cast<float>(std::max(animsTotal, 1) - 1) + 0.6F);
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        effects->AnimateCounter(BrisenKovald::Enums::ItemType::energy, addedEnergy, seconds);
    }
}

Engine::Routine EnergyEffectController::Animate() {
    // A bet of 4 launches three icons; a bet of 1 or less goes straight to "hide".
    for (std::int32_t i = 1; i < animsTotal; ++i) {
        FlyOne();
        co_await Engine::WaitForSeconds(flyFrequency);
    }
    if (Engine::Animator* anim = animator.Get()) anim->Play("hide");
    FlyRules::Sound("BanditEnergyBar");
}

void EnergyEffectController::FlyOne() {
    Engine::GameObject* icon = Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
    if (icon == nullptr) return;
    icon->SetActive(true);
    FlyRules::Jitter(*icon);
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("flyOne");
    FlyRules::Flight flight;
    flight.to = pointToFly;
    flight.seconds = flyDuration;
    flight.scaleTo = scaleTo;
    flight.bezierPower = -0.15F;
    flight.ease = Engine::Ease::InOutQuad;
    flight.shrinkSeconds = 0.05F;
    Engine::Ref<EnergyEffectController> self(this);
    FlyRules::Fly(*icon, flight, [self] {
        if (EnergyEffectController* effect = self.Get()) {
            FlyRules::Vibrate("Selection");
            effect->Splash();
        }
    });
    // The default `minFreq` of 0.05 s is shorter than the 0.19 s sound gap, so launches may
    // outpace the sound.
    if (FlyRules::Throttle(prevSoundTime, minTimeBetweenSounds)) FlyRules::Sound("BanditEnergyFly");
}

void EnergyEffectController::Splash() {
    if (FlyRules::Throttle(prevSplashTime, minTimeBetweenSplashes)) FlyRules::SplashAt(splashEffectTemplate, &GetGameObject(), pointToFly);
}

void EnergyEffectController::OnAnimationComplete() {
    // When `Complete` returns false the rest is skipped, so a repeated event adds no second splash
    // or sound.
    if (!Complete()) return;
    Splash();
    if (FlyRules::Throttle(prevSoundTime, minTimeBetweenSounds)) FlyRules::Sound("BanditEnergyFly");
}

void EnergyEffectController::DestroySelf() {
    // Avoids a second destroy request if one is already pending.
    if (!GetGameObject().IsDestroyRequested()) Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Varko::FX
