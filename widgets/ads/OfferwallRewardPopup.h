#pragma once
// The window that shows what the offerwall earned and claims it with its collect button.

#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "widgets/delivery/RewardPackFlight.h"
#include "widgets/delivery/RewardWindow.h"

namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Engine {
class Animator;
class Button;
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusDelivery;
class ItemOrBonusPackView;
class ItemOrBonusView;
}
namespace Varko::Util {
class DynamicSortingOrder;
}

namespace Varko::Ads {

class IParrotView;

/// Shows the rewards of the player's offerwall box. The collect button stays off until the window
/// has shown; its click runs the completion (the box's claim) once, flies every reward to the
/// HUD and closes the window when the last one has landed. While enabled, the HUD bars are
/// blocked so they do not move before the rewards reach them.
///
/// When the parrot's chest opens, the rewards appear one by one (`Fill`). Without a delivery
/// component neither the fill nor the flight runs, and the collect closes the window at once.
class OfferwallRewardPopup final : public Framework::Inventory::RewardWindow {
public:
    using Callback = std::function<void()>;
    /// Seconds between two rewards appearing or taking off.
    static constexpr double STEP_SECONDS = Framework::Inventory::RewardPackFlight::STEP_SECONDS;
    static constexpr const char* CARRIER_TYPE = Framework::Inventory::RewardPackFlight::CARRIER_TYPE;

    OfferwallRewardPopup() : RewardWindow("[OfferwallRewardPopup]") {}
    /// A copy starts without a completion and without subscriptions.
    OfferwallRewardPopup(const OfferwallRewardPopup& other);
    ENGINE_CLONEABLE(OfferwallRewardPopup)

    /// The game-configuration field of the window's template.
    static constexpr const char* CONFIG_FIELD = "OfferwallRewardsPopup";
    /// Opens the configured `OfferwallRewardsPopup` showing the rewards; `OnComplete` (when
    /// given) runs when the player collects them; event OfferwallReward.
    static void Show(Core::PopUpFactory& factory, const std::vector<BrisenKovald::Server::ItemOrBonus>& reward,
                     Callback OnComplete);
    /// Builds the window's template below `root` (registered by the pop-up catalogue).
    static void BuildTemplate(Engine::GameObject& root);
    /// The carrier that flies a reward to the HUD, registered at `CARRIER_TEMPLATE_PATH`.
    static constexpr const char* CARRIER_TEMPLATE_PATH = "Assets/Varko/FX/Carriers/CarrierToHud.prefab";
    static void BuildCarrierTemplate(Engine::GameObject& root);
    /// The flying layer of a reward window below `root`: a delivery whose "CarrierToHud" carriers
    /// come from that template (shared by the reward windows with a chest).
    static Framework::Inventory::ItemOrBonusDelivery& AddFlights(Engine::GameObject& root);

    /// Keeps the completion (may be empty) and shows the rewards at once.
    void Init(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, Callback completion);
    void Collect() override;
    /// Shows the rewards one by one (bound in the window's scene, and run when the chest opens).
    void Fill();

    /// The parrot as `IParrotView`, or null.
    [[nodiscard]] IParrotView* ParrotViewOrNull() const;
    /// Carriers still flying to the HUD.
    [[nodiscard]] int CarriersInFlight() const { return flight.CarriersInFlight(); }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Core::WindowBaseView> windowBase;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> rewardPackView;
    /// A component that implements `IParrotView`; may be unset.
    Engine::Ref<Engine::Component> parrotView;

protected:
    void OnExpose() override;
    void OnDispose() override;

private:
    void OnWindowShown();
    Engine::Routine CollectRoutine();

    Callback actionOnCollectOrNull;
    Engine::Ref<Engine::Component> openedParrot;
    Engine::SubscriptionId openId = 0;
    Framework::Inventory::RewardPackFlight flight;
};

}  // namespace Varko::Ads
