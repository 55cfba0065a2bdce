// The round's bet over the scripted link, frame by frame: the throttled and versioned sends, the
// final window, the reconciliation with the server's bet and the undo.

#include <gtest/gtest.h>

#include <vector>

#include "minigames/shuffle/view/BetController.h"
#include "tests/minigames/shuffle/ShuffleFixture.h"

namespace VarkoTest {
namespace {

using Varko::Shuffle::View::BetController;

class ShuffleBetsTest : public ShuffleTest {
protected:
    /// A round with `leftMs` of its turn left, 3 chips of each kind held.
    void Round(std::int64_t leftMs, std::int32_t betVersion = 0, std::vector<std::int32_t> bet = {0, 0, 0}) {
        // Sends the whole duel item again, so a second call replaces the bet, its version and the
        // time left. `bet` must have three entries, one for each kind of chip.
        Send([&](ItemList& list) {
            auto& duel = DuelItem(list, States::ShuffleFSM_gameRound, kEnemy);
            for (const char* key : {"Chip1", "Chip2", "Chip3"}) NamedInt(duel, key, 3);
            NamedInt(duel, "Bet1", bet[0]);
            NamedInt(duel, "Bet2", bet[1]);
            NamedInt(duel, "Bet3", bet[2]);
            NamedInt(duel, "BetVersion", betVersion);
            // The end of the turn is a moment on the game clock, so it is worked out from the
            // current time at each call.
            NamedLong(duel, "timeTo", client.TimeContext().GameTime() + leftMs);
            NamedLong(duel, "duration", 10'000);
        });
    }

    // Keeps only the sends with four arguments, the three counts and then the version. Each call
    // also runs two frames of the link through Sent().
    [[nodiscard]] std::vector<std::vector<std::int32_t>> Bets() {
        std::vector<std::vector<std::int32_t>> bets;
        for (const auto& sent : Sent()) {
            if (sent.args.size() == 4) bets.push_back(sent.args);
        }
        return bets;
    }

    void SetUpRound(std::int64_t leftMs) {
        Start({Duel()});
        // Sends are 500 ms apart in normal play. With less than 1000 ms of the turn left they go
        // at once, which is why the tests start with 5000 or 900.
        Configure(R"({"normalBetSendingPeriodInMS": 500, "immediatelyBetSendingPeriodInMS": 1000})");
        Round(leftMs);
        // Done after the round has arrived, so the history starts from this round's bet.
        bets.ClearBetsHistory();
    }

    BetController bets{shuffle};
};

TEST_F(ShuffleBetsTest, PressesWithinAPeriodGoOutTogether) {
    SetUpRound(5000);
    ASSERT_TRUE(bets.DoBet(0).has_value());
    EXPECT_EQ(Bets(), (std::vector<std::vector<std::int32_t>>{{1, 0, 0, 1}})) << "the first press at once";
    Run(0.1);
    bets.DoBet(1);
    bets.DoBet(1);
    EXPECT_EQ(Bets().size(), 1U) << "within the period";
    // 0.1 s + 0.5 s is past the 500 ms period, so both held presses leave as one send, version 2.
    Run(0.5);
    EXPECT_EQ(Bets().back(), (std::vector<std::int32_t>{1, 2, 0, 2}));
}

TEST_F(ShuffleBetsTest, InTheFinalWindowEveryPressGoesAtOnce) {
    SetUpRound(900);
    bets.DoBet(0);
    bets.DoBet(0);
    bets.DoBet(2);
    EXPECT_EQ(Bets(), (std::vector<std::vector<std::int32_t>>{{1, 0, 0, 1}, {2, 0, 0, 2}, {2, 0, 1, 3}}));
    // Two of the three chips are already on the first field, so the first call may still succeed
    // but the second must fail.
    EXPECT_FALSE(bets.DoBet(0).has_value() && bets.DoBet(0).has_value()) << "no more than the chips held";
}

TEST_F(ShuffleBetsTest, AnUnexpectedServerBetIsSentAgainWithTheNextVersion) {
    SetUpRound(5000);
    bets.DoBet(0);
    Run(0.6);
    bets.DoBet(0);  // version 2 at once
    bets.DoBet(1);  // version 3 at the end of the period
    // Lets version 3 go out, so that nothing is pending when the server's bet arrives.
    Run(0.6);
    ASSERT_EQ(bets.SentBet().Version, 3);
    ASSERT_FALSE(bets.HasPending());
    // The server holds version 3 with other counts.
    Round(4000, 3, {0, 0, 2});
    // The version agrees with the last one sent but the counts do not: the server has 0, 0, 2
    // where the client sent 2, 1, 0.
    bets.OnActorUpdate();
    EXPECT_TRUE(Logged("[BetController][OnActorUpdated] Unexpected bet"));
    EXPECT_EQ(Bets().back(), (std::vector<std::int32_t>{2, 1, 0, 4})) << "the client's bet again, at once";
}

TEST_F(ShuffleBetsTest, UndoReturnsToTheBaseStateButNotBeyond) {
    SetUpRound(5000);
    EXPECT_FALSE(bets.UndoBet().has_value()) << "only the base state";
    bets.DoBet(2);
    const auto change = bets.UndoBet();
    ASSERT_TRUE(change.has_value());
    // The change is a difference, not the new bet: one chip of the third kind comes back.
    EXPECT_EQ(*change, (BetController::Change{0, 0, -1}));
    EXPECT_FALSE(bets.CanUndoBet());
    // The press went out at once as version 1, so the undo has to wait for the period to pass.
    Run(0.6);
    EXPECT_EQ(Bets().back(), (std::vector<std::int32_t>{0, 0, 0, 2})) << "the base state goes out as the next version";
}

}  // namespace
}  // namespace VarkoTest
