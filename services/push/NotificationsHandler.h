#pragma once
// Push notifications: channels, the device identifier registered with the web back end, and
// received and opened notifications as design events.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/publisher/Kvol.h"
#include "services/push/NotificationConfigs.h"

namespace Varko::Analytics {
class Events;
}
namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::KVOL::Notifications {

/// The publisher SDK owns the notification centre, the device identifier and the display; this
/// handler declares the Android channels, registers the identifier through
/// "notificationRegisterDevice" as soon as both it and an environment are known, and turns every
/// received or opened notification with a text "contentId" into the design event
/// "request:push:receive:<id>" or "request:push:open:<id>". Events that arrive before the
/// analytics pipeline and the environment exist (a cold start from a notification) wait and are
/// sent at the next `Init`; they survive restarts.
///
/// The SDK may call the delegates and the identifier handler on any thread: their work is moved
/// to the main thread before it touches the handler or the web API.
///
/// Made once by `Game` before the first scene; lives for the whole run. Main thread only.
class NotificationsHandler final {
public:
    /// At most this many tracked notifications wait; the oldest go first.
    static constexpr std::size_t kMaxPostponed = 100;
    /// Longest content id taken from a payload; longer ones are ignored.
    static constexpr std::size_t kMaxContentIdBytes = 256;

    static const std::vector<NotificationChannelGroupConfig>& NotificationChannelGroups();
    static const std::vector<NotificationChannelConfig>& NotificationChannels();
    static const std::vector<NotificationCategoryConfig>& IosNotificationCategories();

    NotificationsHandler();
    ~NotificationsHandler();
    NotificationsHandler(const NotificationsHandler&) = delete;
    NotificationsHandler& operator=(const NotificationsHandler&) = delete;

    /// Creates the channel group and channels (Android API level 26 and above) and sets the
    /// notification-centre delegate. A failure to read the API level propagates (start-up panic).
    void Start();
    /// Keeps both (they outlive the handler or the next `Reset`), asks the SDK for the device
    /// identifier and completes initialisation as far as possible.
    void Init(std::shared_ptr<const Services::MobileEnvironmentApi> env, Analytics::Events& events);
    /// Forgets the environment and the analytics pipeline.
    void Reset();

    /// The SDK's notifications, on the main thread.
    void OnNotificationReceive(const Platform::Publisher::Notification& notification);
    void OnNotificationClick(const Platform::Publisher::Notification& notification);

    [[nodiscard]] const std::string& Udid() const { return udid; }
    [[nodiscard]] std::size_t PostponedCount() const { return postponedContentIds.size(); }

private:
    void TryCompleteInitialization();
    void Handle(const Platform::Publisher::Notification& notification, const char* eventId);
    bool TrackNotification(const std::string& eventId, const std::string& contentId);

    std::string udid;
    std::shared_ptr<const Services::MobileEnvironmentApi> env;
    Analytics::Events* events = nullptr;
    std::vector<std::pair<std::string, std::string>> postponedContentIds;
    std::shared_ptr<NotificationsHandler*> self;
};

}  // namespace Varko::KVOL::Notifications
