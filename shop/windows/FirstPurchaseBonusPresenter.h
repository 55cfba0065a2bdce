#pragma once
// Shows the first-purchase bonus (a shop-factor bonus of style "firstPurchase") while one runs.

#include <string>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Varko::Features {
class IBonusHolder;
}

namespace Varko::Shop::View {

class FirstPurchaseBonusView;

/// The bonus is the last running `ShopFactor` bonus of style "firstPurchase"; the view's object is
/// active exactly while there is one. Follows the registry's `ShopFactor` events while live.
class FirstPurchaseBonusPresenter final : public Util::Components::StateComponent {
public:
    FirstPurchaseBonusPresenter() = default;
    FirstPurchaseBonusPresenter(const FirstPurchaseBonusPresenter& other)
        : StateComponent(other), bonusView(other.bonusView), bonusCustomStyle(other.bonusCustomStyle) {}
    ENGINE_CLONEABLE(FirstPurchaseBonusPresenter)
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<FirstPurchaseBonusView> bonusView;
    /// Kept from the template; the style compared is always "firstPurchase".
    std::string bonusCustomStyle;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    Features::IBonusHolder* holder = nullptr;
    Engine::SubscriptionId addedId = 0;
    Engine::SubscriptionId removedId = 0;
};

}  // namespace Varko::Shop::View
