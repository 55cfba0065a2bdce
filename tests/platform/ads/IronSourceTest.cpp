/*
 * Drives the IronSource singleton by stepping time and compares the events it raises, written as
 * strings into a journal, with the expected order. A show call raises nothing by itself; its
 * events come in later steps, so each test steps before it looks.
 */
#include "platform/ads/IronSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/social/Deferred.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Platform::Ads::IronSource;

class IronSourceTest : public VarkoTest::EngineTest {
protected:
    IronSourceTest() {
        Platform::Deferred::DropPending();
        sdk.Reset();
        sdk.RewardedVideoAdOpenedEvent.Subscribe([this] { journal.push_back("opened"); });
        sdk.RewardedVideoAdRewardedEvent.Subscribe(
            [this](const Platform::Ads::IronSourcePlacement& p) { journal.push_back("rewarded " + p.placementName); });
        sdk.RewardedVideoAdClosedEvent.Subscribe([this] { journal.push_back("closed"); });
        sdk.RewardedVideoAdShowFailedEvent.Subscribe(
            [this](const Platform::Ads::IronSourceError& e) { journal.push_back("failed " + ToString(e)); });
    }
    ~IronSourceTest() override {
        sdk.Reset();
        Platform::Deferred::DropPending();
    }

    // One shared instance for the whole process, hence the resets and dropped callbacks on both
    // sides of each test: the handlers capture this fixture and must not be reached after it is
    // gone.
    IronSource& sdk = IronSource::Instance();
    std::vector<std::string> journal;
};

TEST_F(IronSourceTest, AutoPlayedVideoOpensThenRewardsAndClosesLater) {
    sdk.SetAdvertSeconds(5);
    sdk.ShowRewardedVideo("AdvCoins");
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"opened"});
    Step(4);
    EXPECT_EQ(journal.size(), 1u);
    // 4 + 1 makes the 5 s set above, counted from the opening.
    Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "rewarded AdvCoins", "closed"}));
}

TEST_F(IronSourceTest, UnavailableVideoFailsAndScriptedModeRaisesNothing) {
    sdk.SetRewardedVideoAvailable(false);
    sdk.ShowRewardedVideo("AdvCoins");
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"failed 509: No ads to show"});
    journal.clear();
    sdk.SetAutoPlay(false);
    sdk.ShowRewardedVideo("AdvCoins");
    sdk.LoadInterstitial();
    Step(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(sdk.IsInterstitialReady());
    // Both calls are recorded, the one that failed and the one that raised no event.
    EXPECT_EQ(sdk.ShownRewardedVideos().size(), 2u);
}

}  // namespace
