/*
 * Shows a named timer's countdown and logs its text once per appearance. SetTimerId just stores
 * the name and marks the state invalid; the next Update applies it to the text. The same Update
 * then follows the panel's visibility and rearms the log whenever the panel is hidden.
 */
#include "minigames/varkowheel/view/VarkoWheelTimer.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"

namespace Varko::VarkoWheel::View {

void VarkoWheelTimer::OnCloned(const Engine::CloneMap& map) {
    WheelPanelView::OnCloned(map);
    timerTextFormat = map.Map(timerTextFormat);
}

void VarkoWheelTimer::SetTimerId(std::string value) {
    if (value == timerId) return;
    timerId = std::move(value);
    invalidState = true;
}

void VarkoWheelTimer::Update() {
    auto* text = timerTextFormat.Get();
    // The flag starts out true, so the first Update hides the text even if no name was ever set.
    if (invalidState) {
        invalidState = false;
        if (text == nullptr) return;
        text->GetGameObject().SetActive(!timerId.empty());
        if (!timerId.empty()) text->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", timerId, Util::TimerFormat::HHMMSS));
    }
    // What the countdown reads, told once each time it comes on screen (once its label has it).
    if (!Visibility()) {
        told = false;
        return;
    }
    // While the text is inactive or its label still empty, told stays false and the next frame
    // tries again.
    if (told || text == nullptr || !text->GetGameObject().ActiveInHierarchy()) return;
    const auto* label = text->GetGameObject().GetComponent<Engine::TextLabel>();
    if (label == nullptr || label->Text().empty()) return;
    told = true;
    Engine::Log::InfoF("[VarkoWheelTimer] the countdown shows \"{0}\"", label->Text());
}

}  // namespace Varko::VarkoWheel::View
