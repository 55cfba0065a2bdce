/*
 * Checks how tasks, coroutines, routines and the main thread's queue work together. A
 * TaskCompletionSource finishes its task by hand; a coroutine waiting on that task is queued, not
 * resumed inside the completing call, and goes on during a later Step. Hence the usual order in
 * these tests: start the awaiting code, complete the source, Step, then look at the outcome. A
 * failure travels to whoever awaits the task, or ends up in the log when nobody does.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Time.h"
#include "engine/routines/MainThread.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "engine/routines/Task.h"
#include "tests/support/EngineTestFixture.h"

using Engine::Task;
using Engine::TaskCompletionSource;

namespace {

// Runs at once as far as the await, and straight through if the input is already complete. A
// failed or canceled input throws at the await, so the returned task takes over that outcome.
Task<int> AddOne(Task<int> input) {
    const int value = co_await input;
    co_return value + 1;
}

// The throw comes after the await, so the failure belongs to the returned task and not to the
// input.
Task<void> ThrowAfter(Task<void> input) {
    co_await input;
    throw std::runtime_error("continuation failed");
}

class TaskTest : public VarkoTest::EngineTest {};

}  // namespace

TEST_F(TaskTest, ContinuationResumesOnMainThreadThroughThePlayer) {
    TaskCompletionSource<int> source;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;
    // The closure must outlive the suspended coroutine, so it is named.
    auto body = [&]() -> Task<int> {
        const int value = co_await source.GetTask();
        resumedOn = std::this_thread::get_id();
        co_return value * 2;
    };
    auto chained = body();

    std::thread worker([&] { source.SetResult(21); });
    // Joining first makes sure SetResult has returned, so a continuation run on the worker would
    // show in the next check.
    worker.join();
    EXPECT_FALSE(chained.IsCompleted()) << "never resumed inline on the completing thread";

    Step();
    ASSERT_TRUE(chained.IsCompletedSuccessfully());
    EXPECT_EQ(chained.Result(), 42);
    EXPECT_EQ(resumedOn, mainThread);

    // Completion on the main thread still goes through the queue.
    TaskCompletionSource<int> local;
    auto next = AddOne(local.GetTask());
    local.SetResult(1);
    EXPECT_FALSE(next.IsCompleted());
    Step();
    EXPECT_EQ(next.Result(), 2);

    // Awaiting a completed task goes on at once.
    auto ready = AddOne(Task<int>::FromResult(5));
    EXPECT_EQ(ready.Result(), 6);
}

TEST_F(TaskTest, FailureAndCancellationReachTheAwaiter) {
    TaskCompletionSource<int> failing;
    TaskCompletionSource<int> canceled;
    auto failed = AddOne(failing.GetTask());
    auto cancel = AddOne(canceled.GetTask());
    failing.SetException(std::make_exception_ptr(std::runtime_error("no network")));
    canceled.SetCanceled();
    // The first outcome stands: a second SetResult throws, while TrySetResult only reports false.
    EXPECT_THROW(failing.SetResult(1), std::logic_error);
    EXPECT_FALSE(canceled.TrySetResult(1));
    Step();

    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW((void)failed.Result(), std::runtime_error);
    EXPECT_TRUE(cancel.IsCanceled()) << "a cancellation propagates as cancellation";
    EXPECT_THROW((void)cancel.Result(), Engine::TaskCanceledException);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u) << "observed failures are not logged";

    TaskCompletionSource<int> pending;
    // Reading the result of an unfinished task throws instead of blocking, which on the main
    // thread would hold up the queue that completes it.
    EXPECT_THROW((void)pending.GetTask().Result(), std::logic_error);
    EXPECT_FALSE(Task<int>().IsValid());
}

TEST_F(TaskTest, ExceptionInTaskContinuationIsLoggedAndNextFrameRuns) {
    TaskCompletionSource<void> source;
    // The returned task is dropped here, so no awaiter can receive the failure and it has to reach
    // the log.
    ThrowAfter(source.GetTask());  // fire and forget
    int called = 0;
    source.GetTask().ContinueWith([&](const Task<void>&) {
        ++called;
        throw std::runtime_error("callback failed");
    });
    source.SetResult();
    Step();
    // The second frame shows that the player loop survived both exceptions of the first.
    Step();

    EXPECT_EQ(called, 1);
    EXPECT_EQ(Engine::Time::FrameCount(), 2);
    const auto exceptions = log.OfType(Engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 2u);
    // The coroutine began waiting on the source before the callback was attached, so its failure
    // is logged first.
    EXPECT_EQ(exceptions[0].message, "std::runtime_error: continuation failed");
    EXPECT_EQ(exceptions[1].message, "std::runtime_error: callback failed");
    EXPECT_FALSE(exceptions[0].stackTrace.empty());
    EXPECT_FALSE(exceptions[1].stackTrace.empty());
}

TEST_F(TaskTest, RoutineAwaitsTaskValueOrJustCompletion) {
    Engine::RoutineHost host;
    TaskCompletionSource<std::string> text;
    TaskCompletionSource<void> failing;
    std::string got;
    bool waited = false;
    std::string caught;
    auto routine = [&]() -> Engine::Routine {
        got = co_await text.GetTask();
        // Waiting this way does not rethrow the task's failure; awaiting the same failed task
        // directly, as below, does.
        co_await Engine::WaitForTask(failing.GetTask());  // however it completed
        waited = true;
        try {
            co_await failing.GetTask();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    host.StartRoutine(routine());
    Step();
    EXPECT_TRUE(got.empty());
    text.SetResult("hello");
    failing.SetException(std::make_exception_ptr(std::runtime_error("down")));
    // Both sources are complete by now; the extra frames give the routine room to pass its waits
    // one after another.
    Step(1.0 / 30.0, 3);
    EXPECT_EQ(got, "hello");
    EXPECT_TRUE(waited);
    EXPECT_EQ(caught, "down");
}

TEST_F(TaskTest, QueuedWorkRunsInOrderAndFailuresDoNotStopIt) {
    std::string order;
    Engine::MainThread::Post([&] { order += "a"; });
    Engine::MainThread::Post([] { throw std::runtime_error("bad"); });
    Engine::MainThread::Post([&] {
        order += "b";
        // Work posted while the queue is being run still runs in the same Step, after what was
        // queued before it, so one Step yields "abc".
        Engine::MainThread::Post([&] { order += "c"; });
    });
    Step();
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
}
