// The duel's model over the scripted link: the phases, the actions, the notifications, the
// journal, the start conditions and the duel met at log-in.

#include <gtest/gtest.h>

#include <vector>

#include "minigames/shuffle/JournalEntry.h"
#include "tests/minigames/shuffle/ShuffleFixture.h"
#include "widgets/users/UserInfo.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::NotificationType;
using Varko::Shuffle::ChipsConversionInfo;
using Varko::Shuffle::JournalEntry;

// The bare item type; a packed reward is built from it below as the type shifted left by 18 bits
// with the count in the low bits.
constexpr std::int32_t kCoins = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins);

TEST_F(ShuffleTest, PhaseFlagsOfEveryState) {
    Start({Duel()});
    struct Case {
        States state;
        std::int64_t target;
        bool disabled, matching, gameStart, roundStart, round, finished;
    };
    // Each row expects exactly one flag. All rows run in one session, so a flag left over from the
    // previous state fails the next row as well as a flag that was not raised.
    for (const Case& c : std::vector<Case>{{States::ShuffleFSM_disabled, 0, true, false, false, false, false, false},
                                           {States::ShuffleFSM_matching, 0, false, true, false, false, false, false},
                                           {States::ShuffleFSM_waitGameStart, kEnemy, false, false, true, false, false, false},
                                           {States::ShuffleFSM_waitRoundStart, kEnemy, false, false, false, true, false, false},
                                           {States::ShuffleFSM_gameRound, kEnemy, false, false, false, false, true, false},
                                           {States::ShuffleFSM_gameFinished, kEnemy, false, false, false, false, false, true}}) {
        Send([&](ItemList& list) { DuelItem(list, c.state, c.target); });
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(shuffle.Disabled(), c.disabled);
        EXPECT_EQ(shuffle.WaitingMatch(), c.matching);
        EXPECT_EQ(shuffle.WaitingGameStart(), c.gameStart);
        EXPECT_EQ(shuffle.WaitingRoundStart(), c.roundStart);
        EXPECT_EQ(shuffle.RoundActive(), c.round);
        EXPECT_EQ(shuffle.Finished(), c.finished);
    }
}

TEST_F(ShuffleTest, ActionsCarryTheirChoicesAndArguments) {
    Start({Duel()}, [](ItemList& list) { DuelItem(list, States::ShuffleFSM_gameRound, kEnemy); });
    shuffle.DoBet(2, 0, 1, 3);
    // The receiver needs more than 32 bits: cut to its low half it would arrive as 2, which the
    // check on arg3 would catch.
    shuffle.SendChatMessage(4, 1, 0x1'0000'0002LL);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].choice, static_cast<std::int32_t>(ActionChoice::Activate));
    EXPECT_EQ(sent[0].args, (std::vector<std::int32_t>{2, 0, 1, 3}));
    EXPECT_EQ(sent[1].choice, static_cast<std::int32_t>(ActionChoice::BuyAndActivate));
    EXPECT_EQ(sent[1].arg1, 4);
    EXPECT_EQ(sent[1].arg2, 1);
    EXPECT_EQ(sent[1].arg3, 0x1'0000'0002LL) << "the receiver in 64 bits";
}

TEST_F(ShuffleTest, ConversionsRoundResultsAndTheJournal) {
    Start({Duel()}, [](ItemList& list) { DuelItem(list, States::ShuffleFSM_gameRound, kEnemy); });
    std::vector<ChipsConversionInfo> coins;
    shuffle.EvCoinsConvertedToChips.Subscribe([&](const ChipsConversionInfo& info) { coins.push_back(info); });
    Send([](ItemList& list) {
        auto* n = list.add_notifies();
        n->set_notification_type(static_cast<std::int32_t>(NotificationType::ShuffleConvertCoinsToChips));
        // Item carries the currency in thousands, so 5 reads as 5000. Arg1 to arg3 are the chips
        // of the three kinds; arg2 is left unset and gives the 0 in the middle of {3, 0, 1}.
        n->set_item(5);
        n->set_arg1(3);
        n->set_arg3(1);
    });
    ASSERT_EQ(coins.size(), 1U);
    EXPECT_EQ(coins[0].convertedCurrency, 5000);
    EXPECT_EQ(coins[0].GetChips(10), (std::array<std::int32_t, 3>{3, 0, 1}));

    // The six leading args are two bets of three chip kinds each, own {2, 0, 1} and then the
    // opponent's {1, 1, 0}. Packed rewards follow, and arg1 says how many of them there are.
    const auto roundResult = [](ItemList& list, std::int32_t rewards) {
        auto* n = list.add_notifies();
        n->set_notification_type(static_cast<std::int32_t>(NotificationType::ShuffleRoundResult));
        n->set_flag1(true);
        n->set_arg1(rewards);
        n->set_arg2(40);
        for (const std::int32_t arg : {2, 0, 1, 1, 1, 0, (kCoins << 18) | 3, (kCoins << 18) | 7}) n->add_args(arg);
    };
    Send([&](ItemList& list) { roundResult(list, 2); });
    ASSERT_EQ(shuffle.JournalEntries().size(), 1U);
    const JournalEntry& entry = shuffle.JournalEntries()[0];
    EXPECT_TRUE(entry.win);
    ASSERT_EQ(entry.rewardList.size(), 2U);
    // The second reward is packed with a count of 7, and coins count in thousands, hence 7000.
    EXPECT_EQ(entry.rewardList[1].ItemCount(), 7000);
    // The chip kinds are worth 1, 5 and 25: own {2, 0, 1} gives 2 + 25 = 27, the opponent's {1, 1,
    // 0} gives 1 + 5 = 6.
    EXPECT_EQ(entry.OwnBet(), 2 + 25);
    EXPECT_EQ(entry.EnemyBet(), 1 + 5);

    // The opponent field back to 0 keeps the journal; a new opponent clears it.
    Send([](ItemList& list) { DuelItem(list, States::ShuffleFSM_disabled, 0); });
    EXPECT_EQ(shuffle.JournalEntries().size(), 1U);
    EXPECT_EQ(shuffle.TargetOrNull(), nullptr);
    // The id has to differ from kEnemy: the 0 in between kept the journal, so it is the change of
    // opponent that empties it.
    Send([](ItemList& list) { DuelItem(list, States::ShuffleFSM_waitGameStart, kEnemy + 1); });
    EXPECT_TRUE(shuffle.JournalEntries().empty());
    ASSERT_NE(shuffle.TargetOrNull(), nullptr);
    EXPECT_EQ(shuffle.TargetOrNull()->Id(), kEnemy + 1);
}

TEST_F(ShuffleTest, StartConditionsInCredits) {
    Start({Duel()});
    EXPECT_TRUE(shuffle.CanStartMatching()) << "no duel item: every term is 0";
    struct Case {
        std::int32_t stock1, stock2, chip1;
        bool canStart, enough;
    };
    // With 20 needed, a stock of 10 and 2 gives 10 + 2 * 5 = 20 and passes both checks; 9 and 2
    // gives 19 and fails both. One chip in hand brings that to 20 for HasEnoughChipsToStartGame,
    // while CanStartMatching still looks at the stock alone.
    for (const Case& c : {Case{10, 2, 0, true, true}, Case{9, 2, 0, false, false}, Case{9, 2, 1, false, true}}) {
        Send([&](ItemList& list) {
            auto& duel = DuelItem(list, States::ShuffleFSM_disabled);
            NamedInt(duel, "MinCreditsToStartGame", 20);
            NamedInt(duel, "StockedChips1", c.stock1);
            NamedInt(duel, "StockedChips2", c.stock2);
            NamedInt(duel, "Chip1", c.chip1);
        });
        EXPECT_EQ(shuffle.CanStartMatching(), c.canStart) << c.stock1 << " " << c.chip1;
        EXPECT_EQ(shuffle.HasEnoughChipsToStartGame(), c.enough) << c.stock1 << " " << c.chip1;
    }
}

TEST_F(ShuffleTest, RefusalsShowOnlyInTheLobby) {
    Start({Duel()}, [](ItemList& list) { DuelItem(list, States::ShuffleFSM_gameRound, kEnemy); });
    Notify(NotificationType::ShuffleNoChips, 0, 0);
    // This has to be checked before the second refusal is sent, because the log is cumulative and
    // the same message is expected there afterwards.
    EXPECT_FALSE(Logged("[PopUpFactory] [ShowNoChipsPopup]")) << "silent during a round";
    Send([](ItemList& list) { DuelItem(list, States::ShuffleFSM_disabled); });
    Notify(NotificationType::ShuffleNoChips, 0, 0);
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowNoChipsPopup]"));
}

TEST_F(ShuffleTest, ADuelRunningAtLogInOpensTheScreenOnceTheCountersAllow) {
    // The counter is raised before Start because the running duel is met during log-in; raised
    // later, it could not hold the screen back from the beginning.
    counters.SetValue(Varko::Core::CounterID::NumActivePopUps, 1);
    Start({Duel()}, [](ItemList& list) { DuelItem(list, States::ShuffleFSM_matching); });
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumPendingMinigames), 1);
    queue.Bump();
    EXPECT_EQ(navigations, 0) << "a pop-up is open";
    counters.SetValue(Varko::Core::CounterID::NumActivePopUps, 0);
    // The first bump was turned down by the open pop-up and left the pending counter at 1. Once
    // the pop-up counter is back to 0 another bump is made, and the pending entry is gone after
    // the navigation.
    queue.Bump();
    Run(0.2);
    EXPECT_EQ(navigations, 1);
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumPendingMinigames), 0);
    EXPECT_TRUE(timers.Contains("ShuffleMatching") || !timers.Contains("ShuffleTurn"));
}

TEST_F(ShuffleTest, BetPeriodsReadZeroWithoutAConfiguration) {
    Start({Duel()});
    // No Configure call has been made yet, so both periods have to fall back to 0 instead of
    // relying on a configuration being there.
    EXPECT_EQ(shuffle.NormalBetSendingPeriodInMS(), 0);
    EXPECT_EQ(shuffle.ImmediatelyBetSendingPeriodInMS(), 0);
    Configure(R"({"normalBetSendingPeriodInMS": 500, "immediatelyBetSendingPeriodInMS": 1000, "chatEnabled": true})");
    EXPECT_EQ(shuffle.NormalBetSendingPeriodInMS(), 500);
    EXPECT_TRUE(shuffle.ChatUnlocked());
}

}  // namespace
}  // namespace VarkoTest
