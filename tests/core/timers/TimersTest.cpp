/*
 * Checks timers that read their clock on each query, the named stores for timers and timestamps,
 * and the change event behind both stores. All times come from a clock set by hand, so nothing
 * waits. A name gets a number on first use, and subscribers receive that number instead of the
 * name. Raised collects these numbers, which lets the tests tell calls that notify from calls that
 * stay silent.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "core/timers/Timestamps.h"

namespace Varko::Core {
namespace {

using Client::AspectGameTime;
using Client::AspectSystemTime;
using Client::GameTimer;

// System and game time are separate fields so that a test can show which of the two a timer
// follows; server time equals system time here.
class FakeTimeContext final : public BrisenKovald::Server::ITimeContext {
public:
    std::int64_t systemTime = 0;
    std::int64_t gameTime = 0;
    [[nodiscard]] std::int64_t SystemTime() const override { return systemTime; }
    [[nodiscard]] std::int64_t GameTime() const override { return gameTime; }
    [[nodiscard]] std::int64_t ServerTime() const override { return systemTime; }
};

// Records the keys a channel raises.
struct Raised {
    // Captures this and never unsubscribes, so the object must stay in place as long as the
    // channel can raise. Keys raised before it was built are not recorded.
    explicit Raised(Framework::IChannel& channel) {
        channel.changed().Subscribe([this](std::int64_t key) { keys.push_back(key); });
    }
    std::vector<std::int64_t> keys;
};

// The timer keeps reading this context, so the context has to outlive it.
GameTimer GameTimerTo(const FakeTimeContext& context, std::int64_t timeTo, std::int64_t duration) {
    return GameTimer(std::make_shared<AspectGameTime>(timeTo, duration), context);
}

TEST(GameTimer, ReadsItsClockAtEveryQuery) {
    FakeTimeContext context;
    context.gameTime = 1000;
    context.systemTime = 50'000;
    // Ends at 5000 with a length of 8000; at game time 1000 there are 4000 ms left, which is half.
    const GameTimer game = GameTimerTo(context, 5000, 8000);
    const GameTimer system(std::make_shared<AspectSystemTime>(51'000, 0), context);
    EXPECT_TRUE(game.Started());
    EXPECT_EQ(game.TimeRestMs(), 4000);
    // Elapsed time is counted from the end of the timer, not its start: 0 while it runs, and 2000
    // at game time 7000.
    EXPECT_EQ(game.ElapsedTimeMs(), 0);
    EXPECT_DOUBLE_EQ(game.PhaseRest(), 0.5);
    EXPECT_DOUBLE_EQ(game.PhaseComplete(), 0.5);
    EXPECT_EQ(system.TimeRestMs(), 1000);
    // With no length to divide by, the phase reads as fully remaining, whatever time is left.
    EXPECT_DOUBLE_EQ(system.PhaseRest(), 1.0);  // duration 0
    EXPECT_DOUBLE_EQ(system.PhaseComplete(), 0.0);

    context.gameTime = 7000;  // past the end
    EXPECT_EQ(game.TimeRestMs(), 0);
    EXPECT_EQ(game.ElapsedTimeMs(), 2000);
    EXPECT_DOUBLE_EQ(game.PhaseRest(), 0.0);
    // An end time of 0 marks a timer that was never started.
    EXPECT_FALSE(GameTimerTo(context, 0, 100).Started());
}

TEST(Timers, SetStoresStartedTimersAndRemovesOthersAlwaysRaising) {
    FakeTimeContext context;
    Timers timers;
    Raised raised(timers);
    timers.Set(TimerId::EnergyRegeneration, GameTimerTo(context, 3000, 6000));
    EXPECT_TRUE(timers.Contains("EnergyRegeneration"));
    EXPECT_EQ(timers.GetTimeRestMs(TimerId::EnergyRegeneration), 3000);
    EXPECT_EQ(timers.GetDuration("EnergyRegeneration"), 6000);

    timers.Set(TimerId::EnergyRegeneration, GameTimerTo(context, 0, 6000));  // not started: removes
    EXPECT_FALSE(timers.Contains("EnergyRegeneration"));
    timers.Set("challenge.7", GameTimerTo(context, 0, 0));  // nothing stored: still raised
    // EnergyRegeneration was named first and has key 0, challenge.7 has key 1. All three Set calls
    // raise, including the last, which neither stored nor removed anything.
    EXPECT_EQ(raised.keys, (std::vector<std::int64_t>{0, 0, 1}));
}

TEST(Timers, UnsetRaisesOnlyWhenATimerWasRemoved) {
    FakeTimeContext context;
    Timers timers;
    timers.Set("a", GameTimerTo(context, 10, 0));
    // Built after the Set above, so that only the Unset calls are recorded.
    Raised raised(timers);
    timers.Unset("never");
    timers.Unset("a");
    timers.Unset("a");
    // Only the middle call found a timer; an unknown name and a repeated removal stay silent.
    EXPECT_EQ(raised.keys, (std::vector<std::int64_t>{timers.GetTimerKey("a")}));
}

TEST(Timers, KeysAreAssignedOnFirstUseAndSurviveReset) {
    FakeTimeContext context;
    Timers timers;
    Raised raised(timers);
    const std::int64_t shuffle = timers.GetTimerKey(TimerId::ShuffleTurn);
    const std::int64_t other = timers.GetTimerKey("offer.3");
    timers.Set(TimerId::ShuffleTurn, GameTimerTo(context, 500, 0));
    // Asking for a key raises nothing, so the single entry comes from Set.
    EXPECT_EQ(raised.keys, (std::vector<std::int64_t>{shuffle}));

    timers.Reset();  // removes the timer, raises nothing, keeps the keys
    EXPECT_FALSE(timers.Contains("ShuffleTurn"));
    EXPECT_EQ(raised.keys.size(), 1u);
    // Subscribers compare against keys they remembered, so a reset must not hand out new numbers.
    EXPECT_EQ(timers.GetTimerKey("offer.3"), other);
    EXPECT_EQ(timers.GetTimerKey(TimerId::ShuffleTurn), shuffle);
    // Queries for names without a timer give 0 instead of failing.
    EXPECT_EQ(timers.GetTimeRestMs(TimerId::None), 0);
    EXPECT_EQ(timers.GetElapsedTimeMs("never set"), 0);
}

TEST(Timers, DisposeDropsSubscribers) {
    FakeTimeContext context;
    Timers timers;
    Raised raised(timers);
    timers.Set("a", GameTimerTo(context, 10, 0));
    timers.Dispose();
    // The store still accepts timers after Dispose, but the recorder no longer hears of them.
    timers.Set("a", GameTimerTo(context, 10, 0));
    EXPECT_EQ(raised.keys.size(), 1u);
    EXPECT_TRUE(timers.Contains("a"));
}

// The set/unset rules of Timestamps: (stored before, call, stored after, raised).
TEST(Timestamps, SetAndUnsetRules) {
    struct Case {
        const char* name;
        // Empty means that nothing is stored before the call.
        std::optional<std::int64_t> before;
        std::optional<std::int64_t> set;  // nothing: Unset
        std::optional<std::int64_t> after;
        bool raised;
    };
    // Zero removes a stored value, a negative one changes nothing, and a positive one replaces
    // even a later time. Set raises only when the stored value changes, while Unset raises even on
    // an empty name.
    const Case cases[] = {
        {"empty, set positive stores", std::nullopt, 100, 100, true},
        {"empty, set 1 stores", std::nullopt, 1, 1, true},
        {"empty, set 0 is ignored", std::nullopt, 0, std::nullopt, false},
        {"empty, set negative is ignored", std::nullopt, -5, std::nullopt, false},
        {"stored, set 0 removes", 100, 0, std::nullopt, true},
        {"stored, set negative is ignored", 100, -5, 100, false},
        {"stored, set the same is ignored", 100, 100, 100, false},
        {"stored, set another replaces", 100, 250, 250, true},
        {"stored, set a smaller one replaces", 100, 50, 50, true},
        {"stored, unset removes", 100, std::nullopt, std::nullopt, true},
        {"empty, unset still raises", std::nullopt, std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTimeContext context;
        context.systemTime = 1000;
        Timestamps timestamps(context);
        timestamps.GetKey("other");  // so that the name under test has key 1
        // Done before the recorder exists, so preparing the case does not count as a raise.
        if (c.before) timestamps.Set("t", *c.before);
        Raised raised(timestamps);
        if (c.set) {
            timestamps.Set("t", *c.set);
        } else {
            timestamps.Unset("t");
        }
        EXPECT_EQ(raised.keys, c.raised ? std::vector<std::int64_t>{1} : std::vector<std::int64_t>{});
        // The clock stands at 1000, so a stored 100 reads 900; with nothing stored the result is
        // 0.
        EXPECT_EQ(timestamps.TimePastMs("t"), c.after ? std::max<std::int64_t>(0, 1000 - *c.after) : 0);
        // Whether a value is still stored: a replacement with the current time reads 0 past.
        if (c.after) {
            // Setting 0 raises only if there is a value to remove, so one additional key proves
            // that a value was stored. That makes 2 keys if the case itself raised and 1 if it did
            // not.
            timestamps.Set("t", 0);
            EXPECT_EQ(raised.keys.size(), c.raised ? 2u : 1u) << "a value should have been stored";
        }
    }
}

TEST(Timestamps, TimePastIsNeverNegativeAndResetKeepsKeys) {
    FakeTimeContext context;
    context.systemTime = 10'000;
    Timestamps timestamps(context);
    const std::int64_t key = timestamps.GetKey("daily");
    timestamps.Set("daily", 4000);
    timestamps.Set("future", 20'000);
    EXPECT_EQ(timestamps.TimePastMs("daily"), 6000);
    // 10000 - 20000 would be -10000; a time in the future is cut to 0.
    EXPECT_EQ(timestamps.TimePastMs("future"), 0);
    timestamps.Reset();
    EXPECT_EQ(timestamps.TimePastMs("daily"), 0);
    Raised raised(timestamps);
    timestamps.Set("daily", 4000);  // stored anew after the reset, with its old key
    EXPECT_EQ(raised.keys, (std::vector<std::int64_t>{key}));
}

TEST(ChannelEvent, SubscribersMayChangeWhileItIsRaised) {
    Framework::ChannelEvent event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; it receives its real id
    // before the first raise.
    Engine::SubscriptionId second = 0;
    const Engine::SubscriptionId first = event.Subscribe([&](std::int64_t key) {
        calls.push_back("first " + std::to_string(key));
        event.Unsubscribe(second);  // takes effect at the next raise
        event.Subscribe([&](std::int64_t k) { calls.push_back("late " + std::to_string(k)); });
    });
    second = event.Subscribe([&](std::int64_t key) { calls.push_back("second " + std::to_string(key)); });
    // The raise works on the subscribers present at its start: second is still called although
    // first has just removed it, and the late handler is not called yet.
    event.Invoke(1);
    // Without this, the next raise would also run first again and add another late handler.
    event.Unsubscribe(first);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "late 2"}));
}

TEST(ChannelEvent, ConcurrentSubscriptionsAreNotLost) {
    Framework::ChannelEvent event;
    std::vector<std::thread> threads;
    std::atomic<int> calls{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                const auto id = event.Subscribe([&](std::int64_t) { ++calls; });
                // Drops the even rounds, so each thread leaves 100 of its 200 handlers, 400 in
                // total.
                if (i % 2 == 0) event.Unsubscribe(id);
            }
        });
    }
    // All threads must have finished before the raise, or the count would depend on timing.
    for (auto& thread : threads) thread.join();
    event.Invoke(0);
    EXPECT_EQ(calls.load(), 4 * 100);
}

}  // namespace
}  // namespace Varko::Core
