#pragma once
// The badge of the reward boxes: their number, shown while the tutorial does not run.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::VarkoBox {

class VarkoBoxController;

/// The number item "num" is the boxes available; the animator bool "Show" is true while there
/// are some and the tutorial does not run. Redrawn when enabled and on every badge event.
class VarkoBoxNotification final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(VarkoBoxNotification)
    VarkoBoxNotification() = default;
    /// A copy starts without a subscription.
    VarkoBoxNotification(const VarkoBoxNotification& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void Redraw();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> count;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VarkoBoxController* subscribed = nullptr;
    Engine::SubscriptionId notificationId = 0;
};

}  // namespace Varko::VarkoBox
