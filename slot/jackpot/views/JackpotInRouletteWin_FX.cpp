/*
 * Launches a row of pieces at a target and reports the milestones through callbacks. `Init` must
 * come first with the counts and the target; the animation event then starts two routines, one
 * timing the first landing and one launching the pieces. The final piece is the effect's own
 * `flyObject`, and its launch also hooks up the ending, which calls the owner and destroys the
 * object.
 */
#include "slot/jackpot/views/JackpotInRouletteWin_FX.h"

#include "assets/animation/AnimatorExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::Jackpot {

// Counts, target and callbacks are not copied, so a clone needs its own `Init` and its own
// callbacks.
JackpotInRouletteWin_FX::JackpotInRouletteWin_FX(const JackpotInRouletteWin_FX& other)
    : GameBehaviour(other),
      shadow(other.shadow),
      flyObject(other.flyObject),
      oneUnitTemplate(other.oneUnitTemplate),
      flyDuration(other.flyDuration),
      flyFrequency(other.flyFrequency) {}

void JackpotInRouletteWin_FX::Awake() {
    GameBehaviour::Awake();
    animator = GetComponent<Engine::Animator>();
}

void JackpotInRouletteWin_FX::Init(std::int32_t count, std::int32_t addedAsJackpot, Engine::GameObject* flyTarget,
                                   std::int32_t shadowSortingOrder) {
    counter = count;
    countAddedAsJackpot = addedAsJackpot;
    target = flyTarget;
    Engine::GameObject* shade = shadow.Get();
    if (auto* renderer = shade != nullptr ? shade->GetComponent<Engine::SpriteRenderer>() : nullptr) {
        renderer->SetSortingLayerName("PopUp");
        renderer->SetSortingOrder(shadowSortingOrder);
    }
}

void JackpotInRouletteWin_FX::BaseShieldAppeared() {
    StartRoutine(AnimateCount());
    StartRoutine(Animate());
}

Engine::Routine JackpotInRouletteWin_FX::AnimateCount() {
    // The first piece starts at the same moment as this wait, so one flight time later it lands.
    co_await Engine::WaitForSeconds(flyDuration);
    if (onFirstCame) onFirstCame();
}

Engine::Routine JackpotInRouletteWin_FX::Animate() {
    // Numbers pieces from 1 and leaves the last to `FlyLast`. With 3 pieces and a pause of 0.25
    // seconds they start at 0, 0.25 and 0.5; with a count of 1 or less only the last one flies.
    for (std::int32_t i = 1; i < counter; ++i) {
        FlyOne(i);
        co_await Engine::WaitForSeconds(flyFrequency);
    }
    FlyLast();
}

void JackpotInRouletteWin_FX::FlyOne(std::int32_t indexOfPart) {
    Engine::GameObject* piece = Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
    if (piece == nullptr) return;
    // With a jackpot share of 2, pieces 1 and 2 are plain and piece 3 is the first with coins.
    if (indexOfPart > countAddedAsJackpot) {
        if (auto* pieceAnimator = piece->GetComponent<Engine::Animator>()) pieceAnimator->Play("WithCoins");
        DispatchMoneyOnce();
    }
    FlyTo(*piece, {});
    FX::FlyRules::Sound("BanditJackpotFly");
}

void JackpotInRouletteWin_FX::FlyLast() {
    // The last piece's number equals `counter`, so this is the same test as in `FlyOne`.
    const bool withCoins = counter > countAddedAsJackpot;
    if (Engine::Animator* anim = animator.Get()) {
        anim->Play(withCoins ? "WithCoins" : "FlyLast");
        anim->SetTrigger("HideShadow");
    }
    if (withCoins) DispatchMoneyOnce();
    if (Engine::GameObject* piece = flyObject.Get()) {
        FlyTo(*piece, [withCoins] { FX::FlyRules::Sound(withCoins ? "BanditJackpotFlyEndWithCoins" : "BanditJackpotFlyEnd"); });
    }
    auto* extensions = GetComponent<Framework::Animation::AnimatorExtensions>();
    if (extensions != nullptr) {
        // Held weakly, since the subscription does not keep the effect alive.
        Engine::Ref<JackpotInRouletteWin_FX> self(this);
        extensions->OnSelfDestroy.Subscribe([self] {
            if (JackpotInRouletteWin_FX* effect = self.Get()) effect->OnExtensionsGone();
        });
    }
}

void JackpotInRouletteWin_FX::OnExtensionsGone() {
    // The owner is told before the object is destroyed, so its callback can still read the effect.
    if (onAnimationsComplete) onAnimationsComplete();
    Engine::Object::Destroy(&GetGameObject());
}

void JackpotInRouletteWin_FX::FlyTo(Engine::GameObject& piece, std::function<void()> arrived) {
    const Engine::GameObject* to = target.Get();
    FX::FlyRules::Flight flight;
    flight.to = to != nullptr ? Framework::Inventory::TransformSpace::WorldPosition(*to) : Engine::Vector3{};
    flight.seconds = flyDuration;
    // Ends at the piece's present scale, so it keeps its size in flight.
    flight.scaleTo = piece.GetTransform().localScale.x;
    flight.straight = true;
    flight.ease = Engine::Ease::InQuad;
    flight.shrinkSeconds = -1;
    FX::FlyRules::Fly(piece, flight, std::move(arrived));
}

void JackpotInRouletteWin_FX::TryanimateCoinsCounter() { DispatchMoneyOnce(); }

// Reached from the coin pieces, the last piece and the animation event; whichever comes first
// reports. `Init` does not clear the flag, so an instance reports once in its life.
void JackpotInRouletteWin_FX::DispatchMoneyOnce() {
    if (moneyEventDispatched) return;
    moneyEventDispatched = true;
    if (onMoneyAddCount) onMoneyAddCount();
}

void JackpotInRouletteWin_FX::OnCloned(const Engine::CloneMap& map) {
    // The target is left out because it is given by `Init`, not by the template.
    GameBehaviour::OnCloned(map);
    shadow = map.Map(shadow);
    flyObject = map.Map(flyObject);
}

}  // namespace Varko::Jackpot
