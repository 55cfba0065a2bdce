/*
 * Walks the active scene tree depth first comparing names: FindByName tries the roots in turn, and
 * FindIn recurses through children until one matches.
 */
#include "engine/scene/ObjectLookup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

GameObject* FindIn(GameObject& object, std::string_view name) {
    // An inactive object ends its whole branch, since its descendants cannot be active either.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (GameObject* child : object.Children()) {
        if (GameObject* found = FindIn(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* ObjectLookup::FindByName(std::string_view name) {
    for (GameObject* root : SceneManager::RootObjects()) {
        if (root->IsDestroyRequested()) continue;
        if (GameObject* found = FindIn(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace Engine
