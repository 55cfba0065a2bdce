#pragma once
// A lot's main item whose number runs from a previous to an actual count.

#include <optional>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemUnit.h"

namespace Varko::Framework::Inventory {
class ItemUnitView;
}
namespace Varko::Util::UI {
class CounterView;
}

namespace Varko::CascadeOffers {

/// Shows `PrevItem` until `Change`, which makes the counter run to `ActualItem`'s count; the item
/// view is active only for a non-zero item type.
class CascadeMainItemView final : public Framework::GameBehaviour {
public:
    CascadeMainItemView() = default;
    CascadeMainItemView(const CascadeMainItemView& other);
    ENGINE_CLONEABLE(CascadeMainItemView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const std::optional<BrisenKovald::Server::ItemUnit>& ActualItem() const { return actualItem; }
    void SetActualItem(std::optional<BrisenKovald::Server::ItemUnit> value);
    [[nodiscard]] const std::optional<BrisenKovald::Server::ItemUnit>& PrevItem() const { return prevItem; }
    void SetPrevItem(std::optional<BrisenKovald::Server::ItemUnit> value);

    /// False without a counter.
    bool Change();
    /// `Change`, then waits while the counter runs.
    Engine::Routine ChangeAsync();
    /// Repaints now when invalid.
    void UpdateState();

    Engine::Ref<Framework::Inventory::ItemUnitView> itemUnitView;
    Engine::Ref<Util::UI::CounterView> itemCounter;

protected:
    void Update() override { UpdateState(); }

private:
    std::optional<BrisenKovald::Server::ItemUnit> actualItem;
    std::optional<BrisenKovald::Server::ItemUnit> prevItem;
    bool invalidState = false;
    bool actualState = false;
};

}  // namespace Varko::CascadeOffers
