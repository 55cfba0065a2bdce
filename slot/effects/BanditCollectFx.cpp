/*
 * Plays the collect win over the slot screen, then lets its user start the placing, hear when it
 * has ended and remove the effect.
 */
#include "slot/effects/BanditCollectFx.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::FX::Bandit {

// `AfterPlaceEvent` and the animator aren't copied, so a clone starts without the source's
// subscribers.
BanditCollectFx::BanditCollectFx(const BanditCollectFx& other)
    : WinEffectBase(other), IBanditEffect(other), ICollectWinEffect(other), BanditCollectFxAuthored(other) {}

void BanditCollectFx::Awake() {
    WinEffectBase::Awake();
    animator = GetComponent<Engine::Animator>();
}

void BanditCollectFx::Init(const Varko::Bandit::BanditWinInfo&, Engine::GameObject* parentOrNull) {
    FlyRules::SetParentKeepingWorld(GetGameObject(), parentOrNull);
}

void BanditCollectFx::Start() {
    WinEffectBase::Start();
    FlyRules::Sound("BanditWinPig");
    FlyRules::Vibrate("Selection");
}

Engine::SubscriptionId BanditCollectFx::SubscribeAfterPlace(std::function<void()> handler) {
    // The event passes the effect, but the interface promises a handler without arguments; the
    // wrapper drops it. The returned id is the one UnsubscribeAfterPlace expects.
    return AfterPlaceEvent.Subscribe([handler = std::move(handler)](BanditCollectFx&) { handler(); });
}

void BanditCollectFx::Place() {
    if (Engine::Animator* anim = animator.Get()) anim->Play("Place");
}

void BanditCollectFx::OnAnimationComplete() {
    // Every call completes again: the collect minigame waits for the event each time.
    animCompleted = true;
    onAnimationComplete.Invoke();
}

void BanditCollectFx::DestroySelf() {
    // A repeated call while destruction is already requested does nothing.
    if (!GetGameObject().IsDestroyRequested()) Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Varko::FX::Bandit
