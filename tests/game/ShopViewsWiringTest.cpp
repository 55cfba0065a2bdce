// Views the shop's and the duel's code-built templates place, found in the running client and
// driven there: the shop window's first-purchase bonus, the duel journal's coin piles and the
// prize wheel's trail.

#include <gtest/gtest.h>

#include <cmath>

#include "assets/text/TextFormatEntity.h"
#include "core/features/IShopWindows.h"
#include "engine/scene/GameObject.h"
#include "hud/navigation/NavigationManager.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "minigames/varkowheel/view/RouletteTrace.h"
#include "minigames/varkowheel/view/VarkoWheelMinigame.h"
#include "engine/ui/Button.h"
#include "game/config.pb.h"
#include "minigames/shuffle/view/ShuffleScreen.h"
#include "minigames/shuffle/view/journal/ShuffleItemUnitCoinsView.h"
#include "minigames/shuffle/view/journal/ShuffleJournal.h"
#include "minigames/shuffle/view/journal/ShuffleJournalEntryWidget.h"
#include "shop/windows/FirstPurchaseBonusPresenter.h"
#include "shop/windows/FirstPurchaseBonusView.h"
#include "shop/windows/ShopPopup.h"
#include "tests/game/GameTestFixture.h"
#include "tests/minigames/shuffle/ShuffleDescriptor.h"
#include "tests/support/client/ItemDescriptors.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;

constexpr auto kBonusItem = static_cast<ItemType>(200);
constexpr auto kFirstPurchaseItem = static_cast<ItemType>(201);

class ShopViewsWiringTest : public GameTest {
protected:
    /// A running shop-factor bonus of item type `type`, factor num2 / 1000, an hour long.
    static void FactorBonus(MsgItems::ItemList& list, std::int32_t id, ItemType type, std::int32_t num2) {
        auto& bonus = Record(list, id, type);
        bonus.set_num1(static_cast<std::int32_t>(BonusType::ShopFactor));
        bonus.set_num2(num2);
        NamedLong(bonus, "timeTo", 3'600'000);
        NamedLong(bonus, "duration", 3'600'000);
    }
};

// The shop window shows the first-purchase bonus with its percent while one runs, not a plain
// shop-factor bonus, and hides it once the bonus ends.
TEST_F(ShopViewsWiringTest, TheShopWindowShowsTheFirstPurchaseBonusWhileItRuns) {
    descriptors = Descriptors({{kBonusItem, ItemClass::bonus},
                               TypeDescriptor(kFirstPurchaseItem, ItemClass::bonus).Text("style", "firstPurchase")});
    initialItems = [](MsgItems::ItemList& list) {
        FactorBonus(list, 41, kBonusItem, 1250);
        FactorBonus(list, 42, kFirstPurchaseItem, 1500);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    Varko::Features::IShopWindows* windows = Context().ShopWindowsOrNull();
    ASSERT_NE(windows, nullptr);
    windows->ShowShopOrSelectPage(Varko::Features::ShopPageType::Coins);
    Varko::Shop::ShopPopup* shop = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (shop = FindLive<Varko::Shop::ShopPopup>()) != nullptr; })) << Dump();
    auto* presenter = shop->GetGameObject().GetComponentInChildren<Varko::Shop::View::FirstPurchaseBonusPresenter>(true);
    ASSERT_NE(presenter, nullptr) << "the shop window carries the first-purchase bonus";
    Varko::Shop::View::FirstPurchaseBonusView* view = presenter->bonusView.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(RunUntil([&] { return view->GetGameObject().ActiveInHierarchy(); })) << Dump();
    EXPECT_EQ(view->ShownPercent(), 50) << "the first-purchase bonus's factor 1.5, not the plain bonus's 1.25";
    ASSERT_NE(view->percentTextFormat.Get(), nullptr);
    bool written = false;
    for (const auto& item : view->percentTextFormat.Get()->GetFormatItems()) written = written || item.ToString() == "50";
    EXPECT_TRUE(written) << "the label's \"percent\" is 50";

    MsgItems::ItemList ended;
    ended.add_deleted(42);
    peer->Send(ended);
    ASSERT_TRUE(RunUntil([&] { return !view->GetGameObject().ActiveSelf(); })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A lost round reaches the duel screen's journal: the opponent's side lists its coins as the pile
// sized by the round's coins share (50 % of five piles: the third), the player's side is empty.
TEST_F(ShopViewsWiringTest, ALostRoundsCoinsShowInTheJournalAsAPileSizedByTheirShare) {
    using States = BrisenKovald::Enums::ItemStates;
    descriptors = Descriptors({DuelDescriptor()});
    initialItems = [](MsgItems::ItemList& list) {
        auto& duel = Record(list, 41, ItemType::shuffle);
        duel.set_state(static_cast<std::int32_t>(States::ShuffleFSM_gameRound));
        duel.set_num3(2001);  // the opponent
        for (const char* key : {"Chip1", "Chip2", "Chip3"}) NamedInt(duel, key, 3);
        NamedInt(duel, "TotalRoundsNum", 3);
        NamedInt(duel, "RoundIndex", 1);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    Varko::Shuffle::View::ShuffleScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (screen = FindLive<Varko::Shuffle::View::ShuffleScreen>()) != nullptr; })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); })) << Dump();

    MsgItems::ItemList result;
    auto* notify = result.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ShuffleRoundResult));
    notify->set_flag1(false);
    notify->set_flag2(false);
    notify->set_arg1(1);  // one reward after the two bets
    notify->set_arg2(50);
    for (const std::int32_t bet : {1, 0, 0, 0, 1, 0}) notify->add_args(bet);
    notify->add_args((static_cast<std::int32_t>(ItemType::coins) << 18) | 2000);
    peer->Send(result);
    MsgItems::ItemList next;
    auto& duel = Record(next, 41, ItemType::shuffle);
    duel.set_state(static_cast<std::int32_t>(States::ShuffleFSM_waitRoundStart));
    duel.set_num3(2001);  // the opponent
    NamedInt(duel, "RoundIndex", 2);
    peer->Send(next);

    Varko::Shuffle::View::Journal::ShuffleJournal* journal = screen->journal.Get();
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !journal->Widgets().empty(); })) << Dump();
    auto* entry = journal->Widgets().front().Get();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->ownReward.Get(), nullptr) << "the entry lists the player's side";
    EXPECT_TRUE(entry->ownReward.Get()->ItemOrBonusViews().empty());
    EXPECT_TRUE(entry->ownEmptyReward.Get()->ActiveSelf());
    ASSERT_NE(entry->enemyReward.Get(), nullptr) << "the entry lists the opponent's side";
    const auto views = entry->enemyReward.Get()->ItemOrBonusViews();
    ASSERT_EQ(views.size(), 1U);
    auto* coins = views.front()->GetGameObject().GetComponentInChildren<Varko::Shuffle::View::Journal::ShuffleItemUnitCoinsView>(true);
    ASSERT_NE(coins, nullptr) << "the opponent's reward is drawn as a coin pile";
    EXPECT_EQ(coins->ShownIndex(), 2);
    for (std::size_t i = 0; i < coins->entries.size(); ++i) EXPECT_EQ(coins->entries[i].Get()->ActiveSelf(), i == 2) << i;
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The prize wheel's selector drags its trail: once a roll turns the pointer, the trail follows a
// share of the way behind it each frame.
TEST_F(ShopViewsWiringTest, ThePrizeWheelsTrailLagsBehindTheTurningPointer) {
    TypeDescriptor wheel(ItemType::varkoWheel, ItemClass::varkoWheel);
    wheel.Flag("active", true).Flag("disabled", false).Text("group", "varko_wheel");
    descriptors = Descriptors({wheel});
    initialItems = [](MsgItems::ItemList& list) { Record(list, 202, ItemType::varkoWheel).set_num1(0); };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return !logIns.empty(); })) << Dump();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    auto* roulette = shared.add_varko_wheel();
    for (std::int32_t sector = 1; sector <= 8; ++sector) {
        auto* item = roulette->add_sector()->mutable_item();
        item->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
        item->set_num(sector * 10);
    }
    peer->Send(shared);
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    ASSERT_NE(Context().VarkoWheelController().ShowVarkoWheelRaw(), nullptr) << Dump();
    Varko::VarkoWheel::VarkoWheelMinigame* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (screen = FindLive<Varko::VarkoWheel::VarkoWheelMinigame>()) != nullptr; })) << Dump();
    auto* trace = screen->GetGameObject().GetComponentInChildren<Varko::VarkoWheel::View::RouletteTrace>(true);
    ASSERT_NE(trace, nullptr) << "the wheel's selector carries its trail";
    Engine::GameObject* pointer = trace->target.Get();
    ASSERT_NE(pointer, nullptr);
    Engine::GameObject* spin = screen->GetGameObject().Find("ButtonSpin");
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(RunUntil([&] { return spin->ActiveInHierarchy() && spin->GetComponent<Engine::Button>()->Click(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return pointer->GetTransform().localRotation.w < 0.99F; })) << "the roll turns the pointer" << Dump();
    Frame();
    const float pointerTurn = pointer->GetTransform().localRotation.z;
    const float trailTurn = trace->GetGameObject().GetTransform().localRotation.z;
    EXPECT_NE(trailTurn, 0.0F) << "the trail follows";
    EXPECT_LT(std::abs(trailTurn), std::abs(pointerTurn)) << "and lags behind";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
