#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "server/items/ItemUnit.h"

namespace Varko::Framework::Inventory {
class ItemUnitView;
}

namespace Varko::Util::UI {

/// A fixed row of item views for a list of item units: view i shows unit i and is hidden when
/// there is none; each view keeps its own sub-index.
class ItemPackView : public Engine::Component {
public:
    ENGINE_CLONEABLE(ItemPackView)

    using ItemPack = std::shared_ptr<const std::vector<BrisenKovald::Server::ItemUnit>>;

    [[nodiscard]] const ItemPack& GetItemPack() const { return itemPack; }
    /// A different list repaints at once.
    void SetItemPack(ItemPack value);
    void UpdateState();

    void OnCloned(const Engine::CloneMap& map) override;

    std::vector<Engine::Ref<Framework::Inventory::ItemUnitView>> itemUnitViews;

private:
    ItemPack itemPack;
};

}  // namespace Varko::Util::UI
