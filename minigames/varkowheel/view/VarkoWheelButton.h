#pragma once
// A button other screens carry to open the prize wheel while it is active.

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
}

namespace Varko::VarkoWheel::View {

/// The button (a child object) shows only while the wheel item exists and is active; a press
/// asks the controller for the wheel (its hint first).
class VarkoWheelButton final : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(VarkoWheelButton)
    VarkoWheelButton() = default;
    VarkoWheelButton(const VarkoWheelButton& other) : StateComponent(other), button(other.button) {}
    void OnCloned(const Engine::CloneMap& map) override { button = map.Map(button); }

    [[nodiscard]] bool IsVarkoWheelActive() const { return isVarkoWheelActive; }
    void SetVarkoWheelActive(bool value);

    Engine::Ref<Engine::Button> button;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateState() override;

private:
    bool isVarkoWheelActive = false;
    Engine::SubscriptionId clickId = 0;
    Engine::SubscriptionId updateId = 0;
};

}  // namespace Varko::VarkoWheel::View
