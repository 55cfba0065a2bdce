#pragma once
// The shop window's page of combo packs.

#include "shop/windows/BaseLotsView.h"

namespace Varko::Features {
class IPlayerData;
}

namespace Varko::Shop {

/// Hands the player and each pack's position to its `ComboLotView`; a purchase press is raised
/// and then the page redraws.
class ComboPageView final : public BaseLotsView {
public:
    ComboPageView() = default;
    ComboPageView(const ComboPageView& other) : BaseLotsView(other), noLotMessage(other.noLotMessage) {}
    ENGINE_CLONEABLE(ComboPageView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] Features::IPlayerData* Player() const { return player; }
    void SetPlayer(Features::IPlayerData* value);

    Engine::Ref<Engine::GameObject> noLotMessage;

protected:
    void OnUpdateState() override;
    void UpdateLot(BaseLotView& lotView, const Catalog::ShopLotPtr& lot, int index) override;
    void OnBuyLot(BaseLotView& lotView) override;

private:
    Features::IPlayerData* player = nullptr;
};

}  // namespace Varko::Shop
