/*
 * Drives the shop controller through whole message flows: a catalogue arrives, lots are bought,
 * and the scripted server and store answer step by step. A store purchase first asks the server,
 * starts in the store on the Pending status, and ends on a later status or on the store's result.
 * The fixture records callbacks in the order they come, so the tests can check that each purchase
 * ends once and in the right order with its windows. The remaining tests cover group factors,
 * timers, client settings, cascades after a purchase and the reset.
 */
#include "shop/catalog/ShopController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/config/ClientConfig.h"
#include "core/timers/AspectTime.h"
#include "shop/catalog/ICascadeOffers.h"
#include "shop/catalog/ShopAspect.h"
#include "tests/shop/ShopFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using Choice = std::pair<std::int32_t, std::string>;

// Actions reach the recorded list as plain integers, so the choices are cast once for comparison
// with it.
constexpr std::int32_t kActivate = static_cast<std::int32_t>(ActionChoice::Activate);
constexpr std::int32_t kBuyAndActivate = static_cast<std::int32_t>(ActionChoice::BuyAndActivate);
constexpr std::int32_t kMarkRead = static_cast<std::int32_t>(ActionChoice::MarkRead);

// Adds a record of the callbacks to the shop fixture, along with helpers that bring the catalogue
// to a known state before a purchase.
class ShopControllerTest : public ShopTest {
protected:
    /// The catalogue message, then frames until the store's product data has been merged.
    void LoadCatalog(const std::vector<LotSpec>& lots) {
        // The number of updates is taken before sending, since earlier loads have left their own
        // log lines. The wait ends at the first new line or after ten frames. A failure here
        // leaves only this helper, not the test that called it.
        const std::size_t before = ProductListUpdates();
        SendCatalog(lots);
        for (int i = 0; i < 10 && ProductListUpdates() == before; ++i) Frame();
        ASSERT_GT(ProductListUpdates(), before);
    }
    /// A fetch of products the store knows already reports false: nothing failed, nothing new.
    [[nodiscard]] std::size_t ProductListUpdates() const {
        // Both outcomes count as a finished merge. Counting only True would make a second load of
        // known products look as if it never ended.
        return CountLogged("[ShopController] [OnProductListUpdated] Result True") +
               CountLogged("[ShopController] [OnProductListUpdated] Result False");
    }

    /// A coins lot sold in the store, one sold for diamonds.
    void StandardCatalog() {
        // The shop item comes first because purchases are sent through it; without it they fail at
        // once. An empty list of numbers leaves all group factors at 1.0.
        PutShopItem({});
        LoadCatalog({{.id = "gems_1", .storeLotId = "p1", .content = {{kCoins, 10}}},
                     {.id = "gold_1", .priceType = static_cast<std::int32_t>(ItemType::diamonds), .priceNum = 5,
                      .content = {{kCoins, 2}}}});
    }

    // The name tells several purchases apart in one shared list. The number of open waiting popups
    // is taken inside the callback, as it could not be worked out afterwards.
    Varko::Shop::ShopController::PurchaseCallback Record(const std::string& name) {
        return [this, name](bool result) {
            calls.push_back(name + (result ? ":true" : ":false"));
            waitingOpenAtCallback.push_back(OpenWaitingPopups());
        };
    }

    [[nodiscard]] Varko::Shop::ShopController::ShopLotPtr Lot(const std::string& id) const {
        return shop.Catalog().GetLotOrNull(id);
    }

    std::vector<std::string> calls;
    // Runs parallel to calls: entry n belongs to callback n.
    std::vector<int> waitingOpenAtCallback;
};

// Covers the two ways to merge. The first catalogue has to wait for the store to deliver its
// products, while the second finds p1 already known.
TEST_F(ShopControllerTest, CatalogueMessageRebuildsAndMergesTheStore) {
    StandardCatalog();
    EXPECT_TRUE(Logged("[ShopController] [OnServerMessage] Update catalog with 2 proto desc"));
    EXPECT_TRUE(Logged("[ShopController] [OnProductListUpdated] Result True"));
    // The store is initialised once for the first load, and its product data then gives the lot
    // its price text.
    EXPECT_EQ(store.InitializeCount(), 1);
    const auto gems = Lot("gems_1");
    ASSERT_NE(gems, nullptr);
    EXPECT_TRUE(gems->InApp());
    EXPECT_EQ(gems->InAppPriceString(), "$0.99");
    EXPECT_TRUE(Lot("gold_1")->InGame());
    EXPECT_FALSE(Lot("gold_1")->InApp());

    // A later message replaces the whole catalogue and merges the known products at once.
    SendCatalog({{.id = "gems_2", .storeLotId = "p1"}});
    // No frame has passed since the message, so both the removal of the old lot and the merge of
    // the new one took place while it was handled.
    EXPECT_EQ(Lot("gems_1"), nullptr);
    ASSERT_NE(Lot("gems_2"), nullptr);
    EXPECT_TRUE(Lot("gems_2")->InApp());
}

// The second press is turned down while the first purchase is still open. Its callback gets false
// before the call returns, and the first purchase goes on undisturbed.
TEST_F(ShopControllerTest, SecondQuickBuyOfOneLotFailsAtOnce) {
    StandardCatalog();
    EXPECT_TRUE(shop.BuyInApp(Lot("gems_1"), Record("first")));
    EXPECT_FALSE(shop.BuyInApp(Lot("gems_1"), Record("second")));
    EXPECT_EQ(calls, (std::vector<std::string>{"second:false"}));
    EXPECT_EQ(CountLogged("[ShopController][BuyInApp] Shop lot is duplicated. LotId='gems_1' "), 1U);
    Settle();
    EXPECT_EQ(OpenWaitingPopups(), 1);
    EXPECT_TRUE(shop.HasPendingPurchase("gems_1"));
    // One action for two presses: the refused purchase sent nothing to the server.
    EXPECT_EQ(SentActions(), (std::vector<Choice>{{kBuyAndActivate, "gems_1"}}));
    EXPECT_TRUE(Logged("[ShopController][BuyInApp] InApp Purchase Start. LotId='gems_1' "));
    Frame();
    const auto reports = probe.BackendReports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "ShopController.BuyInAppRaw Product='p1'"), reports.end());
}

// The status is sent twice on purpose. The first ends the purchase, so the second finds nothing
// pending and must not call back again.
TEST_F(ShopControllerTest, SuccessClosesTheWaitingPopupThenCallsBackOnce) {
    StandardCatalog();
    ASSERT_TRUE(shop.BuyInApp(Lot("gems_1"), Record("buy")));
    Settle();
    Status(PurchaseStatus::Success, "gems_1");
    Status(PurchaseStatus::Success, "gems_1");  // no purchase pending any more: nothing happens
    EXPECT_EQ(calls, (std::vector<std::string>{"buy:true"}));
    // No waiting popup was open when the callback ran, so a callback that opens a window of its
    // own does not meet the old one.
    EXPECT_EQ(waitingOpenAtCallback, (std::vector<int>{0}));
    EXPECT_FALSE(shop.HasPendingPurchase("gems_1"));
    EXPECT_TRUE(Logged("[ShopController][HandleNotifications] Status=Success ShopInternalId=gems_1"));
}

// The Pending status from the server is not an end: it tells the client to start the purchase in
// the store. Only the result from the store, Pending as well, ends the client's part with false.
TEST_F(ShopControllerTest, PendingStartsTheStorePurchaseWhosePendingResultEndsTheClientSide) {
    StandardCatalog();
    ASSERT_TRUE(shop.BuyInApp(Lot("gems_1"), Record("buy")));
    Status(PurchaseStatus::Pending, "gems_1");
    // Still pending and not yet called back, although the store has already been asked.
    EXPECT_TRUE(shop.HasPendingPurchase("gems_1"));
    EXPECT_EQ(store.PurchaseCount(), 1);
    // Without an environment the receipt cannot reach the web service: the store's result is
    // Pending, which ends the client's side of the purchase without a window.
    Frame(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"buy:false"}));
    EXPECT_TRUE(Logged("[ShopController] [ProductPurchaseHandled] Product='p1' Result='Pending' "));
    // The error window would leave this line, as its template is not found in the test. Its
    // absence shows that a pending result is not treated as an error.
    EXPECT_FALSE(Logged("[ShopController] Template not found:\nAssets/Varko/Shop/Templates/PurchaseErrorPopup.prefab"));
    EXPECT_TRUE(probe.HasDesignEvent("payments:store_purchase_init:done:p1"));
    // The purchase data must not reach the log, so every message is searched and not just the
    // last.
    for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find("Payload"), std::string::npos) << entry.message;
}

// The window itself is missing in this fixture, so its log line stands for the attempt to show it.
// It must come only when a purchase was really waiting.
TEST_F(ShopControllerTest, RejectEndsThePurchaseWithTheLotUnavailableWindow) {
    StandardCatalog();
    Status(PurchaseStatus::Reject, "gems_1");  // nothing pending: only the analytics event
    EXPECT_FALSE(Logged("[ShopController] [ShowLotUnavailablePopup] LotUnavailablePopup is null"));
    ASSERT_TRUE(shop.BuyInApp(Lot("gems_1"), Record("buy")));
    Status(PurchaseStatus::Reject, "gems_1");
    EXPECT_EQ(calls, (std::vector<std::string>{"buy:false"}));
    // Exactly one line, so the earlier status with no purchase pending did not try to open the
    // window.
    EXPECT_EQ(CountLogged("[ShopController] [ShowLotUnavailablePopup] LotUnavailablePopup is null"), 1U);
    Frame();
    EXPECT_TRUE(probe.HasDesignEvent("payments:store_purchase_init:fail:p1"));
}

// The catalogue is emptied between the press and the answer. The pending purchase does not depend
// on the lot still being listed, so it ends as usual with its callback and window.
TEST_F(ShopControllerTest, RejectForALotThatLeftTheCatalogueStillEndsThePurchase) {
    StandardCatalog();
    ASSERT_TRUE(shop.BuyInApp(Lot("gems_1"), Record("buy")));
    SendCatalog({});
    Status(PurchaseStatus::Reject, "gems_1");
    EXPECT_EQ(calls, (std::vector<std::string>{"buy:false"}));
    EXPECT_EQ(CountLogged("[ShopController] [ShowLotUnavailablePopup] LotUnavailablePopup is null"), 1U);
    Frame();
    // The only difference from a normal reject: no fail event is sent for any product, so all
    // events are searched by their prefix.
    for (const auto& id : probe.DesignEvents()) EXPECT_EQ(id.rfind("payments:store_purchase_init:fail:", 0), std::string::npos) << id;
}

// Two lots share product p1. The store's result names only the product, so it goes to the first
// pending lot, a, even though the Pending status was for b.
TEST_F(ShopControllerTest, CanceledStoreResultEndsOnlyTheFirstPendingLotOfTheProduct) {
    PutShopItem({});
    LoadCatalog({{.id = "a", .storeLotId = "p1"}, {.id = "b", .storeLotId = "p1"}});
    // The result must be set before the status below starts the store purchase that will use it.
    store.ScriptPurchase({.failure = Platform::Store::PurchaseFailureReason::UserCancelled});
    ASSERT_TRUE(shop.BuyInApp(Lot("a"), Record("a")));
    ASSERT_TRUE(shop.BuyInApp(Lot("b"), Record("b")));
    Status(PurchaseStatus::Pending, "b");
    Frame(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:false"}));
    EXPECT_TRUE(shop.HasPendingPurchase("b"));
    EXPECT_EQ(CountLogged("[ShopController] Template not found:\nAssets/Varko/Shop/Templates/PurchaseErrorPopup.prefab"), 1U);
    const auto actions = SentActions();
    // The ended store purchase is reported to the server once, under the product id and not under
    // a lot id.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), Choice{kMarkRead, "p1"}), 1);
}

// Purchases for game currency take no part of the store: one Activate action goes out and the
// status alone decides. After a refusal the same lot can be bought again.
TEST_F(ShopControllerTest, InGamePurchasesEndOnTheirStatus) {
    StandardCatalog();
    // This lot has only a store price, so the call fails at once, with its callback, and no action
    // is sent for it.
    EXPECT_FALSE(shop.BuyInGame(Lot("gems_1"), Record("wrong")));
    EXPECT_TRUE(Logged("[ShopController][BuyInGame] Trying to buy not corresponding lot='gems_1'"));
    ASSERT_TRUE(shop.BuyInGame(Lot("gold_1"), Record("gold")));
    Status(PurchaseStatus::InGameReject, "gold_1");
    ASSERT_TRUE(shop.BuyInGame(Lot("gold_1"), Record("again")));
    Status(PurchaseStatus::InGameSuccess, "gold_1");
    EXPECT_EQ(calls, (std::vector<std::string>{"wrong:false", "gold:false", "again:true"}));
    EXPECT_EQ(SentActions(), (std::vector<Choice>{{kActivate, "gold_1"}, {kActivate, "gold_1"}}));
    EXPECT_FALSE(shop.BuyInGame(nullptr, Record("none")));
}

// Without the shop item nothing can be sent and no status would ever come: the purchase fails
// at once, and later store merges are not held up by a purchase that never ends.
TEST_F(ShopControllerTest, PurchaseWithoutShopItemFailsAtOnce) {
    // No shop item is put in place here, unlike in the standard catalogue.
    LoadCatalog({{.id = "gems_1", .storeLotId = "p1"}});
    EXPECT_FALSE(shop.BuyInApp(Lot("gems_1"), Record("buy")));
    EXPECT_EQ(calls, (std::vector<std::string>{"buy:false"}));
    EXPECT_EQ(shop.NumPendingPurchases(), 0U);
    Settle();
    EXPECT_EQ(OpenWaitingPopups(), 0);
    EXPECT_TRUE(SentActions().empty());
    // The load itself is the check: it fails if no merge follows, which would happen if the
    // refused purchase were still counted as pending and held the merge back.
    LoadCatalog({{.id = "gems_2", .storeLotId = "p1"}});
}

// The lot is gone when the server allows the purchase, so there is no product to buy. The purchase
// ends with false and the store is never asked.
TEST_F(ShopControllerTest, PendingForALotThatLeftTheCatalogueEndsThePurchase) {
    StandardCatalog();
    ASSERT_TRUE(shop.BuyInApp(Lot("gems_1"), Record("buy")));
    SendCatalog({{.id = "gold_1", .priceType = static_cast<std::int32_t>(ItemType::diamonds), .priceNum = 5}});
    Status(PurchaseStatus::Pending, "gems_1");
    EXPECT_EQ(calls, (std::vector<std::string>{"buy:false"}));
    EXPECT_EQ(store.PurchaseCount(), 0);
    EXPECT_EQ(shop.NumPendingPurchases(), 0U);
    // The merge that waited for the purchase runs now.
    Frame(5);
    // The first update came with the standard catalogue. The second belongs to the later message
    // and had to wait, since a merge does not run while a purchase is pending.
    EXPECT_EQ(ProductListUpdates(), 2U);
}

// The item lists pairs of group type and percent, so 50 gives the factor 1.5. The same owner
// subscribes twice and still gets each change once.
TEST_F(ShopControllerTest, GroupFactorsFollowTheShopItem) {
    std::vector<std::pair<std::int32_t, double>> announced;
    shop.SubscribeGroupFactor(this, [&](std::int32_t type, double factor) { announced.emplace_back(type, factor); });
    shop.SubscribeGroupFactor(this, [&](std::int32_t type, double factor) { announced.emplace_back(type, factor); });
    PutShopItem({2, 50, 3, 0});
    EXPECT_DOUBLE_EQ(shop.GetGroupFactor(2), 1.5);
    EXPECT_DOUBLE_EQ(shop.GetGroupFactor(3), 1.0);
    // Type 3 with 0 percent has the factor 1.0, the same as an unlisted type, so nothing changed
    // and nothing is announced.
    EXPECT_EQ(announced, (std::vector<std::pair<std::int32_t, double>>{{2, 1.5}}));
    announced.clear();
    PutShopItem({3, 10, 4});  // odd: the 4 is ignored
    // Type 3 rises to 1.1, and type 2, no longer listed, falls back to 1.0. Dropped types must be
    // announced too, or listeners would keep the old 1.5.
    EXPECT_EQ(announced, (std::vector<std::pair<std::int32_t, double>>{{3, 1.1}, {2, 1.0}}));
    EXPECT_DOUBLE_EQ(shop.GetGroupFactor(2), 1.0);
    EXPECT_EQ(CountLogged("[ShopAspect] Item #900 lists 3 numbers, not pairs: the last is ignored"), 1U);
}

// Five numbers give two pairs and one left over. Both pairs are for type 2, so 40 is kept, 90 is
// ignored and the factor is 1.4.
TEST_F(ShopControllerTest, ShopAspectReadsPairsSafely) {
    PutShopItem({2, 40, 2, 90, 5});
    auto* aspect = dynamic_cast<Varko::Shop::Client::ShopAspect*>(client.FindAspectOrNull(kShopItemId));
    ASSERT_NE(aspect, nullptr);
    EXPECT_EQ(aspect->GetPercents(2), 40);  // the first percent of a repeated type
    EXPECT_EQ(aspect->GetPercents(7), 0);   // an unlisted type: factor 1.0
    EXPECT_DOUBLE_EQ(aspect->GetGroupFactor(7), 1.0);
    EXPECT_DOUBLE_EQ(shop.GetGroupFactor(2), 1.4);
    EXPECT_EQ(CountLogged("[ShopAspect] Item #900 repeats group type 2: the first percent is kept"), 1U);
}

// A timer item creates a named timer, and a lot refers to it by that name in its CoolDownTimer
// tag. The timer lives as long as the item.
TEST_F(ShopControllerTest, TimerItemsRegisterTheLotCooldown) {
    int updates = 0;
    shop.SubscribeCatalogUpdate(this, [&] { ++updates; });
    shop.SubscribeCatalogUpdate(this, [&] { ++updates; });  // held once
    PutTimerItem(50, "chestTimer", 1'000'000, 60'000);
    EXPECT_TRUE(timers.Contains("chestTimer"));
    EXPECT_TRUE(Logged("[ShopController] [OnCreateTimer] Add timer chestTimer"));
    EXPECT_EQ(updates, 1);
    // This lot was never added to the catalogue: the cooldown is found through its tag alone. A
    // lot without the tag and a null lot both give null.
    const auto lot = MakeLot({.id = "chest", .tags = {"CoolDownTimer:chestTimer"}});
    const auto cooldown = shop.GetLotCooldownOrNull(lot.get());
    ASSERT_NE(cooldown, nullptr);
    EXPECT_EQ(cooldown->TimeTo, 1'000'000);
    EXPECT_EQ(shop.GetLotCooldownOrNull(MakeLot({.id = "plain"}).get()), nullptr);
    EXPECT_EQ(shop.GetLotCooldownOrNull(nullptr), nullptr);
    RemoveItem(50);
    EXPECT_FALSE(timers.Contains("chestTimer"));
    EXPECT_EQ(shop.GetLotCooldownOrNull(lot.get()), nullptr);
    // One update for the new timer and one for its removal, so views can refresh in both cases.
    EXPECT_EQ(updates, 2);
    // The subscriber writes to a local counter, so it is taken off before the counter goes out of
    // scope.
    shop.UnsubscribeCatalogUpdate(this);
}

// Each setting has its own value, so two ids swapped by mistake would be noticed. The six ids
// arrive in one message and cause a single catalogue update.
TEST_F(ShopControllerTest, ClientConfigurationGivesTheGroupIds) {
    int updates = 0;
    shop.SubscribeCatalogUpdate(this, [&] { ++updates; });
    shop.HandleClientConfig(Varko::Client::ClientConfig::FromJsonText(
        R"({"shopCoinsGroupId":"coins","shopEnergyGroupId":"energy","shopDiamondGroupId":"gems",)"
        R"("shopComboGroupId":"combo","toolRepairGroupId":"repair","toolRestartCollectGroupId":"restart"})"));
    EXPECT_EQ(shop.CoinsGroupId, "coins");
    EXPECT_EQ(shop.EnergyGroupId, "energy");
    EXPECT_EQ(shop.DiamondGroupId, "gems");
    EXPECT_EQ(shop.ComboGroupId, "combo");
    EXPECT_EQ(shop.RepairToolGroupId, "repair");
    EXPECT_EQ(shop.CollectRestartToolGroupId, "restart");
    EXPECT_EQ(updates, 1);
    shop.UnsubscribeCatalogUpdate(this);
}

// Whoever asks for a cascade can count on both callbacks, the purchase first, even when the lot
// has no successor or is null. A cascade that never started reports false.
TEST_F(ShopControllerTest, CascadeWithoutSuccessorCallsBothCallbacksInOrder) {
    StandardCatalog();
    ASSERT_TRUE(shop.BuyInAppWithCascade(Lot("gems_1"), Record("purchase"),
                                         [this](bool complete) { calls.push_back(complete ? "cascade:true" : "cascade:false"); },
                                         true, 1.0));
    Status(PurchaseStatus::Success, "gems_1");
    EXPECT_EQ(calls, (std::vector<std::string>{"purchase:true", "cascade:false"}));
    calls.clear();
    EXPECT_FALSE(shop.BuyInAppWithCascade(nullptr, Record("purchase"),
                                          [this](bool complete) { calls.push_back(complete ? "cascade:true" : "cascade:false"); },
                                          false, 1.0));
    EXPECT_EQ(calls, (std::vector<std::string>{"purchase:false", "cascade:false"}));
}

// Stands in for the cascade windows: it notes what was asked for and finishes inside the start
// call. That is the hardest order for the shop, whose callback runs before the start has returned.
class FinishingCascade final : public Varko::Shop::ICascadeOffers {
public:
    bool StartCascadeOfferQueue(const Varko::Shop::Catalog::ShopLotPtr& lot, Varko::Shop::ShopLotPriceMode mode, double,
                                std::function<void(bool)> finished) override {
        started.emplace_back(lot->InternalId(), mode);
        finished(false);
        return false;
    }
    std::vector<std::pair<std::string, Varko::Shop::ShopLotPriceMode>> started;
};

// The lot has no successor tag of its own; once cascade offers are set, the shop asks them after
// the successful purchase and passes on the price mode that prefers the store.
TEST_F(ShopControllerTest, CascadeShowsThePurchasedGoodsBeforeItsCallback) {
    StandardCatalog();
    FinishingCascade cascade;
    shop.SetCascadeOffers(&cascade);
    ASSERT_TRUE(shop.BuyInAppWithCascade(Lot("gems_1"), Record("purchase"),
                                         [this](bool complete) { calls.push_back(complete ? "cascade:true" : "cascade:false"); },
                                         true, 1.0));
    Status(PurchaseStatus::Success, "gems_1");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"purchase:true", "cascade:false"}));
    ASSERT_EQ(cascade.started.size(), 1U);
    EXPECT_EQ(cascade.started.front().second, Varko::Shop::ShopLotPriceMode::PreferInApp);
    // Without a result window the wait ends at once, so the cascade's callback above still ran.
    EXPECT_TRUE(Logged("[ShopController] [ShowPurchaseResultPopup] purchaseResultPopup is null"));
    ASSERT_EQ(shop.GetPurchasedGoods().PurchasedItemOrBonuses().size(), 1U);
    // The lot's 10 nominal coins at factor 1.0 are 10000. The goods are still listed after the
    // cascade has finished.
    EXPECT_EQ(shop.GetPurchasedGoods().PurchasedItemOrBonuses().front().ItemCount(), 10000);
}

// After a reset the old callbacks may belong to screens that are gone, so they are dropped without
// a call. The late Success then finds no purchase, and the catalogue is empty of lots and
// replacements.
TEST_F(ShopControllerTest, ResetDropsPendingPurchasesWithoutCallingBack) {
    StandardCatalog();
    shop.RegisterGroupReplacement("coins", "promo", {}, 3);
    ASSERT_TRUE(shop.BuyInApp(Lot("gems_1"), Record("buy")));
    shop.Reset();
    Status(PurchaseStatus::Success, "gems_1");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(shop.Catalog().NumShopLots(), 0U);
    EXPECT_TRUE(shop.Catalog().GroupReplacements().empty());
}

}  // namespace
}  // namespace VarkoTest
