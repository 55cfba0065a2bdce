// The collect minigame in the composed client: a game met among the log-in's items reaches the
// controller the game context built, which restores its screen through the navigation once the
// game has started; a pick goes to the server, the won round opens the offer pop-up from the
// bundles' configuration, and hiding it claims the reward.

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLookup.h"
#include "hud/navigation/NavigationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "minigames/collecting/CollectingController.h"
#include "minigames/collecting/view/BottomPanelView.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/collecting/view/BoxesTipView.h"
#include "minigames/collecting/view/CoinsPanelView.h"
#include "minigames/collecting/view/CollectingMinigame.h"
#include "minigames/collecting/view/CollectingOfferPopup.h"
#include "minigames/collecting/view/PiggyBankView.h"
#include "slot/bonuses/views/ToolUseButton.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"
#include "widgets/effects/RewardMultiplierView.h"

namespace VarkoTest {
namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using Varko::Collecting::CollectingMinigame;
using Varko::Core::CounterID;

constexpr std::int32_t kGameId = 77;
constexpr std::int32_t kWon = 3;

constexpr std::int32_t kLost = 2;

/// Seen on the screen, and taking presses: what a player can see and touch of the part.
bool Seen(const Engine::GameObject* part) {
    return part != nullptr && part->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*part) > 0 &&
           Engine::CanvasGroup::AllowsInteraction(*part);
}

void Game(MsgItems::ItemList& list, std::int32_t state, std::int32_t factor, std::int32_t bonusIndex = 0) {
    auto& record = Record(list, kGameId, ItemType::actionCollect);
    NamedInt(record, "advBonusIdx", bonusIndex);
    record.set_state(state);
    NamedInt(record, "bet", 10);
    NamedInt(record, "factor", factor);
    NamedInt(record, "rewardType", static_cast<std::int32_t>(ItemType::coins));
    NamedInt(record, "rewardNum", 40);
    NamedInt(record, "advBonusInPercent0", 50);
}

class GameCollectingTest : public GameTest {
protected:
    void StartWith(std::int32_t state, std::int32_t bonusIndex = 0) {
        descriptors = Descriptors({TypeDescriptor(ItemType::actionCollect, ItemClass::actionCollect)
                                       .Flag("claim", true, kWon)
                                       .Flag("claim", false)
                                       .Flag("disabled", true, kLost)
                                       .Flag("disabled", false)});
        initialItems = [state, bonusIndex](MsgItems::ItemList& list) { Game(list, state, 1, bonusIndex); };
        StartGame();
    }
    static Varko::Collecting::CollectingOfferPopup* Offer() {
        Engine::GameObject* window = Engine::ObjectLookup::FindByName("CollectingOfferPopup(Clone)");
        return window != nullptr ? window->GetComponent<Varko::Collecting::CollectingOfferPopup>() : nullptr;
    }
    [[nodiscard]] std::vector<std::int32_t> ChoicesOnTheGame() const {
        std::vector<std::int32_t> choices;
        for (const auto& message : peer->received) {
            if (const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get()); action != nullptr && action->item() == kGameId) {
                choices.push_back(action->choice());
            }
        }
        return choices;
    }
    static CollectingMinigame* Screen() {
        Engine::GameObject* root = Engine::ObjectLookup::FindByName("CollectingMinigame(Clone)");
        return root != nullptr ? root->GetComponent<CollectingMinigame>() : nullptr;
    }
};

TEST_F(GameCollectingTest, AGameOfTheLogInIsRestoredPlayedAndClaimed) {
    descriptors = Descriptors({TypeDescriptor(ItemType::actionCollect, ItemClass::actionCollect)
                                   .Flag("claim", true, kWon)
                                   .Flag("claim", false)
                                   .Flag("disabled", false)});
    initialItems = [](MsgItems::ItemList& list) { Game(list, 1, 1); };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    EXPECT_TRUE(Logged("[CollectingController] [OnCreate] factor=1"));
    EXPECT_FALSE(Logged("Unexpected ItemClass"));
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; })) << Dump();
    CollectingMinigame* screen = Screen();
    EXPECT_TRUE(screen->Resumption()) << "the game ran when the client stopped";
    ASSERT_TRUE(RunUntil([&] { return Seen(&screen->piggyBank->GetGameObject()); })) << "no collect effect flies in: the bank is there";
    EXPECT_TRUE(Logged("[NavigationManager] [NavigateToCollecting]"));
    ASSERT_TRUE(RunUntil([&] { return Context().GetCounters().GetValue(CounterID::NumPendingMinigames) == 0; }));
    EXPECT_EQ(Context().GetCounters().GetValue(CounterID::NumActiveMinigames), 1);

    Varko::Collecting::View::BoxView* box = screen->boxesGroup->GetBoxOrNull(1);
    ASSERT_TRUE(RunUntil([&] { return box->Interactive(); })) << "the restored round's shuffle";
    box->GetGameObject().GetComponent<Engine::Button>()->Click();
    ASSERT_TRUE(RunUntil([&] { return !ChoicesOnTheGame().empty(); }));
    EXPECT_EQ(ChoicesOnTheGame(), std::vector<std::int32_t>{static_cast<std::int32_t>(ActionChoice::Activate)});

    MsgItems::ItemList answer;
    auto* result = answer.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ActionCollectResult));
    result->set_arg1(static_cast<std::int32_t>(BrisenKovald::Enums::ActionCollectOpenResult::Bonus));
    result->set_item(static_cast<std::int32_t>(ItemType::coins));
    result->add_args(20);
    Game(answer, kWon, 2);
    peer->Send(answer);
    Varko::Collecting::CollectingOfferPopup* offer = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        Engine::GameObject* window = Engine::ObjectLookup::FindByName("CollectingOfferPopup(Clone)");
        offer = window != nullptr ? window->GetComponent<Varko::Collecting::CollectingOfferPopup>() : nullptr;
        return offer != nullptr && offer->Showed();
    })) << Dump();
    EXPECT_EQ(offer->Collecting(), &Context().Collecting());
    offer->OnCompleteClick();
    ASSERT_TRUE(RunUntil([&] { return ChoicesOnTheGame().size() == 2; })) << Dump();
    EXPECT_EQ(ChoicesOnTheGame().back(), static_cast<std::int32_t>(ActionChoice::Collect)) << "hiding the offer claims";

    ASSERT_TRUE(RunUntil([&] { return screen->bottomPanel->Visible(); }));
    screen->FinishGame();
    ASSERT_TRUE(RunUntil([] { return Screen() == nullptr; })) << "navigated back";
    EXPECT_EQ(Context().GetCounters().GetValue(CounterID::NumActiveMinigames), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// A lost game restored at the log-in offers its red OK at once, while the navigation that brought
// the screen still runs: pressing it then leaves once that navigation is over, instead of asking
// for a way back the navigation would refuse and leaving the finished screen with no way out.
TEST_F(GameCollectingTest, OkPressedWhileTheScreenArrivesLeavesOnceTheNavigationEnds) {
    descriptors = Descriptors({TypeDescriptor(ItemType::actionCollect, ItemClass::actionCollect)
                                   .Flag("claim", true, kWon)
                                   .Flag("claim", false)
                                   .Flag("disabled", true, kLost)
                                   .Flag("disabled", false)});
    initialItems = [](MsgItems::ItemList& list) { Game(list, kLost, 1); };
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr && Screen()->bottomPanel->Visible(); })) << Dump();
    auto& navigation = Context().NavigationManager();
    ASSERT_TRUE(navigation.NavigationGuard()) << "the screen's navigation still runs";
    Engine::GameObject* ok = Screen()->bottomPanel->redOkButton.Get();
    ASSERT_TRUE(ok != nullptr && ok->ActiveInHierarchy());
    ok->GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(Screen()->IsPlaying());
    ASSERT_TRUE(RunUntil([] { return Screen() == nullptr; })) << "navigated back\n" << Dump();
    EXPECT_FALSE(Logged("Navigation attempt rejected")) << Dump();
    EXPECT_EQ(ChoicesOnTheGame(), std::vector<std::int32_t>{static_cast<std::int32_t>(ActionChoice::MarkRead)}) << "the restart is declined";
    EXPECT_EQ(Context().GetCounters().GetValue(CounterID::NumActiveMinigames), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The empty box's restart button knows whether a restart tool can be used, and is greyed out
// while none can: the player's tools come and go with the server's tool item.
TEST_F(GameCollectingTest, TheRestartButtonFollowsThePlayersRestartTools) {
    descriptors = Descriptors({TypeDescriptor(ItemType::actionCollect, ItemClass::actionCollect).Flag("claim", true, kWon).Flag("claim", false),
                               {ItemType::toolCollectRestart, ItemClass::toolCollectRestart}});
    initialItems = [](MsgItems::ItemList& list) {
        Game(list, 1, 1);
        Record(list, 5, ItemType::toolCollectRestart).set_num1(2);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; })) << Dump();
    Frame();
    Engine::GameObject* restart = Screen()->GetGameObject().Find("NoReward/ButtonRestart");
    ASSERT_NE(restart, nullptr);
    auto* button = restart->GetComponent<Varko::Bonuses::ToolUseButton>();
    ASSERT_NE(button, nullptr) << "the screen's template carries the tool button";
    EXPECT_TRUE(button->CanUseTool()) << "two restart tools";
    // The marks' own groups (the panel they are on is not shown while the round is played).
    const auto shown = [restart](const char* mark) {
        const Engine::GameObject* part = restart->Find(mark);
        return part != nullptr && part->GetComponent<Engine::CanvasGroup>()->Alpha() > 0;
    };
    ASSERT_NE(restart->Find("Locked"), nullptr);
    ASSERT_NE(restart->Find("Bonus"), nullptr);
    EXPECT_FALSE(shown("Locked")) << "usable";
    EXPECT_FALSE(shown("Bonus")) << "no bonus of restart tools runs";
    MsgItems::ItemList spent;
    Record(spent, 5, ItemType::toolCollectRestart).set_num1(0);
    peer->Send(spent);
    EXPECT_TRUE(RunUntil([&] { return !button->CanUseTool(); })) << Dump();
    EXPECT_TRUE(shown("Locked")) << "no tool to pay with";
    MsgItems::ItemList more;
    Record(more, 5, ItemType::toolCollectRestart).set_num1(1);
    peer->Send(more);
    EXPECT_TRUE(RunUntil([&] { return !shown("Locked"); })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A game won during the session opens with its introduction: the coins panel shows the reward per
// bet unit with the bet (10) on its multiplier badge, which then lands on the counter and hides.
TEST_F(GameCollectingTest, ANewGamesCoinsPanelShowsTheBetOnItsMultiplierBadge) {
    descriptors = Descriptors({TypeDescriptor(ItemType::actionCollect, ItemClass::actionCollect).Flag("claim", true, kWon).Flag("claim", false)});
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    MsgItems::ItemList won;
    Game(won, 1, 1);
    peer->Send(won);
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; })) << Dump();
    EXPECT_FALSE(Screen()->Resumption());
    ASSERT_NE(Screen()->coinsPanel.Get(), nullptr);
    Varko::Effects::RewardMultiplierView* badge = Screen()->coinsPanel->rewardMultiplierView.Get();
    ASSERT_NE(badge, nullptr) << "the coins panel's template carries the badge";
    ASSERT_TRUE(RunUntil([&] { return badge->Visibility(); })) << Dump();
    EXPECT_EQ(badge->Multiplier(), 10);
    ASSERT_TRUE(RunUntil([&] { return badge->betObject->ActiveSelf(); }));
    EXPECT_TRUE(Logged("[RewardMultiplierView] [Show] 10"));
    ASSERT_TRUE(RunUntil([&] { return !badge->Visibility(); })) << "landed on the counter";
    EXPECT_EQ(Screen()->coinsPanel->Value(), 4000) << "the reward of one bet unit (40,000 coins at bet 10)";
    EXPECT_TRUE(RunUntil([&] { return Screen()->coinsPanel->Value() == 40000; })) << "then counts to the whole reward";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// While a round waits for a pick, the bottom panel is not on screen: its OK takes no press, so the
// game cannot be left (and its server item stranded) half-way.
TEST_F(GameCollectingTest, TheOkTakesNoPressWhileAPickIsDue) {
    StartWith(1);
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; })) << Dump();
    CollectingMinigame* screen = Screen();
    // The restored round's shuffle ends with the tip asking for a pick.
    ASSERT_TRUE(RunUntil([&] { return Seen(screen->boxesTip->GetGameObject().Find("Text")); })) << Dump();
    ASSERT_TRUE(screen->boxesGroup->GetBoxOrNull(0)->Interactive());
    EXPECT_FALSE(Seen(&screen->bottomPanel->GetGameObject()));
    for (Engine::GameObject* ok : {screen->bottomPanel->greenOkButton.Get(), screen->bottomPanel->redOkButton.Get()}) {
        EXPECT_FALSE(ok->GetComponent<Engine::Button>()->Click()) << ok->Name();
    }
    Frame();
    ASSERT_EQ(Screen(), screen) << "still playing\n" << Dump();
    EXPECT_TRUE(screen->IsPlaying());
    EXPECT_TRUE(ChoicesOnTheGame().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The game's end shows one OK: the green one after a won game (once its offer is completed), the
// red one after a lost game; the other is not there to press.
class GameCollectingOkTest : public GameCollectingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameCollectingOkTest, TheGamesEndOffersTheOkOfItsOutcome) {
    const bool won = GetParam();
    // A won game whose ladder (one step) is climbed: its offer's complete button comes.
    StartWith(won ? kWon : kLost, 1);
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; })) << Dump();
    CollectingMinigame* screen = Screen();
    if (won) {
        // The VIP offer came from an earlier game of this run: completing closes the offer.
        Context().GetCounters().Increment(CounterID::NumVipOfferFromMinigames);
        ASSERT_TRUE(RunUntil([] { return Offer() != nullptr && Offer()->Showed(); })) << Dump();
        Engine::GameObject* complete = Offer()->GetGameObject().Find("Progress/ButtonComplete");
        ASSERT_NE(complete, nullptr);
        ASSERT_TRUE(RunUntil([&] { return Seen(complete); })) << "the ladder is climbed";
        ASSERT_TRUE(complete->GetComponent<Engine::Button>()->Click());
        ASSERT_TRUE(RunUntil([&] { return !ChoicesOnTheGame().empty(); })) << Dump();
        EXPECT_EQ(ChoicesOnTheGame().back(), static_cast<std::int32_t>(ActionChoice::Collect));
    }
    ASSERT_TRUE(RunUntil([&] { return Seen(&screen->bottomPanel->GetGameObject()); })) << Dump();
    Engine::GameObject* right = won ? screen->bottomPanel->greenOkButton.Get() : screen->bottomPanel->redOkButton.Get();
    Engine::GameObject* wrong = won ? screen->bottomPanel->redOkButton.Get() : screen->bottomPanel->greenOkButton.Get();
    EXPECT_FALSE(wrong->ActiveInHierarchy());
    ASSERT_TRUE(Seen(right));
    // A lost game's screen may still be arriving: its OK then leaves once the navigation ends.
    ASSERT_TRUE(right->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([] { return Screen() == nullptr; })) << "navigated back\n" << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, GameCollectingOkTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Won" : "Lost"; });

// The offer's complete button comes only once the advert ladder is climbed: before that it is not
// on screen and takes no press.
TEST_F(GameCollectingTest, TheOffersCompleteButtonComesOnlyOnceTheLadderIsClimbed) {
    StartWith(kWon, 0);
    ASSERT_TRUE(RunUntil([] { return Offer() != nullptr && Offer()->Showed(); })) << Dump();
    Engine::GameObject* complete = Offer()->GetGameObject().Find("Progress/ButtonComplete");
    ASSERT_NE(complete, nullptr);
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_FALSE(Seen(complete)) << "no step taken, two seconds on";
    EXPECT_FALSE(complete->GetComponent<Engine::Button>()->Click());
    EXPECT_TRUE(ChoicesOnTheGame().empty());
    MsgItems::ItemList raised;
    Game(raised, kWon, 1, 1);
    peer->Send(raised);
    ASSERT_TRUE(RunUntil([&] { return Seen(complete); })) << Dump();
    EXPECT_TRUE(Seen(Offer()->GetGameObject().Find("Progress/Step1/Reached"))) << "the step taken is marked";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
