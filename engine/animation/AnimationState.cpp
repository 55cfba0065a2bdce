/*
 * Plays skeleton animations on numbered tracks and reports their progress through listeners. Each
 * track slot holds its current entry, which links forward to queued entries (m_next) and back to
 * those it is still mixing from (m_mixingFrom). SetAnimation replaces the current entry and drops
 * the queue, while AddAnimation appends to it. Update moves track time, lets Advance raise the key
 * events and completions passed, then finishes mixes and starts the next entry. Listeners run in
 * the middle of these steps and may change tracks, so slots are written before the related
 * callbacks.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Bounds the laps handled when a very short loop meets a very long delta. Track time still moves
// the full distance; events of the laps beyond are not raised.
constexpr int kMaxLoopsPerUpdate = 1000;

}  // namespace

AnimationStateData::AnimationStateData(SkeletonDataPtr data) : m_data(std::move(data)) {
    // The mixes are copied, so SetMix changes this object and not the skeleton data. Null data
    // leaves the mix list empty.
    if (m_data) {
        m_defaultMix = m_data->defaultMix;
        m_mixes = m_data->mixes;
    }
}

void AnimationStateData::SetMix(std::string from, std::string to, float seconds) {
    for (auto& mix : m_mixes) {
        // A mix has a direction: a time set for walk to run says nothing about run to walk.
        if (mix.from == from && mix.to == to) {
            mix.duration = seconds;
            return;
        }
    }
    m_mixes.push_back(SkeletonData::Mix{std::move(from), std::move(to), seconds});
}

float AnimationStateData::GetMix(std::string_view from, std::string_view to) const {
    for (const auto& mix : m_mixes) {
        if (mix.from == from && mix.to == to) return mix.duration;
    }
    return m_defaultMix;
}

TrackEntry::TrackEntry(const SkeletonAnimationData& animation, int trackIndex, bool loop)
    : m_animation(&animation), m_trackIndex(trackIndex), m_loop(loop) {}

float TrackEntry::AnimationTime() const {
    const float duration = m_animation->duration;
    // Also keeps fmod from dividing by zero. With duration 2 and track time 5, a looping entry is
    // at 1 and any other is held at 2.
    if (duration <= 0) return 0;
    if (m_loop) return std::fmod(m_trackTime, duration);
    return std::min(m_trackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : m_data(std::move(data)) {
    // Checked once here, because the other methods use m_data without testing it.
    if (!m_data) throw std::invalid_argument("animation state data is required");
}

const SkeletonAnimationData& AnimationState::FindAnimation(std::string_view name) const {
    const SkeletonDataPtr& skeleton = m_data->SkeletonDataOf();
    const SkeletonAnimationData* animation = skeleton ? skeleton->FindAnimation(name) : nullptr;
    if (!animation) throw std::invalid_argument("Animation not found: " + std::string(name));
    return *animation;
}

TrackEntryPtr& AnimationState::Track(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= kMaxTracks) throw std::out_of_range("track index out of range");
    // Grows the list up to the index asked for, leaving empty slots between. Growth moves the
    // slots, so a returned reference must not be kept across another call.
    if (static_cast<std::size_t>(trackIndex) >= m_tracks.size()) m_tracks.resize(static_cast<std::size_t>(trackIndex) + 1);
    return m_tracks[static_cast<std::size_t>(trackIndex)];
}

TrackEntryPtr AnimationState::GetCurrent(int trackIndex) const {
    // Asking about an unused or invalid track answers null and, unlike Track, neither grows the
    // list nor throws.
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<std::size_t>(trackIndex)];
}

TrackEntryPtr AnimationState::NewEntry(int trackIndex, const SkeletonAnimationData& animation, bool loop) {
    return std::make_shared<TrackEntry>(animation, trackIndex, loop);
}

// In each of these Raise methods the entry's own listeners run before those of the whole state.
void AnimationState::RaiseStart(TrackEntry& e) {
    e.Start.Invoke(e);
    Start.Invoke(e);
}
void AnimationState::RaiseInterrupt(TrackEntry& e) {
    e.Interrupt.Invoke(e);
    Interrupt.Invoke(e);
}
void AnimationState::RaiseEnd(TrackEntry& e) {
    e.End.Invoke(e);
    End.Invoke(e);
}
void AnimationState::RaiseDispose(TrackEntry& e) {
    e.Dispose.Invoke(e);
    Dispose.Invoke(e);
}
void AnimationState::RaiseComplete(TrackEntry& e) {
    e.Complete.Invoke(e);
    Complete.Invoke(e);
}
void AnimationState::RaiseEvent(TrackEntry& e, const SkeletonEvent& event) {
    e.EventRaised.Invoke(e, event);
    EventRaised.Invoke(e, event);
}

void AnimationState::DisposeNext(TrackEntry& entry) {
    // The queue is unhooked before any listener runs. Its entries never started, so they get
    // Dispose without End. Walking it in a loop releases the entries one by one instead of through
    // nested destructors.
    TrackEntryPtr next = std::move(entry.m_next);
    entry.m_next.reset();
    while (next) {
        RaiseDispose(*next);
        TrackEntryPtr after = std::move(next->m_next);
        next = std::move(after);
    }
}

void AnimationState::SetCurrent(int trackIndex, const TrackEntryPtr& entry, bool interrupt) {
    TrackEntryPtr& slot = Track(trackIndex);
    TrackEntryPtr from = slot;
    // Stored before the callbacks, so a listener asking for the current entry gets the new one.
    // The local copy keeps the old entry alive until its last callback.
    slot = entry;
    if (!from) {
        RaiseStart(*entry);
        return;
    }
    // An entry started from the queue is still the old one's m_next. Left in place, that link and
    // m_mixingFrom would make the two own each other and never be freed.
    from->m_next.reset();
    // An entry that has played mixes out over the new one's mix time; otherwise it ends at once,
    // after the new one started.
    const bool mix = entry->m_mixDuration > 0 && from->m_applied;
    if (mix) {
        entry->m_mixingFrom = from;
        entry->m_mixTime = 0;
    }
    // Order for the replaced entry: Interrupt, then Start of the new one, then End and Dispose.
    // When mixing, the last two wait until Update finds the mix complete.
    if (interrupt) RaiseInterrupt(*from);
    RaiseStart(*entry);
    if (mix) return;
    RaiseEnd(*from);
    RaiseDispose(*from);
    if (TrackEntryPtr older = std::move(from->m_mixingFrom)) {
        from->m_mixingFrom.reset();
        RaiseEnd(*older);
        RaiseDispose(*older);
    }
}

TrackEntryPtr AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    // The lookup and the index check come before any change, so an exception leaves the playing
    // entry and its queue as they were.
    const SkeletonAnimationData& animation = animationName == m_empty.name ? m_empty : FindAnimation(animationName);
    TrackEntryPtr current = Track(trackIndex);
    if (current) DisposeNext(*current);
    TrackEntryPtr entry = NewEntry(trackIndex, animation, loop);
    // Must be set before SetCurrent, which reads it to choose between mixing and ending the old
    // entry at once.
    entry->m_mixDuration = current ? m_data->GetMix(current->m_animation->name, animation.name) : 0.0F;
    SetCurrent(trackIndex, entry, current != nullptr);
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    const SkeletonAnimationData& animation = animationName == m_empty.name ? m_empty : FindAnimation(animationName);
    TrackEntryPtr last = Track(trackIndex);
    while (last && last->m_next) last = last->m_next;
    TrackEntryPtr entry = NewEntry(trackIndex, animation, loop);
    // On an empty track the entry becomes current and raises Start right away; Update then counts
    // the delay down before its time moves.
    if (!last) {
        entry->m_delay = std::max(0.0F, delay);
        SetCurrent(trackIndex, entry, true);
        return entry;
    }
    entry->m_mixDuration = m_data->GetMix(last->m_animation->name, animation.name);
    if (delay <= 0) {
        // Start when the previous entry completes (at the next whole loop for a looping one), so
        // that the mix ends there.
        const float duration = last->m_animation->duration;
        if (duration > 0) {
            // The delay is a point on the previous entry's track time. Looping with duration 2,
            // track time 3, mix 0.5 and delay 0: 2 × (1 + 1) - 0.5 = 3.5, so the mix covers 3.5 to
            // 4. A negative delay starts it earlier still.
            if (last->m_loop) {
                delay += duration * (1.0F + std::floor(last->m_trackTime / duration));
            } else {
                delay += std::max(duration, last->m_trackTime);
            }
            delay -= entry->m_mixDuration;
        } else {
            // An animation without length has no end to wait for, so the new entry is due at the
            // next update.
            delay = last->m_trackTime;
        }
    }
    entry->m_delay = std::max(0.0F, delay);
    last->m_next = entry;
    return entry;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    TrackEntryPtr entry = SetAnimation(trackIndex, m_empty.name, false);
    entry->m_mixDuration = mixDuration;
    // Lets Update empty the track once track time gets here, provided nothing is queued and no mix
    // is running.
    entry->m_trackEnd = mixDuration;
    return entry;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    TrackEntryPtr entry = AddAnimation(trackIndex, m_empty.name, false, delay <= 0 ? delay - mixDuration : delay);
    entry->m_mixDuration = mixDuration;
    entry->m_trackEnd = mixDuration;
    return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_tracks.size()) return;
    // The slot is emptied first, so listeners already see the track as free.
    TrackEntryPtr current = std::move(m_tracks[static_cast<std::size_t>(trackIndex)]);
    m_tracks[static_cast<std::size_t>(trackIndex)].reset();
    if (!current) return;
    RaiseEnd(*current);
    DisposeNext(*current);
    TrackEntryPtr from = current->m_mixingFrom;
    current->m_mixingFrom.reset();
    while (from) {
        RaiseEnd(*from);
        TrackEntryPtr older = from->m_mixingFrom;
        from->m_mixingFrom.reset();
        from = older;
    }
    RaiseDispose(*current);
}

void AnimationState::ClearTracks() {
    // The size is read again on each pass, so a higher track added by a listener is cleared as
    // well.
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) ClearTrack(i);
    m_tracks.clear();
}

void AnimationState::Advance(TrackEntry& entry, float from, float to, bool firstStep) {
    // Key events and completions between `from` and `to` (track time), in time order; at equal
    // times events come before the completion.
    const float duration = entry.m_animation->duration;
    struct Happening {
        float at;
        const SkeletonEvent* event;  // null: completion
    };
    // Collected before anything is raised, so callbacks cannot disturb the search.
    std::vector<Happening> happenings;
    // The start is left out after the first step, because the previous step already covered it;
    // otherwise an event exactly on a frame boundary would fire twice. The first step includes it,
    // so events at time 0 fire.
    auto inRange = [&](float at) { return firstStep ? (at >= from && at <= to) : (at > from && at <= to); };
    if (entry.m_loop && duration > 0) {
        const int first = static_cast<int>(std::floor(from / duration));
        const int last = std::min(static_cast<int>(std::floor(to / duration)), first + kMaxLoopsPerUpdate);
        // Duration 1, an event at 0.25 and a step from 0.5 to 2.3 visit laps 0 to 2 and raise:
        // completion at 1, event at 1.25, completion at 2, event at 2.25.
        for (int loop = first; loop <= last; ++loop) {
            const float base = static_cast<float>(loop) * duration;
            for (const auto& event : entry.m_animation->events) {
                if (inRange(base + event.time)) happenings.push_back({base + event.time, &event});
            }
            // A lap's completion is recorded at the start of the following lap, so lap 0 adds
            // none.
            if (loop >= 1 && base > from && base <= to) happenings.push_back({base, nullptr});
        }
    } else {
        for (const auto& event : entry.m_animation->events) {
            if (event.time <= duration && inRange(event.time)) happenings.push_back({event.time, &event});
        }
        // Completes once, in the step that reaches the duration. Without a length, a plain entry
        // completes on its first step and a looping one on every step.
        if (duration > 0 ? (from < duration && to >= duration) : (firstStep || entry.m_loop)) {
            happenings.push_back({duration, nullptr});
        }
    }
    // Stable, so events at the same time keep the order of the animation's list.
    std::stable_sort(happenings.begin(), happenings.end(), [](const Happening& a, const Happening& b) {
        if (a.at != b.at) return a.at < b.at;
        return a.event != nullptr && b.event == nullptr;
    });
    for (const auto& happening : happenings) {
        if (happening.event) {
            RaiseEvent(entry, *happening.event);
        } else {
            RaiseComplete(entry);
        }
    }
}

void AnimationState::Update(float delta) {
    delta *= m_timeScale;
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        // A shared copy keeps the entry alive even if a listener replaces it during the callbacks
        // below.
        TrackEntryPtr current = m_tracks[i];
        if (!current) continue;
        float currentDelta = delta * current->m_timeScale;
        if (current->m_delay > 0) {
            current->m_delay -= currentDelta;
            if (current->m_delay > 0) continue;
            // Time left over after the delay is played at once: a delay of 0.2 and a delta of 0.5
            // leave 0.3.
            currentDelta = -current->m_delay;
            current->m_delay = 0;
        }
        const float from = current->m_trackTime;
        // Read before m_applied is set; that flag also tells SetCurrent that the entry has played
        // and can be mixed out.
        const bool firstStep = !current->m_applied;
        current->m_trackTime += currentDelta;
        current->m_applied = true;
        Advance(*current, from, current->m_trackTime, firstStep);
        if (m_tracks[i] != current) continue;  // a listener replaced the entry

        if (current->m_mixingFrom) {
            // Mixing runs on the state's time scale, not on the entry's own.
            current->m_mixTime += delta;
            if (current->m_mixTime >= current->m_mixDuration) {
                // The entries it mixed from (and those they still mixed from) end together.
                TrackEntryPtr old = std::move(current->m_mixingFrom);
                current->m_mixingFrom.reset();
                while (old) {
                    TrackEntryPtr older = std::move(old->m_mixingFrom);
                    old->m_mixingFrom.reset();
                    RaiseEnd(*old);
                    RaiseDispose(*old);
                    old = std::move(older);
                }
            }
        }

        TrackEntryPtr next = current->m_next;
        if (next && current->m_trackTime >= next->m_delay) {
            // The new entry takes over the time past its start, so queued entries do not drift
            // with the frame rate: previous time 2.1 and delay 2 start it at 0.1, times its scale.
            const float overshoot = current->m_trackTime - next->m_delay;
            // The delay counted on the previous entry's time and is used up. Left set, the next
            // Update would count it down again as a wait of the entry itself.
            next->m_delay = 0;
            SetCurrent(static_cast<int>(i), next, true);
            const float nextFrom = 0;
            next->m_trackTime = overshoot * next->m_timeScale;
            next->m_applied = true;
            Advance(*next, nextFrom, next->m_trackTime, true);
        } else if (!next && current->m_trackTime >= current->m_trackEnd && !current->m_mixingFrom) {
            m_tracks[i].reset();
            RaiseEnd(*current);
            RaiseDispose(*current);
        }
    }
}

// Reads nothing from the tracks; it only has the skeleton update its world transform.
void AnimationState::Apply(Skeleton& skeleton) { skeleton.UpdateWorldTransform(); }

}  // namespace Engine
