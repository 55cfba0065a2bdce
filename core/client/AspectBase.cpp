/*
 * Relays the life events of one mirrored item to its actor and turns player actions into commands
 * for the link. Inject stores the item, the actor and the queue that the other methods depend on.
 * The three hooks pass this aspect on to the actor, and the short ApplyAction overloads build
 * arguments for the ActionArgs form, which appends one send command to the shared queue.
 */
#include "core/client/AspectBase.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "core/client/IActorBase.h"
#include "core/modules/TypeName.h"
#include "engine/Format.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"

namespace Varko::Client {

namespace Server = ::BrisenKovald::Server;
namespace Enums = ::BrisenKovald::Enums;

AspectBase::~AspectBase() = default;

const Server::Item& AspectBase::Item() const {
    if (!item) throw std::logic_error("[AspectBase] Aspect is not bound to an item");
    return *item;
}

std::string AspectBase::ToString() const {
    const std::string aspectName = Framework::TypeName(typeid(*this));
    // An unbound aspect still gives a text, ending in "? #0", where Item() would throw.
    if (!item) return Engine::Format("{0} <- {1} #{2}", aspectName, "?", 0);
    return Engine::Format("{0} <- {1} #{2}", aspectName, Enums::ToString(item->Clazz()), item->Id());
}

void AspectBase::Inject(std::shared_ptr<Server::Item> boundItem, IActorBase& boundActor, CommandBuffer& boundQueue) {
    // The item is co-owned, while the actor and the queue are plain pointers that must outlive
    // their use here.
    item = std::move(boundItem);
    actor = &boundActor;
    commandQueue = &boundQueue;
}

void AspectBase::OnCreate() {
    if (actor != nullptr) actor->OnCreate(this);
}

void AspectBase::OnUpdate() {
    if (actor != nullptr) actor->OnUpdate(this);
}

void AspectBase::OnRemove() {
    if (actor != nullptr) actor->OnRemove(this);
}

void AspectBase::ApplyAction(Enums::ActionChoice choice) { ApplyAction(Server::ActionArgs().WithChoice(choice)); }

void AspectBase::ApplyAction(Enums::ActionChoice choice, std::int32_t arg1) {
    ApplyAction(Server::ActionArgs().WithChoice(choice).WithArg1(arg1));
}

void AspectBase::ApplyAction(Enums::ActionChoice choice, bool flag) {
    ApplyAction(Server::ActionArgs().WithChoice(choice).WithFlag(flag));
}

void AspectBase::ApplyAction(Server::ActionArgs args) {
    // Checked before anything is built, so an unbound aspect throws and queues nothing.
    const Server::Item& bound = Item();
    if (commandQueue == nullptr) throw std::logic_error("[AspectBase] Aspect has no command buffer");
    args.WithWho(bound.Who()).WithItemId(bound.Id());
    auto message = std::make_shared<Server::ActionArgs::Message>(args.ToMessage());
    commandQueue->push_back(Server::ServerCommand_SendMessage{std::move(message)});
}

}  // namespace Varko::Client
