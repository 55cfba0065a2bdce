#pragma once
// Keyed curves: a value over time, as authored data drives spins, fades and blur.

#include <initializer_list>
#include <vector>

namespace Engine {

/// One key of a curve: a time and the value at that time, with the slopes on both sides.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve through keys sorted by time. Between two keys the value follows the cubic Hermite
/// segment of their values and tangents (a key made from a time and a value alone gets linear
/// tangents from its neighbours); before the first key it holds the first value, after the last
/// the last. A curve without keys evaluates to 0. Plain value type; copies are independent.
class AnimationCurve final {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Keys at (time, value) pairs, with linear tangents: the curve runs straight between them.
    [[nodiscard]] static AnimationCurve Linear(std::initializer_list<std::pair<float, float>> points);

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return m_keys; }
    [[nodiscard]] int Length() const { return static_cast<int>(m_keys.size()); }
    /// The last key; a zero key for a curve without keys.
    [[nodiscard]] Keyframe LastKey() const { return m_keys.empty() ? Keyframe{} : m_keys.back(); }

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace Engine
