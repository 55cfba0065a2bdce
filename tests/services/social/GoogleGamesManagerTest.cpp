/*
 * Drives sign-in, server auth codes and achievement steps through a GoogleGamesManager against the
 * process-wide PlayGamesPlatform, which takes scripted answers and records the calls it receives.
 * The fixture resets that singleton before and after each test, so nothing carries over. Most
 * answers arrive through engine frames: a test makes its request, runs Step, and then reads the
 * callback results or the platform's records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/social/PlayGamesPlatform.h"
#include "services/social/GoogleGamesManager.h"
#include "services/storage/MemoryStorage.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using BrisenKovald::Enums::AchievementId;
using Platform::PlayGamesPlatform;
using Platform::SignInInteractivity;
using Platform::SignInStatus;
using Varko::GoogleGames::GoogleGameAchievements;
using Varko::GoogleGames::GoogleGamesManager;

class GoogleGamesManagerTest : public VarkoTest::EngineTest {
protected:
    // The members are built before this body runs, so the manager already exists here. Activate
    // comes after Reset so that the configuration it requests is the one the tests find on the
    // platform.
    GoogleGamesManagerTest() {
        PlayGamesPlatform::Instance().Reset();
        manager.Activate();
    }
    ~GoogleGamesManagerTest() override { PlayGamesPlatform::Instance().Reset(); }

    static Varko::GoogleGames::GoogleGamesSettings Settings() {
        return {"client-id",
                {{AchievementId::SpendEnergy, "ach_energy"},
                 {AchievementId::WatchAdv, "ach_adv"},
                 {AchievementId::InviteFriends, "ach_invite"}}};
    }
    PlayGamesPlatform& platform() { return PlayGamesPlatform::Instance(); }

    // Declared before the manager, whose initialiser takes it: members are built in declaration
    // order and destroyed in reverse.
    Varko::Services::MemoryStorage store;
    GoogleGamesManager manager{store, Settings()};
};

TEST_F(GoogleGamesManagerTest, ActivationRequestsServerAuthCodes) {
    EXPECT_TRUE(platform().Initialized());
    EXPECT_TRUE(platform().Activated());
    EXPECT_TRUE(platform().Configuration().requestServerAuthCode);
    EXPECT_FALSE(platform().Configuration().forceRefresh);
    EXPECT_FALSE(platform().DebugLogEnabled());
    EXPECT_TRUE(manager.IsLoginSupported());
}

TEST_F(GoogleGamesManagerTest, CancelledPromptIsNotShownAgainUntilAskedFor) {
    // The first status answers an attempt that may not prompt, the second one that may.
    platform().ScriptAuthenticate({SignInStatus::UiSignInRequired, SignInStatus::Canceled});
    std::vector<SignInStatus> statuses;
    auto& login = manager.GoogleGamesLogin();
    login.Authenticate([&](SignInStatus s) { statuses.push_back(s); });
    Step();
    login.Authenticate([&](SignInStatus s) { statuses.push_back(s); });
    Step();
    // The first login prompts and gets Canceled. The second runs with NoPrompt and therefore gets
    // UiSignInRequired from the same script.
    EXPECT_EQ(statuses, (std::vector<SignInStatus>{SignInStatus::Canceled, SignInStatus::UiSignInRequired}));
    EXPECT_EQ(platform().Authentications(),
              (std::vector<SignInInteractivity>{SignInInteractivity::CanPromptAlways, SignInInteractivity::NoPrompt}));
    // The default passed is 0, so reading 1 shows that the cancel really wrote the flag to the
    // store.
    EXPECT_EQ(store.GetInt("GoogleGamesManager.LogonUseSilentMode", 0), 1);

    // The settings' Play Games button.
    login.ActivateUseInteractiveLogonMode();
    // No Step follows, so the platform must record the attempt during the call itself. The
    // previous entry was NoPrompt, so this one has to be new.
    login.Authenticate({});
    EXPECT_EQ(platform().Authentications().back(), SignInInteractivity::CanPromptAlways);
}

TEST_F(GoogleGamesManagerTest, AuthCodeRequestReportsStatusNamesAndEmptyCodes) {
    auto& login = manager.GoogleGamesLogin();
    std::string error;
    std::shared_ptr<const Varko::Services::GoogleGamesConnect> connect;
    // Clears both results first, so each round shows only what its own callbacks delivered.
    const auto request = [&] {
        error.clear();
        connect.reset();
        login.RequestGoogleGamesAuthCode([&](auto record) { connect = record; }, [&](const std::string& e) { error = e; });
        Step();
    };
    platform().ScriptAuthenticate({SignInStatus::Success, SignInStatus::NetworkError});
    request();
    EXPECT_EQ(error, "NetworkError");
    EXPECT_EQ(connect, nullptr);

    // Sign-in succeeds here, yet the code comes back empty. That has to end in the error callback
    // and not in a record with an empty code.
    platform().ScriptAuthenticate({SignInStatus::Success, SignInStatus::Success, 0, true});
    request();
    EXPECT_EQ(error, "Empty server auth code");

    platform().ScriptAuthenticate({});
    request();
    ASSERT_NE(connect, nullptr);
    EXPECT_EQ(connect->googleGames.clientId, "client-id");
    EXPECT_FALSE(connect->googleGames.authCode.empty());
    // The auth code is a credential, so no log message of the whole test may contain it.
    for (const auto& entry : log.entries) {
        EXPECT_EQ(entry.message.find(connect->googleGames.authCode), std::string::npos);
    }
}

TEST_F(GoogleGamesManagerTest, CheckLoginGivesAFreshCodeOnlyWhenSignedIn) {
    auto& login = manager.GoogleGamesLogin();
    int answers = 0;
    std::shared_ptr<const Varko::Services::GoogleGamesConnect> connect;
    // While signed out the answer is null, comes before the call returns, and costs no code
    // request.
    login.CheckLogin([&](auto record) {
        ++answers;
        connect = record;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(connect, nullptr);
    EXPECT_EQ(platform().AuthCodeRequests(), 0);

    platform().SetAuthenticated(true);
    // Fetches one code directly for comparison. CheckLogin must deliver a different one, which
    // shows that it requests a new code instead of handing out the earlier one.
    const std::string first = platform().GetServerAuthCode();
    login.CheckLogin([&](auto record) {
        ++answers;
        connect = record;
    });
    Step();
    ASSERT_NE(connect, nullptr);
    EXPECT_NE(connect->googleGames.authCode, first);
}

TEST(GoogleGameAchievements, PercentRoundsHalfStepsToEven) {
    // Five steps make 100%, so one step is 20%. Halves go to the even neighbour: 50 / 20 = 2.5
    // gives 2, 70 / 20 = 3.5 gives 4 and 90 / 20 = 4.5 gives 4. Ordinary rounding up would give 3
    // and 5 for the first and last of these.
    const std::pair<double, int> cases[] = {{0, 0}, {10, 0}, {50, 2}, {70, 4}, {90, 4}, {100, 5}, {30, 2}, {-1, 0}};
    for (const auto& [percent, steps] : cases) EXPECT_EQ(GoogleGameAchievements::StepsOfPercent(percent), steps) << percent;
}

TEST_F(GoogleGamesManagerTest, UpdatesBeforeTheListWaitAndTheLargerWins) {
    platform().SetAuthenticated(true);
    platform().SetAchievements({{"ach_energy", 20}, {"ach_adv", 60}});
    manager.TryUpdateAchievement(AchievementId::WatchAdv, 2);
    manager.TryUpdateAchievement(AchievementId::SpendEnergy, 4);
    // A lower value after a higher one must not replace it: the waiting target stays 4.
    manager.TryUpdateAchievement(AchievementId::SpendEnergy, 2);
    // This id is in the settings but not in the platform's list, so it must never be sent, even
    // after the list has loaded.
    manager.TryUpdateAchievement(AchievementId::InviteFriends, 5);
    EXPECT_TRUE(platform().Increments().empty());

    manager.TryLoadAchievementList();
    Step(1.0 / 30, 3);
    // ach_adv has 3 steps already (60%): asking for 2 sends nothing; ach_energy goes 1 -> 4.
    ASSERT_EQ(platform().Increments().size(), 1u);
    EXPECT_EQ(platform().Increments()[0].id, "ach_energy");
    EXPECT_EQ(platform().Increments()[0].steps, 3);

    // Four steps are already reached, so this call sends nothing. The next one asks for 5 and
    // sends only the difference, 5 - 4 = 1.
    manager.TryUpdateAchievement(AchievementId::SpendEnergy, 4);
    manager.TryUpdateAchievement(AchievementId::SpendEnergy, 5);
    Step();
    ASSERT_EQ(platform().Increments().size(), 2u);
    EXPECT_EQ(platform().Increments()[1].steps, 1);
    for (const auto& increment : platform().Increments()) EXPECT_NE(increment.id, "ach_invite");
}

TEST_F(GoogleGamesManagerTest, NothingReachesThePlatformWhileSignedOutOrAfterReset) {
    platform().SetAchievements({{"ach_energy", 0}});
    manager.TryLoadAchievementList();
    // This update is dropped, not kept for later: no increment appears even after the sign-in and
    // the list load below.
    manager.TryUpdateAchievement(AchievementId::SpendEnergy, 3);
    Step(1.0 / 30, 3);
    EXPECT_FALSE(manager.Achievements().IsInit());
    EXPECT_TRUE(platform().Increments().empty());

    platform().SetAuthenticated(true);
    manager.TryLoadAchievementList();
    Step(1.0 / 30, 3);
    EXPECT_TRUE(manager.Achievements().IsInit());
    // Reset forgets the loaded list. With it still loaded, the update to 3 steps would send an
    // increment, since ach_energy stands at 0%.
    manager.Reset();
    EXPECT_FALSE(manager.Achievements().IsInit());
    manager.TryUpdateAchievement(AchievementId::SpendEnergy, 3);
    Step(1.0 / 30, 3);
    EXPECT_TRUE(platform().Increments().empty());
}

}  // namespace
