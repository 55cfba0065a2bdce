/*
 * Flies a capped number of pieces to the challenge header while the effect system counts up gold
 * bars. `Init` scales the full and won amounts down to piece counts and must run before the
 * `BaseShieldAppeared` event, which starts the counting and the flight side by side. Pieces before
 * the last are instantiated, and the last is the template's own object, launched with its own
 * animation. A number splash appears once at most, with the piece that completes the won share.
 */
#include "slot/effects/ChallengeTokenFX.h"

#include <cmath>

#include "core/features/IChallengeTokenCounter.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::FX {

ChallengeTokenFX::ChallengeTokenFX(const ChallengeTokenFX& other)
    : WinEffectBase(other), ChallengeTokenFXAuthored(other) {}

void ChallengeTokenFX::Awake() {
    WinEffectBase::Awake();
    animator = GetComponent<Engine::Animator>();
}

void ChallengeTokenFX::Init(const Varko::Bandit::BanditWinInfo& info, Effects::EffectSystem* effects) {
    winInfo = info;
    // Kept as a plain pointer and used after a wait in `AnimateCount`, so the system must outlive
    // that routine; null skips the counting.
    effectSystem = effects;
    const std::int32_t full = FlyRules::Saturate(winInfo.fullNum.Num());
    const std::int32_t added = FlyRules::Saturate(winInfo.addedNum.Num());
    animsTotal = full;
    animsGold = added;
    if (full > maxCount) {
        animsTotal = maxCount;
        // Rounding up gives a small win at least one piece. With `maxCount` 3, 4 won of 10 is 3 *
        // 4 / 10 = 1.2, so 2 of the 3 pieces count as gold.
        animsGold = static_cast<std::int32_t>(std::ceil(static_cast<float>(maxCount) * static_cast<float>(added) / static_cast<float>(full)));
    }
    Engine::GameObject* header = Engine::GameObject::FindWithTag(Features::IChallengeTokenCounter::TAG);
    if (header != nullptr && header->GetComponent<Features::IChallengeTokenCounter>() != nullptr) {
        // Stays empty unless the tagged object has a counter; the pieces then fly to the origin
        // and no number is shown.
        barOrNull = header;
    } else {
        Engine::Log::Error("[ChallengeTokenFX] [Init] no challenge header on the scene");
    }
}

void ChallengeTokenFX::BaseShieldAppeared() {
    StartRoutine(AnimateCount());
    StartRoutine(Animate());
}

Engine::Routine ChallengeTokenFX::AnimateCount() {
    co_await Engine::WaitForSeconds(flyDuration);
    if (effectSystem != nullptr) {
        // The whole won amount is counted, over a time based on the gold pieces alone.
        effectSystem->AnimateCounter(BrisenKovald::Enums::ItemType::goldbar, winInfo.addedNum.Num(),
                                     FlyRules::CountingTime(flyFrequency, flyDuration, animsGold));
    }
}

Engine::Routine ChallengeTokenFX::Animate() {
    for (std::int32_t i = 1;; ++i) {
        if (i >= animsTotal) {
            FlyLast();
            co_return;
        }
        FlyOne(i);
        co_await Engine::WaitForSeconds(flyFrequency);
    }
}

void ChallengeTokenFX::FlyOne(std::int32_t index) {
    Engine::GameObject* piece = Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
    if (piece == nullptr) return;
    // Indices here stay below `animsTotal`, so when every piece is gold the number is left to
    // `FlyLast`.
    if (barOrNull.Get() != nullptr && index == animsGold) TryShowGoldCounter();
    Fly(*piece, false);
}

void ChallengeTokenFX::FlyLast() {
    if (Engine::Animator* anim = animator.Get()) {
        anim->SetTrigger("HideShadow");
        anim->Play("FlyLast");
    }
    if (barOrNull.Get() != nullptr) TryShowGoldCounter();
    if (Engine::GameObject* piece = flyObject.Get()) Fly(*piece, true);
}

void ChallengeTokenFX::Fly(Engine::GameObject& piece, bool last) {
    FlyRules::Sound("BanditJackpotFly");
    const Engine::GameObject* header = barOrNull.Get();
    FlyRules::Flight flight;
    flight.to = header != nullptr ? Framework::Inventory::TransformSpace::WorldPosition(*header) : Engine::Vector3{};
    flight.seconds = flyDuration;
    // Ending at its present scale keeps the piece the same size in flight.
    flight.scaleTo = piece.GetTransform().localScale.x;
    flight.straight = true;
    flight.ease = Engine::Ease::InQuad;
    flight.shrinkSeconds = -1;
    Engine::Ref<ChallengeTokenFX> self(this);
    FlyRules::Fly(piece, flight, [self, last] {
        FlyRules::Vibrate("Selection");
        const ChallengeTokenFX* effect = self.Get();
        if (last && effect != nullptr && effect->barOrNull.Get() != nullptr &&
            effect->winInfo.addedNum.Num() >= effect->winInfo.fullNum.Num()) {
            FlyRules::Sound("BanditJackpotFlyEnd");
        }
    });
}

void ChallengeTokenFX::TryShowGoldCounter() {
    const std::int64_t added = winInfo.addedNum.Num();
    // No number is needed when nothing was won or when each won unit has its own piece: 2 won of 3
    // shows none, while 4 won of 10 has 2 gold pieces and shows 4.
    if (goldCounterShowed || animsGold == 0 || animsGold == added) return;
    goldCounterShowed = true;
    if (Engine::GameObject* header = barOrNull.Get()) FlyRules::CountSplash(jackpotCountSplashTemplate, header->Parent(), added);
}

void ChallengeTokenFX::DestroySelf() {
    Complete();
    Engine::Object::Destroy(&GetGameObject());
}

void ChallengeTokenFX::OnCloned(const Engine::CloneMap& map) {
    WinEffectBase::OnCloned(map);
    // Without this the clone would fly the source's object.
    flyObject = map.Map(flyObject);
}

}  // namespace Varko::FX
