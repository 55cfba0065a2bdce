#pragma once
// An event a view raises towards its template: the handlers code subscribes, and the listeners the
// template bound to its parts, which are copied with the view.

#include <utility>

#include "assets/utils/SerializableEvent.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Challenge::View {

/// Code handlers (`Subscribe`) are not copied with the view; the template's bindings are, each
/// bound to a part of the template, so that a copy of the template drives its own parts.
template <typename... Args>
class TemplateEvent : public Framework::UncopiedEvent<Args...> {
public:
    /// `call` on `target` (a member function of `T` or a callable taking `T&`), in every copy on
    /// the target's copy.
    template <typename T, typename F>
    void Bind(T& target, F call) {
        bindings.AddListener(target, std::move(call));
    }
    void Raise(Args... args) {
        bindings.Invoke(args...);
        this->Invoke(args...);
    }

private:
    Util::SerializableEvent<Args...> bindings{"bindings"};
};

}  // namespace Varko::Challenge::View
