#pragma once
// The column of the cascade offer window: the last follow-up lot first, the bought lot last.

#include <deque>
#include <memory>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/catalog/ShopLotPriceMode.h"
#include "widgets/KeyedEvent.h"

namespace Varko::CascadeOffers {

class CascadeGroup;
class CascadeLotView;
enum class CascadeLotViewState : std::int32_t;

/// Lot views come from a pool of the sample's copies. While the group keeps its size only the
/// steps' states change; any other change rebuilds the column. A lot view's click is raised as
/// `ClickEvent` with the lot view.
class CascadeGroupView final : public Util::Components::StateComponent {
public:
    CascadeGroupView() = default;
    /// A copy starts without views, pool or group.
    CascadeGroupView(const CascadeGroupView& other);
    ENGINE_CLONEABLE(CascadeGroupView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const std::shared_ptr<CascadeGroup>& GetCascadeGroup() const { return cascadeGroup; }
    void SetCascadeGroup(std::shared_ptr<CascadeGroup> value);
    [[nodiscard]] int ActiveLotIndex() const { return activeLotIndex; }
    void SetActiveLotIndex(int value);
    [[nodiscard]] Shop::ShopLotPriceMode PriceMode() const { return priceMode; }
    void SetPriceMode(Shop::ShopLotPriceMode value);

    /// The view at a list position; none out of range.
    [[nodiscard]] CascadeLotView* GetCascadeLotView(int index) const;
    [[nodiscard]] int CountLotViews() const { return static_cast<int>(cascadeLotViews.size()); }
    [[nodiscard]] std::size_t PooledCount() const { return pool.size(); }

    void OnCascadeLotClick(CascadeLotView& lotView);

    Framework::KeyedEvent<CascadeGroupView&, CascadeLotView&> ClickEvent;

    Engine::Ref<CascadeLotView> sampleLot;

protected:
    void OnUpdateState() override;

private:
    [[nodiscard]] CascadeLotViewState StateOf(int lotIndex) const;
    CascadeLotView* TakeLotView();
    void FreeLotViews();
    void Append(CascadeLotView& view);

    std::vector<Engine::Ref<CascadeLotView>> cascadeLotViews;
    std::deque<Engine::Ref<Engine::GameObject>> pool;
    std::shared_ptr<CascadeGroup> cascadeGroup;
    int activeLotIndex = -1;
    Shop::ShopLotPriceMode priceMode = Shop::ShopLotPriceMode::None;
};

}  // namespace Varko::CascadeOffers
