// The league tournament's views frame by frame: the standings with the player's row moving, the
// rank-change notice, the HUD widget, the rules window's league browsing, the result window with
// its leagues and prize flight, and the wait for the next tournament.

#include <gtest/gtest.h>

#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "challenges/tournament/NextTournamentPopUp.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentNotificationPopup.h"
#include "challenges/tournament/TournamentNotifications.h"
#include "challenges/tournament/TournamentPlayerWidget.h"
#include "challenges/tournament/TournamentLeaguesDesc.h"
#include "challenges/tournament/TournamentResultWindow.h"
#include "challenges/tournament/TournamentRulesWindow.h"
#include "challenges/tournament/TournamentScreen.h"
#include "challenges/tournament/TournamentTemplates.h"
#include "core/counters/CounterID.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusCounterPackView.h"
#include "widgets/packs/ItemOrBonusCounterView.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "game/tournament_shared.pb.h"
#include "popups/templates/PopUpTemplates.h"
#include "widgets/users/UserInfoManager.h"
#include "tests/challenges/ChallengeItemsFixture.h"
#include "widgets/effects/EffectSystem.h"

namespace VarkoTest {
namespace {

namespace Msg = com::brisenkovald::game::protocol::MsgTournamentShared;
using namespace Varko::Tournament;

// Builds the tournament's views from their templates and steps them frame by frame against a live
// controller. Tests first put state in place through the link with Standing, Status and
// DescribeLeagues, then create a view with Make, which reads that state through the shared view
// context, and let time pass with Run. Several checks depend on how much time has passed, since
// they look at a view during a pause, in mid-move or after landing. Rows and ranks are zero-based,
// leagues start at 1.
constexpr std::int64_t kMe = 7;

// Adds what views need on top of the scripted link: an engine player for tweens and routines, the
// user manager, an effect system and the context through which views reach them.
class TournamentViewsTest : public ChallengeItemsTest {
protected:
    // The context is filled before a test body runs, because views made there depend on it. The
    // tween manager is a shared default instance, so it has to be attached to this test's own
    // player.
    TournamentViewsTest() {
        Engine::TweenManager::Default().AttachToPlayer(*enginePlayer);
        users.SetMyId(kMe);
        viewContext.tournament = &tournament;
        viewContext.users = &users;
        viewContext.effects = &effects;
        Start({TypeDescriptor(ItemType::tournamentController, ItemClass::tournamentController).Flag("active", true),
               TypeDescriptor(ItemType::tournamentCup, ItemClass::tournamentCup)});
    }
    // Tweens in the shared manager would otherwise outlast the objects of this test. The context
    // belongs to the base fixture and lives longer than the controller, so its pointer is cleared
    // before the controller is destroyed.
    ~TournamentViewsTest() override {
        Engine::TweenManager::Default().KillAll();
        viewContext.tournament = nullptr;
    }

    /// Frames of the engine (tweens, routines) and of the link.
    void Run(double seconds, double step = 0.05) {
        // Run(0.1) makes two frames at the default step and Run(0.05) makes one.
        for (double t = 0; t < seconds; t += step) {
            Frame(step);
            // RunFrame takes no step of its own: the player was built on the fixture's clock, so
            // the step is given to Frame just before.
            enginePlayer->RunFrame();
        }
    }

    // Sets only the score and rank of item 5. Tests that need a previous rank or a league send the
    // record themselves.
    void Standing(std::int32_t score, std::int32_t rank) {
        Send([&](ItemList& list) {
            auto& record = Record(list, 5, ItemType::tournamentController);
            record.set_num1(score);
            record.set_num2(rank);
        });
    }

    /// The status: promote `promote`, keep 5, best prizes of `leagues` leagues (league n: n × 100
    /// thousand coins).
    void Status(std::int32_t promote, std::int32_t leagues) {
        auto status = std::make_shared<Msg::TournamentClientStatus>();
        status->mutable_calculator()->set_first_to_up(promote);
        status->mutable_calculator()->set_next_to_stay(5);
        status->set_start_time(1'699'000'000'000);
        status->set_end_time(1'700'100'000'000);
        // Leagues are numbered from 1 and given rising prizes, so the amount shown tells which
        // league a view is on: league 4 gives 400, read back as 400'000.
        for (std::int32_t league = 1; league <= leagues; ++league) {
            auto* best = status->add_max_rewards();
            best->set_league(league);
            auto* reward = best->add_rewards();
            reward->set_type_id(static_cast<std::int32_t>(ItemType::coins));
            reward->set_num(league * 100);
        }
        Push(status);
    }

    /// `count` described leagues: cup "cup<n>", name "league<n>".
    void DescribeLeagues(int count) {
        // Leagues are added in order from 1, so league n sits at index n - 1 of the list.
        auto desc = std::make_shared<TournamentLeaguesDesc>();
        for (int league = 1; league <= count; ++league) {
            const std::string n = std::to_string(league);
            desc->leagues.push_back({Engine::Sprite::Create("cup" + n, 1, 1), "league" + n});
        }
        viewContext.leagues = desc;
    }

    // An image without a sprite gives an empty name, so a comparison fails cleanly and does not
    // dereference null.
    static std::string SpriteName(const Engine::Ref<Engine::Image>& image) {
        const auto& sprite = image.Get()->GetSprite();
        return sprite ? sprite->name : "";
    }

    // Returns the label's value for the given id: its text, or its number as text when the text is
    // empty. An id that is not there gives an empty string.
    static std::string Item(const Engine::Ref<Varko::Framework::TextFormatEntity>& label, const char* id) {
        for (const auto& item : label.Get()->GetFormatItems()) {
            if (item.id == id) return item.strval.empty() ? std::to_string(item.numval1) : item.strval;
        }
        return "";
    }

    // The root stays inactive while `build` adds and wires its components, so whatever runs on
    // activation finds them complete. `build` must put a T on the root itself, because the result
    // of GetComponent is dereferenced without a check.
    template <typename T>
    T& Make(void (*build)(Engine::GameObject&)) {
        auto* root = Engine::GameObject::Create("View");
        root->SetActive(false);
        build(*root);
        root->SetActive(true);
        return *root->GetComponent<T>();
    }

    // Built before the constructor body runs, which attaches the tween manager to it.
    std::unique_ptr<Engine::Player> enginePlayer = std::make_unique<Engine::Player>(clock);
    Varko::Framework::Users::UserInfoManager users{client};
    // Has to follow `users`, which its constructor takes.
    TournamentController tournament{client, &factory, queue, timers, users};
    Varko::Effects::EffectSystem effects;
};

TEST_F(TournamentViewsTest, ANoticeWithoutAnEarlierOneAnimatesFromTheLastRow) {
    // Created without a rank: a notice never shown counts from the last row.
    Standing(40, -1);
    auto neighbours = std::make_shared<Msg::TournamentNeighbors>();
    // Only ids are set: the order of the rows puts the player at index 2 of six.
    for (const std::int64_t id : std::initializer_list<std::int64_t>{1, 2, kMe, 4, 5, 6}) neighbours->add_neighbor()->set_user_id(id);
    Push(neighbours);
    Standing(40, 2);
    // Confirms the starting point: the new rank must not itself have counted as a shown notice, or
    // the animation would have an earlier rank to start from.
    ASSERT_LT(tournament.PrevNotificationRank(), 0);
    auto& notice = Make<TournamentNotificationPopup>(&TournamentTemplates::BuildNotification);
    // With no earlier notice the move starts at the last of the six rows, index 5, and ends at the
    // current rank 2.
    EXPECT_EQ(notice.animatedFromItemIndex, 5);
    EXPECT_EQ(notice.animatedItemIndex, 2);
    EXPECT_EQ(tournament.PrevNotificationRank(), 2) << "shown as it opens";
    TournamentPlayerWidget* row = notice.player.Get();
    ASSERT_NE(row, nullptr);
    Run(0.1);
    EXPECT_EQ(row->ShownRank(), 5) << "the pause";
    // Enough time for the rest of the pause and the whole move to pass.
    Run(1.2);
    EXPECT_EQ(row->ShownRank(), 2);
    EXPECT_FALSE(row->labelPlayerRank->GetGameObject().ActiveSelf()) << "the player's own row";
}

TEST_F(TournamentViewsTest, HudWidgetShowsThePlaceAndTheCup) {
    // Wires the two child objects by hand, as no template is used here. Make activates the root
    // after this function returns, so the widget has both when it starts.
    auto& hud = Make<TournamentNotifications>([](Engine::GameObject& root) {
        auto* widget = root.AddComponent<TournamentNotifications>();
        widget->rewardPic = Engine::GameObject::Create("Reward", &root);
        widget->place = Engine::GameObject::Create("Place", &root);
    });
    EXPECT_FALSE(hud.place->ActiveSelf()) << "no tournament";
    Standing(40, 0);
    EXPECT_TRUE(hud.place->ActiveSelf());
    Send([](ItemList& list) { Record(list, 6, ItemType::tournamentCup); });
    EXPECT_TRUE(hud.rewardPic->ActiveSelf());
    // A cup waiting to be collected takes the place of the standing, although the tournament item
    // is still there.
    EXPECT_FALSE(hud.place->ActiveSelf());
}

TEST_F(TournamentViewsTest, ResultClaimSendsCollectAndTheBarsStayBlockedWhileOpen) {
    Send([](ItemList& list) {
        auto& cup = Record(list, 6, ItemType::tournamentCup);
        // A change of 1 means a promotion, which selects the description text checked below.
        NamedInt(cup, "changed", 1);
    });
    auto& window = Make<TournamentResultWindow>(&TournamentTemplates::BuildResultPopup);
    window.Show();
    EXPECT_EQ(window.DescriptionTextId(), "ui.tournament.result.promoted");
    EXPECT_TRUE(effects.BarUpdateBlocked());
    window.Claim();
    // The action goes to the cup's item 6.
    EXPECT_EQ(SentActions().back(), (SentAction{6, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect), 0}));
    Engine::Object::Destroy(&window.GetGameObject());
    // The block is released as the window goes away, so frames are run after Destroy before the
    // counter is read.
    Run(0.1);
    EXPECT_FALSE(effects.BarUpdateBlocked());
}

TEST_F(TournamentViewsTest, TheStandingsOpenAtThePreviousPlaceAndMoveOnceTheNavigationEnds) {
    DescribeLeagues(3);
    Status(2, 3);
    // The player rose from row 15 to row 3 of 25.
    std::vector<std::int64_t> ids;
    auto neighbours = std::make_shared<Msg::TournamentNeighbors>();
    for (std::int64_t row = 0; row < 25; ++row) {
        auto* entry = neighbours->add_neighbor();
        // The other ids start at 100, so none of them can clash with the player's id 7.
        entry->set_user_id(row == 3 ? kMe : 100 + row);
        // Scores fall by 10 per row: row 3 has 970 and row 15 has 850, the same as the player's
        // current and previous scores sent below, so the rows agree with the item.
        entry->set_score(static_cast<std::int32_t>(1000 - row * 10));
        entry->set_zero_based_position(static_cast<std::int32_t>(row));
    }
    Push(neighbours);
    Send([](ItemList& list) {
        auto& record = Record(list, 5, ItemType::tournamentController);
        record.set_num1(970);
        record.set_num2(3);
        NamedInt(record, "prevScore", 850);
        NamedInt(record, "prevRank", 15);
        // League 2 of 3 with two promotion places is an ordinary league, so the normal description
        // is expected.
        NamedInt(record, "league", 2);
    });
    // Raised before the screen exists, as during a real change of screen: while a navigation task
    // is counted, the screen prepares its move but does not start it.
    counters.Increment(Varko::Core::CounterID::NumNavigationTasks);
    auto& screen = Make<TournamentScreen>(&TournamentTemplates::BuildScreen);
    const auto info = tournament.GetInfo();
    ASSERT_EQ(info.myPrevRank, 15);
    screen.Init(info);
    Run(0.5);
    // Both ends of the move are known while it waits, and the half second that has passed does not
    // start it.
    EXPECT_EQ(screen.MovingFrom(), 15);
    EXPECT_EQ(screen.MovingTo(), 3);
    EXPECT_FALSE(screen.MoveStarted()) << "the curtain is still up";
    EXPECT_EQ(SpriteName(screen.leagueIcon), "cup2");
    EXPECT_EQ(Item(screen.leagueNameLabel, "text"), "league2");
    EXPECT_TRUE(screen.labelDescForNormalLeague.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.labelDescForTopLeague.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(SentActions().back().choice, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead)) << "marked as seen";

    counters.Decrement(Varko::Core::CounterID::NumNavigationTasks);
    Run(0.1);
    EXPECT_TRUE(screen.MoveStarted());
    Run(3.0);
    // MovingTo falls back to -1 once no move is left to play.
    EXPECT_EQ(screen.MovingTo(), -1) << "landed";
    // Rows are looked up by place, and a place may have no row, hence the null check before use.
    TournamentPlayerWidget* mine = screen.RowOrNull(3);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Model().userId, kMe);
    EXPECT_TRUE(mine->changePlaceEffect->ActiveSelf()) << "the landing effect";

    screen.OnInfoButton();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowTournamentRulesPopup]"));
    // Deletes the tournament item while its screen is open; the screen must then leave by itself.
    Send([](ItemList& list) { list.add_deleted(5); });
    EXPECT_GE(viewContext.navigatedBack, 1) << "the tournament is no longer active";
}

TEST_F(TournamentViewsTest, TheTopLeagueShowsItsOwnDescription) {
    // With no promotion places the league counts as the top one, even though three leagues have
    // best prizes and the item names no league.
    Status(0, 3);
    Standing(40, 0);
    auto& screen = Make<TournamentScreen>(&TournamentTemplates::BuildScreen);
    Run(0.1);
    EXPECT_TRUE(screen.labelDescForTopLeague.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.labelDescForNormalLeague.Get()->GetGameObject().ActiveSelf());
}

TEST_F(TournamentViewsTest, ARowsBadgeChangesOnlyOnceItsMoveHasFinished) {
    auto& row = Make<TournamentPlayerWidget>(&TournamentTemplates::BuildPlayerWidget);
    // Two sprites serve places 0 and 1. They are set before Set, which already picks a badge.
    row.rankSprites = {Engine::Sprite::Create("gold", 1, 1), Engine::Sprite::Create("silver", 1, 1)};
    row.Set({kMe, 3, 90, 30});
    EXPECT_EQ(SpriteName(row.rankIcon), "gold") << "set, the row shows its move finished at the first place";
    row.Animate(2, 0.5F);
    EXPECT_EQ(SpriteName(row.rankIcon), "gold") << "still moving";
    // The row ends at 90 points after gaining 30, so it starts at 60, and half of the move gives
    // 60 + 15 = 75.
    EXPECT_EQ(row.ShownScore(), 75) << "the points count from 60 to 90";
    row.Animate(1, 1.0F);
    // At full progress the badge follows the given place: index 1 is silver.
    EXPECT_EQ(SpriteName(row.rankIcon), "silver");
    EXPECT_EQ(row.rankIcon.Get()->GetColor().a, 1.0F);
    row.Animate(5, 1.0F);
    // Place 5 has no sprite in the list, and the badge is hidden by its alpha.
    EXPECT_EQ(row.rankIcon.Get()->GetColor().a, 0.0F) << "no badge for the sixth place";
}

TEST_F(TournamentViewsTest, TheRulesBrowseTheDescribedLeaguesAndCountThePrizesUpOnTheWayUp) {
    DescribeLeagues(5);
    Status(2, 5);
    // Moves the tournament to a league and opens a fresh window on it. The return type is spelled
    // out because a deduced one would drop the reference and return a window by value.
    const auto open = [&](std::int32_t league) -> TournamentRulesWindow& {
        Send([league](ItemList& list) { NamedInt(Record(list, 5, ItemType::tournamentController), "league", league); });
        auto& window = Make<TournamentRulesWindow>(&TournamentTemplates::BuildRulesPopup);
        window.Show();
        Run(0.1);
        return window;
    };
    // Gives the left and right arrows as a pair. Left is off at the first league and right at the
    // last, so a league in the middle has both.
    const auto arrows = [](const TournamentRulesWindow& window) {
        return std::pair{window.scrollLeftButton.Get()->Interactable(), window.scrollRightButton.Get()->Interactable()};
    };
    EXPECT_EQ(arrows(open(3)), std::pair(true, true));
    EXPECT_EQ(arrows(open(1)), std::pair(false, true));
    auto& window = open(5);
    EXPECT_EQ(arrows(window), std::pair(true, false));
    EXPECT_EQ(SpriteName(window.leagueIconPrevious), "cup4");
    // League 5 is the last one described, so there is no next cup to show.
    EXPECT_FALSE(window.leagueIconNext.Get()->GetGameObject().ActiveSelf());
    // Reads the amount of the first prize on show, or -1 when there is none, so an empty pack
    // cannot be taken for a prize of 0.
    const auto prize = [&] {
        const auto views = window.prizeView.Get()->ItemOrBonusViews();
        return views.empty() ? std::int64_t{-1} : views[0]->ItemOrBonus()->ItemCount();
    };
    EXPECT_EQ(prize(), 500'000);

    window.ScrollLeft();
    Run(0.05);
    EXPECT_EQ(window.currentLeagueIndex, 4);
    EXPECT_EQ(Item(window.leagueName, "text"), "league4");
    EXPECT_EQ(prize(), 400'000) << "set at once on the way down";
    window.ScrollRight();
    Run(0.05);
    auto* counter = window.prizeView.Get()->ItemOrBonusViews()[0]->GetComponent<Varko::Framework::Inventory::ItemOrBonusCounterView>();
    // Checked one frame after the scroll, while the count from league 4's prize to league 5's is
    // still running.
    EXPECT_TRUE(counter->IsPlaying()) << "counted up on the way up";
    // Half a second is enough for the count to finish on the full amount.
    Run(0.5);
    EXPECT_EQ(prize(), 500'000);
    window.ScrollRight();
    EXPECT_EQ(window.currentLeagueIndex, 5) << "no league above the last";
}

TEST_F(TournamentViewsTest, AResultShowsTheNewLeagueBetweenItsNeighboursAndFliesEachPrizeOnce) {
    DescribeLeagues(4);
    Status(2, 4);
    Send([](ItemList& list) {
        auto& cup = Record(list, 6, ItemType::tournamentCup);
        // The cup names the league just played, 2, and a change of 1 moves the player to league 3.
        // The window therefore centres on cup3, between cup2 and cup4.
        cup.set_num2(2);
        NamedInt(cup, "changed", 1);
        NamedInt(cup, "rewardType0", static_cast<std::int32_t>(ItemType::coins));
        NamedInt(cup, "rewardNum0", 300);
    });
    auto& window = Make<TournamentResultWindow>(&TournamentTemplates::BuildResultPopup);
    window.Show();
    Run(0.1);
    EXPECT_EQ(window.DescriptionTextId(), "ui.tournament.result.promoted");
    EXPECT_EQ(Item(window.descTextFormat, "league"), "league3");
    EXPECT_EQ(SpriteName(window.leagueIcon), "cup3");
    EXPECT_EQ(SpriteName(window.leagueIconPrevious), "cup2");
    EXPECT_EQ(SpriteName(window.leagueIconNext), "cup4");
    ASSERT_EQ(window.prizeView.Get()->ItemOrBonusViews().size(), 1U);

    // The delivery pop-up is made from a registered template and a config field, so both are put
    // in place before a prize is collected.
    Engine::Templates::Register(Varko::Core::PopUpTemplates::ConfigTemplatePath("DeliveryPopup"),
                                &Varko::Framework::Inventory::ItemOrBonusDeliveryPopup::BuildTemplate);
    Varko::Core::PopUpTemplates::FillGameConfigField(*config, "DeliveryPopup");
    // Fixes the starting count, so that a rise to 2 can be put down to the delivery alone.
    ASSERT_EQ(effects.BarBlockCounter(), 1) << "the window's own block";
    // The cup has one prize, at index 0, so index 3 must start no delivery and leave the bars'
    // counter unchanged.
    window.CollectReward(3);
    EXPECT_EQ(effects.BarBlockCounter(), 1) << "no such prize";
    window.CollectReward(0);
    EXPECT_EQ(effects.BarBlockCounter(), 2) << "the prize's delivery pop-up holds the bars too";
    // The registry is reached by static calls and is not part of the fixture, so the entry is
    // taken out again before other tests run.
    Engine::Templates::Unregister(Varko::Core::PopUpTemplates::ConfigTemplatePath("DeliveryPopup"));
}

}  // namespace
}  // namespace VarkoTest
