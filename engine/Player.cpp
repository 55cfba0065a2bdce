/*
 * Drives the engine through a fixed sequence of stages per frame and keeps at most one player
 * alive. RunFrame walks the stages in enum order; RunStage does the engine's own work for each and
 * calls RunCallbacks at the point that stage needs. Engine steps and callbacks go through Guarded,
 * so one that throws is logged and the next still runs. Callback removal cooperates with the
 * running loop through an id of 0, which marks an entry as dead until it is swept.
 */
#include "engine/Player.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/routines/MainThread.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/SceneAccess.h"

namespace Engine {
namespace {

Player* g_current = nullptr;

template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

// A null clock falls back to a RealClock. The check comes before any global state changes, so a
// rejected second player leaves the live one, its clock and the main thread as they were.
Player::Player(std::shared_ptr<IClock> clock) : m_clock(clock ? std::move(clock) : std::make_shared<RealClock>()) {
    if (g_current) throw std::logic_error("[Player] only one player may exist at a time");
    g_current = this;
    Log::SetMainThread();
    Time::SetClock(m_clock);
}

Player::~Player() {
    // Continuations already due run now rather than in a later player's first frame.
    Guarded([] { MainThread::RunPending(); });
    // Routines first: their frames may refer to the objects destroyed next.
    Guarded([] { detail::StopEveryRoutine(); });
    Guarded([] { SceneAccess::DestroyEverything(); });
    Guarded([] { detail::StopEveryRoutine(); });  // any started by destroy hooks
    // Cleared last, so hooks run by the steps above can still reach this player through Current().
    if (g_current == this) g_current = nullptr;
}

Player* Player::Current() { return g_current; }

void Player::RunFrame() {
    m_inFrame = true;
    for (int stage = 0; stage < kFrameStageCount; ++stage) RunStage(static_cast<FrameStage>(stage));
    m_inFrame = false;
    // The frame's log lines reach the terminal together.
    Log::Flush();
}

void Player::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Player::RunRealtime(const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!stop.load() && !Application::QuitRequested()) {
        RunFrame();
        const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 30;
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        const auto now = Clock::now();
        // At rate 30 the step is about 33 ms: a 10 ms frame sleeps about 23 ms, while a 50 ms
        // frame moves the deadline up to now and the next frame starts without a wait.
        if (next < now) next = now;  // a slow frame does not make the next ones rush
        std::this_thread::sleep_until(next);
    }
}

SubscriptionId Player::AddStageCallback(FrameStage stage, std::function<void()> callback) {
    // Ids start at 1, which leaves 0 free as the mark of a removed entry.
    const SubscriptionId id = ++m_lastId;
    m_callbacks[static_cast<std::size_t>(stage)].push_back(
        Callback{id, std::make_shared<const std::function<void()>>(std::move(callback))});
    return id;
}

void Player::RemoveStageCallback(SubscriptionId id) {
    for (auto& list : m_callbacks) {
        for (auto& entry : list) {
            if (entry.id == id) entry.id = 0;  // swept after the stage; skipped from now on
        }
    }
    // Erasing during a frame would shift the entries under the index loop in RunCallbacks, so
    // there the marked ones stay until their stage sweeps them.
    if (!m_inFrame) {
        for (auto& list : m_callbacks) std::erase_if(list, [](const Callback& c) { return c.id == 0; });
    }
}

void Player::RunCallbacks(FrameStage stage) {
    auto& list = m_callbacks[static_cast<std::size_t>(stage)];
    // Fixed before the loop: if the first of 3 callbacks adds a fourth, the loop still ends after
    // 3 and the new one waits for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].id == 0 || !*list[i].callback) continue;
        const auto callback = list[i].callback;  // the list may grow while it runs
        Guarded(*callback);
    }
    std::erase_if(list, [](const Callback& c) { return c.id == 0; });
}

void Player::RunStage(FrameStage stage) {
    m_stage = stage;
    switch (stage) {
        case FrameStage::EarlyUpdate:
            Guarded([] { Time::BeginFrame(); });
            Guarded([] { Log::DeliverQueued(); });
            RunCallbacks(stage);
            // Runs after the callbacks, so input events they queue take effect in this same frame.
            Guarded([] { Input::BeginFrame(); });
            Guarded([] { EventTrigger::DeliverQueued(); });
            return;
        case FrameStage::Update:
            Guarded([] { SceneAccess::RunUpdateStage(); });
            break;
        case FrameStage::Routines:
            Guarded([] { MainThread::RunPending(); });
            Guarded([] { detail::RunRoutinesStage(); });
            break;
        case FrameStage::LateUpdate:
            Guarded([] { SceneAccess::RunLateUpdateStage(); });
            break;
        case FrameStage::EndOfFrame:
            Guarded([] { detail::RunEndOfFrameRoutines(); });
            RunCallbacks(stage);
            Guarded([] { SceneAccess::RunEndOfFrame(); });
            // Returns rather than breaks, as the callbacks have already run; falling through would
            // run them twice.
            return;
        case FrameStage::Simulation:
            Guarded([] { Physics2D::Step(); });
            break;
        case FrameStage::Initialization:
        case FrameStage::Tweens:
        case FrameStage::Presentation:
            break;
    }
    RunCallbacks(stage);
}

}  // namespace Engine
