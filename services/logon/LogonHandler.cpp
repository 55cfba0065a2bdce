/*
 * Turns the stored log-in mode into a task that yields the game's environment. `CreateApi` picks
 * the mode; a device log-in asks the server at once, while a social one first gets a provider's
 * credential, silently if it can, and sends that. `OnLoginResponse` then completes the promise,
 * asks for a fresh credential or falls back to another mode. All steps of one attempt share a
 * `LoginParams`, whose mode changes on a fallback, so the mode that finally got the answer is the
 * one stored. Callbacks that may arrive late go through `Guard`.
 */
#include "services/logon/LogonHandler.h"

#include "platform/analytics/EngineAnalytics.h"
#include "platform/publisher/Kvol.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/json/Json.h"
#include "platform/social/FacebookSdk.h"
#include "platform/social/SignInWithApple.h"
#include "services/environment/LoginRecords.h"
#include "services/environment/Maintenance.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/environment/NeedUpdate.h"
#include "services/environment/UpdateInProcess.h"
#include "services/social/GoogleGamesManager.h"
#include "services/storage/DeviceInfo.h"
#include "services/storage/ExternalStorage.h"
#include "services/web/ResultCodes.h"
#include "services/web/WebRequest.h"

namespace Varko::Services {

using Platform::FacebookSdk;
using Platform::SignInWithApple;

const std::vector<std::string> LogonHandler::FacebookPermissions{"public_profile", "email", "user_friends"};

// The state of one log-in attempt, kept alive by the callbacks that capture it. `logonMode` is the
// mode being tried now, not necessarily the one the attempt began with. A null result in `promise`
// means the log-in failed.
struct LogonHandler::LoginParams {
    Engine::TaskCompletionSource<std::shared_ptr<IEnvironmentApi>> promise;
    std::string useServerSelectionUrl;
    std::string tag;
    LogonMode logonMode = LogonMode::Device;
    std::string languageTag;
    std::string advertisingId;
};

namespace {

constexpr const char* kLoginDeviceId = "loginDeviceId";
constexpr const char* kLoginSocialConnect = "loginSocialConnect";

// The separator goes in only once there is text: {"a", "b"} gives "a,b", while an empty first item
// leaves no leading separator.
std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += separator;
        text += item;
    }
    return text;
}

bool IsSocialMode(LogonMode mode) {
    return mode == LogonMode::Facebook || mode == LogonMode::Apple || mode == LogonMode::GoogleGames;
}

// Only the permission names are logged; the token string goes into the record and nowhere else.
std::shared_ptr<const FacebookConnect> MakeFacebookConnect(const Platform::FacebookAccessToken& token) {
    auto connect = std::make_shared<FacebookConnect>();
    connect->facebook.appId = FacebookSdk::Instance().AppId();
    connect->facebook.accessToken = token.TokenString;
    Engine::Log::Info("Facebook permissions: " + Join(token.Permissions, ","));
    return connect;
}

}  // namespace

// Wraps a callback so that it does nothing once `m_alive` is released with the handler, which is
// what lets the wrapped code capture a plain `this`. The check does not keep the handler alive
// while the callback runs, so both must happen on one thread. Results are dropped, so it fits only
// callbacks that return nothing.
template <typename F>
auto LogonHandler::Guard(F work) {
    return [alive = std::weak_ptr<bool>(m_alive), work = std::move(work)](auto&&... args) {
        if (alive.expired()) return;
        work(std::forward<decltype(args)>(args)...);
    };
}

// The two ids are kept as functions and asked for at each request, so a value that becomes
// available after construction is still sent.
LogonHandler::LogonHandler(ExternalStorage& storage, GoogleGames::GoogleGamesManager& manager)
    : externalStorage(storage),
      googleGamesManager(manager),
      m_attributionId([] { return Platform::Publisher::Kvol::Instance().AppsFlyerId(); }),
      m_analyticsUserId([] { return Platform::EngineAnalytics::UserId(); }) {}

LogonHandler::~LogonHandler() = default;

// Each mode has its own flag under this key: `SetLoginResult` writes 1, a failed social log-in
// writes 0. The flags of several modes can be set at once; `LogonModeKey` tells which one is
// current.
std::string LogonHandler::GetLogonKey(LogonMode mode) { return LogonKeyPrefix + ToString(mode); }

LogonHandler::EnvironmentTask LogonHandler::CreateApi(std::string url, std::string tag, std::string languageTag,
                                                      std::string advertisingId) {
    LogonMode mode = externalStorage.GetEnumValue<LogonMode>(LogonModeKey);
    // A stored device mode is raised to Google Games where that is supported. If
    // `IsDebugResetProfile` is set, this call stays with the device log-in and switches the
    // setting off.
    if (mode == LogonMode::Device && googleGamesManager.IsLoginSupported()) {
        auto& login = googleGamesManager.GoogleGamesLogin();
        if (login.IsDebugResetProfile()) {
            login.DisableDebugResetProfile();
        } else {
            mode = LogonMode::GoogleGames;
        }
    }
    Engine::Log::InfoF("[LogonHandler] [CreateApi] LogonMode: {0}", ToString(mode));
    auto params = std::make_shared<LoginParams>();
    params->useServerSelectionUrl = std::move(url);
    params->tag = std::move(tag);
    params->logonMode = mode;
    params->languageTag = std::move(languageTag);
    params->advertisingId = std::move(advertisingId);
    EnvironmentTask task = params->promise.GetTask();
    switch (mode) {
        case LogonMode::Device: StartDeviceLogin(params); break;
        case LogonMode::Facebook:
        case LogonMode::Apple:
        case LogonMode::GoogleGames: StartSocialLogin(params); break;
        // A stored number that matches none of the modes above still leads to a log-in.
        default: StartFallbackLogin(params); break;
    }
    return task;
}

// Needs no log-in: the task is already complete, and the stored mode and flags stay as they are.
LogonHandler::EnvironmentTask LogonHandler::CreateApi(std::string address, std::int32_t port) {
    return EnvironmentTask::FromResult(std::make_shared<MobileEnvironmentApi>(std::move(address), port));
}

// Fills the part shared by device and social requests; the social ones add their `socialConnect`
// afterwards.
void LogonHandler::FillLoginRequestBase(const Params& params, LoginRequestBase& request) {
    request.mobilePlatform = DeviceInfo::Platform;
    request.deviceId = DeviceInfo::DeviceId(externalStorage);
    request.languageTag = params->languageTag;
    request.gameLang = params->languageTag;
    request.clientTag = params->tag;
    const std::int64_t offsetMs = Engine::Time::LocalUtcOffsetTicks() / Engine::Time::TicksPerMillisecond;
    // Clamped while still 64 bits wide, so the narrowing cast cannot wrap. Two hours ahead of UTC
    // gives 7200000.
    request.timezone.offsetMs = static_cast<std::int32_t>(std::clamp<std::int64_t>(offsetMs, INT32_MIN, INT32_MAX));
    // An unset function sends an empty id instead of throwing; the analytics id below works the
    // same way.
    request.appsflyer.deviceId = m_attributionId ? m_attributionId() : std::string();
    request.appsflyer.advertisingId = params->advertisingId;
    request.analyticsUserId = m_analyticsUserId ? m_analyticsUserId() : std::string();
}

void LogonHandler::StartDeviceLogin(const Params& params) {
    // Needed when a social log-in fell back to here: otherwise `SetLoginResult` would store the
    // mode that failed.
    params->logonMode = LogonMode::Device;
    Engine::Log::Info("[LogonHandler] [StartDeviceLogin](loginDeviceId) Use " + params->useServerSelectionUrl);
    LoginRequestBase request;
    FillLoginRequestBase(params, request);
    const WebRequest<LoginRequestBase, LoginResponse> method(params->useServerSelectionUrl, kLoginDeviceId, false);
    // `request` is a local, so `Perform` must have finished reading it when it returns; only
    // `params` lives on in the callback.
    method.Perform(&request, Guard([this, params](const std::string& status, const LoginResponse* reply,
                                                  const std::string& failure) {
                       OnLoginResponse(params, status, reply, failure, false);
                   }));
}

void LogonHandler::StartSocialLogin(const Params& params) {
    // Both lambdas use `this` without a guard of their own, because `SocialLogin` runs them only
    // from inside guarded callbacks. Keep that in mind when adding another path that calls them.
    SocialLogin(
        params->logonMode,
        [this, params](std::shared_ptr<const SocialConnect> connect, bool alreadySignedIn) {
            StartTokenLogin(params, connect, alreadySignedIn);
        },
        [this, params](const std::string& error) { OnSocialLoginError(params, error); });
}

// Tries the silent check first and asks the player to sign in only when it yields no record. The
// flag given to `onSuccess` is true for the silent case; `OnLoginResponse` later uses it to decide
// whether an interactive sign-in is still worth trying.
void LogonHandler::SocialLogin(LogonMode mode, SocialSuccess onSuccess, SocialError onError) {
    IsLoggedIn(mode, Guard([this, mode, onSuccess, onError](std::shared_ptr<const SocialConnect> connect) {
                   if (connect) {
                       if (onSuccess) onSuccess(std::move(connect), true);
                       return;
                   }
                   RequestToken(
                       mode,
                       [onSuccess](std::shared_ptr<const SocialConnect> record, bool) {
                           if (onSuccess) onSuccess(std::move(record), false);
                       },
                       onError);
               }));
}

// Passes on a record when the provider still knows the player, else null. The callback can run
// before this method returns, for instance when no Apple user id or Facebook token is there, so
// callers must not count on a later frame.
void LogonHandler::IsLoggedIn(LogonMode mode, std::function<void(std::shared_ptr<const SocialConnect>)> callback) {
    switch (mode) {
        case LogonMode::GoogleGames:
            googleGamesManager.GoogleGamesLogin().CheckLogin(
                [callback](std::shared_ptr<const GoogleGamesConnect> connect) { callback(std::move(connect)); });
            return;
        case LogonMode::Apple: {
            const std::string userId = externalStorage.GetString(UserIdKey, {});
            if (userId.empty()) {
                callback(nullptr);
                return;
            }
            // The stored id alone is not enough, since the player may have withdrawn the
            // authorisation since. The record made here holds just the id; the name parts come
            // only with an interactive sign-in.
            SignInWithApple::Instance().GetCredentialState(userId, [userId, callback](Platform::AppleCredentialState state) {
                if (state != Platform::AppleCredentialState::Authorized) {
                    callback(nullptr);
                    return;
                }
                auto connect = std::make_shared<AppleConnect>();
                connect->apple.userId = userId;
                callback(std::move(connect));
            });
            return;
        }
        case LogonMode::Facebook: {
            auto& sdk = FacebookSdk::Instance();
            const auto* token = sdk.CurrentAccessToken();
            if (!token || token->TokenString.empty()) {
                callback(nullptr);
                return;
            }
            // The refresh result is ignored on purpose of the re-check below: log-in state and
            // token are read again from the SDK, and the `token` pointer from before the refresh
            // is not used any more.
            sdk.RefreshCurrentAccessToken([callback](const Platform::FacebookRefreshResult&) {
                auto& facebook = FacebookSdk::Instance();
                const auto* current = facebook.CurrentAccessToken();
                if (!facebook.IsLoggedIn() || !current) {
                    callback(nullptr);
                    return;
                }
                callback(MakeFacebookConnect(*current));
            });
            return;
        }
        default: callback(nullptr); return;
    }
}

// Starts the provider's interactive sign-in and reports through exactly one of the two callbacks
// for each answer handled here. The flag passed to `onSuccess` is false, as the record is fresh.
void LogonHandler::RequestToken(LogonMode mode, SocialSuccess onSuccess, SocialError onError) {
    // The SDKs answer later; by then this handler may be gone (a restart).
    const auto fail = Guard([onError](const std::string& error) {
        if (onError) onError(error);
    });
    const auto succeed = Guard([onSuccess](std::shared_ptr<const SocialConnect> connect) {
        if (onSuccess) onSuccess(std::move(connect), false);
    });
    switch (mode) {
        case LogonMode::Facebook:
            FacebookSdk::Instance().LogInWithReadPermissions(
                FacebookPermissions, [fail, succeed](const Platform::FacebookLoginResult& result) {
                    const auto& sdk = FacebookSdk::Instance();
                    if (!result.Error.empty() || result.Cancelled || !sdk.IsLoggedIn() || !result.AccessToken) {
                        // The SDK's own error text wins, then a cancel; "Not logged in" covers a
                        // result that reports neither but still lacks a session or token.
                        fail(!result.Error.empty() ? result.Error : result.Cancelled ? "Cancelled" : "Not logged in");
                        return;
                    }
                    succeed(MakeFacebookConnect(*result.AccessToken));
                });
            return;
        case LogonMode::Apple:
            // Guarded separately although `fail` and `succeed` already are, because the body
            // itself writes to `externalStorage` before it reaches them.
            SignInWithApple::Instance().Login(Guard([this, fail, succeed](const Platform::AppleSignInResult& result) {
                if (!result.Success) {
                    Engine::Log::Info("[LogonHandler] [RequestAppleToken] Error: " + result.Error);
                    fail(result.Error);
                    return;
                }
                // The user id is all the back end gets of this account: keep it out of the log.
                Engine::Log::Info("[LogonHandler] [RequestAppleToken] userId: (" + std::to_string(result.UserId.size()) +
                                  " chars), givenName: " + result.Name.GivenName +
                                  ", familyName: " + result.Name.FamilyName);
                // Stored so that later starts can check the credential state silently, without a
                // new sign-in.
                externalStorage.SetString(UserIdKey, result.UserId);
                auto connect = std::make_shared<AppleConnect>();
                connect->apple.userId = result.UserId;
                auto& name = connect->apple.personNameComponents;
                name.givenName = result.Name.GivenName;
                name.middleName = result.Name.MiddleName;
                name.familyName = result.Name.FamilyName;
                name.namePrefix = result.Name.NamePrefix;
                name.nameSuffix = result.Name.NameSuffix;
                name.nickname = result.Name.Nickname;
                succeed(std::move(connect));
            }));
            return;
        case LogonMode::GoogleGames:
            googleGamesManager.GoogleGamesLogin().RequestGoogleGamesAuthCode(
                [succeed](std::shared_ptr<const GoogleGamesConnect> connect) { succeed(std::move(connect)); }, fail);
            return;
        default:
            // Runs inside the call, not later; during a log-in it leads to the fallback like any
            // other sign-in error.
            fail(Engine::Format("[LogonHandler] [SocialLogin] Invalid logon mode {0}", ToString(mode)));
            return;
    }
}

// Sends the credential in the request type that belongs to its provider. `alreadySignedIn` is only
// carried along to `OnLoginResponse`.
void LogonHandler::StartTokenLogin(const Params& params, const std::shared_ptr<const SocialConnect>& connect,
                                   bool alreadySignedIn) {
    auto respond = Guard([this, params, alreadySignedIn](const std::string& status, const LoginResponse* reply,
                                                         const std::string& failure) {
        OnLoginResponse(params, status, reply, failure, alreadySignedIn);
    });
    const std::string& url = params->useServerSelectionUrl;
    const WebRequest<LoginRequestBase, LoginResponse> method(url, kLoginSocialConnect, false);
    // A cast of a null `connect` gives null too, so a missing record ends in the last branch
    // below.
    const auto* facebook = dynamic_cast<const FacebookConnect*>(connect.get());
    const auto* apple = dynamic_cast<const AppleConnect*>(connect.get());
    const auto* googleGames = dynamic_cast<const GoogleGamesConnect*>(connect.get());
    // Mode and record type must both fit, so one provider's credential is never sent under another
    // mode.
    if (params->logonMode == LogonMode::Facebook && facebook) {
        LoginRequestFacebook request;
        FillLoginRequestBase(params, request);
        request.socialConnect = *facebook;
        Engine::Log::Info("[LogonHandler] [StartTokenLogin] Use " + url);
        method.Perform(&request, respond);
    } else if (params->logonMode == LogonMode::Apple && apple) {
        LoginRequestApple request;
        FillLoginRequestBase(params, request);
        request.socialConnect = *apple;
        Engine::Log::Info("[LogonHandler] [StartTokenLogin] Use " + url);
        method.Perform(&request, respond);
    } else if (params->logonMode == LogonMode::GoogleGames && googleGames) {
        LoginRequestGoogleGames request;
        FillLoginRequestBase(params, request);
        request.socialConnect = *googleGames;
        Engine::Log::Info("[LogonHandler][StartTokenLogin] Use " + url);
        method.Perform(&request, respond);
    } else {
        Engine::Log::WarningF("[LogonHandler] [StartTokenLogin] Failed logonMode: {0}", ToString(params->logonMode));
        // Ends the attempt without a fallback and without touching the stored settings.
        params->promise.TrySetResult(nullptr);
    }
}

void LogonHandler::OnSocialLoginError(const Params& params, const std::string& error) {
    Engine::Log::WarningF("[LogonHandler] [OnSocialLoginError] login to {0} failed: {1}", ToString(params->logonMode),
                          error);
    // Must come before the fallback, which starts Apple whenever its flag is set. If Apple itself
    // failed and kept the flag, the two methods would call each other again and again.
    externalStorage.SetInt(GetLogonKey(params->logonMode), 0);
    StartFallbackLogin(params);
}

// Prefers Apple if it worked before, else uses the device. Example: Facebook fails while Apple's
// flag is 1, so Apple is tried; if that fails too, its flag becomes 0 and the next call here
// starts the device log-in.
void LogonHandler::StartFallbackLogin(const Params& params) {
    if (externalStorage.GetInt(GetLogonKey(LogonMode::Apple), 0) != 0) {
        params->logonMode = LogonMode::Apple;
        StartSocialLogin(params);
    } else {
        StartDeviceLogin(params);
    }
}

// Decides how an attempt goes on after the server's answer. `response` may be null; E_OK without a
// reply matches none of the special cases and ends as a failed log-in with a null result.
void LogonHandler::OnLoginResponse(const Params& params, const std::string& status, const LoginResponse* response,
                                   const std::string& failure, bool alreadySignedIn) {
    Engine::Log::Info("[LogonHandler] [OnLoginResponse] Result: " + status);
    // Used only for the warning below; the branches further down compare the status themselves.
    const bool known = status == ResultCodes::E_OK || status == ResultCodes::E_MAINTENANCE ||
                       status == ResultCodes::E_UPDATE_IN_PROCESS || status == ResultCodes::E_NEED_UPDATE;
    if (!known) {
        Engine::Log::Warning("[LogonHandler] [OnLoginResponse] Failed: " + status + ". \nWith Message: " + failure);
    }
    try {
        if (status == ResultCodes::E_OK && response) {
            std::string missing;
            if (!MobileEnvironmentApi::IsCorrect(*response, &missing)) {
                // Names what is missing: the reply itself holds the player's log-in token.
                Engine::Log::Error("[LogonHandler] [OnLoginResponse] Response E_OK, but response has not correct "
                                   "format:\nmissing " +
                                   missing);
                SetLoginResult(params, nullptr);
                return;
            }
            std::shared_ptr<IEnvironmentApi> environment;
            try {
                environment = std::make_shared<MobileEnvironmentApi>(*response);
            } catch (const std::exception& e) {
                // The environment cannot be built from this reply: a failed log-in, settings kept.
                Engine::Log::Warning(std::string("[LogonHandler] [OnLoginResponse] Failed: ") + ResultCodes::E_ERROR +
                                     ". \nWith Message: " + e.what());
                params->promise.TrySetResult(nullptr);
                return;
            }
            SetLoginResult(params, std::move(environment));
        } else if (status == ResultCodes::E_MAINTENANCE) {
            // The three service states give an environment object too, so the caller gets a
            // non-null result and the mode is stored as after a normal log-in.
            SetLoginResult(params, std::make_shared<Maintenance>());
        } else if (status == ResultCodes::E_UPDATE_IN_PROCESS) {
            SetLoginResult(params, std::make_shared<UpdateInProcess>());
        } else if (status == ResultCodes::E_NEED_UPDATE) {
            // Without a reply to read, the object is built from an empty string.
            SetLoginResult(params, response ? std::make_shared<NeedUpdate>(*response) : std::make_shared<NeedUpdate>(""));
        } else if (status == ResultCodes::E_SOCIAL_CONNECT_PAYLOAD_ERROR && IsSocialMode(params->logonMode)) {
            if (alreadySignedIn) {
                // The silent sign-in's data was stale: one interactive sign-in, one more try.
                RequestToken(
                    params->logonMode,
                    [this, params](std::shared_ptr<const SocialConnect> connect, bool) {
                        // Passing false is what limits the retries: a second payload error for
                        // this credential takes the branch below and falls back instead of asking
                        // the player again.
                        StartTokenLogin(params, connect, false);
                    },
                    [this, params](const std::string& error) { OnSocialLoginError(params, error); });
            } else {
                // Cleared first for the same reason as in `OnSocialLoginError`: a rejected Apple
                // credential must not be picked again by the fallback.
                externalStorage.SetInt(GetLogonKey(params->logonMode), 0);
                StartFallbackLogin(params);
            }
        } else {
            params->promise.TrySetResult(nullptr);
        }
    } catch (const std::exception& e) {
        // Whatever went wrong, the start-up must not wait for ever.
        Engine::Log::Error(std::string("[LogonHandler] [OnLoginResponse] ") + e.what());
        params->promise.TrySetResult(nullptr);
    }
}

// Settings are written before the promise completes, so code that runs on completion and asks, for
// example, `IsFacebookLoggedIn` already sees the new mode.
void LogonHandler::SetLoginResult(const Params& params, std::shared_ptr<IEnvironmentApi> result) {
    externalStorage.SetEnumValue(LogonModeKey, params->logonMode);
    externalStorage.SetInt(GetLogonKey(params->logonMode), 1);
    params->promise.TrySetResult(std::move(result));
}

// Needs the flag and the current mode together: a flag of 1 left from an earlier Facebook log-in
// counts as false while the stored mode is Device. The SDK is not asked.
bool LogonHandler::IsFacebookLoggedIn() {
    return externalStorage.GetInt(GetLogonKey(LogonMode::Facebook), 0) > 0 &&
           externalStorage.GetEnumValue<LogonMode>(LogonModeKey) == LogonMode::Facebook;
}

// Looks at the flag and the saved user id but not at the current mode, so it can be true while
// another mode is in use. `CheckAppleLoggedIn` also asks the provider.
bool LogonHandler::IsAppleLoggedIn() {
    return externalStorage.GetInt(GetLogonKey(LogonMode::Apple), 0) != 0 &&
           !externalStorage.GetString(UserIdKey, {}).empty();
}

// The stored flag tells of an earlier success, the manager of the present session; both are
// needed.
bool LogonHandler::IsGoogleGamesLoggedIn() {
    return externalStorage.GetInt(GetLogonKey(LogonMode::GoogleGames), 0) != 0 && googleGamesManager.IsLoggedIn();
}

// Without a flag or user id the callback gets false before this method returns; otherwise it waits
// for the provider's answer. It needs no `Guard`, because the lambda captures only the callback.
void LogonHandler::CheckAppleLoggedIn(std::function<void(bool)> callback) {
    const std::string userId = externalStorage.GetString(UserIdKey, {});
    if (externalStorage.GetInt(GetLogonKey(LogonMode::Apple), 0) == 0 || userId.empty()) {
        if (callback) callback(false);
        return;
    }
    SignInWithApple::Instance().GetCredentialState(userId, [callback](Platform::AppleCredentialState state) {
        if (callback) callback(state == Platform::AppleCredentialState::Authorized);
    });
}

bool LogonHandler::HasFriendsPermission() const {
    const auto& sdk = FacebookSdk::Instance();
    const auto* token = sdk.CurrentAccessToken();
    if (!sdk.IsLoggedIn() || !token) return false;
    // Reads the permissions of the SDK's current token, so the answer follows a new sign-in
    // without anything being stored here.
    return std::find(token->Permissions.begin(), token->Permissions.end(), "user_friends") != token->Permissions.end();
}

// Repeats the Facebook sign-in with the full permission list, but only for a signed-in player
// whose token lacks the friends permission. Stored mode and flags are not changed.
void LogonHandler::AddFriendsPermission() {
    auto& sdk = FacebookSdk::Instance();
    const auto* token = sdk.CurrentAccessToken();
    if (sdk.IsLoggedIn() && token && !HasFriendsPermission()) {
        sdk.LogInWithReadPermissions(FacebookPermissions, Guard([this](const Platform::FacebookLoginResult& result) {
            if (!result.Error.empty() || result.Cancelled || !FacebookSdk::Instance().IsLoggedIn() ||
                !result.AccessToken) {
                Engine::Log::Error("[LogonHandler][AddFriendsPermission] Not logged in");
                return;
            }
            Engine::Json::Value permissions = Engine::Json::Value::array();
            for (const auto& permission : result.AccessToken->Permissions) permissions.push_back(permission);
            Engine::Log::Info("[LogonHandler][AddFriendsPermission] logged in " + Engine::Json::Dump(permissions));
            // Raised after a completed sign-in whatever permissions came back, so a listener that
            // depends on the friends permission asks `HasFriendsPermission`.
            FriendsPermissionAddedEvent.Invoke();
        }));
        return;
    }
    // The two values are the session and the token; "True True" therefore means that the
    // permission was already there.
    Engine::Log::WarningF("[LogonHandler][AddFriendsPermission] cant add friends permission {0} {1}",
                          sdk.IsLoggedIn() ? "True" : "False", token ? "True" : "False");
}

}  // namespace Varko::Services
