// The parrot game's window frame by frame over its code-built template: the parrots after those
// already shown, taps and rewards, the end of the game.

#include <gtest/gtest.h>

#include <vector>

#include "core/views/framework/Contexts.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/parrot/ParrotController.h"
#include "minigames/parrot/templates/ParrotTemplates.h"
#include "minigames/parrot/view/ParrotMinigame.h"
#include "minigames/parrot/view/ParrotView.h"
#include "tests/widgets/ScriptedClientTest.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::NotificationType;
using Varko::Parrot::ParrotMinigame;
using Varko::Parrot::ParrotView;

constexpr std::int32_t kParrotId = 77;
// A made-up path: the constructor registers the window's builder under it, so no asset is loaded.
constexpr const char* kPath = "Assets/Test/ParrotMinigame";

// Puts the window on a live controller and a scripted server. SendGame sets the totals, Reward
// answers a tap, and the sent actions show what the window reported.
class ParrotWindowTest : public ScriptedClientTest {
protected:
    // Serves both context interfaces with the least the window needs: the counters and the parrot
    // controller. The other services are null or do nothing.
    class Context final : public Varko::Framework::IViewContext, public Varko::Minigames::IMinigamesViewContext {
    public:
        explicit Context(ParrotWindowTest& test) : test(test) {}
        Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
        Varko::Core::Counters* CountersOrNull() override { return test.context.CountersOrNull(); }
        Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
        Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
        Varko::VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() override { return nullptr; }
        Varko::Shop::ShopController* ShopControllerOrNull() override { return nullptr; }
        void TriggerInterstitial(Varko::Ads::InterstitialPlacement) override {}
        Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
        bool TutorialActive() override { return false; }
        Varko::Parrot::ParrotController* ParrotOrNull() override { return &test.parrot; }

    private:
        ParrotWindowTest& test;
    };

    ParrotWindowTest() {
        // A fixed seed makes the random timings and places repeat from run to run.
        Engine::Random::InitState(3);
        // Both registrations come before a window is instantiated, since its behaviours look up
        // their services there.
        Varko::Framework::GameBehaviour::SetContext(&views);
        Varko::Framework::Contexts::Register<Varko::Minigames::IMinigamesViewContext>(views);
        Start({TypeDescriptor(ItemType::parrot, ItemClass::parrot)});
        Engine::Templates::Register(kPath, &Varko::Parrot::Templates::ParrotTemplates::BuildWindow);
    }
    // The player belongs to a base class and would otherwise outlive parrot and views, which are
    // destroyed first. Resetting it here lets the scene go while they still exist.
    ~ParrotWindowTest() override { player.reset(); }

    // num1 is the total number of parrots and num2 how many were already shown, so (5, 2) leaves
    // parrots 3, 4 and 5.
    void SendGame(std::int32_t parrots, std::int32_t shown) {
        Send([&](ItemList& list) {
            auto& record = Record(list, kParrotId, ItemType::parrot);
            record.set_num1(parrots);
            record.set_num2(shown);
        });
    }
    void Reward(std::int32_t index) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(NotificationType::ParrotResult));
            n->set_arg1(index);
            // Item type from bit 18 upwards, amount 5 below it.
            n->set_item((static_cast<std::int32_t>(ItemType::coins) << 18) | 5);
        });
    }
    ParrotMinigame& Open() {
        auto* window = Engine::Templates::Instantiate(kPath)->GetComponent<ParrotMinigame>();
        Frame();
        return *window;
    }
    /// The parrot on screen in `state`, waiting up to five seconds for one.
    ParrotView* WaitForParrot(ParrotMinigame& window, ParrotView::ParrotState state) {
        // 150 frames at thirty a second are the five seconds. A parrot destroyed meanwhile leaves
        // a null reference in the list, hence the check before its state is read.
        for (int frame = 0; frame < 150; ++frame) {
            for (const auto& parrot : window.ActiveParrots()) {
                if (parrot.Get() != nullptr && parrot->State() == state) return parrot.Get();
            }
            Frame();
        }
        return nullptr;
    }
    std::vector<SentAction> Taps() {
        std::vector<SentAction> taps;
        for (const SentAction& action : SentActions()) {
            // Leaves out the other actions, such as the MarkRead that ends the game.
            if (action.choice != static_cast<std::int32_t>(ActionChoice::Collect)) continue;
            taps.push_back(action);
        }
        return taps;
    }

    // Declared before views, whose ParrotOrNull() hands out its address.
    Varko::Parrot::ParrotController parrot{client, nullptr, [] { return true; }};
    Context views{*this};
};

TEST_F(ParrotWindowTest, TheParrotsAfterThoseShownAreTappedInTurnThenTheGameEnds) {
    SendGame(5, 2);
    ParrotMinigame& window = Open();
    // The reference turns null when the window is destroyed, so it can be asked after the plain
    // reference has become invalid.
    Engine::Ref<ParrotMinigame> alive(&window);
    for (const std::int32_t index : {3, 4, 5}) {
        SCOPED_TRACE(index);
        ParrotView* shown = WaitForParrot(window, ParrotView::ParrotState::Active);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->ParrotIndex(), index);
        shown->Click();
        // The state changes within the click, before an answer; the reward then moves it on
        // without a frame in between.
        EXPECT_EQ(shown->State(), ParrotView::ParrotState::WaiteResult);
        Reward(index);
        EXPECT_EQ(shown->State(), ParrotView::ParrotState::ShowResult);
    }
    // The 4 is the Collect choice that Taps() filters by, and the last number is the parrot's
    // index, counted from 1.
    EXPECT_EQ(Taps(), (std::vector<SentAction>{{kParrotId, 4, 3}, {kParrotId, 4, 4}, {kParrotId, 4, 5}}));
    Wait(2.0);
    EXPECT_EQ(alive.Get(), nullptr) << "the last parrot gone, the window closes";
    EXPECT_EQ(SentActions().back(), (SentAction{kParrotId, static_cast<std::int32_t>(ActionChoice::MarkRead), 0}));
}

TEST_F(ParrotWindowTest, ATapWhileTheParrotDisappearsStillCounts) {
    SendGame(1, 0);
    ParrotMinigame& window = Open();
    // No tap is made, so the parrot's lifetime runs out and it starts to hide. A tap at this point
    // must bring it back to waiting for the result.
    ParrotView* leaving = WaitForParrot(window, ParrotView::ParrotState::Hide);
    ASSERT_NE(leaving, nullptr) << "left alone, it disappears";
    leaving->Click();
    EXPECT_EQ(leaving->State(), ParrotView::ParrotState::WaiteResult);
    EXPECT_EQ(Taps(), (std::vector<SentAction>{{kParrotId, 4, 1}}));
}

TEST_F(ParrotWindowTest, AGameWithEveryParrotShownEndsAtOnce) {
    SendGame(5, 5);
    // Open() is avoided because it runs a frame and then returns a reference, while this window
    // may close on its first frames. The tracked reference is taken before one has run.
    Engine::Ref<ParrotMinigame> alive(Engine::Templates::Instantiate(kPath)->GetComponent<ParrotMinigame>());
    Frames(2);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(SentActions().back(), (SentAction{kParrotId, static_cast<std::int32_t>(ActionChoice::MarkRead), 0}));
}

TEST_F(ParrotWindowTest, AParrotWhoseRewardNeverComesEndsItsWait) {
    SendGame(1, 0);
    ParrotMinigame& window = Open();
    Engine::Ref<ParrotMinigame> alive(&window);
    ParrotView* shown = WaitForParrot(window, ParrotView::ParrotState::Active);
    ASSERT_NE(shown, nullptr);
    shown->Click();
    // The two waits bracket the limit: after 5 s the window must still be there, after 5 + 6 = 11
    // s it must have closed although no reward came.
    Wait(5.0);
    EXPECT_NE(alive.Get(), nullptr) << "still waiting for the server";
    Wait(6.0);
    EXPECT_EQ(alive.Get(), nullptr) << "the wait is bounded";
}

}  // namespace
}  // namespace VarkoTest
