/*
 * Checks which queued actions a bump runs, in what order, and what happens when an action changes
 * the queue or the counters while the bump is under way. Actions made by Fixture::Mark() add their
 * letter to one string, so a whole run is compared as a short word. The table test covers order
 * and re-entry over two bumps, and the tests after it cover waiting, counting, clearing and
 * logging.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "tests/core/diagnostics/LogCapture.h"

namespace Varko::Core {
namespace {

// Holds while the number of active pop-ups is below 1, that is, at zero.
const CounterQuery kNoPopups{{CounterID::NumActivePopUps, CounterCompareOp::Less, 1}};
// The tests use this for an item that must stay queued; CounterQuery::EMPTY is the opposite and
// lets an item run at once.
const CounterQuery kNever{{CounterID::None, CounterCompareOp::None, 0}};

// The queue keeps working with these counters, so they are declared before it. The log capture is
// there from the start and catches what a failing action reports.
struct Fixture {
    Testing::LogCapture log;
    Counters counters;
    ActionQueue queue{counters};
    std::string ran;  // one letter per action, in running order

    // The letter is added before the follow-up runs, so letters from a nested bump come after it.
    // The result points back at this fixture, which must therefore stay in place while the action
    // is queued.
    std::function<void()> Mark(char name, std::function<void()> then = nullptr) {
        return [this, name, then] {
            ran += name;
            if (then) then();
        };
    }
};

// One case: what is queued before the first bump, and what runs at each of two bumps.
struct QueueCase {
    const char* name;
    std::function<void(Fixture&)> setUp;
    // Both expectations give the whole string so far, as it is not cleared between bumps. Equal
    // values mean that the second bump ran nothing.
    std::string afterFirstBump;
    std::string afterSecondBump;
};

TEST(ActionQueue, RunsByPriorityAndCondition) {
    const QueueCase cases[] = {
        {"equal priorities run in the order queued",
         [](Fixture& f) {
             f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('a'));
             f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('b'));
             f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('c'));
         },
         "abc", "abc"},
        {"a higher priority queued last runs first",
         [](Fixture& f) {
             // Queued without a priority. The result "cbaz" puts this default below LEVELUP and
             // above LOWEST.
             f.queue.Enqueue(CounterQuery::EMPTY, f.Mark('a'));
             f.queue.Enqueue(ActionPriority::LOWEST, CounterQuery::EMPTY, f.Mark('z'));
             f.queue.Enqueue(ActionPriority::LEVELUP, CounterQuery::EMPTY, f.Mark('b'));
             f.queue.Enqueue(ActionPriority::HIGHEST, CounterQuery::EMPTY, f.Mark('c'));
         },
         "cbaz", "cbaz"},
        {"a pop-up opened during the bump holds back a later item until it closes",
         [](Fixture& f) {
             // The action raises the counter to 1, so the condition is false by the time b is
             // reached. Conditions are therefore tested when an item's turn comes and not once at
             // the start of the bump.
             f.queue.Enqueue(10, kNoPopups, f.Mark('a', [&f] { f.counters.Increment(CounterID::NumActivePopUps); }));
             f.queue.Enqueue(5, kNoPopups, f.Mark('b'));
             f.queue.Enqueue(1, CounterQuery::EMPTY, f.Mark('c', [&f] { f.counters.Decrement(CounterID::NumActivePopUps); }));
         },
         // c closes the pop-up after b was passed over; b runs at the next bump.
         "ac", "acb"},
        {"an item enqueued behind the running one runs in the same bump",
         [](Fixture& f) {
             // Priority 1 places b behind the running item at 5, in the part of the queue the bump
             // has still to reach.
             f.queue.Enqueue(5, CounterQuery::EMPTY,
                             f.Mark('a', [&f] { f.queue.Enqueue(1, CounterQuery::EMPTY, f.Mark('b')); }));
         },
         "ab", "ab"},
        {"an item enqueued in front of the running one waits for the next bump",
         [](Fixture& f) {
             // The counter goes up to 1 right after this, so x waits ahead of a in the queue and
             // never runs. It shows that the bump keeps its place when b is put in front of an
             // item it has already passed over.
             f.queue.Enqueue(10, kNoPopups, f.Mark('x'));
             f.counters.Increment(CounterID::NumActivePopUps);
             f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('a', [&f] {
                 f.queue.Enqueue(20, CounterQuery::EMPTY, f.Mark('b'));
             }));
         },
         "a", "ab"},
        {"an action that clears and enqueues: the new item runs in the same bump, the cleared ones never",
         [](Fixture& f) {
             // After the clear the running item's place still divides the queue: b at 5 goes
             // behind it and runs now, while c at 9 goes in front. Neither x nor y may run,
             // although both conditions hold.
             f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('a', [&f] {
                 f.queue.Clear();
                 f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('b'));
                 f.queue.Enqueue(9, CounterQuery::EMPTY, f.Mark('c'));
             }));
             f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('x'));
             f.queue.Enqueue(1, CounterQuery::EMPTY, f.Mark('y'));
         },
         // c went in front of the running item: it waits for the next bump.
         "ab", "abc"},
        {"an action that bumps runs the items behind it once",
         [](Fixture& f) {
             // a has left the queue before it runs, so the inner bump does not start it again. The
             // inner bump runs b and c, and the outer one must then find nothing left and not
             // repeat them.
             f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('a', [&f] { f.queue.Bump(); }));
             f.queue.Enqueue(5, CounterQuery::EMPTY, f.Mark('b'));
             f.queue.Enqueue(1, CounterQuery::EMPTY, f.Mark('c'));
         },
         "abc", "abc"},
        {"an item whose condition never holds stays queued",
         [](Fixture& f) { f.queue.Enqueue(kNever, f.Mark('n')); }, "", ""},
        {"an empty action is ignored",
         [](Fixture& f) {
             // An empty function would throw if called, so it must be dropped and not run.
             f.queue.Enqueue(CounterQuery::EMPTY, nullptr);
             f.queue.Enqueue(CounterQuery::EMPTY, f.Mark('a'));
         },
         "a", "a"},
        {"a failing action is logged and the bump goes on",
         [](Fixture& f) {
             // The exception must not leave Bump(), or the item at priority 1 would be lost for
             // this round.
             f.queue.Enqueue(2, CounterQuery::EMPTY, [] { throw std::runtime_error("boom"); });
             f.queue.Enqueue(1, CounterQuery::EMPTY, f.Mark('a'));
         },
         "a", "a"},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so counters and queued items do not carry over.
        Fixture f;
        c.setUp(f);
        f.queue.Bump();
        EXPECT_EQ(f.ran, c.afterFirstBump);
        f.queue.Bump();
        EXPECT_EQ(f.ran, c.afterSecondBump);
    }
}

// A bump that ran nothing is not walked again until something can have changed: each way the
// answer can change still runs the waiting item at the very next bump.
TEST(ActionQueue, AWaitingItemRunsAtTheFirstBumpAfterItsCounterOrTheQueueChanges) {
    Fixture f;
    f.counters.Increment(CounterID::NumActivePopUps);
    f.queue.Enqueue(5, kNoPopups, f.Mark('a'));
    f.queue.Bump();
    // Nothing has changed since the bump before, so this one may take the short way; a must still
    // be waiting.
    f.queue.Bump();
    EXPECT_EQ(f.ran, "");
    // Takes the counter from 1 to 0, and 0 < 1 lets a run at the next bump.
    f.counters.Decrement(CounterID::NumActivePopUps);
    f.queue.Bump();
    EXPECT_EQ(f.ran, "a") << "a lowered counter";

    // Sets up the second round: b waits at 1 as a did, and the bump below finds nothing to run.
    f.counters.SetValue(CounterID::NumActivePopUps, 1);
    f.queue.Enqueue(5, kNoPopups, f.Mark('b'));
    f.queue.Bump();
    // No counter changes here, so the new item alone must make the queue look again. c runs past
    // b, which stays first in line.
    f.queue.Enqueue(1, CounterQuery::EMPTY, f.Mark('c'));
    f.queue.Bump();
    EXPECT_EQ(f.ran, "ac") << "a newly queued item behind a waiting one";
    f.counters.SetValue(CounterID::NumActivePopUps, 0);
    f.queue.Bump();
    EXPECT_EQ(f.ran, "acb") << "a counter set";
    // Each item ran once and left; nothing waits any more.
    EXPECT_EQ(f.queue.Count(), 0U);
}

TEST(ActionQueue, ActionsRunOnceAndLeaveTheQueueBeforeRunning) {
    Fixture f;
    // A value the queue cannot hold here, so the check below also fails if the action never ran.
    std::size_t countWhileRunning = 99;
    f.queue.Enqueue(CounterQuery::EMPTY, [&] { countWhileRunning = f.queue.Count(); });
    f.queue.Enqueue(kNever, f.Mark('n'));
    f.queue.Bump();
    f.queue.Bump();
    // Only the waiting n is counted. The running action has already been taken out, which would
    // read 2 otherwise.
    EXPECT_EQ(countWhileRunning, 1u);
    EXPECT_EQ(f.queue.Count(), 1u);
}

TEST(ActionQueue, ClearDropsEverythingWithoutRunning) {
    Fixture f;
    f.queue.Enqueue(kNever, f.Mark('n'));
    f.queue.Enqueue(kNoPopups, f.Mark('a', [&f] { f.queue.Clear(); }));
    // With priority -1 this item comes after a, and its condition holds, so the same bump would
    // have run it. Its missing letter shows that the clear takes effect in the middle of a bump.
    f.queue.Enqueue(-1, CounterQuery::EMPTY, f.Mark('b'));
    f.queue.Bump();  // a clears the queue while running: b and n are gone
    EXPECT_EQ(f.ran, "a");
    EXPECT_EQ(f.queue.Count(), 0u);
}

TEST(ActionQueue, FailingActionReachesTheLogAsException) {
    Fixture f;
    f.queue.Enqueue(CounterQuery::EMPTY, [] { throw std::runtime_error("boom"); });
    f.queue.Bump();
    // Exactly one entry: the failure is reported once, and the bump adds no line of its own.
    ASSERT_EQ(f.log.entries.size(), 1u);
    EXPECT_EQ(f.log.entries[0].type, Engine::LogType::Exception);
    EXPECT_NE(f.log.entries[0].message.find("boom"), std::string::npos);
    // A failed action is not put back, so it is not tried again at the next bump.
    EXPECT_EQ(f.queue.Count(), 0u);
}

}  // namespace
}  // namespace Varko::Core
