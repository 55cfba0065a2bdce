// The dev server's team competition behind the composed client: the map's HUD shows its badge and
// live race, the badge opens the offer, the top button opens the top screen, which lists the
// whole top again after another screen covered it; the challenge slot machine's spins move the
// race until it ends and the result window's collect pays its prize.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "challenges/competition/CompetitionManager.h"
#include "challenges/competition/CompetitionScore.h"
#include "challenges/competition/view/CompetitionPlayerWidget.h"
#include "challenges/competition/view/CompetitionTopScreen.h"
#include "challenges/competition/view/CompetitionWidget.h"
#include "challenges/competition/view/CompetitionWindows.h"
#include "challenges/competition/CompetitionKind.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hud/navigation/NavigationManager.h"
#include "progression/player/PlayerData.h"
#include "slot/machine/BanditManager.h"
#include "tests/tools/devserver/InProcessDevServerTest.h"
#include "tools/devserver/DevChallengeItems.h"
#include "tools/devserver/DevCompetition.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/StartupBundles.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace VarkoTest {
namespace {

using Varko::DevServer::DevCompetition;
namespace View = Varko::Competition::View;

/// The client logs in to the dev server's game server (in this process, polled with every frame)
/// with a quiet session start, and downloads the dev server's own bundles (among them the
/// challenge's and the competition's style).
class DevCompetitionClientTest : public InProcessDevServerTest {
protected:
    DevCompetitionClientTest() {
        const fs::path folder = UseDevServerBundles();
        const std::string style = Varko::DevServer::DevChallengeItems::Style;
        for (const std::string& name : {Varko::Competition::CompetitionStyle(Varko::Competition::CompetitionKind::Challenge), style,
                                        "challenges/" + style + "/bulk", "challenges/" + style + "/badge",
                                        "challenges/" + style + "/offer"}) {
            const bool served = std::any_of(externalBundles.begin(), externalBundles.end(), [&](const auto& bundle) { return bundle.first == name; });
            EXPECT_TRUE(served) << name;
        }
        Varko::DevServer::DevPlayer player;
        player.quietStart = true;
        StartDevServer(std::move(player));
    }

    /// Logged in, on the map with nothing above it, and the race shown.
    void StartOnTheMap() {
        StartGame();
        ASSERT_TRUE(Until([&] { return Started() && devServer->LoginsAccepted() == 1; })) << Dump();
        auto& navigation = Context().NavigationManager();
        ASSERT_TRUE(Until([&] { return Context().CompetitionManager().IsActive(); })) << Dump();
        ASSERT_TRUE(Until([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
    }

    static bool Click(Engine::GameObject* object) {
        auto* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }

    /// The user ids the top screen's rows show (active rows only), sorted.
    static std::vector<std::int64_t> ShownRows(const View::CompetitionTopScreen& screen) {
        std::vector<std::int64_t> ids;
        for (auto* row : screen.GetGameObject().GetComponentsInChildren<View::CompetitionPlayerWidget>()) {
            if (row->Model().userId != 0) ids.push_back(row->Model().userId);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    static std::string Ids(const std::vector<std::int64_t>& ids) {
        std::string text = "rows:";
        for (const std::int64_t id : ids) text += " " + std::to_string(id);
        return text + "\n";
    }

    /// The scores the race's bars show, leader first.
    static std::vector<std::int64_t> BarScores(const View::CompetitionWidget& race) {
        std::vector<std::int64_t> scores;
        for (const auto* bar : race.Bars()) scores.push_back(bar->Model().score);
        return scores;
    }
};

TEST_F(DevCompetitionClientTest, TheHudsBadgeOpensTheOfferAndItsTopButtonTheTopScreenFullAfterASuspendToo) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap());
    // The HUD's panel: the badge with the team's look, the live race of the two teams, the top button.
    auto* badge = OnTop<View::CompetitionBadge>("HUD/Competition/TeamBadge");
    ASSERT_NE(badge, nullptr) << Dump();
    // Shown once the race is in: seen, and taking taps.
    ASSERT_TRUE(Until([&] { return Engine::CanvasGroup::AllowsInteraction(badge->GetGameObject()); })) << Dump();
    EXPECT_TRUE(badge->animator->GetBool("show"));
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(badge->GetGameObject()), 1.0F);
    EXPECT_NE(badge->badge->GetSprite(), nullptr) << "the team's look";
    auto* race = OnTop<View::CompetitionWidget>("HUD/Competition/Race");
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(Until([&] { return race->GetGameObject().ActiveInHierarchy() && race->Bars().size() == 2; })) << Dump();
    EXPECT_EQ(BarScores(*race), (std::vector<std::int64_t>{120, 95}));
    Engine::GameObject* top = OnTop("HUD/Competition/ButtonTop");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->ActiveInHierarchy());

    // A tap on the badge shows the offer with its race.
    ASSERT_TRUE(Click(&badge->GetGameObject()));
    View::CompetitionOffer* offer = nullptr;
    ASSERT_TRUE(Until([&] { return (offer = FindLive<View::CompetitionOffer>()) != nullptr; })) << Dump();
    ASSERT_NE(offer->widget.Get(), nullptr);
    ASSERT_TRUE(Until([&] { return offer->widget->Bars().size() == 2; })) << Dump();
    offer->HideAndDestroy();
    ASSERT_TRUE(Until([&] { return FindLive<View::CompetitionOffer>() == nullptr; })) << Dump();

    // The top button opens the top screen: the server's three rows and the player's own, which is
    // also pinned.
    ASSERT_TRUE(Click(top));
    View::CompetitionTopScreen* screen = nullptr;
    auto& navigation = Context().NavigationManager();
    ASSERT_TRUE(Until([&] {
        const auto& stack = navigation.ContentStack();
        Engine::GameObject* content = stack.empty() ? nullptr : stack.back().contentObject.Get();
        screen = content != nullptr ? content->GetComponent<View::CompetitionTopScreen>() : nullptr;
        return screen != nullptr && !navigation.NavigationGuard();
    })) << Dump();
    const std::vector<std::int64_t> full{1001, 1001, 4001, 4002, 4003};
    ASSERT_TRUE(Until([&] { return ShownRows(*screen) == full; })) << Ids(ShownRows(*screen)) << Dump();

    // Another screen covers it and goes: the top screen lists the whole top again.
    ASSERT_TRUE(static_cast<bool>(navigation.NavigateToTournament()));
    ASSERT_TRUE(Until([&] { return navigation.ContentStack().size() == 3 && !navigation.NavigationGuard(); })) << Dump();
    EXPECT_TRUE(ShownRows(*screen).empty()) << "a suspended screen gives its rows back";
    ASSERT_TRUE(static_cast<bool>(navigation.NavigateBack()));
    ASSERT_TRUE(Until([&] { return navigation.ContentStack().size() == 2 && !navigation.NavigationGuard(); })) << Dump();
    ASSERT_TRUE(Until([&] { return ShownRows(*screen) == full; })) << Ids(ShownRows(*screen)) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The offer's Play pressed while its race replays the history: the window and its race go while
// the replay's place change runs. The replay is stopped without its end step, and nothing the
// race handed to the tween manager or the action queue reaches it afterwards (the sanitized build
// sees any such step read the freed race).
TEST_F(DevCompetitionClientTest, PlayPressedWhileTheOffersRaceReplaysLeavesNothingOfTheRaceBehind) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap());
    auto* badge = OnTop<View::CompetitionBadge>("HUD/Competition/TeamBadge");
    ASSERT_NE(badge, nullptr) << Dump();
    ASSERT_TRUE(Until([&] { return Click(&badge->GetGameObject()); })) << Dump();
    View::CompetitionOffer* offer = nullptr;
    ASSERT_TRUE(Until([&] { return (offer = FindLive<View::CompetitionOffer>()) != nullptr; })) << Dump();
    const Engine::Ref<View::CompetitionWidget> race(offer->widget.Get());
    ASSERT_TRUE(Until([&] { return race && race->Animating(); })) << "the replay runs\n" << Dump();
    // Into the replay's first place change: the bars stand in an order that is not the present's.
    const auto order = [&] {
        std::vector<std::int32_t> teams;
        for (const auto* bar : race->Bars()) teams.push_back(bar->Model().teamId);
        return teams;
    };
    ASSERT_TRUE(Until([&] { return !race || order() != std::vector<std::int32_t>{0, 1}; })) << Dump();
    ASSERT_TRUE(race) << Dump();
    const std::size_t lines = log.entries.size();
    ASSERT_TRUE(Click(offer->GetGameObject().Find("ButtonPlay")));
    ASSERT_TRUE(Until([&] { return !race; })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[Challenges] [OnChallengeEnter]"); })) << Dump();
    for (int i = 0; i < 40; ++i) Frame();
    for (std::size_t i = lines; i < log.entries.size(); ++i) {
        const std::string& line = log.entries[i].message;
        EXPECT_EQ(line.find("[CompetitionWidget] [AnimateValues] Race 120:95"), std::string::npos) << "the gone race drew: " << line;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// Three challenge spins bring the player's team to the finish: the HUD's race follows each, then
// the race ends, the result window shows the prize and its collect pays it.
TEST_F(DevCompetitionClientTest, ChallengeSpinsMoveTheRaceToItsEndAndTheResultsCollectPaysThePrize) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap());
    auto* race = OnTop<View::CompetitionWidget>("HUD/Competition/Race");
    ASSERT_NE(race, nullptr) << Dump();
    ASSERT_TRUE(Until([&] { return race->Bars().size() == 2; })) << Dump();
    auto& competition = Context().CompetitionManager();
    const Varko::Features::ChallengeId challenge(Varko::DevServer::DevChallengeItems::ChallengeNumber);

    Context().Bandit().Spin(1, challenge);
    ASSERT_TRUE(Until([&] { return BarScores(*race) == std::vector<std::int64_t>{130, 100}; })) << Dump();
    EXPECT_EQ(competition.ScoreOrNull()->Scores(), (std::vector<std::int64_t>{130, 100}));
    // The player passed the last row of the server's top: his own row is third.
    const auto top = competition.GetTop();
    ASSERT_EQ(top.size(), 4U);
    EXPECT_EQ(top[2].userId, 1001);
    EXPECT_EQ(top[2].score, DevCompetition::StartScore + DevCompetition::PointsPerBet);

    Context().Bandit().Spin(2, challenge);
    ASSERT_TRUE(Until([&] { return Logged("[DevServer] [Competition] the race is over: team 0 won 150:110"); }))
        << Dump();
    View::CompetitionResult* result = nullptr;
    ASSERT_TRUE(Until([&] { return Logged("[WindowBaseView Start] WinPopUp(Clone)"); })) << Dump();
    result = FindLive<View::CompetitionResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(competition.IsActive());
    EXPECT_FALSE(OnTop("HUD/Competition/Race")->ActiveSelf()) << "no race runs";
    // Nor does the team's badge show or take a tap.
    Engine::GameObject* badge = OnTop("HUD/Competition/TeamBadge");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(Until([&] { return !Engine::CanvasGroup::AllowsRaycasts(*badge); })) << Dump();
    EXPECT_FALSE(badge->GetComponent<Engine::Button>()->Click());
    ASSERT_NE(competition.CupRewardsOrNull(), nullptr);
    ASSERT_EQ(competition.CupRewardsOrNull()->size(), 1U);
    EXPECT_TRUE(result->itemOrBonusPackView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(result->noReward->ActiveSelf());

    Varko::Player::PlayerData& player = Context().Player();
    const std::int64_t coins = player.Coins();
    ASSERT_TRUE(Click(result->GetGameObject().Find("ButtonCollect")));
    ASSERT_TRUE(Until([&] { return competition.CompetitionCupAspectOrNull() == nullptr; })) << Dump();
    ASSERT_TRUE(Until([&] { return player.Coins() == coins + DevCompetition::RewardCoins * 1000; })) << Dump();
    ASSERT_TRUE(Until([&] { return FindLive<View::CompetitionResult>() == nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[DevServer] [Competition] result collected: coins +30k"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
