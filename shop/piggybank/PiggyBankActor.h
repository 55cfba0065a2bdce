#pragma once
// The piggy bank: the rewards banked for the player, and the one action that takes them.

#include <optional>
#include <string>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"
#include "shop/catalog/ShopLot.h"
#include "shop/piggybank/PiggyBankAspect.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Timers;
}
namespace Varko::Shop {
class ShopController;
}

namespace Varko::PiggyBank {

/// The last reward the server added, until a view takes it.
struct PiggyBankReward {
    BrisenKovald::Server::ItemOrBonus Reward = BrisenKovald::Server::ItemOrBonus::EMPTY;
    bool Success = false;
};

/// Mirrors the one piggy-bank item. The banked list (`Bank`) is refreshed only at the item's
/// creation, after a collect, on `DequeueLastReward` and on `UpdatePiggyBank` (the widget's add
/// animation), so a view keeps the old amounts until its animation shows the new ones; every
/// refresh raises `EvUpdated`, and so does every update or removal of the item. Made once by the
/// game context (row 75). Main thread only.
class PiggyBankActor final : public Client::ActorBase<PiggyBankAspect> {
public:
    /// Registers the actor of `PiggyBankAspect` and the notification handler.
    PiggyBankActor(Client::ServerClient& client, Core::Timers& timers, Shop::ShopController& shop);
    ~PiggyBankActor() override;
    PiggyBankActor(const PiggyBankActor&) = delete;
    PiggyBankActor& operator=(const PiggyBankActor&) = delete;

    /// Empty without an item.
    [[nodiscard]] std::string TimerId() const;
    [[nodiscard]] bool CanCollect() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Bank() const { return bank; }
    [[nodiscard]] bool BankIsFull() const { return bankIsFull; }
    [[nodiscard]] Shop::Catalog::ShopLotPtr ShopLot() const;
    [[nodiscard]] const std::optional<PiggyBankReward>& LastReward() const { return lastReward; }
    void Collect();
    /// Takes the last added reward and refreshes the bank.
    std::optional<PiggyBankReward> DequeueLastReward();
    /// Refreshes the bank from the item (raises `EvUpdated`).
    void UpdatePiggyBank();

    void HandleNotification(BrisenKovald::Enums::NotificationType type,
                            const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);

    using ActorBase<PiggyBankAspect>::OnCreate;
    using ActorBase<PiggyBankAspect>::OnUpdate;
    using ActorBase<PiggyBankAspect>::OnRemove;
    void OnCreate(PiggyBankAspect* aspect) override;
    void OnUpdate(PiggyBankAspect* aspect) override;
    void OnRemove(PiggyBankAspect* aspect) override;

    Engine::Event<> EvUpdated;
    Engine::Event<const std::vector<BrisenKovald::Server::ItemOrBonus>&> EvCollected;

private:
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    Shop::ShopController& shop;
    std::vector<BrisenKovald::Server::ItemOrBonus> bank;
    std::optional<PiggyBankReward> lastReward;
    PiggyBankAspect* piggyBankAspect = nullptr;
    bool bankIsFull = false;
};

}  // namespace Varko::PiggyBank
