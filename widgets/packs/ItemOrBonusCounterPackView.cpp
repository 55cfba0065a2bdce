/*
 * Carries the views of the old list over to a new one. Animate stores the list and raises a flag;
 * at the next state update OnUpdateState matches each entry to an old view by packed type, takes a
 * view from AllocateView for the rest, and starts the counter on each view. Without the flag the
 * base class does a plain rebuild.
 */
#include "widgets/packs/ItemOrBonusCounterPackView.h"

#include "widgets/packs/DeltaFX.h"
#include "widgets/packs/ItemOrBonusCounterView.h"
#include "core/collections/Extensions.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"

namespace Varko::Framework::Inventory {

namespace {

void PlayState(ItemOrBonusView& view, std::string_view state) {
    if (auto* animator = view.GetComponent<Engine::Animator>()) animator->Play(state);
}

}  // namespace

void ItemOrBonusCounterPackView::OnCloned(const Engine::CloneMap& map) {
    ItemOrBonusPackView::OnCloned(map);
    deltaFX = map.Map(deltaFX);
}

void ItemOrBonusCounterPackView::Animate(ItemOrBonusPack value) {
    // The fields are set directly because SetPack ignores an equal list. A SetPack before the next
    // update replaces the list, and the rebuild is still animated.
    animate = true;
    pack = std::move(value);
    invalidState = true;
}

void ItemOrBonusCounterPackView::PlayAnimation(std::string_view stateName) {
    for (ItemOrBonusView* view : ItemOrBonusViews()) PlayState(*view, stateName);
}

void ItemOrBonusCounterPackView::OnUpdateState() {
    if (!animate) {
        ItemOrBonusPackView::OnUpdateState();
        return;
    }
    animate = false;
    if (!pack || pack->empty()) {
        RemoveAllViews();
        return;
    }
    // This is a separate vector of the live views, so clearing the member loses none. Whatever is
    // still in it after the loop was not matched and is freed.
    std::vector<ItemOrBonusView*> oldViews = ItemOrBonusViews();
    itemOrBonusViews.clear();
    for (const auto& entry : *pack) {
        if (!entry) continue;
        ItemOrBonusView* view = nullptr;
        for (std::size_t i = 0; i < oldViews.size(); ++i) {
            // Packed type 0 for bonuses: any bonus takes the place of any bonus.
            const ItemOrBonusPtr& shown = oldViews[i]->ItemOrBonus();
            const std::int32_t shownType = shown ? shown->ItemPackedType() : 0;
            if (shownType == entry->ItemPackedType()) {
                view = oldViews[i];
                // A claimed view leaves the candidates, so two entries of one type get two views.
                // The erase disturbs the indices, hence the break.
                Core::Extensions::SwapEraseAt(oldViews, static_cast<int>(i));
                break;
            }
        }
        if (view == nullptr) {
            view = AllocateView();
            if (view == nullptr) continue;
            // A pooled view can still hold its former entry, so the new one is set before
            // SetTarget reads the view's value as its start.
            view->SetItemOrBonus(entry);
            PlayState(*view, APPEAR_STATE);
        } else {
            const ItemOrBonusPtr& shown = view->ItemOrBonus();
            // The old amount is the one shown now, which may be the middle of a count: a view at
            // 14 on its way to 20 that gets the target 30 reports a difference of 16.
            const std::int64_t oldCount = shown ? shown->ItemCount() : 0;
            if (entry->ItemCount() != oldCount) {
                PlayState(*view, EFFECT_STATE);
                if (DeltaFX* sample = deltaFX.Get()) {
                    if (DeltaFX* delta = Engine::Object::Instantiate(*sample, view->Container())) {
                        delta->SetDelta(entry->ItemCount() - oldCount);
                    }
                }
            }
        }
        itemOrBonusViews.emplace_back(view);
        // Moving each view to the end in turn makes the sibling order follow the list.
        view->GetGameObject().SetAsLastSibling();
        if (auto* counter = view->GetComponent<ItemOrBonusCounterView>()) {
            counter->SetTarget(entry);
            // Advances the count in this update instead of waiting for the counter's own.
            counter->Step();
        } else {
            Engine::Log::Error("[ItemOrBonusCounterPackView][OnUpdateState] missing ItemOrBonusCounterView component");
        }
    }
    for (ItemOrBonusView* view : oldViews) FreeView(view);
}

}  // namespace Varko::Framework::Inventory
