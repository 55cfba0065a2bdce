/*
 * Delivers one item by moving its object along a path, with or without an animation clip around
 * the move. `Deliver` places the object and builds the path first, because `Move` reads both; it
 * then either plays the clip, whose events call `Move` and `AnimationComplete`, or calls `Move`
 * itself. `isMove` and `isAnimationRun` track the two halves. Each half clears its own flag at its
 * end and raises `completeEvent` only if the other is no longer running.
 */
#include "widgets/delivery/ItemOrBonusCarrier.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Random.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Varko::Framework::Inventory {

namespace {

// The function-local static makes registration happen once, however many carriers are constructed.
void RegisterAnimationEvents() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ItemOrBonusCarrier>("Move", &ItemOrBonusCarrier::Move);
        Engine::AnimationEvents::Register<ItemOrBonusCarrier>("AnimationComplete", &ItemOrBonusCarrier::AnimationComplete);
        return true;
    }();
    (void)registered;
}

}  // namespace

ItemOrBonusCarrier::ItemOrBonusCarrier() { RegisterAnimationEvents(); }

// Flags, tween and event subscriptions are left at their defaults, so a copy made in mid-flight
// starts idle.
ItemOrBonusCarrier::ItemOrBonusCarrier(const ItemOrBonusCarrier& other)
    : ResettableComponent(other),
      animator(other.animator),
      itemOrBonusView(other.itemOrBonusView),
      flightAnimationName(other.flightAnimationName),
      moveDuration(other.moveDuration),
      extensionFactor(other.extensionFactor),
      easing(other.easing),
      pathType(other.pathType),
      movePath(other.movePath) {}

void ItemOrBonusCarrier::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    itemOrBonusView = map.Map(itemOrBonusView);
}

ItemOrBonusPtr ItemOrBonusCarrier::ItemOrBonus() const {
    auto* view = itemOrBonusView.Get();
    return view != nullptr ? view->ItemOrBonus() : nullptr;
}

void ItemOrBonusCarrier::SetItemOrBonus(ItemOrBonusPtr value) {
    if (auto* view = itemOrBonusView.Get()) view->SetItemOrBonus(std::move(value));
}

void ItemOrBonusCarrier::OnExpose() {
    ResettableComponent::OnExpose();
    // Clears the path of the previous use; `Deliver` builds a new one.
    movePath = {};
}

void ItemOrBonusCarrier::OnDispose() {
    ResettableComponent::OnDispose();
    startMoveEvent.Clear();
    stopMoveEvent.Clear();
    completeEvent.Clear();
}

void ItemOrBonusCarrier::OnDestroy() {
    // Stops the tween while the object still exists, as its setter writes to the transform.
    if (moveTween) moveTween->Kill();
    moveTween.reset();
    ResettableComponent::OnDestroy();
}

bool ItemOrBonusCarrier::Deliver(ItemOrBonusPtr value, Engine::Vector3 from, Engine::Vector3 to) {
    if (!value || IsDestroyRequested() || GetGameObject().IsDestroyRequested()) return false;
    // The flight is flat: both ends lose their depth, and `BuildPath` does the same for the
    // control point.
    from.z = 0;
    to.z = 0;
    // Must precede `Move`, whose tween reads its starting point from the object's current
    // position.
    GetGameObject().GetTransform().localPosition = from;
    SetItemOrBonus(std::move(value));
    BuildPath(from, to);
    Engine::Animator* clipAnimator = animator.Get();
    // `HasAnimation` also proves that the controller used in the loop below is not null.
    if (clipAnimator != nullptr && clipAnimator->Enabled() && !flightAnimationName.empty() &&
        HasAnimation(flightAnimationName)) {
        // The clip is played by the state that holds it.
        for (const auto& layer : clipAnimator->RuntimeAnimatorController()->layers) {
            for (const auto& state : layer.states) {
                if (state.clip && state.clip->name == flightAnimationName) {
                    // `Play` takes the state's name, which may differ from the clip's name that
                    // was matched.
                    clipAnimator->Play(state.name);
                    isAnimationRun = true;
                    return true;
                }
            }
        }
    }
    // Reached without a usable clip, or when no layer has a top-level state holding it; the move
    // then starts at once and completion depends on it alone.
    Move();
    return true;
}

void ItemOrBonusCarrier::BuildPath(Engine::Vector3 from, Engine::Vector3 to) {
    const Engine::Vector3 d = to - from;
    const Engine::Vector3 mid = from + d * 0.5F;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    Engine::Vector3 control = mid;
    switch (pathType) {
        case CarrierPathType::Line:
            break;
        case CarrierPathType::ExtensionInMiddle: {
            // The random sign picks the side, the size how far the path bulges.
            const float k = Engine::Random::Range(-extensionFactor, extensionFactor);
            // {-d.y, d.x} is the path turned by 90 degrees with its length kept, so the bulge
            // grows with distance. From (0, 0) to (100, 0) with k = 0.1 the control point is (50,
            // 10).
            control = mid + Engine::Vector3{-d.y, d.x, 0} * k;
            break;
        }
        case CarrierPathType::ExtensionAtStart:
        case CarrierPathType::ExtensionAtFinish: {
            const float theta = Engine::Random::Range(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
            const Engine::Vector3 base = pathType == CarrierPathType::ExtensionAtStart ? from : to;
            // A random point on a circle around the chosen end: a path 100 long with a factor of
            // 0.12 gives a radius of 12.
            control = base + Engine::Vector3{std::cos(theta), std::sin(theta), 0} * (length * extensionFactor);
            break;
        }
    }
    control.z = 0;
    // The start is left out, since the tween takes it from the object.
    movePath = {control, Engine::Vector3{to.x, to.y, 0}};
}

void ItemOrBonusCarrier::Move() {
    // Guards against a second `Move` event while the tween runs, which would restart the path from
    // halfway.
    if (isMove) return;
    isMove = true;
    Engine::Ref<ItemOrBonusCarrier> self(this);
    auto tween = Engine::TweenManager::Default().Path(
        [self]() -> Engine::Vector3 {
            auto* carrier = self.Get();
            return carrier != nullptr ? carrier->GetGameObject().GetTransform().localPosition : Engine::Vector3{};
        },
        [self](Engine::Vector3 value) {
            if (auto* carrier = self.Get()) carrier->GetGameObject().GetTransform().localPosition = value;
        },
        std::vector<Engine::Vector3>{movePath[0], movePath[1]}, moveDuration, 10);
    tween->SetEase(easing);
    // Ties the tween to the carrier's life, in addition to the checks inside the callbacks.
    tween->SetTargetAlive([self] { return self.Get() != nullptr; });
    tween->OnComplete([self] {
        if (auto* carrier = self.Get()) carrier->OnMoveStopped();
    });
    moveTween = std::move(tween);
    // Raised after the tween is stored, so listeners find the carrier already moving.
    startMoveEvent.Invoke();
}

bool ItemOrBonusCarrier::AnimatorPlaying() const {
    const Engine::Animator* clipAnimator = animator.Get();
    // A disabled animator counts as not playing, so that a clip which cannot reach its end does
    // not hold back completion.
    return clipAnimator != nullptr && clipAnimator->Enabled() && isAnimationRun;
}

void ItemOrBonusCarrier::OnMoveStopped() {
    // State is reset before the events, so a listener sees a carrier that is no longer moving.
    isMove = false;
    moveTween.reset();
    stopMoveEvent.Invoke();
    if (AnimatorPlaying()) return;  // the clip's end completes the carrier
    completeEvent.Invoke();
}

void ItemOrBonusCarrier::AnimationComplete() {
    isAnimationRun = false;
    if (isMove) return;  // the move's end completes the carrier
    completeEvent.Invoke();
}

// A new allocation per call gives each callback its own key, so several can wait for the same
// delivery instead of replacing one another.
ItemOrBonusCarrier& ItemOrBonusCarrier::OnComplete(std::function<void()> callback) {
    // The token is the subscription's key and lives as long as the handler holds it.
    auto token = std::make_shared<char>();
    const void* key = token.get();
    completeEvent.Subscribe(key, [this, token, callback = std::move(callback)] {
        completeEvent.Unsubscribe(token.get());
        if (callback) callback();
    });
    (void)key;
    return *this;
}

bool ItemOrBonusCarrier::HasAnimation(const std::string& name) const {
    const Engine::Animator* clipAnimator = animator.Get();
    if (clipAnimator == nullptr || !clipAnimator->RuntimeAnimatorController()) return false;
    for (const auto& clip : clipAnimator->RuntimeAnimatorController()->AnimationClips()) {
        // Clip entries can be null, hence the check before the name.
        if (clip && clip->name == name) return true;
    }
    return false;
}

}  // namespace Varko::Framework::Inventory
