/*
 * Checks the Facebook, Apple and Play Games sign-in singletons with scripted outcomes. A test
 * scripts an answer, makes the call and then steps time, since callbacks arrive in a later step
 * and not inside the call. The three instances are shared by the whole process, so the fixture
 * resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/social/FacebookSdk.h"
#include "platform/social/PlayGamesPlatform.h"
#include "platform/social/SignInWithApple.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Platform;

class SocialStandInsTest : public VarkoTest::EngineTest {
protected:
    SocialStandInsTest() { Reset(); }
    ~SocialStandInsTest() override { Reset(); }
    static void Reset() {
        FacebookSdk::Instance().Reset();
        SignInWithApple::Instance().Reset();
        PlayGamesPlatform::Instance().Reset();
    }
};

TEST_F(SocialStandInsTest, CallbacksNeverRunInsideTheCall) {
    bool called = false;
    FacebookSdk::Instance().LogInWithReadPermissions({"email"}, [&](const FacebookLoginResult&) { called = true; });
    EXPECT_FALSE(called);
    Step();
    EXPECT_TRUE(called);
}

TEST_F(SocialStandInsTest, ScriptedDelayHoldsTheAnswerBack) {
    SignInWithApple::Instance().ScriptLogin({SocialOutcome::Succeed, 1.0});
    std::optional<AppleSignInResult> result;
    SignInWithApple::Instance().Login([&](const AppleSignInResult& r) { result = r; });
    Step(0.5);
    EXPECT_FALSE(result.has_value());
    // 0.5 + 0.6 = 1.1 s passes the scripted delay of 1.0 s; one more step leaves a frame for the
    // delivery.
    Step(0.6);
    Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Success);
    EXPECT_FALSE(result->UserId.empty());
}

TEST_F(SocialStandInsTest, FacebookLogInOutcomes) {
    auto& sdk = FacebookSdk::Instance();
    std::optional<FacebookLoginResult> result;
    const auto logIn = [&] {
        // Emptied first, so that an answer from the previous login cannot pass for this one.
        result.reset();
        sdk.LogInWithReadPermissions({"public_profile", "user_friends"}, [&](const FacebookLoginResult& r) { result = r; });
        Step();
        ASSERT_TRUE(result.has_value());
    };
    sdk.ScriptLogIn({SocialOutcome::Cancel});
    logIn();
    EXPECT_TRUE(result->Cancelled);
    EXPECT_FALSE(sdk.IsLoggedIn());

    sdk.ScriptLogIn({SocialOutcome::Fail, 0, "boom"});
    logIn();
    EXPECT_EQ(result->Error, "boom");

    // The script grants only one of the two permissions asked for, and the token must list what
    // was granted, not what was requested.
    sdk.ScriptLogIn({SocialOutcome::Succeed, 0, "", {"public_profile"}});
    logIn();
    ASSERT_TRUE(result->AccessToken.has_value());
    EXPECT_TRUE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.CurrentAccessToken()->Permissions, std::vector<std::string>{"public_profile"});
    // A copy, because the next login replaces the current token.
    const std::string first = sdk.CurrentAccessToken()->TokenString;

    // The default script succeeds and grants everything requested.
    sdk.ScriptLogIn({});
    logIn();
    EXPECT_NE(sdk.CurrentAccessToken()->TokenString, first);
    EXPECT_EQ(sdk.CurrentAccessToken()->Permissions, (std::vector<std::string>{"public_profile", "user_friends"}));
}

TEST_F(SocialStandInsTest, FacebookRefreshCanLeaveTheSdkLoggedOut) {
    auto& sdk = FacebookSdk::Instance();
    sdk.SetLoggedIn({"token", "user", {}});
    // A failed refresh also removes the token that was set just before, so callers must check the
    // login again after refreshing.
    sdk.ScriptRefresh({false, "", 0});
    bool refreshed = false;
    sdk.RefreshCurrentAccessToken([&](const FacebookRefreshResult&) { refreshed = true; });
    Step();
    EXPECT_TRUE(refreshed);
    EXPECT_FALSE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.CurrentAccessToken(), nullptr);
}

TEST_F(SocialStandInsTest, FriendsComeInPagesWhileLoggedIn) {
    auto& sdk = FacebookSdk::Instance();
    // Three friends at two to a page give one page of 2 and a last page of 1, whose next cursor is
    // empty.
    sdk.SetFriends({{"1", "a"}, {"2", "b"}, {"3", "c"}}, 2);
    std::vector<FacebookFriendsPage> pages;
    // The cursor may refer to a string inside pages, and the callback's push_back can move that
    // storage, so the lambda must not read it after the step.
    const auto get = [&](const std::string& cursor) {
        sdk.GetFriendsPage(cursor, [&](const FacebookFriendsPage& page) { pages.push_back(page); });
        Step();
    };
    get("");
    EXPECT_EQ(pages.back().Error, "Not logged in");
    sdk.SetLoggedIn({"token", "user", {"user_friends"}});
    get("");
    ASSERT_EQ(pages.back().Friends.size(), 2u);
    get(pages.back().NextCursor);
    ASSERT_EQ(pages.back().Friends.size(), 1u);
    EXPECT_EQ(pages.back().Friends[0].Id, "3");
    EXPECT_TRUE(pages.back().NextCursor.empty());
    get("not-a-cursor");
    // An unknown cursor starts again at the first page instead of failing.
    EXPECT_EQ(pages.back().Friends.size(), 2u);
}

TEST_F(SocialStandInsTest, AppleCredentialStateFollowsSignIns) {
    auto& apple = SignInWithApple::Instance();
    std::vector<AppleCredentialState> states;
    apple.GetCredentialState("nobody", [&](AppleCredentialState s) { states.push_back(s); });
    apple.ScriptLogin({SocialOutcome::Succeed, 0, "", "user-1"});
    apple.Login({});
    Step();
    apple.GetCredentialState("user-1", [&](AppleCredentialState s) { states.push_back(s); });
    // Changed after the question was asked but before the step. Revoked is still the expected
    // answer, so the state is read on delivery and not at the call.
    apple.SetCredentialState("user-1", AppleCredentialState::Revoked);
    Step();
    EXPECT_EQ(states, (std::vector<AppleCredentialState>{AppleCredentialState::NotFound, AppleCredentialState::Revoked}));
}

TEST_F(SocialStandInsTest, PlayGamesSignInAndCodes) {
    auto& games = PlayGamesPlatform::Instance();
    games.InitializeInstance({true, false});
    // The statuses are used up in order, one for each Authenticate call: the silent attempt is
    // refused and the prompted one succeeds.
    games.ScriptAuthenticate({SignInStatus::UiSignInRequired, SignInStatus::Success});
    std::vector<SignInStatus> statuses;
    games.Authenticate(SignInInteractivity::NoPrompt, [&](SignInStatus s) { statuses.push_back(s); });
    Step();
    EXPECT_FALSE(games.IsAuthenticated());
    // Without a signed-in player the code is an empty string, not an error.
    EXPECT_TRUE(games.GetServerAuthCode().empty());
    games.Authenticate(SignInInteractivity::CanPromptAlways, [&](SignInStatus s) { statuses.push_back(s); });
    Step();
    EXPECT_EQ(statuses, (std::vector<SignInStatus>{SignInStatus::UiSignInRequired, SignInStatus::Success}));
    EXPECT_TRUE(games.IsAuthenticated());
    const std::string code = games.GetServerAuthCode();
    EXPECT_FALSE(code.empty());
    std::string another;
    // A second code is asked for through a callback and must differ from the first.
    games.GetAnotherServerAuthCode(true, [&](const std::string& c) { another = c; });
    Step();
    EXPECT_FALSE(another.empty());
    EXPECT_NE(another, code);
    games.SignOut();
    EXPECT_FALSE(games.IsAuthenticated());
}

TEST_F(SocialStandInsTest, ResetDropsAnswersNotYetDelivered) {
    bool called = false;
    PlayGamesPlatform::Instance().Authenticate(SignInInteractivity::NoPrompt, [&](SignInStatus) { called = true; });
    PlayGamesPlatform::Instance().Reset();
    // Three steps, so an answer that survived the reset would have had time to arrive.
    Step(1.0 / 30, 3);
    EXPECT_FALSE(called);
}

}  // namespace
