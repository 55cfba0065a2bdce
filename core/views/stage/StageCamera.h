#pragma once

#include <string>
#include <typeinfo>

#include "core/views/framework/ViewEntity.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace Varko::Framework {

/// Keeps the camera on its object at the stage size: its entity carries `FitToStage` and the
/// camera, which `StageCameraSizeSystem` sizes.
class StageCamera : public ViewEntity {
public:
    ENGINE_CLONEABLE(StageCamera)

    static constexpr const char* Tag = "Varko/StageCamera";

    /// The component of type T on the scene object tagged "Varko/StageCamera" (the first one
    /// found); null, with an error entry, when there is no such object or it lacks the component.
    template <typename T>
    [[nodiscard]] static T* StageCameraComponentOrNull() {
        Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
        if (object == nullptr) {
            Engine::Log::Error("[StageCamera] Camera not found");
            return nullptr;
        }
        T* component = object->GetComponent<T>();
        if (component == nullptr) Engine::Log::Error("[StageCamera] Component not found: " + TypeName(typeid(T)));
        return component;
    }

protected:
    void OnCreateEntity() override;

private:
    [[nodiscard]] static std::string TypeName(const std::type_info& type);
};

}  // namespace Varko::Framework
