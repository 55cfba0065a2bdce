// Views the shop's and the duel's code-built templates place, found in the running client and
// driven there: the shop window's first-purchase bonus, the cascade lots' animated entries, the
// duel journal's coin piles and the prize wheel's trail.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "core/features/IShopWindows.h"
#include "engine/scene/GameObject.h"
#include "hud/navigation/NavigationManager.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "minigames/varkowheel/view/RouletteTrace.h"
#include "minigames/varkowheel/view/VarkoWheelMinigame.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/config.pb.h"
#include "minigames/shuffle/view/ShuffleScreen.h"
#include "minigames/shuffle/view/journal/ShuffleItemUnitCoinsView.h"
#include "minigames/shuffle/view/journal/ShuffleJournal.h"
#include "minigames/shuffle/view/journal/ShuffleJournalEntryWidget.h"
#include "game/shop.pb.h"
#include "shop/cascade/CascadeGroupView.h"
#include "shop/cascade/CascadeItemOrBonusPackView.h"
#include "shop/cascade/CascadeItemOrBonusView.h"
#include "shop/cascade/CascadeLotView.h"
#include "shop/cascade/CascadeMainItemView.h"
#include "shop/cascade/CascadeOfferPopup.h"
#include "shop/catalog/ShopController.h"
#include "widgets/counters/CounterView.h"
#include "widgets/items/ItemUnitView.h"
#include "shop/windows/FirstPurchaseBonusPresenter.h"
#include "shop/windows/FirstPurchaseBonusView.h"
#include "shop/windows/ShopPopup.h"
#include "tests/game/GameTestFixture.h"
#include "tests/minigames/shuffle/ShuffleDescriptor.h"
#include "tests/support/assets/GroupShown.h"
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
    /// The shop's answer to an in-game purchase of the lot.
    void PurchaseSucceeded(const std::string& lotId) {
        MsgItems::ItemList status;
        auto* notify = status.add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::PurchaseStatus));
        notify->set_name(lotId);
        notify->set_arg1(static_cast<std::int32_t>(BrisenKovald::Enums::PurchaseStatus::InGameSuccess));
        peer->Send(status);
    }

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

namespace MsgShop = com::brisenkovald::game::protocol::MsgShop;
using Varko::CascadeOffers::CascadeLotView;
/// The shop names coins in thousands.
constexpr std::int64_t kCoinNominal = 1000;

/// A lot sold for 5 diamonds, with its (item type, count) contents.
void AddLot(MsgShop::Shop& shop, const std::string& id, const std::string& next,
            std::initializer_list<std::pair<ItemType, std::int64_t>> content) {
    auto* lot = shop.add_lot();
    lot->set_id(id);
    lot->set_group("combo");
    if (!next.empty()) lot->add_tag("NextLotId:" + next);
    lot->mutable_in_game_price()->set_packed_type(static_cast<std::int32_t>(ItemType::diamonds));
    lot->mutable_in_game_price()->set_num(5);
    for (const auto& [type, count] : content) {
        auto* unit = lot->add_content()->mutable_item();
        unit->set_packed_type(static_cast<std::int32_t>(type));
        unit->set_num(count);
    }
}

/// The (count) of every entry a lot view's list shows, in order.
std::vector<std::int64_t> Entries(const CascadeLotView& view) {
    std::vector<std::int64_t> counts;
    for (auto* entry : view.itemOrBonusPackView->ItemOrBonusViews()) counts.push_back(entry->ItemOrBonus()->ItemCount());
    return counts;
}

// The cascade lots of the running client show their entries in the animated views, fed from the
// lot; the main item shows once, in the counted view. Buying a step makes the next one change from
// the bought step's entries to its own: the list bubbles and the main count runs up.
TEST_F(ShopViewsWiringTest, ACascadeLotShowsItsEntriesAndTheNextStepChangesToItsOwnAfterAPurchase) {
    descriptors = Descriptors({{ItemType::shop, ItemClass::shop}});
    initialItems = [](MsgItems::ItemList& list) { Record(list, 70, ItemType::shop); };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    MsgShop::Shop shop;
    AddLot(shop, "head", "s1", {{ItemType::coins, 100}, {ItemType::energy, 10}});
    AddLot(shop, "s1", "s2", {{ItemType::coins, 1000}, {ItemType::energy, 100}});
    AddLot(shop, "s2", "s3", {{ItemType::coins, 2000}, {ItemType::energy, 200}, {ItemType::diamonds, 5}});
    AddLot(shop, "s3", "", {{ItemType::coins, 4000}, {ItemType::energy, 400}, {ItemType::diamonds, 50}});
    peer->Send(shop);
    Varko::Shop::ShopController& controller = Context().Shop();
    ASSERT_TRUE(RunUntil([&] { return controller.Catalog().GetLotOrNull("head") != nullptr; })) << Dump();
    ASSERT_TRUE(controller.BuyInGameWithCascade(controller.Catalog().GetLotOrNull("head"), {}, {}, false, 1.0));
    PurchaseSucceeded("head");
    Varko::CascadeOffers::CascadeOfferPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = FindLive<Varko::CascadeOffers::CascadeOfferPopup>()) != nullptr; })) << Dump();
    Varko::CascadeOffers::CascadeGroupView& column = *popup->groupLotView.Get();
    ASSERT_TRUE(RunUntil([&] { return column.CountLotViews() == 4; })) << Dump();
    CascadeLotView& first = *column.GetCascadeLotView(2);
    CascadeLotView& second = *column.GetCascadeLotView(1);
    ASSERT_EQ(first.ShopLot()->InternalId(), "s1");
    ASSERT_EQ(second.ShopLot()->InternalId(), "s2");
    const auto mainOf = [](CascadeLotView& view) {
        return view.GetGameObject().GetComponentInChildren<Varko::CascadeOffers::CascadeMainItemView>(true);
    };
    ASSERT_NE(mainOf(first), nullptr) << "the lot template counts its main item";
    ASSERT_NE(dynamic_cast<Varko::CascadeOffers::CascadeItemOrBonusPackView*>(first.itemOrBonusPackView.Get()), nullptr);
    Varko::Util::UI::CounterView& firstCount = *mainOf(first)->itemCounter.Get();
    Varko::Util::UI::CounterView& secondCount = *mainOf(second)->itemCounter.Get();
    // The first step is the one to buy from the start: it changed from the head's entries.
    ASSERT_TRUE(RunUntil([&] { return !firstCount.IsPlaying() && firstCount.Value() == 1000 * kCoinNominal; })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Entries(first) == std::vector<std::int64_t>{100}; })) << Dump();
    EXPECT_EQ(mainOf(first)->itemUnitView->ItemPackedType(), static_cast<std::int32_t>(ItemType::coins));
    EXPECT_FALSE(first.mainItemOrBonusView->GetGameObject().ActiveSelf()) << "the main item shows once";
    // A later step shows its own entries until it is reached.
    EXPECT_EQ(Entries(second), (std::vector<std::int64_t>{200, 5}));
    EXPECT_EQ(secondCount.Value(), 2000 * kCoinNominal);

    EXPECT_TRUE(Seen(first.buyButton->GetGameObject())) << "the step to buy offers its button";
    EXPECT_FALSE(Seen(second.buyButton->GetGameObject())) << "a later step keeps its button out of reach";
    ASSERT_TRUE(first.buyButton->Click());
    ASSERT_TRUE(RunUntil([&] { return controller.HasPendingPurchase("s1"); })) << Dump();
    PurchaseSucceeded("s1");
    ASSERT_TRUE(RunUntil([&] { return second.State() == Varko::CascadeOffers::CascadeLotViewState::Active; }, 0.02)) << Dump();
    Frame(0.02);
    EXPECT_TRUE(Seen(second.buyButton->GetGameObject()));
    EXPECT_FALSE(Seen(first.buyButton->GetGameObject())) << "a bought step is not sold again";
    // The next step starts from the bought step's entries: its one view bubbles to the first new
    // entry (still showing the old one), the second entry gets a new view; the count runs from 1000.
    EXPECT_TRUE(secondCount.IsPlaying());
    EXPECT_EQ(secondCount.TargetValue(), 2000 * kCoinNominal);
    EXPECT_GE(secondCount.Value(), 1000 * kCoinNominal);
    EXPECT_LT(secondCount.Value(), 2000 * kCoinNominal);
    const auto views = second.itemOrBonusPackView->ItemOrBonusViews();
    ASSERT_EQ(views.size(), 2U);
    EXPECT_TRUE(dynamic_cast<Varko::CascadeOffers::CascadeItemOrBonusView*>(views[0])->FixState());
    ASSERT_TRUE(RunUntil([&] {
        return !secondCount.IsPlaying() && secondCount.Value() == 2000 * kCoinNominal &&
               !dynamic_cast<Varko::CascadeOffers::CascadeItemOrBonusView*>(views[0])->FixState();
    })) << Dump();
    EXPECT_EQ(Entries(second), (std::vector<std::int64_t>{200, 5}));
    for (auto* view : second.itemOrBonusPackView->ItemOrBonusViews()) {
        EXPECT_TRUE(dynamic_cast<Varko::CascadeOffers::CascadeItemOrBonusView*>(view)->Visibility());
    }
    EXPECT_EQ(Entries(first), std::vector<std::int64_t>{100}) << "the bought step keeps its entries";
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

// A prize wheel whose next free roll comes in an hour shows its countdown, with the time drawn in
// its label and told in the log.
TEST_F(ShopViewsWiringTest, ThePrizeWheelsCountdownShowsTheTimeToTheNextFreeRoll) {
    TypeDescriptor wheel(ItemType::varkoWheel, ItemClass::varkoWheel);
    wheel.Flag("active", true).Flag("disabled", false).Text("group", "varko_wheel");
    descriptors = Descriptors({wheel});
    const std::int64_t inAnHour = 1'700'000'000'000 + 3'600'000;  // the scripted server's clock, an hour on
    initialItems = [inAnHour](MsgItems::ItemList& list) {
        auto& record = Record(list, 202, ItemType::varkoWheel);
        record.set_num1(0);
        record.set_num3(inAnHour);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    ASSERT_NE(Context().VarkoWheelController().ShowVarkoWheelRaw(), nullptr) << Dump();
    Varko::VarkoWheel::VarkoWheelMinigame* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (screen = FindLive<Varko::VarkoWheel::VarkoWheelMinigame>()) != nullptr; })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Logged("[VarkoWheelTimer] the countdown shows"); })) << Dump();
    const Engine::GameObject* text = screen->GetGameObject().Find("Timer/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(GroupShown(text));
    const auto* label = text->GetComponent<Engine::TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(std::regex_match(label->Text(), std::regex("Free roll in 0(0:59:[0-5][0-9]|1:00:00)"))) << label->Text();
    EXPECT_TRUE(Logged("[VarkoWheelTimer] the countdown shows \"" + label->Text() + "\"")) << Dump();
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
