#pragma once
// The base of feature controllers that handle every item of one item class.

#include <typeinfo>
#include <type_traits>

#include "core/client/AspectBase.h"
#include "core/client/IActorBase.h"

namespace Varko::Client {

/// An actor over aspects of type `A`. The untyped hooks check that the aspect is an `A` (another
/// type throws std::bad_cast; a null aspect passes as null) and call the typed hooks, which do
/// nothing by default. A feature controller derives from it, overrides the typed hooks it needs
/// and registers itself with `ServerClient::RegisterActor` in its constructor.
template <typename A>
class ActorBase : public IActorBase {
    static_assert(std::is_base_of_v<AspectBase, A>, "actors handle aspects");

public:
    void OnCreate(AspectBase* aspect) final { OnCreate(Cast(aspect)); }
    void OnUpdate(AspectBase* aspect) final { OnUpdate(Cast(aspect)); }
    void OnRemove(AspectBase* aspect) final { OnRemove(Cast(aspect)); }

    virtual void OnCreate(A* /*aspect*/) {}
    virtual void OnUpdate(A* /*aspect*/) {}
    virtual void OnRemove(A* /*aspect*/) {}

private:
    static A* Cast(AspectBase* aspect) {
        if (aspect == nullptr) return nullptr;
        auto* typed = dynamic_cast<A*>(aspect);
        if (typed == nullptr) throw std::bad_cast();
        return typed;
    }
};

/// An actor over every aspect: the untyped hooks are the typed ones, empty by default.
template <>
class ActorBase<AspectBase> : public IActorBase {
public:
    void OnCreate(AspectBase* /*aspect*/) override {}
    void OnUpdate(AspectBase* /*aspect*/) override {}
    void OnRemove(AspectBase* /*aspect*/) override {}
};

}  // namespace Varko::Client
