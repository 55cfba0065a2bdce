/*
 * Settles a task's outcome once and hands the work waiting on it to the main thread. The first
 * completion to take the mutex while the task is pending wins; later attempts change nothing and
 * return false. Reading or rethrowing the failure marks it observed, which keeps the destructor
 * from logging it.
 */
#include "engine/routines/Task.h"

#include "engine/Log.h"
#include "engine/routines/MainThread.h"

namespace Engine::detail {

TaskStateBase::~TaskStateBase() {
    // Nobody looked at this failure: a fire-and-forget task (or one whose awaiter went away).
    if (m_status == TaskStatus::Faulted && !m_observed && m_exception) Log::Exception(m_exception, m_stackTrace);
}

TaskStatus TaskStateBase::Status() const {
    std::lock_guard lock(m_mutex);
    return m_status;
}

bool TaskStateBase::TrySetException(std::exception_ptr exception, std::string stackTrace) {
    std::unique_lock lock(m_mutex);
    if (m_status != TaskStatus::Pending) return false;
    // A null exception is replaced because `ThrowIfNotSucceeded` rethrows whatever is stored, and
    // rethrowing null is undefined.
    m_exception = exception ? std::move(exception) : std::make_exception_ptr(std::runtime_error("unknown failure"));
    m_stackTrace = stackTrace.empty() ? Log::CaptureStackTrace(2) : std::move(stackTrace);
    Complete(lock, TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    std::unique_lock lock(m_mutex);
    if (m_status != TaskStatus::Pending) return false;
    Complete(lock, TaskStatus::Canceled);
    return true;
}

// Called with `lock` held and the task still pending, after any value or exception is stored;
// returns with it released.
void TaskStateBase::Complete(std::unique_lock<std::mutex>& lock, TaskStatus status) {
    m_status = status;
    auto continuations = std::move(m_continuations);
    m_continuations.clear();
    // The mutex is not recursive, so it is released before anything is posted: a continuation
    // reads the status through it.
    lock.unlock();
    if (continuations.empty()) return;
    // The posted work keeps the state alive until the continuations have run.
    auto self = shared_from_this();
    for (auto& continuation : continuations) {
        MainThread::Post([self, continuation = std::move(continuation)] { continuation(); });
    }
}

void TaskStateBase::AddContinuation(std::function<void()> work) {
    {
        // Check and append share one lock; otherwise a completion in between would leave `work` in
        // a list already drained.
        std::lock_guard lock(m_mutex);
        if (m_status == TaskStatus::Pending) {
            m_continuations.push_back(std::move(work));
            return;
        }
    }
    MainThread::Post([self = shared_from_this(), work = std::move(work)] { work(); });
}

std::exception_ptr TaskStateBase::Exception() const {
    std::lock_guard lock(m_mutex);
    // Asking before the task has faulted marks nothing, so a later failure can still be logged.
    if (m_status != TaskStatus::Faulted) return nullptr;
    m_observed = true;
    return m_exception;
}

void TaskStateBase::MarkObserved() const {
    std::lock_guard lock(m_mutex);
    m_observed = true;
}

void TaskStateBase::ThrowIfNotSucceeded() const {
    std::unique_lock lock(m_mutex);
    switch (m_status) {
        case TaskStatus::RanToCompletion: return;
        case TaskStatus::Pending: throw std::logic_error("[Task] the task has not completed");
        case TaskStatus::Canceled: throw TaskCanceledException();
        case TaskStatus::Faulted: {
            m_observed = true;
            auto exception = m_exception;
            lock.unlock();
            std::rethrow_exception(exception);
        }
    }
}

std::string CaptureFaultTrace() { return Log::CaptureStackTrace(2); }

// Rethrows to test the dynamic type, so `exception` must not be null; types derived from
// `TaskCanceledException` count too.
bool IsCancellation(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const TaskCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Engine::detail
