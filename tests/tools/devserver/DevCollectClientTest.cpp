// The dev server's collect game behind the composed client, played to its end: the log-in reward
// and then the session start's windows come over the game under way, one at a time, each taking
// the touches until its button closes it; the restored round's piggy raises the factor, an empty
// box's restart is paid (a press made as the box opens waits for the choice), the reward box wins
// the game, the offer's completion claims it and the server pays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/ObjectLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycast.h"
#include "minigames/collecting/CollectingController.h"
#include "minigames/collecting/view/BottomPanelView.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/collecting/view/CollectingMinigame.h"
#include "minigames/collecting/view/CollectingOfferPopup.h"
#include "minigames/collecting/view/NoRewardView.h"
#include "progression/player/PlayerData.h"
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
    /// Waits for the boxes to take a pick, with nothing drawn over them, and picks box `index` as a
    /// touch would; false when they never do.
    bool Pick(int index) {
        Varko::Collecting::View::BoxView* box = Screen()->boxesGroup->GetBoxOrNull(index);
        return Until([&] { return box->Interactive() && Engine::Raycast::CoveredBy(box->GetGameObject()) == nullptr; }) &&
               box->GetGameObject().GetComponent<Engine::Button>()->Click();
    }
    /// The open window (a copy of `name`'s template, not on its way out), or null.
    static Engine::GameObject* Window(const std::string& name) {
        Engine::GameObject* root = Engine::ObjectLookup::FindByName(name + "(Clone)");
        return root != nullptr && !root->IsDestroyRequested() ? root : nullptr;
    }
    /// Presses the button at `path` of the open window `name` as a touch would: once it takes input
    /// and nothing is drawn over it; false when it never does.
    bool Press(const std::string& name, const std::string& path) {
        return Until([&] {
            Engine::GameObject* window = Window(name);
            Engine::GameObject* object = window != nullptr ? window->Find(path) : nullptr;
            auto* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
            return button != nullptr && Engine::Raycast::CoveredBy(*object) == nullptr && button->Click();
        });
    }
    bool ResultIs(ActionCollectOpenResult result) {
        return Until([&] { return Context().Collecting().RoundResult() == result && Logged("[DevServer] [Minigames] collect pick"); });
    }
};

TEST_F(DevCollectClientTest, TheGameIsPlayedToItsEndAndTheClaimPaysTheFactoredReward) {
    StartGame();
    ASSERT_TRUE(Until([&] { return Started() && Screen() != nullptr; })) << Dump();
    // Over the game under way, each in turn and alone: the log-in reward, then the session start's
    // scheduled windows, the daily bonus first (claimed, then its two pop-ups' OKs). (The coins offer
    // drawn between the energy window and the pyramid's shows nothing here: the fixture serves no
    // bundle of its style.)
    struct Step {
        std::string window;
        std::vector<std::string> presses;
    };
    const std::vector<Step> steps = {
        {"LoginRewardPopup", {"ButtonOk"}},
        {"DailyBonusScreen", {"ButtonClaim", "ClaimRewardPopup/Content/ButtonOk", "ClaimChestPopup/Content/ButtonOk"}},
        {"ContractRewardPopup", {"ButtonOk"}},
        {"ConversionOffer", {"ButtonClose"}},
        {"NoEnergyPopup", {"ButtonClose"}},
        {"PyramidInviteOffer", {"ButtonClose"}},
    };
    const auto othersOpen = [&](const std::string& window) {
        std::string open;
        for (const Step& other : steps) {
            if (other.window != window && Window(other.window) != nullptr) open += " " + other.window;
        }
        return open;
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.window);
        // Shown: a window is hidden from its making until its show is entered.
        ASSERT_TRUE(Until([&] {
            const Engine::GameObject* window = Window(step.window);
            return window != nullptr && Engine::CanvasGroup::AllowsRaycasts(*window);
        })) << Dump();
        EXPECT_EQ(othersOpen(step.window), "") << "the windows come one at a time, in the scheduler's order";
        ASSERT_NE(Screen(), nullptr) << "the game stays under the window";
        EXPECT_NE(Engine::Raycast::CoveredBy(Screen()->boxesGroup->GetBoxOrNull(0)->GetGameObject()), nullptr)
            << "the window takes the touches meant for the game";
        for (const std::string& path : step.presses) ASSERT_TRUE(Press(step.window, path)) << path << "\n" << Dump();
        ASSERT_TRUE(Until([&] { return Window(step.window) == nullptr; })) << Dump();
    }
    EXPECT_TRUE(Logged("[DevServer] [Daily] the daily bonus pays day 2")) << "the claim made over the game is paid";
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
