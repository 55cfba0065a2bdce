// The dev server's slot machine behind the composed client, its next spins scripted: each line's
// win effect flies on the slot screen and its bar counts, a win's tournament points show in the
// score effect and move the tournament, the spins' coins move the personal event's bar.

#include <gtest/gtest.h>

#include <string>

#include "challenges/tournament/TournamentController.h"
#include "core/features/IPersonalEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "hud/bars/ShieldsBar.h"
#include "hud/navigation/NavigationManager.h"
#include "progression/player/PlayerData.h"
#include "slot/events/BonusBar.h"
#include "slot/screen/Bandit.h"
#include "tests/tools/devserver/InProcessDevServerTest.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/DevTournament.h"

namespace VarkoTest {
namespace {

class DevSlotClientTest : public InProcessDevServerTest {
protected:
    DevSlotClientTest() {
        UseDevServerBundles();
        Varko::DevServer::DevPlayer player;
        player.quietStart = true;
        player.reels = "Energy,Energy,Energy/Coin,Coin,Coin/Shield,Shield,Shield";
        StartDevServer(std::move(player));
    }

    static bool Click(Engine::GameObject* object) {
        auto* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
    /// Clicks the active button of that name inside the window of that name; false without one.
    static bool ClickInWindow(const std::string& window, const std::string& name) {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (root->IsDestroyRequested()) continue;
            for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>()) {
                if (button->GetGameObject().Name() != name) continue;
                for (Engine::GameObject* up = &button->GetGameObject(); up != nullptr; up = up->Parent()) {
                    if (up->Name() == window) return button->Click();
                }
            }
        }
        return false;
    }
};

TEST_F(DevSlotClientTest, ScriptedLinesShowTheirEffectsTheTournamentsPointsAndTheEventsCoins) {
    StartGame();
    ASSERT_TRUE(Until([&] { return Started() && devServer->LoginsAccepted() == 1; })) << Dump();
    auto& navigation = Context().NavigationManager();
    ASSERT_TRUE(Until([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
    ASSERT_TRUE(Until([&] { return Context().Tournament().CurrentScore() == 450 && Context().PersonalEvents().Scores() == 4; }))
        << Dump();
    ASSERT_TRUE(Click(OnTop("ButtonBandit"))) << Dump();
    ASSERT_TRUE(Until([&] { return OnTop<Varko::Bandit::Bandit>("") != nullptr || Logged("[WindowBaseView Start] BanditBonusBarOffer"); }))
        << Dump();
    // The event's time bonus is offered first; closing it drops the extra symbol on the reels.
    ASSERT_TRUE(Until([&] { return ClickInWindow("BanditBonusBarOffer(Clone)", "ButtonTap"); })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[Counters] Dec NumActivePopUps: 1 → 0"); })) << Dump();
    const std::int32_t energy = Context().Player().Energy();

    // Three energy: the energy effect flies to the screen's energy bar, which counts the win.
    ASSERT_TRUE(Click(OnTop("ButtonRoll"))) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[EnergyEffectController][init] animsTotal=1  energy = 5"); })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[Bandit][UnblockAfterSpinDone]"); })) << Dump();
    EXPECT_EQ(Context().Player().Energy(), energy - 1 + 5);
    EXPECT_TRUE(Logged("[Bandit][ShowWinAnimation] tournament scores = 10")) << "the score effect of the slot screen";
    EXPECT_EQ(Context().Tournament().CurrentScore(), 450 + Varko::DevServer::DevTournament::PointsPerBet);

    // Three coins: the coins fly from the reels to the event's bar, which counts from 4 to 7.
    // The button takes the press once the screen allows spins again.
    ASSERT_TRUE(Until([&] {
        (void)Click(OnTop("ButtonRoll"));
        return CountLogged("TrySpin/// sending Spin Command bet=1") == 2;
    })) << Dump();
    ASSERT_TRUE(Until([&] { return CountLogged("[Bandit][UnblockAfterSpinDone]") == 2; })) << Dump();
    EXPECT_EQ(Context().PersonalEvents().Scores(), 7);
    auto* bar = FindLive<Varko::Bandit::BonusBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Until([&] { return Logged("[PersonalEventFX2] the event bar counts to 7"); })) << Dump();
    EXPECT_EQ(bar->NewCount(), 7) << "the bar counts to the event's score";
    EXPECT_EQ(CountLogged("[Bandit][ShowWinAnimation] tournament scores = 10"), 2U);
    EXPECT_EQ(Context().Tournament().CurrentScore(), 450 + 2 * Varko::DevServer::DevTournament::PointsPerBet);

    // Three shields: the one that fits of the three the player may hold flies into the screen's
    // shields bar, which lights one more icon.
    auto* shields = OnTop<Varko::Hud::ShieldsBar>("ShieldsBar");
    ASSERT_NE(shields, nullptr) << "the slot screen carries the shields bar";
    EXPECT_EQ(shields->PaintedShields(), 1) << "one shield of three held";
    ASSERT_TRUE(Until([&] {
        (void)Click(OnTop("ButtonRoll"));
        return CountLogged("TrySpin/// sending Spin Command bet=1") == 3;
    })) << Dump();
    ASSERT_TRUE(Until([&] { return CountLogged("[Bandit][UnblockAfterSpinDone]") == 3; })) << Dump();
    EXPECT_TRUE(Logged("ShieldFX_Controller FlyLast"));
    EXPECT_FALSE(Logged("NO SHIELDS BAR ON SCENE")) << Dump();
    EXPECT_EQ(Context().Player().Shield(), 2);
    ASSERT_TRUE(Until([&] { return shields->PaintedShields() == 2; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
