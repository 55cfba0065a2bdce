/*
 * Advances tweens frame by frame and turns their time into values, callbacks and nested time
 * lines. TweenManager::Update calls Step on each active top-level tween; Step uses up the delay,
 * then GoTo moves the clock, calls the Render of the subclass and fires the callbacks. A Tweener
 * passes the eased progress to its binding, while a Sequence moves its items by calling their GoTo
 * itself. Killing only marks a tween dead; Compact drops it from the manager's list once no update
 * is running. A sequence must be filled before it starts.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Time.h"

namespace Engine {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();

// Negative, NaN and infinite inputs all become 0, so an infinite duration gives an instant tween
// and not an endless one.
double NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }
}  // namespace

// ---- Tween ---------------------------------------------------------------------------------

Tween::Tween(Ease ease, double duration) : m_duration(duration), m_ease(ease) {}
Tween::~Tween() = default;

// A tween without length is at its end at once. On a reversed loop the progress is mirrored before
// easing, 0.25 becoming 0.75, so the way back retraces the same curve.
float Tween::EasedProgressAt(double time) const {
    float progress = 1.0f;
    if (m_duration > 0.0) {
        const LoopPoint point = LoopAt(time);
        progress = static_cast<float>(point.position / m_duration);
        if (IsReversed(point.loop)) progress = 1.0f - progress;
    }
    return EaseEvaluate(GetEase(), progress);
}

// Puts a tween that has ended back to a fresh state. The alive test and all callbacks are cleared
// too, so they have to be set again afterwards.
void Tween::Renew(Ease ease, float durationSeconds) {
    m_duration = NonNegative(durationSeconds);
    m_ease = ease;
    m_loops = 1;
    m_loopType = LoopType::Restart;
    m_delay = 0;
    m_delayLeft = 0;
    m_elapsed = 0;
    m_unscaled = false;
    m_started = false;
    m_rendered = false;
    m_completed = false;
    m_killed = false;
    m_parent = nullptr;
    m_id = 0;
    m_isAlive = nullptr;
    m_onStart = nullptr;
    m_onUpdate = nullptr;
    m_onComplete = nullptr;
    m_onKill = nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    m_loops = loops < 0 ? -1 : std::max(1, loops);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = NonNegative(seconds);
    m_delayLeft = m_delay;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    m_unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    m_id = id;
    return *this;
}

// Only the address is used, as the id that KillById matches, so this replaces an id set before. It
// does not watch the object's life; SetTargetAlive does that.
Tween& Tween::SetTarget(const void* target) { return SetId(reinterpret_cast<std::uintptr_t>(target)); }

Tween& Tween::SetTargetAlive(std::function<bool()> isAlive) {
    m_isAlive = std::move(isAlive);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    m_onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    m_onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    m_onKill = std::move(callback);
    return *this;
}

double Tween::FullDuration() const {
    // A zero-length tween cannot loop: it would never leave its first frame.
    if (m_duration <= 0.0) return 0.0;
    return m_loops < 0 ? kForever : m_duration * m_loops;
}

// A time on an inner boundary belongs to the next loop, but the very end belongs to the last one.
// With a duration of 2 and 3 loops, time 4 gives loop 2 at position 0, and time 6 gives loop 2 at
// position 2.
Tween::LoopPoint Tween::LoopAt(double time) const {
    if (m_duration <= 0.0) return {0, 0.0};
    const double full = FullDuration();
    if (time >= full) return {m_loops - 1, m_duration};
    const int loop = static_cast<int>(std::floor(time / m_duration));
    return {loop, std::max(0.0, time - loop * m_duration)};
}

// Exceptions are logged and stop here, so a throwing callback does not break off the tween or
// sequence that fired it.
void Tween::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// The flag is set before anything is called, so a kill from inside OnKill returns at once and the
// callback does not run twice. Nested tweens get their OnKill before the sequence does.
void Tween::KillInternal() {
    if (m_killed) return;
    m_killed = true;
    KillNested();
    Fire(m_onKill);
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    if (m_parent != nullptr) {
        Log::Warning("[Tween] [Kill] a tween inside a sequence dies with its sequence; kill the sequence");
        return;
    }
    if (complete) Complete();
    KillInternal();
}

void Tween::Complete() {
    if (!TargetAlive()) return;  // a dead target gets no final value
    const double end = std::isinf(FullDuration()) ? (LoopAt(m_elapsed).loop + 1) * m_duration : FullDuration();
    // Moves silently, so OnStart and OnUpdate do not fire and any remaining delay is ignored;
    // OnComplete is fired by hand below.
    GoTo(end, false);
    if (m_killed) return;
    m_completed = true;
    Fire(m_onComplete);
}

void Tween::Step(double deltaSeconds) {
    if (m_killed || m_parent != nullptr) return;
    if (!TargetAlive()) {
        KillInternal();
        return;
    }
    // Time never runs backwards here. With 0.1 of the delay left and a frame of 0.25, the tween
    // starts 0.15 into its own time.
    double delta = deltaSeconds > 0.0 ? deltaSeconds : 0.0;
    if (m_delayLeft > 0.0) {
        m_delayLeft -= delta;
        if (m_delayLeft > 0.0) return;
        delta = -m_delayLeft;  // what is left of this frame after the delay
        m_delayLeft = 0.0;
    }
    GoTo(m_elapsed + delta, true);
    if (m_completed) KillInternal();
}

// The order is fixed: start values are captured, then OnStart, Render, OnUpdate and OnComplete
// follow. Any of these may kill the tween, hence the repeated checks. A zero-length tween
// completes on its first call.
void Tween::GoTo(double time, bool callbacks) {
    const double full = FullDuration();
    time = std::clamp(time, 0.0, full);
    if (!m_started) {
        m_started = true;
        Startup();
        if (callbacks) Fire(m_onStart);
        if (m_killed) return;
    }
    const double previous = m_elapsed;
    const bool first = !m_rendered;
    m_elapsed = time;
    m_rendered = true;
    Render(previous, time, first, callbacks);
    if (m_killed) return;
    if (callbacks) Fire(m_onUpdate);
    if (time >= full) {
        if (!m_completed) {
            m_completed = true;
            if (callbacks) Fire(m_onComplete);
        }
    } else {
        m_completed = false;  // a nested tween rewound by its sequence's loop
    }
}

// ---- Tweener -------------------------------------------------------------------------------

Tweener::Tweener(Binding binding, float durationSeconds)
    : Tween(kDefaultEase, NonNegative(durationSeconds)), m_binding(std::move(binding)) {}

// Runs at the first move and not at creation, so the captured start value includes changes made
// while the tween was waiting.
void Tweener::Startup() {
    if (TargetAlive() && m_binding.capture) m_binding.capture();
}

void Tweener::Render(double, double time, bool, bool) {
    // Step does not run for nested tweens, so the target has to be tested here as well.
    if (!TargetAlive()) {
        KillInternal();
        return;
    }
    if (m_binding.apply) m_binding.apply(EasedProgressAt(time));
}

// ---- Sequence ------------------------------------------------------------------------------

Sequence::Sequence() : Tween(Ease::Linear, 0.0) {}

// Each refusal throws before anything is changed. Setting the parent makes the manager skip the
// tween, so only the sequence moves it. A tween at 1 with a delay of 0.5 and two loops of 2 ends
// at 5.5, and the sequence grows to that if it was shorter.
void Sequence::Place(double start, std::shared_ptr<Tween> tween, std::function<void()> callback) {
    if (IsStarted()) throw std::logic_error("[Sequence] items are added before the sequence starts");
    double end = start;
    if (tween != nullptr) {
        if (tween.get() == this || tween->m_parent != nullptr || tween->m_started || tween->m_killed) {
            throw std::logic_error("[Sequence] only a fresh top-level tween can be added to a sequence");
        }
        // An endless item would give the sequence an infinite length, so it runs once.
        if (tween->m_loops < 0) tween->m_loops = 1;
        tween->m_parent = this;
        end = start + tween->m_delay + tween->FullDuration();
    }
    m_duration = std::max(m_duration, end);
    m_lastInsert = start;
    // Items with the same start keep the order in which they were added.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), start,
                                     [](double time, const Item& item) { return time < item.start; });
    m_items.insert(at, Item{start, std::move(tween), std::move(callback)});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Place(m_duration, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Place(m_lastInsert, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Insert(float timeSeconds, std::shared_ptr<Tween> tween) {
    Place(NonNegative(timeSeconds), std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (IsStarted()) throw std::logic_error("[Sequence] items are added before the sequence starts");
    // Join after an interval starts with the pause, not after it.
    m_lastInsert = m_duration;
    m_duration += NonNegative(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Place(m_duration, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float timeSeconds, std::function<void()> callback) {
    Place(NonNegative(timeSeconds), nullptr, std::move(callback));
    return *this;
}

// A nested tween that has finished stays alive until this point, because a later loop of the
// sequence may rewind and run it again.
void Sequence::KillNested() {
    for (Item& item : m_items) {
        if (item.tween != nullptr) item.tween->KillInternal();
    }
}

// The ease bends the whole time line, not the single items. The clamp holds curves that overshoot
// inside the line. The division is reached only with a positive duration, since Render returns
// early otherwise.
double Sequence::LocalTime(int loop, double position) const {
    if (IsReversed(loop)) position = m_duration - position;
    if (GetEase() == Ease::Linear) return position;  // exact: callbacks land on their frame
    const auto progress = static_cast<float>(position / m_duration);
    return std::clamp(static_cast<double>(EaseEvaluate(GetEase(), progress)), 0.0, 1.0) * m_duration;
}

// Moves the time line from `previous` to `time`, loop by loop: each loop is rendered from where
// the time line was to where it goes (its end when it is passed), a restart loop first rewinds
// its items to their start, a yoyo loop runs the items backwards.
void Sequence::Render(double previous, double time, bool first, bool callbacks) {
    if (m_duration <= 0.0) {
        // All items sit at time 0, so one span that includes its start runs them, on the first
        // render only.
        if (first) RenderSpan(0.0, 0.0, true, callbacks);
        return;
    }
    const LoopPoint from = first ? LoopPoint{0, 0.0} : LoopAt(previous);
    const LoopPoint to = LoopAt(time);
    if (to.loop == from.loop) {
        RenderLoop(from.loop, from.position, to.position, first, callbacks);
    } else if (to.loop > from.loop) {
        // With loops of 2, a step from 1.5 to 4.5 renders 1.5 to 2 of loop 0, all of loop 1 and 0
        // to 0.5 of loop 2, so a long frame skips no callback.
        RenderLoop(from.loop, from.position, m_duration, first, callbacks);
        for (int loop = from.loop + 1; loop <= to.loop && IsActive(); ++loop) {
            const bool restart = m_loopType == LoopType::Restart;
            if (restart) Rewind();
            // Only restart loops include their start. A yoyo loop begins where the last one ended,
            // and a callback there has already run.
            RenderLoop(loop, 0.0, loop == to.loop ? to.position : m_duration, restart, callbacks);
        }
    } else {
        RenderLoop(from.loop, from.position, 0.0, false, callbacks);
        for (int loop = from.loop - 1; loop >= to.loop && IsActive(); --loop) {
            RenderLoop(loop, m_duration, loop == to.loop ? to.position : 0.0, false, callbacks);
        }
    }
}

void Sequence::RenderLoop(int loop, double fromPosition, double toPosition, bool includeStart, bool callbacks) {
    // The direction comes from the two local times: with a duration of 2, a reversed loop turns
    // 0.5 to 1 into 1.5 to 1, which runs backwards.
    RenderSpan(LocalTime(loop, fromPosition), LocalTime(loop, toPosition), includeStart, callbacks);
}

// One stretch of the time line in local time. Forwards, items are visited in time order: a
// callback runs when the stretch passes its time (or starts on it, at the start of a loop), a
// tween is moved to its own time once the stretch has reached its place. Backwards, the same in
// reverse, and tweens return towards their start.
void Sequence::RenderSpan(double from, double to, bool includeStart, bool callbacks) {
    const bool forward = to >= from;
    const std::size_t count = m_items.size();
    for (std::size_t k = 0; k < count && IsActive(); ++k) {
        const Item& item = m_items[forward ? k : count - 1 - k];
        if (item.tween == nullptr) {
            // A span leaves out the point it starts from, so neighbouring spans do not share a
            // callback. One at 1 runs in the span 0.5 to 1 and not in 1 to 1.5.
            const bool passes = forward ? ((from < item.start && item.start <= to) || (includeStart && item.start == from))
                                        : (to <= item.start && item.start < from);
            if (passes && callbacks) Fire(item.callback);
            continue;
        }
        Tween& tween = *item.tween;
        if (!tween.IsActive()) continue;
        const double tweenStart = item.start + tween.m_delay;
        const double target = std::clamp(to - tweenStart, 0.0, tween.FullDuration());
        if (forward) {
            if (to < tweenStart) continue;  // not reached yet
            // A finished item is not moved again, which would repeat its OnUpdate; a zero-length
            // item still gets its first render.
            if (tween.m_rendered && tween.m_elapsed == target) continue;
        } else if (!tween.m_rendered || tween.m_elapsed == target) {
            continue;
        }
        tween.GoTo(target, callbacks);
    }
}

// Goes from last to first, so when several items drive the same value the earliest one has the
// final word. Moving back silently also clears the completed mark of items with a length, so their
// OnComplete fires again in the next loop.
void Sequence::Rewind() {
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->tween != nullptr && it->tween->IsActive() && it->tween->m_rendered) it->tween->GoTo(0.0, false);
    }
}

// ---- TweenManager --------------------------------------------------------------------------

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Detaching first keeps the player from calling a destroyed manager. The tweens are then
    // dropped without being killed, so no OnKill fires here.
    DetachFromPlayer();
    m_tweens.clear();
}

TweenManager& TweenManager::Default() {
    static TweenManager manager;
    return manager;
}

std::shared_ptr<Tweener> TweenManager::Float(float from, float to, float durationSeconds,
                                             std::function<void(float)> onValue) {
    auto apply = [from, to, onValue = std::move(onValue)](float eased) {
        if (onValue) onValue(from + (to - from) * eased);
    };
    return Adopt(std::make_shared<Tweener>(Tweener::Binding{nullptr, std::move(apply)}, durationSeconds));
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() { return Adopt(std::make_shared<Sequence>()); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (m_tweens.empty()) return;  // the frame of a screen at rest
    ++m_updating;
    // Tweens added during this update (by callbacks) first advance at the next one.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the tween alive and stays valid when a callback adds tweens and the
        // vector reallocates.
        const std::shared_ptr<Tween> tween = m_tweens[i];
        if (!tween->IsActive() || tween->IsNested()) continue;
        // Fire handles callbacks, but capture and apply functions can still throw out of Step;
        // then only this tween dies.
        try {
            tween->Step(tween->IsUnscaled() ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            tween->KillInternal();
        } catch (...) {
            Log::Exception(std::current_exception());
            tween->KillInternal();
        }
    }
    --m_updating;
    Compact();
}

void TweenManager::KillAll() {
    // Every tween is marked first, so an OnKill that looks at other tweens sees them all dead,
    // and tweens made by those callbacks survive.
    std::vector<std::shared_ptr<Tween>> victims;
    // Victims are copied out because an OnKill may add to the list during the loop. Nested tweens
    // are left out, as their sequence kills them.
    for (const auto& tween : m_tweens) {
        if (tween->IsActive() && !tween->IsNested()) victims.push_back(tween);
    }
    for (const auto& tween : victims) tween->KillInternal();
    Compact();
}

int TweenManager::Kill(TweenId id, bool complete) {
    // Id 0 marks tweens without an id, so it matches nothing.
    if (id == 0) return 0;
    std::vector<std::shared_ptr<Tween>> victims;
    for (const auto& tween : m_tweens) {
        if (tween->IsActive() && !tween->IsNested() && tween->Id() == id) victims.push_back(tween);
    }
    for (const auto& tween : victims) {
        try {
            tween->Kill(complete);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            tween->KillInternal();
        }
    }
    Compact();
    return static_cast<int>(victims.size());
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& tween) {
        return tween->IsActive() && !tween->IsNested();
    }));
}

// Erasing during an update would shift the indices its loop relies on, so the work waits for the
// end of the update. Nested tweens leave the list too; their sequence holds them.
void TweenManager::Compact() {
    if (m_updating > 0) return;
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
}

void TweenManager::AttachToPlayer(Player& player) {
    // Attaching again replaces the old callback, so one frame does not update the tweens twice.
    DetachFromPlayer();
    m_player = &player;
    m_playerCallback = player.AddStageCallback(FrameStage::Tweens,
                                               [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void TweenManager::DetachFromPlayer() {
    // A player that has ended took its callbacks with it.
    if (m_player != nullptr && Player::Current() == m_player) m_player->RemoveStageCallback(m_playerCallback);
    m_player = nullptr;
    m_playerCallback = 0;
}

std::shared_ptr<Sequence> Tween::CreateSequence() { return TweenManager::Default().CreateSequence(); }
std::shared_ptr<Tweener> Tween::Float(float from, float to, float durationSeconds, std::function<void(float)> onValue) {
    return TweenManager::Default().Float(from, to, durationSeconds, std::move(onValue));
}
void Tween::KillAll() { TweenManager::Default().KillAll(); }
// Reaches the default manager only; tweens of another TweenManager are untouched.
int Tween::KillById(TweenId id, bool complete) { return TweenManager::Default().Kill(id, complete); }

}  // namespace Engine
