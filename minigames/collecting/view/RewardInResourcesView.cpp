/*
 * Shows found items in slots and paces three routines by what the animator reports. State
 * callbacks set or clear shared flags, and the routines wait on those flags frame by frame:
 * `isPaused` means the slots have come in, `isBubbleAnimation` that the multiplication is running,
 * `isPlaying` that the view is not yet gone. The expected order is show, multiply, hide; animation
 * events fired in between multiply single slots with the stored factor.
 */
#include "minigames/collecting/view/RewardInResourcesView.h"

#include <memory>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/collecting/view/RewardSlotView.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;
using BrisenKovald::Server::ItemOrBonus;

namespace {

// Matches the variants numbered 1 to 3, so "Bubble" accepts "Bubble2" but not plain "Bubble".
bool OneOf(const Engine::AnimatorStateInfo& state, const char* stem) {
    const std::string name(stem);
    return state.IsName(name + "1") || state.IsName(name + "2") || state.IsName(name + "3");
}

}  // namespace

RewardInResourcesView::RewardInResourcesView() {
    // A static initializer runs once per process, so the handlers are registered for the type by
    // the first default-constructed view. The copy constructor need not repeat it, since a chain
    // of copies begins with such a view.
    static const bool registered = [] {
        using V = RewardInResourcesView;
        Engine::AnimationEvents::Register<V>("OnMultiplySlot1", &V::OnMultiplySlot1);
        Engine::AnimationEvents::Register<V>("OnMultiplySlot2", &V::OnMultiplySlot2);
        Engine::AnimationEvents::Register<V>("OnMultiplySlot3", &V::OnMultiplySlot3);
        Engine::AnimationEvents::Register<V>("OnFactorResx1_1", &V::OnFactorResx1_1);
        Engine::AnimationEvents::Register<V>("OnFactorResx2_1", &V::OnFactorResx2_1);
        Engine::AnimationEvents::Register<V>("OnFactorResx2_2", &V::OnFactorResx2_2);
        Engine::AnimationEvents::Register<V>("OnFactorResx3_1", &V::OnFactorResx3_1);
        Engine::AnimationEvents::Register<V>("OnFactorResx3_2", &V::OnFactorResx3_2);
        Engine::AnimationEvents::Register<V>("OnFactorResx3_3", &V::OnFactorResx3_3);
        return true;
    }();
    (void)registered;
}

// The playing flags, the factor and the event's subscribers are not taken over; a copy starts idle
// with factor 1.
RewardInResourcesView::RewardInResourcesView(const RewardInResourcesView& other)
    : GameBehaviour(other), animator(other.animator), slots(other.slots), factorDelay(other.factorDelay) {}

void RewardInResourcesView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    for (auto& slot : slots) slot = map.Map(slot);
}

RewardSlotView* RewardInResourcesView::GetSlotOrNull(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return nullptr;
    return slots[static_cast<std::size_t>(index)].Get();
}

void RewardInResourcesView::MultiplySlot(std::size_t slot) {
    if (RewardSlotView* view = GetSlotOrNull(static_cast<std::int32_t>(slot))) view->ShowFactor(factor);
}

void RewardInResourcesView::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.IsName("Finish")) isPlaying = false;
}

void RewardInResourcesView::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    // A normalized time of 1 is one full pass of the state's animation. Disappearing counts as
    // finished past the halfway point, so HideRoutine can return before the animation is over.
    if (OneOf(stateInfo, "AppearResource") && stateInfo.normalizedTime >= 1) isPaused = true;
    if (OneOf(stateInfo, "Bubble") && stateInfo.normalizedTime >= 1) isBubbleAnimation = false;
    if (OneOf(stateInfo, "DisappearResource") && stateInfo.normalizedTime > 0.5F) isPlaying = false;
}

Engine::Routine RewardInResourcesView::ShowRoutine(const std::vector<ItemOrBonus>& items) {
    std::int32_t shown = 0;
    for (const ItemOrBonus& entry : items) {
        // Coins are skipped without using up a slot: for coins, item A and item B, A goes to slot
        // 0, B to slot 1 and "SlotCount" becomes 2.
        if (entry.ItemType() == BrisenKovald::Enums::ItemType::coins) continue;
        if (RewardSlotView* slot = GetSlotOrNull(shown)) slot->SetItemOrBonus(std::make_shared<const ItemOrBonus>(entry));
        ++shown;
    }
    if (shown > 0) {
        isPlaying = true;
        // The count is set before the visibility bool, so the animator already has it when it
        // starts to appear.
        if (auto* states = animator.Get()) states->SetInteger("SlotCount", shown);
        Animators::SetBool(animator, "Visibility", true);
        CollectEffects::Sound("CollectResourceReward");
    }
    // A value left true by an earlier show would end the wait below at once.
    isPaused = false;
    if (shown == 0) co_return;
    for (const auto& slot : slots) {
        if (slot.Get() != nullptr) slot->StartGlow();
    }
    while (!isPaused) co_await Engine::NextFrame();
}

Engine::Routine RewardInResourcesView::MultiplyRoutine(std::int32_t value) {
    // Stored before the trigger fires, because the bubble's animation events read it through
    // MultiplySlot.
    factor = value;
    // If the slots have not come in or the trigger fails, no bubble is awaited and the routine
    // only sits out `factorDelay`.
    if (isPaused && Animators::Fire(animator, "Bubble")) {
        isBubbleAnimation = true;
        while (isBubbleAnimation) co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(factorDelay);
}

Engine::Routine RewardInResourcesView::HideRoutine() {
    // Nothing was shown or it has already gone, so no state would come to clear the flag waited
    // for below.
    if (!isPlaying) co_return;
    co_await Engine::NextFrame();
    Animators::SetBool(animator, "Visibility", false);
    isPaused = false;
    while (isPlaying) co_await Engine::NextFrame();
    for (const auto& slot : slots) {
        if (slot.Get() != nullptr) slot->StopGlow();
    }
}

}  // namespace Varko::Collecting::View
