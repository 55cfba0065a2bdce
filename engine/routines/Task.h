#pragma once
// Tasks: results that arrive later, with coroutine support (`co_await`, `co_return`).
//
// A `Task<T>` coroutine starts at once and runs until its first wait on an incomplete task. Its
// continuation always resumes on the main thread, through the player's queue (`MainThread`), never
// inline on the thread that completed the awaited task. A task completed by a callback API comes
// from a `TaskCompletionSource<T>`.
//
// Failures: an exception escaping a task coroutine faults its task; awaiting a faulted task
// rethrows the exception, awaiting a canceled task throws `TaskCanceledException`. A fault that
// nobody observed (awaited, `Result`, `Exception`, `IsFaulted`) by the time the last reference to
// the task goes away is logged as an exception entry, with the stack where it was caught, so a
// fire-and-forget task never fails silently.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

enum class TaskStatus {
    Pending,
    RanToCompletion,
    Faulted,
    Canceled,
};

/// Thrown when a canceled task is awaited or its result read.
class TaskCanceledException : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "A task was canceled."; }
};

template <typename T>
class Task;

namespace detail {

/// The status, failure and continuations of one task; the value lives in `TaskState<T>`.
/// Thread-safe: completion may come from any thread.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    [[nodiscard]] TaskStatus Status() const;
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool TrySetException(std::exception_ptr exception, std::string stackTrace);
    bool TrySetCanceled();
    /// Runs `work` on the main thread once the task has completed (posted at once when it has).
    void AddContinuation(std::function<void()> work);
    /// The failure (null unless faulted); marks the failure observed.
    [[nodiscard]] std::exception_ptr Exception() const;
    /// Throws the failure or `TaskCanceledException`; a pending task throws std::logic_error.
    void ThrowIfNotSucceeded() const;
    void MarkObserved() const;

protected:
    /// Under the lock: false when already completed, else the caller stores its value and calls
    /// `Complete`.
    [[nodiscard]] bool IsPendingLocked() const { return m_status == TaskStatus::Pending; }
    void Complete(std::unique_lock<std::mutex>& lock, TaskStatus status);

    mutable std::mutex m_mutex;

private:
    TaskStatus m_status = TaskStatus::Pending;
    std::exception_ptr m_exception;
    std::string m_stackTrace;
    std::vector<std::function<void()>> m_continuations;
    mutable bool m_observed = false;
};

template <typename T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(TaskValue<T> value) {
        std::unique_lock lock(m_mutex);
        if (!IsPendingLocked()) return false;
        m_value.emplace(std::move(value));
        Complete(lock, TaskStatus::RanToCompletion);
        return true;
    }
    /// The value of a task that ran to completion (throws otherwise).
    const TaskValue<T>& Value() const {
        ThrowIfNotSucceeded();
        return *m_value;
    }

private:
    std::optional<TaskValue<T>> m_value;
};

/// The stack where a task coroutine's failure was caught.
std::string CaptureFaultTrace();
bool IsCancellation(const std::exception_ptr& exception);

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        auto exception = std::current_exception();
        if (IsCancellation(exception)) {
            state->TrySetCanceled();
        } else {
            state->TrySetException(exception, CaptureFaultTrace());
        }
    }
};

template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
    template <typename U>
    void return_value(U&& value) {
        this->state->TrySetResult(TaskValue<T>(std::forward<U>(value)));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { this->state->TrySetResult(std::monostate{}); }
};

}  // namespace detail

/// A shared handle to a result that arrives later (copies refer to the same task).
template <typename T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    /// An invalid task (no state); `IsValid` is false.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_state(std::move(state)) {}

    [[nodiscard]] bool IsValid() const { return m_state != nullptr; }
    [[nodiscard]] TaskStatus Status() const { return m_state ? m_state->Status() : TaskStatus::Pending; }
    [[nodiscard]] bool IsCompleted() const { return m_state && m_state->IsCompleted(); }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    /// Also marks a failure observed.
    [[nodiscard]] bool IsFaulted() const {
        if (Status() != TaskStatus::Faulted) return false;
        m_state->MarkObserved();
        return true;
    }
    [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    /// The failure of a faulted task, else null.
    [[nodiscard]] std::exception_ptr Exception() const { return m_state ? m_state->Exception() : nullptr; }

    /// The value; rethrows a failure, throws `TaskCanceledException` when canceled and
    /// std::logic_error while pending.
    [[nodiscard]] std::add_lvalue_reference_t<const T> Result() const
        requires(!std::is_void_v<T>)
    {
        return State().Value();
    }
    /// Throws like `Result` unless the task ran to completion.
    void GetResult() const { State().ThrowIfNotSucceeded(); }

    /// Calls `continuation` with this task on the main thread once it has completed, however it
    /// completed (posted through the player's queue even when it already has).
    void ContinueWith(std::function<void(const Task<T>&)> continuation) const {
        std::weak_ptr<detail::TaskState<T>> weak = m_state;
        StatePtr()->AddContinuation([weak, continuation = std::move(continuation)] {
            if (auto state = weak.lock()) continuation(Task<T>(std::move(state)));
        });
    }

    static Task FromResult(detail::TaskValue<T> value)
        requires(!std::is_void_v<T>)
    {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task CompletedTask()
        requires(std::is_void_v<T>)
    {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::monostate{});
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr exception) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(exception), {});
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

    /// Awaiting from a task coroutine: continues at once when completed, else on the main thread
    /// through the player's queue.
    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        [[nodiscard]] bool await_ready() const { return state->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> handle) const {
            state->AddContinuation([handle] { handle.resume(); });
        }
        T await_resume() const {
            if constexpr (std::is_void_v<T>) {
                state->ThrowIfNotSucceeded();
            } else {
                return state->Value();
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{StatePtr()}; }

    friend bool operator==(const Task& a, const Task& b) { return a.m_state == b.m_state; }

private:
    const detail::TaskState<T>& State() const {
        if (!m_state) throw std::logic_error("[Task] invalid task");
        return *m_state;
    }
    detail::TaskState<T>& State() {
        if (!m_state) throw std::logic_error("[Task] invalid task");
        return *m_state;
    }
    std::shared_ptr<detail::TaskState<T>> StatePtr() const {
        if (!m_state) throw std::logic_error("[Task] invalid task");
        return m_state;
    }

    std::shared_ptr<detail::TaskState<T>> m_state;
};

template <typename T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(state);
}

/// The producer side of a task, for callback APIs. Completion is thread-safe; the task's
/// continuations still run on the main thread.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : m_state(std::make_shared<detail::TaskState<T>>()) {}

    [[nodiscard]] Task<T> GetTask() const { return Task<T>(m_state); }

    template <typename... Args>
    bool TrySetResult(Args&&... args) {
        return m_state->TrySetResult(detail::TaskValue<T>(std::forward<Args>(args)...));
    }
    bool TrySetException(std::exception_ptr exception) {
        return m_state->TrySetException(std::move(exception), {});
    }
    bool TrySetCanceled() { return m_state->TrySetCanceled(); }

    /// As the Try forms, but completing twice throws std::logic_error.
    template <typename... Args>
    void SetResult(Args&&... args) {
        if (!TrySetResult(std::forward<Args>(args)...)) ThrowCompleted();
    }
    void SetException(std::exception_ptr exception) {
        if (!TrySetException(std::move(exception))) ThrowCompleted();
    }
    void SetCanceled() {
        if (!TrySetCanceled()) ThrowCompleted();
    }

private:
    [[noreturn]] static void ThrowCompleted() {
        throw std::logic_error("[TaskCompletionSource] the task is already completed");
    }
    std::shared_ptr<detail::TaskState<T>> m_state;
};

}  // namespace Engine
