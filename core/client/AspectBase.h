#pragma once
// The client's mirror of one server item, and the only way a player action leaves the game.

#include <cstdint>
#include <memory>
#include <string>

#include "core/client/CommandBuffer.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {
class Item;
class ActionArgs;
}  // namespace BrisenKovald::Server

namespace Varko::Client {

class IActorBase;

/// Binds an aspect to its item, its actor and the client's command buffer, once, before
/// `OnCreate`.
class IAspectInject {
public:
    virtual ~IAspectInject() = default;
    virtual void Inject(std::shared_ptr<BrisenKovald::Server::Item> item, IActorBase& actor,
                        CommandBuffer& commandQueue) = 0;
};

/// One aspect per live server item, made by `ServerClient` from the registration of the item's
/// class (or a `DummyAspect` when the class has none).
///
/// Life: bound with `Inject`, entered into the client's aspect map, `OnCreate`; then any number of
/// `OnUpdate` (the same `Item` object, updated in place by the link); then it leaves the map and
/// `OnRemove` runs, after which the client destroys it. Feature aspects add read-only properties
/// computed from the item and may cache values, which they drop in an `OnUpdate` override before
/// calling the base. An override of a hook that still wants the actor told calls the base form,
/// as a rule last. Main thread only.
class AspectBase : public IAspectInject {
public:
    AspectBase() = default;
    ~AspectBase() override;
    AspectBase(const AspectBase&) = delete;
    AspectBase& operator=(const AspectBase&) = delete;

    /// The bound item; throws std::logic_error on an aspect that was never bound.
    [[nodiscard]] const ::BrisenKovald::Server::Item& Item() const;
    [[nodiscard]] bool IsBound() const { return item != nullptr; }

    /// "{aspect class} <- {item class} #{item id}".
    [[nodiscard]] std::string ToString() const;

    void Inject(std::shared_ptr<::BrisenKovald::Server::Item> boundItem, IActorBase& boundActor,
                CommandBuffer& boundQueue) override;

    /// Tells the actor.
    virtual void OnCreate();
    virtual void OnUpdate();
    virtual void OnRemove();

    // Player actions: queued in the command buffer, sent at the next frame's tick. The sender
    // and the item id are always the item's own, whatever the arguments held.
    void ApplyAction(BrisenKovald::Enums::ActionChoice choice);
    void ApplyAction(BrisenKovald::Enums::ActionChoice choice, std::int32_t arg1);
    void ApplyAction(BrisenKovald::Enums::ActionChoice choice, bool flag);
    void ApplyAction(::BrisenKovald::Server::ActionArgs args);

private:
    std::shared_ptr<::BrisenKovald::Server::Item> item;
    IActorBase* actor = nullptr;
    CommandBuffer* commandQueue = nullptr;
};

}  // namespace Varko::Client
