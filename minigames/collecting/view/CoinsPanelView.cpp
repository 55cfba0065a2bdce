/*
 * Plays the coin part of the introduction as one coroutine: the counter runs up to the reward, is
 * multiplied, flashes and drains to 0. The end of the badge's flight, the counter's stop and the
 * animator's state exit all happen outside that coroutine, so they are turned into flags that Show
 * polls once a frame. A path on which such an event will not come therefore has to set the flag
 * itself or skip the wait, or Show would never finish.
 */
#include "minigames/collecting/view/CoinsPanelView.h"

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "widgets/counters/CounterView.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/effects/RewardMultiplierView.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;
using Framework::Inventory::TransformSpace;

// bubbleAnimationIsPlaying is left out, so a clone does not start out waiting for an animation of
// its source.
CoinsPanelView::CoinsPanelView(const CoinsPanelView& other)
    : GameBehaviour(other),
      animator(other.animator),
      coinsCounter(other.coinsCounter),
      rewardMultiplierView(other.rewardMultiplierView),
      cashFlowEffect(other.cashFlowEffect),
      flashEffect(other.flashEffect),
      appearDuration(other.appearDuration),
      delayBeforeCashFlow(other.delayBeforeCashFlow),
      coinsFlowDuration(other.coinsFlowDuration),
      rewardMultiplierMoveTime(other.rewardMultiplierMoveTime) {}

void CoinsPanelView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    coinsCounter = map.Map(coinsCounter);
    rewardMultiplierView = map.Map(rewardMultiplierView);
    cashFlowEffect = map.Map(cashFlowEffect);
    flashEffect = map.Map(flashEffect);
}

std::int64_t CoinsPanelView::Value() const {
    const auto* counter = coinsCounter.Get();
    return counter != nullptr ? counter->Value() : 0;
}

// Ends the wait in Show. Nothing else clears the flag, so the animator state has to keep the name
// "Bubble", the same as the trigger that Show fires.
void CoinsPanelView::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.IsName("Bubble")) bubbleAnimationIsPlaying = false;
}

void CoinsPanelView::FlyBadge(std::function<void()> landed) {
    Engine::GameObject* badge = rewardMultiplierView.Get() != nullptr ? &rewardMultiplierView->GetGameObject() : nullptr;
    Engine::GameObject* counter = coinsCounter.Get() != nullptr ? &coinsCounter->GetGameObject() : nullptr;
    // With nothing to fly, or nowhere to land, the landing is reported at once, because Show waits
    // for it.
    if (badge == nullptr || counter == nullptr) {
        landed();
        return;
    }
    // The tween callbacks run on later frames, so they hold a Ref and test it each time instead of
    // keeping the raw pointer.
    const Engine::Ref<Engine::GameObject> moved(badge);
    const auto alive = [moved] { return moved.Get() != nullptr; };
    const auto scaleGet = [moved] { return moved.Get() != nullptr ? moved->GetTransform().localScale : Engine::Vector3::One(); };
    const auto scaleSet = [moved](Engine::Vector3 value) {
        if (moved.Get() != nullptr) moved->GetTransform().localScale = value;
    };
    // Growing and shrinking share the flight time. With the default 0.35 seconds the badge reaches
    // scale 1.2 at 0.175 and is back at 1 as it lands. The landing point is read once, here, so a
    // counter that moves during the flight is not followed.
    const float half = rewardMultiplierMoveTime / 2;
    auto move = Engine::Tween::Move([moved] { return moved.Get() != nullptr ? TransformSpace::WorldPosition(*moved.Get()) : Engine::Vector3{}; },
                                    [moved](Engine::Vector3 value) {
                                        if (moved.Get() != nullptr) FX::FlyRules::PlaceAt(*moved.Get(), value);
                                    },
                                    TransformSpace::WorldPosition(*counter), rewardMultiplierMoveTime);
    move->SetEase(Engine::Ease::InCubic);
    auto grow = Engine::Tween::Scale(scaleGet, scaleSet, Engine::Vector3{1.2F, 1.2F, 1}, half);
    grow->SetEase(Engine::Ease::InCubic);
    auto shrink = Engine::Tween::Scale(scaleGet, scaleSet, Engine::Vector3::One(), half);
    shrink->SetEase(Engine::Ease::InCubic);
    auto flight = Engine::Tween::CreateSequence();
    flight->Append(move).Join(grow).Insert(half, shrink);
    flight->SetTargetAlive(alive);
    flight->OnComplete(std::move(landed));
}

Engine::Routine CoinsPanelView::Show(std::int64_t rewardInCoins, std::int32_t rewardMultiplier, std::function<void()> afterCoinsBubble) {
    Util::UI::CounterView* counter = coinsCounter.Get();
    if (counter != nullptr) {
        counter->SetValue(0);
        counter->SetTargetValue(rewardInCoins);
    }
    CollectEffects::Sound("CollectCoinsAppear");
    Animators::SetBool(animator, "Visibility", true);
    Animators::SetBool(animator, "Title", true);
    if (Effects::RewardMultiplierView* badge = rewardMultiplierView.Get(); badge != nullptr && rewardMultiplier > 1) {
        badge->Show(rewardMultiplier);
    }
    co_await Engine::WaitForSeconds(appearDuration);

    if (rewardMultiplier >= 2 && rewardMultiplierView.Get() != nullptr) {
        // The badge lands on the counter, which then counts to the whole reward.
        auto done = std::make_shared<bool>(false);
        // The callback may run after the panel is gone, hence the Ref; `done` is shared because
        // both the callback and this coroutine need it.
        const Engine::Ref<CoinsPanelView> self(this);
        FlyBadge([self, done, rewardInCoins, rewardMultiplier] {
            CoinsPanelView* panel = self.Get();
            Util::UI::CounterView* target = panel != nullptr ? panel->coinsCounter.Get() : nullptr;
            if (Effects::RewardMultiplierView* badge = panel != nullptr ? panel->rewardMultiplierView.Get() : nullptr) badge->Hide();
            if (target == nullptr) {
                *done = true;
                return;
            }
            // The subscription comes before the new target, so a stop raised while the target is
            // being set is not missed. The handler removes itself, which keeps the later run down
            // to 0 from reaching it. For 100 coins and a multiplier of 3 the counter goes from 100
            // to 300.
            target->SubscribeStop(panel, [panel, done](Util::UI::CounterView& stopped) {
                stopped.UnsubscribeStop(panel);
                *done = true;
            });
            target->SetTargetValue(rewardInCoins * rewardMultiplier);
            // A counter that is not running after the new target has no stop left to wait for, so
            // the wait is ended by hand.
            if (!target->IsPlaying()) {
                target->UnsubscribeStop(panel);
                *done = true;
            }
        });
        while (!*done) co_await Engine::NextFrame();
    }

    CollectEffects::Sound("CollectCoinsFlash");
    CollectEffects::Play(flashEffect);
    // The flag is raised only if the trigger could be fired; otherwise no state exit would follow
    // and the loop would not end.
    if (Animators::Fire(animator, "Bubble")) {
        bubbleAnimationIsPlaying = true;
        while (bubbleAnimationIsPlaying) co_await Engine::NextFrame();
    }
    if (afterCoinsBubble) afterCoinsBubble();
    co_await Engine::WaitForSeconds(delayBeforeCashFlow);

    CollectEffects::Sound("CollectCounterTick");
    // The counter is looked up again because it may have gone during the waits above. The duration
    // is set before the target so that the run down to 0 uses it.
    if (counter = coinsCounter.Get(); counter != nullptr) {
        counter->SetDuration(coinsFlowDuration);
        counter->SetTargetValue(0);
    }
    CollectEffects::Play(cashFlowEffect);
    while (coinsCounter.Get() != nullptr && coinsCounter->IsPlaying()) co_await Engine::NextFrame();
    CollectEffects::FadeOutSound("CollectCounterTick");
    Animators::SetBool(animator, "Title", false);
    Animators::SetBool(animator, "Visibility", false);
}

}  // namespace Varko::Collecting::View
