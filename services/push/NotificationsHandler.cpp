/*
 * Joins things that arrive in no fixed order: the device identifier, the web environment and the
 * notifications. `Start` declares the channels and sets the delegate; `Init` supplies the
 * environment and the event pipeline and asks for the identifier. Both `Init` and the identifier's
 * arrival call `TryCompleteInitialization`, which goes on only when identifier and environment are
 * present. `Handle` sends a notification's event at once or queues it for that step. Callbacks
 * given to the SDK hold a weak reference to `self` and lock it on the main thread.
 */
#include "services/push/NotificationsHandler.h"

#include <variant>

#include "core/collections/Extensions.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "services/analytics/Events.h"
#include "services/environment/MobileEnvironmentApi.h"

namespace Varko::KVOL::Notifications {

using Platform::Publisher::Kvol;
using Platform::Publisher::Notification;
using Platform::Publisher::NotificationImportance;

namespace {

/// Android 8 (API level 26) introduced notification channels.
constexpr int kChannelsApiLevel = 26;

// The branch is chosen at compile time for the type the variant holds. Null, bool and text have
// their own branches; the remaining types go through `Engine::Format`.
std::string ValueText(const Platform::Publisher::SdkValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                return Engine::Format("{0}", v);
            }
        },
        value);
}

void LogNotification(const char* tag, const Notification& notification) {
    Engine::Log::Info(std::string("[NotificationCenterDelegate][") + tag + "] Identifier: " +
                      notification.identifier + " Title: " + notification.title + " Body: " + notification.body);
    for (const auto& [key, value] : notification.developerPayload) {
        Engine::Log::InfoF(std::string("[NotificationCenterDelegate][") + tag + "] Developer payload Key: {0} Value: {1}",
                           key, ValueText(value));
    }
}

}  // namespace

const std::vector<NotificationChannelGroupConfig>& NotificationsHandler::NotificationChannelGroups() {
    static const std::vector<NotificationChannelGroupConfig> groups{{"default", "Default"}};
    return groups;
}

const std::vector<NotificationChannelConfig>& NotificationsHandler::NotificationChannels() {
    // The constructor takes id, importance, title, description and group id, which is not the
    // order of the fields. The group id must be one declared in `NotificationChannelGroups`.
    static const std::vector<NotificationChannelConfig> channels{
        {"high", NotificationImportance::High, "News", "", "default"},
        {"default", NotificationImportance::Default, "Game", "", "default"},
        {"low", NotificationImportance::Low, "Luck", "", "default"},
    };
    return channels;
}

const std::vector<NotificationCategoryConfig>& NotificationsHandler::IosNotificationCategories() {
    static const std::vector<NotificationCategoryConfig> categories{{"News"}, {"Game"}, {"Luck"}};
    return categories;
}

NotificationsHandler::NotificationsHandler() : self(std::make_shared<NotificationsHandler*>(this)) {}

NotificationsHandler::~NotificationsHandler() = default;

void NotificationsHandler::Start() {
    Engine::Log::Info("[NotificationsHandler][SetupNotifications]");
    Kvol& sdk = Kvol::Instance();
    if (Platform::Publisher::AndroidBuildVersion::SdkInt() >= kChannelsApiLevel) {
        // The group comes first because Android refuses a channel whose group does not exist yet.
        for (const auto& group : NotificationChannelGroups()) sdk.CreateNotificationChannelGroup(group.id, group.name);
        for (const auto& c : NotificationChannels()) {
            sdk.CreateNotificationChannel(c.channelId, c.title, c.desc, c.shouldVibrate, c.showLights, c.groupId,
                                          c.importance);
        }
    }
    std::weak_ptr<NotificationsHandler*> alive = self;
    // The SDK calls these where it likes; the notification is copied and handled on the main thread.
    sdk.SetNotificationCenterDelegate(Platform::Publisher::NotificationCenterDelegate{
        [alive](const Notification& notification) {
            Kvol::Instance().RunOnMainThread([alive, notification] {
                // Logged before the owner is looked up, so the notification appears in the log
                // even when the handler is gone.
                LogNotification("OnNotificationReceive", notification);
                if (auto owner = alive.lock()) (*owner)->OnNotificationReceive(notification);
            });
        },
        [alive](const Notification& notification) {
            Kvol::Instance().RunOnMainThread([alive, notification] {
                LogNotification("OnNotificationClick", notification);
                if (auto owner = alive.lock()) (*owner)->OnNotificationClick(notification);
            });
        }});
}

void NotificationsHandler::Init(std::shared_ptr<const Services::MobileEnvironmentApi> environment,
                                Analytics::Events& analytics) {
    env = std::move(environment);
    events = &analytics;
    std::weak_ptr<NotificationsHandler*> alive = self;
    // The answer may come during this call or much later, so the lambda captures the weak
    // reference and not `this`; the identifier is written only in the main-thread task.
    Kvol::Instance().GetUDID([alive](const std::string& identifier) {
        Kvol::Instance().RunOnMainThread([alive, identifier] {
            auto owner = alive.lock();
            if (!owner) return;
            (*owner)->udid = identifier;
            (*owner)->TryCompleteInitialization();
        });
    });
    // `Reset` keeps `udid`, so after a restart this call registers the device and sends the queue
    // without waiting for the SDK. While `udid` is still empty it returns at once, and the
    // answer's task completes the work.
    TryCompleteInitialization();
}

// The identifier and the queue stay. Until the next `Init`, `TrackNotification` returns false and
// new notifications are queued. `events` is a plain pointer, so it must be dropped here before the
// pipeline it points to is destroyed.
void NotificationsHandler::Reset() {
    env.reset();
    events = nullptr;
}

void NotificationsHandler::TryCompleteInitialization() {
    if (!env || udid.empty()) return;
    // The identifier lets anyone push to this device: only its length reaches the log.
    Engine::Log::InfoF("[NotificationsHandler][TryCompleteInitialization] DeviceId: {0} characters", udid.size());
    Services::NotificationRegisterDeviceRequest request;
    request.notificationToken = udid;
    env->NotificationRegisterDevice->Do(request);
    // Runs from the end so that an erase does not disturb the entries still to visit: three
    // entries are taken as 2, 1, 0, the newest first. The test comes before the decrement, so the
    // unsigned index ends cleanly at zero and an empty queue is skipped.
    for (std::size_t i = postponedContentIds.size(); i-- > 0;) {
        const auto [eventId, contentId] = postponedContentIds[i];
        if (TrackNotification(eventId, contentId)) Core::Extensions::SwapEraseAt(postponedContentIds, static_cast<int>(i));
    }
}

void NotificationsHandler::OnNotificationReceive(const Notification& notification) { Handle(notification, "receive"); }

void NotificationsHandler::OnNotificationClick(const Notification& notification) { Handle(notification, "open"); }

void NotificationsHandler::Handle(const Notification& notification, const char* eventId) {
    const auto it = notification.developerPayload.find("contentId");
    if (it == notification.developerPayload.end()) return;
    // `std::get_if` gives null for another type: a "contentId" sent as the text "42" counts, the
    // number 42 is ignored.
    const auto* contentId = std::get_if<std::string>(&it->second);
    if (contentId == nullptr || contentId->size() > kMaxContentIdBytes) return;
    if (TrackNotification(eventId, *contentId)) return;
    // Makes room before adding: with 100 entries waiting, the front one goes and the new one
    // becomes the hundredth.
    if (postponedContentIds.size() >= kMaxPostponed) postponedContentIds.erase(postponedContentIds.begin());
    postponedContentIds.emplace_back(eventId, *contentId);
}

// False means that nothing was sent and the caller must keep the entry. For "open" and "42" the
// event id is "request:push:open:42".
bool NotificationsHandler::TrackNotification(const std::string& eventId, const std::string& contentId) {
    if (!env || events == nullptr) return false;
    Engine::Log::Info("[NotificationsHandler][TrackNotification] Send GMA Event. Id: " + eventId +
                      " Content id: " + contentId);
    events->GMAEvent("request:push:" + eventId + ":" + contentId, 0);
    return true;
}

}  // namespace Varko::KVOL::Notifications
