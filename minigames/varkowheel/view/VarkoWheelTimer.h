#pragma once
// The countdown to the prize wheel's next free roll.

#include <string>

#include "minigames/varkowheel/view/WheelPanelView.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::VarkoWheel::View {

/// The text shows the remaining time of the named timer ("HHMMSS" in the item "timer"); an
/// empty name hides the text. Each time the countdown comes on screen the log tells what it reads.
class VarkoWheelTimer final : public WheelPanelView {
public:
    ENGINE_CLONEABLE(VarkoWheelTimer)
    VarkoWheelTimer() = default;
    VarkoWheelTimer(const VarkoWheelTimer& other) : WheelPanelView(other), timerTextFormat(other.timerTextFormat) {}
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const std::string& TimerId() const { return timerId; }
    void SetTimerId(std::string value);

    Engine::Ref<Framework::TextFormatEntity> timerTextFormat;

protected:
    void Update() override;

private:
    std::string timerId;
    bool invalidState = true;
    bool told = false;
};

}  // namespace Varko::VarkoWheel::View
