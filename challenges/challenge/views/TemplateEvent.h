#pragma once
// An event a view raises towards its template: the handlers code subscribes, and the bindings the
// template set, which are copied with the view.

#include <functional>
#include <vector>

#include "widgets/KeyedEvent.h"

namespace Engine {
class GameObject;
}

namespace Varko::Challenge::View {

/// Raised with the view's own object: a binding reaches what it changes through that object,
/// never through captured instances, so that a copy of the template drives its own parts.
template <typename... Args>
class TemplateEvent : public Framework::UncopiedEvent<Args...> {
public:
    using Binding = std::function<void(Engine::GameObject& owner, Args...)>;

    void Bind(Binding binding) { bindings.push_back(std::move(binding)); }
    void Raise(Engine::GameObject& owner, Args... args) {
        for (const Binding& binding : bindings) binding(owner, args...);
        this->Invoke(args...);
    }

private:
    std::vector<Binding> bindings;
};

}  // namespace Varko::Challenge::View
