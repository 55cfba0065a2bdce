/*
 * Connects the server's advert rewards to the client: the actors register for their aspects, two
 * predicates decide the buttons' visibility, and one function runs the video and collects the
 * reward in its completion.
 */
#include "services/ads/AdvRewardActors.h"

#include "core/client/ServerClient.h"
#include "core/counters/Counters.h"
#include "services/ads/RewardedVideo.h"

namespace Varko::Ads {

AdvCoins::AdvCoins(Client::ServerClient& serverClient) { serverClient.RegisterActor<AdvCoinsAspect>(this); }

AdvEnergy::AdvEnergy(Client::ServerClient& serverClient) { serverClient.RegisterActor<AdvEnergyAspect>(this); }

bool IsAdvCoinsButtonVisible(const AdvCoinsButtonInputs& in) {
    // A repair tool with amount 0 does not hide the button; all three conditions must hold for
    // that.
    const bool repairableNow = in.hasRepairTool && in.canFastRepair && in.repairToolAmount > 0;
    return in.offerExists && !in.noAdsHintActive && !repairableNow && !in.activeLocationBuilt;
}

bool IsAdvEnergyButtonVisible(bool offerExists, bool noAdsHintActive) { return offerExists && !noAdsHintActive; }

bool WatchAdvertForReward(RewardedVideo& rewardedVideo, Core::Counters& counters, RewardVideoPlacement placement,
                          IAdvReward& reward, std::function<void(bool watched)> afterCompletion) {
    const bool accepted =
        rewardedVideo.ShowRewardedVideo(placement, [&counters, &reward, after = std::move(afterCompletion)](bool watched) {
            counters.Decrement(Core::CounterID::NumAdWindow);
            // The offer is checked again here because the server may have removed the item while
            // the advert ran, which clears the actor's aspect.
            if (watched && reward.Active()) {
                reward.CollectReward();
                counters.Increment(Core::CounterID::NumWaitingAdRewards);
            }
            if (after) after(watched);
        });
    if (accepted) counters.Increment(Core::CounterID::NumAdWindow);
    return accepted;
}

}  // namespace Varko::Ads
