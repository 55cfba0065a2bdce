#pragma once
// The collect minigame's controller: the game's item, the round results, the self-start of its
// screen and the player's decisions.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "minigames/collecting/ActionCollectAspect.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Engine {
class GameObject;
class RoutineHost;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class Counters;
}
namespace Varko::Features {
class ICollectingNavigation;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::Collecting {

class CollectingOfferPopup;

/// The actor of the collect item (row 37, getter `Collecting`). A new item starts the screen by
/// itself: `NumPendingMinigames` goes up, one action waits at priority 0 until no minigame,
/// navigation, important animation or pop-up runs, then a routine on the persistent host lifts the
/// slot machine's collect effect ("Varko/FX/ActionIcon") to the sorting layer "FX3", navigates to
/// the screen (a resumption while the game has not started) and lowers the counter once the
/// navigation is over, also when it was refused. Every outcome is the server's: results arrive
/// as the `ActionCollectResult` notification, before the item update of the same list.
class CollectingController final : public ::Varko::Client::ActorBase<Client::ActionCollectAspect> {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    using StartedSource = std::function<bool()>;
    using RoutineHostProvider = std::function<Engine::RoutineHost*()>;
    /// Moves the renderers of a tree from one sorting layer to another.
    using SortingLayerChange = std::function<void(Engine::GameObject& root, std::string_view from, std::string_view to)>;

    /// Registers, in order: the actor of `ActionCollectAspect`, then the notification handler.
    CollectingController(Core::Counters& counters, ::Varko::Client::ServerClient& client, Core::ActionQueue& actionQueue,
                         Features::ICollectingNavigation& navigation, Framework::Bundles::IAssetProvider& bundleManager,
                         StartedSource started, RoutineHostProvider routineHost, SortingLayerChange sortingLayerChange = {});
    ~CollectingController() override;
    CollectingController(const CollectingController&) = delete;
    CollectingController& operator=(const CollectingController&) = delete;

    [[nodiscard]] bool Active() const { return aspect != nullptr; }
    [[nodiscard]] Client::ActionCollectAspect* Aspect() const { return aspect; }
    /// Where the offer pop-up and the screen find the collect configuration asset.
    [[nodiscard]] Framework::Bundles::IAssetProvider& BundleManager() const { return bundleManager; }
    [[nodiscard]] std::int32_t Bet() const { return bet; }
    [[nodiscard]] std::int32_t Factor() const { return factor; }
    [[nodiscard]] bool WaitRestart() const { return waitRestart; }
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& Reward() const { return reward; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& BonusPack() const { return bonusPack; }
    [[nodiscard]] BrisenKovald::Enums::ActionCollectOpenResult RoundResult() const { return roundResult; }
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& RoundReward() const { return roundReward; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& RoundBonusPack() const { return roundBonusPack; }
    [[nodiscard]] std::int32_t BonusIndex() const { return bonusIndex; }
    [[nodiscard]] const std::vector<std::int32_t>& Bonuses() const { return bonuses; }
    [[nodiscard]] bool RequestGuard() const { return requestGuard; }
    [[nodiscard]] BrisenKovald::Server::ItemUnit ReplayPrice() const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit ReplayAltPrice() const;
    [[nodiscard]] bool HasNextAdvBonus() const;
    [[nodiscard]] bool UsedPremium() const;
    [[nodiscard]] bool ReadyToClaim() const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit AdvSkipCost() const;
    /// The reward with the advert bonus taken so far; an index past the ladder takes its last
    /// step.
    [[nodiscard]] BrisenKovald::Server::ItemUnit GetTotalReward() const;

    // The player's decisions; each does nothing without an item.
    void Select();
    void PayForRestart();
    void PayAltForRestart();
    void SkipRestart();
    void CollectReward();
    /// Sends the confirmation only for a watched advert; the guard is set either way it is sent.
    void ConfirmAdvWasShown(bool watched);
    void BuySkipAds();

    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

    /// Opens the offer pop-up of a won game from the collect configuration's template (throws
    /// `AssetNotFoundException` without the configuration); `completeCallback` runs when the
    /// pop-up is gone. Null when the template carries no pop-up.
    CollectingOfferPopup* ShowOfferPopup(std::function<void()> completeCallback);
    /// Ends once the offer pop-up has gone away (at once when none opened).
    Engine::Routine ShowOfferPopupRoutine();

    using ActorBase<Client::ActionCollectAspect>::OnCreate;
    using ActorBase<Client::ActionCollectAspect>::OnUpdate;
    using ActorBase<Client::ActionCollectAspect>::OnRemove;
    void OnCreate(Client::ActionCollectAspect* created) override;
    void OnUpdate(Client::ActionCollectAspect* updated) override;
    void OnRemove(Client::ActionCollectAspect* removed) override;

    Engine::Event<> BoxContentReceivedEvent;
    Engine::Event<> FactorChangedEvent;
    Engine::Event<> UpdateEvent;

private:
    void ResetData();
    void UpdateData(Client::ActionCollectAspect& item);
    void StartScreen(bool resumption);

    Core::Counters& counters;
    Core::ActionQueue& actionQueue;
    Features::ICollectingNavigation& navigation;
    Framework::Bundles::IAssetProvider& bundleManager;
    StartedSource started;
    RoutineHostProvider routineHost;
    SortingLayerChange sortingLayerChange;
    Client::ActionCollectAspect* aspect = nullptr;
    std::int32_t factor = 1;
    bool waitRestart = false;
    std::vector<BrisenKovald::Server::ItemOrBonus> bonusPack;
    BrisenKovald::Enums::ActionCollectOpenResult roundResult = BrisenKovald::Enums::ActionCollectOpenResult::Empty;
    BrisenKovald::Server::ItemUnit roundReward = BrisenKovald::Server::ItemUnit::EMPTY;
    BrisenKovald::Server::ItemUnit reward = BrisenKovald::Server::ItemUnit::EMPTY;
    std::vector<BrisenKovald::Server::ItemOrBonus> roundBonusPack;
    std::vector<std::int32_t> bonuses;
    std::int32_t bonusIndex = 0;
    bool requestGuard = false;
    std::int32_t bet = 0;
    /// Read by a pending start routine: the controller went.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Collecting
