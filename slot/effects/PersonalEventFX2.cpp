/*
 * Flies one symbol from each matching reel to the event bar while the bar counts to a score given
 * in advance. Init stores the spin and must run before Start, since Start launches the routines
 * that read it. Those routines run side by side, and Animate owns the end: it calls Complete and
 * destroys the object by time, not by waiting for landings.
 */
#include "slot/effects/PersonalEventFX2.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/counters/ViewTicker.h"

namespace Varko::FX {

PersonalEventFX2::PersonalEventFX2(const PersonalEventFX2& other)
    : PersonalEventFxBase(other), PersonalEventFX2Authored(other) {}

void PersonalEventFX2::Init(const std::vector<Engine::Vector3>& positions, const std::vector<BrisenKovald::Enums::BanditSlot>& combination,
                            BrisenKovald::Enums::BanditSlot slot, std::int64_t count, std::int64_t scores) {
    addedCount = count;
    personalEventScores = scores;
    winSlot = slot;
    effectPositions = positions;
    winCombination = combination;
    FillSprites();
    if (Engine::SpriteRenderer* shown = sprite.Get()) shown->SetSprite(GetSprite(winSlot));
    FindBar("[PersonalEventFX2] NO EVENT_BAR BAR ON SCENE");
}

// No match is a valid case: both sounds are left out, yet the bar counts and the effect completes.
bool PersonalEventFX2::Collected() const { return std::find(winCombination.begin(), winCombination.end(), winSlot) != winCombination.end(); }

void PersonalEventFX2::Start() {
    PersonalEventFxBase::Start();
    StartRoutine(AnimateCount());
    StartRoutine(Animate());
    if (addedCount > 0) StartRoutine(ShowAmount());
}

Engine::Routine PersonalEventFX2::AnimateCount() {
    if (Collected()) FlyRules::Sound("BanditJackpotFly");
    co_await Engine::WaitForSeconds(flyDuration);
    if (Collected()) FlyRules::Sound("BanditJackpotFlyEnd");
    if (Varko::Bandit::ViewTicker* bar = targetOrNull.Get()) {
        Engine::Log::InfoF("[PersonalEventFX2] the event bar counts to {0}", personalEventScores);
        bar->AnimateCount(personalEventScores, countingTime);
    }
}

Engine::Routine PersonalEventFX2::Animate() {
    // winCombination and effectPositions share an index; a reel without a position starts from the
    // origin. With the default times and the winning symbol at indices 0 and 2, pieces leave at 0
    // and 0.05 s, Complete comes at 0.1 + 0.3 = 0.4 s and destruction at 1.3 s.
    for (std::size_t i = 0; i < winCombination.size(); ++i) {
        if (winCombination[i] != winSlot) continue;
        FlyFrom(i < effectPositions.size() ? effectPositions[i] : Engine::Vector3{});
        co_await Engine::WaitForSeconds(flyFrequency);
    }
    co_await Engine::WaitForSeconds(countingTime);
    Complete();
    co_await Engine::WaitForSeconds(0.9F);
    Engine::Object::Destroy(&GetGameObject());
}

Engine::Routine PersonalEventFX2::ShowAmount() {
    co_await Engine::WaitForSeconds(flyDuration);
    ShowCount(addedCount);
}

void PersonalEventFX2::FlyFrom(Engine::Vector3 position) {
    Engine::GameObject* piece = Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
    // Animate still waits its interval, so a missing piece does not change the timing.
    if (piece == nullptr) return;
    piece->SetActive(true);
    piece->GetTransform().localPosition = position;
    FlyRules::Flight flight;
    flight.to = pointToFly;
    flight.seconds = flyDuration;
    flight.scaleTo = scaleTo;
    flight.bezierPower = -0.25F;
    flight.ease = Engine::Ease::InQuad;
    Engine::Ref<PersonalEventFX2> self(this);
    FlyRules::Fly(*piece, flight, [self] {
        if (PersonalEventFX2* effect = self.Get()) FlyRules::SplashAt(effect->dotsSplashEffectTemplate, &effect->GetGameObject(), effect->pointToFly);
    });
}

void PersonalEventFX2::OnCloned(const Engine::CloneMap& map) {
    PersonalEventFxBase::OnCloned(map);
    // Without the remap, Init would change the picture on the source object.
    sprite = map.Map(sprite);
}

}  // namespace Varko::FX
