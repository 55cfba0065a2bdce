#pragma once
// Toggles (on/off switches, optionally in a group where one is on) and sliders.

#include <vector>

#include "engine/ui/ComponentEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    ENGINE_CLONEABLE(Toggle)

    [[nodiscard]] bool IsOn() const { return m_isOn; }
    /// Changes the state and runs the listeners when it changed. Turning on a toggle of a group
    /// turns the others of the group off; turning the last one off is refused when the group does
    /// not allow switching off.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    [[nodiscard]] ComponentEvent<bool>& OnValueChanged() { return m_onValueChanged; }

    [[nodiscard]] ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    /// Simulated press: flips the state while the toggle takes input; answers whether it did.
    bool Click();

    void OnCloned(const CloneMap& map) override;

private:
    void Set(bool value, bool notify);

    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
    ComponentEvent<bool> m_onValueChanged;
};

class ToggleGroup : public Component {
public:
    ENGINE_CLONEABLE(ToggleGroup)

    [[nodiscard]] bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_allowSwitchOff = value; }
    [[nodiscard]] bool AnyTogglesOn() const;
    /// The toggles of the group that are on.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyOn(Toggle& toggle, bool notify);

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

/// A value between a minimum and a maximum, optionally whole numbers only.
class Slider : public Selectable {
public:
    ENGINE_CLONEABLE(Slider)

    [[nodiscard]] float MinValue() const { return m_min; }
    [[nodiscard]] float MaxValue() const { return m_max; }
    /// The value is clamped again to the new range.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);

    [[nodiscard]] float Value() const { return m_value; }
    /// Clamps (and rounds for whole numbers); the listeners run when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 within the range (0 for an empty range).
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float value);
    [[nodiscard]] ComponentEvent<float>& OnValueChanged() { return m_onValueChanged; }

private:
    void Set(float value, bool notify);

    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    ComponentEvent<float> m_onValueChanged;
};

}  // namespace Engine
