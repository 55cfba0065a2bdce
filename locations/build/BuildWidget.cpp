/*
 * Shows a build cost and passes a tap on as a message carrying the slot last set through
 * `OnFieldItemPositionChange`.
 */
#include "locations/build/BuildWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/GameObject.h"

namespace Varko::Locations {

void BuildWidget::OnBuildCostChange(std::int64_t cost) {
    if (auto* label = buildCostLabel.Get()) label->SetFormatItem(Framework::TextFormatItem::FromNumber("cost", cost, 9));
}

void BuildWidget::OnClick() {
    Engine::Log::Info("[BuildWidget] [OnClick]");
    // With `DontRequireReceiver`, a tap that no object up the hierarchy handles is not an error.
    Engine::AnimationEvents::SendMessageUpwards(GetGameObject(), TRIGGER_MESSAGE, fieldItemPos.value,
                                                Engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace Varko::Locations
