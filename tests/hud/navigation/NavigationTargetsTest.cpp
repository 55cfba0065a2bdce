/*
 * Checks what the navigation targets load, push, log and hand to their screens. A test sets fields
 * on the fixture's fakes, makes the request, settles, and reads back what the fake component on
 * the top content received. The configured screens and the tournament's choices run as
 * parameterised suites, with one table row for each case. Avatar requests are checked straight
 * after the call, before any frame, because they are made together with the request.
 */
#include "tests/hud/navigation/NavigationTestFixture.h"

namespace VarkoTest::Nav {
namespace {

using Varko::Features::LeaderboardId;

TEST_F(NavigationTest, AnAttackIsPushedWhenNewAndOtherwiseReplacesThePreviousAttack) {
    manager->NavigateHome();
    ASSERT_TRUE(Settle());
    // An index into FakeLocations' names: 0 gives "loc1", and 1 further down gives "loc2".
    attack.location = 0;
    manager->NavigateToAttack(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GlobalMap(Clone) (inactive)", "LocationMode(Clone)"}));
    EXPECT_EQ(Top()->GetComponent<FakeLocationMode>()->field, "loc1");
    EXPECT_TRUE(bundles->IsBundleLoaded("loc1"));

    attack.location = 1;
    // With false the previous attack is replaced: the stack stays two deep, and the old location's
    // bundle goes while the new one is loaded.
    manager->NavigateToAttack(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GlobalMap(Clone) (inactive)", "LocationMode(Clone)"}));
    EXPECT_EQ(Top()->GetComponent<FakeLocationMode>()->field, "loc2");
    EXPECT_FALSE(bundles->IsBundleLoaded("loc1"));
    EXPECT_TRUE(bundles->IsBundleLoaded("loc2"));
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateToAttack]"), 2U);
}

// The location names are taken at the request: a later change of the active location changes
// neither what loads nor what unloads.
TEST_F(NavigationTest, TheFieldAndTheRaidLoadTheLocationNamedAtTheRequest) {
    locations.active = 2;
    manager->NavigateToField();
    // Changed before any frame is stepped. The request was made with index 2, so "loc3" must load;
    // a name read again later would be "loc1".
    locations.active = 0;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Top()->GetComponent<FakeLocationMode>()->field, "loc3");
    EXPECT_TRUE(bundles->IsBundleLoaded("loc3"));

    raid.location = 1;
    manager->NavigateToRaid();
    // The first raid is still under way, so this one is refused. Its rejection line carries the
    // method's name, unlike the one NavigateBack writes.
    EXPECT_FALSE(manager->NavigateToRaid());
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateToRaid] Navigation attempt rejected"), 1U);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Top()->GetComponent<FakeLocationMode>()->field, "loc2");
    manager->NavigateBack();
    ASSERT_TRUE(Settle());
    // Back unloads the raid's bundle only. The field's entry becomes the top again and still needs
    // "loc3".
    EXPECT_FALSE(bundles->IsBundleLoaded("loc2"));
    EXPECT_TRUE(bundles->IsBundleLoaded("loc3"));
}

TEST_F(NavigationTest, ASlotMachineWithoutItsScreenPushesAnEntryWhoseReclaimOnlyUnloads) {
    bandit.withScreen = false;
    manager->NavigateHome();
    ASSERT_TRUE(Settle());
    manager->NavigateToBandit();
    ASSERT_TRUE(Settle());
    // StackNames writes "-" for an entry without an object. The entry must exist all the same,
    // because it is what unloads the bundle on the way back.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GlobalMap(Clone) (inactive)", "-"}));
    EXPECT_TRUE(bundles->IsBundleLoaded("bandit_loc1"));
    manager->NavigateBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_FALSE(bundles->IsBundleLoaded("bandit_loc1"));
    // Reclaiming an entry without an object must not raise an exception.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST_F(NavigationTest, TheCollectMinigameIsToldToResume) {
    manager->NavigateToCollecting(true);
    ASSERT_TRUE(Settle());
    ASSERT_NE(Top()->GetComponent<FakeCollecting>(), nullptr);
    // The fake starts with false, so true can only have come through the request.
    EXPECT_TRUE(Top()->GetComponent<FakeCollecting>()->resumption);
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateToCollecting]"), 1U);
}

TEST_F(NavigationTest, TheLeaderboardScreenGetsEveryId) {
    const std::vector<LeaderboardId> ids{LeaderboardId{0x01000000}, LeaderboardId{0x02000003}};
    manager->NavigateToLeaderboard(ids);
    ASSERT_TRUE(Settle());
    // Compares the whole list, so a dropped id or a changed order fails too.
    EXPECT_EQ(Top()->GetComponent<FakeLeaderboard>()->ids, ids);
    EXPECT_EQ(CountLogged("[NavigationManager] NavigateToLeaderboard"), 1U);
}

// The screens of the game configuration: info line, pushed, destroyed by their reclaim.
struct ConfigScreenCase {
    const char* name;
    // A pointer to member lets each table row name the request it makes; the targets listed here
    // all take no arguments.
    Engine::RoutineHandle (NavigationManager::*navigate)();
    const char* line;
    const char* screen;
};

// The fixture is already a test class, so only the parameter interface is added to it.
class ConfigScreenTest : public NavigationTest, public ::testing::WithParamInterface<ConfigScreenCase> {};

TEST_P(ConfigScreenTest, PushesTheConfiguredScreen) {
    const ConfigScreenCase& c = GetParam();
    ((*manager).*(c.navigate))();
    ASSERT_TRUE(Settle());
    // These screens are instantiated from templates, hence the suffix: "Pyramid" appears as
    // "Pyramid(Clone)".
    EXPECT_EQ(StackNames(), std::vector<std::string>{std::string(c.screen) + "(Clone)"});
    EXPECT_EQ(CountLogged(c.line), 1U);
    EXPECT_TRUE(manager->PopContent(true));
    Step();
    EXPECT_EQ(FindRoot(c.screen), nullptr);
}

// The log lines differ in shape between the targets and are matched literally. Pyramid's line is
// also a prefix of PyramidInvite's; the count of 1 still holds because each case runs one request
// on its own fixture.
INSTANTIATE_TEST_SUITE_P(
    NavigationTargets, ConfigScreenTest,
    ::testing::Values(
        ConfigScreenCase{"Achievements", &NavigationManager::NavigateToAchievements, "[NavigationManager] [NavigateToAchievements]",
                         "Achievements"},
        ConfigScreenCase{"Pyramid", &NavigationManager::NavigateToPyramid, "[NavigationManager] NavigateToPyramid", "Pyramid"},
        ConfigScreenCase{"PyramidInvite", &NavigationManager::NavigateToPyramidInvite,
                         "[NavigationManager] NavigateToPyramidInvite", "PyramidInvite"},
        ConfigScreenCase{"Shuffle", &NavigationManager::NavigateToShuffle, "[NavigationManager][NavigateToShuffle]", "Shuffle"}),
    [](const ::testing::TestParamInfo<ConfigScreenCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, ARejectedShuffleWritesOnlyItsRejectionLine) {
    manager->NavigateHome();
    EXPECT_FALSE(manager->NavigateToShuffle());
    EXPECT_EQ(CountLogged("[NavigationManager][NavigateToShuffle] Navigation attempt rejected"), 1U);
    // The plain prefix is part of the rejection line, so a count of 1 proves that no separate info
    // line was written.
    EXPECT_EQ(CountLogged("[NavigationManager][NavigateToShuffle]"), 1U);  // the same line
}

// The tournament's state decides between its pop-ups and its screen.
struct TournamentCase {
    const char* name;
    // Filled by position in the table, so the order matters: rewards, locked, active, waitStart.
    bool rewards, locked, active, waitStart;
    const char* popUp;  // none: the screen is shown
};

class TournamentTest : public NavigationTest, public ::testing::WithParamInterface<TournamentCase> {};

TEST_P(TournamentTest, ChoosesItsPopUpOrItsScreen) {
    const TournamentCase& c = GetParam();
    tournament.rewards = c.rewards;
    tournament.locked = c.locked;
    tournament.active = c.active;
    tournament.waitStart = c.waitStart;
    tournament.info.neighbors = {{11, 1}, {12, 2}, {13, 3}};
    tournament.info.myRank = 2;
    // Only two of the three neighbours are visible, so the two passes over the users can be told
    // apart.
    tournament.visible = {11, 12};
    const Engine::RoutineHandle handle = manager->NavigateToTournament();
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateToTournament]"), 1U);
    if (c.popUp != nullptr) {
        EXPECT_FALSE(handle);
        EXPECT_FALSE(manager->NavigationGuard());
        // The factory's line names the pop-up it was asked for, so the choice can be read from the
        // log without a window.
        EXPECT_EQ(CountLogged(std::string("[PopUpFactory] [") + c.popUp + "] the window is missing"), 1U);
        // User records are asked for only when the screen will be shown.
        EXPECT_TRUE(users.requested.empty());
        return;
    }
    EXPECT_TRUE(handle);
    // Every neighbour's record is asked for; the visible ones' avatars are preloaded too.
    EXPECT_EQ(users.requested, (std::vector<std::int64_t>{11, 12, 13, 11, 12}));
    ASSERT_TRUE(Settle());
    auto* screen = Top()->GetComponent<FakeTournamentScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->info.neighbors.size(), 3U);
    EXPECT_EQ(screen->info.myRank, 2);
}

// The rows pin the precedence. Rewards beat active, locked beats active, and active beats
// waitStart, since the Active row sets both. With no flag set the locked pop-up is the fallback.
INSTANTIATE_TEST_SUITE_P(NavigationTargets, TournamentTest,
                         ::testing::Values(TournamentCase{"RewardsWinOverActive", true, false, true, false, "ShowTournamentResultPopup"},
                                           TournamentCase{"Locked", false, true, true, false, "ShowTournamentLockedPopup"},
                                           TournamentCase{"Active", false, false, true, true, nullptr},
                                           TournamentCase{"WaitingToStart", false, false, false, true, "ShowNextTournamentPopup"},
                                           TournamentCase{"NoneOfTheFour", false, false, false, false, "ShowTournamentLockedPopup"}),
                         [](const ::testing::TestParamInfo<TournamentCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, AnInactiveCompetitionGivesNoNavigationAndNoPopUp) {
    // Counting all entries, and not one text, also catches an unexpected line of any other kind.
    const std::size_t before = log.entries.size();
    EXPECT_FALSE(manager->NavigateToCompetitionTop());
    EXPECT_FALSE(manager->NavigationGuard());
    EXPECT_EQ(competition.shown, 0);
    EXPECT_EQ(CountLogged("[PopUpFactory]"), 0U);
    EXPECT_EQ(log.entries.size(), before + 1);  // the info line only
}

TEST_F(NavigationTest, AnActiveCompetitionShowsItsTopBehindTheCurtain) {
    competition.active = true;
    competition.top = {{21}, {22}};
    competition.visible = {21};
    EXPECT_TRUE(manager->NavigateToCompetitionTop());
    // Both players of the top first, then the visible one again for its avatar: 21, 22, then 21.
    EXPECT_EQ(users.requested, (std::vector<std::int64_t>{21, 22, 21}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(competition.shown, 1);
    // ShowTop creates this object directly, so its name has no "(Clone)".
    EXPECT_EQ(StackNames(), std::vector<std::string>{"CompetitionTop"});
}

}  // namespace
}  // namespace VarkoTest::Nav
