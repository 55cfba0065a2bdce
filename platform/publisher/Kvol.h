#pragma once
// Stand-in of the publisher's mobile services SDK (KVOL) with the parts of AppsFlyer and the
// Quellon tracker that live inside it: initialisation, the user id, the GDPR agreement page,
// conversion data, the attribution deep link, the notification centre and the device identifier,
// the purchase metric, a main-thread dispatcher, JSON and the SDK's own log.
//
// Tests script each answer; by default the agreement is accepted one frame after it is shown,
// the device identifier arrives one frame after it is asked for, and nothing else is reported,
// so the client runs on one machine without the SDK. The attribution listener and the
// notification delegate may be called from another thread, as the real SDK may do
// (`DeliverAttribution`, `DeliverNotification` with `offMainThread`).

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Store {
struct Product;
}

namespace Platform::Publisher {

/// A value of the SDK's maps of text to object.
using SdkValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;
using SdkMap = std::map<std::string, SdkValue>;

/// What `Init` receives (secrets are passed on and never kept in a form that is logged).
struct KvolInitOptions {
    std::string appId;      ///< decimal text
    std::string appSecret;  ///< secret
    bool debug = false;
    bool testDevice = false;
    bool crashReports = true;
    std::string pushSmallIcon;
    std::string pushLargeIcon;
    bool localPushNotifications = false;
    std::string pushSenderId;
    std::string billingType;
    std::string quellonAppId;
    bool quellonForwardMetrics = false;
    std::string appsFlyerDevKey;  ///< secret
    std::string appsFlyerAppId;
    bool appsFlyerForwardPayments = false;
    int trackingAuthorizationWaitSeconds = 0;
    /// The server-data callback (JSON text).
    std::function<void(const std::string&)> onServerData;
};

struct GdprDelegate {
    std::function<void(bool withAdvertising)> onGdprAccepted;
    std::function<void()> onGdprError;
};

struct AppsFlyerDelegate {
    std::function<void(const SdkMap&)> onConversionDataSuccess;
    std::function<void(const SdkMap&)> onAppOpenAttribution;
};

struct QuellonAttribution {
    std::string deeplink;
};

/// The Android importance levels of a notification channel.
enum class NotificationImportance : int {
    None = 0,
    Min = 1,
    Low = 2,
    Default = 3,
    High = 4,
};

struct NotificationChannelGroup {
    std::string id;
    std::string name;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool vibrate = false;
    bool lights = false;
    std::string groupId;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string identifier;
    std::string title;
    std::string body;
    SdkMap developerPayload;
};

struct NotificationCenterDelegate {
    std::function<void(const Notification&)> onNotificationReceived;
    std::function<void(const Notification&)> onNotificationClick;
};

/// The Android form of a local notification: its icon, channel and optional custom layout.
struct AndroidNotificationOptions {
    std::string smallIcon;
    std::string channelId;
    std::string channelName;
    std::string groupId;
    std::string groupName;
    /// The custom layout's name; empty for the system's layout.
    std::string customView;
    /// The custom layout's texts by view id.
    std::map<std::string, std::string> viewTexts;
};

/// The iOS form of a local notification.
struct IosNotificationOptions {
    std::string threadIdentifier;
    std::string categoryIdentifier;
    std::vector<std::string> attachments;
    bool repeats = false;
};

/// A notification the application schedules on the device itself, in one of the two forms.
struct LocalNotification {
    Notification content;
    double delaySeconds = 0.0;
    std::optional<AndroidNotificationOptions> android;
    std::optional<IosNotificationOptions> ios;
};

/// The Android build facts read through the device bridge.
class AndroidBuildVersion final {
public:
    AndroidBuildVersion() = delete;
    /// `SDK_INT` of "android.os.Build$VERSION"; throws std::runtime_error when scripted to fail.
    [[nodiscard]] static int SdkInt();
    /// Script: the level (default 33), or a failing read.
    static void SetSdkInt(int level);
    static void ScriptReadFailure(bool fails);
    static void Reset();
};

/// The SDK of the process. Main thread only, except the `Deliver...` calls marked otherwise.
class Kvol final {
public:
    static Kvol& Instance();
    static constexpr const char* kDefaultAppsFlyerId = "1700000000000-0000000000000000001";
    static constexpr const char* kDefaultAdvertisingIdentifier = "00000000-0000-4000-8000-000000000001";

    // Initialisation and user ----------------------------------------------------------------
    void Init(KvolInitOptions options);
    [[nodiscard]] bool IsInitialized() const { return m_initialized; }
    [[nodiscard]] const std::string& InitializedAppId() const { return m_appId; }
    void SetUserId(std::string userId) { m_userId = std::move(userId); }
    [[nodiscard]] const std::string& UserId() const { return m_userId; }
    /// The attribution SDK's install id of this device.
    [[nodiscard]] const std::string& AppsFlyerId() const { return m_appsFlyerId; }
    /// The device's advertising identifier as the SDK reads it.
    [[nodiscard]] const std::string& AdvertisingIdentifier() const { return m_advertisingIdentifier; }

    // GDPR -------------------------------------------------------------------------------------
    void GdprSetDelegate(GdprDelegate delegate) { m_gdprDelegate = std::move(delegate); }
    void GdprSetOnlyForEU(bool onlyForEu) { m_gdprOnlyForEu = onlyForEu; }
    /// Shows the agreement page; the delegate hears of acceptance later (at once in the next
    /// frame when accepted in an earlier run).
    void GdprShowAgreementFromFile(const std::string& appId, const std::string& filePath);
    void GdprUserAccepted(bool withAdvertising, bool accepted, const std::string& appId);

    // AppsFlyer and Quellon ----------------------------------------------------------------------
    void AppsFlyerSetDelegate(AppsFlyerDelegate delegate);
    void QuellonSetAttributionListener(std::function<void(const QuellonAttribution&)> listener);

    // Notifications and device ---------------------------------------------------------------------
    void CreateNotificationChannelGroup(const std::string& id, const std::string& name);
    void CreateNotificationChannel(const std::string& id, const std::string& name, const std::string& description,
                                   bool vibrate, bool lights, const std::string& groupId,
                                   NotificationImportance importance);
    void SetNotificationCenterDelegate(NotificationCenterDelegate delegate);
    /// Schedules a local notification (the stand-in records it and shows nothing).
    void AddLocalNotification(LocalNotification notification);
    /// The SDK's check of its own integration (recorded).
    void IntegrationCheck() { ++m_integrationChecks; }
    /// The device identifier, delivered to `handler` later.
    void GetUDID(std::function<void(const std::string&)> handler);

    // Metrics, dispatcher, JSON, log ------------------------------------------------------------
    void AddPurchase(const Store::Product& product);
    /// Runs `action` on the main thread (thread-safe).
    void RunOnMainThread(std::function<void()> action);
    [[nodiscard]] static std::string SerializeJson(const SdkMap& map);
    void Log(const std::string& line);

    // Script (tests and tools) ---------------------------------------------------------------------
    enum class GdprAnswer { AcceptNextFrame, Hold, Error };
    /// How shown agreements are answered (default `AcceptNextFrame`); `Hold` waits for
    /// `AcceptGdpr` or `FailGdpr`.
    void ScriptGdpr(GdprAnswer answer) { m_gdprAnswer = answer; }
    void AcceptGdpr(bool withAdvertising = true);
    void FailGdpr();
    /// Whether the user accepted in an earlier run.
    void SetGdprAcceptedBefore(bool accepted, bool withAdvertising = true) {
        m_gdprAccepted = accepted;
        m_gdprWithAdvertising = withAdvertising;
    }
    void SetAppsFlyerId(std::string id) { m_appsFlyerId = std::move(id); }
    void SetAdvertisingIdentifier(std::string id) { m_advertisingIdentifier = std::move(id); }
    /// The device identifier `GetUDID` answers (empty: never answers).
    void SetUdid(std::string udid) { m_udid = std::move(udid); }
    void DeliverConversionData(const SdkMap& data);
    void DeliverAppOpenAttribution(const SdkMap& data);
    /// Calls the attribution listener, on a new thread (joined before returning) when asked.
    void DeliverAttribution(const std::string& deeplink, bool offMainThread);
    /// Calls the notification delegate, on a new thread (joined before returning) when asked.
    void DeliverNotification(const Notification& notification, bool clicked, bool offMainThread);

    // Observation -----------------------------------------------------------------------------------
    [[nodiscard]] const KvolInitOptions& InitOptions() const { return m_options; }
    [[nodiscard]] const std::vector<std::string>& ShownAgreementFiles() const { return m_shownAgreements; }
    [[nodiscard]] bool GdprOnlyForEU() const { return m_gdprOnlyForEu; }
    [[nodiscard]] bool GdprAccepted() const { return m_gdprAccepted; }
    /// Whether the user accepted the agreement with advertising, as last recorded.
    [[nodiscard]] bool GdprAdvertisingConsent() const { return m_gdprAccepted && m_gdprWithAdvertising; }
    [[nodiscard]] const std::vector<NotificationChannelGroup>& ChannelGroups() const { return m_groups; }
    [[nodiscard]] const std::vector<NotificationChannel>& Channels() const { return m_channels; }
    [[nodiscard]] const std::vector<std::string>& PurchaseMetrics() const { return m_purchaseMetrics; }
    [[nodiscard]] std::vector<std::string> LogLines() const;
    [[nodiscard]] int UdidRequests() const { return m_udidRequests; }
    [[nodiscard]] const std::vector<LocalNotification>& LocalNotifications() const { return m_localNotifications; }
    [[nodiscard]] int IntegrationChecks() const { return m_integrationChecks; }

    /// Back to a fresh SDK: not initialised, default script, no delegates, nothing recorded.
    void Reset();

private:
    Kvol() = default;

    bool m_initialized = false;
    std::string m_appId;
    KvolInitOptions m_options;
    std::string m_userId;
    std::string m_appsFlyerId = kDefaultAppsFlyerId;
    std::string m_advertisingIdentifier = kDefaultAdvertisingIdentifier;

    GdprDelegate m_gdprDelegate;
    bool m_gdprOnlyForEu = true;
    bool m_gdprAccepted = false;
    bool m_gdprWithAdvertising = false;
    GdprAnswer m_gdprAnswer = GdprAnswer::AcceptNextFrame;
    std::vector<std::string> m_shownAgreements;

    AppsFlyerDelegate m_appsFlyer;
    std::function<void(const QuellonAttribution&)> m_quellonListener;

    std::vector<NotificationChannelGroup> m_groups;
    std::vector<NotificationChannel> m_channels;
    NotificationCenterDelegate m_notificationDelegate;
    std::string m_udid = "kvol-device-0001";
    int m_udidRequests = 0;
    std::vector<LocalNotification> m_localNotifications;
    int m_integrationChecks = 0;

    std::vector<std::string> m_purchaseMetrics;
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

}  // namespace Platform::Publisher
