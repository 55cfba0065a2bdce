#pragma once

#include "assets/utils/ComingSoonType.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
}

namespace Varko::Util {

/// A button that shows the coming-soon notice of its type: while enabled, a click of the button on
/// its own object opens `PopUpFactory::ShowComingSoonPopup(type)` with no completion action.
class ComingSoonPopupActivator final : public Framework::GameBehaviour {
public:
    ComingSoonPopupActivator() = default;
    /// A copy keeps the type and finds its own button.
    ComingSoonPopupActivator(const ComingSoonPopupActivator& other) : Framework::GameBehaviour(other), type(other.type) {}
    ENGINE_CLONEABLE(ComingSoonPopupActivator)

    ComingSoonType type = ComingSoonType::Cup;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> button;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Util
