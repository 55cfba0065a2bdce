/*
 * Plays the SDK's side of each exchange: client calls store options, delegates and records, and
 * scripted state decides which answers come back. Answers to the agreement page and to `GetUDID`
 * go through `Deferred::Run`, so they are queued rather than given by the request itself, while
 * the `Deliver...` methods call the client before they return. Callbacks are copied out of their
 * members before they are called, and an unset one is skipped. The log alone is guarded by a
 * mutex.
 */
#include "platform/publisher/Kvol.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/routines/MainThread.h"
#include "platform/social/Deferred.h"
#include "platform/store/StorePurchasing.h"

namespace Platform::Publisher {

namespace {

// `Reset` repeats this default, so the two must change together.
int g_sdkInt = 33;
bool g_sdkIntFails = false;

/// The SDK keeps at most this many lines of its own log.
constexpr std::size_t kMaxLogLines = 1000;

}  // namespace

int AndroidBuildVersion::SdkInt() {
    // A scripted failure wins over any level set; the level is kept and returned again once the
    // failure is switched off.
    if (g_sdkIntFails) throw std::runtime_error("android.os.Build$VERSION.SDK_INT could not be read");
    return g_sdkInt;
}
void AndroidBuildVersion::SetSdkInt(int level) { g_sdkInt = level; }
void AndroidBuildVersion::ScriptReadFailure(bool fails) { g_sdkIntFails = fails; }
void AndroidBuildVersion::Reset() {
    g_sdkInt = 33;
    g_sdkIntFails = false;
}

Kvol& Kvol::Instance() {
    static Kvol sdk;
    return sdk;
}

// Replaces the options as a whole, so a second call keeps nothing of the first.
void Kvol::Init(KvolInitOptions options) {
    m_options = std::move(options);
    m_appId = m_options.appId;
    m_initialized = true;
}

void Kvol::GdprShowAgreementFromFile(const std::string& appId, const std::string& filePath) {
    (void)appId;
    m_shownAgreements.push_back(filePath);
    // An earlier acceptance is tested before the script, so it wins even over `Hold` or `Error`.
    // The lambda reads the advertising flag when it runs. For example, after
    // `SetGdprAcceptedBefore(true, false)` the delegate gets `onGdprAccepted(false)`.
    if (m_gdprAccepted) {
        Deferred::Run(0, [this] { AcceptGdpr(m_gdprWithAdvertising); });
        return;
    }
    // `Hold` queues nothing, so the page stays unanswered until the script calls `AcceptGdpr` or
    // `FailGdpr`.
    switch (m_gdprAnswer) {
        case GdprAnswer::AcceptNextFrame: Deferred::Run(0, [this] { AcceptGdpr(true); }); break;
        case GdprAnswer::Error: Deferred::Run(0, [this] { FailGdpr(); }); break;
        case GdprAnswer::Hold: break;
    }
}

void Kvol::GdprUserAccepted(bool withAdvertising, bool accepted, const std::string& appId) {
    (void)appId;
    // Consent is stored here, not in `AcceptGdpr`, which only tells the delegate. A client that
    // does not report back is therefore answered by the script again at the next showing.
    m_gdprAccepted = accepted;
    m_gdprWithAdvertising = withAdvertising;
}

void Kvol::AcceptGdpr(bool withAdvertising) {
    // Copy: the delegate may replace itself.
    const auto callback = m_gdprDelegate.onGdprAccepted;
    if (callback) callback(withAdvertising);
}

void Kvol::FailGdpr() {
    const auto callback = m_gdprDelegate.onGdprError;
    if (callback) callback();
}

void Kvol::AppsFlyerSetDelegate(AppsFlyerDelegate delegate) { m_appsFlyer = std::move(delegate); }

void Kvol::QuellonSetAttributionListener(std::function<void(const QuellonAttribution&)> listener) {
    m_quellonListener = std::move(listener);
}

void Kvol::DeliverConversionData(const SdkMap& data) {
    const auto callback = m_appsFlyer.onConversionDataSuccess;
    if (callback) callback(data);
}

void Kvol::DeliverAppOpenAttribution(const SdkMap& data) {
    const auto callback = m_appsFlyer.onAppOpenAttribution;
    if (callback) callback(data);
}

void Kvol::DeliverAttribution(const std::string& deeplink, bool offMainThread) {
    const auto listener = m_quellonListener;
    if (!listener) return;
    const QuellonAttribution attribution{deeplink};
    if (!offMainThread) {
        listener(attribution);
        return;
    }
    // Capturing by reference works because the join keeps these locals alive until the listener is
    // done. The caller is blocked meanwhile, so a listener that waits for the calling thread would
    // deadlock.
    std::thread thread([&] { listener(attribution); });
    thread.join();
}

void Kvol::CreateNotificationChannelGroup(const std::string& id, const std::string& name) {
    m_groups.push_back(NotificationChannelGroup{id, name});
}

void Kvol::CreateNotificationChannel(const std::string& id, const std::string& name, const std::string& description,
                                     bool vibrate, bool lights, const std::string& groupId,
                                     NotificationImportance importance) {
    m_channels.push_back(NotificationChannel{id, name, description, vibrate, lights, groupId, importance});
}

void Kvol::SetNotificationCenterDelegate(NotificationCenterDelegate delegate) {
    m_notificationDelegate = std::move(delegate);
}

void Kvol::DeliverNotification(const Notification& notification, bool clicked, bool offMainThread) {
    // Copied, so the handler may replace the delegate while it runs.
    const auto callback =
        clicked ? m_notificationDelegate.onNotificationClick : m_notificationDelegate.onNotificationReceived;
    if (!callback) return;
    if (!offMainThread) {
        callback(notification);
        return;
    }
    std::thread thread([&] { callback(notification); });
    thread.join();
}

void Kvol::GetUDID(std::function<void(const std::string&)> handler) {
    // Counted before the test below, so requests that get no answer are included.
    ++m_udidRequests;
    if (m_udid.empty() || !handler) return;
    // The identifier is copied now: a `SetUdid` made before the answer arrives affects later
    // requests only.
    Deferred::Run(0, [udid = m_udid, handler = std::move(handler)] { handler(udid); });
}

void Kvol::AddPurchase(const Store::Product& product) {
    // A product without a definition adds an empty entry, which keeps one entry for each call.
    m_purchaseMetrics.push_back(product.definition ? product.definition->id : std::string());
}

void Kvol::RunOnMainThread(std::function<void()> action) { Engine::MainThread::Post(std::move(action)); }

std::string Kvol::SerializeJson(const SdkMap& map) {
    // Starts as an object because a default JSON value is null: an empty map gives `{}` and not
    // `null`. Keys come out in the map's sorted order.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Not a structured binding: clang 14 cannot capture one in the lambda.
    for (const auto& entry : map) {
        const auto& key = entry.first;
        // Each alternative keeps its JSON type: the integer 5 is written as 5, the text "5" with
        // quotes, and a null pointer as null.
        std::visit([&](const auto& v) { object[key] = v; }, entry.second);
    }
    return object.dump();
}

void Kvol::Log(const std::string& line) {
    std::lock_guard lock(m_logMutex);
    // Makes room before adding, so the log stays within 1000 lines: at 1000 the oldest goes and
    // the new one takes its place.
    if (m_log.size() >= kMaxLogLines) m_log.erase(m_log.begin());
    m_log.push_back(line);
}

std::vector<std::string> Kvol::LogLines() const {
    std::lock_guard lock(m_logMutex);
    // Returned as a copy, made under the lock; a reference would be read after the lock had gone.
    return m_log;
}

void Kvol::AddLocalNotification(LocalNotification notification) {
    // Logged first, since the move below gives the identifier away.
    Log("local notification " + notification.content.identifier);
    m_localNotifications.push_back(std::move(notification));
}

// Answers already queued are not withdrawn here. A pending agreement answer looks up the delegate
// when it runs and finds it empty, while a pending `GetUDID` answer holds its own handler and
// still calls it.
void Kvol::Reset() {
    m_initialized = false;
    m_appId.clear();
    m_options = KvolInitOptions{};
    m_userId.clear();
    m_gdprDelegate = GdprDelegate{};
    m_gdprOnlyForEu = true;
    m_gdprAccepted = false;
    m_gdprWithAdvertising = false;
    m_gdprAnswer = GdprAnswer::AcceptNextFrame;
    m_shownAgreements.clear();
    m_appsFlyer = AppsFlyerDelegate{};
    m_quellonListener = nullptr;
    m_groups.clear();
    m_channels.clear();
    m_notificationDelegate = NotificationCenterDelegate{};
    m_udid = "kvol-device-0001";
    m_appsFlyerId = kDefaultAppsFlyerId;
    m_advertisingIdentifier = kDefaultAdvertisingIdentifier;
    m_udidRequests = 0;
    m_localNotifications.clear();
    m_integrationChecks = 0;
    m_purchaseMetrics.clear();
    // Only the log needs the lock; the fields above belong to the main thread.
    std::lock_guard lock(m_logMutex);
    m_log.clear();
}

}  // namespace Platform::Publisher
