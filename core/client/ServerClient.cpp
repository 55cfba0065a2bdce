/*
 * Moves server events in and player commands out, frame by frame. Tick runs the link, appends its
 * polled events to eventBuffer and dispatches them by type: item events create, update or remove
 * entries of aspectMap, and the others go to the clock or to the handler lists. Aspects receive
 * commandBuffer when they are created, so their actions gather there until FlushCommandBuffer
 * passes them to the link. An actor has to be registered before the creation of its items is
 * dispatched, because the aspect class and the actor are chosen at that point and not looked up
 * again.
 */
#include "core/client/ServerClient.h"

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/client/MessageCast.h"
#include "core/config/ClientConfig.h"
#include "engine/Clock.h"
#include "game/config.pb.h"
#include "server/facade/Server.h"
#include "server/facade/TimeContext.h"
#include "server/items/Item.h"

namespace Varko::Client {

namespace Server = ::BrisenKovald::Server;
namespace Network = ::BrisenKovald::Network;
namespace Enums = ::BrisenKovald::Enums;
using Engine::Log;

ServerClient::ServerClient(const Network::SessionSettings& settings, std::shared_ptr<const Engine::IClock> clock)
    : ServerClient(std::make_unique<ServerModel>(settings), std::move(clock)) {}

ServerClient::ServerClient(std::unique_ptr<ServerModel> server, std::shared_ptr<const Engine::IClock> clock)
    : clock(std::move(clock)), server(std::move(server)) {
    // The parameters hide the members of the same name and have been moved from, so the checks
    // must go through this.
    if (!this->clock) throw std::invalid_argument("clock");
    if (!this->server) throw std::invalid_argument("server");
    // Started at the present instant, so TimeContext() has a clock to return even before the first
    // tick.
    timeContext = std::make_unique<Server::TimeContext>(Server::ToLocalTime(Now()));
}

// Defined here, where Server and TimeContext are complete types, as their unique_ptr members need
// for deletion.
ServerClient::~ServerClient() = default;

// Reads both clocks for one instant; with UTC at 12:00 and a local offset of two hours, the wall
// part is 14:00.
Network::NetworkTime ServerClient::Now() const {
    Network::NetworkTime now;
    now.monotonicSeconds = clock->MonotonicSeconds();
    // The link's wall clock is local time.
    now.wallTicks = clock->UtcTicks() + clock->LocalOffsetTicks();
    return now;
}

// ---- Per frame ---------------------------------------------------------------------------------

bool ServerClient::ReceivePending() const { return server->ReceivePending(); }

void ServerClient::Tick() {
    const Network::NetworkTime now = Now();
    // Set before the dispatch, because the time events are applied against it.
    frameTime = Server::ToLocalTime(now);
    server->Tick(now);

    std::vector<IServerEvent> polled;
    server->PollEvents(polled);
    // Appended behind what WakeUp left in the buffer, so those older events are dispatched first.
    for (auto& event : polled) eventBuffer.push_back(std::move(event));

    // Only the events present now are this frame's; any a handler causes to be buffered (through
    // WakeUp) wait for the next tick.
    const std::size_t count = eventBuffer.size();
    if (count > 0) Log::InfoF("[ServerClient] Dispatching {0} events...", count);
    // The empty check matters if a handler runs Tick itself: with 3 events counted, the nested
    // call takes the remaining 2 during the first dispatch, and this loop stops at i = 1 instead
    // of reading an empty deque.
    for (std::size_t i = 0; i < count && !eventBuffer.empty(); ++i) {
        // Taken out first, so a throwing handler can never make an event run again.
        IServerEvent event = std::move(eventBuffer.front());
        eventBuffer.pop_front();
        try {
            DispatchEvent(event);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }

    // Comes after the events, so a time reset or update received in this frame is applied before
    // the clock ticks.
    timeContext->Tick(frameTime);
}

void ServerClient::FlushCommandBuffer() {
    if (commandBuffer.empty()) return;
    // Emptied before the hand-over: a buffer the link rejects (a send without a message) is
    // dropped once, with the link's exception, instead of failing again in every later frame.
    const std::vector<IServerCommand> commands(commandBuffer.begin(), commandBuffer.end());
    commandBuffer.clear();
    server->SubmitCommandBuffer(commands);
}

// ---- Commands ----------------------------------------------------------------------------------

void ServerClient::PushCommand(IServerCommand command) { commandBuffer.push_back(std::move(command)); }

void ServerClient::DropCommandBuffer() { commandBuffer.clear(); }

void ServerClient::DisconnectNow() {
    // Cleared as well, so the next flush does not hand the link commands from before the
    // disconnect.
    DropCommandBuffer();
    server->DisconnectNow();
}

void ServerClient::WakeUp() {
    const Network::NetworkTime now = Now();
    server->Tick(now);
    std::vector<IServerEvent> polled;
    server->PollEvents(polled);
    // Only buffered, so a handler that calls WakeUp does not set off other handlers inside its own
    // call.
    for (auto& event : polled) eventBuffer.push_back(std::move(event));
    server->WakeUp(now);
}

// ---- Registrations -----------------------------------------------------------------------------

void ServerClient::AddRegistration(ItemClass clazz, Registration registration) {
    // A second registration is refused rather than replacing the first: live aspects may point to
    // the first actor, and an owned actor would be destroyed with its entry.
    if (actors.contains(clazz)) {
        Log::ErrorF("[ServerClient] Duplicate item class \"{0}\"", Enums::ToString(clazz));
        throw std::invalid_argument("An item with the same key has already been added. Key: " + Enums::ToString(clazz));
    }
    actors.emplace(clazz, std::move(registration));
}

void ServerClient::RegisterSharedConfigHandler(SharedConfigHandler handler) {
    // An empty function is ignored here and in the four registrations below, since calling one
    // during a dispatch would throw std::bad_function_call.
    if (handler) sharedConfigHandlers.push_back(std::move(handler));
}

void ServerClient::RegisterClientConfigHandler(ClientConfigHandler handler) {
    if (handler) clientConfigHandlers.push_back(std::move(handler));
}

void ServerClient::RegisterNotificationHandler(NotificationHandler handler) {
    if (handler) notificationHandlers.push_back(std::move(handler));
}

void ServerClient::RegisterMessageHandler(MessageHandler handler) {
    if (handler) messageHandlers.push_back(std::move(handler));
}

void ServerClient::RegisterEventHandler(EventHandler handler) {
    if (handler) eventHandlers.push_back(std::move(handler));
}

// ---- Queries -----------------------------------------------------------------------------------

std::optional<Server::NullItem> ServerClient::GetNullItemOrNull(std::int32_t itemType) const {
    std::optional<Server::NullItem> value;
    if (!server->TryGetNullItem(itemType, value)) return std::nullopt;
    return value;
}

std::int32_t ServerClient::DebugGetItemIdByTypeIfSingle(std::int32_t itemType) const {
    std::int32_t found = 0;
    int count = 0;
    for (const auto& [id, aspect] : aspectMap) {
        if (static_cast<std::int32_t>(aspect->Item().Type()) != itemType) continue;
        found = id;
        // The second match settles the answer: items 7 and 9 of one type give 0, while 7 alone
        // gives 7.
        if (++count > 1) return 0;
    }
    return found;
}

const Server::ITimeContext& ServerClient::TimeContext() const { return *timeContext; }

// The map keeps ownership, so the pointer must not be used after the item's removal.
AspectBase* ServerClient::FindAspectOrNull(std::int32_t itemId) const {
    const auto it = aspectMap.find(itemId);
    return it == aspectMap.end() ? nullptr : it->second.get();
}

// ---- Dispatch ----------------------------------------------------------------------------------

void ServerClient::DispatchEvent(const IServerEvent& event) {
    // The branch is picked at compile time for each event type; a type not named below goes to
    // eventHandlers as the whole event.
    std::visit(
        [this, &event](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, Server::ServerEvent_ResetTime> ||
                          std::is_same_v<T, Server::ServerEvent_UpdateTime>) {
                typed.ApplyTo(*timeContext, frameTime);
            } else if constexpr (std::is_same_v<T, Server::ServerEvent_ItemCreate>) {
                CreateAspect(typed.item);
            } else if constexpr (std::is_same_v<T, Server::ServerEvent_ItemRemove>) {
                RemoveAspect(typed.itemId);
            } else if constexpr (std::is_same_v<T, Server::ServerEvent_ItemUpdate>) {
                UpdateAspect(typed.itemId);
            } else if constexpr (std::is_same_v<T, Server::ServerEvent_Notification>) {
                const auto type = static_cast<Enums::NotificationType>(typed.notification.notification_type());
                // Handlers run in registration order, and one that throws keeps the later ones
                // from seeing this notification. A handler must not register another of its kind
                // from inside the call, as growing the vector invalidates the iteration.
                for (const auto& handler : notificationHandlers) handler(type, typed.notification);
            } else if constexpr (std::is_same_v<T, Server::ServerEvent_Message>) {
                DispatchMessage(typed.message);
            } else {
                for (const auto& handler : eventHandlers) handler(event);
            }
        },
        event);
}

void ServerClient::DispatchMessage(const std::shared_ptr<const google::protobuf::Message>& message) {
    if (!message) return;
    // Owns the copy AsMessage may make, so it has to live until the last use of sharedConfig.
    std::unique_ptr<SharedConfig> copy;
    const SharedConfig* sharedConfig = AsMessage(*message, copy);
    // The general handlers get only messages of other classes; a SharedConfig does not reach them.
    if (sharedConfig == nullptr) {
        for (const auto& handler : messageHandlers) handler(*message);
        return;
    }

    // Run before the embedded JSON is parsed, so these handlers get the message even when that
    // text is malformed.
    for (const auto& handler : sharedConfigHandlers) handler(*sharedConfig);

    std::shared_ptr<const ClientConfig> config;
    try {
        config = std::make_shared<const ClientConfig>(ClientConfig::FromJsonText(sharedConfig->client_config()));
    } catch (const std::exception& exception) {
        // The handlers keep the record they hold (at first the defaults): a later read never
        // meets a missing configuration.
        Log::Error(std::string("[ServerClient] Failed to parse client config\n") + exception.what());
        return;
    }
    // The handlers share one immutable record and may keep it beyond this call.
    for (const auto& handler : clientConfigHandlers) handler(config);
}

void ServerClient::CreateAspect(const std::shared_ptr<Server::Item>& item) {
    if (!item) return;
    const std::int32_t id = item->Id();
    // A repeated creation keeps the first aspect with its item and state, and OnCreate does not
    // run again.
    if (const auto existing = aspectMap.find(id); existing != aspectMap.end()) {
        Log::ErrorF("[ServerClient] Aspect {0} already exists", existing->second->ToString());
        return;
    }

    std::unique_ptr<AspectBase> aspect;
    IActorBase* actor = nullptr;
    const ItemClass clazz = item->Clazz();
    if (const auto registration = actors.find(clazz); registration != actors.end()) {
        aspect = registration->second.make();
        actor = registration->second.actor;
    } else {
        if (clazz != ItemClass::none) {
            Log::ErrorF("[ServerClient] Unexpected ItemClass \"{0}\"", Enums::ToString(clazz));
        } else {
            Log::ErrorF("[ServerClient] Undefined ItemClass in Item \"{0}\"", Enums::ToString(item->Type()));
        }
        aspect = std::make_unique<DummyAspect>();
        actor = &dummyActor;
    }

    InjectAspectDeps(*aspect, item, *actor);
    // Taken before the move; the aspect itself stays where it is on the heap, so the reference
    // remains valid.
    AspectBase& created = *aspect;
    aspectMap.emplace(id, std::move(aspect));
    // Runs last, so the hook can already use the item, queue actions and find the aspect by id. If
    // it throws, the aspect stays in the map and still gets updates.
    created.OnCreate();
}

void ServerClient::RemoveAspect(std::int32_t itemId) {
    // The extracted node owns the aspect and frees it on leaving this function, even when OnRemove
    // throws. Inside the hook, FindAspectOrNull no longer finds the id.
    auto node = aspectMap.extract(itemId);
    if (node.empty()) {
        Log::ErrorF("[ServerClient] Aspect #{0} not found", itemId);
        return;
    }
    // Out of the map first; the aspect lives until its hook has returned.
    node.mapped()->OnRemove();
}

void ServerClient::UpdateAspect(std::int32_t itemId) {
    const auto it = aspectMap.find(itemId);
    if (it == aspectMap.end()) {
        Log::ErrorF("[ServerClient] Aspect #{0} not found", itemId);
        return;
    }
    it->second->OnUpdate();
}

void ServerClient::InjectAspectDeps(AspectBase& aspect, std::shared_ptr<Server::Item> item, IActorBase& actor) {
    // Aspects share this one buffer with PushCommand, so commands go out in the order they were
    // issued, whichever aspect they came from.
    static_cast<IAspectInject&>(aspect).Inject(std::move(item), actor, commandBuffer);
}

}  // namespace Varko::Client
