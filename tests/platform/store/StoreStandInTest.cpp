#include "platform/store/StorePurchasing.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/social/Deferred.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Platform::Store;

/// Records every callback; confirms nothing by itself.
class RecordingListener final : public IStoreListener {
public:
    void OnInitialized(IStoreController& c, IExtensionProvider& e) override {
        controller = &c;
        extensions = &e;
    }
    void OnInitializeFailed(InitializationFailureReason reason) override { failures.push_back(ToString(reason)); }
    PurchaseProcessingResult ProcessPurchase(const Product& purchase) override {
        purchases.push_back(purchase);
        return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        failed.push_back(product.definition->id + ":" + ToString(reason));
    }

    IStoreController* controller = nullptr;
    IExtensionProvider* extensions = nullptr;
    std::vector<std::string> failures;
    std::vector<Product> purchases;
    std::vector<std::string> failed;
};

class StoreStandInTest : public VarkoTest::EngineTest {
protected:
    StoreStandInTest() {
        Platform::Deferred::DropPending();
        store.Reset();
    }
    ~StoreStandInTest() override {
        store.Reset();
        Platform::Deferred::DropPending();
    }

    void Initialize(RecordingListener& listener) {
        ConfigurationBuilder builder;
        builder.AddProduct("coins_1", ProductType::Consumable);
        StorePurchasing::Initialize(listener, builder);
        EXPECT_EQ(listener.controller, nullptr) << "never inside the call";
        Step();
    }

    StoreStandIn& store = StoreStandIn::Instance();
};

TEST_F(StoreStandInTest, UnconfirmedPurchaseComesAgainAtTheNextInitialisation) {
    RecordingListener first;
    Initialize(first);
    ASSERT_NE(first.controller, nullptr);
    first.controller->InitiatePurchase("coins_1");
    Step();
    ASSERT_EQ(first.purchases.size(), 1u);
    const Product purchase = first.purchases[0];
    const auto receipt = nlohmann::json::parse(purchase.receipt);
    EXPECT_EQ(receipt["TransactionID"], purchase.transactionID);
    StorePurchasing::Forget(first);

    RecordingListener second;  // the next run
    Initialize(second);
    ASSERT_EQ(second.purchases.size(), 1u);
    EXPECT_EQ(second.purchases[0].transactionID, purchase.transactionID);
    second.controller->ConfirmPendingPurchase(second.purchases[0]);
    EXPECT_TRUE(store.PendingPurchases().empty());

    RecordingListener third;
    Initialize(third);
    EXPECT_TRUE(third.purchases.empty()) << "a confirmed purchase is never delivered again";
}

TEST_F(StoreStandInTest, ScriptedFailuresReachTheListener) {
    store.ScriptInitializeFailure(InitializationFailureReason::AppNotKnown);
    RecordingListener listener;
    Initialize(listener);
    EXPECT_EQ(listener.failures, std::vector<std::string>{"AppNotKnown"});

    store.ScriptInitializeFailure(std::nullopt);
    Initialize(listener);
    store.ScriptPurchase({PurchaseFailureReason::UserCancelled, StoreSpecificPurchaseErrorCode::USER_CANCELED, "no", ""});
    listener.controller->InitiatePurchase("coins_1");
    listener.controller->InitiatePurchase("unknown");
    Step();
    EXPECT_EQ(listener.failed, (std::vector<std::string>{"coins_1:UserCancelled", "unknown:ProductUnavailable"}));
    auto* history = listener.extensions->GetTransactionHistoryExtensions();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetLastStoreSpecificPurchaseErrorCode(), StoreSpecificPurchaseErrorCode::ITEM_UNAVAILABLE);
    store.SetTransactionHistoryAvailable(false);
    EXPECT_EQ(listener.extensions->GetTransactionHistoryExtensions(), nullptr);
}

TEST_F(StoreStandInTest, FetchAddsProductsTheStoreKnows) {
    store.SetUnknownProductsMissing(true);
    store.SetProduct("gems_1", {"1,99 €", "Gems", "", "EUR", 1.99});
    RecordingListener listener;
    Initialize(listener);
    EXPECT_EQ(listener.controller->products().Count(), 0u) << "coins_1 is not in the catalogue";
    bool done = false;
    listener.controller->FetchAdditionalProducts({ProductDefinition{"gems_1", "gems_1"}, ProductDefinition{"x", "x"}},
                                                 [&] { done = true; }, nullptr);
    Step();
    EXPECT_TRUE(done);
    ASSERT_NE(listener.controller->products().WithID("gems_1"), nullptr);
    EXPECT_EQ(listener.controller->products().WithID("gems_1")->metadata->isoCurrencyCode, "EUR");
    EXPECT_EQ(listener.controller->products().WithID("x"), nullptr);
}

}  // namespace
