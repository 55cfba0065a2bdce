/*
 * Checks what Engine::Event does when handlers change its list during Invoke, and how
 * Subscriptions ties handlers to a scope. Handlers record their calls in locals captured by
 * reference, which the tests compare after invoking.
 */
#include "engine/Event.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Event, RunsHandlersInSubscriptionOrderAndSkipsOnesRemovedMidInvoke) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // Captured by reference, because the id is known only once the second handler is subscribed,
    // after the first.
    Engine::SubscriptionId second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);  // removed before its turn: not called
        event.Subscribe([&](int) { calls.push_back("late"); });  // first runs next time
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Subscribe([&](int v) { calls.push_back("third " + std::to_string(v)); });

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1"}));

    calls.clear();
    event.Invoke(2);
    // The handler added during the first Invoke runs now; the one added during this Invoke waits
    // for the next, so "late" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "third 2", "late"}));
}

TEST(Event, HandlerMayUnsubscribeItself) {
    Engine::Event<> event;
    int count = 0;
    Engine::SubscriptionId self = 0;
    self = event.Subscribe([&] {
        ++count;
        event.Unsubscribe(self);
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(event.Empty());
}

TEST(Subscriptions, ClearAndDestructionUnsubscribeFromEveryEvent) {
    Engine::Event<> a;
    Engine::Event<int, const std::string&> b;
    int calls = 0;
    {
        Engine::Subscriptions subscriptions;
        subscriptions.Add(a, [&] { ++calls; });
        subscriptions.Add(b, [&](int, const std::string&) { ++calls; });
        a.Invoke();
        b.Invoke(1, "x");
        EXPECT_EQ(calls, 2);

        subscriptions.Clear();
        EXPECT_TRUE(subscriptions.Empty());
        a.Invoke();
        b.Invoke(2, "y");
        EXPECT_EQ(calls, 2);

        // Subscribed again so that the closing brace, rather than Clear, has to remove it.
        subscriptions.Add(a, [&] { ++calls; });
    }
    a.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(a.Empty());
    EXPECT_TRUE(b.Empty());
}

}  // namespace
