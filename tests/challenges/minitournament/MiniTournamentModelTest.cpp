// The mini-tournament's model over the scripted link: the live standings and score difference,
// the rewards, the intro, the progress reward and the queue of finished cups.

#include <gtest/gtest.h>

#include <vector>

#include "challenges/minitournament/BanditSlotsOverrides.h"
#include "game/minitournament_shared.pb.h"
#include "tests/challenges/minitournament/MiniTournamentFixture.h"
#include "tests/challenges/minitournament/MiniTournamentRecords.h"

namespace VarkoTest {
namespace {

namespace Msg = com::brisenkovald::game::protocol::MsgMiniTournamentShared;
using BrisenKovald::Enums::ActionChoice;
using namespace Varko::MiniTournament;
using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
using BrisenKovald::Enums::ItemType;

using MiniTournamentRecords::Cup;
using MiniTournamentRecords::kCoins;
using MiniTournamentRecords::Mini;

// Feeds the controller item lists and messages over the scripted link, then reads back its
// standings, log, sent actions and open screens. Send and RemoveItem change the player's items,
// Push delivers contestants or rewards, and Bump lets a waiting screen open. The steps of a test
// build on the state the earlier ones left, so their order matters. Whether started is set before
// or after the items arrive decides if a cup is shown or just queued. Table pairs ids with scores
// by position, and Ids strips rows down to ids for comparison.
std::shared_ptr<Msg::Contestants> Table(const std::vector<std::pair<std::int64_t, std::int32_t>>& rows) {
    auto message = std::make_shared<Msg::Contestants>();
    for (const auto& [id, score] : rows) {
        message->add_user_id(id);
        message->add_score(score);
    }
    return message;
}

// Keeps the row order, so a comparison checks the sorting as well as who is listed.
std::vector<std::int64_t> Ids(const std::vector<MiniTournamentContestant>& rows) {
    std::vector<std::int64_t> ids;
    for (const auto& row : rows) ids.push_back(row.UserId);
    return ids;
}

TEST_F(MiniTournamentTest, StandingsOrderRankAndScoreDifference) {
    StartMini([](ItemList& list) { Mini(list, 10, "gold", 1); });
    EXPECT_TRUE(controller->Active());
    // The item alone gives a score but no rank: -1 stands until a contestants table lists the
    // player.
    EXPECT_EQ(controller->CurrentRank(), -1);

    // Scores first; on a tie the player's own row, then the higher id.
    Push(Table({{3, 10}, {kMe, 10}, {9, 10}, {1, 40}}));
    // User 1 leads with 40; the other three tie at 10, so kMe comes first and 9 goes before 3.
    // Ranks count from 0, which makes the second row rank 1.
    EXPECT_EQ(Ids(controller->Neighbors()), (std::vector<std::int64_t>{1, kMe, 9, 3}));
    EXPECT_EQ(controller->CurrentRank(), 1);

    // Gains accumulate until the slot machine has shown them, and pass the leader.
    Send([](ItemList& list) { Mini(list, 25, "gold", 1); });
    // 10 to 25 gains 15 and 25 to 45 gains 20: together 35. With 45 the player also passes the 40
    // of user 1, without a new table.
    Send([](ItemList& list) { Mini(list, 45, "gold", 1); });
    EXPECT_EQ(controller->LastScoreDiff(), 35);
    EXPECT_EQ(controller->CurrentRank(), 0);
    EXPECT_EQ(controller->CurrentScore(), 45);
    EXPECT_TRUE(timers.Contains("MiniTournament"));
    EXPECT_TRUE(Logged("[MiniTournamentController] [OnUpdate] New score: 45. Delta: 35"));
    // Clears the 35 already gained, so the following drop from 45 to 30 would give -15 if it were
    // not held at 0.
    controller->ResetScoreEffectDiff();
    Send([](ItemList& list) { Mini(list, 30, "gold", 1); });
    EXPECT_EQ(controller->LastScoreDiff(), 0) << "never below 0";

    // A table without the player: unlisted, and its score is not followed.
    Push(Table({{3, 10}}));
    EXPECT_EQ(controller->CurrentRank(), -1);
    EXPECT_EQ(controller->CurrentScore(), 0);
    // With no row of the player's own in the table, the item's new score has nothing to update.
    Send([](ItemList& list) { Mini(list, 50, "gold", 1); });
    EXPECT_EQ(controller->CurrentScore(), 0);

    RemoveItem(9);
    EXPECT_FALSE(controller->Active());
    EXPECT_FALSE(timers.Contains("MiniTournament"));
    EXPECT_TRUE(controller->Neighbors().empty());
}

TEST_F(MiniTournamentTest, RewardsAndReelSprites) {
    StartMini();
    EXPECT_TRUE(controller->GetBanditSlotSprites().empty());
    EXPECT_FALSE(Logged("Slots config is missing")) << "no mini-tournament, no error";

    auto rewards = std::make_shared<Msg::Rewards>();
    // A packed reward holds the item type above the low 18 bits and the amount in them; for coins
    // the 9 reads back as 9,000.
    rewards->add_place()->add_packed_list((kCoins << 18) | 9);
    // Thresholds and progress rewards are separate lists matched by position: score 10 belongs to
    // the reward added next.
    rewards->add_progress_score(10);
    rewards->add_progress_reward()->add_packed_list((kCoins << 18) | 2);
    Push(rewards);
    EXPECT_EQ(controller->GetRewardsForPlace(0).at(0).ItemCount(), 9'000);
    // One place was sent, so a place past the table gives an empty list.
    EXPECT_TRUE(controller->GetRewardsForPlace(4).empty());
    ASSERT_EQ(controller->ProgressRewards().size(), 1U);
    EXPECT_EQ(controller->ProgressRewards()[0].ScoreToGet, 10);

    Send([](ItemList& list) { Mini(list, 1, "gold", 1); });
    EXPECT_TRUE(controller->GetBanditSlotSprites().empty());
    EXPECT_TRUE(Logged("[MiniTournamentController][GetBanditSlotSprites] Slots config is missing")) << "bundle not loaded";
    // The result is checked with no frame in between: here the load finishes within the call, and
    // an empty callback is accepted.
    controller->Assets().LoadBundle("gold", {});
    EXPECT_TRUE(Logged("[MiniTournamentAssetsController][LoadBundle] Result: True"));
    EXPECT_EQ(controller->GetBanditSlotSprites().size(), 1U);
}

TEST_F(MiniTournamentTest, AStyleThatIsNoUsableNameNeverBuildsAPath) {
    StartMini([](ItemList& list) { Mini(list, 1, "../gold"); });
    // Starts as true, so a callback that is not called fails the test just like one that reports
    // success.
    bool result = true;
    controller->Assets().LoadBundle(controller->Style(), [&](bool success) { result = success; });
    EXPECT_FALSE(result);
    EXPECT_FALSE(controller->Assets().IsBundleLoaded("../gold"));
    // A usable style is lower-cased and put behind the "minitournament/" prefix.
    EXPECT_EQ(MiniTournamentAssetsController::BuildBundleName("GoldRush"), "minitournament/goldrush");
}

TEST_F(MiniTournamentTest, IntroAfterTheStartAndProgressRewardCollectedOnce) {
    started = true;
    // Flags 0 leaves the intro unseen, and the last argument marks a progress reward as ready, so
    // this one item triggers both.
    StartMini([](ItemList& list) { Mini(list, 3, "gold", 0, true); });
    EXPECT_TRUE(controller->IsNew());
    // Created with a reward ready: one Collect; the intro's bundle loads and the intro waits in the queue.
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{9, static_cast<std::int32_t>(ActionChoice::Collect), 0}}));
    controller->CollectProgressReward();
    EXPECT_EQ(SentActions().size(), 1U) << "one Collect per granted reward";
    Bump();
    ASSERT_EQ(Live<MiniTournamentIntroScreen>().size(), 1U);
    // Hiding the intro, not opening it, is what sends MarkRead for item 9.
    Live<MiniTournamentIntroScreen>()[0]->Hide();
    EXPECT_EQ(SentActions().back(), (SentAction{9, static_cast<std::int32_t>(ActionChoice::MarkRead), 0}));

    // The granted reward's notification: the main screen with the chest, and the next Collect.
    Send([](ItemList& list) {
        auto* n = list.add_notifies();
        n->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::MiniTournamentProgress));
        n->set_arg1(0);
        n->add_args((kCoins << 18) | 2);
    });
    // Collect, MarkRead and now a second Collect: the notification ends the wait that held back
    // the repeated call above.
    EXPECT_EQ(SentActions().size(), 3U);
    Bump();
    EXPECT_EQ(Live<MiniTournamentScreen>().size(), 1U);
}

TEST_F(MiniTournamentTest, AMiniTournamentArrivingAfterTheStartWithItsIntroSeenStillLoadsItsStyle) {
    started = true;
    StartMini([](ItemList& list) { Mini(list, 3, "gold", 1); });
    // The test makes no LoadBundle call and no intro opens to make one; the item's arrival has to
    // start the load.
    EXPECT_TRUE(controller->Assets().IsBundleLoaded("gold")) << "the reels and the token effect need it";
    EXPECT_FALSE(controller->GetBanditSlotSprites().empty());
    Bump();
    EXPECT_TRUE(Live<MiniTournamentIntroScreen>().empty()) << "the intro was seen";
}

TEST_F(MiniTournamentTest, CupsQueuedBeforeTheStartShowOneAfterTheOther) {
    // Both cups reward 3 places: cup 21 at rank 0 falls inside them, cup 22 at rank 5 outside.
    StartMini([](ItemList& list) {
        Cup(list, 21, "gold", 0, 3);
        Cup(list, 22, "gold", 5, 3);
    });
    EXPECT_TRUE(controller->CanShowTournamentsCup());
    EXPECT_TRUE(Live<MiniTournamentFinalResultsScreen>().empty()) << "before the start cups only queue";
    started = true;

    controller->BumpTournamentCupsQueue();  // the offer scheduler's cup widget
    EXPECT_FALSE(controller->CanShowTournamentsCup()) << "one cup at a time";
    Bump();
    ASSERT_EQ(Live<MiniTournamentFinalResultsScreen>().size(), 1U);
    const auto* results = Live<MiniTournamentFinalResultsScreen>()[0];
    EXPECT_EQ(Ids(results->contestants), (std::vector<std::int64_t>{100, kMe}));
    EXPECT_EQ(Live<MiniTournamentFinalRewardScreen>().size(), 1U) << "place 0 of 3: the place reward";
    EXPECT_EQ(SentActions().back(), (SentAction{21, static_cast<std::int32_t>(ActionChoice::Collect), 0}));

    // The server removes the collected cup: the next one shows, a consolation (rank 5 >= 3).
    RemoveItem(21);
    Bump();
    // The rank comes from the cup's record: a position in its list of two contestants would have
    // been below 3 and given a place reward.
    EXPECT_EQ(Live<MiniTournamentDefaultPrizeWindow>().size(), 1U);
    EXPECT_EQ(SentActions().back(), (SentAction{22, static_cast<std::int32_t>(ActionChoice::Collect), 0}));
}

TEST_F(MiniTournamentTest, ACupWhoseBundleFailsWaitsAtTheFrontAndShowsOnceItLoads) {
    started = true;
    StartMini([](ItemList& list) { Cup(list, 21, "late", 0, 0); });
    EXPECT_TRUE(Logged("[MiniTournamentController] [BumpTournamentCupsQueue] Cup bundle failed to load: late"));
    EXPECT_TRUE(controller->CanShowTournamentsCup()) << "the queue does not stop";
    // Makes the missing bundle available; the next bump of the queue then tries the same cup
    // again.
    ShipLateBundle();
    controller->BumpTournamentCupsQueue();
    Bump();
    EXPECT_EQ(Live<MiniTournamentFinalResultsScreen>().size(), 1U);
    // With 0 places rewarded even rank 0 is outside them, since 0 >= 0.
    EXPECT_EQ(Live<MiniTournamentDefaultPrizeWindow>().size(), 1U) << "\"placeRewardsNum\" missing: a consolation";
    EXPECT_EQ(SentActions().back(), (SentAction{21, static_cast<std::int32_t>(ActionChoice::Collect), 0}));
}

TEST_F(MiniTournamentTest, TheItemARestartsResetLetGoIsRemovedWithoutAnError) {
    StartMini([](ItemList& list) { Mini(list, 10, "gold", 1); });
    ASSERT_TRUE(controller->Active());
    // The controller lets go of item 9 here, so the deletion sent below names an item it no longer
    // holds and has to pass silently.
    controller->Reset();
    EXPECT_FALSE(controller->Active());
    // The disconnect's removal reaches the controller after its reset.
    Send([](ItemList& list) { list.add_deleted(9); });
    EXPECT_FALSE(Logged("[MiniTournamentController] [OnRemove] Unknown aspect"));
}

}  // namespace
}  // namespace VarkoTest
