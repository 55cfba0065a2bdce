#pragma once
// What the client tells the actor of an item class.

namespace Varko::Client {

class AspectBase;

/// The untyped side of an actor: told when an aspect of its item class is created, updated or
/// removed. An aspect is valid until `OnRemove` returns; actors that keep one drop it there.
class IActorBase {
public:
    virtual ~IActorBase() = default;
    virtual void OnCreate(AspectBase* aspect) = 0;
    virtual void OnUpdate(AspectBase* aspect) = 0;
    virtual void OnRemove(AspectBase* aspect) = 0;
};

}  // namespace Varko::Client
