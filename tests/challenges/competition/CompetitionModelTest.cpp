// The team competition's model over the scripted link: items, messages, the top list, the offer's
// conditions, the shared style bundle and the race curve.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "challenges/competition/CompetitionAspect.h"
#include "challenges/competition/CompetitionScore.h"
#include "core/timers/TimerId.h"
#include "tests/challenges/competition/CompetitionFixture.h"

namespace VarkoTest {
namespace {

using Varko::Competition::CompetitionClientConfig;
using Varko::Competition::CompetitionKind;
using Varko::Competition::CompetitionScore;
using Varko::Competition::CompetitionTeamConfig;
using Varko::Features::ChallengeStatus;

// Feeds a competition manager with scripted items and messages and checks what its model then
// reports, from team scores and history to the top list, the offer's conditions and the holds on
// the style bundle. The fixture tests begin with StartCompetition(), send data, and let frames or
// queue.Bump() pass where the manager acts later rather than at once. State such as competition,
// timers, challenges and bundles comes from the fixture. The curve tests need none of it: they
// build a CompetitionScore directly and check its numbers. Scores() keeps the order of the teams
// it is given, so a snapshot's sorting can be compared too.
std::vector<std::int64_t> Scores(const std::vector<Varko::Competition::CompetitionTeam>& teams) {
    std::vector<std::int64_t> scores;
    for (const auto& team : teams) scores.push_back(team.score);
    return scores;
}

TEST_F(CompetitionTest, TeamsStopAtTheFirstMissingScoreAndAHistoryBeforeTheItemIsKept) {
    StartCompetition();
    int updates = 0;
    competition->EvUpdated.Subscribe([&] { ++updates; });
    // Nothing says yet how many teams there are. Only when the item brings two of them can these
    // six numbers be cut into the snapshots (10, 20), (10, 20) and (15, 30).
    SendHistory({10, 20, 10, 20, 15, 30});
    SendTop({{1, 5}});
    EXPECT_EQ(updates, 0) << "neither message announces an update";

    Send([&](ItemList& list) {
        auto& record = Record(list, kCompetition, ItemType::competition);
        NamedLong(record, "nextTime", 1'700'000'100'000);
        NamedLong(record, "t0", 20);
        NamedLong(record, "t1", 30);
        NamedLong(record, "t3", 99);
    });
    EXPECT_TRUE(Logged("[CompetitionManager] OnCreateCompetition"));
    ASSERT_NE(competition->ScoreOrNull(), nullptr);
    EXPECT_EQ(competition->ScoreOrNull()->Scores(), (std::vector<std::int64_t>{20, 30})) << "t3 without t2 is not a team";
    ASSERT_TRUE(competition->ScoreOrNull()->History());
    EXPECT_EQ(competition->ScoreOrNull()->History()->size(), 3u) << "the history sent first is used at the creation";
    // History() keeps all three raw snapshots, whereas GetHistory() leaves out one that repeats
    // its neighbour, so two remain.
    const auto& history = competition->ScoreOrNull()->GetHistory();
    ASSERT_EQ(history.size(), 2u) << "the second snapshot equals the first";
    // Inside a snapshot the teams are ordered by score, highest first: the raw (15, 30) reads 30,
    // 15.
    EXPECT_EQ(Scores(history[1]), (std::vector<std::int64_t>{30, 15}));
    EXPECT_TRUE(timers.Contains(Varko::Core::ToString(Varko::Core::TimerId::Competition)));
    EXPECT_FALSE(competition->IsActive()) << "a challenge competition waits for an active challenge";
    ActivateChallenge();
    EXPECT_TRUE(competition->IsActive());

    // Removal has to take the timer along with the race, or it would go on running for a
    // competition that is gone.
    RemoveItem(kCompetition);
    EXPECT_TRUE(Logged("[CompetitionManager] [OnRemoveCompetition] removed"));
    EXPECT_FALSE(competition->IsActive());
    EXPECT_FALSE(timers.Contains(Varko::Core::ToString(Varko::Core::TimerId::Competition)));
}

TEST_F(CompetitionTest, AnOwnScoreChangeIsAnnouncedBeforeTheUpdate) {
    StartCompetition();
    SendCompetition({10, 20}, 5);
    std::vector<std::string> events;
    // A subscriber to EvScoreChanged still reads the team scores of the previous message. Code
    // that needs the fresh ones has to wait for EvUpdated.
    competition->EvScoreChanged.Subscribe([&] {
        events.push_back("score");
        EXPECT_EQ(competition->ScoreOrNull()->Scores(), (std::vector<std::int64_t>{10, 25})) << "team scores not yet refreshed";
    });
    competition->EvUpdated.Subscribe([&] { events.push_back("updated"); });
    // Only a team's score moves here, from 20 to 25. The own score stays at 5, so EvScoreChanged
    // must keep quiet.
    SendCompetition({10, 25}, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"updated"}));
    events.clear();
    // The own score goes from 5 to 10 together with the team's, so both events fire, in this
    // order.
    SendCompetition({10, 30}, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"score", "updated"}));
    EXPECT_EQ(competition->ScoreOrNull()->Scores(), (std::vector<std::int64_t>{10, 30}));
}

TEST_F(CompetitionTest, TheOwnRowIsAddedAndShowsTheServerRankAtTheBottom) {
    StartCompetition();
    SendTop({{1, 50}, {2, 40}, {3, 30}});
    // The own score of 5 is below the three listed players, so the own row comes last. Its rank is
    // the server's 250 and not its index 3, because the list does not show the players in between.
    SendCompetition({10, 20}, 5, 0, 250);
    const auto top = competition->GetTop();
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top.back().userId, myId);
    EXPECT_EQ(top.back().score, 5);
    EXPECT_EQ(top.back().rank, 250);
    EXPECT_EQ(top.front().rank, 0);

    // With 45 points the own row belongs between 50 and 40, at index 1. The size stays at four:
    // the row moves and is not added a second time.
    SendCompetition({10, 20}, 45, 0, 1);
    const auto updated = competition->GetTop();
    EXPECT_EQ(updated[1].userId, myId) << "the own row takes its place by the own score";
    EXPECT_EQ(updated[1].rank, 1);
    EXPECT_EQ(updated.size(), 4u);

    // Lists of unequal length are cut to the shorter one.
    auto reply = std::make_shared<com::brisenkovald::game::protocol::MsgCompetitionShared::TopReply>();
    reply->add_user_id(8);
    // User 9 has no score to go with it and is dropped; only the pair (8, 70) makes a row.
    reply->add_user_id(9);
    reply->add_score(70);
    script->Receive(reply, Now());
    Frame();
    EXPECT_EQ(competition->GetTop().size(), 2u) << "one row from the server, the own row added";
}

TEST_F(CompetitionTest, TheOfferNeedsAnActiveRaceAndWaitsItsTimeAcrossARestart) {
    StartCompetition(R"({"competition": {"minTimeToOffer": 60000, "maxIdleTimeToOffer": 1000}})");
    SendHistory({});
    SendCompetition({10, 20});
    EXPECT_FALSE(competition->CanShowOffer()) << "no active challenge";
    ActivateChallenge();
    ASSERT_TRUE(competition->IsActive());
    EXPECT_TRUE(competition->CanShowOffer()) << "the first showing of a run may come at once";

    // CanShowOffer() serves as the probe: an offer shown here would start the waiting time and
    // turn it false, as the Active entry further down does.
    challenges.evChallengeLocationEnter.Invoke(ChallengeStatus::Locked);
    queue.Bump();
    EXPECT_TRUE(competition->CanShowOffer()) << "entering a locked challenge offers nothing";
    challenges.evChallengeLocationEnter.Invoke(ChallengeStatus::Active);
    queue.Bump();
    EXPECT_FALSE(competition->CanShowOffer()) << "shown just now: minTimeToOffer runs";

    // A restart: every item goes, the manager resets, the server sends them again.
    RemoveItem(kCompetition);
    competition->Reset();
    // The config now names minTimeToOffer alone and the own score is 0, so this case turns on the
    // remembered time of the last showing, not on idleness.
    SendShared([](SharedConfig&) {}, R"({"competition": {"minTimeToOffer": 60000}})");
    SendHistory({});
    SendCompetition({10, 20});
    ASSERT_TRUE(competition->IsActive());
    EXPECT_FALSE(competition->CanShowOffer()) << "the last showing survives the restart";

    // A player who has scored is offered again only after the challenge was idle long enough.
    RemoveItem(kCompetition);
    competition->Reset();
    // This time only maxIdleTimeToOffer is named and the own score is 3, which brings the idle
    // condition into play.
    SendShared([](SharedConfig&) {}, R"({"competition": {"maxIdleTimeToOffer": 1000}})");
    SendHistory({});
    SendCompetition({10, 20}, 3);
    EXPECT_FALSE(competition->CanShowOffer()) << "scored, no idle timer";
}

// The race can be in before any challenge counts as active (a challenge's badge bundle may arrive
// last): its views are told when the challenges' list changes, so the HUD's badge shows then.
TEST_F(CompetitionTest, AChallengeThatBecomesActiveAfterTheRaceIsInIsAnnounced) {
    StartCompetition(R"({"competition": {}})");
    SendHistory({});
    SendCompetition({10, 20});
    ASSERT_FALSE(competition->IsActive()) << "no active challenge yet";
    int updates = 0;
    competition->EvUpdated.Subscribe([&] { ++updates; });

    ActivateChallenge();
    // The race itself has not changed, so no item message would tell the views. This event is
    // their cue, and it must give one update, not several.
    challenges.evActiveChallengesChanged.Invoke(Varko::Features::ChallengeId(7));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(competition->IsActive());

    // Emptying the list by hand raises nothing by itself; the second update comes from the event
    // invoked next.
    challenges.active.clear();
    challenges.evActiveChallengesChanged.Invoke(Varko::Features::ChallengeId(7));
    EXPECT_EQ(updates, 2) << "and when it stops being active";
    EXPECT_FALSE(competition->IsActive());
}

TEST_F(CompetitionTest, RaceAndResultShareOneBundleLoadUnloadedASecondAfterTheLastHolder) {
    StartCompetition();
    SendCompetition({10, 20});
    // The cup uses the same style as the race, so from here the bundle has two holders but a
    // single load.
    SendCup({30, 10}, 0);
    EXPECT_TRUE(competition->HasLoadedBundle(CompetitionKind::Challenge));
    EXPECT_TRUE(bundles->IsBundleLoaded(kStyle));

    RemoveItem(kCompetition);
    // A frame lasts a tenth of a second, so 15 frames are 1.5 s, past the one-second delay. An
    // unload wrongly started by the first removal would show by now.
    Frames(15);
    EXPECT_TRUE(bundles->IsBundleLoaded(kStyle)) << "the result still holds it";

    RemoveItem(kCup);
    // Half a second after the last release the unload is still pending. The new holder has to
    // cancel it, or the bundle would be gone after the next 15 frames.
    Frames(5);
    SendCompetition({10, 20});  // a holder comes back within the second
    Frames(15);
    EXPECT_TRUE(bundles->IsBundleLoaded(kStyle));

    RemoveItem(kCompetition);
    // The delay is checked from both sides: still loaded at 0.5 s, unloaded by 1.5 s.
    Frames(5);
    EXPECT_TRUE(bundles->IsBundleLoaded(kStyle));
    Frames(10);
    EXPECT_FALSE(bundles->IsBundleLoaded(kStyle)) << "unloaded about a second after the last holder let go";
}

// A restart forgets the aspects without their removal: their holds of the style bundle go with
// them, so the next session's competition is its only holder and its removal unloads it.
TEST_F(CompetitionTest, ARestartDropsTheForgottenHoldsSoTheNextSessionsRemovalUnloadsTheBundle) {
    StartCompetition();
    SendCompetition({10, 20});
    ASSERT_TRUE(bundles->IsBundleLoaded(kStyle));
    // Reset() runs before the item is removed, the reverse of the offer test's restart, so the
    // manager forgets the aspect while it still holds the bundle.
    competition->Reset();
    RemoveItem(kCompetition);  // the old session's item, gone with it
    SendCompetition({10, 20});  // the next session's
    Frames(15);
    EXPECT_TRUE(bundles->IsBundleLoaded(kStyle)) << "held again within the second";
    // Had the old hold survived, there would be two holders here and this removal would leave one,
    // keeping the bundle loaded.
    RemoveItem(kCompetition);
    Frames(15);
    EXPECT_FALSE(bundles->IsBundleLoaded(kStyle)) << "no second holder is left from the old session";
}

TEST_F(CompetitionTest, TheResultOpensTheWinOrLoseWindowAndClaims) {
    StartCompetition();
    // Team 0 wins 30 to 10 and the player is in team 1, so this is a lost result.
    SendCup({30, 10}, 1);
    queue.Bump();
    EXPECT_NE(competition->CupScoreOrNull(), nullptr);
    EXPECT_FALSE(competition->CupScoreOrNull()->IsWining(1));
    competition->Claim();
    EXPECT_EQ(SentActions().back(), (SentAction{kCup, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect), 0}));
}

// The race curve ---------------------------------------------------------------------------------

CompetitionScore MakeScore(std::vector<std::int64_t> scores, CompetitionClientConfig config = {}) {
    // The history is an empty vector and not nullopt: a score built without any history is invalid
    // and returns no teams.
    CompetitionScore score(std::move(scores), config, 1.0F, std::vector<std::int64_t>{});
    score.SetTeamConfig(std::vector<CompetitionTeamConfig>(2));
    return score;
}

// 400 against 300 is a gap of 100, the full maxDeltaScore, so the trailing team sits at the lowest
// progress, 0.25, and the leader at 1.
TEST(CompetitionCurve, ATeamMaxDeltaBehindShowsMinProgressAndEveryFillStaysInTheBar) {
    CompetitionScore score = MakeScore({400, 300});
    const auto& teams = score.GetTeams();
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].score, 400);
    EXPECT_FLOAT_EQ(teams[0].progress, 1.0F);
    EXPECT_NEAR(teams[1].progress, 0.25F, 1e-5F);
    EXPECT_TRUE(teams[0].isWining);

    // The pairs surround the limit of 100: gaps of exactly 100 with the loser at 0 or 1, one of
    // 98, one of 149, and tiny leads such as 1 to 0. Finiteness is checked on its own, so that a
    // division by zero is told apart from a plain overshoot.
    const std::vector<std::vector<std::int64_t>> table{{100, 0}, {100, 50}, {101, 1}, {99, 1}, {150, 1}, {40, 1}, {1, 0}, {7, 6}};
    for (const auto& scores : table) {
        CompetitionScore s = MakeScore(scores);
        for (const auto& team : s.GetTeams()) {
            EXPECT_TRUE(std::isfinite(team.progress)) << scores[0] << "/" << scores[1];
            EXPECT_GE(team.progress, 0.0F) << scores[0] << "/" << scores[1];
            EXPECT_LE(team.progress, 1.0F) << scores[0] << "/" << scores[1];
        }
    }
    EXPECT_EQ(MakeScore({100, 50}).GetProgressParameter(100), 0.0F) << "the leader exactly maxDeltaScore ahead of zero";
}

TEST(CompetitionCurve, SpiralSpeedFollowsTheGrowthSinceTheLastSnapshot) {
    CompetitionClientConfig config;
    config.maxDeltaScoreForSpiral = 50;
    // The history reads as (60, 70), then (90, 75). For each team the larger of two growths
    // counts: within the last period, and from the last snapshot to now.
    CompetitionScore score({100, 80}, config, 1.0F, std::vector<std::int64_t>{60, 70, 90, 75});
    score.SetTeamConfig(std::vector<CompetitionTeamConfig>(2));
    EXPECT_EQ(score.GetScoreDelta(100, 0), 30) << "the last period's growth (60 -> 90) beats 10 since it";
    EXPECT_EQ(score.GetScoreDelta(80, 1), 5) << "5 since the last snapshot, 5 in the last period";
    // A delta of 100 is twice the limit of 50, yet the speed stops at 1.
    EXPECT_FLOAT_EQ(score.GetScoreVelocity(100), 1.0F);
    EXPECT_FLOAT_EQ(score.GetScoreVelocity(-10), 0.0F) << "a falling score does not spin the spiral backwards";
    // An index outside the history, in either argument, reads as 0.
    EXPECT_EQ(score.GetHistoryScore(5, 0), 0);
    EXPECT_EQ(score.GetHistoryScore(0, 7), 0);
}

TEST(CompetitionCurve, AHistoryThatDoesNotFitTheTeamsIsOneSnapshotOfZeros) {
    // Four numbers cannot be split among three teams, so none of them is used.
    CompetitionScore score({1, 2, 3}, {}, 1.0F, std::vector<std::int64_t>{1, 2, 3, 4});
    ASSERT_TRUE(score.History());
    EXPECT_EQ(*score.History(), (std::vector<std::vector<std::int64_t>>{{0, 0, 0}}));
    CompetitionScore none({1, 2}, {}, 1.0F, std::nullopt);
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(none.GetTeams().empty());
}

}  // namespace
}  // namespace VarkoTest
