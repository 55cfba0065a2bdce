/*
 * Switches a reward list from its previous pack to its actual one, reusing the animated views
 * already on screen. Until `Change` runs, a state update draws the previous pack; afterwards it
 * draws the actual one.
 */
#include "shop/cascade/CascadeItemOrBonusPackView.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "shop/cascade/CascadeItemOrBonusView.h"

namespace Varko::CascadeOffers {

void CascadeItemOrBonusPackView::SetActualPack(Pack value) {
    // Packs are compared by pointer, so an equal list in a new object still counts as a change.
    if (value == actualPack) return;
    actualPack = std::move(value);
    invalidState = true;
}

void CascadeItemOrBonusPackView::SetPrevPack(Pack value) {
    if (value == prevPack) return;
    prevPack = std::move(value);
    invalidState = true;
}

void CascadeItemOrBonusPackView::OnUpdateState() {
    // Chosen before the base update, which builds its views from `pack`.
    pack = actualState ? actualPack : prevPack;
    ItemOrBonusPackView::OnUpdateState();
    for (const auto& ref : itemOrBonusViews) {
        // Forced, since this is a plain redraw; views already visible are left as they are.
        if (auto* animated = dynamic_cast<CascadeItemOrBonusView*>(ref.Get())) animated->Show(true);
    }
}

// Takes views from the back of the list. With views 0, 1, 2 and two new entries, view 2 bubbles to
// the first, view 1 to the second, and view 0 hides; the new list is then 2, 1.
void CascadeItemOrBonusPackView::Change() {
    if (actualState) return;
    std::vector<CascadeItemOrBonusView*> stack;
    for (const auto& ref : itemOrBonusViews) {
        if (auto* animated = dynamic_cast<CascadeItemOrBonusView*>(ref.Get())) stack.push_back(animated);
    }
    std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusView>> changed;
    if (actualPack) {
        for (const auto& entry : *actualPack) {
            if (!stack.empty()) {
                CascadeItemOrBonusView* view = stack.back();
                stack.pop_back();
                view->Bubble(entry);
                changed.emplace_back(view);
                continue;
            }
            Framework::Inventory::ItemOrBonusView* view = AllocateView();
            if (view == nullptr) continue;
            view->SetItemOrBonus(entry);
            view->UpdateState();
            if (auto* animated = dynamic_cast<CascadeItemOrBonusView*>(view)) animated->Show(false);
            changed.emplace_back(view);
        }
    }
    for (CascadeItemOrBonusView* view : stack) {
        // The hide ends frames later, so the callback holds an engine reference instead of the
        // bare pointer.
        Engine::Ref<CascadeItemOrBonusView> leaving(view);
        view->StartRoutine(view->HideAsync([this, leaving] { FreeView(leaving.Get()); }));
    }
    // Views still hiding are no longer in this list.
    itemOrBonusViews = std::move(changed);
    pack = actualPack;
    actualState = true;
}

}  // namespace Varko::CascadeOffers
