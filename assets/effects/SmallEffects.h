#pragma once
// Small scene components of effects: colour-ramp values per renderer, deactivation at start,
// animation events to code, and a container for attached objects.

#include <map>
#include <string>

#include "assets/utils/SerializableEvent.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Varko::Util {

/// Per-renderer material values, kept beside the renderer so renderers that share a material
/// keep their own values (the engine's renderers hold no material properties themselves).
class RendererPropertyBlock : public Engine::Component {
public:
    ENGINE_CLONEABLE(RendererPropertyBlock)
    std::map<std::string, Engine::Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
};

/// Writes "_ColorA", "_ColorB" and "_Power" into the renderer's property block when enabled and
/// when a value is edited.
class ColorRampSimpleProperties : public Engine::Component {
public:
    ENGINE_CLONEABLE(ColorRampSimpleProperties)
    Engine::Color colorA{0, 0, 0, 1};
    Engine::Color colorB{1, 1, 1, 1};
    float power = 1;

    void UpdatePropertyBlock();

protected:
    void OnEnable() override { UpdatePropertyBlock(); }
};

/// Deactivates its object at start, except `editorOnly` objects outside the editor (this build
/// never runs inside the editor, so those stay active).
class AutoDeactivate : public Engine::Component {
public:
    ENGINE_CLONEABLE(AutoDeactivate)
    bool editorOnly = false;

protected:
    void Start() override;
};

/// Animation events to code: code handlers (each subscribed at most once) then scene handlers,
/// each with the component's own object.
class ObjectEventBehaviour : public Engine::Component {
public:
    ENGINE_CLONEABLE(ObjectEventBehaviour)
    using Handler = std::function<void(Engine::GameObject&)>;

    ObjectEventBehaviour() = default;
    /// Code handlers are not copied; scene handlers are.
    ObjectEventBehaviour(const ObjectEventBehaviour& other) : Component(other), sceneObjectEvent(other.sceneObjectEvent) {}

    /// Adding a handler under a key first removes the key's handler.
    void AddObjectEvent(const void* key, Handler handler);
    void RemoveObjectEvent(const void* key);
    void RaiseObjectEvent();

    SerializableEvent<Engine::GameObject&> sceneObjectEvent{"sceneObjectEvent"};

private:
    std::vector<std::pair<const void*, Handler>> objectEvent;
};

/// Keeps attached objects under `attachmentContainer` with their local placement.
class ResourcesShiningEffect : public Engine::Component {
public:
    ENGINE_CLONEABLE(ResourcesShiningEffect)
    Engine::Ref<Engine::GameObject> attachmentContainer;

    void AttachObject(Engine::GameObject* object);
    void OnCloned(const Engine::CloneMap& map) override { attachmentContainer = map.Map(attachmentContainer); }
};

}  // namespace Varko::Util
