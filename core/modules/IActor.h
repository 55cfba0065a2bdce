#pragma once
// Observers: view components that register, while enabled, to be told about data changes by
// interface type.

#include <typeindex>
#include <utility>
#include <vector>

namespace Varko::Framework {

class IActor;

/// One declaration of an observer: the observer interface type, and the observer.
using ActorDeclaration = std::pair<std::type_index, IActor*>;

/// What an observer declares.
class IActorImpl {
public:
    virtual ~IActorImpl() = default;
    /// The (observer interface type, observer) pairs the observer is registered under.
    [[nodiscard]] virtual std::vector<ActorDeclaration> ActorDecl() = 0;
};

/// The marker of an observer. Observer interfaces derive from it virtually, so one view can
/// observe several kinds of data.
class IActor : public virtual IActorImpl {};

}  // namespace Varko::Framework
