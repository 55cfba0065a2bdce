// The competition's windows and top screen over the manager: the offer's text, the result's claim,
// the top rows and the screen that leaves when the race stops.

#include <gtest/gtest.h>

#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/competition/view/CompetitionPlayerWidget.h"
#include "challenges/competition/view/CompetitionTemplates.h"
#include "challenges/competition/view/CompetitionTopScreen.h"
#include "challenges/competition/view/CompetitionWidget.h"
#include "core/counters/CounterID.h"
#include "engine/ui/TextLabel.h"
#include "challenges/competition/view/CompetitionWindows.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/ui/Image.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "engine/scene/GameObject.h"
#include "engine/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "tests/challenges/competition/CompetitionFixture.h"

namespace VarkoTest {
namespace {

using Varko::Competition::View::CompetitionOffer;
using Varko::Competition::View::CompetitionPlayerWidget;
using Varko::Competition::View::CompetitionResult;
using Varko::Competition::View::CompetitionTemplates;
using Varko::Competition::View::CompetitionTopScreen;

// Creates the competition's windows, top screen and race widget from their templates and checks
// what a player would see: text ids, visible objects, sprites and the order of the bars. Scores
// reach the views through the fixture's manager, so a test first sends its items and then shows a
// view or lets it react. Time moves only through Frames(), a tenth of a second each, and
// queue.Bump() starts what waits for a quiet screen. The race tests extend this class with helpers
// that put a race in place and read its bars and notices.
class CompetitionViewsTest : public CompetitionTest {
protected:
    // Neither the template nor the component is checked for null, so the path must exist and its
    // root object must carry a T. The object stays in the scene after the call, and the reference
    // lasts until it is destroyed.
    template <typename T>
    T& Make(const char* path) {
        Engine::GameObject* object = Engine::Object::Instantiate(*Engine::Templates::Find(path));
        return *object->GetComponent<T>();
    }

    // Returns a copy of the item. An id the label does not have gives an empty item, so a wrong id
    // fails the comparison and does not crash.
    static Varko::Framework::TextFormatItem Item(Varko::Framework::TextFormatEntity& label, const char* id) {
        std::vector<Varko::Framework::TextFormatItem> items;
        label.GetFormatItems(items);
        for (const auto& item : items) {
            if (item.id == id) return item;
        }
        return {};
    }
};

TEST_F(CompetitionViewsTest, EarlyInTheRaceTheOfferShowsTheStartTextWhateverTheTeam) {
    StartCompetition(R"({"competition": {"offerStartMaxScore": 100}})");
    // 30 + 40 = 70 points are below offerStartMaxScore, so the start text wins although the
    // player's team 0 is behind.
    SendCompetition({30, 40}, 0, 0);
    auto& offer = Make<CompetitionOffer>(CompetitionTemplates::OfferPopUp);
    offer.Show();
    EXPECT_EQ(Item(*offer.text.Get(), "text").strval, offer.startTextId);

    // Now 80 + 40 = 120 points pass the limit, though neither team reaches 100 alone. The text
    // depends on the player's team from here on.
    SendCompetition({80, 40}, 0, 0);
    offer.Show();
    EXPECT_EQ(Item(*offer.text.Get(), "text").strval, offer.winingTextId);
    // Same scores, other team: only the player's side changes, and with it the text. Show() is
    // called again because the window is already open with the earlier choice.
    SendCompetition({80, 40}, 0, 1);
    offer.Show();
    EXPECT_EQ(Item(*offer.text.Get(), "text").strval, offer.losingTextId);
}

TEST_F(CompetitionViewsTest, AResultWithoutRewardsShowsSoAndStillClaims) {
    StartCompetition();
    SendCup({10, 30}, 0);
    auto& result = Make<CompetitionResult>(CompetitionTemplates::LosePopUp);
    result.Show();
    EXPECT_TRUE(result.noReward.Get()->ActiveSelf());
    EXPECT_FALSE(result.itemOrBonusPackView.Get()->GetGameObject().ActiveSelf());
    // Having nothing to give does not cut the claim short; the click still sends Collect for the
    // cup item.
    result.OnClick();
    EXPECT_EQ(SentActions().back(), (SentAction{kCup, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect), 0}));
}

TEST_F(CompetitionViewsTest, TopRowsShowThePlaceFromOneAndTheOwnRowInItsLabel) {
    StartCompetition();
    auto& screen = Make<CompetitionTopScreen>(CompetitionTemplates::TopScreen);
    // This is the list's own template row, filled directly, so no rows have to be created or
    // scrolled.
    auto* row = screen.scroll.Get()->item.Get()->GetComponent<CompetitionPlayerWidget>();
    ASSERT_NE(row, nullptr);
    // Three sprites cover the ranks 0 to 2, which are the places one to three.
    row->rankSprites = {Engine::Sprite::Create("gold", 1, 1), Engine::Sprite::Create("silver", 1, 1), Engine::Sprite::Create("bronze", 1, 1)};

    // Ranks count from zero while the label counts from one, so rank 250 is shown as 251. It also
    // lies far beyond the three sprites and must not be used as an index.
    row->Set({myId, 5, 250});
    EXPECT_TRUE(row->labelMyRank.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->labelPlayerRank.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Item(*row->labelMyRank.Get(), "rank").numval1, 251);
    EXPECT_EQ(row->rankIcon.Get()->GetColor().a, 0.0F) << "no sprite for place 251";

    // Another player's id switches to the other label, and rank 2 is the last one with a sprite.
    row->Set({77, 90, 2});
    EXPECT_TRUE(row->labelPlayerRank.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(row->rankIcon.Get()->GetSprite()->name, "bronze");
    EXPECT_EQ(row->rankIcon.Get()->GetColor().a, 1.0F);
    // Rank 3 is the first without a sprite. The image keeps the earlier one, so only the alpha
    // tells whether an icon can be seen.
    row->Set({78, 80, 3});
    EXPECT_EQ(row->rankIcon.Get()->GetSprite()->name, "bronze") << "row 4 keeps the sprite, transparent";
    EXPECT_EQ(row->rankIcon.Get()->GetColor().a, 0.0F);
}

TEST_F(CompetitionViewsTest, TheTopScreenGoesBackWhenTheCompetitionStops) {
    StartCompetition();
    ActivateChallenge();
    SendHistory({});
    SendCompetition({10, 20});
    ASSERT_TRUE(competition->IsActive());
    Engine::GameObject* screen = competition->ShowTop();
    ASSERT_NE(screen, nullptr);
    auto* view = screen->GetComponent<CompetitionTopScreen>();
    ASSERT_NE(view, nullptr);
    // Called while the race is running, to show that a state change alone does not close the
    // screen.
    view->OnStateChanged();
    EXPECT_EQ(viewContext.navigatedBack, 0) << "still active";
    RemoveItem(kCompetition);
    view->OnStateChanged();
    EXPECT_EQ(viewContext.navigatedBack, 1);
    // Twelve players go in and ten ids come out: the visible part of the list is capped.
    EXPECT_EQ(CompetitionTopScreen::GetVisibleUserIds(std::vector<Varko::Features::CompetitionPlayerInfo>(12)).size(), 10u);
}

// A screen left for another content and returned to shows its top again: the suspend gave the
// rows' widgets back, the next start takes them again.
TEST_F(CompetitionViewsTest, TheTopScreenIsFullAgainAfterASuspend) {
    StartCompetition();
    auto& screen = Make<CompetitionTopScreen>(CompetitionTemplates::TopScreen);
    screen.Init(*competition, {{77, 90, 0}, {myId, 80, 1}, {78, 70, 2}});
    Frames(1);
    // The list's template row is also a CompetitionPlayerWidget under this screen, so it is left
    // out of the count.
    const auto shown = [&] {
        int rows = 0;
        for (auto* row : screen.GetGameObject().GetComponentsInChildren<CompetitionPlayerWidget>()) {
            rows += row->GetGameObject().ActiveInHierarchy() && row != screen.scroll.Get()->item.Get()->GetComponent<CompetitionPlayerWidget>() ? 1 : 0;
        }
        return rows;
    };
    const int before = shown();
    // Without this check a screen that never showed a row would pass, with 0 equal to 0.
    ASSERT_GT(before, 0);
    screen.GetGameObject().SetActive(false);
    Frames(1);
    screen.GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(shown(), before);
}

// The race widget ---------------------------------------------------------------------------------

class CompetitionRaceTest : public CompetitionViewsTest {
protected:
    using CompetitionWidget = Varko::Competition::View::CompetitionWidget;

    /// An active race of two teams; the player in team 1.
    CompetitionWidget& StartRace(const std::vector<std::int64_t>& teams, const std::vector<std::int64_t>& history = {}) {
        StartCompetition();
        ActivateChallenge();
        SendHistory(history);
        SendCompetition(teams, 0, 1);
        return Make<CompetitionWidget>(CompetitionTemplates::Race);
    }

    // Team ids from the leading bar down, read from the bars' models.
    static std::vector<std::int32_t> Order(const CompetitionWidget& widget) {
        std::vector<std::int32_t> ids;
        for (auto* bar : widget.Bars()) ids.push_back(bar->Model().teamId);
        return ids;
    }

    /// Notices of the player's team moving up now on screen.
    static int GoUpNotices() {
        int count = 0;
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            const Engine::GameObject* message = root->Find("Message");
            const auto* label = message != nullptr ? message->GetComponent<Engine::TextLabel>() : nullptr;
            if (label != nullptr && label->Text() == "Your team moved up") ++count;
        }
        return count;
    }
};

TEST_F(CompetitionRaceTest, APlaceChangeWaitsForAQuietScreenThenGlidesAndTurnsCompact) {
    auto& race = StartRace({30, 20});
    EXPECT_EQ(Order(race), (std::vector<std::int32_t>{0, 1}));
    // The counter is raised before the scores change, so the new order arrives while a pop-up is
    // open.
    counters.SetValue(Varko::Core::CounterID::NumActivePopUps, 1);
    // Team 1 climbs from 20 to 40 and overtakes team 0.
    SendCompetition({30, 40}, 0, 1);
    queue.Bump();
    EXPECT_EQ(Order(race), (std::vector<std::int32_t>{0, 1})) << "nothing moves under an open pop-up";
    EXPECT_FALSE(race.Animating());

    counters.SetValue(Varko::Core::CounterID::NumActivePopUps, 0);
    // Closing the pop-up is not checked until the queue is bumped again; the change kept back
    // until then starts now.
    queue.Bump();
    EXPECT_TRUE(race.Animating());
    EXPECT_FALSE(race.IsCompact()) << "expanded while the bars change places";
    Frames(1);  // the sequence reaches its first step
    EXPECT_EQ(Order(race), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(GoUpNotices(), 1) << "the player's team went up";
    Frames(9);  // the rest of the glide (1 s)
    EXPECT_TRUE(race.Animating());
    // 21 frames are 2.1 s, a little more than the 2 s, so the check does not fall on the very end
    // of the sequence.
    Frames(21);  // expanded for 2 s more
    EXPECT_FALSE(race.Animating());
    EXPECT_TRUE(race.IsCompact());
    EXPECT_EQ(GoUpNotices(), 1) << "once";
}

// An expanded race turns compact at the next key press; compact, it waits for nothing per frame.
TEST_F(CompetitionRaceTest, AnExpandedRaceTurnsCompactAtAKeyPressAndRestsWhileCompact) {
    auto& race = StartRace({30, 20});
    // The second round shows that expanding again wakes the updates that the first round left
    // paused.
    for (int round = 0; round < 2; ++round) {
        race.SetCompact(false);
        Frames(2);
        EXPECT_FALSE(race.IsCompact()) << round;
        EXPECT_FALSE(race.UpdatesPaused()) << round;
        Engine::Input::QueueKey(Engine::KeyCode::Space, true);
        Frames(1);
        // The release is queued so that the next round's key down is a new press.
        Engine::Input::QueueKey(Engine::KeyCode::Space, false);
        EXPECT_TRUE(race.IsCompact()) << round;
        // The pause shows one frame after the race has turned compact.
        Frames(1);
        EXPECT_TRUE(race.UpdatesPaused()) << round;
    }
}

TEST_F(CompetitionRaceTest, AScoreChangeInTheSameOrderCountsAndANewTeamRebuildsTheBars) {
    auto& race = StartRace({30, 20});
    // Team 0 goes from 30 to 50 and stays ahead, so its bar only counts up; unlike a place change,
    // this needs no queue.Bump().
    SendCompetition({50, 20}, 0, 1);
    auto bars = race.Bars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_TRUE(bars[0]->IsAnimating());
    EXPECT_FALSE(race.Animating()) << "no place change";
    Frames(3);  // 0.3 s: the count took a quarter of a second
    EXPECT_FALSE(bars[0]->IsAnimating());
    EXPECT_EQ(bars[0]->NewCount(), 50);

    // 60, 50 and 20 points put the new team 2 first. The bars are asked for again below, since a
    // rebuild may leave the pointers in bars stale.
    SendCompetition({50, 20, 60}, 0, 1);
    EXPECT_EQ(Order(race), (std::vector<std::int32_t>{2, 0, 1}));
    EXPECT_FALSE(race.Animating());
    for (auto* bar : race.Bars()) EXPECT_FALSE(bar->IsAnimating()) << "rebuilt, not animated";
}

TEST_F(CompetitionRaceTest, TheOffersRaceReplaysEachDistinctSnapshotThenShowsThePresent) {
    StartCompetition();
    ActivateChallenge();
    // The snapshots are (10, 5) twice, (10, 20) and (30, 25). The repeated one is skipped, and the
    // lead goes from team 0 to team 1 and back.
    SendHistory({10, 5, 10, 5, 10, 20, 30, 25});
    SendCompetition({40, 30}, 0, 1);
    auto& offer = Make<CompetitionOffer>(CompetitionTemplates::OfferPopUp);
    auto& race = *offer.widget.Get();
    EXPECT_TRUE(race.HistoryAnimationInProgress());
    EXPECT_EQ(Order(race), (std::vector<std::int32_t>{0, 1})) << "the first snapshot";
    offer.ShowHistory();
    EXPECT_TRUE(race.Animating());
    // 60 frames are 6 s, enough for both place changes and the step to the present.
    Frames(60);
    EXPECT_FALSE(race.Animating());
    EXPECT_FALSE(race.HistoryAnimationInProgress());
    EXPECT_EQ(Order(race), (std::vector<std::int32_t>{0, 1}));
    // 40 tells the present from the last snapshot, where team 0 had 30.
    EXPECT_EQ(race.Bars()[0]->NewCount(), 40) << "the present after the replay";
    // Team 1, the player's, did take the lead at (10, 20), so a notice would have appeared if
    // replays gave one.
    EXPECT_EQ(GoUpNotices(), 0) << "a replay tells no notice";
}

// The offer goes while its race replays a place change (its Play pressed): the replay stops
// without its end step, so no new place change starts for the present's order, and nothing of the
// race is left in the tween manager to run on the freed widget.
TEST_F(CompetitionRaceTest, ARaceDestroyedDuringItsReplayLeavesNoSequenceBehind) {
    StartCompetition();
    ActivateChallenge();
    SendHistory({10, 5, 10, 20, 30, 25});
    SendCompetition({40, 30}, 0, 1);
    auto& offer = Make<CompetitionOffer>(CompetitionTemplates::OfferPopUp);
    auto& race = *offer.widget.Get();
    offer.ShowHistory();
    // 0.3 s is inside the first glide, so the offer is destroyed with the sequence halfway.
    Frames(3);
    ASSERT_EQ(Order(race), (std::vector<std::int32_t>{1, 0})) << "into the replay's first place change";
    ASSERT_EQ(Engine::TweenManager::Default().ActiveCount(), 1);
    // The immediate form removes the object within this call, so the tween count can be read on
    // the next line.
    Engine::Object::DestroyImmediate(&offer.GetGameObject());
    EXPECT_EQ(Engine::TweenManager::Default().ActiveCount(), 0);
    // Another 4 s give any leftover step the time to run and log an exception.
    Frames(40);
    EXPECT_EQ(Engine::TweenManager::Default().ActiveCount(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}
}  // namespace
}  // namespace VarkoTest
