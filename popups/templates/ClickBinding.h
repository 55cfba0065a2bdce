#pragma once
// A button's click bound in a template: the stand-in for the click bindings authored in the
// editor, which are copied with the object when the template is instantiated.

#include <cstdint>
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

    /// A dialog button's handler: the closest dialog above records `state` and hides. A type of
    /// its own, so that a check over the templates can find the buttons that need a dialog.
    struct DialogClose {
        std::int32_t state;
        void operator()(Engine::GameObject& self) const;
    };
    /// Binds a dialog button: the closest dialog above records `state` and hides. On a plain
    /// window it finds no dialog and does nothing; bind `WindowButton` there.
    [[nodiscard]] static Handler DialogButton(std::int32_t state);
    /// Binds a plain window's close or OK button: the closest window above records `state` as its
    /// close status and hides (once: a second press while it hides does nothing).
    [[nodiscard]] static Handler WindowButton(std::int32_t state);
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
