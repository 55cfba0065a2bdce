#pragma once
// Reports swipes: at most one horizontal and one vertical event per drag, and clicks.

#include "assets/utils/SerializableEvent.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventTrigger.h"

namespace Varko::Util::UI {

/// Per drag: open → dispatched after the first swipe event; a new drag start reopens. A diagonal
/// drag that passes the threshold on both axes within one drag event reports one horizontal and
/// then one vertical swipe.
class SimpleSwipe : public Engine::Component {
public:
    ENGINE_CLONEABLE(SimpleSwipe)
    void OnCloned(const Engine::CloneMap& map) override { eventTrigger = map.Map(eventTrigger); }

    float dragAmount = 30.0F;  // pixels, set in the scene
    /// Set in the scene; else the one of the same object, else one is added.
    Engine::Ref<Engine::EventTrigger> eventTrigger;
    SerializableEvent<> onDragUp{"onDragUp"};
    SerializableEvent<> onDragDown{"onDragDown"};
    SerializableEvent<> onDragLeft{"onDragLeft"};
    SerializableEvent<> onDragRight{"onDragRight"};
    SerializableEvent<> onClick{"onClick"};

    void OnBeginDrag(const Engine::PointerEventData& data);
    void OnDrag(const Engine::PointerEventData& data);
    void OnClick(const Engine::PointerEventData& data);

protected:
    void Awake() override;
    void Start() override;

private:
    bool dragDispatched = false;
    Engine::Vector2 startPos{};
};

}  // namespace Varko::Util::UI
