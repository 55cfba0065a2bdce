#pragma once
// The log-on to the web back end: device or social identity in, environment out.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/routines/Task.h"
#include "services/environment/IEnvironmentApi.h"
#include "services/environment/LogonMode.h"
#include "services/web/WebRecords.h"

namespace Varko::GoogleGames {
class GoogleGamesManager;
}

namespace Varko::Services {

class ExternalStorage;
struct LoginRequestBase;
struct LoginResponse;

/// Logs the client on through the server-selection endpoint and remembers between runs which
/// way the player logged on ("LogonHandler.LogonMode", one flag per mode).
///
/// `CreateApi` completes with a `MobileEnvironmentApi`, `Maintenance`, `UpdateInProcess` or
/// `NeedUpdate`, or with null for every failure (transport, unparsable reply, "E_ERROR", a reply
/// the environment cannot be built from); the caller shows the matching pop-up. A social sign-in
/// that fails or is cancelled never ends the log-on: it switches that mode's flag off and falls
/// back to Sign in with Apple (when its flag is set) or to the device account.
///
/// No log line carries the log-in token, a social access token, an auth code, the device id or
/// the Apple user id. Main thread only; every completion runs on the main thread.
class LogonHandler final {
public:
    static constexpr const char* LogonModeKey = "LogonHandler.LogonMode";
    static constexpr const char* UserIdKey = "LogonHandler.UserId";
    static constexpr const char* LogonKeyPrefix = "LogonHandler.Logon.";
    /// The Facebook read permissions asked for, in order.
    static const std::vector<std::string> FacebookPermissions;

    using EnvironmentTask = Engine::Task<std::shared_ptr<IEnvironmentApi>>;
    using SocialSuccess = std::function<void(std::shared_ptr<const SocialConnect>, bool alreadySignedIn)>;
    using SocialError = std::function<void(const std::string&)>;

    LogonHandler(ExternalStorage& externalStorage, GoogleGames::GoogleGamesManager& googleGamesManager);
    ~LogonHandler();
    LogonHandler(const LogonHandler&) = delete;
    LogonHandler& operator=(const LogonHandler&) = delete;

    /// The log-on against `useServerSelectionUrl` (a setting of the build).
    [[nodiscard]] EnvironmentTask CreateApi(std::string useServerSelectionUrl, std::string tag, std::string languageTag,
                                            std::string advertisingId);
    /// A completed task with the environment of a fixed game server (stored connection
    /// parameters): every web method a dummy.
    [[nodiscard]] EnvironmentTask CreateApi(std::string address, std::int32_t port);

    /// The account data of a social mode, without logging on to the back end: the silent check
    /// first (`alreadySignedIn` true), then the interactive sign-in (false).
    void SocialLogin(LogonMode mode, SocialSuccess onSuccess, SocialError onError);

    [[nodiscard]] static std::string GetLogonKey(LogonMode mode);
    [[nodiscard]] bool IsFacebookLoggedIn();
    [[nodiscard]] bool IsAppleLoggedIn();
    [[nodiscard]] bool IsGoogleGamesLoggedIn();
    void CheckAppleLoggedIn(std::function<void(bool)> callback);
    [[nodiscard]] bool HasFriendsPermission() const;
    /// Asks Facebook again for the read permissions when "user_friends" is missing; on success
    /// raises `FriendsPermissionAddedEvent`, on which the friends list reloads.
    void AddFriendsPermission();
    Engine::Event<> FriendsPermissionAddedEvent;

    /// Sources of the request's outside ids: the attribution SDK's install id (from the
    /// publisher services SDK) and the engine analytics' user id. Both read their SDK unless
    /// replaced.
    void SetAttributionIdSource(std::function<std::string()> source) { m_attributionId = std::move(source); }
    void SetAnalyticsUserIdSource(std::function<std::string()> source) { m_analyticsUserId = std::move(source); }

private:
    struct LoginParams;
    using Params = std::shared_ptr<LoginParams>;

    void StartDeviceLogin(const Params& params);
    void StartSocialLogin(const Params& params);
    void StartTokenLogin(const Params& params, const std::shared_ptr<const SocialConnect>& connect, bool alreadySignedIn);
    void StartFallbackLogin(const Params& params);
    void OnSocialLoginError(const Params& params, const std::string& error);
    void OnLoginResponse(const Params& params, const std::string& status, const LoginResponse* response,
                         const std::string& failure, bool alreadySignedIn);
    void SetLoginResult(const Params& params, std::shared_ptr<IEnvironmentApi> result);
    void RequestToken(LogonMode mode, SocialSuccess onSuccess, SocialError onError);
    void IsLoggedIn(LogonMode mode, std::function<void(std::shared_ptr<const SocialConnect>)> callback);
    void FillLoginRequestBase(const Params& params, LoginRequestBase& request);
    /// Wraps `work` so that it does nothing once this handler is gone.
    template <typename F>
    auto Guard(F work);

    ExternalStorage& externalStorage;
    GoogleGames::GoogleGamesManager& googleGamesManager;
    std::function<std::string()> m_attributionId;
    std::function<std::string()> m_analyticsUserId;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Services
