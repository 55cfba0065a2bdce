#pragma once
// The view of one shop lot with its main item, its other entries, the group's price factor and
// the animated changes of factor and price.

#include <cstdint>
#include <memory>

#include "shop/windows/BaseLotView.h"

namespace Engine {
class Animator;
class Tweener;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
class ItemUnitView;
}

namespace Varko::Shop {

namespace View {
class LotFactorView;
}

/// Content shown with the lot factor: the main item scaled, the unscaled one beside it while the
/// factor is above 1, the other entries scaled, the factor badge above 1, and the cooldown timer
/// of the lot's "CoolDownTimer" while it runs. `ChangeLotFactor` and `ChangePrice` animate and
/// freeze the view until their end events (`OnItemChange`, `OnPriceChange`).
class ShopLotView : public BaseLotView {
public:
    /// Registers the animation events its change animations call by name.
    ShopLotView();
    ShopLotView(const ShopLotView& other);
    ENGINE_CLONEABLE(ShopLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] Features::IPlayerData* Player() const { return player; }
    void SetPlayer(Features::IPlayerData* value);
    [[nodiscard]] double LotFactor() const { return lotFactor; }
    void SetLotFactor(double value);
    /// The lot's tag "UseShopFactor" rounded (halves to even); 0 without a lot.
    [[nodiscard]] std::int32_t NumOfItemsUsingFactor() const;

    bool ChangeLotFactor(double factor);
    bool ChangePrice(Catalog::ShopLotPtr lot);
    void OnItemChange();
    void OnPriceChange();
    /// Whether the lot's cooldown runs.
    [[nodiscard]] bool InCooldown() const;

    Engine::Ref<Framework::Inventory::ItemUnitView> mainItemView;
    Engine::Ref<Framework::Inventory::ItemUnitView> prevMainItemView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;
    Engine::Ref<Engine::Animator> animator;
    float changeRewardDuration = 0.7F;
    Engine::Ref<View::LotFactorView> lotFactorView;
    Engine::Ref<Framework::TextFormatEntity> timerTextFormat;
    Engine::Ref<Engine::GameObject> timerObject;

protected:
    void OnUpdateState() override;
    virtual void OnPlayerChanged(Features::IPlayerData* previous) { (void)previous; }
    void Unfreeze() override;
    void UpdateFactorBadge();
    void UpdateCooldown(Framework::TextFormatEntity* timerText, Engine::GameObject* timer);

    Features::IPlayerData* player = nullptr;
    double lotFactor = 1.0;

private:
    std::shared_ptr<Engine::Tweener> factorTween;
};

}  // namespace Varko::Shop
