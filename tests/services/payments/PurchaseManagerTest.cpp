#include "services/payments/PurchaseManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "platform/publisher/Kvol.h"
#include "platform/social/Deferred.h"
#include "platform/store/StorePurchasing.h"
#include "services/environment/LoginRecords.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "platform/analytics/Firebase.h"
#include "services/payments/IRevenueAnalytics.h"
#include "services/payments/SdkRevenueAnalytics.h"
#include "tests/support/services/EventsProbe.h"
#include "tests/support/web/WebTestFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Platform::Store::StoreStandIn;
using Varko::Payments::IPurchaseManager;
using Varko::Payments::PurchaseManager;
using Varko::Payments::PurchaseResult;
using Varko::Services::MobileEnvironmentApi;
using Varko::Testing::WebReply;

constexpr const char* kReceiptMethod = "paymentHandleReceipt";
const std::string kCoins = "coins_1";

class RecordedRevenue final : public Varko::Payments::IRevenueAnalytics {
public:
    void LogRevenueEvent(const std::string& name, double value, const std::string& currency) override {
        firebase.emplace_back(name, value, currency);
    }
    void LogFacebookPurchase(double price, const std::string& currency, const std::string& productId) override {
        facebook.emplace_back(price, currency, productId);
    }
    std::vector<std::tuple<std::string, double, std::string>> firebase;
    std::vector<std::tuple<double, std::string, std::string>> facebook;
};

class PurchaseManagerTest : public VarkoTest::WebTest {
protected:
    PurchaseManagerTest() {
        Platform::Deferred::DropPending();
        store.Reset();
        Platform::Publisher::Kvol::Instance().Reset();
        store.SetProduct(kCoins, {"$1.99", "Coins", "A pile of coins", "USD", 1.99});
    }
    ~PurchaseManagerTest() override {
        manager.reset();
        store.Reset();
        Platform::Deferred::DropPending();
    }

    std::shared_ptr<MobileEnvironmentApi> Environment() {
        Varko::Services::LoginResponse response;
        Varko::Services::ReadJson(Engine::Json::Parse(backend.LoginPayload(backend.Environment()).dump()), response);
        return std::make_shared<MobileEnvironmentApi>(response);
    }

    /// A manager whose store knows the coins product.
    void StartManager(std::shared_ptr<MobileEnvironmentApi> env) {
        manager = std::make_unique<PurchaseManager>(probe.events, &revenue);
        manager->SubscribePurchaseProductEvent(this, [this](IPurchaseManager&, const std::string& id, PurchaseResult r) {
            purchaseEvents.emplace_back(id, r);
        });
        manager->SubscribeProductListUpdateEvent(this, [this](bool ok) { listEvents.push_back(ok); });
        if (env) manager->Initialize(std::move(env));
        const std::vector<std::string> ids{kCoins};
        manager->UpdateProducts(&ids);
        Step();
        ASSERT_TRUE(manager->IsInitialized());
    }

    /// Buys the coins and waits for the outcome.
    std::optional<PurchaseResult> Buy() {
        std::optional<PurchaseResult> result;
        EXPECT_TRUE(manager->BuyProduct(kCoins, [&](const std::string& id, PurchaseResult r) {
            EXPECT_EQ(id, kCoins);
            result = r;
        }));
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        Step();
        return result;
    }

    static WebReply Verdict(const std::string& status, bool skipAnalytics = false, int revenueCents = 199) {
        return WebReply::Ok(
            Json{{"transactionStatus", status}, {"skipAnalytics", skipAnalytics}, {"firebaseRevenue", revenueCents}});
    }

    StoreStandIn& store = StoreStandIn::Instance();
    VarkoTest::EventsProbe probe;
    RecordedRevenue revenue;
    std::unique_ptr<PurchaseManager> manager;
    std::vector<std::pair<std::string, PurchaseResult>> purchaseEvents;
    std::vector<bool> listEvents;
};

TEST_F(PurchaseManagerTest, VerdictsDecideConfirmationAndResult) {
    struct Case {
        const char* name;
        WebReply reply;
        PurchaseResult result;
        bool confirmed;
    };
    const Case cases[] = {
        {"success", Verdict("PAYMENT_SUCCESS"), PurchaseResult::Completed, true},
        {"reject", Verdict("PAYMENT_REJECT"), PurchaseResult::Rejected, true},
        {"unknown status", Verdict("PAYMENT_LATER"), PurchaseResult::Pending, false},
        {"service error", WebReply::Status("E_ERROR", "boom"), PurchaseResult::Pending, false},
        {"no reply", WebReply::HttpStatus(503), PurchaseResult::Pending, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.Reset();
        store.SetProduct(kCoins, {"$1.99", "Coins", "A pile of coins", "USD", 1.99});
        backend.Enqueue(kReceiptMethod, c.reply);
        StartManager(Environment());
        EXPECT_EQ(Buy(), c.result);
        EXPECT_EQ(store.ConfirmedTransactions().size(), c.confirmed ? 1u : 0u);
        EXPECT_EQ(store.PendingPurchases().size(), c.confirmed ? 0u : 1u);
        EXPECT_EQ(manager->ActionCounter(), 0);
        EXPECT_FALSE(manager->IsBusy());
        ASSERT_FALSE(purchaseEvents.empty());
        EXPECT_EQ(purchaseEvents.back(), std::make_pair(kCoins, c.result));
        manager.reset();
    }
}

TEST_F(PurchaseManagerTest, ReceiptGoesToTheWebServiceWithTheStoreData) {
    backend.Enqueue(kReceiptMethod, Verdict("PAYMENT_SUCCESS"));
    StartManager(Environment());
    Buy();
    ASSERT_EQ(backend.CallCount(kReceiptMethod), 1u);
    Json payload;
    for (const auto& call : backend.Calls()) {
        if (call.method == kReceiptMethod) payload = call.PayloadJson();
    }
    const std::string transaction = store.ConfirmedTransactions().at(0);
    EXPECT_EQ(payload["transactionId"], transaction);
    EXPECT_EQ(payload["store"], "GooglePlay");
    EXPECT_EQ(payload["receipt"], "payload-" + transaction);
    EXPECT_EQ(payload["receiptTransactionId"], transaction);
    EXPECT_EQ(payload["productIdentifier"], kCoins);
    EXPECT_EQ(payload["storeSpecificId"], kCoins);
    EXPECT_EQ(payload["localizedPrice"], "1.99");
    EXPECT_EQ(payload["isoCurrencyCode"], "USD");
    EXPECT_EQ(payload["localizedPriceString"], "$1.99");
    EXPECT_EQ(payload["localizedTitle"], "Coins");
    EXPECT_EQ(payload["localizedDescription"], "A pile of coins");
    // The receipt is a secret: no log line carries it.
    for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find("payload-"), std::string::npos) << entry.message;
}

TEST_F(PurchaseManagerTest, SuccessSendsRevenueInCurrencyUnits) {
    auto env = Environment();
    env->FbLogPurchase = true;
    backend.Enqueue(kReceiptMethod, Verdict("PAYMENT_SUCCESS", false, 199));
    StartManager(env);
    EXPECT_EQ(Buy(), PurchaseResult::Completed);
    ASSERT_EQ(revenue.firebase.size(), 2u);
    EXPECT_EQ(revenue.firebase[0], std::make_tuple(std::string("revenue_event"), 1.99, std::string("USD")));
    EXPECT_EQ(revenue.firebase[1], std::make_tuple(std::string("revenue_iap"), 1.99, std::string("USD")));
    ASSERT_EQ(revenue.facebook.size(), 1u);
    EXPECT_EQ(revenue.facebook[0], std::make_tuple(1.99, std::string("USD"), kCoins));
    EXPECT_EQ(Platform::Publisher::Kvol::Instance().PurchaseMetrics(), std::vector<std::string>{kCoins});
    EXPECT_TRUE(probe.HasDesignEvent("payments:store_purchase_finish:done:" + kCoins));
}

TEST_F(PurchaseManagerTest, SkippedAnalyticsConfirmsWithoutRevenue) {
    backend.Enqueue(kReceiptMethod, Verdict("PAYMENT_SUCCESS", true));
    StartManager(Environment());
    EXPECT_EQ(Buy(), PurchaseResult::Completed);
    EXPECT_EQ(store.ConfirmedTransactions().size(), 1u);
    EXPECT_TRUE(revenue.firebase.empty());
    EXPECT_TRUE(revenue.facebook.empty());
    EXPECT_TRUE(Platform::Publisher::Kvol::Instance().PurchaseMetrics().empty());
}

TEST_F(PurchaseManagerTest, UnjudgedPurchaseIsPostedAgainAtTheNextStart) {
    backend.Enqueue(kReceiptMethod, WebReply::Dropped());
    StartManager(Environment());
    EXPECT_EQ(Buy(), PurchaseResult::Pending);
    ASSERT_EQ(store.PendingPurchases().size(), 1u);

    // The next run of the client: a new manager; the store delivers the purchase again while it
    // initialises, without a purchase started by this run.
    manager.reset();
    purchaseEvents.clear();
    backend.Enqueue(kReceiptMethod, Verdict("PAYMENT_SUCCESS"));
    StartManager(Environment());
    EXPECT_EQ(manager->ActionCounter(), 1);  // the receipt at the web service, nothing else
    ASSERT_TRUE(StepUntil([&] { return !purchaseEvents.empty(); }));
    EXPECT_EQ(purchaseEvents.back(), std::make_pair(kCoins, PurchaseResult::Completed));
    EXPECT_EQ(backend.CallCount(kReceiptMethod), 2u);
    EXPECT_TRUE(store.PendingPurchases().empty());
    EXPECT_EQ(manager->ActionCounter(), 0);
}

TEST_F(PurchaseManagerTest, UserCancelSendsItsDesignEvent) {
    store.ScriptPurchase({Platform::Store::PurchaseFailureReason::UserCancelled,
                          Platform::Store::StoreSpecificPurchaseErrorCode::USER_CANCELED, "Cancelled by the user", ""});
    StartManager(Environment());
    EXPECT_EQ(Buy(), PurchaseResult::Canceled);
    EXPECT_TRUE(probe.HasDesignEvent("payments:store_purchase_finish:fail_usercancelled:" + kCoins));
    EXPECT_EQ(backend.CallCount(kReceiptMethod), 0u);
    EXPECT_EQ(manager->ActionCounter(), 0);
    bool reported = false;
    for (const auto& report : probe.BackendReports()) {
        reported |= report ==
                    "IStoreListener.OnPurchaseFailed Product:'coins_1' TransactionId:'' "
                    "PurchaseFailureReason:'UserCancelled' StoreError-USER_CANCELED): 'Cancelled by the user'";
    }
    EXPECT_TRUE(reported);
}

TEST_F(PurchaseManagerTest, FailureWithoutHistoryExtensionReportsTheFirstDetails) {
    store.SetTransactionHistoryAvailable(false);
    store.ScriptPurchase({Platform::Store::PurchaseFailureReason::PaymentDeclined, {}, "", ""});
    StartManager(Environment());
    EXPECT_EQ(Buy(), PurchaseResult::Canceled);
    const auto reports = probe.BackendReports();
    EXPECT_NE(std::find(reports.begin(), reports.end(),
                        "IStoreListener.OnPurchaseFailed Product:'coins_1' TransactionId:'' "
                        "PurchaseFailureReason:'PaymentDeclined'"),
              reports.end());
}

TEST_F(PurchaseManagerTest, BusyManagerStartsNothing) {
    backend.Enqueue(kReceiptMethod, Verdict("PAYMENT_SUCCESS").Held());
    StartManager(Environment());
    ASSERT_TRUE(manager->BuyProduct(kCoins, nullptr));
    ASSERT_TRUE(StepUntil([&] { return backend.HeldCount() == 1; }));
    EXPECT_TRUE(manager->IsBusy());

    std::optional<PurchaseResult> second;
    EXPECT_FALSE(manager->BuyProduct(kCoins, [&](const std::string&, PurchaseResult r) { second = r; }));
    EXPECT_EQ(second, PurchaseResult::NotStarted);
    EXPECT_EQ(purchaseEvents.back(), std::make_pair(kCoins, PurchaseResult::NotStarted));
    const std::vector<std::string> ids{"gems_1"};
    listEvents.clear();
    manager->UpdateProducts(&ids);
    EXPECT_EQ(listEvents, std::vector<bool>{false});
    EXPECT_EQ(store.PurchaseCount(), 1);

    backend.Release();
    ASSERT_TRUE(StepUntil([&] { return purchaseEvents.back().second == PurchaseResult::Completed; }));
    EXPECT_FALSE(manager->IsBusy());
}

TEST_F(PurchaseManagerTest, UpdateProductsFetchesOnlyUnknownIds) {
    StartManager(Environment());
    EXPECT_EQ(listEvents, std::vector<bool>{true});
    ASSERT_TRUE(manager->FindProduct(kCoins).has_value());
    EXPECT_EQ(manager->FindProduct(kCoins)->originalMicroPrice, 1.99);

    // Everything known: false although nothing failed, and the known products stay readable.
    const std::vector<std::string> known{kCoins};
    manager->UpdateProducts(&known);
    EXPECT_EQ(listEvents.back(), false);
    EXPECT_TRUE(manager->FindProduct(kCoins).has_value());

    const std::vector<std::string> more{kCoins, "gems_1"};
    manager->UpdateProducts(&more);
    EXPECT_TRUE(manager->IsBusy());
    Step();
    EXPECT_EQ(listEvents.back(), true);
    EXPECT_EQ(store.LastFetchedIds(), std::vector<std::string>{"gems_1"});
    EXPECT_TRUE(manager->FindProduct("gems_1").has_value());
    EXPECT_FALSE(manager->FindProduct("unknown").has_value());
}

TEST_F(PurchaseManagerTest, FailedInitializationLetsTheNextUpdateTryAgain) {
    store.ScriptInitializeFailure(Platform::Store::InitializationFailureReason::PurchasingUnavailable);
    manager = std::make_unique<PurchaseManager>(probe.events, &revenue);
    manager->SubscribeProductListUpdateEvent(this, [this](bool ok) { listEvents.push_back(ok); });
    const std::vector<std::string> ids{kCoins};
    manager->UpdateProducts(&ids);
    Step();
    EXPECT_EQ(listEvents, std::vector<bool>{false});
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(manager->BuyProduct(kCoins, nullptr));

    store.ScriptInitializeFailure(std::nullopt);
    manager->UpdateProducts(&ids);
    Step();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(store.InitializeCount(), 2);
}

TEST_F(PurchaseManagerTest, UnusableReceiptsStayPending) {
    struct Case {
        const char* name;
        std::string receipt;
        bool environment;
        const char* error;
    };
    const Case cases[] = {
        {"no receipt", StoreStandIn::kNoReceipt, true, "[PurchaseManager] [ProcessPurchase] Product has no receipt!"},
        {"not JSON", "{not json", true, "[PurchaseManager] [ProcessPurchase] Product has no payload!"},
        {"no environment", "", false, "[PurchaseManager] [ProcessPurchase] EnvironmentApi is Null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.Reset();
        store.ScriptPurchase({std::nullopt, {}, "", c.receipt});
        log.entries.clear();
        StartManager(c.environment ? Environment() : nullptr);
        EXPECT_EQ(Buy(), PurchaseResult::Pending);
        EXPECT_TRUE(Logged(c.error));
        EXPECT_EQ(store.PendingPurchases().size(), 1u);
        EXPECT_EQ(manager->ActionCounter(), 0);
        manager.reset();
    }
    EXPECT_EQ(backend.CallCount(kReceiptMethod), 0u);
}

TEST_F(PurchaseManagerTest, SubscriberIsHeldOnce) {
    StartManager(Environment());
    int calls = 0;
    const int owner = 0;
    manager->SubscribePurchaseProductEvent(&owner, [&](IPurchaseManager&, const std::string&, PurchaseResult) { ++calls; });
    manager->SubscribePurchaseProductEvent(&owner, [&](IPurchaseManager&, const std::string&, PurchaseResult) { ++calls; });
    store.ScriptPurchase({Platform::Store::PurchaseFailureReason::UserCancelled, {}, "", ""});
    Buy();
    EXPECT_EQ(calls, 1);
    manager->UnsubscribePurchaseProductEvent(&owner);
    Buy();
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

TEST(SdkRevenueAnalytics, RevenueReachesFirebaseWithValueAndCurrency) {
    Platform::FirebaseAnalytics::Reset();
    Varko::Payments::SdkRevenueAnalytics revenue;
    revenue.LogRevenueEvent("revenue_iap", 1.99, "USD");
    revenue.LogFacebookPurchase(1.99, "USD", "coins_1");  // no purchase log supplied: skipped
    ASSERT_EQ(Platform::FirebaseAnalytics::ReceivedEvents().size(), 1u);
    const Platform::FirebaseEvent expected{
        "revenue_iap", {{"value", 1.99}, {"currency", std::string("USD")}}};
    EXPECT_EQ(Platform::FirebaseAnalytics::ReceivedEvents()[0], expected);
    Platform::FirebaseAnalytics::Reset();
}

}  // namespace
