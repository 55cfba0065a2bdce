#pragma once
// Small components whose operations are bound to controls in the scenes.

#include "assets/utils/SerializableEvent.h"
#include "engine/scene/Component.h"

namespace Varko::Util {

/// Destroys, shows, hides or toggles one target object; each does nothing without a target.
class EasyOnClickFunctions final : public Engine::Component {
public:
    ENGINE_CLONEABLE(EasyOnClickFunctions)
    void OnCloned(const Engine::CloneMap& map) override { target = map.Map(target); }

    void DestroyTarget();
    void EnableTarget();
    void DisableTarget();
    /// Active becomes inactive and back.
    void SwitchTargetActivity();

    Engine::Ref<Engine::GameObject> target;
};

/// Shows or hides its own scene object.
class SceneObjectExtensions final : public Engine::Component {
public:
    ENGINE_CLONEABLE(SceneObjectExtensions)
    /// True makes the object inactive, false active.
    void SetInactive(bool inactive);
};

/// A reference to another scene object, set in the scenes; no code of the client reads it.
class SceneObjectLink final : public Engine::Component {
public:
    ENGINE_CLONEABLE(SceneObjectLink)
    void OnCloned(const Engine::CloneMap& map) override { linkedObject = map.Map(linkedObject); }

    Engine::Ref<Engine::GameObject> linkedObject;
};

/// Raises its event when a control fires it.
class EventProxy final : public Engine::Component {
public:
    ENGINE_CLONEABLE(EventProxy)
    void Fire() { ev.Invoke(); }

    SerializableEvent<> ev{"ev"};
};

}  // namespace Varko::Util
