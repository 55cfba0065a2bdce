/*
 * Maps key presses to events and raises them from the per-frame update, gated by focus and the
 * counter condition. Bound handlers are kept in a list of their own beside the listeners made from
 * them, which is what lets a copy bind them again.
 */
#include "core/views/focus/InputElement.h"

#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace Varko::Focus {

InputElement::InputElement(const InputElement& other) : FocusElement(other), conditions(other.conditions) {
    // The listeners themselves cannot be copied, because they capture the original element;
    // binding again captures this one.
    for (const auto& [key, handler] : other.boundKeys) BindKey(key, handler);
}

void InputElement::BindKey(Engine::KeyCode key, KeyHandler handler) {
    // The list takes its copy first, since the next line moves the handler away.
    boundKeys.emplace_back(key, handler);
    (void)AddKeyAction(key, [this, handler = std::move(handler)] { handler(GetGameObject()); });
}

Engine::SubscriptionId InputElement::AddKeyAction(Engine::KeyCode key, std::function<void()> listener) {
    KeyAction* action = FindKeyAction(key);
    if (action == nullptr) {
        keyActions.push_back(std::make_unique<KeyAction>());
        action = keyActions.back().get();
        action->key = key;
    }
    return action->action.Subscribe(std::move(listener));
}

bool InputElement::RemoveKeyAction(Engine::KeyCode key, Engine::SubscriptionId listener) {
    KeyAction* action = FindKeyAction(key);
    if (action == nullptr) return false;
    // The action stays listed even with no listener left, so a later call for this key still
    // returns true.
    action->action.Unsubscribe(listener);
    return true;
}

InputElement::KeyAction* InputElement::FindKeyAction(Engine::KeyCode key) {
    for (const auto& action : keyActions) {
        if (action->key == key) return action.get();
    }
    return nullptr;
}

void InputElement::Update() {
    if (!HasFocus()) return;
    Framework::IViewContext* context = ContextOrNull();
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    // without counters only the empty condition can hold
    const bool holds = counters != nullptr ? counters->Query(conditions) : conditions.IsEmpty();
    if (!holds) return;
    // An index is used because a handler may add actions and make the vector reallocate; the size
    // is read again each round, so an action added here is reached in the same pass.
    for (std::size_t i = 0; i < keyActions.size(); ++i) {
        KeyAction& action = *keyActions[i];
        if (!Engine::Input::GetKeyDown(action.key)) continue;
        Engine::Log::Info("Back button pressed somewhere in " + GetGameObject().Name());
        action.action.Invoke();
    }
}

}  // namespace Varko::Focus
