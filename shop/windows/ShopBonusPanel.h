#pragma once
// The running shop bonuses of the shop window (the shop factor and the shop cost).

#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Varko::Features {
class IBonusHolder;
}

namespace Varko::Shop::View {

class ShopBonusView;

/// Redraw, per view: a running bonus of its type activates an inactive view, hands it the bonus
/// and slides it in; no bonus slides an active view out, and its object is deactivated when the
/// hide animation ends. Follows the registry's added and removed events of `ShopFactor` and
/// `ShopCost` while live, and redraws whenever it is enabled.
class ShopBonusPanel final : public Util::Components::StateComponent {
public:
    ShopBonusPanel() = default;
    ShopBonusPanel(const ShopBonusPanel& other) : StateComponent(other), bonuses(other.bonuses) {}
    ENGINE_CLONEABLE(ShopBonusPanel)
    void OnCloned(const Engine::CloneMap& map) override;

    std::vector<Engine::Ref<ShopBonusView>> bonuses;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnEnable() override;
    void OnUpdateState() override;

private:
    void OnBonusViewDone(ShopBonusView& view);

    Features::IBonusHolder* holder = nullptr;
    Engine::SubscriptionId addedId = 0;
    Engine::SubscriptionId removedId = 0;
};

}  // namespace Varko::Shop::View
