#pragma once
// Stand-in of the Facebook SDK: initialisation, log-in with read permissions, the access token,
// the Graph API's friends pages and app activation. Tests script each answer; by default every
// log-in succeeds with the asked permissions and a fresh random token, so the client runs on one
// machine without Facebook.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/social/Deferred.h"

namespace Platform {

/// The current access token. `TokenString` is a secret.
struct FacebookAccessToken {
    std::string TokenString;
    std::string UserId;
    std::vector<std::string> Permissions;
};

struct FacebookLoginResult {
    std::string Error;  ///< empty unless failed
    bool Cancelled = false;
    std::optional<FacebookAccessToken> AccessToken;  ///< set on success
};

struct FacebookRefreshResult {
    std::string Error;  ///< empty unless failed
};

struct FacebookFriend {
    std::string Id;
    std::string Name;
};

/// One page of the Graph API's "me/friends": the friends who play the game.
struct FacebookFriendsPage {
    std::string Error;  ///< empty unless failed
    std::vector<FacebookFriend> Friends;
    std::string NextCursor;  ///< empty on the last page
};

/// The SDK of the process. Main thread only; every callback runs in a later frame.
class FacebookSdk final {
public:
    static FacebookSdk& Instance();

    /// The application id (a setting of the build).
    void SetAppId(std::string appId) { m_appId = std::move(appId); }
    [[nodiscard]] const std::string& AppId() const { return m_appId; }

    void Init(std::function<void()> onInitComplete);
    [[nodiscard]] bool IsInitialized() const { return m_initialized; }
    void ActivateApp() { ++m_activations; }
    [[nodiscard]] int Activations() const { return m_activations; }

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const FacebookLoginResult&)> callback);
    void LogOut();
    [[nodiscard]] bool IsLoggedIn() const { return m_token.has_value(); }
    /// Null when logged out.
    [[nodiscard]] const FacebookAccessToken* CurrentAccessToken() const { return m_token ? &*m_token : nullptr; }
    void RefreshCurrentAccessToken(std::function<void(const FacebookRefreshResult&)> callback);

    /// Friends after `cursor` (empty: the first page).
    void GetFriendsPage(const std::string& cursor, std::function<void(const FacebookFriendsPage&)> callback);

    /// One app request as the SDK's request dialog received it (no recipients, data or title).
    struct AppRequestRecord {
        std::string message;
        std::vector<std::string> filters;
    };
    /// Opens the SDK's app-request dialog; the stand-in records the request.
    void AppRequest(std::string message, std::vector<std::string> filters) {
        m_appRequests.push_back(AppRequestRecord{std::move(message), std::move(filters)});
    }
    [[nodiscard]] const std::vector<AppRequestRecord>& AppRequests() const { return m_appRequests; }

    // Script (tests and tools) -------------------------------------------------------------
    struct LogInScript {
        SocialOutcome outcome = SocialOutcome::Succeed;
        double delaySeconds = 0;
        std::string error = "Facebook log-in failed";
        /// Granted permissions; empty grants what was asked.
        std::vector<std::string> grantedPermissions;
    };
    /// How the next log-ins end (kept until changed).
    void ScriptLogIn(LogInScript script) { m_logInScript = std::move(script); }
    struct RefreshScript {
        bool keepLoggedIn = true;  ///< false: the refresh leaves the SDK logged out
        std::string error;
        double delaySeconds = 0;
    };
    void ScriptRefresh(RefreshScript script) { m_refreshScript = std::move(script); }
    /// Logs in at once with `token` (a stored session of an earlier run).
    void SetLoggedIn(FacebookAccessToken token) { m_token = std::move(token); }
    void SetFriends(std::vector<FacebookFriend> friends, std::size_t pageSize = 25);
    void ScriptFriendsError(std::string error) { m_friendsError = std::move(error); }
    [[nodiscard]] int LogInCount() const { return m_logInCount; }
    [[nodiscard]] const std::vector<std::string>& LastRequestedPermissions() const { return m_lastPermissions; }

    /// Back to a fresh SDK: logged out, default script, pending callbacks dropped.
    void Reset();

private:
    std::string m_appId;
    bool m_initialized = false;
    int m_activations = 0;
    std::optional<FacebookAccessToken> m_token;
    LogInScript m_logInScript;
    RefreshScript m_refreshScript;
    std::vector<FacebookFriend> m_friends;
    std::size_t m_pageSize = 25;
    std::string m_friendsError;
    int m_logInCount = 0;
    std::vector<std::string> m_lastPermissions;
    std::vector<AppRequestRecord> m_appRequests;
};

}  // namespace Platform
