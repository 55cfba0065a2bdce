// The dev server's collect game behind the composed client, played to its end: the restored round's
// piggy raises the factor, an empty box's restart is paid (a press made as the box opens waits for
// the choice), the reward box wins the game, the offer's completion claims it and the server pays.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLookup.h"
#include "engine/ui/Button.h"
#include "minigames/collecting/CollectingController.h"
#include "minigames/collecting/view/BottomPanelView.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/collecting/view/CollectingMinigame.h"
#include "minigames/collecting/view/CollectingOfferPopup.h"
#include "minigames/collecting/view/NoRewardView.h"
#include "progression/player/PlayerData.h"
#include "shop/offers/LoginRewardPopup.h"
#include "tests/tools/devserver/InProcessDevServerTest.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionCollectOpenResult;
using BrisenKovald::Enums::ItemType;
using Varko::Collecting::CollectingMinigame;

class DevCollectClientTest : public InProcessDevServerTest {
protected:
    DevCollectClientTest() { StartDevServer({.collectAtLogin = true}); }

    static CollectingMinigame* Screen() {
        Engine::GameObject* root = Engine::ObjectLookup::FindByName("CollectingMinigame(Clone)");
        return root != nullptr ? root->GetComponent<CollectingMinigame>() : nullptr;
    }
    static Engine::Button* Child(Engine::Component& view, const std::string& name) {
        Engine::GameObject* child = view.GetGameObject().Find(name);
        return child != nullptr ? child->GetComponent<Engine::Button>() : nullptr;
    }
    /// Waits for the boxes to take a pick and picks box `index`; false when they never do.
    bool Pick(int index) {
        Varko::Collecting::View::BoxView* box = Screen()->boxesGroup->GetBoxOrNull(index);
        return Until([&] { return box->Interactive(); }) && box->GetGameObject().GetComponent<Engine::Button>()->Click();
    }
    /// One of the windows the session start's scheduler draws first is up.
    static bool SessionStartWindowOpen() {
        return HasObject("DailyBonusScreen") || HasObject("ContractRewardPopup") || HasObject("ContractOfferPopup");
    }
    bool ResultIs(ActionCollectOpenResult result) {
        return Until([&] { return Context().Collecting().RoundResult() == result && Logged("[DevServer] [Minigames] collect pick"); });
    }
};

TEST_F(DevCollectClientTest, TheGameIsPlayedToItsEndAndTheClaimPaysTheFactoredReward) {
    StartGame();
    ASSERT_TRUE(Until([&] { return Started() && Screen() != nullptr; })) << Dump();
    // The log-in reward comes over the game; once it is taken, the session start's other windows
    // wait under the game until it closes.
    Varko::Offers::LoginRewardPopup* loginReward = nullptr;
    ASSERT_TRUE(Until([&] { return (loginReward = FindLive<Varko::Offers::LoginRewardPopup>()) != nullptr; })) << Dump();
    loginReward->Collect();
    ASSERT_TRUE(Until([&] { return FindLive<Varko::Offers::LoginRewardPopup>() == nullptr; })) << Dump();
    for (int frame = 0; frame < 100; ++frame) {
        devServer->Poll();
        Frame(0.1);
    }
    EXPECT_FALSE(SessionStartWindowOpen()) << "the daily bonus and the contract's windows wait under the game\n" << Dump();
    Varko::Collecting::CollectingController& collecting = Context().Collecting();
    Varko::Player::PlayerData& player = Context().Player();
    EXPECT_EQ(collecting.Factor(), 1);

    ASSERT_TRUE(Pick(0)) << Dump();
    ASSERT_TRUE(Until([&] { return collecting.Factor() == 2; })) << "the piggy raises the factor\n" << Dump();
    EXPECT_EQ(collecting.RoundResult(), ActionCollectOpenResult::Next);

    const std::int64_t tools = player.ToolAmount(ItemType::toolCollectRestart);
    ASSERT_TRUE(Pick(1)) << Dump();
    ASSERT_TRUE(Until([&] { return collecting.WaitRestart(); })) << Dump();
    CollectingMinigame* screen = Screen();
    Engine::Button* restart = Child(*screen->noReward, "ButtonRestart");
    ASSERT_NE(restart, nullptr);
    EXPECT_FALSE(restart->Click()) << "pressed as the empty box opens: the choice is not on screen yet";
    ASSERT_TRUE(Until([&] { return restart->Click(); })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[DevServer] [Minigames] collect restart paid with a restart tool"); })) << Dump();
    ASSERT_TRUE(Until([&] { return player.ToolAmount(ItemType::toolCollectRestart) == tools - 1; })) << Dump();

    const std::int64_t coins = player.Coins();
    const std::int64_t energy = player.Energy();
    ASSERT_TRUE(Pick(2)) << "the round paid for takes a pick\n" << Dump();
    ASSERT_TRUE(Until([&] { return collecting.ReadyToClaim(); })) << Dump();
    EXPECT_EQ(collecting.RoundResult(), ActionCollectOpenResult::Bonus);
    EXPECT_EQ(collecting.RoundReward().Num(), 50'000);
    ASSERT_EQ(collecting.RoundBonusPack().size(), 2U) << "the piggy bank's content";
    EXPECT_EQ(collecting.Reward().Num(), 100'000) << "times the factor";

    Varko::Collecting::CollectingOfferPopup* offer = nullptr;
    ASSERT_TRUE(Until([&] {
        Engine::GameObject* window = Engine::ObjectLookup::FindByName("CollectingOfferPopup(Clone)");
        offer = window != nullptr ? window->GetComponent<Varko::Collecting::CollectingOfferPopup>() : nullptr;
        return offer != nullptr && offer->Showed();
    })) << Dump();
    offer->OnCompleteClick();
    ASSERT_TRUE(Until([&] { return !collecting.Active(); })) << "the claim ends the game\n" << Dump();
    EXPECT_TRUE(Logged("[DevServer] [Minigames] collect game over: coins +100k"));
    ASSERT_TRUE(Until([&] { return player.Coins() == coins + 100'000 && player.Energy() == energy + 6; })) << Dump();

    ASSERT_TRUE(Until([&] { return screen->bottomPanel->Visible(); })) << Dump();
    // The panel's OK takes a press once the panel's show has reached it (a frame after its flag).
    ASSERT_TRUE(Until([&] { return screen->bottomPanel->greenOkButton->GetComponent<Engine::Button>()->Click(); })) << Dump();
    ASSERT_TRUE(Until([] { return Screen() == nullptr; })) << "back on the map\n" << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

}  // namespace
}  // namespace VarkoTest
