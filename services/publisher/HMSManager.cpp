/*
 * Looks up one named scene object and keeps references to two kit components on it. `Init`
 * searches the root objects in order and stops at the first match; later calls ask the reference
 * for its component each time and do nothing when there is none.
 */
#include "services/publisher/HMSManager.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "platform/publisher/HmsKits.h"

namespace Varko::KVOL {

namespace {

// The first active object of that name in the open scenes, depth first.
Engine::GameObject* FindActive(Engine::GameObject& object, std::string_view name) {
    // An inactive object ends the search of its whole branch, even if a child has the right name.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (Engine::GameObject* child : object.Children()) {
        if (Engine::GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void HMSManager::Init() {
    Engine::GameObject* huawei = nullptr;
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        if ((huawei = FindActive(*root, HuaweiObjectName)) != nullptr) break;
    }
    if (huawei == nullptr) {
        // References found by an earlier `Init` stay as they were.
        Engine::Log::Error("[HMSManager][Init]");
        return;
    }
    analyticsManager = huawei->GetComponent<Platform::Publisher::HmsAnalyticsKit>();
    crashManager = huawei->GetComponent<Platform::Publisher::HmsCrashKit>();
    if (auto* crash = crashManager.Get()) crash->EnableCrashCollection(true);
}

void HMSManager::SetUserId(const std::string& userId) {
    if (auto* analytics = analyticsManager.Get()) analytics->SetUserId(userId);
}

void HMSManager::TestCrash() {
    if (auto* crash = crashManager.Get()) crash->TestIt();
}

}  // namespace Varko::KVOL
