#pragma once
// A list of lot views, one per lot, taken from a pool of views made from a template.

#include <deque>
#include <memory>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/catalog/ShopLot.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class GameObject;
}

namespace Varko::Shop {

class BaseLotView;
class ShopController;

using LotList = std::shared_ptr<const std::vector<Catalog::ShopLotPtr>>;

/// Redraw: every lot view goes back to the pool (disposed, deactivated), then one view per lot is
/// taken (from the pool, or made from `lotTemplate` under `lotContainer`), given the shop and
/// the lot, named after the lot's internal id, handed to `UpdateLot`, subscribed and redrawn at
/// once. A press of a view's buy button raises `BuyLotEvent(list, view)` through `OnBuyLot`.
class BaseLotsView : public Util::Components::StateComponent {
public:
    BaseLotsView() = default;
    /// A copy starts with no views, no pool and no lots.
    BaseLotsView(const BaseLotsView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const LotList& LotsOrNull() const { return lotsOrNull; }
    void SetLotsOrNull(LotList value);
    [[nodiscard]] ShopController* Shop() const { return shop; }
    void SetShop(ShopController* value) { shop = value; }
    [[nodiscard]] std::vector<BaseLotView*> LotViews() const;
    [[nodiscard]] std::size_t PooledCount() const { return lotViewPool.size(); }

    Framework::KeyedEvent<BaseLotsView&, BaseLotView&> BuyLotEvent;

    Engine::Ref<BaseLotView> lotTemplate;
    Engine::Ref<Engine::GameObject> lotContainer;

protected:
    void OnEnable() override;
    void OnDispose() override;
    void OnUpdateState() override;
    virtual void UpdateLot(BaseLotView& lotView, const Catalog::ShopLotPtr& lot, int index);
    virtual void OnBuyLot(BaseLotView& lotView);

    LotList lotsOrNull;
    ShopController* shop = nullptr;
    std::vector<Engine::Ref<BaseLotView>> lotViews;

private:
    void RemoveAllViews();
    BaseLotView* TakeView();

    std::deque<Engine::Ref<Engine::GameObject>> lotViewPool;
};

}  // namespace Varko::Shop
