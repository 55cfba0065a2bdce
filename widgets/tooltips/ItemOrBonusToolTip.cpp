/*
 * Listens to the reward view on the same object and keeps one tooltip in step with it. Awake
 * subscribes, state updates arrive in OnUpdate, and OnDestroy ends the subscription.
 */
#include "widgets/tooltips/ItemOrBonusToolTip.h"

#include "widgets/tooltips/ItemOrBonusToolTipView.h"
#include "engine/scene/GameObject.h"

namespace Varko::Framework::Inventory {

// Leaves out the made tooltip, the found view and the subscription id, so a copy subscribes in its
// own Awake and makes its own tooltip.
ItemOrBonusToolTip::ItemOrBonusToolTip(const ItemOrBonusToolTip& other)
    : Component(other), tooltipTemplate(other.tooltipTemplate) {}

void ItemOrBonusToolTip::OnCloned(const Engine::CloneMap& map) { tooltipTemplate = map.Map(tooltipTemplate); }

ItemOrBonusToolTipView* ItemOrBonusToolTip::ViewOrNull() const { return view.Get(); }

void ItemOrBonusToolTip::Awake() {
    itemOrBonusView = GetComponent<ItemOrBonusView>();
    if (auto* shown = itemOrBonusView.Get()) {
        // The handler captures this, so the subscription must not outlive the component; OnDestroy
        // ends it with the id kept here.
        subscription = shown->stateUpdated().Subscribe([this](const ItemOrBonusPtr& value) { OnUpdate(value); });
    }
}

void ItemOrBonusToolTip::OnDestroy() {
    if (auto* shown = itemOrBonusView.Get()) shown->stateUpdated().Unsubscribe(subscription);
    subscription = 0;
}

void ItemOrBonusToolTip::OnUpdate(const ItemOrBonusPtr& value) {
    if (value && !value->IsEmpty()) {
        ItemOrBonusToolTipView* tooltip = view.Get();
        if (tooltip != nullptr) {
            // Activation comes before the fill below, because SetItemOrBonus may hide the object
            // again when the reward has no row.
            tooltip->GetGameObject().SetActive(true);
            tooltip->GetGameObject().SetAsLastSibling();
        } else if (auto* source = tooltipTemplate.Get()) {
            Engine::GameObject* parent = itemOrBonusView ? itemOrBonusView->Container() : &GetGameObject();
            tooltip = Engine::Object::Instantiate(*source, parent);
            view = tooltip;
        }
        if (tooltip != nullptr) tooltip->SetItemOrBonus(value);
        return;
    }
    if (auto* tooltip = view.Get()) tooltip->GetGameObject().SetActive(false);
}

}  // namespace Varko::Framework::Inventory
