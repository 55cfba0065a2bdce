#pragma once
// A button's click bound in a template: the stand-in for the click bindings authored in the
// editor, which are copied with the object when the template is instantiated.

#include <functional>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
}

namespace Varko::Core {

/// While enabled, a click of the button on its own object calls `onClick` with that object. The
/// handler is part of the template's data: it must reach everything through the object it is
/// given, never through captured instances.
class ClickBinding final : public Engine::Component {
public:
    using Handler = std::function<void(Engine::GameObject& self)>;

    ClickBinding() = default;
    explicit ClickBinding(Handler handler) : onClick(std::move(handler)) {}
    /// A copy binds the same handler to its own button.
    ClickBinding(const ClickBinding& other) : Engine::Component(other), onClick(other.onClick) {}
    ENGINE_CLONEABLE(ClickBinding)

    /// Binds a dialog button: the closest dialog above records `state` and hides.
    [[nodiscard]] static Handler DialogButton(std::int32_t state);
    /// Binds to the closest `Owner` above the button (its own object included): `action(owner)`.
    template <typename Owner, typename Action>
    [[nodiscard]] static Handler OnOwner(Action action) {
        return [action](Engine::GameObject& self) {
            if (auto* owner = self.GetComponentInParent<Owner>()) action(*owner);
        };
    }

    Handler onClick;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Core
