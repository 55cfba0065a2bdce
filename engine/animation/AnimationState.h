#pragma once
// The animation state of a skeleton: tracks of animations, each playing one entry and holding a
// queue of the next ones, with mixing between them and events as time passes.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/animation/Skeleton.h"

namespace Engine {

/// Mix times between pairs of animations of one skeleton.
class AnimationStateData {
public:
    explicit AnimationStateData(SkeletonDataPtr data);

    [[nodiscard]] const SkeletonDataPtr& SkeletonDataOf() const { return m_data; }
    [[nodiscard]] float DefaultMix() const { return m_defaultMix; }
    void SetDefaultMix(float seconds) { m_defaultMix = seconds; }
    void SetMix(std::string from, std::string to, float seconds);
    /// The pair's mix time, else the default.
    [[nodiscard]] float GetMix(std::string_view from, std::string_view to) const;

private:
    SkeletonDataPtr m_data;
    float m_defaultMix = 0;
    std::vector<SkeletonData::Mix> m_mixes;
};

class AnimationState;

/// One animation playing (or queued) on a track.
class TrackEntry {
public:
    TrackEntry(const SkeletonAnimationData& animation, int trackIndex, bool loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    [[nodiscard]] const SkeletonAnimationData& Animation() const { return *m_animation; }
    [[nodiscard]] int TrackIndex() const { return m_trackIndex; }
    [[nodiscard]] bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    /// Seconds before it starts (counted in its track's time).
    [[nodiscard]] float Delay() const { return m_delay; }
    void SetDelay(float seconds) { m_delay = seconds; }
    /// Seconds it has played.
    [[nodiscard]] float TrackTime() const { return m_trackTime; }
    void SetTrackTime(float seconds) { m_trackTime = seconds; }
    [[nodiscard]] float TrackEnd() const { return m_trackEnd; }
    /// Time within the animation (wrapped when looping, held at the end otherwise).
    [[nodiscard]] float AnimationTime() const;
    [[nodiscard]] float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    [[nodiscard]] float MixDuration() const { return m_mixDuration; }
    void SetMixDuration(float seconds) { m_mixDuration = seconds; }
    [[nodiscard]] float MixTime() const { return m_mixTime; }
    /// It has played its animation through at least once.
    [[nodiscard]] bool IsComplete() const { return m_trackTime >= m_animation->duration; }
    [[nodiscard]] const std::shared_ptr<TrackEntry>& Next() const { return m_next; }
    [[nodiscard]] const std::shared_ptr<TrackEntry>& MixingFrom() const { return m_mixingFrom; }

    // Listeners of this entry; they run before the state's own listeners.
    Event<TrackEntry&> Start;
    Event<TrackEntry&> Interrupt;
    Event<TrackEntry&> End;
    Event<TrackEntry&> Dispose;
    Event<TrackEntry&> Complete;
    Event<TrackEntry&, const SkeletonEvent&> EventRaised;

private:
    friend class AnimationState;

    const SkeletonAnimationData* m_animation;
    int m_trackIndex;
    bool m_loop;
    float m_delay = 0;
    float m_trackTime = 0;
    float m_trackEnd = std::numeric_limits<float>::max();
    bool m_applied = false;  // time has been advanced at least once
    float m_timeScale = 1;
    float m_mixDuration = 0;
    float m_mixTime = 0;
    std::shared_ptr<TrackEntry> m_next;
    std::shared_ptr<TrackEntry> m_mixingFrom;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// Plays animations on numbered tracks.
///
/// `SetAnimation` replaces what a track plays (the old entry is interrupted and mixes out over the
/// pair's mix time, then ends); `AddAnimation` queues an entry after the track's last one: with a
/// delay of 0 or less it starts when the previous one completes (its duration, or the next whole
/// loop), earlier by the mix time plus the delay. `Update` advances every track, raising, in time
/// order, key events and completions (a looping entry completes at every loop) as the time passes
/// them; listeners of the entry run first, then those of the state. Unknown animation names throw
/// std::invalid_argument ("Animation not found: <name>").
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    [[nodiscard]] AnimationStateData& Data() { return *m_data; }
    [[nodiscard]] float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    TrackEntryPtr SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntryPtr AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    /// Mixes the track out to nothing over `mixDuration`, then clears it.
    TrackEntryPtr SetEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    /// The entry playing on the track, or null.
    [[nodiscard]] TrackEntryPtr GetCurrent(int trackIndex) const;
    [[nodiscard]] int TrackCount() const { return static_cast<int>(m_tracks.size()); }

    void Update(float delta);
    /// Poses the skeleton for the current time (nothing to pose here; kept for callers' order).
    void Apply(Skeleton& skeleton);

    Event<TrackEntry&> Start;
    Event<TrackEntry&> Interrupt;
    Event<TrackEntry&> End;
    Event<TrackEntry&> Dispose;
    Event<TrackEntry&> Complete;
    Event<TrackEntry&, const SkeletonEvent&> EventRaised;

    static constexpr int kMaxTracks = 64;

private:
    [[nodiscard]] const SkeletonAnimationData& FindAnimation(std::string_view name) const;
    TrackEntryPtr NewEntry(int trackIndex, const SkeletonAnimationData& animation, bool loop);
    void SetCurrent(int trackIndex, const TrackEntryPtr& entry, bool interrupt);
    void DisposeNext(TrackEntry& entry);
    void Advance(TrackEntry& entry, float from, float to, bool firstStep);
    void RaiseStart(TrackEntry& entry);
    void RaiseInterrupt(TrackEntry& entry);
    void RaiseEnd(TrackEntry& entry);
    void RaiseDispose(TrackEntry& entry);
    void RaiseComplete(TrackEntry& entry);
    void RaiseEvent(TrackEntry& entry, const SkeletonEvent& event);
    TrackEntryPtr& Track(int trackIndex);

    std::shared_ptr<AnimationStateData> m_data;
    std::vector<TrackEntryPtr> m_tracks;
    float m_timeScale = 1;
    SkeletonAnimationData m_empty{"<empty>", 0, {}};
};

}  // namespace Engine
