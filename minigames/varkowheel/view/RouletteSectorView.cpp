/*
 * Holds a sector's reward entry and repaints the icon from it lazily. `SetItemOrBonus` only stores
 * and marks; the per-frame `UpdateState` does the painting unless `Change` has frozen it.
 * Animation events clear the flags that `Change` and `Bubble` set, which releases the repaint and
 * ends the wait in `BubbleAsync`.
 */
#include "minigames/varkowheel/view/RouletteSectorView.h"

#include <memory>

#include "engine/animation/AnimationEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "minigames/varkowheel/view/WheelValues.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::VarkoWheel::View {


namespace {
constexpr const char* kIconLayer = "PopUp";
constexpr int kIconOrder = 100;
}  // namespace

RouletteSectorView::RouletteSectorView() {
    // The static local makes the registration run once for the class, however many sectors are
    // built.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<RouletteSectorView>("OnChange", &RouletteSectorView::OnChange);
        Engine::AnimationEvents::Register<RouletteSectorView>("OnWinEnd", &RouletteSectorView::OnWinEnd);
        return true;
    }();
    (void)registered;
}

void RouletteSectorView::OnCloned(const Engine::CloneMap& map) {
    RouletteLight::OnCloned(map);
    itemOrBonusView = map.Map(itemOrBonusView);
    sampleSpriteRenderer = map.Map(sampleSpriteRenderer);
}

void RouletteSectorView::SetItemOrBonus(const BrisenKovald::Server::ItemOrBonus& value) {
    // An equal value leaves the mark alone, so setting the same entry again costs no repaint.
    if (SameValue(itemOrBonus, value)) return;
    itemOrBonus = value;
    invalidState = true;
}

void RouletteSectorView::UpdateState() {
    // While frozen the mark stays set, so the entry stored by `Change` is painted on the first
    // update after `OnChange`.
    if (!invalidState || fixedState) return;
    invalidState = false;
    auto* view = itemOrBonusView.Get();
    if (view == nullptr) return;
    // An empty entry is passed on as null; otherwise the view gets its own copy, independent of
    // later changes to `itemOrBonus`.
    view->SetItemOrBonus(itemOrBonus.IsEmpty() ? nullptr : std::make_shared<const BrisenKovald::Server::ItemOrBonus>(itemOrBonus));
    view->UpdateState();
    const auto* sample = sampleSpriteRenderer.Get();
    const std::string layer = sample != nullptr ? sample->SortingLayerName() : kIconLayer;
    const int order = sample != nullptr ? sample->SortingOrder() + 1 : kIconOrder;
    for (auto* renderer : view->GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        // The sample may itself be a child of the icon. Raising it too would lift the reference at
        // each repaint, for example from 5 to 6, then 7.
        if (renderer == sample) continue;
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
    }
    OnRepainted();
}

bool RouletteSectorView::Change(const BrisenKovald::Server::ItemOrBonus& value) {
    if (!Animators::Fire(animator, "Change")) return false;
    // Frozen only once the trigger has fired, because only the animation's event lifts the freeze.
    fixedState = true;
    SetItemOrBonus(value);
    return true;
}

bool RouletteSectorView::Bubble() {
    if (!Animators::Fire(animator, "Win")) return false;
    isBubbleAnimation = true;
    return true;
}

Engine::Routine RouletteSectorView::BubbleAsync() {
    const Engine::Ref<RouletteSectorView> self(this);
    if (!Bubble()) co_return;
    while (self.Get() != nullptr && self->isBubbleAnimation) co_await Engine::NextFrame();
}

void RouletteSectorView::SetEnabled(bool on) { Animators::SetBool(animator, "Enabled", on); }

}  // namespace Varko::VarkoWheel::View
