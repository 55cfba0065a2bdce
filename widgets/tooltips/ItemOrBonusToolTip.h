#pragma once

#include "widgets/items/ItemOrBonusView.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace Varko::Framework::Inventory {

class ItemOrBonusToolTipView;

/// Keeps a tooltip in step with the `ItemOrBonusView` of its own object: made from `tooltipTemplate`
/// on the first non-empty reward, hidden while the reward is empty, reused afterwards.
class ItemOrBonusToolTip : public Engine::Component {
public:
    ENGINE_CLONEABLE(ItemOrBonusToolTip)

    ItemOrBonusToolTip() = default;
    ItemOrBonusToolTip(const ItemOrBonusToolTip& other);

    /// The handler of the view's `stateUpdated`.
    void OnUpdate(const ItemOrBonusPtr& value);
    [[nodiscard]] ItemOrBonusToolTipView* ViewOrNull() const;

    void OnCloned(const Engine::CloneMap& map) override;

    /// The tooltip template (a component of a registered template).
    Engine::Ref<ItemOrBonusToolTipView> tooltipTemplate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<ItemOrBonusView> itemOrBonusView;
    Engine::Ref<ItemOrBonusToolTipView> view;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Framework::Inventory
