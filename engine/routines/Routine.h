#pragma once
// Frame-stepped routines: coroutines that run on the main thread, a step per frame, and wait for
// the next frame, the end of the frame, seconds of game or real time, a condition, a task, a
// callback, another routine, or for ever.
//
//   Engine::Routine Blink(Engine::GameObject& light) {
//       for (;;) {
//           light.SetActive(!light.ActiveSelf());
//           co_await Engine::WaitForSeconds(0.5);
//       }
//   }
//   host.StartRoutine(Blink(light));
//
// A routine runs on a host (`RoutineHost`; every component is one) and starts at once: it runs up
// to its first wait inside `StartRoutine`. Every wait resumes on a later frame, in the player's
// routines stage (the end-of-frame wait in the end-of-frame stage of the same frame). Awaiting a
// nested `Routine` runs it at once and continues when it ends; its exception propagates to the
// awaiting routine. An exception escaping the outermost routine ends it and is logged as an
// exception entry; the frame goes on.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/routines/Task.h"

namespace Engine {

class Routine;
class RoutineHandle;

namespace detail {

struct RoutineState;

enum class WaitKind {
    NextFrame,
    EndOfFrame,
    GameSeconds,
    RealSeconds,
    Condition,  // resumes when `keepWaiting` answers false
    Forever,
};

struct RoutinePromise;

/// What a routine waits for; made by the wait functions below and consumed by `co_await`.
struct RoutineWait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> keepWaiting;
    /// The flag of a RoutineSignal: `keepWaiting` is asked only while it is raised.
    std::shared_ptr<bool> signal;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> handle);
    void await_resume() const noexcept {}
};

/// Awaits a nested routine (runs it at once; rethrows its failure).
struct NestedRoutineAwaiter {
    std::coroutine_handle<RoutinePromise> child;
    ~NestedRoutineAwaiter();
    NestedRoutineAwaiter(std::coroutine_handle<RoutinePromise> c) : child(c) {}  // NOLINT
    NestedRoutineAwaiter(const NestedRoutineAwaiter&) = delete;
    NestedRoutineAwaiter& operator=(const NestedRoutineAwaiter&) = delete;

    [[nodiscard]] bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent);
    void await_resume();
};

/// Awaits a task from a routine: polled every frame; answers its value or rethrows.
template <typename T>
struct RoutineTaskAwaiter {
    Task<T> task;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> handle) {
        RoutineWait wait{WaitKind::Condition, 0, [task = task] { return !task.IsCompleted(); }};
        wait.await_suspend(handle);
    }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            task.GetResult();
        } else {
            return task.Result();
        }
    }
};

struct RoutinePromise {
    RoutineState* state = nullptr;           // set when the routine is started or nested
    std::coroutine_handle<RoutinePromise> continuation;  // the awaiting routine of a nested one
    std::exception_ptr exception;
    std::string faultTrace;
    bool finished = false;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }

    // Frames come from storage kept for reuse (engine/routines/FramePool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineWait await_transform(RoutineWait wait) { return wait; }
    NestedRoutineAwaiter await_transform(Routine&& routine);
    RoutineWait await_transform(const RoutineHandle& handle);
    template <typename T>
    RoutineTaskAwaiter<T> await_transform(Task<T> task) {
        return RoutineTaskAwaiter<T>{std::move(task)};
    }
};

}  // namespace detail

/// A routine not yet started (move-only). Pass it to `RoutineHost::StartRoutine`, or `co_await`
/// it from another routine.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(m_handle); }
    /// Hands the coroutine frame over (to a host or an awaiting routine).
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }

private:
    std::coroutine_handle<promise_type> m_handle;
};

/// A started routine. Empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : m_state(std::move(state)) {}

    /// Started and neither finished, failed nor stopped.
    [[nodiscard]] bool IsRunning() const;
    /// Finished, failed or stopped (an empty handle is done).
    [[nodiscard]] bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return m_state != nullptr; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.m_state == b.m_state; }

    [[nodiscard]] const std::shared_ptr<detail::RoutineState>& State() const { return m_state; }

private:
    std::shared_ptr<detail::RoutineState> m_state;
};

/// Wakes a routine that waits on a condition only when the condition may have changed, instead of
/// asking it at every frame: whoever changes what the condition reads raises the signal. The
/// waiting routine asks its condition at the first check after a raise; while it answers "not
/// yet", the signal is lowered again and the routine costs nothing until the next raise. Copies
/// share one flag (a holder may outlive the routine; raising then does nothing). One routine
/// waits on a signal at a time.
class RoutineSignal {
public:
    RoutineSignal() : m_raised(std::make_shared<bool>(false)) {}
    /// Call whenever the waiting routine's condition may have turned true.
    void Raise() const;
    [[nodiscard]] bool IsRaised() const { return *m_raised; }
    [[nodiscard]] const std::shared_ptr<bool>& Flag() const { return m_raised; }

private:
    std::shared_ptr<bool> m_raised;
};

// Waits ---------------------------------------------------------------------------------------------

/// Resumes on the next frame.
inline detail::RoutineWait NextFrame() { return {detail::WaitKind::NextFrame, 0, {}}; }
/// Resumes at the end of this frame (end-of-frame stage), or of the next one when already there.
inline detail::RoutineWait EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0, {}}; }
/// Resumes at the end of the first frame at which `condition` answers true, asked at each end of
/// frame from this one's on (the next one's when already there): what a loop that waits for the
/// end of every frame and goes straight back when there is nothing to do does, without running.
inline detail::RoutineWait EndOfFrameWhen(std::function<bool()> condition) {
    return {detail::WaitKind::EndOfFrame, 0, [c = std::move(condition)] { return !c(); }, {}};
}
/// The same, with `condition` asked only at the ends of frames after `signal` was raised (see
/// RoutineSignal): resumes at the same end of frame as the plain form as long as every change
/// that can turn the condition true raises the signal.
inline detail::RoutineWait EndOfFrameWhen(const RoutineSignal& signal, std::function<bool()> condition) {
    return {detail::WaitKind::EndOfFrame, 0, [c = std::move(condition)] { return !c(); }, signal.Flag()};
}
/// Resumes on the first frame at which this many seconds of scaled game time have passed.
inline detail::RoutineWait WaitForSeconds(double seconds) { return {detail::WaitKind::GameSeconds, seconds, {}}; }
/// The same in real time, whatever the time scale.
inline detail::RoutineWait WaitForSecondsRealtime(double seconds) {
    return {detail::WaitKind::RealSeconds, seconds, {}};
}
/// Resumes on the first later frame at which `condition` answers true (checked once a frame).
inline detail::RoutineWait WaitUntil(std::function<bool()> condition) {
    return {detail::WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }, {}};
}
/// The same, with `condition` asked only in frames after `signal` was raised (see RoutineSignal):
/// resumes on the same frame as the plain form as long as every change that can turn the
/// condition true raises the signal.
inline detail::RoutineWait WaitUntil(const RoutineSignal& signal, std::function<bool()> condition) {
    return {detail::WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }, signal.Flag()};
}
/// Resumes on the first later frame at which `condition` answers false.
inline detail::RoutineWait WaitWhile(std::function<bool()> condition) {
    return {detail::WaitKind::Condition, 0, std::move(condition)};
}
/// Waits until the task has completed, however it completed (does not rethrow; `co_await task`
/// does). An invalid task does not wait beyond the next frame.
template <typename T>
detail::RoutineWait WaitForTask(Task<T> task) {
    return {detail::WaitKind::Condition, 0, [task = std::move(task)] { return task.IsValid() && !task.IsCompleted(); }};
}
/// Calls `start` at once with a completion action and waits until that action has been called
/// (it may be called inside `start`; the routine then goes on at the next frame).
detail::RoutineWait WaitForCallback(const std::function<void(std::function<void()> done)>& start);
/// Waits until a routine started elsewhere is done.
inline detail::RoutineWait WaitForRoutine(RoutineHandle handle) {
    return {detail::WaitKind::Condition, 0, [handle = std::move(handle)] { return handle.IsRunning(); }};
}
/// Never resumes: parks the routine until it is stopped or its host goes away.
inline detail::RoutineWait WaitForever() { return {detail::WaitKind::Forever, 0, {}}; }

}  // namespace Engine
