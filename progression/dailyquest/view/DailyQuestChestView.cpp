/*
 * Moves the chest's skeleton along a slightly bent path and then plays its opening. SetPositions
 * must come before Move, because it converts the world points to the parent's local space and
 * stores them for the flight. Move makes the chest visible and starts the tween; on completion the
 * open animation plays and goes over into its idle loop. The appear animation is started
 * separately, by the OnStartShow animation event.
 */
#include "progression/dailyquest/view/DailyQuestChestView.h"

#include <vector>

#include "assets/animation/SkeletonTracks.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::DailyQuest::View {

using Engine::Vector2;
using Engine::Vector3;

DailyQuestChestView::DailyQuestChestView() {
    // A function-local static is initialised once, so the handlers are registered with the first
    // default-constructed view and not again for later ones.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<DailyQuestChestView>("OnStartShow", &DailyQuestChestView::OnStartShow);
        Engine::AnimationEvents::Register<DailyQuestChestView>("OnShown", &DailyQuestChestView::OnShown);
        Engine::AnimationEvents::Register<DailyQuestChestView>("OnOpened", &DailyQuestChestView::OnOpened);
        return true;
    }();
    (void)registered;
}

// The stored positions and the moving flag are left out, so a copy made during a flight does not
// start out as moving.
DailyQuestChestView::DailyQuestChestView(const DailyQuestChestView& other)
    : Component(other),
      skeleton(other.skeleton),
      animator(other.animator),
      appearAnimationName(other.appearAnimationName),
      idleAnimationName(other.idleAnimationName),
      openAnimationName(other.openAnimationName),
      openIdleAnimationName(other.openIdleAnimationName),
      movementDuration(other.movementDuration) {}

void DailyQuestChestView::OnCloned(const Engine::CloneMap& map) {
    skeleton = map.Map(skeleton);
    animator = map.Map(animator);
}

// Without an animator both states read as false, and the setters do nothing.
bool DailyQuestChestView::Visibility() const { return animator.Get() != nullptr && animator->GetBool(VisibilityParameter); }
void DailyQuestChestView::SetVisibility(bool value) {
    if (auto* chest = animator.Get()) chest->SetBool(VisibilityParameter, value);
}
bool DailyQuestChestView::Openness() const { return animator.Get() != nullptr && animator->GetBool(OpennessParameter); }
void DailyQuestChestView::SetOpenness(bool value) {
    if (auto* chest = animator.Get()) chest->SetBool(OpennessParameter, value);
}

void DailyQuestChestView::SetPositions(Vector2 begin, Vector2 end) {
    auto* graphic = skeleton.Get();
    if (graphic == nullptr) return;
    Engine::GameObject* parent = graphic->GetGameObject().Parent();
    const auto local = [parent](Vector2 world) {
        // Local coordinates are relative to the parent; for an object without one, world and local
        // are the same. The z value is dropped throughout.
        const Vector3 point = parent != nullptr ? Framework::Inventory::TransformSpace::InverseTransformPoint(*parent, {world.x, world.y, 0})
                                                : Vector3{world.x, world.y, 0};
        return Vector2{point.x, point.y};
    };
    beginPosition = local(begin);
    endPosition = local(end);
    // Placed at the start at once, so the chest does not show at its destination before the
    // flight.
    graphic->GetGameObject().GetTransform().localPosition = {beginPosition.x, beginPosition.y, 0};
}

std::array<Vector2, 2> DailyQuestChestView::BuildPath(Vector2 from, Vector2 to) {
    const Vector2 d{to.x - from.x, to.y - from.y};
    const Vector2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // The middle point is pushed sideways by a tenth of the distance, at right angles to the
    // flight. From (0, 0) to (10, 0) the midpoint (5, 0) becomes (5, -1). The start is not in the
    // result; Move puts the skeleton there itself.
    return {Vector2{mid.x - 0.1F * -d.y, mid.y - 0.1F * d.x}, to};
}

void DailyQuestChestView::Move() {
    auto* graphic = skeleton.Get();
    // A call during a flight is ignored; the flag is cleared when the tween completes.
    if (isChestMove || graphic == nullptr) return;
    SetVisibility(true);
    isChestMove = true;
    Engine::GameObject& object = graphic->GetGameObject();
    object.GetTransform().localPosition = {beginPosition.x, beginPosition.y, 0};
    const auto path = BuildPath(beginPosition, endPosition);
    // The tween's callbacks run on later frames, when the skeleton or this view may be destroyed,
    // so they hold Refs and not raw pointers.
    Engine::Ref<Engine::GameObject> target(&object);
    auto tween = Engine::Tween::Path(
        [target] { return target.Get() != nullptr ? target->GetTransform().localPosition : Vector3{}; },
        [target](Vector3 p) {
            if (auto* moved = target.Get()) moved->GetTransform().localPosition = p;
        },
        std::vector<Vector3>{{path[0].x, path[0].y, 0}, {path[1].x, path[1].y, 0}}, movementDuration, 10);
    tween->SetEase(Engine::Ease::InOutQuad);
    tween->SetTargetAlive([self = Engine::Ref<DailyQuestChestView>(this)] { return self.Get() != nullptr; });
    tween->OnComplete([self = Engine::Ref<DailyQuestChestView>(this)] {
        auto* view = self.Get();
        if (view == nullptr) return;
        // Cleared before the opening plays, so from here on Move can start a new flight.
        view->isChestMove = false;
        view->Play(view->openAnimationName, view->openIdleAnimationName);
    });
}

void DailyQuestChestView::OnStartShow() { Play(appearAnimationName, idleAnimationName); }

void DailyQuestChestView::Play(const std::string& once, const std::string& loop) {
    Framework::Animation::SkeletonTracks::PlayThenLoop(skeleton.Get(), once, loop);
}

}  // namespace Varko::DailyQuest::View
