/*
 * Keeps the achievements and their unclaimed rewards in step with the server's items, and turns
 * two kinds of notification into a toast or an event. The client's callbacks feed a flat list of
 * achievements and a map from achievement id to rewards. The order of the list depends on that map
 * as well as on priority. Changed, called on updates and removals, raises the event and leaves the
 * sorting to the next read of the list.
 */
#include "progression/achievements/AchievementList.h"

#include <algorithm>

#include "core/client/ServerClient.h"
#include "core/collections/Extensions.h"
#include "core/items.pb.h"
#include "engine/Log.h"
#include "progression/achievements/AchievementAspect.h"
#include "progression/achievements/AchievementRewardAspect.h"
#include "server/items/ItemOrBonus.h"
#include "services/social/GoogleGamesManager.h"

namespace Varko::Achievements {

using BrisenKovald::Enums::AchievementId;
using BrisenKovald::Enums::NotificationType;

AchievementList::AchievementList(Client::ServerClient& client, AchievementNotify showNotification,
                                 GoogleGames::GoogleGamesManager& googleGamesManager)
    : showNotification(std::move(showNotification)), googleGamesManager(googleGamesManager) {
    // The handlers hold a pointer to this list, so it must stay at one address and outlive the
    // client's use of them.
    client.RegisterActor<AchievementAspect>([this](Client::ActorBuilder<AchievementAspect>& builder) {
        builder.OnCreate([this](AchievementAspect* achievement) { entries.push_back(achievement); })
            .OnUpdate([this](AchievementAspect* achievement) {
                Changed(achievement->AchievementId());
                // The bare name would mean the constructor's parameter, which this lambda does not
                // capture; the member is reached through this.
                this->googleGamesManager.TryUpdateAchievement(achievement->AchievementId(), achievement->Level());
            })
            .OnRemove([this](AchievementAspect* achievement) {
                // The pointer leaves the list before listeners are told, so a listener that reads
                // the entries no longer meets it. The aspect itself is still read for its id just
                // below.
                entries.erase(std::remove(entries.begin(), entries.end(), achievement), entries.end());
                Changed(achievement->AchievementId());
            });
    });
    client.RegisterActor<AchievementRewardAspect>([this](Client::ActorBuilder<AchievementRewardAspect>& builder) {
        builder.OnCreate([this](AchievementRewardAspect* reward) { OnAddReward(reward); })
            .OnUpdate([this](AchievementRewardAspect* reward) { Changed(reward->AchievementId()); })
            .OnRemove([this](AchievementRewardAspect* reward) {
                OnRemoveReward(reward);
                Changed(reward->AchievementId());
            });
    });
    client.RegisterNotificationHandler(
        [this](NotificationType type, const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
            HandleNotifications(type, notify);
        });
}

// Raised before the entries are marked, as the screen re-reads the rewards, not the order.
void AchievementList::Changed(AchievementId id) {
    EvUpdated.Invoke(id);
    entriesSorted = false;
}

const std::vector<AchievementAspect*>& AchievementList::Entries() {
    if (!entriesSorted) {
        std::sort(entries.begin(), entries.end(), [this](const AchievementAspect* a, const AchievementAspect* b) {
            const bool aWaits = rewardsToClaim.contains(static_cast<std::int32_t>(a->AchievementId()));
            const bool bWaits = rewardsToClaim.contains(static_cast<std::int32_t>(b->AchievementId()));
            // A waiting reward outweighs priority: priority 9 with a reward comes before priority
            // 1 without. When both or neither wait, 3 comes before 9.
            if (aWaits != bWaits) return aWaits;
            return a->Priority() < b->Priority();
        });
        entriesSorted = true;
    }
    return entries;
}

AchievementRewardAspect* AchievementList::GetReward(AchievementId id) const {
    // Uses find, as operator[] would add an empty list for an unknown id and RewardsCount would
    // then count it.
    const auto found = rewardsToClaim.find(static_cast<std::int32_t>(id));
    return found != rewardsToClaim.end() && !found->second.empty() ? found->second.front() : nullptr;
}

void AchievementList::OnAddReward(AchievementRewardAspect* reward) {
    // The first reward of an achievement creates its list here. The key must equal the
    // achievement's id, since GetReward and the sort look it up by that id.
    auto& list = rewardsToClaim[reward->Item().Num1()];
    Core::Extensions::InsertSorted(list, reward, [](const AchievementRewardAspect* a, const AchievementRewardAspect* b) {
        // The answer is three-way, not a plain less-than: levels 2 and 5 give -1, 5 and 2 give 1,
        // equal levels give 0.
        return a->Level() < b->Level() ? -1 : (a->Level() > b->Level() ? 1 : 0);
    });
}

void AchievementList::OnRemoveReward(AchievementRewardAspect* reward) {
    const auto found = rewardsToClaim.find(reward->Item().Num1());
    if (found == rewardsToClaim.end()) return;
    auto& list = found->second;
    // Matched by pointer, not by level, because two waiting rewards may share a level.
    const auto at = std::find(list.begin(), list.end(), reward);
    if (at == list.end()) {
        Engine::Log::ErrorF("[Achievements] [OnRemoveReward] Unknown reward: {0}", reward->Item().Id());
    } else {
        list.erase(at);
    }
    // The key goes with its last reward: of two rewards, removing one keeps the entry and removing
    // the other drops it. RewardsCount and the sort both take a key as a sign that something
    // waits.
    if (list.empty()) rewardsToClaim.erase(found);
}

void AchievementList::HandleNotifications(NotificationType type,
                                          const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
    if (type == NotificationType::AchievementComplete) {
        // One toast at a time; a level reached meanwhile is dropped, not queued.
        if (isNotificationActive) return;
        // Set before the callback, so if that reports the toast gone at once through
        // NotificationShown, its reset is not overwritten.
        isNotificationActive = true;
        if (showNotification) showNotification(static_cast<std::int32_t>(notify.arg1()), notify.arg5());
    } else if (type == NotificationType::AchievementClaimed) {
        // The reward arrives packed in one number. Subscribers get a reference to this local, so
        // one that needs the reward later must copy it.
        const auto reward = BrisenKovald::Server::ItemOrBonus::Unpack(static_cast<std::int32_t>(notify.arg3()));
        EvRewardClaimed.Invoke(static_cast<AchievementId>(notify.arg1()), static_cast<std::int32_t>(notify.arg2()), reward);
    }
}

}  // namespace Varko::Achievements
