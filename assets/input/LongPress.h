#pragma once
// Reports a pointer held down on a UI element for `timeout` seconds, and its release.

#include "assets/utils/SerializableEvent.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventTrigger.h"

namespace Varko::Util::UI {

/// idle → held (pointer down, `timePress` from 0) → long (timeout reached: start, active(true))
/// → idle on pointer up (stop, active(false) only from long). The held time grows in every frame,
/// pressed or not; only a pointer down resets it, so a second down while held changes nothing.
class LongPress : public Engine::Component {
public:
    ENGINE_CLONEABLE(LongPress)

    float timeout = 1.0F;  // seconds, set in the scene
    Engine::Event<> evLongPressStart;
    Engine::Event<> evLongPressStop;
    SerializableEvent<bool> evLongPressIsActive{"evLongPressIsActive"};

    LongPress() = default;
    LongPress(const LongPress& other) : Component(other), timeout(other.timeout), evLongPressIsActive(other.evLongPressIsActive) {}

    void OnDown(const Engine::PointerEventData& data);
    void OnUp(const Engine::PointerEventData& data);
    [[nodiscard]] bool IsDown() const { return isDown; }
    [[nodiscard]] float TimePress() const { return timePress; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::EventTrigger> eventTrigger;
    bool isDown = false;
    float timePress = 0;
};

}  // namespace Varko::Util::UI
