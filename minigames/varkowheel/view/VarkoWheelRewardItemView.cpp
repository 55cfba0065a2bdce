/*
 * Keeps the value of one strip place apart from what its icon shows, so an animation can decide
 * when the picture changes. Setters store the value and mark it invalid; UpdateState, also run
 * from Update, paints it unless the place is frozen. The async methods start an animation and wait
 * for its end event to clear a shared flag.
 */
#include "minigames/varkowheel/view/VarkoWheelRewardItemView.h"

#include <memory>

#include "engine/animation/AnimationEvents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "minigames/varkowheel/view/WheelValues.h"
#include "widgets/counters/CounterView.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::VarkoWheel::View {


VarkoWheelRewardItemView::VarkoWheelRewardItemView() {
    // The static initialiser runs once, at the first construction, so further places do not
    // register the handlers again.
    static const bool registered = [] {
        using Self = VarkoWheelRewardItemView;
        Engine::AnimationEvents::Register<Self>("OnShowStop", &Self::OnShowStop);
        Engine::AnimationEvents::Register<Self>("OnBubbleStop", &Self::OnBubbleStop);
        Engine::AnimationEvents::Register<Self>("OnItemChange", &Self::OnItemChange);
        Engine::AnimationEvents::Register<Self>("OnEffect", &Self::OnEffect);
        return true;
    }();
    (void)registered;
}

void VarkoWheelRewardItemView::OnCloned(const Engine::CloneMap& map) {
    itemOrBonusView = map.Map(itemOrBonusView);
    animator = map.Map(animator);
    changeEffect = map.Map(changeEffect);
    counterView = map.Map(counterView);
}

void VarkoWheelRewardItemView::SetItemOrBonus(const BrisenKovald::Server::ItemOrBonus& value) {
    if (SameValue(itemOrBonus, value)) return;
    itemOrBonus = value;
    invalidItemState = true;
    UpdateState();
}

bool VarkoWheelRewardItemView::Glow() const { return Animators::GetBool(animator, "Glow"); }
void VarkoWheelRewardItemView::SetGlow(bool on) { Animators::SetBool(animator, "Glow", on); }

Engine::GameObject* VarkoWheelRewardItemView::IconTransformOrNull() const {
    const auto* view = itemOrBonusView.Get();
    return view != nullptr ? view->IconTransformOrNull() : nullptr;
}

void VarkoWheelRewardItemView::UpdateState() {
    // While frozen, the invalid mark is kept, so the pending value is painted once the freeze
    // ends.
    if (!invalidItemState || fixItemState) return;
    invalidItemState = false;
    if (auto* view = itemOrBonusView.Get()) {
        // Hands over a separate copy, so later changes to the stored value reach the icon only
        // through another pass here.
        view->SetItemOrBonus(itemOrBonus.IsEmpty() ? nullptr : std::make_shared<const BrisenKovald::Server::ItemOrBonus>(itemOrBonus));
        view->UpdateState();
    }
}

bool VarkoWheelRewardItemView::Show() { return Animators::SetBool(animator, "Visibility", true); }
bool VarkoWheelRewardItemView::Hide() { return Animators::SetBool(animator, "Visibility", false); }

Engine::Routine VarkoWheelRewardItemView::WaitForAnimation() {
    isAnimation = true;
    // The loop also ends when the place is destroyed during the wait.
    const Engine::Ref<VarkoWheelRewardItemView> self(this);
    while (self.Get() != nullptr && self->isAnimation) co_await Engine::NextFrame();
}

Engine::Routine VarkoWheelRewardItemView::ShowAsync(BrisenKovald::Server::ItemOrBonus value) {
    // If the animator does not take the flag, no end event can be expected, so the routine returns
    // without waiting.
    if (!Show()) co_return;
    SetItemOrBonus(value);
    Engine::Routine wait = WaitForAnimation();
    co_await std::move(wait);
}

// Takes the new total, not the amount added: a place showing 3 that wins 2 more is called with 5.
// The counter then runs to 5 while the icon stays at 3 until OnItemChange.
bool VarkoWheelRewardItemView::Bubble(const BrisenKovald::Server::ItemOrBonus& total) {
    if (!Animators::Fire(animator, "Bubble")) return false;
    if (auto* counter = counterView.Get()) counter->SetTargetValue(total.ItemCount());
    // The icon keeps the old amount until the animation swaps it.
    fixItemState = true;
    if (!SameValue(itemOrBonus, total)) {
        itemOrBonus = total;
        invalidItemState = true;
    }
    return true;
}

Engine::Routine VarkoWheelRewardItemView::BubbleAsync(BrisenKovald::Server::ItemOrBonus total) {
    if (!Bubble(total)) co_return;
    Engine::Routine wait = WaitForAnimation();
    co_await std::move(wait);
}

void VarkoWheelRewardItemView::Clear() {
    // The freeze must be lifted first, or SetItemOrBonus would store the empty value without
    // repainting.
    fixItemState = false;
    SetItemOrBonus(BrisenKovald::Server::ItemOrBonus::EMPTY);
    Hide();
}

void VarkoWheelRewardItemView::OnItemChange() {
    fixItemState = false;
    UpdateState();
}

void VarkoWheelRewardItemView::OnEffect() {
    if (auto* effect = changeEffect.Get()) effect->Play();
}

}  // namespace Varko::VarkoWheel::View
