#include "engine/routines/Routine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Snapshot.h"
#include "engine/Time.h"
#include "engine/routines/FramePool.h"
#include "engine/routines/RoutineHost.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {
namespace detail {

struct RoutineState {
    std::coroutine_handle<RoutinePromise> top;   // owns the outermost frame (and through it the nested ones)
    std::coroutine_handle<RoutinePromise> leaf;  // the innermost frame, resumed next
    RoutineHost* host = nullptr;

    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    int waitFrame = 0;
    long long endOfFrameSerial = 0;
    std::function<bool()> keepWaiting;
    std::shared_ptr<bool> signal;  // when set, `keepWaiting` is asked only while it is raised

    bool running = false;
    bool done = false;
    bool stopRequested = false;

    ~RoutineState() {
        if (top) top.destroy();
    }

    static void DetachFromHost(RoutineState& state) {
        if (!state.host) return;
        auto& list = state.host->m_routines;
        std::erase_if(list, [&](const std::shared_ptr<RoutineState>& s) { return s.get() == &state; });
        state.host = nullptr;
    }
    static std::vector<std::shared_ptr<RoutineState>>& HostList(RoutineHost& host) { return host.m_routines; }
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> all;
    long long endOfFrameSerial = 0;
    /// Passes over `all` running: the list keeps every state (done ones too) until the last ends,
    /// so a pass walks plain pointers.
    int passes = 0;
};

/// No routine can resume at an end of frame until a routine starts an end-of-frame wait or a
/// signal is raised: the end-of-frame stage then walks nothing. A plain flag, never destroyed, as a
/// signal may be raised while the process's statics end.
bool g_endOfFrameIdle = false;

Scheduler& GetScheduler() {
    static Scheduler scheduler;
    return scheduler;
}

/// Ends a routine that is not executing: destroys its frames and forgets it.
void Finish(RoutineState& state) {
    if (state.done && !state.top) return;
    state.done = true;
    RoutineState::DetachFromHost(state);
    state.leaf = {};
    state.keepWaiting = nullptr;
    state.signal.reset();
    if (auto top = std::exchange(state.top, {})) top.destroy();  // runs the locals' destructors
}

void Resume(RoutineState& state) {
    state.running = true;
    state.keepWaiting = nullptr;
    state.signal.reset();
    state.leaf.resume();
    state.running = false;
    auto& promise = state.top.promise();
    if (promise.finished) {
        if (promise.exception && !state.stopRequested) Log::Exception(promise.exception, promise.faultTrace);
        Finish(state);
    } else if (state.stopRequested) {
        Finish(state);
    }
}

void Stop(RoutineState& state) {
    if (state.done) return;
    if (state.running) {
        state.stopRequested = true;  // ends when it next suspends; a frame cannot be destroyed while it runs
        RoutineState::DetachFromHost(state);
        return;
    }
    Finish(state);
}

/// Whether a condition that waits on a signal is to be asked now. A raised signal is lowered once
/// the condition answered "keep waiting", so the next raise is what wakes the routine again.
bool SignalAllowsAsking(const RoutineState& state) { return !state.signal || *state.signal; }
void LowerSignal(RoutineState& state) {
    if (state.signal) *state.signal = false;
}

bool IsReady(RoutineState& state) {
    if (Time::FrameCount() <= state.waitFrame) return false;
    switch (state.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return Time::TimeSinceStartAsDouble() >= state.until;
        case WaitKind::RealSeconds: return Time::RealtimeSinceStartupAsDouble() >= state.until;
        case WaitKind::Condition:
            if (!SignalAllowsAsking(state)) return false;
            try {
                if (!state.keepWaiting || !state.keepWaiting()) return true;
                LowerSignal(state);
                return false;
            } catch (...) {
                Log::Exception(std::current_exception());
                Stop(state);
                return false;
            }
        case WaitKind::EndOfFrame:
        case WaitKind::Forever: return false;
    }
    return false;
}

void Compact() {
    auto& scheduler = GetScheduler();
    if (scheduler.passes > 0) return;
    std::erase_if(scheduler.all, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

/// One pass over the routines as they stand when it starts; the list is compacted when it ends.
class Pass {
public:
    Pass() : m_states(Enter(), [](const std::shared_ptr<RoutineState>& state) { return state.get(); }) {}
    ~Pass() {
        --GetScheduler().passes;
        Compact();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    [[nodiscard]] auto begin() const { return m_states.begin(); }
    [[nodiscard]] auto end() const { return m_states.end(); }

private:
    static const std::vector<std::shared_ptr<RoutineState>>& Enter() {
        auto& scheduler = GetScheduler();
        ++scheduler.passes;
        return scheduler.all;
    }

    const Detail::Snapshot<RoutineState*> m_states;
};

}  // namespace

void RoutineWait::await_suspend(std::coroutine_handle<RoutinePromise> handle) {
    RoutineState* state = handle.promise().state;
    state->leaf = handle;
    state->kind = kind;
    state->waitFrame = Time::FrameCount();
    state->endOfFrameSerial = GetScheduler().endOfFrameSerial;
    state->keepWaiting = std::move(keepWaiting);
    state->signal = std::move(signal);
    if (kind == WaitKind::EndOfFrame) g_endOfFrameIdle = false;
    if (kind == WaitKind::GameSeconds) state->until = Time::TimeSinceStartAsDouble() + seconds;
    if (kind == WaitKind::RealSeconds) state->until = Time::RealtimeSinceStartupAsDouble() + seconds;
}

NestedRoutineAwaiter::~NestedRoutineAwaiter() {
    if (child) child.destroy();
}

std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    RoutineState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().continuation = parent;
    state->leaf = child;
    return child;  // the nested routine starts at once
}

void NestedRoutineAwaiter::await_resume() {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

void* RoutinePromise::operator new(std::size_t size) { return TakeRoutineBlock(size); }

void RoutinePromise::operator delete(void* frame, std::size_t size) noexcept { GiveRoutineBlock(frame, size); }

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept {
    auto& promise = handle.promise();
    promise.finished = true;
    if (promise.continuation) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

void RoutinePromise::unhandled_exception() {
    exception = std::current_exception();
    faultTrace = Log::CaptureStackTrace(2);
}

NestedRoutineAwaiter RoutinePromise::await_transform(Routine&& routine) {
    return NestedRoutineAwaiter(routine.Release());
}

RoutineWait RoutinePromise::await_transform(const RoutineHandle& handle) { return WaitForRoutine(handle); }

void RunRoutinesStage() {
    const Pass pass;
    for (RoutineState* state : pass) {
        if (state->done || state->running || state->stopRequested) continue;
        if (state->kind == WaitKind::EndOfFrame) continue;
        if (IsReady(*state) && !state->done) Resume(*state);
    }
}

namespace {
/// A routine that an end of frame may resume without anything else happening first.
bool MayResumeAtEndOfFrame(const RoutineState& state) {
    return !state.done && !state.stopRequested && state.kind == WaitKind::EndOfFrame && SignalAllowsAsking(state);
}
}  // namespace

void RunEndOfFrameRoutines() {
    auto& scheduler = GetScheduler();
    const long long serial = ++scheduler.endOfFrameSerial;
    if (g_endOfFrameIdle) return;
    {
        const Pass pass;
        for (RoutineState* state : pass) {
            if (state->done || state->running || state->stopRequested) continue;
            if (state->kind != WaitKind::EndOfFrame || state->endOfFrameSerial >= serial) continue;
            if (!SignalAllowsAsking(*state)) continue;
            if (state->keepWaiting) {
                try {
                    if (state->keepWaiting()) {
                        LowerSignal(*state);
                        continue;
                    }
                } catch (...) {
                    Log::Exception(std::current_exception());
                    Stop(*state);
                    continue;
                }
                if (state->done) continue;
            }
            Resume(*state);
        }
    }
    // Waits begun or signals raised from here on clear the flag again.
    g_endOfFrameIdle =
        std::none_of(scheduler.all.begin(), scheduler.all.end(),
                     [](const std::shared_ptr<RoutineState>& state) { return MayResumeAtEndOfFrame(*state); });
}

void StopEveryRoutine() {
    auto snapshot = GetScheduler().all;
    for (const auto& state : snapshot) Stop(*state);
    Compact();
}

std::size_t RunningRoutineTotal() {
    return static_cast<std::size_t>(std::count_if(GetScheduler().all.begin(), GetScheduler().all.end(),
                                                  [](const auto& s) { return !s->done && !s->stopRequested; }));
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void RoutineSignal::Raise() const {
    *m_raised = true;
    detail::g_endOfFrameIdle = false;
}

bool RoutineHandle::IsRunning() const { return m_state && !m_state->done && !m_state->stopRequested; }

detail::RoutineWait WaitForCallback(const std::function<void(std::function<void()> done)>& start) {
    auto waiting = std::make_shared<bool>(true);
    start([waiting] { *waiting = false; });
    return {detail::WaitKind::Condition, 0, [waiting] { return *waiting; }};
}

// RoutineHost -----------------------------------------------------------------------------------------

RoutineHost::~RoutineHost() { StopAllRoutines(); }

bool RoutineHost::CanStartRoutines(std::string& whyNot) const {
    (void)whyNot;
    return true;
}

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
    if (!routine.IsValid()) {
        Log::Error("[RoutineHost] StartRoutine: empty routine");
        return {};
    }
    std::string whyNot;
    if (!CanStartRoutines(whyNot)) {
        Log::Error(whyNot);
        return {};  // the routine's frame goes with `routine`
    }
    auto state = std::allocate_shared<detail::RoutineState>(detail::RoutineBlockAllocator<detail::RoutineState>{});
    state->top = routine.Release();
    state->top.promise().state = state.get();
    state->leaf = state->top;
    state->host = this;
    state->waitFrame = Time::FrameCount();
    m_routines.push_back(state);
    detail::GetScheduler().all.push_back(state);
    detail::Resume(*state);  // runs up to its first wait, as the engine does
    return RoutineHandle(state);
}

void RoutineHost::StopRoutine(const RoutineHandle& handle) {
    const auto& state = handle.State();
    if (!state || state->host != this) return;
    detail::Stop(*state);
}

void RoutineHost::StopAllRoutines() {
    auto routines = std::move(m_routines);
    m_routines.clear();
    for (const auto& state : routines) {
        state->host = nullptr;
        detail::Stop(*state);
    }
}

std::size_t RoutineHost::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& s) { return !s->done && !s->stopRequested; }));
}

}  // namespace Engine
