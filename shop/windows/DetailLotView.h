/*
 * Holds a lot, a factor and the two lists made from them at the last redraw. The lists are
 * results, not inputs: setting a lot leaves them as they were until OnUpdateState runs.
 */
#pragma once
// The content of one lot in the purchase confirmation: the coins apart, the rest beside them.

#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"
#include "shop/catalog/ShopLot.h"

namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::Shop {

class DetailLotView final : public Util::Components::StateComponent {
public:
    DetailLotView() = default;
    // Only the view refs are copied; the copy starts without a lot, with factor 1.0 and empty
    // lists.
    DetailLotView(const DetailLotView& other)
        : StateComponent(other), mainItemPackView(other.mainItemPackView),
          otherItemOrBonusPackView(other.otherItemOrBonusPackView) {}
    ENGINE_CLONEABLE(DetailLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    void SetShopLot(Catalog::ShopLotPtr value);
    void SetLotFactor(double value);
    // Refers to a list that the next redraw clears and refills, so do not keep pointers to its
    // elements.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemUnit>& MainItems() const { return mainItems; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& OtherItemOrBonuses() const {
        return otherItemOrBonuses;
    }

    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> mainItemPackView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> otherItemOrBonusPackView;

protected:
    void OnUpdateState() override;

private:
    Catalog::ShopLotPtr shopLot;
    double lotFactor = 1.0;
    std::vector<BrisenKovald::Server::ItemUnit> mainItems;
    std::vector<BrisenKovald::Server::ItemOrBonus> otherItemOrBonuses;
    // Item types listed here go to the main pack and the rest to the other one. A further type
    // also needs a larger array size.
    BrisenKovald::Enums::ItemType mainItemTypes[1] = {BrisenKovald::Enums::ItemType::coins};
};

}  // namespace Varko::Shop
