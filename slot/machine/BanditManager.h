#pragma once
// The slot-machine manager: every spin goes through it, every result comes out of it.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/client/ActorBase.h"
#include "core/features/BanditWinInfo.h"
#include "core/features/ChallengeId.h"
#include "core/features/IBanditScreens.h"
#include "core/features/ISlotResults.h"
#include "engine/Event.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"
#include "slot/machine/BanditAspect.h"
#include "slot/machine/BanditClientConfig.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class ConfigManager;
}
namespace Varko::Features {
class IBanditViewCheat;
class IPlayerEnergy;
class IPromo;
class IPromoController;
}
namespace Varko::Framework {
class ILocationProgress;
class ScreenTimeManager;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Services {
class FacebookFriends;
}

namespace Varko::Bandit {

/// The actor of slot items (one per slot machine, keyed by challenge id; 0 is the main one).
/// It sends spins as item actions, turns the two result notifications into one `BanditWinInfo`
/// (`evBanditResult`), reports refused spins (`evCantSpend`) and advert energy (`evAdvEnergy`),
/// keeps the bet lists (the main machine's grow with the player's energy tier until the next
/// restart), remembers the main machine's reel positions between visits of its screen, finds the
/// current slot location's screen and bundle, and asks the friends list for the next attack target.
///
/// Made once by the game context, kept for the run; `Configure` at start-up, `ResetBets` on every
/// restart. Every collaborator outlives it. Main thread only.
class BanditManager final : public Client::ActorBase<BanditAspect>,
                            public Features::IBanditScreens,
                            public Features::ISlotResults {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    using ItemUnit = BrisenKovald::Server::ItemUnit;
    using BanditSlot = BrisenKovald::Enums::BanditSlot;
    using ChallengeId = Features::ChallengeId;

    static const ChallengeId BASE_BANDIT_ID;
    static const std::vector<std::int32_t> DEFAULT_BETS;
    /// Reels, and symbols in a combination.
    static constexpr std::int32_t barrels = 3;

    /// Registers, in order: the energy change, the actor of `BanditAspect`, the notification
    /// handler, the friends list change, the client-configuration handler, promo change and removal.
    BanditManager(Client::ServerClient& client, Features::IPlayerEnergy& player, Services::FacebookFriends& facebookFriends,
                  Framework::Bundles::BundleManager& bundleManager, const Framework::ILocationProgress& locationManager,
                  Features::IPromoController& promoController, Framework::ScreenTimeManager& screenTimeManager);
    ~BanditManager() override;
    BanditManager(const BanditManager&) = delete;
    BanditManager& operator=(const BanditManager&) = delete;

    /// The developer console's forced location; null: none (the default).
    void SetViewCheat(const Features::IBanditViewCheat* cheat) { viewCheat = cheat; }

    // Life cycle
    /// Start-up: the reel positions start at zero.
    void Configure(Core::ConfigManager& configManager);
    /// Restart: forgets the energy bets; the reel positions start at zero.
    void ResetBets();

    // Spins
    void Spin(std::int32_t bet, ChallengeId id);
    void CheatSpin(std::int32_t bet, const std::vector<BanditSlot>& symbols, ChallengeId id);
    /// The slot item of the spin waiting for its answer; null when none waits.
    [[nodiscard]] const BanditAspect* SpinnedAspectOrNull() const { return spinnedAspectOrNull; }

    // Queries (defaults without an aspect)
    [[nodiscard]] bool HasAspect(ChallengeId id) const;
    [[nodiscard]] BanditAspect* AspectOrNull(ChallengeId id) const;
    [[nodiscard]] std::vector<BanditSlot> BanditSlots(ChallengeId id) const;
    [[nodiscard]] std::int32_t LastBet(ChallengeId id) const;
    [[nodiscard]] std::int32_t MaxBet(ChallengeId id) const;
    [[nodiscard]] BrisenKovald::Enums::ItemType PriceType(ChallengeId id) const;
    [[nodiscard]] std::int64_t PriceNum(ChallengeId id) const;
    /// The main machine's energy bets for id 0, the challenge bets otherwise; none before the
    /// first energy change or configuration.
    [[nodiscard]] const std::optional<std::vector<std::int32_t>>& Bets(ChallengeId id) const;
    [[nodiscard]] bool GetBetIncreasedAndFlush();
    /// The next energy tier is above `energy` by less than 30 % of it.
    [[nodiscard]] bool NewBetIsNearCheck(std::int32_t energy) const;
    [[nodiscard]] const BanditClientConfig& ClientConfig() const { return clientConfig; }

    // The current slot location
    [[nodiscard]] std::int32_t GetCurrentBanditId() const;
    Engine::GameObject* InstantiateBandit() override;
    [[nodiscard]] std::string GetBanditBundleForCurrentLocation() override;

    /// The main machine's reel positions, one per reel.
    [[nodiscard]] const std::array<std::int32_t, barrels>& PrevSlotMachineIndices() const { return prevSlotMachineIndices; }
    void SetPrevSlotMachineIndices(const std::array<std::int32_t, barrels>& indices) { prevSlotMachineIndices = indices; }
    /// The reels' positions as a slot screen reads them (missing reels stand at 0).
    void SetPrevSlotMachineIndices(const std::vector<int>& indices) {
        for (std::size_t i = 0; i < prevSlotMachineIndices.size(); ++i) prevSlotMachineIndices[i] = i < indices.size() ? indices[i] : 0;
    }

    // Handlers
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);
    void HandleClientConfig(const Client::ClientConfig& cfg);
    void OnEnergyChanged(std::int32_t energy);
    void OnPromoChanged(const Features::IPromo& promo);
    void OnPromoDeleted(const Features::IPromo& promo);
    void UpdateFriendAttackTarget(std::int64_t ignored = 0);

    using ActorBase<BanditAspect>::OnCreate;
    using ActorBase<BanditAspect>::OnRemove;
    void OnCreate(BanditAspect* aspect) override;
    void OnRemove(BanditAspect* aspect) override;

    // Events
    Engine::Event<const ItemUnit&> evAdvEnergy;
    Engine::Event<> evCantSpend;
    Engine::Event<const std::shared_ptr<const BanditWinInfo>&> evBanditResult;
    /// Raised once per result, after `evBanditResult` (the speed-up hears it).
    [[nodiscard]] Engine::Event<>& SlotResultEvent() override { return slotResult; }

private:
    /// The id walk of the screen and bundle look-ups: from the current slot location down to 0.
    template <typename Probe>
    std::int32_t FindLocationDown(const Probe& probe) const;
    void RaiseResult(const std::shared_ptr<BanditWinInfo>& info, const char* tag);
    void RejectShortResult(const char* kind);

    Engine::Event<> slotResult;
    std::map<std::int32_t, BanditAspect*> aspects;
    BanditAspect* spinnedAspectOrNull = nullptr;
    Features::IPlayerEnergy& player;
    Services::FacebookFriends& facebookFriends;
    Features::IPromoController& promoController;
    bool betsIncreased = false;
    BanditClientConfig clientConfig;
    std::optional<std::vector<std::int32_t>> energyBets;
    std::optional<std::vector<std::int32_t>> challengeBets;
    Framework::Bundles::BundleManager& bundleManager;
    const Framework::ILocationProgress& locationManager;
    Framework::ScreenTimeManager& screenTimeManager;
    const Features::IBanditViewCheat* viewCheat = nullptr;
    Engine::SubscriptionId energySubscription = 0;
    Engine::SubscriptionId friendsSubscription = 0;
    Engine::SubscriptionId promoChangedSubscription = 0;
    Engine::SubscriptionId promoDeletedSubscription = 0;
    std::array<std::int32_t, barrels> prevSlotMachineIndices{};
};

}  // namespace Varko::Bandit
