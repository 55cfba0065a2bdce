/*
 * Runs whole log-ons against a scripted backend and fake social SDKs, then checks the request
 * sent, the settings left in the store and the environment returned. The stored mode picks the
 * provider, and an empty store means Play Games; when a social sign-in fails, its flag is cleared
 * and another account, in the end the device one, is tried. Replies put in the queue are used up
 * first, after which the backend answers with a normal login. Log-ons are asynchronous, so tests
 * step frames until the task completes. The SDK fakes are process-wide and are reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/social/FacebookSdk.h"
#include "platform/social/PlayGamesPlatform.h"
#include "platform/social/SignInWithApple.h"
#include "services/environment/Maintenance.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/environment/NeedUpdate.h"
#include "services/environment/UpdateInProcess.h"
#include "services/logon/LogonHandler.h"
#include "services/social/GoogleGamesManager.h"
#include "services/storage/DeviceInfo.h"
#include "services/storage/MemoryStorage.h"
#include "tests/support/web/WebTestFixture.h"

namespace {

using namespace Varko::Services;
using Platform::FacebookSdk;
using Platform::PlayGamesPlatform;
using Platform::SignInWithApple;
using Platform::SocialOutcome;
using Varko::Testing::WebReply;
using Json = nlohmann::ordered_json;

// The three SDK objects outlive a test, so scripted answers, signed-in users and call counts would
// otherwise leak into the next one.
void ResetStandIns() {
    FacebookSdk::Instance().Reset();
    SignInWithApple::Instance().Reset();
    PlayGamesPlatform::Instance().Reset();
}

class LogonHandlerTest : public VarkoTest::WebTest {
protected:
    LogonHandlerTest() {
        // The reset has to come before SetAppId, because it clears the application id as well.
        ResetStandIns();
        FacebookSdk::Instance().SetAppId("fb-app-id");
        games.Activate();
    }
    ~LogonHandlerTest() override {
        // Destroys the handler before the SDK fakes are reset, so it is not around to react to
        // that.
        handler.reset();
        ResetStandIns();
    }

    // Steps frames until the task is done. Null can mean a timeout, a failed task or a log-on that
    // really gave null; of these, the timeout also records a test failure here.
    std::shared_ptr<IEnvironmentApi> Run(LogonHandler::EnvironmentTask task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }
    std::shared_ptr<IEnvironmentApi> LogOn() {
        return Run(handler->CreateApi(backend.SelectionUrl(), "1.2.3-test", "de-DE", "adv-id"));
    }
    /// Makes the next log-on a device log-on (without Play Games) and returns the store as it
    /// must look after a failed one.
    MemoryStorage PrepareDeviceLogOn() {
        (void)DeviceInfo::DeviceId(store);
        // The copy is taken after the device id has been created, so the snapshot and the live
        // store hold the same id and compare equal later.
        MemoryStorage expected = store;
        games.GoogleGamesLogin().ActivateDebugResetProfile();
        // The log-on uses up the reset request and leaves 0 behind even when it fails, so the
        // snapshot needs that value in advance.
        expected.SetInt("GoogleGamesManager.LogonDebugResetProfile", 0);
        return expected;
    }
    static void ExpectSameStore(const MemoryStorage& a, const MemoryStorage& b) {
        EXPECT_EQ(a.intStorage, b.intStorage);
        EXPECT_EQ(a.strStorage, b.strStorage);
    }
    std::string Mode() { return store.GetString(LogonHandler::LogonModeKey, ""); }
    // The default of -1 keeps a flag that was not written apart from one that was cleared to 0.
    int Flag(LogonMode mode) { return store.GetInt(LogonHandler::GetLogonKey(mode), -1); }

    MemoryStorage store;
    Varko::GoogleGames::GoogleGamesManager games{store, {"web-client-id", {}}};
    // Held by pointer so that a test can destroy the handler in the middle of a log-on, while the
    // store and the Play Games manager live on.
    std::unique_ptr<LogonHandler> handler = std::make_unique<LogonHandler>(store, games);
};

TEST_F(LogonHandlerTest, DeviceLogOnYieldsTheEnvironment) {
    auto environment = backend.Environment();
    environment.host = "game.local";
    // Only entries that begin with exactly "tcp:" count, and blanks around the number are ignored.
    // So "http:80" and " tcp:1" are dropped, "tcp:\t7002 " gives 7002, and the result is 7001 and
    // 7002.
    environment.ports = {"tcp:7001", "http:80", " tcp:1", "tcp:\t7002 "};
    environment.externalResourcesBaseUrl = "http://res.local";
    // The two methods named here come out as defined on the API object, while
    // HandlePaymentReceipt, which is left out, exists but is not defined.
    environment.methods = {"newsGetData", "utilDeleteAccount"};
    environment.newsIds = {"n1"};
    backend.SetLoginEnvironment(environment);
    handler->SetAttributionIdSource([] { return "install-id"; });
    handler->SetAnalyticsUserIdSource([] { return "analytics-id"; });
    // Without this, the empty store would lead to a Play Games log-on instead of a device one.
    games.GoogleGamesLogin().ActivateDebugResetProfile();

    const auto result = LogOn();
    const auto* api = dynamic_cast<MobileEnvironmentApi*>(result.get());
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->ServerAddress, "game.local");
    EXPECT_EQ(api->ServerPorts, (std::vector<std::int32_t>{7001, 7002}));
    EXPECT_EQ(api->LoginToken, backend.Environment().token);
    EXPECT_EQ(api->ExternalResourcesBaseUrl, "http://res.local");
    EXPECT_FALSE(api->PrivacyUrl.empty());
    EXPECT_EQ(api->NewsIds, std::vector<std::string>{"n1"});
    EXPECT_TRUE(api->NewsGetData->IsDefined());
    EXPECT_TRUE(api->UtilDeleteAccount->IsDefined());
    EXPECT_FALSE(api->HandlePaymentReceipt->IsDefined());
    EXPECT_EQ(api->NewsGetData->Url, backend.CallUrl());

    EXPECT_EQ(Mode(), "Device");
    EXPECT_EQ(Flag(LogonMode::Device), 1);
    // A 0 and not the default -1 shows that the reset request was stored and then used up, so the
    // next log-on is not forced to the device again.
    EXPECT_EQ(store.GetInt("GoogleGamesManager.LogonDebugResetProfile", -1), 0);
    EXPECT_TRUE(Logged("[LogonHandler] [CreateApi] LogonMode: Device"));

    const auto calls = backend.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "/select");
    EXPECT_EQ(calls[0].verb, "POST");
    EXPECT_EQ(calls[0].method, "loginDeviceId");
    const Json request = calls[0].PayloadJson();
    EXPECT_EQ(request["mobilePlatform"], "android");
    EXPECT_EQ(request["deviceId"], store.GetString(DeviceInfo::DeviceIdKey, ""));
    EXPECT_EQ(request["languageTag"], "de-DE");
    // Both language fields are filled from the one language argument of CreateApi.
    EXPECT_EQ(request["gameLang"], "de-DE");
    EXPECT_EQ(request["clientTag"], "1.2.3-test");
    EXPECT_TRUE(request["timezone"]["offsetMs"].is_number_integer());
    EXPECT_EQ(request["appsflyer"], Json({{"deviceId", "install-id"}, {"advertisingId", "adv-id"}}));
    EXPECT_EQ(request["analyticsUserId"], "analytics-id");
    EXPECT_FALSE(request.contains("socialConnect"));
}

TEST_F(LogonHandlerTest, EmptyStoreLogsOnWithPlayGames) {
    const auto result = LogOn();
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(result.get()), nullptr);
    EXPECT_EQ(Mode(), "GoogleGames");
    EXPECT_EQ(Flag(LogonMode::GoogleGames), 1);
    const auto calls = backend.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "loginSocialConnect");
    EXPECT_EQ(calls[0].verb, "POST");
    const Json connect = calls[0].PayloadJson()["socialConnect"]["googleGames"];
    EXPECT_TRUE(connect["authCode"].get<std::string>().starts_with("pg-"));
    EXPECT_EQ(connect["clientId"], "web-client-id");
    // Not signed in before: one prompted sign-in, no reuse of a code.
    EXPECT_EQ(PlayGamesPlatform::Instance().Authentications(),
              std::vector<Platform::SignInInteractivity>{Platform::SignInInteractivity::CanPromptAlways});
}

TEST_F(LogonHandlerTest, EachStatusOfTheReplyGivesItsResult) {
    struct Case {
        const char* status;
        const char* kind;  // "maintenance", "update", "need", "null"
    };
    for (const Case c : {Case{"E_MAINTENANCE", "maintenance"}, Case{"E_UPDATE_IN_PROCESS", "update"},
                         Case{"E_NEED_UPDATE", "need"}, Case{"E_ERROR", "null"},
                         Case{"E_SOCIAL_CONNECT_PAYLOAD_ERROR", "null"}, Case{"E_SOMETHING_NEW", "null"}}) {
        // The store is overwritten in place, so the handler and the Play Games manager go on
        // working with it while each case starts from empty settings.
        store = MemoryStorage();
        const MemoryStorage unchanged = PrepareDeviceLogOn();
        Json payload = {{"appDownloadUrl", "store://top"}};
        WebReply reply = WebReply::Status(c.status, "why");
        // Every case carries the download address, but it is checked just for the status that
        // demands an update.
        reply.payload = payload;
        backend.Enqueue("loginDeviceId", reply);
        const auto result = LogOn();
        const std::string kind = c.kind;
        // Error statuses, among them one that the client does not know, give null and leave the
        // settings as they were.
        if (kind == "null") {
            EXPECT_EQ(result, nullptr) << c.status;
            ExpectSameStore(store, unchanged);
            EXPECT_TRUE(Logged(std::string("[LogonHandler] [OnLoginResponse] Failed: ") + c.status +
                               ". \nWith Message: why"));
            continue;
        }
        if (kind == "maintenance") {
            EXPECT_NE(dynamic_cast<Maintenance*>(result.get()), nullptr);
        }
        if (kind == "update") {
            EXPECT_NE(dynamic_cast<UpdateInProcess*>(result.get()), nullptr);
        }
        if (kind == "need") {
            const auto* needUpdate = dynamic_cast<NeedUpdate*>(result.get());
            ASSERT_NE(needUpdate, nullptr);
            EXPECT_EQ(needUpdate->AppDownloadUrl, "store://top");
        }
        // Maintenance and update replies still count as an accepted log-on: the mode and its flag
        // are stored although the player cannot enter the game yet.
        EXPECT_EQ(Mode(), "Device") << c.status;
        EXPECT_EQ(Flag(LogonMode::Device), 1) << c.status;
        EXPECT_TRUE(Logged(std::string("[LogonHandler] [OnLoginResponse] Result: ") + c.status));
    }
}

TEST_F(LogonHandlerTest, OkReplyWithoutMethodsGivesNullButStoresTheMode) {
    Json payload = backend.LoginPayload(backend.Environment());
    // The status stays E_OK and one required part is taken out, so the reply is accepted first and
    // fails later, when the environment is built from it. That is why the mode is stored here,
    // unlike in the failures of the next test.
    payload["env"].erase("methods");
    backend.Enqueue("loginDeviceId", WebReply::Ok(payload));
    PrepareDeviceLogOn();
    EXPECT_EQ(LogOn(), nullptr);
    EXPECT_EQ(Mode(), "Device");
    EXPECT_EQ(Flag(LogonMode::Device), 1);
    EXPECT_TRUE(Logged("Response E_OK, but response has not correct format:\nmissing env.methods"));
}

TEST_F(LogonHandlerTest, FailuresEndInNullWithSettingsUnchanged) {
    Json badPort = backend.LoginPayload(backend.Environment());
    // An entry with the right prefix but no number spoils the whole reply, whereas an entry with
    // another prefix is merely skipped. The good port 7000 beside it does not help.
    badPort["user"]["profile"]["core"]["peerInfo"]["ports"] = {"tcp:7000", "tcp:seven"};
    for (const WebReply& reply : {WebReply::Malformed("{\"status\":"), WebReply::Malformed("<html>"),
                                  WebReply::HttpStatus(502), WebReply::Dropped(), WebReply::Ok(badPort)}) {
        store = MemoryStorage();
        const MemoryStorage unchanged = PrepareDeviceLogOn();
        backend.Enqueue("loginDeviceId", reply);
        EXPECT_EQ(LogOn(), nullptr) << reply.body << reply.httpStatus;
        ExpectSameStore(store, unchanged);
    }

    store = MemoryStorage();
    const MemoryStorage unchanged = PrepareDeviceLogOn();
    // Nothing listens on this port, so the connection itself fails and no HTTP reply comes back at
    // all.
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(Varko::Testing::UnusedLoopbackPort()) + "/select";
    EXPECT_EQ(Run(handler->CreateApi(nowhere, "1", "en", "")), nullptr);
    ExpectSameStore(store, unchanged);
}

TEST_F(LogonHandlerTest, StalePayloadAfterSilentSignInPromptsOnceThenFallsBack) {
    store.SetEnumValue(LogonHandler::LogonModeKey, LogonMode::Facebook);
    store.SetInt(LogonHandler::GetLogonKey(LogonMode::Facebook), 1);
    // Already logged in, so the first attempt reuses the old token without a prompt.
    FacebookSdk::Instance().SetLoggedIn({"old-token", "user", {"public_profile"}});
    backend.Enqueue("loginSocialConnect", WebReply::Status("E_SOCIAL_CONNECT_PAYLOAD_ERROR"));
    // The first stale reply leads to one interactive log-in and a second try with the new token.
    // The second stale reply ends the Facebook attempts, and the device log-on gets the backend's
    // normal answer, which makes two social calls and one device call.
    backend.Enqueue("loginSocialConnect", WebReply::Status("E_SOCIAL_CONNECT_PAYLOAD_ERROR"));

    const auto result = LogOn();
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(result.get()), nullptr);
    EXPECT_EQ(FacebookSdk::Instance().LogInCount(), 1);
    EXPECT_EQ(FacebookSdk::Instance().LastRequestedPermissions(), LogonHandler::FacebookPermissions);
    EXPECT_EQ(backend.CallCount("loginSocialConnect"), 2u);
    EXPECT_EQ(backend.CallCount("loginDeviceId"), 1u);
    EXPECT_EQ(Flag(LogonMode::Facebook), 0);
    EXPECT_EQ(Mode(), "Device");
    EXPECT_EQ(Flag(LogonMode::Device), 1);

    const auto calls = backend.Calls();
    const auto first = calls[0].PayloadJson()["socialConnect"]["facebook"];
    const auto second = calls[1].PayloadJson()["socialConnect"]["facebook"];
    EXPECT_EQ(first["appId"], "fb-app-id");
    // The retry must carry the token from the new log-in; sending the old one again could only be
    // turned down again.
    EXPECT_NE(first["accessToken"], second["accessToken"]);
}

TEST_F(LogonHandlerTest, FreshSignInAfterStalePayloadLogsOnWithIt) {
    store.SetEnumValue(LogonHandler::LogonModeKey, LogonMode::Facebook);
    FacebookSdk::Instance().SetLoggedIn({"old-token", "user", {"public_profile"}});
    // Just one stale reply is queued, so the retry after the interactive log-in gets a normal
    // answer and the Facebook mode is kept. The flag, not set beforehand, ends up as 1.
    backend.Enqueue("loginSocialConnect", WebReply::Status("E_SOCIAL_CONNECT_PAYLOAD_ERROR"));
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(LogOn().get()), nullptr);
    EXPECT_EQ(Mode(), "Facebook");
    EXPECT_EQ(Flag(LogonMode::Facebook), 1);
    EXPECT_TRUE(handler->IsFacebookLoggedIn());
}

TEST_F(LogonHandlerTest, CancelledFacebookSignInFallsBackToDeviceOrApple) {
    // The first round has no other social account to fall back on and ends at the device; in the
    // second, the Apple flag puts Apple ahead of it.
    for (const bool appleFlag : {false, true}) {
        store = MemoryStorage();
        ResetStandIns();
        // Needed again in each round, since the reset just above has cleared it.
        FacebookSdk::Instance().SetAppId("fb-app-id");
        store.SetEnumValue(LogonHandler::LogonModeKey, LogonMode::Facebook);
        store.SetInt(LogonHandler::GetLogonKey(LogonMode::Facebook), 1);
        if (appleFlag) store.SetInt(LogonHandler::GetLogonKey(LogonMode::Apple), 1);
        // The refresh leaves the SDK logged out, so the interactive log-in runs and is cancelled.
        FacebookSdk::Instance().SetLoggedIn({"old-token", "user", {}});
        FacebookSdk::Instance().ScriptRefresh({false, "", 0});
        FacebookSdk::Instance().ScriptLogIn({SocialOutcome::Cancel});
        SignInWithApple::Instance().ScriptLogin({SocialOutcome::Succeed, 0.5, "", "apple-user", {"Ann", "", "Lee"}});

        const auto result = LogOn();
        ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(result.get()), nullptr);
        EXPECT_EQ(FacebookSdk::Instance().LogInCount(), 1);
        EXPECT_EQ(Flag(LogonMode::Facebook), 0);
        EXPECT_TRUE(Logged("[LogonHandler] [OnSocialLoginError] login to Facebook failed: Cancelled"));
        if (!appleFlag) {
            EXPECT_EQ(Mode(), "Device");
            // The backend keeps its calls across both rounds, so the total of 1 holds because this
            // check runs in the first round. For the same reason the second round looks at the
            // last call.
            EXPECT_EQ(backend.CallCount("loginDeviceId"), 1u);
            continue;
        }
        EXPECT_EQ(Mode(), "Apple");
        EXPECT_EQ(store.GetString(LogonHandler::UserIdKey, ""), "apple-user");
        const auto calls = backend.Calls();
        ASSERT_FALSE(calls.empty());
        const Json apple = calls.back().PayloadJson()["socialConnect"]["apple"];
        EXPECT_EQ(apple["userId"], "apple-user");
        EXPECT_EQ(apple["personNameComponents"]["givenName"], "Ann");
        EXPECT_TRUE(handler->IsAppleLoggedIn());
    }
}

TEST_F(LogonHandlerTest, AppleSignInIsReusedWhileItsCredentialIsAuthorised) {
    store.SetEnumValue(LogonHandler::LogonModeKey, LogonMode::Apple);
    store.SetInt(LogonHandler::GetLogonKey(LogonMode::Apple), 1);
    store.SetString(LogonHandler::UserIdKey, "apple-user");
    SignInWithApple::Instance().SetCredentialState("apple-user", Platform::AppleCredentialState::Authorized);
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(LogOn().get()), nullptr);
    // With an authorised credential the stored user id is enough, and no log-in prompt is shown.
    EXPECT_EQ(SignInWithApple::Instance().LoginCount(), 0);
    EXPECT_EQ(backend.Calls().back().PayloadJson()["socialConnect"]["apple"]["userId"], "apple-user");

    bool authorised = false;
    handler->CheckAppleLoggedIn([&](bool value) { authorised = value; });
    // The answer arrives in a callback during a later frame. An answer of false would leave the
    // flag unchanged and show up as a timeout.
    ASSERT_TRUE(StepUntil([&] { return authorised; }));

    SignInWithApple::Instance().SetCredentialState("apple-user", Platform::AppleCredentialState::Revoked);
    // An optional is needed here because the expected answer is false, which a plain bool could
    // not tell apart from no answer yet.
    std::optional<bool> revoked;
    handler->CheckAppleLoggedIn([&](bool value) { revoked = value; });
    ASSERT_TRUE(StepUntil([&] { return revoked.has_value(); }));
    EXPECT_FALSE(*revoked);
}

TEST_F(LogonHandlerTest, CancelledPlayGamesPromptFallsBackAndStopsPrompting) {
    PlayGamesPlatform::Instance().ScriptAuthenticate({Platform::SignInStatus::UiSignInRequired,
                                                      Platform::SignInStatus::Canceled});
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(LogOn().get()), nullptr);
    EXPECT_EQ(Mode(), "Device");
    EXPECT_EQ(Flag(LogonMode::GoogleGames), 0);
    // The cancelled prompt is remembered: from here on Play Games is tried without asking the
    // player, as the second run shows with NoPrompt.
    EXPECT_TRUE(games.GoogleGamesLogin().IsUseSilentLogonMode());
    EXPECT_TRUE(Logged("[LogonHandler] [OnSocialLoginError] login to GoogleGames failed: Canceled"));

    // The next run signs in without a prompt; that fails too, and the device account is used.
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(LogOn().get()), nullptr);
    EXPECT_EQ(PlayGamesPlatform::Instance().Authentications().back(), Platform::SignInInteractivity::NoPrompt);
    // One device log-on for each of the two runs.
    EXPECT_EQ(backend.CallCount("loginDeviceId"), 2u);
}

TEST_F(LogonHandlerTest, NoLogLineHoldsTokenDeviceIdOrAuthCode) {
    // Play Games first (signed in already: the silent check reuses it), then a device log-on.
    PlayGamesPlatform::Instance().SetAuthenticated(true);
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(LogOn().get()), nullptr);
    // The first log-on stored the Play Games mode, so the mode is set back and the reset requested
    // to get a device log-on. The assertion on the call count below makes sure that it really took
    // place.
    store.SetEnumValue(LogonHandler::LogonModeKey, LogonMode::Device);
    games.GoogleGamesLogin().ActivateDebugResetProfile();
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(LogOn().get()), nullptr);
    ASSERT_EQ(backend.CallCount("loginDeviceId"), 1u);
    // And Facebook, with a stale payload on the first try.
    store.SetEnumValue(LogonHandler::LogonModeKey, LogonMode::Facebook);
    FacebookSdk::Instance().SetLoggedIn({"fb-old", "user", {"public_profile"}});
    backend.Enqueue("loginSocialConnect", WebReply::Status("E_SOCIAL_CONNECT_PAYLOAD_ERROR"));
    ASSERT_NE(dynamic_cast<MobileEnvironmentApi*>(LogOn().get()), nullptr);

    std::vector<std::string> secrets{backend.Environment().token, DeviceInfo::DeviceId(store), "fb-old"};
    for (const auto& call : backend.Calls()) {
        // A device call has no socialConnect part; the value is then null and both contains checks
        // are false.
        const Json connect = call.PayloadJson()["socialConnect"];
        if (connect.contains("googleGames")) secrets.push_back(connect["googleGames"]["authCode"]);
        if (connect.contains("facebook")) secrets.push_back(connect["facebook"]["accessToken"]);
    }
    // Three secrets are listed above, one auth code comes from Play Games and two access tokens
    // from Facebook, the old and the new: 3 + 1 + 2 = 6. A lower count would mean that a log-on
    // did not happen and its secret went unchecked.
    ASSERT_EQ(secrets.size(), 6u);
    const std::string text = AllLogText();
    for (const auto& secret : secrets) {
        // An empty string is found in any text, so it would look like a leak; this check reports
        // the real cause instead.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(text.find(secret), std::string::npos) << "a log line holds a secret";
    }
}

TEST_F(LogonHandlerTest, HandlerGoneBeforeTheReplyIsHarmless) {
    // The backend holds the reply back until Release, which leaves a fixed moment at which to
    // destroy the handler.
    backend.Enqueue("loginDeviceId", WebReply::Ok(backend.LoginPayload(backend.Environment())).Held());
    PrepareDeviceLogOn();
    auto task = handler->CreateApi(backend.SelectionUrl(), "1", "en", "");
    // Waits until the request has reached the backend, so the handler is destroyed during the wait
    // for a reply and not before sending.
    ASSERT_TRUE(StepUntil([&] { return backend.HeldCount() == 1; }));
    handler.reset();
    backend.Release();
    ASSERT_TRUE(StepUntil([&] { return Engine::Http::InFlightCount() == 0; }));
    // A few more frames give a late callback the chance to run and do damage before the checks.
    Step(1.0 / 30, 3);
    // The task stays open for good once its handler is gone, so code that waits on it gets neither
    // a result nor an error.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(store.GetString(LogonHandler::LogonModeKey, ""), "");
}

TEST_F(LogonHandlerTest, HandlerGoneDuringASocialSignInIsHarmless) {
    store.SetEnumValue(LogonHandler::LogonModeKey, LogonMode::Facebook);
    // The scripted log-in takes a second, so it is still running after the single step below.
    FacebookSdk::Instance().ScriptLogIn({SocialOutcome::Succeed, 1.0});
    auto task = handler->CreateApi(backend.SelectionUrl(), "1", "en", "");
    Step();
    ASSERT_EQ(FacebookSdk::Instance().LogInCount(), 1);
    handler.reset();
    // Five steps of half a second go well past the end of the log-in. Its success then finds no
    // handler, and no request is sent.
    Step(0.5, 5);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(backend.Calls().empty());
}

TEST_F(LogonHandlerTest, FixedServerEnvironmentIsReadyAtOnce) {
    // This overload takes a fixed address and port, so the task is complete on return, with no
    // frame stepped and no call to the backend.
    auto task = handler->CreateApi("10.1.1.1", 7777);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const auto* api = dynamic_cast<MobileEnvironmentApi*>(task.Result().get());
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->ServerPorts, std::vector<std::int32_t>{7777});
    EXPECT_TRUE(backend.Calls().empty());
}

TEST_F(LogonHandlerTest, FriendsPermissionIsAskedForOnlyWhenMissing) {
    int added = 0;
    handler->FriendsPermissionAddedEvent.Subscribe([&] { ++added; });
    handler->AddFriendsPermission();
    // While logged out, the request is refused with a log line and no log-in is started.
    EXPECT_TRUE(Logged("[LogonHandler][AddFriendsPermission] cant add friends permission False False"));

    // Logged in but without the friends permission: the one state in this test in which the call
    // starts a log-in.
    FacebookSdk::Instance().SetLoggedIn({"fb-token", "user", {"public_profile"}});
    EXPECT_FALSE(handler->HasFriendsPermission());
    handler->AddFriendsPermission();
    ASSERT_TRUE(StepUntil([&] { return added == 1; }));
    EXPECT_TRUE(handler->HasFriendsPermission());
    EXPECT_TRUE(Logged("[LogonHandler][AddFriendsPermission] logged in [\"public_profile\",\"email\",\"user_friends\"]"));

    handler->AddFriendsPermission();
    EXPECT_TRUE(Logged("cant add friends permission True True"));
    // Still one log-in in total: neither the call while logged out nor the one with the permission
    // already granted reached the SDK's log-in.
    EXPECT_EQ(FacebookSdk::Instance().LogInCount(), 1);
}

}  // namespace
