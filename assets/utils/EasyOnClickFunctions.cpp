/*
 * Carries out simple scene actions for bound controls. The target handlers fetch the object at the
 * moment of the call and test it for null, so a control may be bound before a target is set;
 * `SetInactive` acts on its own object instead and needs no such test.
 */
#include "assets/utils/EasyOnClickFunctions.h"

#include "engine/scene/GameObject.h"

namespace Varko::Util {

void EasyOnClickFunctions::DestroyTarget() {
    if (Engine::GameObject* object = target.Get()) Engine::Object::Destroy(object);
}

void EasyOnClickFunctions::EnableTarget() {
    if (Engine::GameObject* object = target.Get()) object->SetActive(true);
}

void EasyOnClickFunctions::DisableTarget() {
    if (Engine::GameObject* object = target.Get()) object->SetActive(false);
}

void EasyOnClickFunctions::SwitchTargetActivity() {
    if (Engine::GameObject* object = target.Get()) object->SetActive(!object->ActiveSelf());
}

void SceneObjectExtensions::SetInactive(bool inactive) { GetGameObject().SetActive(!inactive); }

}  // namespace Varko::Util
