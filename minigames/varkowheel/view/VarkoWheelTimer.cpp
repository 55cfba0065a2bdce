#include "minigames/varkowheel/view/VarkoWheelTimer.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"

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
    if (!invalidState) return;
    invalidState = false;
    auto* text = timerTextFormat.Get();
    if (text == nullptr) return;
    text->GetGameObject().SetActive(!timerId.empty());
    if (!timerId.empty()) text->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", timerId, Util::TimerFormat::HHMMSS));
}

}  // namespace Varko::VarkoWheel::View
