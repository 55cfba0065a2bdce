/*
 * Keeps the list of wins and drives the item views that show them, the two lined up by index. A
 * win goes through Place, which updates the list, then ViewAt, which finds the view at that
 * position, and that view then animates the updated total. When there is no view the work ends
 * there, though a win already placed stays in the list. The flight sets an animator bool and waits
 * on isFlight, which an animation event clears.
 */
#include "minigames/varkowheel/view/VarkoWheelRewardView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "minigames/varkowheel/view/VarkoWheelRewardItemView.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "popups/context/GameLinks.h"

namespace Varko::VarkoWheel::View {

using BrisenKovald::Server::ItemOrBonus;

// The static's initializer runs once per process, so the first strip constructed registers the
// handlers and later ones do not register them again.
VarkoWheelRewardView::VarkoWheelRewardView() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<VarkoWheelRewardView>("OnEffectStart", &VarkoWheelRewardView::OnEffectStart);
        Engine::AnimationEvents::Register<VarkoWheelRewardView>("OnFlightStop", &VarkoWheelRewardView::OnFlightStop);
        return true;
    }();
    (void)registered;
}

void VarkoWheelRewardView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    for (auto& view : itemViews) view = map.Map(view);
    flashEffect = map.Map(flashEffect);
}

// Items are matched by packed type. With 20 of a type at index 0, a win of 5 more leaves 25 there
// and returns 0 with merged set; a bonus is appended and returns the old size.
int VarkoWheelRewardView::Place(const ItemOrBonus& win, bool& merged) {
    merged = false;
    if (itemsOnly && !win.IsItem()) return -1;
    if (win.IsItem()) {
        for (std::size_t i = 0; i < reward.size(); ++i) {
            if (!reward[i].IsItem() || reward[i].ItemPackedType() != win.ItemPackedType()) continue;
            reward[i] = ItemOrBonus(reward[i].Item()->Add(win.ItemCount()), std::nullopt);
            merged = true;
            return static_cast<int>(i);
        }
    }
    reward.push_back(win);
    return static_cast<int>(reward.size()) - 1;
}

VarkoWheelRewardItemView* VarkoWheelRewardView::ViewAt(int position) {
    // Covers both the -1 of a refused win and a position past the last view.
    if (position < 0 || static_cast<std::size_t>(position) >= itemViews.size()) return nullptr;
    VarkoWheelRewardItemView* view = itemViews[static_cast<std::size_t>(position)].Get();
    if (view != nullptr && !view->GetGameObject().ActiveSelf()) view->GetGameObject().SetActive(true);
    return view;
}

Engine::Routine VarkoWheelRewardView::AddItemAsync(ItemOrBonus win) {
    bool merged = false;
    const int position = Place(win, merged);
    VarkoWheelRewardItemView* view = ViewAt(position);
    if (view == nullptr) co_return;
    // A copy, because the coroutine suspends below and another win could reallocate the vector
    // meanwhile.
    const ItemOrBonus shown = reward[static_cast<std::size_t>(position)];
    Engine::Routine shownAnimation = merged ? view->BubbleAsync(shown) : view->ShowAsync(shown);
    co_await std::move(shownAnimation);
}

void VarkoWheelRewardView::AddItem(const ItemOrBonus& win) {
    bool merged = false;
    const int position = Place(win, merged);
    VarkoWheelRewardItemView* view = ViewAt(position);
    if (view == nullptr) return;
    const ItemOrBonus& shown = reward[static_cast<std::size_t>(position)];
    if (merged) {
        view->Bubble(shown);
    } else {
        view->SetItemOrBonus(shown);
        view->Show();
    }
}

bool VarkoWheelRewardView::Flight() {
    if (!Animators::SetBool(animator, "Flight", true)) return false;
    HideItemsGlow();
    return true;
}

Engine::Routine VarkoWheelRewardView::FlightAsync() {
    const Engine::Ref<VarkoWheelRewardView> self(this);
    if (!Flight()) co_return;
    // Raised only once the animator has taken the bool; without an animator no event would come to
    // end the wait. The strip may be destroyed between frames, so the loop looks it up again each
    // time.
    isFlight = true;
    while (self.Get() != nullptr && self->isFlight) co_await Engine::NextFrame();
}

void VarkoWheelRewardView::HideItemsGlow() {
    for (const auto& ref : itemViews) {
        auto* view = ref.Get();
        if (view != nullptr && view->GetGameObject().ActiveInHierarchy()) view->SetGlow(false);
    }
}

void VarkoWheelRewardView::OnEffectStart() {
    if (!flashAudioId.empty() && Core::GameLinks::playSfx) Core::GameLinks::playSfx(flashAudioId);
    if (auto* effect = flashEffect.Get()) effect->Play();
}

void VarkoWheelRewardView::OnFlightStop() { isFlight = false; }

// Turns the glow back on for the next wins, since Flight switched it off, and lowers the bool so
// that a later Flight can raise it again.
void VarkoWheelRewardView::ClearReward() {
    for (const auto& ref : itemViews) {
        if (auto* view = ref.Get()) {
            view->Clear();
            view->SetGlow(true);
        }
    }
    Animators::SetBool(animator, "Flight", false);
    reward.clear();
}

}  // namespace Varko::VarkoWheel::View
