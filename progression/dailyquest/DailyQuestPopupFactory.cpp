/*
 * Builds the daily quest's windows from templates in a lazily loaded config asset and feeds task
 * notifications to the shared action queue. RegisterNotification stores a state and enqueues an
 * action; when that action runs, it takes the front state and shows it, and the destroy event of
 * that pop-up enqueues another action if states are left. The quest window and the notification
 * are remembered with their destroy subscriptions, which keep the one-at-a-time checks current.
 * Chest pop-ups are handed to the caller and not tracked.
 */
#include "progression/dailyquest/DailyQuestPopupFactory.h"

#include <limits>
#include <string>

#include "assets/bundles/IAssetProvider.h"
#include "core/actions/ActionQueue.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/dailyquest/DailyQuestConfig.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/dailyquest/view/DailyQuestChestPopup.h"
#include "progression/dailyquest/view/DailyQuestNotificationPopup.h"
#include "progression/dailyquest/view/DailyQuestPopup.h"

namespace Varko::DailyQuest {

namespace {

/// A copy of the template carrying `T`, named after the template; null (logged) otherwise.
template <typename T>
T* InstantiateWith(Engine::GameObject* original, const char* operation, const char* component) {
    if (original == nullptr) {
        Engine::Log::ErrorF("[DailyQuestFactory] [{0}] template is null", operation);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*original);
    if (copy == nullptr) {
        Engine::Log::ErrorF("[DailyQuestFactory] [{0}] cannot instantiate {1}", operation, original->Name());
        return nullptr;
    }
    copy->SetName(original->Name());
    T* view = copy->GetComponent<T>();
    if (view == nullptr) {
        Engine::Log::ErrorF("[DailyQuestFactory] [{0}] {1} has no {2}", operation, original->Name(), component);
        // The copy is already instantiated at this point, so returning without destroying it would
        // leave an object that no caller has a pointer to.
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    return view;
}

}  // namespace

// The arguments are kept as references, so all three must outlive the factory.
DailyQuestPopupFactory::DailyQuestPopupFactory(DailyQuestController& dailyQuest, Framework::Bundles::IAssetProvider& bundleManager,
                                               Core::ActionQueue& actionQueue)
    : dailyQuest(dailyQuest), bundleManager(bundleManager), actionQueue(actionQueue) {}

DailyQuestPopupFactory::~DailyQuestPopupFactory() {
    // Windows that outlive the factory must not call back into it.
    Reset();
    // Reset drops only the notification's subscription. The quest window's handler captures this
    // too and has to be removed separately.
    if (auto* window = dailyQuestPopup.Get()) window->destroyEvent.Unsubscribe(dailyQuestPopupSubscription);
}

// Loads the asset on first use and keeps it. A failed load leaves config empty, so the next call
// tries again.
std::shared_ptr<DailyQuestConfig> DailyQuestPopupFactory::GetConfigOrNull() {
    if (!config) config = bundleManager.GetAssetOrNull<DailyQuestConfig>(ConfigPath);
    return config;
}

View::DailyQuestNotificationPopup* DailyQuestPopupFactory::NotificationOrNull() const { return notificationPopup.Get(); }
View::DailyQuestPopup* DailyQuestPopupFactory::DailyQuestPopupOrNull() const { return dailyQuestPopup.Get(); }

// A second call while the window is open returns null, not the open window; DailyQuestPopupOrNull
// gives that one.
View::DailyQuestPopup* DailyQuestPopupFactory::ShowDailyQuestPopup() {
    if (dailyQuestPopup.Get() != nullptr) return nullptr;
    const auto settings = GetConfigOrNull();
    if (!settings) {
        Engine::Log::Error("[DailyQuestFactory] [ShowDailyQuestPopup] config is null");
        return nullptr;
    }
    auto* window = InstantiateWith<View::DailyQuestPopup>(settings->DailyQuestPopup(), "ShowDailyQuestPopup", "DailyQuestPopup");
    if (window == nullptr) return nullptr;
    dailyQuestPopupSubscription =
        window->destroyEvent.Subscribe([this](View::DailyQuestPopup& popup) { OnDailyQuestPopupDestroyed(popup); });
    dailyQuestPopup = window;
    // Reached only once the window exists, so a failed attempt leaves the queue as it was. Actions
    // already enqueued stay in the action queue and find nothing to show.
    notificationQueue.clear();
    return window;
}

View::DailyQuestChestPopup* DailyQuestPopupFactory::ShowDailyQuestChestPopup(std::vector<BrisenKovald::Server::ItemOrBonus> rewards,
                                                                             Engine::Vector2 chestPosition) {
    const auto settings = GetConfigOrNull();
    if (!settings) {
        Engine::Log::Error("[DailyQuestFactory] [ShowDailyQuestRewardPopup] config is null");
        return nullptr;
    }
    auto* popup = InstantiateWith<View::DailyQuestChestPopup>(settings->DailyQuestRewardPopup(), "ShowDailyQuestRewardPopup",
                                                              "DailyQuestChestPopup");
    if (popup == nullptr) return nullptr;
    // The pop-up reads its start position in Start, so both values are set on the fresh copy
    // before it is handed out.
    popup->SetReward(std::move(rewards));
    popup->SetStartPosition(chestPosition);
    return popup;
}

// Creates the pop-up without remembering it. Only TryShowNotification records it, so one opened by
// calling this directly does not count as the notification on screen.
View::DailyQuestNotificationPopup* DailyQuestPopupFactory::ShowDailyNotificationPopup(DailyQuestTaskStatePtr taskState) {
    const auto settings = GetConfigOrNull();
    if (!settings) {
        Engine::Log::Error("[DailyQuestFactory] [ShowDailyNotificationPopup] config is null");
        return nullptr;
    }
    auto* popup = InstantiateWith<View::DailyQuestNotificationPopup>(settings->DailyQuestNotificationPopup(),
                                                                     "ShowDailyNotificationPopup", "DailyQuestNotificationPopup");
    if (popup == nullptr) return nullptr;
    popup->SetTaskState(std::move(taskState));
    return popup;
}

bool DailyQuestPopupFactory::RegisterNotification(DailyQuestTaskStatePtr taskState) {
    if (dailyQuestPopup.Get() != nullptr) return false;
    notificationQueue.push_back(std::move(taskState));
    EnqueueShowAction();
    return true;
}

void DailyQuestPopupFactory::EnqueueShowAction() {
    actionQueue.Enqueue(std::numeric_limits<std::int32_t>::min(), Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES_NO_NOTIFICATIONS,
                        [this] {
                            // Actions are not tied to particular states and can outnumber them.
                            // Register A and B: two actions. The first shows A; when A is
                            // destroyed, B is still queued and a third action is added. The second
                            // shows B, and the third ends here.
                            if (notificationQueue.empty()) return;
                            DailyQuestTaskStatePtr state = std::move(notificationQueue.front());
                            notificationQueue.pop_front();
                            TryShowNotification(std::move(state));
                        });
}

// Returns false when a notification is already remembered or the pop-up cannot be made; the state
// is then not put back in the queue.
bool DailyQuestPopupFactory::TryShowNotification(DailyQuestTaskStatePtr taskState) {
    if (notificationPopup.Get() != nullptr) return false;
    View::DailyQuestNotificationPopup* popup = ShowDailyNotificationPopup(std::move(taskState));
    if (popup == nullptr) return false;
    notificationPopup = popup;
    notificationSubscription =
        popup->destroyEvent.Subscribe([this](View::DailyQuestNotificationPopup& gone) { OnNotificationDestroyed(gone); });
    return true;
}

void DailyQuestPopupFactory::OnNotificationDestroyed(View::DailyQuestNotificationPopup& popup) {
    // Only the remembered notification may clear the reference and move the queue on.
    if (notificationPopup.Get() != &popup) return;
    notificationPopup = nullptr;
    if (!notificationQueue.empty()) EnqueueShowAction();
}

void DailyQuestPopupFactory::OnDailyQuestPopupDestroyed(View::DailyQuestPopup& popup) {
    if (dailyQuestPopup.Get() == &popup) dailyQuestPopup = nullptr;
}

void DailyQuestPopupFactory::Reset() {
    notificationQueue.clear();
    // Unsubscribing needs the pop-up, so it comes before the reference is cleared. The pop-up
    // itself is not destroyed, and the quest window stays remembered.
    if (auto* notice = notificationPopup.Get()) notice->destroyEvent.Unsubscribe(notificationSubscription);
    notificationPopup = nullptr;
}

}  // namespace Varko::DailyQuest
