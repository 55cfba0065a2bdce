#pragma once
// A shop lot view with a background that tells whether the player can afford the lot.

#include "engine/Event.h"
#include "shop/windows/ShopLotView.h"

namespace Varko::Shop {

/// After the shop lot view's redraw: `backgroundActive` when the player holds the in-game price,
/// `backgroundInactive` otherwise; redrawn when the count of the price's item type changes.
/// Without an "Icon" tag its icon is "Coins.01".
class CoinsLotView final : public ShopLotView {
public:
    CoinsLotView() = default;
    CoinsLotView(const CoinsLotView& other);
    ENGINE_CLONEABLE(CoinsLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> backgroundActive;
    Engine::Ref<Engine::GameObject> backgroundInactive;

protected:
    void OnUpdateState() override;
    void OnPlayerChanged(Features::IPlayerData* previous) override;
    void OnDispose() override;
    [[nodiscard]] std::string IconId() const override;

private:
    Engine::SubscriptionId consumableId = 0;
};

}  // namespace Varko::Shop
