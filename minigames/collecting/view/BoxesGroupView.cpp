/*
 * Applies state to a whole row of boxes and finds single boxes by index. The all-box setters go
 * through ForBoxes, which skips a slot whose box is gone, while that slot still counts in the
 * index. RotateBoxesRoutine prepares a pick by closing, emptying and shuffling the row, and the
 * indexed SetContentForBoxes then fills the visible boxes around the picked one. The routines wait
 * out configured durations and get no signal from the animations, so a changed animation length
 * needs its duration changed too.
 */
#include "minigames/collecting/view/BoxesGroupView.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/CollectEffects.h"

namespace Varko::Collecting::View {

namespace {

using Order = std::array<BoxContentType, 3>;
// Both orders run round the same cycle of three contents, in opposite directions. The picked box's
// content fixes the starting place, and the choice of order decides which neighbour gets which of
// the other two.
constexpr Order kOrderA{BoxContentType::None, BoxContentType::Resources, BoxContentType::Piggy};
constexpr Order kOrderB{BoxContentType::None, BoxContentType::Piggy, BoxContentType::Resources};
constexpr const char* kRotationSound = "CollectBoxRotation";

}  // namespace

BoxesGroupView::BoxesGroupView(const BoxesGroupView& other)
    : GameBehaviour(other),
      animator(other.animator),
      boxes(other.boxes),
      rotationEffect(other.rotationEffect),
      closeBoxDuration(other.closeBoxDuration),
      openBoxDuration(other.openBoxDuration),
      rotationDuration(other.rotationDuration),
      beforeQuestionMarkDelay(other.beforeQuestionMarkDelay) {}

// The copy constructor takes over the source's references as they are; this step replaces each
// with what the clone map gives for it.
void BoxesGroupView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    for (auto& box : boxes) box = map.Map(box);
    rotationEffect = map.Map(rotationEffect);
}

template <typename F>
void BoxesGroupView::ForBoxes(F&& action) const {
    for (const auto& ref : boxes) {
        if (BoxView* box = ref.Get()) action(*box);
    }
}

bool BoxesGroupView::Visible() const {
    const auto* states = animator.Get();
    return states != nullptr && states->GetBool("Visibility");
}

void BoxesGroupView::SetVisible(bool value) {
    if (auto* states = animator.Get()) states->SetBool("Visibility", value);
}

// Compares addresses. The -1 for an unknown box differs from NoBox, but GetBoxOrNull turns both
// down because they are negative.
std::int32_t BoxesGroupView::IndexOfBox(const BoxView* box) const {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].Get() == box) return static_cast<std::int32_t>(i);
    }
    return -1;
}

BoxView* BoxesGroupView::GetBoxOrNull(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= boxes.size()) return nullptr;
    return boxes[static_cast<std::size_t>(index)].Get();
}

// The count is made signed first, because an unsigned modulo would give a wrong slot for negative
// indices. With three boxes, index 4 gives slot 1, and -1 leaves remainder -1, which becomes slot
// 2.
BoxView* BoxesGroupView::GetBoxOrNullByCyclicIndex(std::int32_t index) const {
    if (boxes.empty()) return nullptr;
    const auto count = static_cast<std::int64_t>(boxes.size());
    std::int64_t at = static_cast<std::int64_t>(index) % count;
    if (at < 0) at += count;
    return boxes[static_cast<std::size_t>(at)].Get();
}

void BoxesGroupView::SetRotatingParameter(bool value) {
    if (auto* states = animator.Get()) states->SetBool("Rotating", value);
}

void BoxesGroupView::OpenBoxes(bool forcing) {
    ForBoxes([forcing](BoxView& box) {
        // The flag goes up before the state change it is meant for; the other forcing setters keep
        // the same order.
        if (forcing) box.SetForcingFlag(true);
        box.SetClosed(false);
    });
}

void BoxesGroupView::CloseBoxes(bool forcing) {
    ForBoxes([forcing](BoxView& box) {
        if (forcing) box.SetForcingFlag(true);
        box.SetClosed(true);
    });
}

void BoxesGroupView::ShowBoxes(bool forcing) {
    ForBoxes([forcing](BoxView& box) {
        if (forcing) box.SetForcingFlag(true);
        box.SetVisible(true);
    });
}

void BoxesGroupView::HideBoxes(bool forcing) {
    ForBoxes([forcing](BoxView& box) {
        if (forcing) box.SetForcingFlag(true);
        box.SetVisible(false);
    });
}

void BoxesGroupView::SetContentForBoxes(BoxContentType type, bool forcing) {
    ForBoxes([type, forcing](BoxView& box) {
        if (forcing) box.SetForcingFlag(true);
        box.SetContent(type);
    });
}

void BoxesGroupView::SetInteractiveForBoxes(bool value) {
    ForBoxes([value](BoxView& box) { box.SetInteractive(value); });
}
void BoxesGroupView::SetQuestionMarkForBoxes(bool value) {
    ForBoxes([value](BoxView& box) { box.SetQuestionMark(value); });
}
void BoxesGroupView::SetBonusForBoxes(bool value) {
    ForBoxes([value](BoxView& box) { box.SetBonus(value); });
}
void BoxesGroupView::SetOverallForBoxes(bool value) {
    ForBoxes([value](BoxView& box) { box.SetOverall(value); });
}
void BoxesGroupView::SetForcingFlagForBoxes(bool value) {
    ForBoxes([value](BoxView& box) { box.SetForcingFlag(value); });
}

// Picking box 1 with Resources uses kOrderA from position 1: box 1 gets Resources, box 2 Piggy,
// box 0 None. Picking box 2 with Piggy uses kOrderB: box 2 gets Piggy, box 0 Resources, box 1
// None.
void BoxesGroupView::SetContentForBoxes(std::int32_t index, BoxContentType type, bool forcing) {
    const bool orderB = (type == BoxContentType::Piggy && index != 0) || (type == BoxContentType::None && index == 0);
    const Order& order = orderB ? kOrderB : kOrderA;
    std::size_t position = order.size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == type) position = i;
    }
    // A type outside the orders, such as Coins, has no followers, so the picked box alone is set.
    if (position == order.size()) {
        if (BoxView* box = GetBoxOrNullByCyclicIndex(index)) {
            if (forcing) box->SetForcingFlag(true);
            box->SetContent(type);
        }
        return;
    }
    for (std::size_t step = 0; step < boxes.size(); ++step) {
        BoxView* box = GetBoxOrNullByCyclicIndex(static_cast<std::int32_t>(static_cast<std::int64_t>(index) + static_cast<std::int64_t>(step)));
        // Passing over a box leaves `position` alone, so the next visible box takes the content
        // this one would have had.
        if (box == nullptr || !box->Visible()) continue;
        if (forcing) box->SetForcingFlag(true);
        box->SetContent(order[position]);
        position = (position + 1) % order.size();
    }
}

std::int32_t BoxesGroupView::GetBoxIndexForPlaceResource() const {
    const BoxView* box2 = GetBoxOrNull(2);
    if (box2 == nullptr) return NoBox;
    const BoxContentType c2 = box2->ContentType();
    if (c2 == BoxContentType::Coins || c2 == BoxContentType::Resources) return 2;
    const BoxView* box0 = GetBoxOrNull(0);
    if (box0 == nullptr) return c2 == BoxContentType::None ? 2 : NoBoxPastTheEnd;
    const BoxContentType c0 = box0->ContentType();
    // A box 0 that already shows Resources is tested before an empty box 2, so the resources join
    // the box that has them rather than start a second one.
    if (c0 == BoxContentType::Resources) return 0;
    if (c2 == BoxContentType::None) return 2;
    if (c0 == BoxContentType::None) return 0;
    return NoBox;
}

Engine::Routine BoxesGroupView::CloseBoxesRoutine() {
    CollectEffects::Sound("CollectBoxClose");
    CloseBoxes(false);
    co_await Engine::WaitForSeconds(closeBoxDuration);
}

Engine::Routine BoxesGroupView::OpenBoxesRoutine() {
    CollectEffects::Sound("CollectBoxOpen");
    OpenBoxes(false);
    co_await Engine::WaitForSeconds(openBoxDuration);
}

// The particle effect is stopped one frame after it starts, while the boxes stay hidden for the
// whole of rotationDuration.
Engine::Routine BoxesGroupView::RotateRoutine() {
    SetRotatingParameter(true);
    HideBoxes(false);
    CollectEffects::FadeInSound(kRotationSound);
    CollectEffects::Play(rotationEffect);
    co_await Engine::NextFrame();
    CollectEffects::Stop(rotationEffect);
    co_await Engine::WaitForSeconds(rotationDuration);
    CollectEffects::FadeOutSound(kRotationSound);
    SetRotatingParameter(false);
    ShowBoxes(false);
}

// The order hides the change from the player: contents are cleared after the closing time has
// passed, and interaction comes on last, so no box is enabled here during the shuffle. With the
// default durations this takes 0.5 + 1.5 + 0.5 = 2.5 seconds plus a frame.
Engine::Routine BoxesGroupView::RotateBoxesRoutine() {
    SetBonusForBoxes(false);
    co_await CloseBoxesRoutine();
    SetContentForBoxes(BoxContentType::None, false);
    co_await RotateRoutine();
    co_await Engine::WaitForSeconds(beforeQuestionMarkDelay);
    SetInteractiveForBoxes(true);
    SetQuestionMarkForBoxes(true);
}

}  // namespace Varko::Collecting::View
