#pragma once
// What the attack's and the raid's controllers share: the actor of their one minigame item, the
// server handlers it registers, and the item's reward and advert-ladder actions.

#include <cstdint>
#include <memory>

#include "core/client/ActorBase.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace google::protobuf {
class Message;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class Counters;
}
namespace Varko::Features {
class IJournalNotices;
class IMinigameNavigation;
}
namespace Varko::Services {
class IUserInfo;
class IUserInfoDirectory;
}

namespace Varko::Locations {

/// `Aspect` is the item's aspect (`ActionAttackAspect`, `ActionRaidAspect`). The constructor
/// registers the actor, the message handler and the notification handler, which reach the
/// controller's own `OnServerMessage` and `HandleNotification`. An advert confirmation or a paid
/// skip holds `RequestGuard` until the controller sees the item again. Main thread only.
template <typename Aspect>
class MinigameAction : public Client::ActorBase<Aspect> {
public:
    MinigameAction(const MinigameAction&) = delete;
    MinigameAction& operator=(const MinigameAction&) = delete;
    ~MinigameAction() override { *alive = false; }

    [[nodiscard]] bool RequestGuard() const { return requestGuard; }
    [[nodiscard]] Aspect* AspectOrNull() const { return aspect; }
    [[nodiscard]] bool UsedPremium() const { return aspect != nullptr && aspect->UsedPremium(); }
    [[nodiscard]] std::int32_t ChainFactor() const { return aspect != nullptr ? aspect->ChainFactor() : 1; }
    [[nodiscard]] std::int64_t BaseRewardBase() const { return aspect != nullptr ? aspect->BaseRewardBase().Num() : 0; }
    [[nodiscard]] BrisenKovald::Server::ItemUnit AdvSkipCost() const {
        return aspect != nullptr ? aspect->AdvSkipCost() : BrisenKovald::Server::ItemUnit::EMPTY;
    }

    void CollectReward() {
        if (aspect != nullptr) aspect->CollectReward();
    }
    /// Nothing for an advert not watched to the end.
    void ConfirmAdvWasShown(bool watched) {
        if (!watched) return;
        requestGuard = true;
        if (aspect != nullptr) aspect->ConfirmAdvWasShown();
    }
    void BuySkipAds() {
        requestGuard = true;
        if (aspect != nullptr) aspect->BuySkipAds();
    }

protected:
    /// All outlive the controller.
    MinigameAction(Core::Counters& counters, Client::ServerClient& client, Services::IUserInfoDirectory& users,
                   Core::ActionQueue& actionQueue, Features::IMinigameNavigation& navigation, Features::IJournalNotices& journal);

    virtual void OnServerMessage(const google::protobuf::Message& message) = 0;
    virtual void HandleNotification(BrisenKovald::Enums::NotificationType type,
                                    const ::com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) = 0;

    Core::Counters& counters;
    Services::IUserInfoDirectory& users;
    Core::ActionQueue& actionQueue;
    Features::IMinigameNavigation& navigation;
    Features::IJournalNotices& journal;
    Aspect* aspect = nullptr;
    bool requestGuard = false;
    /// Expires with the controller: a queued navigation outliving it does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Locations
