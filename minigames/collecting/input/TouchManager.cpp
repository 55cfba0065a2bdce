/*
 * Turns the raw touch list into press, drag and release calls on one entity at a time. `Update`
 * keeps the set of fingers that are down, `Process` has a finger hit-tested only when its id is
 * new, and `HitTest` records the owner that `Update` later drags and releases.
 */
#include "minigames/collecting/input/TouchManager.h"

#include "engine/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "minigames/collecting/input/ITouchEntity.h"

namespace Varko::Collecting::Input {

// A copy takes the settings only; held fingers and ownership start empty.
TouchManager::TouchManager(const TouchManager& other)
    : Component(other), mainCamera(other.mainCamera), layerMask(other.layerMask) {}

void TouchManager::OnCloned(const Engine::CloneMap& map) { mainCamera = map.Map(mainCamera); }

ITouchEntity* TouchManager::ActiveEntity() const { return dynamic_cast<ITouchEntity*>(activeEntity.Get()); }

void TouchManager::Awake() {
    if (mainCamera.Get() == nullptr) mainCamera = Engine::Camera::Main();
}

void TouchManager::Update() {
    // Starts with every known finger and strikes out those seen this frame, so the rest were
    // lifted: {1, 2} with only touch 2 leaves {1}.
    removeFingersId = fingers;
    const auto& touches = Engine::Input::Touches();
    if (!touches.empty()) {
        for (const Engine::Touch& touch : touches) {
            Process(touch.fingerId, touch.position);
            removeFingersId.erase(touch.fingerId);
        }
    } else if (Engine::Input::GetMouseButton(0)) {
        Process(MouseFingerId, Engine::Input::MousePosition());
        removeFingersId.erase(MouseFingerId);
    }
    for (const std::int32_t lifted : removeFingersId) fingers.erase(lifted);
    if (activeFingerId == NoFinger) return;
    ITouchEntity* entity = ActiveEntity();
    // Runs after `Process`, so a new owner gets its first drag in the same frame as its press.
    if (fingers.contains(activeFingerId)) {
        if (entity != nullptr) entity->OnPointerDrag(activePosition);
        return;
    }
    // Ownership is cleared before the call, so the handler already sees no active entity.
    activeEntity = nullptr;
    activeFingerId = NoFinger;
    if (entity != nullptr) entity->OnPointerUp(activePosition);
}

void TouchManager::Process(std::int32_t fingerId, Engine::Vector2 position) {
    // The id is recorded even while another finger owns an entity, which is what keeps it from
    // being tested later in the same press.
    if (fingers.insert(fingerId).second) {
        if (activeFingerId == NoFinger) HitTest(fingerId, position);
        return;
    }
    if (fingerId == activeFingerId) activePosition = position;
}

void TouchManager::HitTest(std::int32_t fingerId, Engine::Vector2 position) {
    const Engine::Camera* camera = mainCamera.Get();
    const Engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint({position.x, position.y, 0})
                                                    : Engine::Vector3{position.x, position.y, 0};
    Engine::BoxCollider2D* collider = Engine::Physics2D::OverlapPoint({world.x, world.y}, layerMask);
    if (collider == nullptr) return;
    for (Engine::Component* component : collider->GetGameObject().GetComponents<Engine::Component>()) {
        auto* entity = dynamic_cast<ITouchEntity*>(component);
        if (entity == nullptr) continue;
        activeEntity = component;
        activeFingerId = fingerId;
        activePosition = position;
        entity->OnPointerDown(position);
        return;
    }
}

}  // namespace Varko::Collecting::Input
