#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/modules/IActor.h"
#include "core/modules/IModule.h"

namespace Varko::Framework {

/// The observer register, a module: observers register under their interface types while they
/// are enabled, and modules broadcast their data changes to them with `ForEach`.
class IActors : public virtual IModule {
public:
    /// Exactly one declaration: (IActors, this module).
    [[nodiscard]] std::vector<ModuleDeclaration> ModuleDecl() override {
        return {ModuleDeclaration(std::type_index(typeid(IActors)), this)};
    }

    /// Every observer registered under the interface type, in registration order (none: empty).
    [[nodiscard]] virtual std::vector<IActor*> Actors(std::type_index type) = 0;
    /// Registers each pair of the observer's `ActorDecl`.
    virtual void RegisterActors(IActorImpl& observer) = 0;
    /// Removes each pair of the observer's `ActorDecl`.
    virtual void UnregisterActors(IActorImpl& observer) = 0;

    /// Every observer registered under T, as a T.
    template <typename T>
    [[nodiscard]] std::vector<T*> Actors() {
        std::vector<T*> result;
        for (IActor* actor : Actors(std::type_index(typeid(T)))) result.push_back(&dynamic_cast<T&>(*actor));
        return result;
    }

    /// Calls the callable with every observer registered under T, in the registry's order. The
    /// list is taken before the first call, so observers may (un)register from inside the call.
    template <typename T, typename Callable>
    void ForEach(Callable&& callable) {
        for (T* actor : Actors<T>()) callable(*actor);
    }
};

}  // namespace Varko::Framework
