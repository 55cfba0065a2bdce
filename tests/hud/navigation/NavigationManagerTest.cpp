/*
 * Drives the navigation manager through its transition life cycle: single and competing requests,
 * the curtain, pushing and reclaiming content, bundle loading with its failures, and reset. A
 * request raises the navigation guard at once; a test then steps frames with Settle until the
 * guard falls and reads the outcome from the content stack, the task counter and the captured log.
 * Two requests with no frame between them therefore exercise rejection. Tests whose transition is
 * expected to hang wait with RunUntil instead, because the guard stays up there and Settle would
 * return false.
 */
#include "tests/hud/navigation/NavigationTestFixture.h"

#include <stdexcept>

#include "hud/navigation/NavigationCommand.h"

namespace VarkoTest::Nav {
namespace {

using Varko::Navigation::NavigationCommand;

// Compared with the whole Errors() list, so it has to equal the complete message and not just a
// part of it.
constexpr const char* kRejected = "[NavigationManager] Navigation attempt rejected";

TEST_F(NavigationTest, TwoRequestsInOneFrameRunOneTransitionAndRejectTheSecond) {
    const Engine::RoutineHandle first = manager->NavigateHome();
    // No frame is stepped since the first request, so its guard is still up when this one arrives.
    const Engine::RoutineHandle second = manager->NavigateBack();
    EXPECT_TRUE(first.IsRunning());
    // A rejected request returns an empty handle, which converts to false.
    EXPECT_FALSE(second);
    EXPECT_EQ(Errors(), std::vector<std::string>{kRejected});
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateBack]"), 1U);  // the info line comes first
    ASSERT_TRUE(Settle());
    // A lone map shows that the rejected Back had no late effect: Back on a single map would have
    // left a second map above an inactive one.
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_EQ(NavigationTasks(), 0);
}

// Without a curtain the five steps take one frame: guard, blocker and counter are up and the body
// has run before the request returns; the next frame undoes them.
TEST_F(NavigationTest, WithoutACurtainATransitionTakesOneFrame) {
    // The fixture's constructor only calls Init, so a test that looks at the touch blocker calls
    // PostInit itself.
    manager->PostInit();
    Engine::GameObject* blocker = manager->TouchBlockerOrNull();
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->ActiveSelf());

    const Engine::RoutineHandle home = manager->NavigateHome();
    EXPECT_TRUE(manager->NavigationGuard());
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_EQ(NavigationTasks(), 1);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    Step();
    EXPECT_TRUE(home.IsDone());
    EXPECT_FALSE(manager->NavigationGuard());
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(NavigationTasks(), 0);
}

TEST_F(NavigationTest, TheContentChangesBehindTheClosedCurtainAndRequestsWaitUntilItHasOpened) {
    Varko::FX::Curtain* curtain = MakeCurtain();
    ASSERT_NE(curtain, nullptr);
    auto* animator = curtain->GetComponent<Engine::Animator>();
    manager->NavigateHome();
    EXPECT_TRUE(manager->ContentStack().empty());  // the curtain closes first
    EXPECT_TRUE(animator->GetBool(Varko::FX::Curtain::PARAM_ACTIVE));
    // The loop stops in the very frame in which the content appears, so the next step can be
    // checked on its own. The bound of 50 steps ends the test if nothing is ever pushed.
    for (int i = 0; i < 50 && manager->ContentStack().empty(); ++i) Step(0.1);
    ASSERT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    // One frame later the curtain opens; until it has, every request is rejected.
    Step(0.1);
    EXPECT_FALSE(animator->GetBool(Varko::FX::Curtain::PARAM_ACTIVE));
    // The parameter already asks for the open state while the curtain is still moving. Busy covers
    // that rest of the movement, and requests have to be refused for as long as it lasts.
    EXPECT_TRUE(curtain->Busy());
    EXPECT_FALSE(manager->NavigateBack());
    EXPECT_EQ(Errors(), std::vector<std::string>{kRejected});
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(curtain->Busy());
    EXPECT_TRUE(manager->NavigateBack());
}

TEST_F(NavigationTest, BackFromTheSlotMachineReclaimsItAndReactivatesTheMap) {
    manager->NavigateHome();
    ASSERT_TRUE(Settle());
    manager->NavigateToBandit();
    ASSERT_TRUE(Settle());
    // The map is kept below, only deactivated. The slot machine has no "(Clone)" suffix because
    // the fake creates the object directly instead of from a template.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GlobalMap(Clone) (inactive)", "BanditScreen"}));
    EXPECT_TRUE(bundles->IsBundleLoaded("bandit_loc1"));

    // Zeroed here so that the single unload counted at the end belongs to the way back and not to
    // the two transitions before it.
    Engine::Resources::ResetCounts();
    manager->NavigateBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_EQ(FindRoot("BanditScreen"), nullptr);
    EXPECT_FALSE(bundles->IsBundleLoaded("bandit_loc1"));
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCount(), 1);
}

TEST_F(NavigationTest, BackOnTheOnlyMapPushesAnotherAndASecondBackRestoresTheFirst) {
    manager->NavigateHome();
    ASSERT_TRUE(Settle());
    // Both maps carry the same name, so only the pointer can prove that the second Back restores
    // this instance.
    Engine::GameObject* first = Top();
    manager->NavigateBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GlobalMap(Clone) (inactive)", "GlobalMap(Clone)"}));
    manager->NavigateBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_EQ(Top(), first);
}

TEST_F(NavigationTest, HomeReclaimsEveryContentTopDownAndRemovesTheSplash) {
    // The splash is not on the content stack, so none of the reclaim callbacks below can account
    // for its removal.
    Engine::GameObject::Create("LoadingScreen")->SetTag(NavigationManager::SPLASH_TAG);
    std::vector<std::string> reclaimed;
    for (const char* name : {"One", "Two", "Three"}) {
        // PushContent works without a transition and deactivates the previous top. The callback
        // owns the end of its root and must destroy it; name is captured by value because the loop
        // variable changes.
        manager->PushContent(Engine::GameObject::Create(name), [&reclaimed, name](Engine::GameObject* root) {
            reclaimed.emplace_back(name);
            Engine::Object::Destroy(root);
        });
    }
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"One (inactive)", "Two (inactive)", "Three"}));
    manager->NavigateHome();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(reclaimed, (std::vector<std::string>{"Three", "Two", "One"}));
    EXPECT_EQ(FindRoot("LoadingScreen"), nullptr);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
}

TEST_F(NavigationTest, NavigateWithoutBundlesPushesTheContentAndItsReclaimCallsOnPop) {
    int popped = 0;
    // Taken as a baseline because the fixture's own setup may already have logged bundle loads.
    const std::size_t loads = CountLogged("[BundleManager] [LoadBundles] TryLoadBundles");
    // The command holds the bundles to load, the function that makes the content and the function
    // to run on pop; nullopt means there is nothing to load.
    manager->Navigate(NavigationCommand(std::nullopt, [](BundleManager&) { return Engine::GameObject::Create("Challenge"); },
                                        [&] { ++popped; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Challenge"});
    EXPECT_EQ(CountLogged("[BundleManager] [LoadBundles] TryLoadBundles"), loads);
    EXPECT_TRUE(manager->PopContent(true));
    // Read before the next frame, so the callback has to run inside PopContent. It only counts,
    // which leaves destroying the root to the manager.
    EXPECT_EQ(popped, 1);
    Step();
    EXPECT_EQ(FindRoot("Challenge"), nullptr);
}

TEST_F(NavigationTest, NavigateLoadsItsBundlesFirstAndUnloadsThemInOrderBeforeOnPop) {
    bool loadedFirst = false;
    manager->Navigate(NavigationCommand(
        std::vector<std::string>{"A", "B"},
        [&](BundleManager& b) {
            // Sampled while the content is being made: both bundles must be in by then, not merely
            // by the end of the transition.
            loadedFirst = b.IsBundleLoaded("A") && b.IsBundleLoaded("B");
            return Engine::GameObject::Create("Challenge");
        },
        [] { Engine::Log::Info("popped"); }));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(loadedFirst);
    EXPECT_TRUE(manager->PopContent(true));
    // The trailing space ends the bundle name, so a longer name that starts with the same letter
    // cannot match.
    const long a = IndexLogged("[RemoveBundleImpl] A ");
    const long b = IndexLogged("[RemoveBundleImpl] B ");
    const long popped = IndexLogged("popped");
    // A missing line has the index -1. With a at 0 or above, the two comparisons that follow also
    // prove that the other lines exist.
    ASSERT_GE(a, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, popped);
}

TEST_F(NavigationTest, ACommandWithoutContentThrowsBeforeTheGuardIsTested) {
    manager->NavigateHome();  // the guard is set
    EXPECT_THROW(manager->Navigate(NavigationCommand(std::vector<std::string>{"A"}, nullptr, nullptr)), std::invalid_argument);
    // No rejection line although the guard is up: the missing content function is found before the
    // guard is looked at.
    EXPECT_EQ(CountLogged("[NavigateToChallenge] Navigation attempt rejected"), 0U);
    EXPECT_FALSE(bundles->IsBundleLoaded("A"));
}

// The network error alone: the reconnect pop-up, and the transition parks with the curtain
// closed until the restart; `Reset` clears the guard and the restart's counter reset the counter.
TEST_F(NavigationTest, ANetworkFailureShowsTheReconnectPopUpAndParksTheTransition) {
    const Engine::RoutineHandle navigation = manager->Navigate(
        NavigationCommand(std::vector<std::string>{"remote"}, [](BundleManager&) { return Engine::GameObject::Create("X"); }, nullptr));
    // The failure comes from a real connection attempt, so the wait is bounded by real time and
    // not by a number of frames.
    ASSERT_TRUE(RunUntil([&] { return CountLogged("[NavigationManager] couldn't load asset bundles") > 0; }));
    EXPECT_NE(FindRoot("PopUpConnect"), nullptr);
    // Twenty more frames show that the transition stays parked and does not finish late.
    Step(0.1, 20);
    EXPECT_TRUE(navigation.IsRunning());
    EXPECT_TRUE(manager->NavigationGuard());
    EXPECT_EQ(NavigationTasks(), 1);
    EXPECT_EQ(FindRoot("X"), nullptr);

    manager->Reset();
    EXPECT_FALSE(manager->NavigationGuard());
    EXPECT_EQ(NavigationTasks(), 1);  // the restart's counter reset clears it
    // Accepted while the counter still reads 1, so the guard alone decides whether a request may
    // start.
    EXPECT_TRUE(manager->NavigateHome());
}

TEST_F(NavigationTest, AnyOtherBundleFailurePanicsAndHoldsTheGuard) {
    // Two different failures at once: "missing" is internal without a file, "remote" cannot be
    // reached. One error beside the network error is enough to get the panic instead of the
    // reconnect pop-up.
    manager->Navigate(NavigationCommand(std::vector<std::string>{"missing", "remote"},
                                        [](BundleManager&) { return Engine::GameObject::Create("X"); }, nullptr));
    ASSERT_TRUE(RunUntil([&] { return log.Count(Engine::LogType::Exception) > 0; }));
    const std::string panic = log.OfType(Engine::LogType::Exception)[0].message;
    EXPECT_NE(panic.find("GamePanicException: couldn't load asset bundles\nFLAGS "), std::string::npos) << panic;
    EXPECT_NE(panic.find("InternalError"), std::string::npos) << panic;
    EXPECT_NE(panic.find("NetworkError"), std::string::npos) << panic;
    EXPECT_EQ(FindRoot("PopUpConnect"), nullptr);
    Step(0.1, 5);
    EXPECT_TRUE(manager->NavigationGuard());
    EXPECT_EQ(NavigationTasks(), 1);
    EXPECT_FALSE(manager->NavigateBack());
}

// The touch blocker is made once; it is kept across the restart's scene reload, so transitions
// after a restart block touches too.
TEST_F(NavigationTest, TheTouchBlockerSurvivesTheSceneReload) {
    // The reloaded scene builds nothing, so a blocker found afterwards can only be the one made
    // before the reload.
    Engine::SceneManager::RegisterScene(0, "Loading", [] {});
    manager->PostInit();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(0));
    Step();
    Engine::GameObject* blocker = manager->TouchBlockerOrNull();
    ASSERT_NE(blocker, nullptr);
    manager->NavigateHome();
    EXPECT_TRUE(blocker->ActiveSelf());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(NavigationTest, ResetReclaimsEveryContentAndUnloadsItsBundles) {
    manager->NavigateHome();
    ASSERT_TRUE(Settle());
    // The stack now holds two entries, and the bundle belongs to the upper one.
    manager->NavigateToBandit();
    ASSERT_TRUE(Settle());
    manager->Reset();
    // No frame is stepped after Reset, so it has to empty the stack and unload before it returns.
    EXPECT_TRUE(manager->ContentStack().empty());
    EXPECT_FALSE(bundles->IsBundleLoaded("bandit_loc1"));
    EXPECT_EQ(CountLogged("[NavigationManager] [Reset]"), 1U);
}

}  // namespace
}  // namespace VarkoTest::Nav
