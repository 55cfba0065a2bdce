/*
 * Checks the offerwall button, the consent value and the provider's link to the ad SDK. Bind()
 * hands a provider to the offerwall, and the tests then change the client config, the SDK's
 * advertiser id or the stored answer and look at what the SDK recorded. The store and the SDK are
 * shared instances, so state left by one test could reach the next.
 */
#include "services/ads/Offerwall.h"

#include <gtest/gtest.h>

#include "platform/publisher/Kvol.h"
#include "services/ads/OfferwallProviderIronSource.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

using Varko::Ads::Offerwall;
using Varko::Ads::OfferwallProviderIronSource;

class OfferwallTest : public VarkoTest::AdsTest {
protected:
    // Cleared before and after each test, because a recorded consent answer would otherwise
    // outlive the fixture.
    OfferwallTest() { kvol.Reset(); }
    ~OfferwallTest() override { kvol.Reset(); }

    /// The start-up's binding for a player with an offerwall user id.
    OfferwallProviderIronSource& Bind(const std::map<std::string, std::string>& params = {}) {
        auto owned = std::make_unique<OfferwallProviderIronSource>(Varko::Core::Secret("key"));
        // Taken before the move below, since `owned` is null afterwards. The reference holds only
        // as long as the offerwall keeps this provider.
        auto& provider = *owned;
        owned->Init("iron-user", params);
        offerwall.Init(std::move(owned));
        return provider;
    }

    Platform::Publisher::Kvol& kvol = Platform::Publisher::Kvol::Instance();
    Platform::Ads::IronSource& sdk = Platform::Ads::IronSource::Instance();
    Offerwall offerwall{client, probe.events};
};

TEST_F(OfferwallTest, ButtonOpensOnlyWhenEnabledBoundAndAvailable) {
    offerwall.OnButtonClick();
    EXPECT_EQ(sdk.OfferwallShows(), 0) << "nothing bound, not enabled";
    Bind();
    offerwall.OnButtonClick();
    EXPECT_EQ(sdk.OfferwallShows(), 0) << "not enabled although the SDK offers it";

    offerwall.HandleClientConfig(*Config(R"({"ads":{"offerwallEnabledOnAndroid":true}})"));
    sdk.SetAdvertiserId("");
    EXPECT_FALSE(offerwall.IsOfferwallAvailable()) << "no advertiser id: unavailable";
    sdk.SetAdvertiserId("adv-1");
    EXPECT_TRUE(offerwall.IsOfferwallAvailable());
    offerwall.OnButtonClick();
    EXPECT_EQ(sdk.OfferwallShows(), 1);
    Frame();
    EXPECT_TRUE(probe.HasDesignEvent("action:offerwall:opened"));

    offerwall.HandleClientConfig(*Config(R"({"other":1})"));
    EXPECT_TRUE(offerwall.OfferwallEnabled()) << "no ads record: the switch keeps its value";
    offerwall.Reset();
    EXPECT_FALSE(offerwall.IsOfferwallAvailable());
}

TEST_F(OfferwallTest, ConsentIsThePlayersRecordedAnswer) {
    struct Case {
        bool accepted;
        bool withAdvertising;
        bool consent;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{true, true, true}}) {
        // Mind the argument order: the advertising answer comes first, the acceptance second.
        // Accepting without advertising must still give no consent.
        kvol.GdprUserAccepted(c.withAdvertising, c.accepted, "1");
        auto& provider = Bind();
        EXPECT_EQ(sdk.Consent(), c.consent);
        // Drops the SDK subscriptions before the next round binds another provider.
        provider.Reset();
    }
}

TEST_F(OfferwallTest, InitSetsUserIdsParamsAndSubscribesOnce) {
    auto& provider = Bind({{"tier", "gold"}});
    EXPECT_EQ(sdk.UserId(), "iron-user");
    EXPECT_EQ(sdk.DynamicUserId(), "iron-user");
    EXPECT_EQ(sdk.OfferwallCustomParams().at("tier"), "gold");
    EXPECT_EQ(sdk.InitializedUnits(), std::vector<Platform::Ads::AdUnit>{Platform::Ads::AdUnit::Offerwall});
    // A repeated Init on a subscribed provider logs and leaves one handler; a second would report
    // each credit twice.
    provider.Init("iron-user", {});
    EXPECT_TRUE(Logged("[OfferwallIronSourceProvider][Init] Offerwall has been already subscribed to events"));
    EXPECT_EQ(sdk.OfferwallOpenedEvent.Count(), 1u);
    const std::map<std::string, std::string> credits{{"credits", "5"}};
    sdk.OfferwallAdCreditedEvent.Invoke(credits);
    EXPECT_TRUE(Logged("[OfferwallIronSourceProvider][OfferwallAdCreditedEvent] credits 5"));
    provider.Reset();
    EXPECT_EQ(sdk.OfferwallOpenedEvent.Count(), 0u);
}

}  // namespace
