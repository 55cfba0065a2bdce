#pragma once
// Tweens: values animated over time with easing, loops, delays and callbacks; sequences that
// place tweens and callbacks on a timeline; the manager the frame loop advances.
//
// A tween animates a target through a getter/setter pair, so it works on any object. Its start
// value is read when it starts (after its delay), its setter is called at every step. A tween
// whose target has died (its "is alive" predicate says false) is killed without calling the
// setter again.
//
// Ownership: the manager holds every running tween; callers keep the returned shared pointer only
// to configure or kill the tween. Once killed or completed a tween is inert and leaves the manager.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

class Player;
class Sequence;
class Tweener;
class TweenManager;

/// How a path tween joins its waypoints.
enum class PathType { CatmullRom, Linear };

/// Identifies the tweens of one target for TweenManager::Kill; 0 is no id.
using TweenId = std::uint64_t;

enum class LoopType {
    Restart,  ///< every loop runs from the start again
    Yoyo,     ///< every second loop runs backwards
};

/// Base of single tweens and sequences.
///
/// Time line of one tween: its delay, then `loops` times its duration. OnStart runs when the
/// delay is over, OnUpdate after every step, OnComplete when the last loop ends (never for
/// endless loops), OnKill when it is killed, whether by completion, by Kill or by its target
/// dying. Callbacks run inside their own try/catch: an exception is logged and the tween goes on.
class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- Settings (before the tween starts; for a nested tween, before it is added) --------
    Tween& SetEase(Ease ease);
    /// `loops` -1 repeats forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    /// true: advances with unscaled time, unaffected by the time scale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(TweenId id);
    /// Uses the target's address as the id.
    Tween& SetTarget(const void* target);
    /// Checked before every step: false kills the tween without another setter call.
    Tween& SetTargetAlive(std::function<bool()> isAlive);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // ---- Control ---------------------------------------------------------------------------
    /// Stops the tween. With `complete`, it first jumps to its end (the end of the current loop
    /// for endless loops), setting the final values and calling OnComplete; a sequence's own
    /// inner callbacks are not called on the way. A tween inside a sequence dies with the
    /// sequence and cannot be killed alone.
    void Kill(bool complete = false);

    // ---- State -----------------------------------------------------------------------------
    [[nodiscard]] bool IsActive() const { return !m_killed; }
    [[nodiscard]] bool IsStarted() const { return m_started; }
    [[nodiscard]] bool IsComplete() const { return m_completed; }
    [[nodiscard]] bool IsNested() const { return m_parent != nullptr; }
    [[nodiscard]] bool IsUnscaled() const { return m_unscaled; }
    [[nodiscard]] TweenId Id() const { return m_id; }
    [[nodiscard]] Ease GetEase() const { return m_ease; }
    /// Seconds of one loop.
    [[nodiscard]] float Duration() const { return static_cast<float>(m_duration); }
    /// Seconds played since the delay ended (all loops).
    [[nodiscard]] float Elapsed() const { return static_cast<float>(m_elapsed); }

    // ---- Shortcuts to the default manager (see TweenManager) ------------------------------
    template <typename Getter, typename Setter, typename End>
    static std::shared_ptr<Tweener> To(Getter getter, Setter setter, End end, float durationSeconds);
    static std::shared_ptr<Tweener> Float(float from, float to, float durationSeconds,
                                          std::function<void(float)> onValue);
    template <typename Getter, typename Setter>
    static std::shared_ptr<Tweener> Move(Getter getter, Setter setter, Vector3 end, float durationSeconds);
    template <typename Getter, typename Setter>
    static std::shared_ptr<Tweener> LocalMoveX(Getter getter, Setter setter, float endX, float durationSeconds);
    template <typename Getter, typename Setter>
    static std::shared_ptr<Tweener> LocalMoveY(Getter getter, Setter setter, float endY, float durationSeconds);
    template <typename Getter, typename Setter, typename End>
    static std::shared_ptr<Tweener> Scale(Getter getter, Setter setter, End end, float durationSeconds);
    template <typename Getter, typename Setter>
    static std::shared_ptr<Tweener> ColorTo(Getter getter, Setter setter, Engine::Color end, float durationSeconds);
    template <typename Getter, typename Setter, typename V>
    static std::shared_ptr<Tweener> Path(Getter getter, Setter setter, std::vector<V> waypoints, float durationSeconds,
                                         int samplesPerSegment = 10, PathType type = PathType::CatmullRom);
    static std::shared_ptr<Sequence> CreateSequence();
    static void KillAll();
    static int KillById(TweenId id, bool complete = false);

protected:
    Tween(Ease ease, double duration);
    /// Back to the state of a tween just made with this ease and duration (`durationSeconds` as
    /// the factories take it), settings and callbacks dropped: a tween type that keeps its
    /// finished tweens for the next use starts each one over. Not for a running tween.
    void Renew(Ease ease, float durationSeconds);

    struct LoopPoint {
        int loop;
        double position;  ///< seconds into that loop
    };
    /// Where a time (since the delay) falls: the end of the last loop for the full duration.
    [[nodiscard]] LoopPoint LoopAt(double time) const;
    [[nodiscard]] bool IsReversed(int loop) const { return m_loopType == LoopType::Yoyo && loop % 2 == 1; }
    /// The eased progress of a single value's tween at `time`: through its loop (backwards in a
    /// yoyo's second), 1 for a tween of no duration.
    [[nodiscard]] float EasedProgressAt(double time) const;
    [[nodiscard]] double FullDuration() const;
    [[nodiscard]] bool TargetAlive() const { return !m_isAlive || m_isAlive(); }
    static void Fire(const std::function<void()>& callback);
    void KillInternal();

    /// Reads start values; once, when the tween starts.
    virtual void Startup() {}
    /// Shows the tween at `time` (seconds since its delay, within 0..full duration), coming from
    /// `previous`. `first` is set at the first render; `callbacks` is false when completing.
    virtual void Render(double previous, double time, bool first, bool callbacks) = 0;
    virtual void KillNested() {}

    double m_duration;

private:
    friend class Sequence;
    friend class TweenManager;

    void Step(double deltaSeconds);
    void GoTo(double time, bool callbacks);
    void Complete();

    Ease m_ease;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    double m_delay = 0;
    double m_delayLeft = 0;
    double m_elapsed = 0;
    bool m_unscaled = false;
    bool m_started = false;
    bool m_rendered = false;
    bool m_completed = false;
    bool m_killed = false;
    Sequence* m_parent = nullptr;
    TweenId m_id = 0;
    std::function<bool()> m_isAlive;
    std::function<void()> m_onStart;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
    std::function<void()> m_onKill;
};

/// A single tween of one value, through two hooks: `capture` reads the start value when the tween
/// starts, `apply` sets the value for an eased progress (0 at the start value, 1 at the end).
class Tweener final : public Tween {
public:
    struct Binding {
        std::function<void()> capture;
        std::function<void(float easedProgress)> apply;
    };
    Tweener(Binding binding, float durationSeconds);

protected:
    void Startup() override;
    void Render(double previous, double time, bool first, bool callbacks) override;

private:
    Binding m_binding;
};

/// Tweens and callbacks on one timeline. The nested tweens are driven by the sequence (the
/// manager no longer steps them); their delays count as part of their place on the timeline. The
/// sequence's ease bends its own time (a sine-out sequence runs its items fast first, then slow);
/// its default is linear. Callbacks placed at a time run when the time line passes it, in either
/// direction of a yoyo loop. Nested endless loops count as one loop.
class Sequence final : public Tween {
public:
    Sequence();

    /// At the current end of the sequence.
    Sequence& Append(std::shared_ptr<Tween> tween);
    /// At the time of the last item added (tween, callback or interval).
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float timeSeconds, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float timeSeconds, std::function<void()> callback);

protected:
    void Render(double previous, double time, bool first, bool callbacks) override;
    void KillNested() override;

private:
    struct Item {
        double start;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    void Place(double start, std::shared_ptr<Tween> tween, std::function<void()> callback);
    void RenderLoop(int loop, double fromPosition, double toPosition, bool includeStart, bool callbacks);
    void RenderSpan(double from, double to, bool includeStart, bool callbacks);
    void Rewind();
    [[nodiscard]] double LocalTime(int loop, double position) const;

    std::vector<Item> m_items;  ///< sorted by start time; equal times keep insertion order
    double m_lastInsert = 0;
};

/// Holds and advances the running tweens. The frame loop advances the default manager at the
/// tween stage of every frame (AttachToPlayer); tests may create their own and call Update.
///
/// A tween created while the manager updates first advances at the next update. Each tween
/// advances inside its own try/catch: a failing getter or setter is logged and kills that tween
/// only.
class TweenManager final {
public:
    TweenManager();
    /// Drops the tweens without calling their callbacks.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    [[nodiscard]] static TweenManager& Default();

    // ---- Factories -------------------------------------------------------------------------
    /// Tweens the value behind getter/setter to `end`.
    template <typename Getter, typename Setter, typename End>
    std::shared_ptr<Tweener> To(Getter getter, Setter setter, End end, float durationSeconds);
    /// A value from `from` to `to`, handed to `onValue` at every step.
    std::shared_ptr<Tweener> Float(float from, float to, float durationSeconds, std::function<void(float)> onValue);
    template <typename Getter, typename Setter>
    std::shared_ptr<Tweener> Move(Getter getter, Setter setter, Vector3 end, float durationSeconds) {
        return To(std::move(getter), std::move(setter), end, durationSeconds);
    }
    /// Moves only x (or y) of a vector value; the other members keep what the getter gives.
    template <typename Getter, typename Setter>
    std::shared_ptr<Tweener> LocalMoveX(Getter getter, Setter setter, float endX, float durationSeconds);
    template <typename Getter, typename Setter>
    std::shared_ptr<Tweener> LocalMoveY(Getter getter, Setter setter, float endY, float durationSeconds);
    template <typename Getter, typename Setter>
    std::shared_ptr<Tweener> Scale(Getter getter, Setter setter, Vector3 end, float durationSeconds) {
        return To(std::move(getter), std::move(setter), end, durationSeconds);
    }
    /// Uniform scale.
    template <typename Getter, typename Setter>
    std::shared_ptr<Tweener> Scale(Getter getter, Setter setter, float end, float durationSeconds) {
        return To(std::move(getter), std::move(setter), Vector3{end, end, end}, durationSeconds);
    }
    template <typename Getter, typename Setter>
    std::shared_ptr<Tweener> ColorTo(Getter getter, Setter setter, Engine::Color end, float durationSeconds) {
        return To(std::move(getter), std::move(setter), end, durationSeconds);
    }
    /// Moves along a Catmull-Rom curve (or, `Linear`, straight lines) from the value at the start
    /// through every waypoint, at constant speed over the path's length (eased like any tween).
    template <typename Getter, typename Setter, typename V>
    std::shared_ptr<Tweener> Path(Getter getter, Setter setter, std::vector<V> waypoints, float durationSeconds,
                                  int samplesPerSegment = 10, PathType type = PathType::CatmullRom);
    std::shared_ptr<Sequence> CreateSequence();
    /// Runs a tween made by a tween type of its own (not yet run, or renewed after it ended).
    template <typename T>
        requires std::is_base_of_v<Tween, T>
    std::shared_ptr<T> Run(std::shared_ptr<T> tween) {
        return Adopt(std::move(tween));
    }

    // ---- Frame step and control -------------------------------------------------------------
    /// Advances every running tween by the scaled or the unscaled delta (seconds).
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Kills every tween without completing any (OnComplete never runs; OnKill does).
    void KillAll();
    /// Kills the running top-level tweens with that id; returns how many.
    int Kill(TweenId id, bool complete = false);
    /// Running top-level tweens.
    [[nodiscard]] int ActiveCount() const;

    /// Advances this manager at FrameStage::Tweens with Engine::Time's deltas.
    void AttachToPlayer(Player& player);
    void DetachFromPlayer();

private:
    template <typename T>
    std::shared_ptr<T> Adopt(std::shared_ptr<T> tween) {
        m_tweens.push_back(tween);
        return tween;
    }
    void Compact();

    std::vector<std::shared_ptr<Tween>> m_tweens;
    int m_updating = 0;
    Player* m_player = nullptr;
    SubscriptionId m_playerCallback = 0;
};

// ---- Factory definitions -------------------------------------------------------------------

template <typename Getter, typename Setter, typename End>
std::shared_ptr<Tweener> TweenManager::To(Getter getter, Setter setter, End end, float durationSeconds) {
    using Value = std::decay_t<decltype(getter())>;
    struct State {
        Getter get;
        Setter set;
        Value start;
        Value end;
    };
    auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), Value{}, Value(end)});
    return Adopt(std::make_shared<Tweener>(
        Tweener::Binding{[state] { state->start = state->get(); },
                         [state](float eased) {
                             state->set(TweenValueTraits<Value>::Lerp(state->start, state->end, eased));
                         }},
        durationSeconds));
}

template <typename Getter, typename Setter>
std::shared_ptr<Tweener> TweenManager::LocalMoveX(Getter getter, Setter setter, float endX, float durationSeconds) {
    struct State {
        Getter get;
        Setter set;
        float start;
        float end;
    };
    auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), 0.0f, endX});
    return Adopt(std::make_shared<Tweener>(Tweener::Binding{[state] { state->start = state->get().x; },
                                                            [state](float eased) {
                                                                auto value = state->get();
                                                                value.x = state->start + (state->end - state->start) * eased;
                                                                state->set(value);
                                                            }},
                                           durationSeconds));
}

template <typename Getter, typename Setter>
std::shared_ptr<Tweener> TweenManager::LocalMoveY(Getter getter, Setter setter, float endY, float durationSeconds) {
    struct State {
        Getter get;
        Setter set;
        float start;
        float end;
    };
    auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), 0.0f, endY});
    return Adopt(std::make_shared<Tweener>(Tweener::Binding{[state] { state->start = state->get().y; },
                                                            [state](float eased) {
                                                                auto value = state->get();
                                                                value.y = state->start + (state->end - state->start) * eased;
                                                                state->set(value);
                                                            }},
                                           durationSeconds));
}

template <typename Getter, typename Setter, typename V>
std::shared_ptr<Tweener> TweenManager::Path(Getter getter, Setter setter, std::vector<V> waypoints,
                                            float durationSeconds, int samplesPerSegment, PathType type) {
    struct State {
        Getter get;
        Setter set;
        std::vector<V> waypoints;
        int samples;
        bool linear;
        CatmullRomPath<V> path;
    };
    auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), std::move(waypoints), samplesPerSegment,
                                               type == PathType::Linear, {}});
    return Adopt(std::make_shared<Tweener>(Tweener::Binding{[state] {
                                                                std::vector<V> points;
                                                                points.reserve(state->waypoints.size() + 1);
                                                                points.push_back(state->get());
                                                                points.insert(points.end(), state->waypoints.begin(),
                                                                              state->waypoints.end());
                                                                state->path = CatmullRomPath<V>(
                                                                    std::move(points), state->samples, state->linear);
                                                            },
                                                            [state](float eased) { state->set(state->path.Evaluate(eased)); }},
                                           durationSeconds));
}


template <typename Getter, typename Setter, typename End>
std::shared_ptr<Tweener> Tween::To(Getter getter, Setter setter, End end, float durationSeconds) {
    return TweenManager::Default().To(std::move(getter), std::move(setter), std::move(end), durationSeconds);
}
template <typename Getter, typename Setter>
std::shared_ptr<Tweener> Tween::Move(Getter getter, Setter setter, Vector3 end, float durationSeconds) {
    return TweenManager::Default().Move(std::move(getter), std::move(setter), end, durationSeconds);
}
template <typename Getter, typename Setter>
std::shared_ptr<Tweener> Tween::LocalMoveX(Getter getter, Setter setter, float endX, float durationSeconds) {
    return TweenManager::Default().LocalMoveX(std::move(getter), std::move(setter), endX, durationSeconds);
}
template <typename Getter, typename Setter>
std::shared_ptr<Tweener> Tween::LocalMoveY(Getter getter, Setter setter, float endY, float durationSeconds) {
    return TweenManager::Default().LocalMoveY(std::move(getter), std::move(setter), endY, durationSeconds);
}
template <typename Getter, typename Setter, typename End>
std::shared_ptr<Tweener> Tween::Scale(Getter getter, Setter setter, End end, float durationSeconds) {
    return TweenManager::Default().Scale(std::move(getter), std::move(setter), end, durationSeconds);
}
template <typename Getter, typename Setter>
std::shared_ptr<Tweener> Tween::ColorTo(Getter getter, Setter setter, Engine::Color end, float durationSeconds) {
    return TweenManager::Default().ColorTo(std::move(getter), std::move(setter), end, durationSeconds);
}
template <typename Getter, typename Setter, typename V>
std::shared_ptr<Tweener> Tween::Path(Getter getter, Setter setter, std::vector<V> waypoints, float durationSeconds,
                                     int samplesPerSegment, PathType type) {
    return TweenManager::Default().Path(std::move(getter), std::move(setter), std::move(waypoints), durationSeconds,
                                        samplesPerSegment, type);
}

}  // namespace Engine
