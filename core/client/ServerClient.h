#pragma once
// The game's single facade over the server link.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/client/ActorBase.h"
#include "core/client/ActorBuilder.h"
#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/client/CommandBuffer.h"
#include "core/client/DummyAspect.h"
#include "core/modules/TypeName.h"
#include "engine/Log.h"
#include "server/facade/ServerEvents.h"
#include "server/items/NullItem.h"
#include "server/network/NetworkTime.h"
#include "server/network/SessionSettings.h"
#include "server/protocol/Enums.h"

namespace Engine {
class IClock;
}
namespace BrisenKovald::Server {
class Server;
class TimeContext;
class ITimeContext;
class IConnection;
}  // namespace BrisenKovald::Server
namespace com::brisenkovald::game::protocol::MsgConfig {
class SharedConfig;
}

namespace Varko::Client {

struct ClientConfig;

/// Owns the server link (`Server`) and the server clock (`TimeContext`) and, once per frame,
/// lets the link run and dispatches its events, in arrival order, to the clock, to the aspects
/// of the items (one per live item, handed to the actor of its item class) and to five ordered
/// handler lists. In the other direction it collects a frame's commands in one buffer, handed to
/// the link at the end of the frame.
///
/// Made once by the game context, before any feature manager; managers register their actors
/// and handlers in their constructors, so registration order is construction order. Lists are
/// never pruned. `ClientTickSystem` calls `Tick` in the initialization group and
/// `ClientFlushSystem` calls `FlushCommandBuffer` in the presentation group.
///
/// Every event is taken out of the buffer before it is dispatched. An exception escaping a
/// handler, actor or aspect is logged as an exception entry (the game's panic observer turns the
/// first one into the panic pop-up) and ends the dispatch of that event only: the remaining
/// events of the frame are dispatched, none twice, and the clock still ticks.
///
/// The client reads its clock (an `Engine::IClock`; tests pass a manual one) once per `Tick` and
/// `WakeUp` and hands that one instant to the link, to the clock events and to the clock. Main
/// thread only.
class ServerClient final {
public:
    using ServerModel = ::BrisenKovald::Server::Server;
    using SharedConfig = ::com::brisenkovald::game::protocol::MsgConfig::SharedConfig;
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    using IServerEvent = ::BrisenKovald::Server::IServerEvent;
    using IServerCommand = ::BrisenKovald::Server::IServerCommand;
    using ItemClass = ::BrisenKovald::Enums::ItemClass;

    using SharedConfigHandler = std::function<void(const SharedConfig&)>;
    /// Receives every client configuration that parsed; never null.
    using ClientConfigHandler = std::function<void(const std::shared_ptr<const ClientConfig>&)>;
    using NotificationHandler = std::function<void(::BrisenKovald::Enums::NotificationType, const ItemNotify&)>;
    using MessageHandler = std::function<void(const google::protobuf::Message&)>;
    using EventHandler = std::function<void(const IServerEvent&)>;

    /// Over the real link, with the session's settings from the client's configuration.
    ServerClient(const ::BrisenKovald::Network::SessionSettings& settings, std::shared_ptr<const Engine::IClock> clock);
    /// Over a link made elsewhere (tests script one).
    ServerClient(std::unique_ptr<ServerModel> server, std::shared_ptr<const Engine::IClock> clock);
    ~ServerClient();
    ServerClient(const ServerClient&) = delete;
    ServerClient& operator=(const ServerClient&) = delete;

    // Per frame
    /// The link runs its commands and its connection, its events are dispatched in order, the
    /// clock ticks.
    void Tick();
    /// Hands the frame's commands, in order, to the link and empties the buffer.
    void FlushCommandBuffer();

    // Commands
    void PushCommand(IServerCommand command);
    /// Empties the buffer without sending anything.
    void DropCommandBuffer();
    /// Drops this frame's commands and the link's own, and disconnects at once.
    void DisconnectNow();
    /// Resume from pause: the link runs, its events are buffered for the next `Tick`, then the
    /// link checks the session with a short ping.
    void WakeUp();

    // Registrations
    /// Registers `actor` (not owned; it outlives the client) for the item class declared on `A`.
    template <typename A>
    void RegisterActor(ActorBase<A>* actor);
    /// Makes a builder, lets `composer` fill it and registers the actor it makes (owned).
    template <typename A>
    void RegisterActor(const std::function<void(ActorBuilder<A>&)>& composer);
    void RegisterSharedConfigHandler(SharedConfigHandler handler);
    void RegisterClientConfigHandler(ClientConfigHandler handler);
    void RegisterNotificationHandler(NotificationHandler handler);
    void RegisterMessageHandler(MessageHandler handler);
    void RegisterEventHandler(EventHandler handler);

    // Queries
    /// An item-less view of the item type's descriptor; none when the server has not described it.
    [[nodiscard]] std::optional<::BrisenKovald::Server::NullItem> GetNullItemOrNull(std::int32_t itemType) const;
    /// The id of the only live aspect whose item has that type; 0 when none or several.
    [[nodiscard]] std::int32_t DebugGetItemIdByTypeIfSingle(std::int32_t itemType) const;
    /// The server clock.
    [[nodiscard]] const ::BrisenKovald::Server::ITimeContext& TimeContext() const;
    /// The live aspect of an item, or null.
    [[nodiscard]] AspectBase* FindAspectOrNull(std::int32_t itemId) const;
    [[nodiscard]] std::size_t AspectCount() const { return aspectMap.size(); }
    [[nodiscard]] const CommandBuffer& PendingCommands() const { return commandBuffer; }
    /// Whether the link has received something its next tick reads (see
    /// `IConnection::ReceivePending`).
    [[nodiscard]] bool ReceivePending() const;

private:
    /// Tests feed events that the link never produces (a duplicate creation) straight into the
    /// buffer.
    friend struct ServerClientTestAccess;

    struct Registration {
        std::string aspectName;
        std::function<std::unique_ptr<AspectBase>()> make;
        IActorBase* actor = nullptr;
        std::unique_ptr<IActorBase> owned;
    };

    template <typename A>
    void RegisterActorOf(IActorBase* actor, std::unique_ptr<IActorBase> owned);
    void AddRegistration(ItemClass clazz, Registration registration);

    [[nodiscard]] ::BrisenKovald::Network::NetworkTime Now() const;
    void DispatchEvent(const IServerEvent& event);
    void DispatchMessage(const std::shared_ptr<const google::protobuf::Message>& message);
    void CreateAspect(const std::shared_ptr<::BrisenKovald::Server::Item>& item);
    void RemoveAspect(std::int32_t itemId);
    void UpdateAspect(std::int32_t itemId);
    void InjectAspectDeps(AspectBase& aspect, std::shared_ptr<::BrisenKovald::Server::Item> item, IActorBase& actor);

    std::shared_ptr<const Engine::IClock> clock;
    std::unique_ptr<ServerModel> server;
    std::unique_ptr<::BrisenKovald::Server::TimeContext> timeContext;
    std::map<ItemClass, Registration> actors;
    DummyActor dummyActor;
    std::deque<IServerEvent> eventBuffer;
    std::vector<SharedConfigHandler> sharedConfigHandlers;
    std::vector<ClientConfigHandler> clientConfigHandlers;
    std::vector<NotificationHandler> notificationHandlers;
    std::vector<MessageHandler> messageHandlers;
    std::vector<EventHandler> eventHandlers;
    std::map<std::int32_t, std::unique_ptr<AspectBase>> aspectMap;
    CommandBuffer commandBuffer;
    ::BrisenKovald::Server::LocalTime frameTime{};  // the instant of the current dispatch
};

// ---- Template definitions ----------------------------------------------------------------------

template <typename A>
void ServerClient::RegisterActor(ActorBase<A>* actor) {
    RegisterActorOf<A>(actor, nullptr);
}

template <typename A>
void ServerClient::RegisterActor(const std::function<void(ActorBuilder<A>&)>& composer) {
    ActorBuilder<A> builder;
    if (composer) composer(builder);
    std::unique_ptr<IActorBase> actor = builder.ToActor();
    IActorBase* raw = actor.get();
    RegisterActorOf<A>(raw, std::move(actor));
}

template <typename A>
void ServerClient::RegisterActorOf(IActorBase* actor, std::unique_ptr<IActorBase> owned) {
    static_assert(std::is_base_of_v<AspectBase, A> && std::is_default_constructible_v<A>,
                  "aspects derive from AspectBase and are made without arguments");
    const std::string aspectName = Framework::TypeName(typeid(A));
    const std::optional<ItemClass> clazz = TryGetAspectItemClass<A>();
    if (!clazz) {
        Engine::Log::Error("[ServerClient] Item class not specified for aspect \"" + aspectName + "\"");
        return;
    }
    if (actor == nullptr) {
        Engine::Log::Error("[ServerClient] Argument is null: actor");
        return;
    }
    Registration registration;
    registration.aspectName = aspectName;
    registration.make = [] { return std::unique_ptr<AspectBase>(std::make_unique<A>()); };
    registration.actor = actor;
    registration.owned = std::move(owned);
    AddRegistration(*clazz, std::move(registration));
}

}  // namespace Varko::Client
