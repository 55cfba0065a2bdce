#pragma once
// The window of the account-link reward once it can be claimed: collects it and flies each item
// to the HUD.

#include <cstdint>
#include <functional>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusDeliveryPopup;
class ItemOrBonusFixedListView;
}

namespace Varko::Offers {

/// While enabled the HUD bars are blocked; disabling releases them and raises `HidePopupEvent`.
/// `Collect` runs the collect function, then hides and destroys the window; `CollectReward(i)`
/// flies the i-th shown item from its icon to the HUD through one carrier window (made on first
/// use, its bars blocked), where the item's counter counts up (a bonus syncs).
class LoginRewardPopup final : public Util::Components::StateComponent {
public:
    LoginRewardPopup() = default;
    /// A copy starts without reward, collect function, carrier or handlers.
    LoginRewardPopup(const LoginRewardPopup& other);
    ENGINE_CLONEABLE(LoginRewardPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    static constexpr const char* CONFIG_FIELD = "LoginRewardPopup";
    /// Opens the configured template with the reward and the collect function; `hideAction`
    /// (when given) runs on `HidePopupEvent`.
    static LoginRewardPopup* Show(Core::PopUpFactory& factory, std::vector<BrisenKovald::Server::ItemOrBonus> reward,
                                  std::function<void()> hideAction, std::function<void()> collectFunc);

    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Reward() const { return reward; }
    void SetReward(std::vector<BrisenKovald::Server::ItemOrBonus> value);
    void SetCollectFunc(std::function<void()> value);
    /// Keyed: a handler added again under its key replaces the first.
    Framework::KeyedEvent<LoginRewardPopup&>& HidePopupEvent() { return hidePopupEvent; }

    void Collect();
    void CollectReward(std::int32_t viewIndex);

    Engine::Ref<Core::WindowBaseView> windowView;
    Engine::Ref<Framework::Inventory::ItemOrBonusFixedListView> rewardView;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateState() override;

private:
    std::vector<BrisenKovald::Server::ItemOrBonus> reward;
    std::function<void()> collectFunc;
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;
    Framework::KeyedEvent<LoginRewardPopup&> hidePopupEvent;
    bool barsBlocked = false;
};

}  // namespace Varko::Offers
