/*
 * Builds curves from keys and evaluates them. Both ways of building sort the keys by time, which
 * the binary search in Evaluate relies on. Linear also derives the tangents that make each cubic
 * segment a straight line.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float dt = keys[i + 1].time - keys[i].time;
        // Two keys at the same time form a step; slope 0 avoids dividing by zero. Points (0, 0)
        // and (2, 4) give slope 2.
        const float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0.0F;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    AnimationCurve curve;
    curve.m_keys = std::move(keys);
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The first key strictly later than time. The two returns above leave time strictly inside the
    // curve, so this key and the one before it both exist.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Hermite weights. Tangents are per second while t runs from 0 to 1, hence the factor dt: keys
    // (0, 0) and (2, 4) with tangents 2 at time 1 give 0.5 + 2 - 0.5 = 2.
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
