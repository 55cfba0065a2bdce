// The league tournament's views frame by frame: the rank-change notice, the HUD widget, the
// result window and the wait for the next tournament.

#include <gtest/gtest.h>

#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "challenges/tournament/NextTournamentPopUp.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentNotificationPopup.h"
#include "challenges/tournament/TournamentNotifications.h"
#include "challenges/tournament/TournamentPlayerWidget.h"
#include "challenges/tournament/TournamentResultWindow.h"
#include "challenges/tournament/TournamentTemplates.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "game/tournament_shared.pb.h"
#include "progression/users/UserInfoManager.h"
#include "tests/challenges/ChallengeItemsFixture.h"
#include "widgets/effects/EffectSystem.h"

namespace VarkoTest {
namespace {

namespace Msg = com::brisenkovald::game::protocol::MsgTournamentShared;
using namespace Varko::Tournament;

constexpr std::int64_t kMe = 7;

class TournamentViewsTest : public ChallengeItemsTest {
protected:
    TournamentViewsTest() {
        Engine::TweenManager::Default().AttachToPlayer(*enginePlayer);
        users.SetMyId(kMe);
        viewContext.tournament = &tournament;
        viewContext.users = &users;
        viewContext.effects = &effects;
        Start({TypeDescriptor(ItemType::tournamentController, ItemClass::tournamentController).Flag("active", true),
               TypeDescriptor(ItemType::tournamentCup, ItemClass::tournamentCup)});
    }
    ~TournamentViewsTest() override {
        Engine::TweenManager::Default().KillAll();
        viewContext.tournament = nullptr;
    }

    /// Frames of the engine (tweens, routines) and of the link.
    void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds; t += step) {
            Frame(step);
            enginePlayer->RunFrame();
        }
    }

    void Standing(std::int32_t score, std::int32_t rank) {
        Send([&](ItemList& list) {
            auto& record = Record(list, 5, ItemType::tournamentController);
            record.set_num1(score);
            record.set_num2(rank);
        });
    }

    template <typename T>
    T& Make(void (*build)(Engine::GameObject&)) {
        auto* root = Engine::GameObject::Create("View");
        root->SetActive(false);
        build(*root);
        root->SetActive(true);
        return *root->GetComponent<T>();
    }

    std::unique_ptr<Engine::Player> enginePlayer = std::make_unique<Engine::Player>(clock);
    Varko::Framework::Users::UserInfoManager users{client};
    TournamentController tournament{client, &factory, queue, timers, users};
    Varko::Effects::EffectSystem effects;
};

TEST_F(TournamentViewsTest, ANoticeWithoutAnEarlierOneAnimatesFromTheLastRow) {
    // Created without a rank: a notice never shown counts from the last row.
    Standing(40, -1);
    auto neighbours = std::make_shared<Msg::TournamentNeighbors>();
    for (const std::int64_t id : std::initializer_list<std::int64_t>{1, 2, kMe, 4, 5, 6}) neighbours->add_neighbor()->set_user_id(id);
    Push(neighbours);
    Standing(40, 2);
    ASSERT_LT(tournament.PrevNotificationRank(), 0);
    auto& notice = Make<TournamentNotificationPopup>(&TournamentTemplates::BuildNotification);
    EXPECT_EQ(notice.animatedFromItemIndex, 5);
    EXPECT_EQ(notice.animatedItemIndex, 2);
    EXPECT_EQ(tournament.PrevNotificationRank(), 2) << "shown as it opens";
    TournamentPlayerWidget* row = notice.player.Get();
    ASSERT_NE(row, nullptr);
    Run(0.1);
    EXPECT_EQ(row->ShownRank(), 5) << "the pause";
    Run(1.2);
    EXPECT_EQ(row->ShownRank(), 2);
    EXPECT_FALSE(row->labelPlayerRank->GetGameObject().ActiveSelf()) << "the player's own row";
}

TEST_F(TournamentViewsTest, HudWidgetShowsThePlaceAndTheCup) {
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
    EXPECT_FALSE(hud.place->ActiveSelf());
}

TEST_F(TournamentViewsTest, ResultClaimSendsCollectAndTheBarsStayBlockedWhileOpen) {
    Send([](ItemList& list) {
        auto& cup = Record(list, 6, ItemType::tournamentCup);
        NamedInt(cup, "changed", 1);
    });
    auto& window = Make<TournamentResultWindow>(&TournamentTemplates::BuildResultPopup);
    window.Show();
    EXPECT_EQ(window.DescriptionTextId(), "ui.tournament.result.promoted");
    EXPECT_TRUE(effects.BarUpdateBlocked());
    window.Claim();
    EXPECT_EQ(SentActions().back(), (SentAction{6, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect), 0}));
    Engine::Object::Destroy(&window.GetGameObject());
    Run(0.1);
    EXPECT_FALSE(effects.BarUpdateBlocked());
}

}  // namespace
}  // namespace VarkoTest
