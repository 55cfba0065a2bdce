/*
 * Sends copies of the collected symbol to the event bar and finishes when the last one lands. Init
 * must come first: it sets the piece count, the interval, the sprite and the target. The
 * ItemAppeared event then starts parallel routines that launch the pieces, run the bar's counter
 * and show the amount. The last piece's arrival leads to Complete and, 0.9 s later, to
 * destruction.
 */
#include "slot/effects/PersonalEventFX.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "slot/effects/EffectLinks.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/counters/ViewTicker.h"

namespace Varko::FX {

// Set in the body because flyDuration is inherited and cannot stand in this class's initialiser
// list.
PersonalEventFX::PersonalEventFX() { flyDuration = 0.3F; }

PersonalEventFX::PersonalEventFX(const PersonalEventFX& other)
    : PersonalEventFxBase(other), PersonalEventFXAuthored(other) {}

void PersonalEventFX::Awake() {
    PersonalEventFxBase::Awake();
    animator = GetComponent<Engine::Animator>();
}

void PersonalEventFX::Init(std::int64_t count, BrisenKovald::Enums::BanditSlot winSlot) {
    addedCount = count;
    animsTotal = FlyRules::PieceCount(count, maxCount);
    flyFrequency = FlyRules::Interval(minFreq, maxFreq, maxAnimTime, animsTotal);
    // Fills the map that GetSprite reads; on a fresh object the other order would miss and give
    // the white placeholder.
    FillSprites();
    currentUnitSprite = GetSprite(winSlot);
    if (Engine::SpriteRenderer* sprite = ownSprite.Get()) sprite->SetSprite(currentUnitSprite);
    if (Engine::SpriteRenderer* sprite = elementSprite.Get()) sprite->SetSprite(currentUnitSprite);
    // The result is ignored: without a bar the pieces still fly and the effect still completes,
    // only the counting is left out.
    FindBar("NO EVENT_BAR BAR ON SCENE");
}

void PersonalEventFX::Start() {
    PersonalEventFxBase::Start();
    FlyRules::Sound("BanditWinGoldBar");
}

void PersonalEventFX::ItemAppeared() {
    StartRoutine(AnimateCount());
    StartRoutine(Animate());
    if (addedCount > 0) StartRoutine(ShowAmount());
}

Engine::Routine PersonalEventFX::AnimateCount() {
    co_await Engine::WaitForSeconds(flyDuration);
    if (Varko::Bandit::ViewTicker* bar = targetOrNull.Get()) {
        // The bar counts while the pieces fly: from the first arrival to the last one's start. A
        // count of 0 flies only the last piece, whose interval then comes off the flight; a
        // template whose interval passes its flight would leave less than nothing, so the bar
        // then takes its score at once.
        const float countingTime = flyDuration + flyFrequency * static_cast<float>(animsTotal - 1);
        // The score is read here, after the wait, so the bar gets the current value. With 10
        // pieces 0.1 s apart and a 0.3 s flight it counts for 0.3 + 0.1 * 9 = 1.2 s.
        bar->AnimateCount(EffectLinks::PersonalEventScores(), std::max(0.0F, countingTime));
    }
}

Engine::Routine PersonalEventFX::Animate() {
    for (std::int32_t i = 1; i < animsTotal; ++i) {
        Fly(false);
        co_await Engine::WaitForSeconds(flyFrequency);
    }
    if (animsTotal > 1) co_await Engine::WaitForSeconds(finDelay);
    Fly(true);
}

Engine::Routine PersonalEventFX::ShowAmount() {
    // 10 pieces at 0.1 s wait 0.7 s; 2 pieces would give -0.1 s, so the floor of 0.1 s applies.
    co_await Engine::WaitForSeconds(std::max(0.1F, flyFrequency * static_cast<float>(animsTotal) - 0.3F));
    ShowCount(addedCount);
}

void PersonalEventFX::Fly(bool isFin) {
    Engine::GameObject* piece = isFin ? flyObject.Get() : Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
    if (piece == nullptr) {
        // The flight's callback normally ends the effect, so without a last piece it has to be
        // ended here, or the object would stay.
        if (isFin) OnAnimationComplete();
        return;
    }
    piece->SetActive(true);
    if (!isFin) {
        FlyRules::Jitter(*piece);
        if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("flyOne");
    }
    FlyRules::Flight flight;
    flight.to = pointToFly;
    flight.seconds = isFin ? flyDurationLastPiece : flyDuration;
    flight.scaleTo = scaleTo;
    flight.bezierPower = -0.15F;
    flight.ease = Engine::Ease::InQuad;
    Engine::Ref<PersonalEventFX> self(this);
    FlyRules::Fly(*piece, flight, [self, isFin] {
        PersonalEventFX* effect = self.Get();
        if (effect == nullptr) return;
        if (FlyRules::Throttle(effect->prevSplashTime, effect->minTimeBetweenSplashes)) {
            FlyRules::SplashAt(effect->dotsSplashEffectTemplate, &effect->GetGameObject(), effect->pointToFly);
        }
        if (isFin) {
            FlyRules::Sound("BanditJackpotFlyEnd");
            effect->OnAnimationComplete();
        }
    });
    if (FlyRules::Throttle(prevSoundTime, minTimeBetweenSounds)) FlyRules::Sound("BanditJackpotFly");
}

void PersonalEventFX::OnAnimationComplete() {
    Complete();
    DestroyLater();
}

void PersonalEventFX::OnCloned(const Engine::CloneMap& map) {
    PersonalEventFxBase::OnCloned(map);
    flyObject = map.Map(flyObject);
    ownSprite = map.Map(ownSprite);
    elementSprite = map.Map(elementSprite);
}

}  // namespace Varko::FX
