#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ToggleGroup* Toggle::Group() const { return m_group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->Unregister(*this);
    m_group = group;
    if (group) {
        group->Register(*this);
        if (m_isOn) group->NotifyOn(*this, true);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (value == m_isOn) return;
    ToggleGroup* group = m_group.Get();
    if (!value && group && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1) return;
    m_isOn = value;
    if (value && group) group->NotifyOn(*this, notify);
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

bool Toggle::Click() {
    if (!AcceptsInput()) return false;
    SetIsOn(!m_isOn);
    return true;
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    ToggleGroup* group = map.Map(m_group).Get();
    m_group = nullptr;
    if (group) {
        m_group = group;
        group->Register(*this);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> result;
    for (const auto& ref : m_toggles) {
        if (Toggle* toggle = ref.Get(); toggle && toggle->IsOn()) result.push_back(toggle);
    }
    return result;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = m_allowSwitchOff;
    m_allowSwitchOff = true;
    for (Toggle* toggle : ActiveToggles()) {
        if (notify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    m_allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(m_toggles, [](const Ref<Toggle>& ref) { return !ref; });
    for (const auto& ref : m_toggles) {
        if (ref.Get() == &toggle) return;
    }
    m_toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyOn(Toggle& toggle, bool notify) {
    const bool allow = m_allowSwitchOff;
    m_allowSwitchOff = true;
    for (Toggle* other : ActiveToggles()) {
        if (other == &toggle) continue;
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
    m_allowSwitchOff = allow;
}

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) return;
    m_min = value;
    Set(m_value, true);
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) return;
    m_max = value;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    m_wholeNumbers = value;
    Set(m_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    const float low = std::min(m_min, m_max);
    const float high = std::max(m_min, m_max);
    float clamped = std::clamp(value, low, high);
    if (m_wholeNumbers) clamped = std::round(clamped);
    if (clamped == m_value) return;
    m_value = clamped;
    if (notify) m_onValueChanged.Invoke(m_value);
}

float Slider::NormalizedValue() const {
    if (m_max == m_min) return 0;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0F, 1.0F);
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) return;
    SetValue(m_min + (m_max - m_min) * std::clamp(value, 0.0F, 1.0F));
}

}  // namespace Engine
