#pragma once
// The prize of the cascade offer window's active step.

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/cascade/CascadeLot.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusCounterView;
class ItemOrBonusView;
}

namespace Varko::CascadeOffers {

/// A new prize of the packed type already shown counts to it (and triggers "Bubble"); any other
/// prize shows at once. When a count ends the item view shows the prize.
class CascadePrizeView final : public Util::Components::StateComponent {
public:
    CascadePrizeView() = default;
    CascadePrizeView(const CascadePrizeView& other);
    ENGINE_CLONEABLE(CascadePrizeView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const ItemOrBonusPtr& Prize() const { return prize; }
    void SetPrize(ItemOrBonusPtr value);

    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemOrBonusView;
    Engine::Ref<Framework::Inventory::ItemOrBonusCounterView> counterView;
    Engine::Ref<Engine::Animator> animator;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    void ShowPrize();

    ItemOrBonusPtr prize;
    Engine::Ref<Framework::Inventory::ItemOrBonusCounterView> subscribedCounter;
};

}  // namespace Varko::CascadeOffers
