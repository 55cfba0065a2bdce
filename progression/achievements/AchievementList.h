#pragma once
// The achievements' model: every achievement and the rewards waiting to be claimed.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Event.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::GoogleGames {
class GoogleGamesManager;
}

namespace Varko::Achievements {

class AchievementAspect;
class AchievementRewardAspect;

/// Mirrors the achievement items and the waiting-reward items. `Entries` is sorted lazily when
/// read after a change: achievements with a waiting reward first, then by `Priority`. The waiting
/// rewards of one achievement are kept lowest level first (a new one before those of an equal
/// level). Every achievement level goes to the Play Games achievements.
///
/// A level reached (`AchievementComplete`) opens one toast through `showNotification` unless one
/// is already open or queued, in which case the notification is dropped; a claim
/// (`AchievementClaimed`) raises `EvRewardClaimed`.
///
/// Made once by the game context; registers two actors and one notification handler. Its items
/// leave with a disconnect's removals. Main thread only.
class AchievementList final {
public:
    /// Opens the toast of a level reached: (achievement id, finish points).
    using AchievementNotify = std::function<void(std::int32_t, std::int64_t)>;

    AchievementList(Client::ServerClient& client, AchievementNotify showNotification,
                    GoogleGames::GoogleGamesManager& googleGamesManager);
    AchievementList(const AchievementList&) = delete;
    AchievementList& operator=(const AchievementList&) = delete;

    [[nodiscard]] const std::vector<AchievementAspect*>& Entries();
    [[nodiscard]] const std::map<std::int32_t, std::vector<AchievementRewardAspect*>>& RewardsToClaim() const {
        return rewardsToClaim;
    }
    /// Achievements with at least one waiting reward.
    [[nodiscard]] std::int32_t RewardsCount() const { return static_cast<std::int32_t>(rewardsToClaim.size()); }
    /// The lowest-level waiting reward of an achievement, or null.
    [[nodiscard]] AchievementRewardAspect* GetReward(BrisenKovald::Enums::AchievementId id) const;
    void MarkDirty() { entriesSorted = false; }
    /// The toast is gone (or was never shown): the next level reached may open one.
    void NotificationShown() { isNotificationActive = false; }
    [[nodiscard]] bool NotificationActive() const { return isNotificationActive; }
    /// After a restart cleared the action queue: a toast queued then never opens, so none is
    /// active any more.
    void OnActionQueueCleared() { isNotificationActive = false; }

    void HandleNotifications(BrisenKovald::Enums::NotificationType type,
                             const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);

    Engine::Event<BrisenKovald::Enums::AchievementId> EvUpdated;
    /// (achievement, level, reward) of a claim the server confirmed.
    Engine::Event<BrisenKovald::Enums::AchievementId, std::int32_t, const BrisenKovald::Server::ItemOrBonus&> EvRewardClaimed;

private:
    void OnAddReward(AchievementRewardAspect* reward);
    void OnRemoveReward(AchievementRewardAspect* reward);
    void Changed(BrisenKovald::Enums::AchievementId id);

    std::vector<AchievementAspect*> entries;
    std::map<std::int32_t, std::vector<AchievementRewardAspect*>> rewardsToClaim;
    AchievementNotify showNotification;
    GoogleGames::GoogleGamesManager& googleGamesManager;
    bool entriesSorted = false;
    bool isNotificationActive = false;
};

}  // namespace Varko::Achievements
