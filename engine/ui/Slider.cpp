#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::SetValue(float value) {
    const float held = std::isnan(value) ? m_min : std::clamp(value, m_min, m_max);
    if (held == m_value) return;
    m_value = held;
    onValueChanged.Invoke(m_value);
}

void Slider::SetRange(float minValue, float maxValue) {
    m_min = std::min(minValue, maxValue);
    m_max = std::max(minValue, maxValue);
    SetValue(m_value);
}

}  // namespace Engine
