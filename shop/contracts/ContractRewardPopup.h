#pragma once
// The window that reveals a contract's rewards behind the parrot's chest and flies them home.

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"
#include "shop/contracts/ContractContent.h"
#include "widgets/KeyedEvent.h"
#include "widgets/delivery/RewardPackFlight.h"
#include "widgets/delivery/RewardWindow.h"

namespace Engine {
class Animator;
class Button;
}
namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusDelivery;
class ItemOrBonusPackView;
}
namespace Varko::Util {
class DynamicSortingOrder;
}

namespace Varko::ContractOffers {

namespace View {
class ContractParrotView;
}

/// When the window has shown, the parrot appears; when its chest opens the rewards appear one by
/// one and the collect button becomes usable. Collecting (once: the button stays off) claims the
/// contract's waiting rewards when the window was opened for a contract, then flies the rewards
/// to the HUD and closes after the last has landed. A window opened with a list alone (after a
/// purchase) claims nothing. The window closes without a claim when its contract can no longer
/// be claimed, unless a collection runs. `DeactivateEvent` is raised when it goes away. While
/// enabled the HUD bars are blocked. Without a delivery nothing is revealed or flown, and only
/// `Close` closes it.
class ContractRewardPopup final : public Framework::Inventory::RewardWindow {
public:
    using Pack = std::shared_ptr<const std::vector<std::shared_ptr<const BrisenKovald::Server::ItemOrBonus>>>;

    ContractRewardPopup() = default;
    ContractRewardPopup(const ContractRewardPopup& other);
    ENGINE_CLONEABLE(ContractRewardPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const ContractPtr& Contract() const { return contract; }
    /// Also shows the contract's waiting rewards.
    void SetContract(ContractPtr value);
    [[nodiscard]] const Pack& Reward() const { return reward; }
    void SetReward(const std::vector<BrisenKovald::Server::ItemOrBonus>& value);
    [[nodiscard]] Framework::KeyedEvent<ContractRewardPopup&>& DeactivateEvent() { return deactivateEvent; }
    [[nodiscard]] int CarriersInFlight() const { return flight.CarriersInFlight(); }

    void Collect() override;
    void Close();
    /// Reveals the rewards (also run when the chest opens).
    void Fill();

    Engine::Ref<Core::WindowBaseView> windowBase;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> rewardPackView;
    Engine::Ref<View::ContractParrotView> parrotView;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    void OnContractUpdated(ContractContent& content);
    /// False while a collection runs (the collect button is off); else turns the button off.
    bool TakeCollectButton();
    Engine::Routine FillRoutine();
    Engine::Routine CollectRoutine();

    ContractPtr contract;
    Pack reward;
    Framework::KeyedEvent<ContractRewardPopup&> deactivateEvent;
    Framework::Inventory::RewardPackFlight flight;
    Engine::Ref<View::ContractParrotView> openedParrot;
    Engine::SubscriptionId openId = 0;
};

}  // namespace Varko::ContractOffers
