#pragma once
// The HUD counter of the reward boxes that can be opened now.

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class TextLabel;
}

namespace Varko::VarkoBox {

class VarkoBoxController;

/// `counter` is active while boxes can be opened; `counterText` shows their number. Redrawn
/// after every box update while exposed.
class VarkoBoxCounter final : public Util::Components::StateComponent {
public:
    ENGINE_CLONEABLE(VarkoBoxCounter)
    VarkoBoxCounter() = default;
    /// A copy starts without a subscription.
    VarkoBoxCounter(const VarkoBoxCounter& other);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Engine::TextLabel> counterText;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnEnable() override;
    void OnUpdateState() override;

private:
    VarkoBoxController* subscribed = nullptr;
    Engine::SubscriptionId updatedId = 0;
};

}  // namespace Varko::VarkoBox
