#pragma once
// A slider control: a value between a minimum and a maximum that a bar or handle shows.

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// Holds its value clamped to [minValue, maxValue] (a NaN is held as the minimum) and raises
/// `onValueChanged` when the held value changes.
class Slider : public Selectable {
public:
    ENGINE_CLONEABLE(Slider)
    Slider() = default;
    /// A copy starts without subscribers.
    Slider(const Slider& other) : Selectable(other), m_min(other.m_min), m_max(other.m_max), m_value(other.m_value) {}

    [[nodiscard]] float Value() const { return m_value; }
    void SetValue(float value);
    [[nodiscard]] float MinValue() const { return m_min; }
    [[nodiscard]] float MaxValue() const { return m_max; }
    void SetRange(float minValue, float maxValue);

    Event<float> onValueChanged;

private:
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};

}  // namespace Engine
