/*
 * Exercises the Kvol singleton's agreement flow, its listeners and its JSON output. Answers and
 * queued work reach the main thread only when a step runs, whereas the attribution listener can be
 * called from another thread.
 */
#include "platform/publisher/Kvol.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "platform/social/Deferred.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Platform::Publisher::Kvol;

class KvolTest : public VarkoTest::EngineTest {
protected:
    KvolTest() {
        Platform::Deferred::DropPending();
        sdk.Reset();
    }
    ~KvolTest() override {
        sdk.Reset();
        Platform::Deferred::DropPending();
    }
    Kvol& sdk = Kvol::Instance();
};

TEST_F(KvolTest, AgreementIsAnsweredInALaterFrameAndRememberedWithItsFlag) {
    int accepted = 0;
    bool lastFlag = false;
    sdk.GdprSetDelegate({[&](bool withAds) {
                             ++accepted;
                             lastFlag = withAds;
                         },
                         nullptr});
    sdk.GdprShowAgreementFromFile("1", "GDPR/android/en/gdpr.html");
    EXPECT_EQ(accepted, 0);
    Step();
    EXPECT_EQ(accepted, 1);
    sdk.GdprUserAccepted(false, true, "1");
    // With the answer held back, the second acceptance can come only from what GdprUserAccepted
    // stored. Its first argument, false, is the flag handed to the delegate.
    sdk.ScriptGdpr(Kvol::GdprAnswer::Hold);
    sdk.GdprShowAgreementFromFile("1", "GDPR/android/en/gdpr.html");
    Step();
    EXPECT_EQ(accepted, 2) << "accepted in an earlier run: answered at once";
    EXPECT_FALSE(lastFlag);
}

TEST_F(KvolTest, ListenersCanBeCalledFromAnotherThread) {
    // Atomic because the listener writes it from another thread. It is read right after
    // DeliverAttribution, which must therefore have finished the call before it returns.
    std::atomic<bool> otherThread{false};
    const auto mainId = std::this_thread::get_id();
    sdk.QuellonSetAttributionListener([&](const Platform::Publisher::QuellonAttribution& a) {
        otherThread = std::this_thread::get_id() != mainId && a.deeplink == "link";
    });
    sdk.DeliverAttribution("link", true);
    EXPECT_TRUE(otherThread);

    bool ran = false;
    sdk.RunOnMainThread([&] { ran = std::this_thread::get_id() == mainId; });
    EXPECT_FALSE(ran);
    Step();
    EXPECT_TRUE(ran);
}

TEST_F(KvolTest, MapsSerialiseAsJsonObjects) {
    const Platform::Publisher::SdkMap map{{"n", std::int64_t{3}}, {"s", std::string("x")}, {"b", true},
                                          {"z", nullptr},          {"d", 1.5}};
    // Both sides are parsed first, so key order and spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(Kvol::SerializeJson(map)),
              nlohmann::json::parse(R"({"n":3,"s":"x","b":true,"z":null,"d":1.5})"));
}

}  // namespace
