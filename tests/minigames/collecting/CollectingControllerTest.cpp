// The collect minigame's controller over the scripted link: the self-start of its screen under
// the counters, resumption, the decoding of round results, the total reward and the decisions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/utils/StubBehaviour.h"
#include "core/counters/Counters.h"
#include "core/features/ICollectingNavigation.h"
#include "engine/scene/GameObject.h"
#include "minigames/collecting/CollectingController.h"
#include "tests/widgets/ScriptedClientTest.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ActionCollectOpenResult;
using BrisenKovald::Enums::NotificationType;
using Varko::Collecting::CollectingController;
using Varko::Core::CounterID;

// The single item id these tests use, so a second Game() describes the same game again. The sent
// actions are expected to carry this id too.
constexpr std::int32_t kGameId = 90;


/// Records each navigation; it takes a few frames on the host, or is refused.
class FakeNavigation final : public Varko::Features::ICollectingNavigation {
public:
    // The call is recorded before the refusal is decided, so a refused navigation still shows in
    // calls. A refusal, or a missing host, gives back an empty handle. Otherwise the handle runs
    // for three frames, which leaves time to look at the pending counter while the navigation is
    // under way.
    Engine::RoutineHandle NavigateToCollecting(bool resumption) override {
        calls.push_back(resumption);
        if (refuse || host == nullptr) return {};
        // The lambda captures nothing, so the coroutine does not depend on the closure object,
        // which is gone once this statement ends.
        return host->StartRoutine([]() -> Engine::Routine {
            for (int frame = 0; frame < 3; ++frame) co_await Engine::NextFrame();
        }());
    }
    std::vector<bool> calls;
    bool refuse = false;
    // Null until the fixture's constructor body sets it. The controller's host callback returns
    // this same pointer.
    Engine::Component* host = nullptr;
};

// The controller gets references to the members above it and callbacks that read them, so it is
// declared last: it is built after navigation and started, and destroyed before them.
class CollectingControllerTest : public ScriptedClientTest {
protected:
    // The controller already exists when this body runs, and navigation.host was null until now.
    // Its host callback reads the pointer at the time of the call, so it sees the component added
    // here.
    CollectingControllerTest() {
        navigation.host = hostObject->AddComponent<Varko::Util::StubBehaviour>();
    }
    // Resetting the player in the body lets it go while the controller and the navigation,
    // destroyed after the body, still exist.
    ~CollectingControllerTest() override { player.reset(); }

    // Starts the client with or without a game in the log-in list. The flag turns true after Start
    // has returned, so the started callback answers false for the whole of Start; that separates a
    // game met at log-in from one created during play.
    void StartWith(bool gameAtLogIn) {
        Start({TypeDescriptor(ItemType::actionCollect, ItemClass::actionCollect)}, [&](ItemList& list) {
            if (gameAtLogIn) Game(list, 1);
        });
        started = true;
    }
    // Writes one complete game record. The default bonus index 2 selects the 100 percent step of
    // the two advert bonuses, and the 50 coins of rewardNum are read back as a Num of 50'000,
    // since Num counts thousandths.
    static void Game(ItemList& list, std::int32_t factor, std::int32_t bonusIndex = 2) {
        auto& record = Record(list, kGameId, ItemType::actionCollect);
        // This is the step, which comes back as step=7 in the controller's OnCreate log line.
        record.set_num1(7);
        for (const auto& [id, value] : std::initializer_list<std::pair<const char*, std::int32_t>>{
                 {"bet", 10}, {"factor", factor}, {"rewardType", static_cast<std::int32_t>(ItemType::coins)}, {"rewardNum", 50},
                 {"advBonusInPercent0", 50}, {"advBonusInPercent1", 100}, {"advBonusIdx", bonusIndex}}) {
            auto* entry = record.add_num();
            entry->set_id(id);
            entry->set_value(value);
        }
    }
    // Sends one round result: arg1 holds the result, item the type of the box reward, arg3 the
    // number of extra pairs, and args a flat list of type and count pairs, which a reward count
    // may precede.
    void Result(std::int32_t result, std::int32_t item, std::int32_t pairs, std::vector<std::int32_t> args) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(NotificationType::ActionCollectResult));
            n->set_arg1(result);
            n->set_item(item);
            n->set_arg3(pairs);
            for (const std::int32_t value : args) n->add_args(value);
        });
    }
    std::int64_t Pending() { return context.counters.GetValue(CounterID::NumPendingMinigames); }

    Engine::GameObject* hostObject = Engine::GameObject::Create("Host");
    FakeNavigation navigation;
    bool started = false;
    // The two callbacks are evaluated when the controller calls them, so a later change of started
    // or navigation.host takes effect without building the controller again.
    CollectingController collecting{context.counters, client, queue, navigation, assets, [this] { return started; },
                                    [this]() -> Engine::RoutineHost* { return navigation.host; }};
};

// Two counters are raised before the game arrives and lowered one at a time. The game is active
// and pending at once, but navigation has to wait until the second counter is back at zero.
TEST_F(CollectingControllerTest, AGameCreatedDuringPlayWaitsForTheFourCountersToBeZero) {
    StartWith(false);
    context.counters.SetValue(CounterID::NumImportantAnimations, 1);
    context.counters.SetValue(CounterID::NumActivePopUps, 1);
    Send([](ItemList& list) { Game(list, 3); });
    EXPECT_TRUE(collecting.Active());
    EXPECT_EQ(Pending(), 1);
    Frames(3);
    EXPECT_TRUE(navigation.calls.empty()) << "a win animation and a pop-up run";
    context.counters.SetValue(CounterID::NumImportantAnimations, 0);
    Frames(3);
    EXPECT_TRUE(navigation.calls.empty());
    context.counters.SetValue(CounterID::NumActivePopUps, 0);
    // Two frames are enough for the navigation to start but not for its three-frame routine to
    // end, so the pending counter can still be seen at 1.
    Frames(2);
    EXPECT_EQ(navigation.calls, std::vector<bool>{false}) << "during play: no resumption";
    EXPECT_EQ(Pending(), 1) << "until the navigation is over";
    Frames(5);
    EXPECT_EQ(Pending(), 0);
}

// The refusal has to be set before StartWith, because a game in the log-in list starts its
// navigation without further input. The empty handle must count as a finished navigation;
// otherwise the pending counter would stay at 1.
TEST_F(CollectingControllerTest, AGameMetAtLogInIsRestoredAndARefusedNavigationStillLowersTheCounter) {
    navigation.refuse = true;
    StartWith(true);
    Frames(3);
    EXPECT_EQ(navigation.calls, std::vector<bool>{true}) << "the game ran when the client stopped";
    EXPECT_EQ(Pending(), 0);
    EXPECT_TRUE(Logged("[CollectingController] [OnCreate] factor=1 step=7"));
}

TEST_F(CollectingControllerTest, RoundResultsAreDecodedFromTheirArguments) {
    StartWith(false);
    Send([](ItemList& list) { Game(list, 1); });
    const std::int32_t energy = static_cast<std::int32_t>(ItemType::energy);
    const std::int32_t coins = static_cast<std::int32_t>(ItemType::coins);
    struct Case {
        const char* what;
        ActionCollectOpenResult result;
        std::int32_t item;
        std::vector<std::int32_t> args;
        // In thousandths, as Num gives it: a count of 3 is expected as 3000.
        std::int64_t roundReward;  // 0: an empty round reward
        std::vector<std::int64_t> extras;
    };
    // In the second row the leading 3 is the coin count, so the pairs start at the second argument
    // and give 5 and 7. In the last row the 0 is not taken as a count, the pairs start one place
    // earlier, and the final 7 is left over because two pairs are already read.
    const Case cases[] = {
        {"Next with two pairs", ActionCollectOpenResult::Next, 0, {energy, 5, energy, 7}, 0, {5, 7}},
        {"Bonus: the count first", ActionCollectOpenResult::Bonus, coins, {3, energy, 5, energy, 7}, 3000, {5, 7}},
        // An empty box reward takes no place: the pairs start at the first argument.
        {"Bonus without a type: the pairs from the start", ActionCollectOpenResult::Bonus, 0, {energy, 5, energy, 7}, 0, {5, 7}},
        // With a count of 0 that 0 opens the first pair: (none, 3) and (5, 3).
        {"Bonus of count 0: its 0 opens the first pair", ActionCollectOpenResult::Bonus, coins, {0, energy, 5, energy, 7}, 0, {3, 3}},
    };
    int received = 0;
    collecting.BoxContentReceivedEvent.Subscribe([&] { ++received; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pair count stays 2 in all rows, so the rows differ in where the pairs start and not
        // in how many are read.
        Result(static_cast<std::int32_t>(c.result), c.item, 2, c.args);
        EXPECT_EQ(collecting.RoundResult(), c.result);
        if (c.roundReward == 0) {
            EXPECT_TRUE(collecting.RoundReward().IsEmpty()) << collecting.RoundReward().ToString();
        } else {
            EXPECT_EQ(collecting.RoundReward().Num(), c.roundReward);
        }
        // A fatal check, because the loop below indexes the pack by the expected size and would
        // run past a shorter one.
        ASSERT_EQ(collecting.RoundBonusPack().size(), c.extras.size());
        for (std::size_t i = 0; i < c.extras.size(); ++i) EXPECT_EQ(collecting.RoundBonusPack()[i].ItemCount(), c.extras[i]);
    }
    EXPECT_EQ(received, 4);
}

// The base reward of 50'000 plus 100 percent gives 100'000; the 50 percent step would give 75'000.
// With index 5 the total is the same, while BonusIndex still reports the 5 as it was sent.
TEST_F(CollectingControllerTest, TheTotalRewardTakesTheAdvertBonusAndClampsItsIndex) {
    StartWith(false);
    Send([](ItemList& list) { Game(list, 1); });
    EXPECT_EQ(collecting.Reward().Num(), 50'000);
    EXPECT_EQ(collecting.GetTotalReward().Num(), 100'000) << "index 2 of [50, 100]: doubled";
    Send([](ItemList& list) { Game(list, 1, 5); });
    EXPECT_EQ(collecting.BonusIndex(), 5);
    EXPECT_EQ(collecting.GetTotalReward().Num(), 100'000) << "past the ladder: its last step";
}

// An advert that was not watched neither sends an action nor raises the guard. The other three
// calls send Activate, BuyAndActivate and Collect, in the order of the calls.
TEST_F(CollectingControllerTest, DecisionsAreNamedActionsAndAnUnwatchedAdvertSendsNothing) {
    StartWith(false);
    Send([](ItemList& list) { Game(list, 1); });
    collecting.ConfirmAdvWasShown(false);
    EXPECT_FALSE(collecting.RequestGuard());
    collecting.Select();
    collecting.ConfirmAdvWasShown(true);
    EXPECT_TRUE(collecting.RequestGuard());
    // The guard is already up here and Collect is still sent: the guard reports a pending request,
    // but does not itself hold this one back.
    collecting.CollectReward();
    const auto sent = SentActions();
    EXPECT_EQ(sent, (std::vector<SentAction>{{kGameId, static_cast<std::int32_t>(ActionChoice::Activate), 0},
                                             {kGameId, static_cast<std::int32_t>(ActionChoice::BuyAndActivate), 0},
                                             {kGameId, static_cast<std::int32_t>(ActionChoice::Collect), 0}}));
    Send([](ItemList& list) { Game(list, 1); });
    EXPECT_FALSE(collecting.RequestGuard()) << "the server's answer clears the guard";
}

}  // namespace
}  // namespace VarkoTest
