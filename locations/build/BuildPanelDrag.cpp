/*
 * Turns the end of a drag into one call on the nearest `BuildPanel` above this object. `Awake`
 * hooks the handler into an event trigger, adding one if absent, and without a panel the drag is
 * dropped.
 */
#include "locations/build/BuildPanelDrag.h"

#include "engine/scene/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "locations/build/BuildPanel.h"

namespace Varko::Locations {

void BuildPanelDrag::Awake() {
    auto* trigger = GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) trigger = GetGameObject().AddComponent<Engine::EventTrigger>();
    Engine::Ref<BuildPanelDrag> self(this);
    trigger->AddEntry({Engine::EventTriggerType::EndDrag, [self](const Engine::PointerEventData& data) {
                           if (BuildPanelDrag* drag = self.Get()) drag->OnEndDrag(data);
                       }});
}

void BuildPanelDrag::OnEndDrag(const Engine::PointerEventData& data) {
    BuildPanel* panel = GetGameObject().GetComponentInParent<BuildPanel>();
    if (panel == nullptr) return;
    // Pressed at y 100 and released at 130 gives 30, so up; released at 85 gives -15, so nothing.
    const float swipe = data.position.y - data.pressPosition.y;
    if (swipe > MIN_SWIPE) {
        panel->OnDragUp();
    } else if (swipe < -MIN_SWIPE) {
        panel->OnDragDown();
    }
}

}  // namespace Varko::Locations
