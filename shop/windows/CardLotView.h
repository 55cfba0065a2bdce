#pragma once
// The view of one card pack.

#include "shop/windows/BaseLotView.h"

namespace Varko::Util::UI {
class ItemPackView;
}

namespace Varko::Shop {

/// After the base redraw the pack view shows the lot's items.
class CardLotView final : public BaseLotView {
public:
    CardLotView() = default;
    CardLotView(const CardLotView& other) : BaseLotView(other), itemPackView(other.itemPackView) {}
    ENGINE_CLONEABLE(CardLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Util::UI::ItemPackView> itemPackView;

protected:
    void OnUpdateState() override;
};

}  // namespace Varko::Shop
