#pragma once
// Opens the daily quest's three windows and runs the queue of task notifications.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "progression/dailyquest/DailyQuestTaskState.h"

namespace Varko::Core {
class ActionQueue;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::DailyQuest {

class DailyQuestConfig;
class DailyQuestController;
namespace View {
class DailyQuestChestPopup;
class DailyQuestNotificationPopup;
class DailyQuestPopup;
}  // namespace View

/// At most one quest window and one notification are open, each known here until it is
/// destroyed. A task notification is queued with one action of the lowest priority that waits
/// until nothing animates and no pop-up, minigame or other notification is on screen; opening
/// the quest window empties the queue and refuses new entries while it is open.
///
/// Owned by the controller; main thread only.
class DailyQuestPopupFactory final {
public:
    static constexpr const char* ConfigPath = "Assets/Varko/DailyQuest/Settings/DailyQuestConfig.asset";

    DailyQuestPopupFactory(DailyQuestController& dailyQuest, Framework::Bundles::IAssetProvider& bundleManager,
                           Core::ActionQueue& actionQueue);
    ~DailyQuestPopupFactory();
    DailyQuestPopupFactory(const DailyQuestPopupFactory&) = delete;
    DailyQuestPopupFactory& operator=(const DailyQuestPopupFactory&) = delete;

    /// The new quest window; null when one is open or it cannot be made.
    View::DailyQuestPopup* ShowDailyQuestPopup();
    /// The new chest pop-up, its chest starting at `chestPosition` (world space); not remembered.
    View::DailyQuestChestPopup* ShowDailyQuestChestPopup(std::vector<BrisenKovald::Server::ItemOrBonus> rewards,
                                                         Engine::Vector2 chestPosition);
    View::DailyQuestNotificationPopup* ShowDailyNotificationPopup(DailyQuestTaskStatePtr taskState);

    /// Queues the state unless the quest window is open.
    bool RegisterNotification(DailyQuestTaskStatePtr taskState);
    /// Shows the state unless a notification is on screen.
    bool TryShowNotification(DailyQuestTaskStatePtr taskState);
    [[nodiscard]] std::shared_ptr<DailyQuestConfig> GetConfigOrNull();

    /// On restart: the queue and the remembered notification are forgotten.
    void Reset();

    [[nodiscard]] std::size_t QueuedNotifications() const { return notificationQueue.size(); }
    [[nodiscard]] View::DailyQuestNotificationPopup* NotificationOrNull() const;
    [[nodiscard]] View::DailyQuestPopup* DailyQuestPopupOrNull() const;

private:
    void EnqueueShowAction();
    void OnNotificationDestroyed(View::DailyQuestNotificationPopup& popup);
    void OnDailyQuestPopupDestroyed(View::DailyQuestPopup& popup);

    DailyQuestController& dailyQuest;
    Framework::Bundles::IAssetProvider& bundleManager;
    Core::ActionQueue& actionQueue;
    std::shared_ptr<DailyQuestConfig> config;
    std::deque<DailyQuestTaskStatePtr> notificationQueue;
    Engine::Ref<View::DailyQuestNotificationPopup> notificationPopup;
    Engine::Ref<View::DailyQuestPopup> dailyQuestPopup;
    Engine::SubscriptionId notificationSubscription = 0;
    Engine::SubscriptionId dailyQuestPopupSubscription = 0;
};

}  // namespace Varko::DailyQuest
