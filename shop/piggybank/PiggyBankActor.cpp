/*
 * Connects the server's piggy-bank item and notifications to the views. The aspect callbacks track
 * the current item and its timer, and the getters read from that item or give an empty result
 * without one. The banked list is a separate copy, refreshed at chosen moments so that views can
 * animate the change. An add notification is only stored until DequeueLastReward takes it, while a
 * collect notification refreshes the bank and announces the rewards.
 */
#include "shop/piggybank/PiggyBankActor.h"

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "server/items/RewardCache.h"
#include "shop/catalog/ShopController.h"

namespace Varko::PiggyBank {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;

PiggyBankActor::PiggyBankActor(Client::ServerClient& client, Core::Timers& timers, Shop::ShopController& shop)
    : timers(timers), timeContext(client.TimeContext()), shop(shop) {
    client.RegisterActor<PiggyBankAspect>(this);
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
            HandleNotification(type, notify);
        });
}

PiggyBankActor::~PiggyBankActor() = default;

std::string PiggyBankActor::TimerId() const { return piggyBankAspect != nullptr ? piggyBankAspect->TimerId() : std::string(); }

bool PiggyBankActor::CanCollect() const { return piggyBankAspect != nullptr && piggyBankAspect->CanCollect(); }

Shop::Catalog::ShopLotPtr PiggyBankActor::ShopLot() const {
    return piggyBankAspect != nullptr ? piggyBankAspect->GetShopLotOrNull(shop.Catalog()) : nullptr;
}

void PiggyBankActor::Collect() {
    if (piggyBankAspect != nullptr) piggyBankAspect->Collect();
}

std::optional<PiggyBankReward> PiggyBankActor::DequeueLastReward() {
    std::optional<PiggyBankReward> taken = std::move(lastReward);
    // Moving from an optional leaves it engaged, so without this reset LastReward would still
    // report a value.
    lastReward.reset();
    UpdatePiggyBank();
    return taken;
}

void PiggyBankActor::UpdatePiggyBank() {
    bank.clear();
    if (piggyBankAspect != nullptr) {
        bankIsFull = piggyBankAspect->BankIsFull();
        const auto& rewards = piggyBankAspect->Bank();
        // The list is copied because the aspect's own one is a cache that each item update
        // invalidates.
        bank.assign(rewards.begin(), rewards.end());
    }
    EvUpdated.Invoke();
}

void PiggyBankActor::OnCreate(PiggyBankAspect* aspect) {
    if (aspect == nullptr) return;
    piggyBankAspect = aspect;
    UpdatePiggyBank();
}

void PiggyBankActor::OnUpdate(PiggyBankAspect* aspect) {
    if (aspect == nullptr) return;
    // The wait time may have changed with the item, so its timer is set again. The bank is left
    // alone here.
    timers.Set(aspect->TimerId(), Client::GameTimer(aspect->WaitTime(), timeContext));
    EvUpdated.Invoke();
}

void PiggyBankActor::OnRemove(PiggyBankAspect* aspect) {
    if (aspect == nullptr) return;
    // Only the item currently held is forgotten. If another aspect has since been created, it
    // stays in place while the removed one's timer is still unset.
    if (aspect == piggyBankAspect) piggyBankAspect = nullptr;
    timers.Unset(aspect->TimerId());
    EvUpdated.Invoke();
}

void PiggyBankActor::HandleNotification(Enums::NotificationType type,
                                        const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
    if (type == Enums::NotificationType::PiggyBankCollect) {
        BrisenKovald::Server::RewardCache cache;
        const std::vector<ItemOrBonus> rewards = cache.Rewards(
            BrisenKovald::Server::RewardCache::Nums(notify.args().data(), static_cast<std::size_t>(notify.args_size())), 0, 0);
        Engine::Log::InfoF("PiggyBankActor Collected {0} rewards", rewards.size());
        // The refresh comes before EvCollected, so its listeners find the bank already refreshed
        // and get the collected rewards from the argument.
        UpdatePiggyBank();
        EvCollected.Invoke(rewards);
    } else if (type == Enums::NotificationType::PiggyBankAdd) {
        const ItemOrBonus reward = ItemOrBonus::Unpack(notify.item());
        Engine::Log::InfoF("PiggyBankActor Added {0}", reward.ToString());
        // No event is raised and the bank is not refreshed. A second add before the dequeue
        // replaces the first.
        lastReward = PiggyBankReward{reward, notify.flag1()};
    }
}

}  // namespace Varko::PiggyBank
