/*
 * Shows a list of entries with views made from a sample. SetPack marks the view invalid, and the
 * next update returns the old views to a pool and allocates one per non-null entry. Freed objects
 * are only deactivated, so later rebuilds reuse them before instantiating more.
 */
#include "widgets/packs/ItemOrBonusPackView.h"

#include "engine/scene/GameObject.h"

namespace Varko::Framework::Inventory {

// Only the sample is copied. The list, the shown views and the pool stay with the original, so a
// clone never frees or reuses another object's views.
ItemOrBonusPackView::ItemOrBonusPackView(const ItemOrBonusPackView& other)
    : Component(other), itemSample(other.itemSample) {}

void ItemOrBonusPackView::OnCloned(const Engine::CloneMap& map) { itemSample = map.Map(itemSample); }

ItemOrBonusPack ItemOrBonusPackView::MakePack(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards) {
    auto made = std::make_shared<std::vector<ItemOrBonusPtr>>();
    made->reserve(rewards.size());
    for (const auto& reward : rewards) made->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
    return made;
}

void ItemOrBonusPackView::SetPack(ItemOrBonusPack value) {
    // Pointer comparison: the same list object with changed contents does not cause a rebuild.
    if (value == pack) return;
    pack = std::move(value);
    invalidState = true;
}

std::vector<ItemOrBonusView*> ItemOrBonusPackView::ItemOrBonusViews() const {
    std::vector<ItemOrBonusView*> views;
    for (const auto& view : itemOrBonusViews) {
        // Views destroyed in the meantime are left out, so the result can be shorter than the
        // stored list.
        if (auto* live = view.Get()) views.push_back(live);
    }
    return views;
}

void ItemOrBonusPackView::UpdateState() {
    if (!invalidState) return;
    invalidState = false;
    OnUpdateState();
}

void ItemOrBonusPackView::Update() { UpdateState(); }

void ItemOrBonusPackView::OnUpdateState() {
    // Done first, so that the loop below can take these same views from the pool.
    RemoveAllViews();
    if (!pack) return;
    for (const auto& entry : *pack) {
        if (!entry) continue;
        ItemOrBonusView* view = AllocateView();
        if (view == nullptr) continue;
        view->SetItemOrBonus(entry);
        view->UpdateState();
        itemOrBonusViews.emplace_back(view);
    }
}

ItemOrBonusView* ItemOrBonusPackView::AllocateView() {
    ItemOrBonusView* sample = itemSample.Get();
    // Without a sample there is no view at all, even if the pool has some; callers skip the entry.
    if (sample == nullptr) return nullptr;
    Engine::GameObject* object = nullptr;
    // Pooled objects can have been destroyed, so dead references are dropped until a live one
    // turns up.
    while (object == nullptr && !pool.empty()) {
        object = pool.front().Get();
        pool.pop_front();
    }
    if (object == nullptr) {
        object = Engine::Object::Instantiate(sample->GetGameObject(), &GetGameObject());
        if (object == nullptr) return nullptr;
    } else {
        // A reused object still has its old place among the siblings; moving it last puts it in
        // list order.
        object->SetAsLastSibling();
    }
    object->SetActive(true);
    return object->GetComponent<ItemOrBonusView>();
}

void ItemOrBonusPackView::FreeView(ItemOrBonusView* view) {
    if (view == nullptr) return;
    Engine::GameObject& object = view->GetGameObject();
    // Added at the back and taken from the front: with an empty pool, freeing A, B, C gives A to
    // the next first entry, then B and C.
    pool.emplace_back(&object);
    object.SetActive(false);
}

void ItemOrBonusPackView::RemoveAllViews() {
    // A destroyed view arrives as null, which FreeView ignores.
    for (const auto& view : itemOrBonusViews) FreeView(view.Get());
    itemOrBonusViews.clear();
}

}  // namespace Varko::Framework::Inventory
