/*
 * Drives the rewarded-advert controller through its states, first with a fake provider whose
 * events the tests raise by hand, then with the provider over the ad SDK. A provider event changes
 * the state at once, but the outcome reaches the request's callback in a later Bump(), so tests
 * call Tick() before they read `watched`. Design events and pop-ups need a Frame() before they can
 * be checked. Tick() also checks at each step that the controller raises its wake when it leaves
 * its rest.
 */
#include "services/ads/RewardedVideo.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/counters/Counters.h"
#include "services/ads/AdvRewardActors.h"
#include "services/ads/RewardedVideoProviderIronSource.h"
#include "services/payments/IRevenueAnalytics.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

using Varko::Ads::RewardedVideo;
using Varko::Ads::RewardVideoPlacement;
using State = RewardedVideo::State;

class RewardedVideoTest : public VarkoTest::AdsTest {
protected:
    /// A controller with the fake provider bound.
    RewardedVideoTest() {
        auto owned = std::make_unique<VarkoTest::FakeRewardedProvider>();
        // The controller takes ownership below; this raw pointer lets tests raise ad events and
        // read `shown`. It must not be used once a test has called video.Reset().
        provider = owned.get();
        video.Init(std::move(owned), "ad-id");
        video.SetWake(wake);
        restedAfterLastTick = video.IsAtRest();  // the loop's first bump came before
    }

    /// Requests an advert whose outcome lands in `watched`.
    void Request(RewardVideoPlacement placement = RewardVideoPlacement::AdvCoins) {
        // A failed ASSERT in a helper leaves the helper alone, not the calling test, so a refused
        // request shows up as a failure here while the test runs on.
        ASSERT_TRUE(video.ShowRewardedVideo(placement, [this](bool w) {
            ++callbacks;
            watched = w;
        }));
    }

    /// A frame of the gameplay loop: the frame, then the controller's step. The loop skips the
    /// step while the controller is at rest, until it raises its wake: whatever made it leave
    /// the rest since the last step must have raised it, and a step at rest changes nothing.
    void Tick(double seconds = 1.0 / 30.0) {
        Frame(seconds);
        if (restedAfterLastTick && !video.IsAtRest()) {
            EXPECT_TRUE(wake.IsRaised()) << "left the rest without a wake: " << ToString(video.GetState());
        }
        // Read again after the frame, because an event or a request may have ended the rest since
        // the last tick. Bump() is called even at rest, to prove that such a step leaves the state
        // as it was.
        const bool rest = video.IsAtRest();
        const RewardedVideo::State before = video.GetState();
        video.Bump();
        if (rest) {
            EXPECT_EQ(video.GetState(), before);
        }
        // A raised signal would satisfy the check in the next tick, so each step hands the
        // controller a fresh one.
        wake = Engine::RoutineSignal{};
        video.SetWake(wake);
        restedAfterLastTick = video.IsAtRest();
    }

    RewardedVideo video{client, factory, audio, probe.events};
    VarkoTest::FakeRewardedProvider* provider = nullptr;
    std::optional<bool> watched;
    int callbacks = 0;
    Engine::RoutineSignal wake;
    bool restedAfterLastTick = false;
};

TEST_F(RewardedVideoTest, CloseBeforeTheWatchedDelayIsInterrupted) {
    struct Case {
        double secondsOpen;
        bool watched;
        const char* event;
    };
    // The two cases sit on either side of the 30 second delay: closing after 29 s is interrupted,
    // closing at exactly 30 s counts as watched.
    for (const Case c : {Case{29, false, "ads:interrupted"}, Case{30, true, "ads:watched"}}) {
        SCOPED_TRACE(c.secondsOpen);
        // Cleared so that the second round cannot pass on the first round's answer.
        watched.reset();
        Request();
        EXPECT_EQ(provider->shown.back(), "AdvCoins");
        Tick();
        provider->AdOpened.Invoke();
        EXPECT_EQ(video.GetState(), State::Started);
        Tick(c.secondsOpen);
        provider->AdClosed.Invoke();
        // The close merely settles the result. The callback and the return to Initial come with
        // the next Bump(), which the Tick() below runs.
        EXPECT_EQ(video.GetState(), c.watched ? State::Complete : State::Interrupted);
        Tick();
        EXPECT_EQ(watched, c.watched);
        EXPECT_EQ(video.GetState(), State::Initial);
        Frame();
        EXPECT_TRUE(probe.HasDesignEvent(c.event));
    }
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(probe.HasDesignEvent("ads:requested"));
}

TEST_F(RewardedVideoTest, RewardThenCloseIsWatchedHoweverShort) {
    Request();
    provider->AdOpened.Invoke();
    // The reward arrives after 1 s, far below the 30 s delay, so it is the reward and not the time
    // that makes this attempt watched.
    Tick(1);
    provider->AdRewarded.Invoke();
    EXPECT_EQ(video.GetState(), State::Watched);
    Tick(1);
    EXPECT_EQ(video.GetState(), State::Watched) << "watched waits for the close";
    provider->AdClosed.Invoke();
    Tick();
    EXPECT_EQ(watched, true);
}

TEST_F(RewardedVideoTest, RequestWhileAnAttemptRunsIsTurnedDown) {
    Request();
    int second = 0;
    // The refusal must leave the running attempt alone: the provider gets no second show, and the
    // refused callback is not kept for later.
    EXPECT_FALSE(video.ShowRewardedVideo(RewardVideoPlacement::AdvEnergy, [&](bool) { ++second; }));
    EXPECT_EQ(provider->shown.size(), 1u);
    provider->AdOpened.Invoke();
    provider->AdRewarded.Invoke();
    provider->AdClosed.Invoke();
    Tick();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(RewardedVideoTest, BusyRequestNeverLeavesTheAdWindowCounterRaised) {
    Varko::Core::Counters& counters = context.counters;
    Varko::Ads::AdvCoins coins{client};
    Varko::Ads::AdvEnergy energy{client};
    PutItem(7, 143, BrisenKovald::Enums::ItemClass::advCoins, PackedUnit(2, 500));
    PutItem(8, 123, BrisenKovald::Enums::ItemClass::advEnergy, PackedUnit(3, 20));

    ASSERT_TRUE(coins.Active());
    // The first request raises the ad-window counter to 1. The refused one must take back whatever
    // it raised, or the counter would stay above zero after the advert ends.
    EXPECT_TRUE(Varko::Ads::WatchAdvertForReward(video, counters, RewardVideoPlacement::AdvCoins, coins));
    EXPECT_FALSE(Varko::Ads::WatchAdvertForReward(video, counters, RewardVideoPlacement::AdvEnergy, energy));
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumAdWindow), 1);

    provider->AdOpened.Invoke();
    provider->AdRewarded.Invoke();
    provider->AdClosed.Invoke();
    Tick();
    Frame();
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumAdWindow), 0);
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumWaitingAdRewards), 1);
    // Item 7 is the coins item and gets the one action sent. Item 8, the energy item whose request
    // was refused, must not appear.
    EXPECT_EQ(SentActions(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 4}})) << "Collect on coins only";
}

TEST_F(RewardedVideoTest, NotWatchedAdvertAsksForNoReward) {
    Varko::Ads::AdvCoins coins{client};
    PutItem(7, 143, BrisenKovald::Enums::ItemClass::advCoins, PackedUnit(2, 500));
    ASSERT_TRUE(Varko::Ads::WatchAdvertForReward(video, context.counters, RewardVideoPlacement::AdvCoins, coins));
    provider->AdOpened.Invoke();
    provider->AdClosed.Invoke();  // at once: interrupted
    Tick();
    Frame();
    // An interrupted advert still has to lower the window counter, while the counter of awaited
    // rewards stays at 0 because no collect was sent.
    EXPECT_EQ(context.counters.GetValue(Varko::Core::CounterID::NumAdWindow), 0);
    EXPECT_EQ(context.counters.GetValue(Varko::Core::CounterID::NumWaitingAdRewards), 0);
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(RewardedVideoTest, AttemptWithoutVideoIsRetriedOnceAfterTheNoAdsDelay) {
    // Availability is read when the attempt begins. It fixes the reason as NoAds, and with it the
    // longer delay before the retry.
    provider->available = false;
    Request();
    EXPECT_EQ(video.GetReason(), RewardedVideo::Reason::NoAds);
    provider->AdError.Invoke();
    EXPECT_EQ(video.GetState(), State::Error);
    // Set before the delay runs out, so that the retry finds a video.
    provider->available = true;
    // 0.99 s is still short of the 1 s delay; the next 0.01 s completes it and starts the second
    // attempt.
    Tick(0.99);
    EXPECT_EQ(video.GetState(), State::Error);
    Tick(0.01);
    EXPECT_EQ(video.GetState(), State::Requested);
    EXPECT_EQ(video.GetReason(), RewardedVideo::Reason::Error);
    // Two shows in total, so the first attempt went to the provider even though no video was
    // available.
    EXPECT_EQ(provider->shown.size(), 2u);
    provider->AdOpened.Invoke();
    provider->AdRewarded.Invoke();
    provider->AdClosed.Invoke();
    Tick();
    Frame();
    EXPECT_EQ(watched, true);
    // A success on the retry is reported under its own event name, apart from a plain
    // "ads:watched".
    EXPECT_TRUE(probe.HasDesignEvent("ads:watched_after_error"));
}

TEST_F(RewardedVideoTest, SecondErrorEndsWithTheNoAdsPopUp) {
    Request();
    provider->AdError.Invoke();
    Tick(0.1);  // restart delay of an attempt that began with a video
    ASSERT_EQ(video.GetState(), State::Requested);
    // There is one retry per request. This error falls in the second attempt, so the next step
    // ends it with a negative answer instead of waiting again.
    provider->AdError.Invoke();
    Tick();
    Frame();
    EXPECT_EQ(watched, false);
    EXPECT_TRUE(probe.HasDesignEvent("ads:ads_second_error"));
    EXPECT_TRUE(NoAdsPopUpOpen());
}

TEST_F(RewardedVideoTest, MusicStaysMutedForTheAttemptAndComesBackAsThePlayerHadIt) {
    // Both settings matter: an attempt that simply unmuted the music at its end would pass with
    // false and fail with true.
    for (const bool playerMuted : {false, true}) {
        SCOPED_TRACE(playerMuted);
        Music().SetMute(playerMuted);
        Request();
        EXPECT_TRUE(Music().Mute());
        provider->AdOpened.Invoke();
        Tick(10);
        EXPECT_TRUE(Music().Mute());
        // Closed after 10 s, which is an interrupted advert; the player's setting must come back
        // on that path too.
        provider->AdClosed.Invoke();
        Tick();
        EXPECT_EQ(Music().Mute(), playerMuted);
    }
}

TEST_F(RewardedVideoTest, WaitingPopUpStaysUntilTheAttemptEnds) {
    Request();
    // Frames without a Bump(): the pop-up opens without any step of the controller.
    Frame(0.1, 6);
    EXPECT_TRUE(WaitingAdsPopUpOpen());
    provider->AdOpened.Invoke();
    provider->AdRewarded.Invoke();
    provider->AdClosed.Invoke();
    Tick();
    Frame(0.1, 6);
    EXPECT_FALSE(WaitingAdsPopUpOpen());
}

TEST_F(RewardedVideoTest, ResetDuringAnAttemptClosesThePopUpWithoutCallback) {
    Request();
    Frame(0.1, 6);
    // Reset drops the provider, the pending callback and the waiting pop-up together. From here on
    // `provider` dangles.
    video.Reset();
    Frame(0.1, 6);
    EXPECT_FALSE(WaitingAdsPopUpOpen());
    EXPECT_EQ(video.GetState(), State::Initial);
    // 5 s is beyond the delays an attempt could be waiting for, so a callback that had survived
    // the reset would have fired.
    Tick(5);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(video.Provider(), nullptr);
}

TEST_F(RewardedVideoTest, AdvertThatNeverOpensEndsAfterTheStartDelayAndPausesRestartIt) {
    Request();
    // The start delay is 2 s. After 1.5 s the pause starts it anew, so another 1.5 s, 3 s in
    // total, still leaves the attempt Requested; the last 0.5 s completes 2 s since the pause.
    Tick(1.5);
    video.OnApplicationPause(true);  // the advert's screen takes over
    Tick(1.5);
    EXPECT_EQ(video.GetState(), State::Requested);
    Tick(0.5);
    Frame();
    EXPECT_EQ(watched, false);
    EXPECT_TRUE(probe.HasDesignEvent("ads:ads_not_started"));
    EXPECT_TRUE(NoAdsPopUpOpen());
}

TEST_F(RewardedVideoTest, WithoutProviderTheAttemptBeginsWithoutVideo) {
    // Removes the provider bound by the fixture. No ad event can arrive now, so time alone has to
    // end the attempt.
    video.Reset();
    Request();
    EXPECT_EQ(video.GetReason(), RewardedVideo::Reason::NoAds);
    Tick(2);
    EXPECT_EQ(watched, false);
}

TEST_F(RewardedVideoTest, DevelopmentModeCountsAsWatchedAtOnce) {
    Varko::Ads::AdsRuntime::SetEditor(true);
    Request();
    // The provider is not asked at all, yet the outcome still goes through the next step like a
    // real one.
    EXPECT_TRUE(provider->shown.empty());
    Tick();
    EXPECT_EQ(watched, true);
}

TEST_F(RewardedVideoTest, ClientConfigSetsTheDelays) {
    // Four different values, so a delay stored in the wrong field would be noticed.
    video.HandleClientConfig(*Config(R"({"ads":{"becameWatchedDelay":5,"restartDelay":7,"noAdsDelay":9,
                                       "waitStartDelay":11}})"));
    EXPECT_EQ(video.BecameWatchedDelay(), 5);
    EXPECT_EQ(video.RestartDelay(), 7);
    EXPECT_EQ(video.NoAdsDelay(), 9);
    EXPECT_EQ(video.WaitStartDelay(), 11);
    video.HandleClientConfig(*Config(R"({"other":{}})"));
    EXPECT_EQ(video.BecameWatchedDelay(), 5) << "no ads record: nothing changes";
}

// The provider over the ad-mediation SDK ------------------------------------------------------------

class RecordedRevenue final : public Varko::Payments::IRevenueAnalytics {
public:
    void LogRevenueEvent(const std::string& name, double value, const std::string& currency) override {
        events.push_back(name + " " + std::to_string(value) + " " + currency);
    }
    void LogFacebookPurchase(double, const std::string&, const std::string&) override {}
    std::vector<std::string> events;
};

// Binds nothing itself: each test passes in a provider built with the flag and the revenue sink it
// needs.
class RewardedVideoIronSourceTest : public VarkoTest::AdsTest {
protected:
    RewardedVideo video{client, factory, audio, probe.events};
    RecordedRevenue revenue;
    Platform::Ads::IronSource& sdk = Platform::Ads::IronSource::Instance();
};

TEST_F(RewardedVideoIronSourceTest, SdkAdvertPlaysThroughAndReportsImpressionRevenue) {
    video.Init(std::make_unique<Varko::Ads::RewardedVideoProviderIronSource>(false, Varko::Core::Secret("key"), &revenue),
               "ad-id");
    EXPECT_EQ(sdk.AppKey(), "key");
    EXPECT_EQ(sdk.InitializedUnits(), std::vector<Platform::Ads::AdUnit>{Platform::Ads::AdUnit::RewardedVideo});
    std::optional<bool> watched;
    ASSERT_TRUE(video.ShowRewardedVideo(RewardVideoPlacement::JackpotSpins, [&](bool w) { watched = w; }));
    // `!watched` asks whether an answer has arrived, not what it is, so a negative answer ends the
    // loop too. The 40 steps of 1 s bound the wait if no answer comes.
    for (int i = 0; i < 40 && !watched; ++i) {
        Frame(1);
        video.Bump();
    }
    EXPECT_EQ(watched, true);
    EXPECT_EQ(sdk.ShownRewardedVideos(), std::vector<std::string>{"JackpotSpins"});
    // One impression is reported twice, under two event names with the same value and currency.
    EXPECT_EQ(revenue.events, (std::vector<std::string>{"revenue_event 0.010000 USD", "revenue_ads 0.010000 USD"}));
}

TEST_F(RewardedVideoIronSourceTest, PauseReachesTheSdkUntilReset) {
    auto owned = std::make_unique<Varko::Ads::RewardedVideoProviderIronSource>(true, Varko::Core::Secret("key"), nullptr);
    // Kept for the check below; the controller owns the provider and the pointer is not used after
    // video.Reset().
    auto* provider = owned.get();
    video.Init(std::move(owned), "ad-id");
    ASSERT_NE(provider->AdsOnPauseOrNull(), nullptr);
    Frame();
    Engine::Application::RaisePauseChanged(true);
    Engine::Application::RaisePauseChanged(false);
    EXPECT_EQ(sdk.PauseCalls(), (std::vector<bool>{true, false}));
    video.Reset();
    Frame();
    Engine::Application::RaisePauseChanged(true);
    // Still the two calls from before the reset: the third pause change must not reach the SDK.
    EXPECT_EQ(sdk.PauseCalls().size(), 2u);
    EXPECT_EQ(sdk.RewardedVideoAdOpenedEvent.Count(), 0u);
}

}  // namespace

namespace {

TEST_F(RewardedVideoIronSourceTest, ReplacedProviderLeavesOnePauseForwarder) {
    video.Init(std::make_unique<Varko::Ads::RewardedVideoProviderIronSource>(true, Varko::Core::Secret("k"), nullptr), "");
    Frame();
    // Init over a bound provider logs the message and replaces it. The old one has to give up its
    // pause forwarder and its SDK subscriptions.
    video.Init(std::make_unique<Varko::Ads::RewardedVideoProviderIronSource>(true, Varko::Core::Secret("k"), nullptr), "");
    EXPECT_TRUE(Logged("[RewardedVideo][Init] Provider has been already exists"));
    Frame();
    Engine::Application::RaisePauseChanged(true);
    // A forwarder left behind by the first provider would make this two calls for a single pause.
    EXPECT_EQ(sdk.PauseCalls(), std::vector<bool>{true});
    EXPECT_EQ(sdk.RewardedVideoAdOpenedEvent.Count(), 1u);
}

}  // namespace
