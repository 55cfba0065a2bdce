#pragma once
// The frame loop.

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Event.h"

namespace Engine {

/// The stages of one frame, in order.
enum class FrameStage : int {
    EarlyUpdate = 0,     // time advances, queued log entries, pollers, input events
    Initialization = 1,  // the entity-component world's initialization group
    Update = 2,          // components' Start (first frame) and Update
    Routines = 3,        // main-thread queue (task continuations), then waiting routines resume
    Simulation = 4,      // the world's simulation group
    Tweens = 5,          // tweens advance
    LateUpdate = 6,      // components' LateUpdate
    Presentation = 7,    // the world's presentation group
    EndOfFrame = 8,      // end-of-frame routines, end-of-frame callbacks, deferred destroys, scene loads
};
inline constexpr int kFrameStageCount = 9;

/// Steps the engine one frame at a time.
///
/// Within a stage the engine's own work runs first (for EarlyUpdate: time, log delivery, then the
/// callbacks, then input; for EndOfFrame: end-of-frame routines, then the callbacks, then the
/// deferred destroys), then the stage callbacks in the order added. Every exception escaping a
/// callback, hook, routine or continuation is logged as an exception entry and the frame goes on.
///
/// One player at a time; it installs its clock into `Time` when made (time restarts at 0).
/// Destroying it runs the main-thread work already queued, stops every routine and destroys every
/// scene object, template and registered scene (their hooks run), so each test starts from an empty
/// world. Main thread only.
class Player final {
public:
    explicit Player(std::shared_ptr<IClock> clock);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// The live player, or null.
    [[nodiscard]] static Player* Current();

    /// Runs one frame through all stages.
    void RunFrame();
    /// Runs `count` frames.
    void RunFrames(int count);
    /// Runs frames in real time at `Application::TargetFrameRate()` (30 when not set above 0),
    /// sleeping between them, until `stop` is set or `Application::Quit` was called.
    void RunRealtime(const std::atomic<bool>& stop);

    /// Adds work to a stage; callbacks of a stage run in the order added. A callback added while
    /// its stage runs first runs at the next frame.
    SubscriptionId AddStageCallback(FrameStage stage, std::function<void()> callback);
    /// Unknown ids are ignored; removal during a stage takes effect at once.
    void RemoveStageCallback(SubscriptionId id);

    /// The stage now running (meaningful only while `InFrame`).
    [[nodiscard]] FrameStage CurrentStage() const { return m_stage; }
    [[nodiscard]] bool InFrame() const { return m_inFrame; }
    [[nodiscard]] IClock& Clock() const { return *m_clock; }

private:
    struct Callback {
        SubscriptionId id;
        // Shared, so that a stage holds the one it runs (the list may grow meanwhile) without
        // copying it: a copy of a callable that keeps more than a pointer or two allocates.
        std::shared_ptr<const std::function<void()>> callback;
    };

    void RunStage(FrameStage stage);
    void RunCallbacks(FrameStage stage);

    std::shared_ptr<IClock> m_clock;
    std::array<std::vector<Callback>, kFrameStageCount> m_callbacks;
    SubscriptionId m_lastId = 0;
    FrameStage m_stage = FrameStage::EarlyUpdate;
    bool m_inFrame = false;
};

}  // namespace Engine
