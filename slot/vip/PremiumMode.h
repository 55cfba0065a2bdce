#pragma once
// The VIP mode: whether it runs, with which features, and what a purchase would grant.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::game::protocol::MsgConfig {
class SharedConfig;
}
namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
class Timers;
}
namespace Varko::Features {
class IShop;
class IShopLot;
}

namespace Varko::Bonuses {

class BonusPremiumAspect;

using PremiumFeature = BrisenKovald::Enums::PremiumFeature;

/// The actor of the one VIP item (class `premium`) and the place every view asks whether VIP is
/// on and with which features. The server starts, changes and ends the mode; the client shows
/// the activated window once for a new item (and marks it read) and offers the prolongation when
/// an update reports the item finished.
///
/// Features configured by the shared configuration keep their first value when a feature is
/// listed twice; a client configuration that did not parse never reaches the mode, so the last
/// readable VIP lot group stays in force.
///
/// Made once by the game context after the shop (row 29); the constructor registers, in this
/// order, the actor of `BonusPremiumAspect`, a shared-configuration and a client-configuration
/// handler. Lives for the whole run; a restart calls `Reset`. Main thread only; `EvChanged`
/// subscribers run inside the item dispatch or the configuration handlers.
class PremiumMode final {
public:
    PremiumMode(Client::ServerClient& client, Core::PopUpFactory& popUpFactory, Core::Timers& timers,
                Features::IShop& shop, Core::ActionQueue& actionQueue);
    ~PremiumMode();
    PremiumMode(const PremiumMode&) = delete;
    PremiumMode& operator=(const PremiumMode&) = delete;

    // Queries ----------------------------------------------------------------------------------------
    /// A premium item exists and is not finished.
    [[nodiscard]] bool IsEnabled() const;
    /// `IsEnabled` and every bit of the mask is in the current features (0: just `IsEnabled`).
    [[nodiscard]] bool Active(std::int32_t mask) const;
    [[nodiscard]] bool Active(PremiumFeature feature) const { return Active(static_cast<std::int32_t>(feature)); }
    /// Every bit of the mask is in the current features (the item is not looked at).
    [[nodiscard]] bool CheckCurrent(std::int32_t mask) const { return (currentFeatures & mask) == mask; }
    [[nodiscard]] bool CheckCurrent(PremiumFeature f) const { return CheckCurrent(static_cast<std::int32_t>(f)); }
    /// Every bit of the mask is in the features a purchase grants.
    [[nodiscard]] bool CheckNext(std::int32_t mask) const { return (nextFeatures & mask) == mask; }
    [[nodiscard]] bool CheckNext(PremiumFeature f) const { return CheckNext(static_cast<std::int32_t>(f)); }
    /// The configured value of the feature; 0 when not configured.
    [[nodiscard]] std::int32_t FeatureValue(PremiumFeature feature) const;
    /// The item's length in seconds; 0 without an item.
    [[nodiscard]] std::int64_t DurationSec() const;
    /// The item's timer name; empty without an item.
    [[nodiscard]] std::string TimerId() const;
    /// The VIP ended while no VIP lot was known; the offer scheduler offers it later this run.
    [[nodiscard]] bool ShowVipOfferThisSession() const { return showVipOfferThisSession; }
    /// The first store lot of the VIP group (for the held item's type, or for no type); null
    /// when the catalogue has no such group or the group no store lot.
    [[nodiscard]] const Features::IShopLot* FindShopLot() const;

    [[nodiscard]] std::int32_t CurrentFeatures() const { return currentFeatures; }
    [[nodiscard]] std::int32_t NextFeatures() const { return nextFeatures; }
    /// The configured features the held item grants, in configuration order.
    [[nodiscard]] const std::vector<PremiumFeature>& PremiumCurrent() const { return premiumCurrent; }
    /// The features a purchase grants, in configuration order.
    [[nodiscard]] const std::vector<PremiumFeature>& PremiumNext() const { return premiumNext; }
    [[nodiscard]] const std::string& ShopGroupId() const { return shopGroupId; }
    [[nodiscard]] BonusPremiumAspect* PremiumOrNull() const { return premium; }

    /// What the VIP windows use.
    [[nodiscard]] Features::IShop& Shop() const { return shop; }
    [[nodiscard]] Core::PopUpFactory& PopUpFactory() const { return popUpFactory; }
    [[nodiscard]] Core::ActionQueue& ActionQueue() const { return actionQueue; }

    /// On restart: clears `ShowVipOfferThisSession`.
    void Reset();

    /// Raised after every add, update and removal of the premium item.
    Engine::Event<> EvChanged;

    // Handlers (registered by the constructor) --------------------------------------------------
    void HandleShareConfig(const com::brisenkovald::game::protocol::MsgConfig::SharedConfig& config);
    void HandleClientConfig(const Client::ClientConfig& config);

private:
    void AddPremium(BonusPremiumAspect* aspect);
    void UpdatePremium(BonusPremiumAspect* aspect);
    void RemovePremium(BonusPremiumAspect* aspect);
    void UpdateFeatures();
    void CheckChanges();

    Core::PopUpFactory& popUpFactory;
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    Features::IShop& shop;
    Core::ActionQueue& actionQueue;
    BonusPremiumAspect* premium = nullptr;
    std::string shopGroupId;
    /// In configuration order; a feature listed twice keeps its first value.
    std::vector<std::pair<PremiumFeature, std::int32_t>> premiumFeatures;
    std::vector<PremiumFeature> premiumNext;
    std::vector<PremiumFeature> premiumCurrent;
    std::int32_t currentFeatures = 0;
    std::int32_t nextFeatures = 0;
    bool showVipOfferThisSession = false;
};

}  // namespace Varko::Bonuses
