#pragma once
// One page of the shop window: one group of lots with one price kind.

#include <string>

#include "core/features/IShopWindows.h"
#include "shop/windows/BaseLotsView.h"
#include "shop/windows/PagePriceType.h"

namespace Varko::Features {
class IPlayerData;
}

namespace Varko::Shop {

class ShopPageView : public BaseLotsView {
public:
    ShopPageView() = default;
    ShopPageView(const ShopPageView& other);
    ENGINE_CLONEABLE(ShopPageView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const std::string& PageId() const { return pageId; }
    void SetPageId(std::string value) { pageId = std::move(value); }
    [[nodiscard]] Features::ShopPageType PageType() const { return pageType; }
    void SetPageType(Features::ShopPageType value) { pageType = value; }
    [[nodiscard]] const std::string& LotGroupId() const { return lotGroupId; }
    void SetLotGroupId(std::string value) { lotGroupId = std::move(value); }
    [[nodiscard]] Features::IPlayerData* Player() const { return player; }
    void SetPlayer(Features::IPlayerData* value);
    [[nodiscard]] PagePriceType GetPagePriceType() const { return pagePriceType; }

    /// Animates the lot views' prices to the new lots of the same count; refuses (logged) a
    /// missing list or another count.
    bool ChangeLots(LotList lots);
    /// The factor of every shop lot view, without animation.
    void SetLotFactor(double factor);
    /// The factor of every shop lot view, animated.
    void ChangeLotFactor(double factor);

    Engine::Ref<Engine::GameObject> noLotMessage;
    PagePriceType pagePriceType = PagePriceType::Unknown;

protected:
    void OnUpdateState() override;
    void UpdateLot(BaseLotView& lotView, const Catalog::ShopLotPtr& lot, int index) override;

    std::string pageId;
    Features::ShopPageType pageType = Features::ShopPageType::None;
    Features::IPlayerData* player = nullptr;
    std::string lotGroupId;
};

}  // namespace Varko::Shop
