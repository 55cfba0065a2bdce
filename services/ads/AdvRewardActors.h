#pragma once
// The actors of the advert-coins and advert-energy items, and the advert sequence that earns
// their rewards.

#include <cstdint>
#include <functional>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "services/ads/AdvRewardAspects.h"
#include "services/ads/RewardVideoPlacement.h"

namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Counters;
}

namespace Varko::Ads {

class RewardedVideo;

/// What the buttons and the shop's resource offer window read of either actor.
class IAdvReward {
public:
    virtual ~IAdvReward() = default;
    /// The server offers the reward now.
    [[nodiscard]] virtual bool Active() const = 0;
    /// The amount of the reward's item unit; 0 without an offer or for a bonus reward.
    [[nodiscard]] virtual std::int64_t Count() const = 0;
    /// The item action `Collect` on the offer; nothing without one.
    virtual void CollectReward() = 0;
    /// Raised after the item's creation, each update and the removal of the stored aspect.
    Engine::Event<> EvUpdated;
};

/// The client never counts, limits or times these rewards: the server's item is the offer.
template <typename A>
class AdvRewardActor : public Client::ActorBase<A>, public IAdvReward {
public:
    [[nodiscard]] bool Active() const override { return aspect != nullptr; }
    [[nodiscard]] std::int64_t Count() const override {
        if (aspect == nullptr) return 0;
        const auto& reward = aspect->Reward();
        return reward.IsItem() ? reward.ItemCount() : 0;
    }
    void CollectReward() override {
        if (aspect != nullptr) aspect->CollectReward();
    }

    using Client::ActorBase<A>::OnCreate;
    using Client::ActorBase<A>::OnUpdate;
    using Client::ActorBase<A>::OnRemove;
    void OnCreate(A* created) override {
        aspect = created;
        EvUpdated.Invoke();
    }
    void OnUpdate(A* /*updated*/) override { EvUpdated.Invoke(); }
    void OnRemove(A* removed) override {
        if (removed != aspect) return;
        aspect = nullptr;
        EvUpdated.Invoke();
    }

private:
    A* aspect = nullptr;
};

/// Registers itself for `advCoins` items.
class AdvCoins final : public AdvRewardActor<AdvCoinsAspect> {
public:
    explicit AdvCoins(Client::ServerClient& serverClient);
};

/// Registers itself for `advEnergy` items.
class AdvEnergy final : public AdvRewardActor<AdvEnergyAspect> {
public:
    explicit AdvEnergy(Client::ServerClient& serverClient);
};

/// What the advert-coins button's visibility depends on, read by the button from the hint
/// manager, the player's tools and the locations controller.
struct AdvCoinsButtonInputs {
    bool offerExists = false;          ///< the advert-coins item exists
    bool noAdsHintActive = false;      ///< the hint "noAds"
    bool hasRepairTool = false;        ///< the player has a `toolRepair` item
    bool canFastRepair = false;        ///< the active location can be repaired at once
    std::int64_t repairToolAmount = 0;
    bool activeLocationBuilt = false;  ///< the active location is completely built
};

/// The advert-coins button shows while the offer exists, the player has no "noAds" hint, a
/// repair tool cannot repair the active location at once, and that location is not completely
/// built.
[[nodiscard]] bool IsAdvCoinsButtonVisible(const AdvCoinsButtonInputs& inputs);
/// The advert-energy button shows while the offer exists and the "noAds" hint is not active.
[[nodiscard]] bool IsAdvEnergyButtonVisible(bool offerExists, bool noAdsHintActive);

/// The click of an advert-reward button (and of the shop's resource offer window): runs the
/// rewarded video for the placement and, once it counts as watched and the offer still exists,
/// asks the server for the reward and raises `NumWaitingAdRewards` (the screen that plays the
/// reward lowers it). `NumAdWindow` is raised only when the video controller accepted the
/// request, and lowered by its completion, so a turned-down request leaves no counter raised.
/// Returns whether the request was accepted. The three references outlive the advert.
/// `afterCompletion` (when given) runs last in the completion, with the watched flag.
bool WatchAdvertForReward(RewardedVideo& rewardedVideo, Core::Counters& counters, RewardVideoPlacement placement,
                          IAdvReward& reward, std::function<void(bool watched)> afterCompletion = {});

}  // namespace Varko::Ads
