#pragma once
// One flying reward: shows an ItemOrBonus and moves along a curved path.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "assets/views/components/ResettableComponent.h"
#include "widgets/KeyedEvent.h"
#include "widgets/delivery/CarrierPathType.h"
#include "widgets/items/ItemOrBonusView.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Animator;
class Tweener;
}  // namespace Engine

namespace Varko::Framework::Inventory {

/// Flies from a point to a point of its flying layer (local space of its parent) along a
/// Catmull-Rom curve through one control point, optionally inside a flight clip of its animator.
/// A clip calls `Move` when the carrier should leave and `AnimationComplete` at its end; the
/// carrier completes when both the move and the clip have ended.
///
/// Each of its events holds a subscriber once. Disposing (returning to a pool) drops every
/// subscription, so a reused carrier runs only the callbacks of its new delivery.
class ItemOrBonusCarrier : public Util::Components::ResettableComponent {
public:
    ENGINE_CLONEABLE(ItemOrBonusCarrier)

    ItemOrBonusCarrier();
    /// A copy has no running move.
    ItemOrBonusCarrier(const ItemOrBonusCarrier& other);

    [[nodiscard]] ItemOrBonusPtr ItemOrBonus() const;
    /// Sets the inner view's value; it repaints at once.
    void SetItemOrBonus(ItemOrBonusPtr value);

    [[nodiscard]] float OffsetFactor() const { return extensionFactor; }
    void SetOffsetFactor(float value) { extensionFactor = value; }
    [[nodiscard]] Engine::Ease Easing() const { return easing; }
    void SetEasing(Engine::Ease value) { easing = value; }
    [[nodiscard]] CarrierPathType PathType() const { return pathType; }
    void SetPathType(CarrierPathType value) { pathType = value; }
    [[nodiscard]] bool IsMoving() const { return isMove; }
    [[nodiscard]] bool IsAnimationRunning() const { return isAnimationRun; }
    /// The control point and the target of the current path.
    [[nodiscard]] const std::array<Engine::Vector3, 2>& MovePath() const { return movePath; }

    /// Starts a delivery between two local points of the flying layer; false without a value or
    /// on a destroyed carrier.
    bool Deliver(ItemOrBonusPtr value, Engine::Vector3 from, Engine::Vector3 to);
    /// Starts the move (nothing while it runs).
    void Move();
    /// The flight clip has ended.
    void AnimationComplete();
    /// Adds a completion callback that runs once; returns this carrier.
    ItemOrBonusCarrier& OnComplete(std::function<void()> callback);
    [[nodiscard]] bool HasAnimation(const std::string& name) const;

    KeyedEvent<>& StartMoveEvent() { return startMoveEvent; }
    KeyedEvent<>& StopMoveEvent() { return stopMoveEvent; }
    KeyedEvent<>& CompleteEvent() { return completeEvent; }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<ItemOrBonusView> itemOrBonusView;
    std::string flightAnimationName = "Flight";
    float moveDuration = 0.6F;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnDestroy() override;

private:
    void BuildPath(Engine::Vector3 from, Engine::Vector3 to);
    void OnMoveStopped();
    [[nodiscard]] bool AnimatorPlaying() const;

    float extensionFactor = 0.12F;
    Engine::Ease easing = Engine::Ease::InOutQuad;
    CarrierPathType pathType = CarrierPathType::ExtensionInMiddle;
    std::array<Engine::Vector3, 2> movePath{};
    bool isAnimationRun = false;
    bool isMove = false;
    std::shared_ptr<Engine::Tweener> moveTween;
    KeyedEvent<> startMoveEvent;
    KeyedEvent<> stopMoveEvent;
    KeyedEvent<> completeEvent;
};

}  // namespace Varko::Framework::Inventory
