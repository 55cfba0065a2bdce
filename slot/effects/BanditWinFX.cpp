/*
 * Flies gold pieces to the jackpot bar and counts the bar up meanwhile. Init must run first, as it
 * fixes the number of pieces, their interval and their target. ItemAppeared then starts two
 * routines side by side: Animate launches the pieces and AnimateCount runs the counter. The
 * added-amount splash can come from Fly or from TryShowCounter, and a shared flag lets only the
 * first of them show it.
 */
#include "slot/effects/BanditWinFX.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/effects/RewardPlaces.h"

namespace Varko::FX {

BanditWinFX::BanditWinFX(const BanditWinFX& other)
    : WinEffectBase(other), IBanditEffect(other), BanditWinFXAuthored(other) {}

void BanditWinFX::Awake() {
    WinEffectBase::Awake();
    animator = GetComponent<Engine::Animator>();
}

void BanditWinFX::Init(const Varko::Bandit::BanditWinInfo& info, Engine::GameObject*) {
    winInfo = info;
    // The interval and the counting time both derive from this count, so it is worked out first.
    animsAdded = FlyRules::PieceCount(winInfo.addedNum.Num(), maxCount);
    flyFrequency = FlyRules::Interval(minFreq, maxFreq, maxAnimTime, animsAdded);
    const BrisenKovald::Server::ItemOrBonus unit(winInfo.addedNum, std::nullopt);
    barOrNull = Effects::RewardPlaces::GetPlaceForBonusOrNull(&unit);
    // Without a bar the pieces head for the zero point and the absence is logged.
    pointToFly = barOrNull.Get() != nullptr ? Framework::Inventory::TransformSpace::WorldPosition(*barOrNull.Get()) : Engine::Vector3{};
    if (barOrNull.Get() == nullptr) Engine::Log::Error("[BanditWinFX] NO BAR ON SCENE");
    Engine::Log::InfoF("[BanditWinFX][init]  animsAdded = {0}", animsAdded);
}

void BanditWinFX::Start() {
    WinEffectBase::Start();
    FlyRules::Sound("BanditWinGoldBar");
}

void BanditWinFX::ItemAppeared() {
    StartRoutine(AnimateCount());
    StartRoutine(Animate());
}

Engine::Routine BanditWinFX::AnimateCount() {
    // Waits one flight, so that with several pieces the counter starts as the first one lands.
    co_await Engine::WaitForSeconds(flyDuration);
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        // Gold bars whatever the unit's type.
        effects->AnimateCounter(BrisenKovald::Enums::ItemType::goldbar, winInfo.addedNum.Num(),
                                FlyRules::CountingTime(flyFrequency, flyDuration, animsAdded));
    }
}

Engine::Routine BanditWinFX::Animate() {
    // Launches all pieces but the last. With 4 pieces at 0.25 s and the default delay, launches
    // fall at 0, 0.25 and 0.5 s and the last at 0.95 s. A single piece skips both loop and delay.
    for (std::int32_t i = 1; i < animsAdded; ++i) {
        Fly(false, false);
        co_await Engine::WaitForSeconds(flyFrequency);
    }
    if (animsAdded > 1) co_await Engine::WaitForSeconds(finDelay);
    Fly(true, true);
}

void BanditWinFX::Fly(bool showTotalInf, bool isFin) {
    // The last piece is the template's own `flyObject`; the others are new children.
    Engine::GameObject* piece = isFin ? flyObject.Get() : Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
    if (piece == nullptr) return;
    piece->SetActive(true);
    if (!isFin) FlyRules::Jitter(*piece);
    // Needs at least 6 pieces, the same limit as in TryShowCounter.
    if (barOrNull.Get() != nullptr && showTotalInf && !additionalCounterShowed && animsAdded > 5) {
        additionalCounterShowed = true;
        AnimateCounter();
    }
    Engine::Animator* anim = animator.Get();
    if (!isFin && anim != nullptr) anim->SetTrigger("flyOne");
    FlyRules::Flight flight;
    flight.to = pointToFly;
    flight.seconds = isFin ? flyDurationLastPiece : flyDuration;
    flight.scaleTo = scaleTo;
    flight.straight = true;
    flight.ease = Engine::Ease::InQuad;
    // The flight may end after the effect is destroyed; the landing then does nothing.
    Engine::Ref<BanditWinFX> self(this);
    FlyRules::Fly(*piece, flight, [self, isFin] {
        BanditWinFX* effect = self.Get();
        if (effect == nullptr) return;
        FlyRules::Vibrate("Selection");
        if (FlyRules::Throttle(effect->prevSplashTime, effect->minTimeBetweenSplashes)) {
            FlyRules::SplashAt(effect->dotsSplashEffectTemplate, &effect->GetGameObject(), effect->pointToFly);
        }
        // Sounds only if the win covers the full amount: 50 of 50 does, 30 of 50 doesn't.
        if (isFin && effect->winInfo.addedNum.Num() >= effect->winInfo.fullNum.Num()) FlyRules::Sound("BanditJackpotFlyEnd");
    });
    if (isFin && anim != nullptr) anim->Play("hide");
    if (FlyRules::Throttle(prevSoundTime, minTimeBetweenSounds)) FlyRules::Sound("BanditJackpotFly");
}

void BanditWinFX::AnimateCounter() {
    if (Engine::GameObject* bar = barOrNull.Get()) FlyRules::CountSplash(jackpotCountSplashTemplate, bar, winInfo.addedNum.Num());
}

void BanditWinFX::TryShowCounter() {
    if (additionalCounterShowed || animsAdded <= 5) return;
    additionalCounterShowed = true;
    AnimateCounter();
}

void BanditWinFX::OnAnimationComplete() { Complete(); }

void BanditWinFX::DestroySelf() {
    // Completes here too, so whoever waits is released even if OnAnimationComplete was never
    // called.
    Complete();
    Engine::Object::Destroy(&GetGameObject());
}

void BanditWinFX::OnCloned(const Engine::CloneMap& map) {
    WinEffectBase::OnCloned(map);
    // The only authored object reference; the other templates are strings, and bar and animator
    // are found at run time.
    flyObject = map.Map(flyObject);
}

}  // namespace Varko::FX
