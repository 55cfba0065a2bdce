#pragma once
// What a tween needs of the values it animates, and the Catmull-Rom path through control points.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
template <typename V>
concept HasXyz = requires(V v) {
    v.x;
    v.y;
    v.z;
};
template <typename V>
concept HasXy = requires(V v) {
    v.x;
    v.y;
};
template <typename V>
concept HasRgba = requires(V v) {
    v.r;
    v.g;
    v.b;
    v.a;
};

/// Applies a scalar function member by member (x, y[, z]), keeping any other member of `a`.
template <typename V, typename F>
V MemberWise(const V& a, const V& b, const V& c, const V& d, F f) {
    V v = a;
    v.x = f(a.x, b.x, c.x, d.x);
    v.y = f(a.y, b.y, c.y, d.y);
    if constexpr (HasXyz<V>) v.z = f(a.z, b.z, c.z, d.z);
    return v;
}

inline float CatmullRom(float p0, float p1, float p2, float p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}
}  // namespace Detail

/// Interpolation, distance and the Catmull-Rom curve of a tweened value. Works for arithmetic
/// types, colours (members r, g, b, a), vectors (members x, y and z, or x and y) and any other
/// type with + - and * float. Specialise it for other types.
template <typename V>
struct TweenValueTraits {
    [[nodiscard]] static V Lerp(const V& a, const V& b, float t) {
        const auto lerp = [t](float x, float y, float, float) { return x + (y - x) * t; };
        if constexpr (std::is_arithmetic_v<V>) {
            return static_cast<V>(a + (b - a) * t);
        } else if constexpr (Detail::HasRgba<V>) {
            V v = a;
            v.r = a.r + (b.r - a.r) * t;
            v.g = a.g + (b.g - a.g) * t;
            v.b = a.b + (b.b - a.b) * t;
            v.a = a.a + (b.a - a.a) * t;
            return v;
        } else if constexpr (Detail::HasXy<V>) {
            return Detail::MemberWise(a, b, a, a, lerp);
        } else {
            return a + (b - a) * t;
        }
    }

    [[nodiscard]] static float Distance(const V& a, const V& b) {
        if constexpr (std::is_arithmetic_v<V>) {
            return static_cast<float>(std::abs(b - a));
        } else if constexpr (Detail::HasXyz<V>) {
            const float dx = b.x - a.x;
            const float dy = b.y - a.y;
            const float dz = b.z - a.z;
            return std::sqrt(dx * dx + dy * dy + dz * dz);
        } else {
            const float dx = b.x - a.x;
            const float dy = b.y - a.y;
            return std::sqrt(dx * dx + dy * dy);
        }
    }

    /// The point at t of the uniform Catmull-Rom segment from p1 to p2.
    [[nodiscard]] static V CatmullRom(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
        if constexpr (std::is_arithmetic_v<V>) {
            return static_cast<V>(Detail::CatmullRom(static_cast<float>(p0), static_cast<float>(p1),
                                                     static_cast<float>(p2), static_cast<float>(p3), t));
        } else if constexpr (Detail::HasXy<V>) {
            return Detail::MemberWise(p1, p0, p2, p3, [t](float b, float a, float c, float d) {
                return Detail::CatmullRom(a, b, c, d, t);
            });
        } else {
            return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (t * t) +
                    (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (t * t * t)) *
                   0.5f;
        }
    }

    /// a mirrored through b: the phantom point beyond an end of a path.
    [[nodiscard]] static V Mirror(const V& a, const V& b) {
        if constexpr (std::is_arithmetic_v<V>) {
            return static_cast<V>(b + (b - a));
        } else if constexpr (Detail::HasXy<V>) {
            return Detail::MemberWise(b, a, b, b, [](float y, float x, float, float) { return y + (y - x); });
        } else {
            return b + (b - a);
        }
    }
};

/// A Catmull-Rom curve through every point in order, walked at constant speed: progress 0..1 is
/// a share of the curve's length, measured over `samplesPerSegment` chords per segment. The ends
/// get mirrored phantom points, so the curve leaves the first point towards the second and
/// arrives at the last from the one before it.
template <typename V>
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    /// With `linear`, the path runs straight from point to point (a polyline) instead of curving
    /// through them.
    CatmullRomPath(std::vector<V> points, int samplesPerSegment, bool linear = false)
        : m_points(std::move(points)), m_samples(std::max(1, samplesPerSegment)), m_linear(linear) {
        MeasureLength();
    }

    [[nodiscard]] const std::vector<V>& Points() const { return m_points; }
    [[nodiscard]] float Length() const { return m_lengths.empty() ? 0.0f : m_lengths.back(); }

    /// The point at that share of the length (clamped to 0..1: an overshooting ease stops at the
    /// ends of the path).
    [[nodiscard]] V Evaluate(float progress) const {
        if (m_points.empty()) return V{};
        if (m_points.size() == 1 || Length() <= 0.0f) return m_points.front();
        const float target = std::clamp(progress, 0.0f, 1.0f) * Length();
        // first sample whose running length reaches the target
        const auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), target);
        std::size_t sample = static_cast<std::size_t>(it - m_lengths.begin());
        if (sample == 0) return m_points.front();
        sample = std::min(sample, m_lengths.size() - 1);
        const float before = m_lengths[sample - 1];
        const float span = m_lengths[sample] - before;
        const float within = span > 0.0f ? (target - before) / span : 1.0f;
        const float global = (static_cast<float>(sample - 1) + within) / static_cast<float>(m_samples);
        const std::size_t segment = std::min(static_cast<std::size_t>(global), m_points.size() - 2);
        return PointOnSegment(segment, global - static_cast<float>(segment));
    }

    /// The curve of one segment (between points i and i + 1) at parameter t in 0..1.
    [[nodiscard]] V PointOnSegment(std::size_t i, float t) const {
        using Traits = TweenValueTraits<V>;
        const V& p1 = m_points[i];
        const V& p2 = m_points[i + 1];
        if (m_linear) return Traits::Lerp(p1, p2, t);
        const V p0 = i > 0 ? m_points[i - 1] : Traits::Mirror(p2, p1);
        const V p3 = i + 2 < m_points.size() ? m_points[i + 2] : Traits::Mirror(p1, p2);
        return Traits::CatmullRom(p0, p1, p2, p3, t);
    }

private:
    void MeasureLength() {
        m_lengths.clear();
        if (m_points.size() < 2) return;
        // m_lengths[k]: running length at sample k (k = segment * samples + step), from 0.
        m_lengths.push_back(0.0f);
        V previous = m_points.front();
        float total = 0.0f;
        for (std::size_t segment = 0; segment + 1 < m_points.size(); ++segment) {
            for (int step = 1; step <= m_samples; ++step) {
                const V point = PointOnSegment(segment, static_cast<float>(step) / static_cast<float>(m_samples));
                total += TweenValueTraits<V>::Distance(previous, point);
                m_lengths.push_back(total);
                previous = point;
            }
        }
    }

    std::vector<V> m_points;
    int m_samples = 10;
    bool m_linear = false;
    std::vector<float> m_lengths;
};

}  // namespace Engine
