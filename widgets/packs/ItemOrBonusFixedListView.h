#pragma once

#include <vector>

#include "widgets/packs/ItemOrBonusPackView.h"
#include "engine/scene/Component.h"

namespace Varko::Framework::Inventory {

/// A fixed row of views placed in the scene: view i shows entry i and is hidden when there is none.
class ItemOrBonusFixedListView : public Engine::Component {
public:
    ENGINE_CLONEABLE(ItemOrBonusFixedListView)

    [[nodiscard]] const ItemOrBonusPack& Pack() const { return itemOrBonusPack; }
    /// A different list repaints at once.
    void SetPack(ItemOrBonusPack value);
    [[nodiscard]] const std::vector<Engine::Ref<ItemOrBonusView>>& ItemOrBonusViews() const { return itemOrBonusViews; }
    void UpdateState();

    void OnCloned(const Engine::CloneMap& map) override;

    std::vector<Engine::Ref<ItemOrBonusView>> itemOrBonusViews;

private:
    ItemOrBonusPack itemOrBonusPack;
};

}  // namespace Varko::Framework::Inventory
