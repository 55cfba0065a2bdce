#pragma once
// The pop-up that shows what a reward box holds and claims it.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusDeliveryPopup;
class ItemOrBonusFixedListView;
}

namespace Varko::Player::View {

/// The coins of the reward as one number ("count"), every other entry (bonuses included) in
/// the list, the plus sign between them when both show. `Collect` runs the collect function,
/// then hides and destroys the window; `CollectReward(i)` flies one reward to the HUD (0 the
/// coins, k the k-th list entry). While enabled the HUD bars are held. Every view reference is
/// optional.
class RewardBoxPopup : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(RewardBoxPopup)
    RewardBoxPopup() = default;
    /// A copy starts without reward, collect function and close handlers.
    RewardBoxPopup(const RewardBoxPopup& other);

    /// The game configuration's field of the template.
    static constexpr const char* CONFIG_FIELD = "RewardBoxPopup";

    /// Opens the configured template with the reward, the collect function and the close
    /// handler (keyed by the pop-up itself); sends "offer_showed:ReturnBonus".
    static RewardBoxPopup* Show(Core::PopUpFactory& factory, std::vector<BrisenKovald::Server::ItemOrBonus> reward,
                                std::function<void()> onClose, std::function<void()> collectFunc);
    static void BuildTemplate(Engine::GameObject& root);

    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Reward() const { return reward; }
    void SetReward(std::vector<BrisenKovald::Server::ItemOrBonus> value);
    void SetCollectFunction(std::function<void()> function) { collectFunc = std::move(function); }
    /// Raised when the window has hidden; a key held already has its handler replaced.
    Framework::KeyedEvent<>& CloseEvent() { return closeEvent; }

    void Collect();
    void CollectReward(std::int32_t viewIndex);

    [[nodiscard]] const std::optional<BrisenKovald::Server::ItemOrBonus>& CoinsReward() const { return coinsReward; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& NosortReward() const { return nosortReward; }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Core::WindowBaseView> windowView;
    Engine::Ref<Framework::Inventory::ItemOrBonusFixedListView> rewardView;
    Engine::Ref<Framework::TextFormatEntity> coinsRewardTextFormat;
    Engine::Ref<Engine::GameObject> plusObject;
    Engine::Ref<Engine::GameObject> collectButton;
    Engine::Ref<Engine::GameObject> coinsFxObject;
    Engine::Ref<Engine::GameObject> buttonFxObject;
    /// Made on the first reward that flies.
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateState() override;

private:
    Engine::Routine FollowLayout();

    std::optional<BrisenKovald::Server::ItemOrBonus> coinsReward;
    std::vector<BrisenKovald::Server::ItemOrBonus> nosortReward;
    std::vector<BrisenKovald::Server::ItemOrBonus> reward;
    Framework::KeyedEvent<> closeEvent;
    std::function<void()> collectFunc;
    Engine::SubscriptionId hiddenSubscription = 0;
    bool barsBlocked = false;
};

}  // namespace Varko::Player::View
