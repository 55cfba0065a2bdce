/*
 * Walks the interstitial controller through its states: Initial, Requested or Loaded, Queued,
 * Started and back to Initial, with LoadError as the detour after a failed load. A trigger only
 * queues an attempt; the action queue starts it on a later step, and the provider's events decide
 * how it ends. The tests therefore alternate between raising events and calling Tick, and check
 * that an attempt's callback runs once, or not at all after a reset. Time limits are crossed by
 * passing long frames.
 */
#include "services/ads/Interstitials.h"

#include <gtest/gtest.h>

#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "services/ads/InterstitialsProviderIronSource.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

using Varko::Ads::InterstitialPlacement;
using Varko::Ads::Interstitials;
using State = Interstitials::State;
using Actions = std::vector<std::pair<std::int32_t, std::int32_t>>;

constexpr std::int32_t kItemId = 11;
constexpr std::int32_t kItemType = 129;

class InterstitialsTest : public VarkoTest::AdsTest {
protected:
    InterstitialsTest() {
        auto owned = std::make_unique<VarkoTest::FakeInterstitialProvider>();
        // Init takes ownership, so the raw pointer is kept beforehand. It must not be used once a
        // test has called Reset or passed in another provider.
        provider = owned.get();
        interstitials.Init(std::move(owned));
        // The counters cover the cases the tests need: 3 shows at the third trigger in a row, 1
        // and 0 at the first. The last name is unknown and must be ignored without spoiling the
        // other entries.
        interstitials.HandleClientConfig(*Config(R"({"interstitials":{"placements":[
            {"placement":"Attack","counter":3},{"placement":"Raid","counter":3},
            {"placement":"Collect","counter":1},{"placement":"BanditLeave","counter":0},
            {"placement":"ChallengeAutoSpins","counter":1},{"placement":"Nonsense","counter":1}]}})"));
        interstitials.SetWake(wake);
        restedAfterLastTick = interstitials.IsAtRest();  // the loop's first bump came before
    }

    void GiveItem() { PutItem(kItemId, kItemType, BrisenKovald::Enums::ItemClass::interstitials); }

    /// A frame of the gameplay loop: the frame, the controller's step, then the action queue.
    /// The loop skips the step while the controller is at rest, until it raises its wake:
    /// whatever made it leave the rest since the last step (the item too) must have raised it,
    /// and a step at rest changes nothing.
    void Tick(double seconds = 1.0 / 30.0) {
        // The frame comes first, so server messages and elapsed time are visible to the step that
        // follows.
        Frame(seconds);
        if (restedAfterLastTick && !interstitials.IsAtRest()) {
            EXPECT_TRUE(wake.IsRaised()) << "left the rest without a wake: " << ToString(interstitials.GetState());
        }
        // Both values are read before the step, because Bump may change them; a step taken at rest
        // must leave the state alone.
        const bool rest = interstitials.IsAtRest();
        const State before = interstitials.GetState();
        interstitials.Bump();
        if (rest) {
            EXPECT_EQ(interstitials.GetState(), before);
        }
        // Comes after the controller's step. An attempt queued by a trigger is thus started within
        // the next Tick.
        queue.Bump();
        // A fresh signal replaces the old one, so a wake raised earlier cannot pass for one raised
        // after this step.
        wake = Engine::RoutineSignal{};
        interstitials.SetWake(wake);
        restedAfterLastTick = interstitials.IsAtRest();
    }

    /// Item present, provider ready: loaded after one step.
    void Loaded() {
        // Relies on the provider being ready by default: the step then goes straight to Loaded
        // without asking for a load. A failed ASSERT leaves only this helper, not the calling
        // test.
        GiveItem();
        Tick();
        ASSERT_EQ(interstitials.GetState(), State::Loaded);
    }

    bool Trigger(InterstitialPlacement placement) {
        // The callback marks the end of an attempt, so the counter shows how many have finished.
        return interstitials.TriggerInterstitial(placement, [this] { ++callbacks; });
    }

    Interstitials interstitials{client, factory, queue, audio, probe.events};
    VarkoTest::FakeInterstitialProvider* provider = nullptr;
    int callbacks = 0;
    Engine::RoutineSignal wake;
    bool restedAfterLastTick = false;
};

TEST_F(InterstitialsTest, CountsTriggersInARowPerPlacement) {
    Loaded();
    EXPECT_FALSE(Trigger(InterstitialPlacement::Attack));
    EXPECT_FALSE(Trigger(InterstitialPlacement::Attack));
    // The count goes 1, 2 for Attack, 1 for Raid, then starts over at 1 and 2 for Attack. Only the
    // next one reaches 3 and is accepted.
    EXPECT_FALSE(Trigger(InterstitialPlacement::Raid)) << "another placement restarts the count";
    EXPECT_FALSE(Trigger(InterstitialPlacement::Attack));
    EXPECT_FALSE(Trigger(InterstitialPlacement::Attack));
    EXPECT_EQ(interstitials.PlacementCounter(), 2);
    EXPECT_TRUE(Trigger(InterstitialPlacement::Attack));
    EXPECT_EQ(interstitials.GetState(), State::Queued);
    EXPECT_FALSE(Trigger(InterstitialPlacement::Attack)) << "queued: refused, still counted";
    EXPECT_EQ(interstitials.PlacementCounter(), 4);

    Tick();
    EXPECT_EQ(interstitials.GetState(), State::Started);
    EXPECT_EQ(provider->shown, std::vector<std::string>{"Attack"});
    provider->AdOpenedEvent.Invoke();
    provider->AdClosedEvent.Invoke();
    // The events alone do not finish the attempt here; the next step runs the callback and returns
    // to Initial.
    Tick();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(interstitials.GetState(), State::Initial);
    EXPECT_EQ(interstitials.PlacementCounter(), 0) << "a finished attempt restarts every count";
    Frame();
    EXPECT_TRUE(probe.HasDesignEvent("interstitial:show"));
    EXPECT_TRUE(probe.HasDesignEvent("interstitial:watched"));
}

TEST_F(InterstitialsTest, LowCountsShowAtTheFirstTrigger) {
    // Counters 1 and 0 behave alike: both are reached by the first trigger.
    for (const auto placement : {InterstitialPlacement::Collect, InterstitialPlacement::BanditLeave}) {
        Loaded();
        EXPECT_TRUE(Trigger(placement)) << Varko::Ads::ToString(placement);
        // The loaded advert goes with the reset, so each round starts from Initial with a new
        // provider. The placement counters stay, as the config is not sent again.
        interstitials.Reset();
        interstitials.Init(std::make_unique<VarkoTest::FakeInterstitialProvider>());
    }
    Loaded();
    EXPECT_FALSE(Trigger(InterstitialPlacement::VarkoBox)) << "a placement without an entry never shows";
    EXPECT_FALSE(interstitials.PlacementConfig().contains(InterstitialPlacement::None));
    EXPECT_EQ(interstitials.PlacementConfig().size(), 5u) << "the unknown name was skipped";
}

TEST_F(InterstitialsTest, ShowWaitsForNoPopUpsAndNoAnimations) {
    Loaded();
    // While this counter is above zero the queue holds the attempt back, and it stays Queued
    // however often it is stepped.
    context.counters.Increment(Varko::Core::CounterID::NumImportantAnimations);
    ASSERT_TRUE(Trigger(InterstitialPlacement::Collect));
    Tick();
    EXPECT_EQ(interstitials.GetState(), State::Queued);
    context.counters.Decrement(Varko::Core::CounterID::NumImportantAnimations);
    Tick();
    EXPECT_EQ(interstitials.GetState(), State::Started);
}

TEST_F(InterstitialsTest, ItemGoneBeforeTheShowStepEndsTheAttemptThroughItsCallback) {
    Loaded();
    ASSERT_TRUE(Trigger(InterstitialPlacement::ChallengeAutoSpins));
    // Removing the item runs a frame but not the action queue, so the attempt is still waiting
    // when the item disappears. The item is then found missing at the start step.
    RemoveItem(kItemId);
    Tick();
    EXPECT_EQ(callbacks, 1) << "the auto-spin waiting for it goes on";
    EXPECT_TRUE(provider->shown.empty());
    // The advert was never used up, so it stays loaded for a later attempt.
    EXPECT_EQ(interstitials.GetState(), State::Loaded);
    EXPECT_TRUE(SentActions().empty());
    // More time must not run the callback a second time.
    Tick(10);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(InterstitialsTest, ShownActionLeavesOnceTheAdvertOpened) {
    Loaded();
    ASSERT_TRUE(Trigger(InterstitialPlacement::Collect));
    // Started means only that the provider was asked to show. The action for the server depends on
    // the opened event, so an advert that fails before it is never reported.
    Tick();
    ASSERT_EQ(interstitials.GetState(), State::Started);
    EXPECT_TRUE(SentActions().empty()) << "nothing reported before the advert opened";
    provider->AdOpenedEvent.Invoke();
    EXPECT_EQ(SentActions(), (Actions{{kItemId, 0}}));
}

TEST_F(InterstitialsTest, AdvertThatNeverOpensOrFailsEndsTheAttempt) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* event;
    };
    const Case cases[] = {
        {"not opened", [this] { Frame(2); }, "interstitial:not_opened"},
        {"show failed", [this] { provider->AdShowFailedEvent.Invoke(); }, "interstitial:error"},
        {"not ready", [] {}, "interstitial:error"},
    };
    GiveItem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        provider->ready = true;
        Tick();
        ASSERT_EQ(interstitials.GetState(), State::Loaded);
        ASSERT_TRUE(Trigger(InterstitialPlacement::Collect));
        // Cleared only after the trigger, because the trigger needs a loaded advert. The failure
        // then shows up at the start step.
        if (std::string(c.name) == "not ready") provider->ready = false;
        const int before = callbacks;
        Tick();
        c.act();
        Frame();
        // Bumped directly to see the attempt end in Initial; the next Tick will load again for the
        // following case.
        interstitials.Bump();
        EXPECT_EQ(callbacks, before + 1);
        EXPECT_EQ(interstitials.GetState(), State::Initial);
        Frame(0.1, 6);  // the waiting pop-up closes
        EXPECT_TRUE(probe.HasDesignEvent(c.event));
    }
    EXPECT_TRUE(SentActions().empty()) << "no advert opened";
}

TEST_F(InterstitialsTest, LoadRetries) {
    // An unready provider makes the step ask for a load instead of going straight to Loaded.
    provider->ready = false;
    GiveItem();
    Tick();
    EXPECT_EQ(interstitials.GetState(), State::Requested);
    EXPECT_EQ(provider->loads, 1);
    provider->AdLoadFailedEvent.Invoke();
    EXPECT_EQ(interstitials.GetState(), State::LoadError);
    // Two half seconds make up the reload delay: after the first the error state holds, after the
    // second it ends. Asking again takes one more step.
    Tick(0.5);
    EXPECT_EQ(interstitials.GetState(), State::LoadError);
    Tick(0.5);
    EXPECT_EQ(interstitials.GetState(), State::Initial);
    Tick();
    EXPECT_EQ(provider->loads, 2) << "asked again after the reload delay";

    // A load that never answers is asked for again after the wait.
    Tick(119);
    EXPECT_EQ(interstitials.GetState(), State::Requested);
    Tick(1);
    Tick();
    EXPECT_EQ(provider->loads, 3);
    // The ready event leads to Loaded at once, without waiting for a step.
    provider->AdReadyEvent.Invoke();
    EXPECT_EQ(interstitials.GetState(), State::Loaded);
}

TEST_F(InterstitialsTest, WithoutItemNothingLoads) {
    Tick();
    // Neither steps nor a long wait may ask for an advert while the item is missing, and triggers
    // are refused.
    Tick(200);
    EXPECT_EQ(interstitials.GetState(), State::Initial);
    EXPECT_EQ(provider->loads, 0);
    EXPECT_FALSE(Trigger(InterstitialPlacement::Collect));
}

TEST_F(InterstitialsTest, MutedPlayerStaysMutedAndWaitingPopUpStaysBehindTheAdvert) {
    // Muted by the player before any advert runs. Neither the failed load nor the finished advert
    // may turn the sound back on.
    Music().SetMute(true);
    provider->ready = false;
    GiveItem();
    Tick();
    provider->AdLoadFailedEvent.Invoke();
    Tick(1);
    EXPECT_TRUE(Music().Mute());
    provider->ready = true;
    Tick();
    ASSERT_TRUE(Trigger(InterstitialPlacement::Collect));
    Tick();
    // Gives the waiting pop-up time to appear. It must remain open after the advert has opened and
    // go away once the advert has closed.
    Frame(0.1, 6);
    EXPECT_TRUE(WaitingAdsPopUpOpen());
    provider->AdOpenedEvent.Invoke();
    Frame(0.1, 3);
    EXPECT_TRUE(WaitingAdsPopUpOpen());
    provider->AdClosedEvent.Invoke();
    Tick();
    Frame(0.1, 6);
    EXPECT_FALSE(WaitingAdsPopUpOpen());
    EXPECT_TRUE(Music().Mute());

    // The same run with sound on. It is muted from the start step, before any opened event, and
    // the earlier setting returns when the attempt ends.
    Music().SetMute(false);
    Tick();
    ASSERT_TRUE(Trigger(InterstitialPlacement::Collect));
    Tick();
    EXPECT_TRUE(Music().Mute()) << "muted while the advert runs";
    provider->AdClosedEvent.Invoke();
    Tick();
    EXPECT_FALSE(Music().Mute());
}

TEST_F(InterstitialsTest, ResetDropsTheQueuedAttemptWithoutCallback) {
    Loaded();
    ASSERT_TRUE(Trigger(InterstitialPlacement::Collect));
    // The attempt is still in the action queue at this point, so the next queue step must neither
    // start it nor run its callback.
    interstitials.Reset();
    EXPECT_EQ(interstitials.GetState(), State::Initial);
    Tick();
    EXPECT_EQ(callbacks, 0);
    // The item is still there, so the controller keeps trying to load even with no provider to
    // ask.
    EXPECT_EQ(interstitials.GetState(), State::Requested) << "no provider: waits for a load that never comes";
}

TEST_F(InterstitialsTest, ClientConfigKeepsEntriesAndSetsDelays) {
    // A later config is merged into the first: Attack changes from 3 to 9, while Collect, not
    // mentioned, keeps its 1.
    interstitials.HandleClientConfig(*Config(R"({"interstitials":{"reloadDelay":5,"waitLoadDelay":6,
        "waitStartDelay":7,"placements":[{"placement":"Attack","counter":9}]}})"));
    EXPECT_EQ(interstitials.ReloadDelay(), 5);
    EXPECT_EQ(interstitials.WaitLoadDelay(), 6);
    EXPECT_EQ(interstitials.WaitStartDelay(), 7);
    EXPECT_EQ(interstitials.PlacementConfig().at(InterstitialPlacement::Attack), 9);
    EXPECT_EQ(interstitials.PlacementConfig().at(InterstitialPlacement::Collect), 1) << "never removed";
}

TEST_F(InterstitialsTest, IronSourceProviderForwardsTheSdkEvents) {
    interstitials.Reset();
    Platform::Ads::IronSource& sdk = Platform::Ads::IronSource::Instance();
    // From here on the events come from the SDK instance instead of the fake, and only the
    // interstitial unit may be initialised.
    interstitials.Init(std::make_unique<Varko::Ads::InterstitialsProviderIronSource>(Varko::Core::Secret("key")));
    EXPECT_EQ(sdk.InitializedUnits(), std::vector<Platform::Ads::AdUnit>{Platform::Ads::AdUnit::Interstitial});
    GiveItem();
    Tick();
    EXPECT_EQ(interstitials.GetState(), State::Requested);
    Tick();  // the stand-in loads within a frame
    EXPECT_EQ(interstitials.GetState(), State::Loaded);
    ASSERT_TRUE(Trigger(InterstitialPlacement::Collect));
    // The SDK opens and closes the advert by itself after some time, so the loop steps second by
    // second until the callback runs, 40 steps at most.
    for (int i = 0; i < 40 && callbacks == 0; ++i) Tick(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(sdk.ShownInterstitials(), std::vector<std::string>{"Collect"});
    EXPECT_EQ(SentActions(), (Actions{{kItemId, 0}}));
    interstitials.Reset();
    // The SDK instance outlives the provider, so a reset must remove the handlers; otherwise later
    // events would still reach the discarded provider.
    EXPECT_EQ(sdk.InterstitialAdOpenedEvent.Count(), 0u);
}

}  // namespace
