#pragma once
// The collect minigame's own touch dispatcher: one finger at a time owns the entity it touched.

#include <cstdint>
#include <limits>
#include <set>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Camera;
}

namespace Varko::Collecting::Input {

class ITouchEntity;

/// Each frame: a finger that comes down while no entity is active is hit-tested (the first 2D
/// collider under its world point on `layerMask`); the entity it finds gets `OnPointerDown`, then
/// `OnPointerDrag` every frame while that finger stays down, and `OnPointerUp` when it is lifted.
/// A finger that found nothing, or came down while another finger owned an entity, is not tested
/// again until it is lifted. Without touches the held primary mouse button is the finger
/// `MouseFingerId`.
class TouchManager final : public Engine::Component {
public:
    static constexpr std::int32_t NoFinger = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t MouseFingerId = std::numeric_limits<std::int32_t>::max();

    ENGINE_CLONEABLE(TouchManager)
    TouchManager() = default;
    TouchManager(const TouchManager& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t ActiveFingerId() const { return activeFingerId; }
    [[nodiscard]] ITouchEntity* ActiveEntity() const;

    /// When the template leaves it empty, the main camera is taken at creation.
    Engine::Ref<Engine::Camera> mainCamera;
    std::int32_t layerMask = -1;

protected:
    void Awake() override;
    void Update() override;

private:
    void Process(std::int32_t fingerId, Engine::Vector2 position);
    void HitTest(std::int32_t fingerId, Engine::Vector2 position);

    Engine::Ref<Engine::Component> activeEntity;
    std::int32_t activeFingerId = NoFinger;
    Engine::Vector2 activePosition{};
    std::set<std::int32_t> fingers;
    std::set<std::int32_t> removeFingersId;
};

}  // namespace Varko::Collecting::Input
