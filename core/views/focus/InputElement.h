#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/counters/CounterQuery.h"
#include "core/views/focus/FocusElement.h"
#include "engine/Event.h"
#include "engine/Input.h"

namespace Varko::Focus {

/// A focusable component that turns key presses (the device's back key) into actions while it
/// has focus and its counter condition holds.
///
/// Keys bound with `BindKey` are part of the element's data, as a template's key bindings are:
/// a copy (a template's instance) binds the same handlers to itself; listeners added with
/// `AddKeyAction` are the element's own and are not copied.
class InputElement : public FocusElement {
public:
    /// A bound key's handler: it reaches everything through the element's object it is given.
    using KeyHandler = std::function<void(Engine::GameObject& self)>;

    InputElement() = default;
    InputElement(const InputElement& other);
    InputElement& operator=(const InputElement&) = delete;
    ENGINE_CLONEABLE(InputElement)

    /// Binds `handler` to the key's action, also on every copy made from now on.
    void BindKey(Engine::KeyCode key, KeyHandler handler);

    /// A key and the event raised when it goes down.
    struct KeyAction {
        Engine::KeyCode key = Engine::KeyCode::None;
        Engine::Event<> action;
    };

    /// Adds the listener to the key's action (made at the end of the list when the key has none).
    Engine::SubscriptionId AddKeyAction(Engine::KeyCode key, std::function<void()> listener);
    /// Removes the listener from the key's action; false when the key has no action.
    bool RemoveKeyAction(Engine::KeyCode key, Engine::SubscriptionId listener);
    /// The first action of the key, or null.
    [[nodiscard]] KeyAction* FindKeyAction(Engine::KeyCode key);

    /// The condition under which keys are handled (the empty query, which holds, by default).
    void SetConditions(Core::CounterQuery query) { conditions = std::move(query); }
    [[nodiscard]] const Core::CounterQuery& Conditions() const { return conditions; }

protected:
    void Update() override;

private:
    // Listed by pointer so that a handler adding key actions cannot move an event being raised.
    std::vector<std::unique_ptr<KeyAction>> keyActions;
    std::vector<std::pair<Engine::KeyCode, KeyHandler>> boundKeys;
    Core::CounterQuery conditions;
};

}  // namespace Varko::Focus
