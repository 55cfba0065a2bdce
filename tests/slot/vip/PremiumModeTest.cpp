/*
 * Drives the VIP mode with scripted server messages and checks what it reports, logs, answers and
 * opens. A typical test sends a shared configuration, which brings the feature values, the grants
 * of a purchase and the shop group, and then sends, changes or removes the premium item. State
 * queries can be checked straight after a message, while window counts need further frames,
 * because windows wait in the queue that a frame bumps. Sent messages pile up during a test, so a
 * MarkRead count is the total since its start.
 */
#include <gtest/gtest.h>

#include "core/timers/Timers.h"
#include "server/items/Item.h"
#include "server/items/ItemDescriptor.h"
#include "engine/ui/TextLabel.h"
#include "slot/bonuses/BonusPremiumAspect.h"
#include "tests/slot/vip/VipFixture.h"

namespace VarkoTest {
namespace {

constexpr const char* kActivated = "VIP is active";
constexpr const char* kProlong = "Your VIP has ended";

class PremiumModeTest : public VipTest {};

TEST_F(PremiumModeTest, FeatureBitsAnswerOnlyWhileTheVipRuns) {
    Configure({{1, 30}, {4, 0}}, {});
    EXPECT_FALSE(mode.IsEnabled());
    EXPECT_FALSE(mode.Active(0));

    // The mask joins the feature bits: EnergyNum 1 and ActionAd 4 give the 5 that CurrentFeatures
    // returns below.
    SendPremium(static_cast<std::int32_t>(PremiumFeature::EnergyNum) | static_cast<std::int32_t>(PremiumFeature::ActionAd));
    EXPECT_TRUE(Logged("[PremiumMode] Add"));
    EXPECT_TRUE(Logged("[PremiumMode] Update ActionAd=True EnergyNum=True CollectAll=False EnergyTime=False ShieldsNum=False"));
    EXPECT_TRUE(mode.Active(PremiumFeature::ActionAd));
    EXPECT_FALSE(mode.Active(PremiumFeature::CollectAll));
    // Zero asks for no particular feature, so the answer follows the mode itself: false before the
    // item came, true now, false again once it has finished.
    EXPECT_TRUE(mode.Active(0));
    EXPECT_EQ(mode.CurrentFeatures(), 5);
    EXPECT_EQ(mode.PremiumCurrent(), (std::vector<PremiumFeature>{PremiumFeature::EnergyNum, PremiumFeature::ActionAd}));
    EXPECT_EQ(mode.FeatureValue(PremiumFeature::EnergyNum), 30);
    EXPECT_EQ(mode.FeatureValue(PremiumFeature::ShieldsNum), 0);  // not configured
    // The default duration of 86'400'000 ms comes back in seconds, and the timer's name is built
    // from the item id 77.
    EXPECT_EQ(mode.DurationSec(), 86'400);
    EXPECT_EQ(mode.TimerId(), "TimerBonus_77");
    EXPECT_TRUE(timers.Contains("TimerBonus_77"));

    // Finished: the bits stay, the mode is off.
    SendPremium(5, false, true);
    EXPECT_FALSE(mode.IsEnabled());
    EXPECT_FALSE(mode.Active(0));
    // CheckCurrent looks at the mask alone, whereas Active also needs the item to be running.
    EXPECT_TRUE(mode.CheckCurrent(PremiumFeature::ActionAd));

    RemovePremium();
    EXPECT_TRUE(Logged("[PremiumMode] Remove"));
    EXPECT_EQ(mode.PremiumOrNull(), nullptr);
    EXPECT_EQ(mode.CurrentFeatures(), 0);
    EXPECT_FALSE(timers.Contains("TimerBonus_77"));
    // With no item held, the getters answer with empty values.
    EXPECT_EQ(mode.TimerId(), "");
    EXPECT_EQ(mode.DurationSec(), 0);
}

TEST_F(PremiumModeTest, SharedConfigurationGivesTheGrantsOfAPurchase) {
    int changes = 0;
    mode.EvChanged.Subscribe([&] { ++changes; });
    // The grants 1 and 8 combine into the mask 9, which lacks the bit 2 of ShieldsNum.
    Configure({{1, 30}, {2, 5}, {1, 99}}, {1, 8});
    EXPECT_EQ(mode.NextFeatures(), 9);
    EXPECT_TRUE(mode.CheckNext(PremiumFeature::CollectAll));
    EXPECT_FALSE(mode.CheckNext(PremiumFeature::ShieldsNum));
    EXPECT_EQ(mode.PremiumNext(), (std::vector<PremiumFeature>{PremiumFeature::EnergyNum, PremiumFeature::CollectAll}));
    // A feature listed twice keeps its first value.
    EXPECT_EQ(mode.FeatureValue(PremiumFeature::EnergyNum), 30);
    EXPECT_EQ(mode.FeatureValue(PremiumFeature::ShieldsNum), 5);
    EXPECT_TRUE(Logged("[PremiumMode] [HandleShareConfig] Feature 1 listed twice"));
    EXPECT_EQ(mode.ShopGroupId(), "vip");
    EXPECT_EQ(changes, 0);  // configuration is no item change

    // A client configuration that does not parse keeps the group known before.
    Configure({}, {}, "{not json");
    EXPECT_EQ(mode.ShopGroupId(), "vip");
    // Only the group id survives from before: the empty grant list in the same message is taken
    // over, so the mask drops from 9 to 0.
    EXPECT_EQ(mode.NextFeatures(), 0);
}

TEST_F(PremiumModeTest, TheFirstUpdateWithTheNewFlagShowsTheActivatedWindowOnce) {
    Configure({{1, 30}}, {1});
    SendPremium(1, true);  // a new item: created and updated in one batch
    EXPECT_EQ(MarkReadsSent(), 1);
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowVipOfferHaveHustBeenBought]"));
    Frame(3);
    EXPECT_EQ(Windows(kActivated), 1);
    EXPECT_EQ(Windows(kProlong), 0);

    // The server cleared the flag: nothing more.
    SendPremium(1, false);
    Frame(3);
    EXPECT_EQ(MarkReadsSent(), 1);
    EXPECT_EQ(Windows(kActivated), 1);
}

TEST_F(PremiumModeTest, ACreationAloneShowsNothing) {
    Configure({{1, 30}}, {1});
    // An item sent over the link arrives as a creation and an update together, so this one is
    // built by hand and its creation event is put straight into the client's queue.
    ItemsDesc::ClientItemDescriptor desc = TypeDescriptor(kPremiumType, ItemClass::premium).desc;
    com::brisenkovald::core::protocol::MsgItems::Item record;
    record.set_id(kItemId);
    record.set_type(static_cast<std::int32_t>(kPremiumType));
    record.set_num2(1);
    // The new flag is set here as well, which shows that the flag alone triggers neither the
    // window nor MarkRead: an update has to bring it.
    record.set_bit(true);
    auto item = std::make_shared<BrisenKovald::Server::Item>(
        kWho, record, std::make_shared<const BrisenKovald::Server::ItemDescriptor>(desc));
    Varko::Client::ServerClientTestAccess::Enqueue(client, BrisenKovald::Server::ServerEvent_ItemCreate{item});
    Frame(3);
    EXPECT_TRUE(mode.IsEnabled());
    EXPECT_EQ(MarkReadsSent(), 0);
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(Windows(kActivated), 0);
}

TEST_F(PremiumModeTest, AFinishedItemWithoutALotIsOfferedLaterInTheSession) {
    Configure({{1, 30}}, {1});
    SendPremium(1);
    SendPremium(1, false, true);
    // The finish is marked read even though the shop has no group to offer. The offer is then
    // remembered for the session until Reset clears it.
    EXPECT_EQ(MarkReadsSent(), 1);
    EXPECT_TRUE(mode.ShowVipOfferThisSession());
    // The lookup used the held item's type.
    ASSERT_FALSE(shop.lookups.empty());
    EXPECT_EQ(shop.lookups.back(), (std::pair<std::string, std::optional<ItemType>>{"vip", kPremiumType}));
    Frame(3);
    EXPECT_EQ(Windows(kProlong), 0);

    mode.Reset();
    EXPECT_FALSE(mode.ShowVipOfferThisSession());
}

// Kept as the server expects it: every update of a finished item is answered and offers the
// prolongation again.
TEST_F(PremiumModeTest, EveryUpdateOfAFinishedItemMarksItReadAndOffersTheProlongation) {
    // The shop keeps only the address of this lot, so it has to stay alive while the mode can
    // still look it up.
    FakeLot lot;
    shop.Put("vip", lot);
    Configure({{1, 30}}, {1});
    SendPremium(1);
    SendPremium(1, false, true);
    SendPremium(1, false, true);
    EXPECT_EQ(MarkReadsSent(), 2);
    EXPECT_FALSE(mode.ShowVipOfferThisSession());
    // One prolong window opens; the second waits while it is on screen.
    Frame(3);
    EXPECT_EQ(Windows(kProlong), 1);
    EXPECT_EQ(queue.Count(), 1u);
    // The event belongs to showing the window, not to queuing it, so two updates have produced one
    // so far.
    EXPECT_EQ(std::count(events.begin(), events.end(), "offer_showed:VipProlongOffer"), 1);
}

TEST_F(PremiumModeTest, FindShopLotTakesTheFirstStoreLotOfTheGroup) {
    FakeLot gameLot;
    gameLot.inApp = false;
    FakeLot storeLot;
    // The lot that is not InApp stands first, so returning the second one proves that it was
    // passed over.
    shop.groups["vip"] = {&gameLot, &storeLot};
    EXPECT_EQ(mode.FindShopLot(), nullptr);  // no group id before the client configuration
    Configure({}, {});
    EXPECT_EQ(mode.FindShopLot(), &storeLot);
    EXPECT_EQ(shop.lookups.back().second, std::nullopt);  // no item: no type
    shop.groups["vip"] = {&gameLot};
    EXPECT_EQ(mode.FindShopLot(), nullptr);
}

TEST_F(PremiumModeTest, ASecondItemReplacesTheHeldOneAndSurvivesTheOldOnesRemoval) {
    Configure({}, {});
    SendPremium(1, false, false, kDayMs, 77);
    // Item 78 arrives while 77 is still held, and the mask changes from 1 to 8.
    SendPremium(8, false, false, kDayMs, 78);
    EXPECT_TRUE(Logged("[PremiumMode] [AddPremium] Already have aspect"));
    EXPECT_EQ(mode.CurrentFeatures(), 8);
    // This removal names an id the mode no longer holds, so the state and timer of item 78 must
    // stay untouched.
    RemovePremium(77);
    EXPECT_TRUE(mode.IsEnabled());
    EXPECT_EQ(mode.TimerId(), "TimerBonus_78");
    EXPECT_FALSE(timers.Contains("TimerBonus_77"));
    EXPECT_TRUE(timers.Contains("TimerBonus_78"));
}

}  // namespace
}  // namespace VarkoTest
