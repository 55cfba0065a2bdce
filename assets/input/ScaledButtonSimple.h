#pragma once
// A button that plays press animations through its animator and reports clicks.

#include "assets/utils/SerializableEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventTrigger.h"

namespace Engine {
class Animator;
}

namespace Varko::Util::UI {

/// Animator triggers "Normal" at start and on pointer up, "Pressed" on pointer down; the click
/// follows the engine's click rules, independent of the animation.
class ScaledButtonSimple : public Engine::Component {
public:
    ENGINE_CLONEABLE(ScaledButtonSimple)

    [[nodiscard]] SerializableEvent<>& OnClick() { return onClick; }
    void SetOnClick(SerializableEvent<> value) { onClick = std::move(value); }

    void OnPointerDownDelegate(const Engine::PointerEventData& data);
    void OnPointerUpDelegate(const Engine::PointerEventData& data);
    void OnPointerClick(const Engine::PointerEventData& data);

protected:
    void Awake() override;
    void Start() override;

private:
    void Trigger(const char* name);

    SerializableEvent<> onClick{"onClick"};
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::EventTrigger> eventTrigger;
};

}  // namespace Varko::Util::UI
