#pragma once
// The one object through which the game talks to the game server.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "server/facade/ConnectionStatus.h"
#include "server/facade/IConnection.h"
#include "server/facade/ItemStore.h"
#include "server/facade/LocalTime.h"
#include "server/facade/ServerCommands.h"
#include "server/facade/ServerEvents.h"
#include "server/items/NullItem.h"
#include "server/network/NetworkTime.h"
#include "server/network/SessionSettings.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemList;
}
namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}

namespace BrisenKovald::Server {

class Item;
class ItemDescriptor;

/// The server facade: turns the game's commands into link traffic and the server's messages into
/// ordered events, and keeps the mirror of the server's items and item descriptors.
///
/// Owned by the client core (one per run) and driven once per frame on the main thread:
/// `SubmitCommandBuffer` at the end of a frame, then `Tick` and `PollEvents` at the start of the
/// next. Commands run in order at `Tick`; a send waits at the head of the queue, with everything
/// behind it, while the first connect is in progress, and is dropped with a warning when there is
/// no link. The link's reports arrive inside `Tick` (and `DisconnectNow`) and become events.
///
/// One item list yields, in order: the time event, (initial removals), creations,
/// notifications, removals, updates of the new items, updates of the changed items, (initial items
/// processed), item list processed. An item the same list removes gets no update event. Every record is checked before it changes anything; a record
/// that cannot be applied (no descriptor, or a type that differs from the stored item's) is
/// skipped with an error line, and the rest of the list is applied and reported, so the store and
/// the events always agree.
///
/// The item and descriptor stores live as long as one connected period.
class Server final {
public:
    /// Made over the real keep-alive connection (trace logging off), with the session's key and
    /// wire constants from the client's configuration.
    explicit Server(const Network::SessionSettings& settings);
    /// Made over another link (tests script one).
    explicit Server(std::unique_ptr<IConnection> connection);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Commands and events
    /// Appends one command. A send without a message is an argument error naming "command".
    void SubmitCommand(IServerCommand command);
    /// Appends every command in order; one send without a message makes the whole buffer an
    /// argument error ("Invalid command buffer, one of the commands is null") and nothing is queued.
    void SubmitCommandBuffer(std::span<const IServerCommand> buffer);
    /// Runs the queued commands, then ticks the link; received messages become events in here,
    /// stamped with the instant the link handed them up (on `now.wallTicks`'s clock).
    void Tick(const Network::NetworkTime& now);
    /// Appends every buffered event to `dst` in order and empties the buffer.
    void PollEvents(std::vector<IServerEvent>& dst);
    void DropEvents();
    void DropCommandBuffer();
    /// The application resumed: a keep-alive ping with a short reply deadline.
    void WakeUp(const Network::NetworkTime& now);
    /// Drops the queued commands and, unless disconnected, closes the link at once; the
    /// disconnect handling (and its events) runs inside this call.
    void DisconnectNow();

    // Queries
    [[nodiscard]] ConnectionStatus Status() const { return m_connectionStatus; }
    /// A `NullItem` over the type's descriptor when one has arrived.
    [[nodiscard]] bool TryGetNullItem(std::int32_t itemType, std::optional<NullItem>& value) const;
    [[nodiscard]] const Item* FindItemOrNull(std::int32_t itemId) const;
    [[nodiscard]] std::size_t ItemCount() const { return m_items.Size(); }
    [[nodiscard]] std::size_t PendingCommandCount() const { return m_commandQueue.size(); }
    /// See `IConnection::ReceivePending`.
    [[nodiscard]] bool ReceivePending() const { return m_connection->ReceivePending(); }

private:
    class Handler;
    enum class Step { Done, Wait };

    // Commands
    void ExecuteCommands();
    Step Execute(const ServerCommand_Connect& command);
    Step Execute(const ServerCommand_Disconnect& command);
    Step Execute(const ServerCommand_SendMessage& command);

    // Link reports
    void OnEstablished();
    void OnMessage(std::shared_ptr<google::protobuf::Message> message, LocalTime receiveTime);
    void OnError(Network::ConnectionErrorCode code, const std::string& message);
    void OnDisconnect();

    // Received data
    void ApplyDescriptors(const com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list);
    void ProcessItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, bool initial);
    void CloseLink();

    std::deque<IServerCommand> m_commandQueue;
    std::vector<IServerEvent> m_eventBuffer;
    ConnectionStatus m_connectionStatus = ConnectionStatus::Disconnected;
    std::unique_ptr<IConnection> m_connection;
    std::unique_ptr<Handler> m_handler;
    std::map<std::int32_t, std::shared_ptr<ItemDescriptor>> m_itemDescriptors;  // by item type
    ItemStore m_items;
    // Scratch of ProcessItems, kept for its capacity.
    std::vector<std::shared_ptr<Item>> m_created;
    std::vector<std::int32_t> m_changedIds;
    std::unordered_set<std::int32_t> m_removed;
};

}  // namespace BrisenKovald::Server
