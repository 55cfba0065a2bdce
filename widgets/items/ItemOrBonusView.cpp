/*
 * Turns one reward value into sub-views that match its type. A new value or an Invalidate marks
 * the view, and UpdateState then runs one repaint, which handles the item half and the bonus half
 * in the same way: park a sub-view of the wrong type, take one from the pool or copy a template,
 * then write the values into it. The type a sub-view itself holds is the key of its pool, so it
 * must be parked before it is given another type. Listeners are told last.
 */
#include "widgets/items/ItemOrBonusView.h"

#include "widgets/items/BonusView.h"
#include "widgets/items/ItemTemplateListAsset.h"
#include "widgets/items/ItemUnitView.h"
#include "engine/Log.h"

namespace Varko::Framework::Inventory {

using BonusTypeValue = BrisenKovald::Enums::BonusType;

ItemUnitView* ItemOrBonusView::ItemUnitViewOrNull() const { return itemUnitView.Get(); }
BonusView* ItemOrBonusView::BonusViewOrNull() const { return bonusView.Get(); }

void ItemOrBonusView::SetItemOrBonus(ItemOrBonusPtr value) {
    if (value == itemOrBonus) return;
    itemOrBonus = std::move(value);
    invalidState = true;
    UpdateState();
}

std::optional<BrisenKovald::Server::ItemUnit> ItemOrBonusView::Item() const {
    return itemOrBonus ? itemOrBonus->Item() : std::nullopt;
}

std::optional<BrisenKovald::Server::BonusDesc> ItemOrBonusView::Bonus() const {
    return itemOrBonus ? itemOrBonus->Bonus() : std::nullopt;
}

BrisenKovald::Enums::ItemType ItemOrBonusView::ItemType() const {
    return itemOrBonus ? itemOrBonus->ItemType() : BrisenKovald::Enums::ItemType::none;
}

// None for an empty view and for a value without an item, as well as for an item that has no
// sub-index.
std::optional<std::int32_t> ItemOrBonusView::TypeSubIndex() const {
    return itemOrBonus && itemOrBonus->Item() ? itemOrBonus->Item()->TypeSubIndex() : std::nullopt;
}

BonusTypeValue ItemOrBonusView::BonusType() const { return itemOrBonus ? itemOrBonus->BonusType() : BonusTypeValue{}; }

std::int32_t ItemOrBonusView::ItemPackedType() const { return itemOrBonus ? itemOrBonus->ItemPackedType() : 0; }

std::int64_t ItemOrBonusView::Count() const {
    if (auto* bonus = bonusView.Get()) return bonus->Duration();
    if (auto* item = itemUnitView.Get()) return item->ItemCount();
    return 0;
}

void ItemOrBonusView::SetCount(std::int64_t value) {
    if (auto* bonus = bonusView.Get()) {
        bonus->SetDuration(static_cast<std::int32_t>(value));
    } else if (auto* item = itemUnitView.Get()) {
        item->SetItemCount(value);
    }
}

Engine::GameObject* ItemOrBonusView::Container() const {
    if (auto* parent = container.Get()) return parent;
    return &GetGameObject();
}

Engine::GameObject* ItemOrBonusView::IconTransformOrNull() const {
    // The item goes first here, while Count and SetCount ask the bonus first. An item sub-view
    // without an icon falls through to the bonus one.
    if (auto* item = itemUnitView.Get()) {
        if (auto* icon = item->IconTransformOrNull()) return icon;
    }
    if (auto* bonus = bonusView.Get()) return bonus->IconTransformOrNull();
    return nullptr;
}

void ItemOrBonusView::UpdateState() {
    if (!invalidState) return;
    // Cleared before painting, so that a listener that calls Invalidate during the repaint gets
    // another one on the next frame; clearing it afterwards would lose that request.
    invalidState = false;
    OnUpdateState();
}

void ItemOrBonusView::Update() { UpdateState(); }

// The copy starts out with the source's refs, pools included. Without the mapping it would paint,
// and later take out of its pools, objects that belong to the source.
void ItemOrBonusView::OnCloned(const Engine::CloneMap& map) {
    container = map.Map(container);
    itemUnitView = map.Map(itemUnitView);
    bonusView = map.Map(bonusView);
    for (auto& [type, pool] : itemPools) {
        for (auto& entry : pool) entry = map.Map(entry);
    }
    for (auto& [type, pool] : bonusPools) {
        for (auto& entry : pool) entry = map.Map(entry);
    }
}

void ItemOrBonusView::OnUpdateState() {
    const auto item = Item();
    // 0 stands for no item: it matches no wanted type below, so the old sub-view is parked and
    // none is allocated.
    const std::int32_t packedType = item ? item->PackedType() : 0;
    ItemUnitView* itemView = itemUnitView.Get();
    // A sub-view of the right type stays and only gets new values. When an item gives way to a
    // bonus, packedType is 0, the item sub-view is parked here and the bonus half below allocates
    // its own. A type whose template is missing leaves no sub-view, so each further repaint tries,
    // and logs, again.
    if (!(itemView != nullptr && itemView->ItemPackedType() == packedType) && itemTemplates) {
        if (itemView != nullptr) FreeItemObject(itemView);
        itemUnitView = nullptr;
        if (packedType != 0) itemUnitView = AllocateItemObject(packedType);
    }
    if ((itemView = itemUnitView.Get()) != nullptr) {
        // Needed for a freshly allocated sub-view too: FreeItemObject later files it under the
        // type written here.
        itemView->SetItemPackedType(packedType);
        itemView->SetItemCount(item ? item->Num() : 0);
        itemView->SetShowSign(showSign);
        // Paints the sub-view within this call instead of leaving it for its next frame.
        itemView->UpdateState();
    }

    const auto bonus = Bonus();
    const auto bonusType = bonus ? bonus->Type() : BonusTypeValue{};
    BonusView* bonusPart = bonusView.Get();
    // The same exchange as for the item, with the value-initialized bonus type standing for no
    // bonus.
    if (!(bonusPart != nullptr && bonusPart->BonusType() == bonusType) && bonusTemplates) {
        if (bonusPart != nullptr) FreeBonusObject(bonusPart);
        bonusView = nullptr;
        if (bonusType != BonusTypeValue{}) bonusView = AllocateBonusObject(bonusType);
    }
    if ((bonusPart = bonusView.Get()) != nullptr) {
        bonusPart->SetFactor(bonus ? bonus->Factor() : 0.0F);
        bonusPart->SetDuration(bonus ? bonus->Duration() : 0);
        bonusPart->SetBonusType(bonusType);
        bonusPart->UpdateState();
    }

    // Raised after both halves, so that listeners find the new sub-views in place and painted. The
    // value may be null.
    stateUpdatedEvent.Invoke(itemOrBonus);
}

// Takes the most recently parked object first and removes each entry it looks at. Entries whose
// object is gone are dropped, and objects that lack the component are destroyed. Null means that
// the pool is used up and the caller has to copy a template.
template <typename View>
View* ItemOrBonusView::PopPooled(Pool& pool) {
    while (!pool.empty()) {
        Engine::GameObject* parked = pool.back().Get();
        pool.pop_back();
        if (parked == nullptr) continue;
        View* view = parked->GetComponent<View>();
        if (view == nullptr) {
            Engine::Object::Destroy(parked);
            continue;
        }
        // The container may have been changed since the object was parked, so the parent is set
        // anew.
        parked->SetParent(Container());
        parked->SetActive(true);
        return view;
    }
    return nullptr;
}

ItemUnitView* ItemOrBonusView::AllocateItemObject(std::int32_t packedType) {
    if (auto it = itemPools.find(packedType); it != itemPools.end()) {
        if (auto* view = PopPooled<ItemUnitView>(it->second)) return view;
    }
    Engine::GameObject* found = itemTemplates ? itemTemplates->FindTemplate(packedType) : nullptr;
    if (found == nullptr) {
        Engine::Log::ErrorF("[ItemOrBonusView] [AllocateItemObject] No template for ItemPackedType=\"{0}\" ", packedType);
        return nullptr;
    }
    // Checked on the template itself, so that an unusable one is reported before anything is
    // copied.
    if (found->GetComponent<ItemUnitView>() == nullptr) {
        Engine::Log::ErrorF("[ItemOrBonusView] [AllocateItemObject] Template does not contain ItemUnitView component. "
                            "ItemPackedType=\"{0}\" ",
                            packedType);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*found, Container());
    if (copy == nullptr) return nullptr;
    copy->SetName(found->Name());
    auto* view = copy->GetComponent<ItemUnitView>();
    if (view == nullptr) {
        Engine::Log::ErrorF(
            "[ItemOrBonusView] [AllocateItemObject] Item Object does not contain ItemUnitView component. ItemPackedType=\"{0}\" ",
            packedType);
        // The view returned below is null here, so the caller is left without a sub-view rather
        // than with the destroyed copy.
        Engine::Object::Destroy(copy);
    }
    return view;
}

// Parks the object without unparenting it. The pool is chosen by the type the view holds at this
// moment, which is why OnUpdateState calls this before it writes the new type.
void ItemOrBonusView::FreeItemObject(ItemUnitView* view) {
    if (view == nullptr) {
        Engine::Log::Error("[ItemOrBonusView] [FreeItemObject] Invalid item object");
        return;
    }
    Engine::GameObject& object = view->GetGameObject();
    itemPools[view->ItemPackedType()].emplace_back(&object);
    object.SetActive(false);
}

BonusView* ItemOrBonusView::AllocateBonusObject(BonusTypeValue bonusType) {
    if (auto it = bonusPools.find(bonusType); it != bonusPools.end()) {
        if (auto* view = PopPooled<BonusView>(it->second)) return view;
    }
    // The name is used only in the error messages; a pooled view returns before it is built.
    const std::string name = BrisenKovald::Enums::ToString(bonusType);
    Engine::GameObject* found = bonusTemplates ? bonusTemplates->FindTemplate(bonusType) : nullptr;
    if (found == nullptr) {
        Engine::Log::ErrorF("[ItemOrBonusView] [AllocateBonusObject] No template for BonusType=\"{0}\" ", name);
        return nullptr;
    }
    if (found->GetComponent<BonusView>() == nullptr) {
        Engine::Log::ErrorF("[ItemOrBonusView] [AllocateBonusObject] Template does not contain BonusView component. "
                            "BonusType=\"{0}\" ",
                            name);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*found, Container());
    if (copy == nullptr) return nullptr;
    copy->SetName(found->Name());
    auto* view = copy->GetComponent<BonusView>();
    if (view == nullptr) {
        Engine::Log::ErrorF(
            "[ItemOrBonusView] [AllocateBonusObject] Bonus Object does not contain BonusView component. BonusType=\"{0}\" ",
            name);
        Engine::Object::Destroy(copy);
    }
    return view;
}

void ItemOrBonusView::FreeBonusObject(BonusView* view) {
    if (view == nullptr) {
        Engine::Log::Error("[ItemOrBonusView] [FreeBonusObject] Invalid bonus object");
        return;
    }
    Engine::GameObject& object = view->GetGameObject();
    // Reads the key from the view, so the bonus type must still be the one it was shown with.
    bonusPools[view->BonusType()].emplace_back(&object);
    object.SetActive(false);
}

}  // namespace Varko::Framework::Inventory
