#include "server/facade/Server.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "server/facade/NetworkConnection.h"
#include "server/items/Item.h"
#include "server/items/ItemDescriptor.h"
#include "server/network/ConnectionException.h"
#include "server/protocol/DebugText.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {
namespace {

namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using Engine::Log;

// Development builds log the text form of received messages and notifications; release builds
// only their names.
#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// The message as its generated class when it is one. The link hands up generated classes; a
// reflection-only message of the same schema is copied into one.
template <typename T>
T* AsMessage(google::protobuf::Message& message, std::unique_ptr<T>& holder) {
    if (message.GetDescriptor() != T::descriptor()) return nullptr;
    if (auto* typed = dynamic_cast<T*>(&message)) return typed;
    holder = std::make_unique<T>();
    holder->CopyFrom(message);
    return holder.get();
}

std::string TypeName(std::int32_t type) { return Enums::ToString(static_cast<Enums::ItemType>(type)); }
bool IsDefinedType(std::int32_t type) { return Enums::IsDefined(static_cast<Enums::ItemType>(type)); }

/// Writes "[Server] <verb> item "<name>" (#<id>)", the line of every record a list creates or
/// updates, as `Log::InfoF` would, but appended into a buffer kept between records: a list of
/// 100,000 records then spends no time taking a pattern apart for each of them. Main thread only,
/// as the facade is.
void LogRecordLine(std::string_view verb, std::string_view name, std::int32_t id) {
    static std::string line;
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    line.assign("[Server] ");
    line.append(verb).append(" item \"").append(name).append("\" (#");
    line.append(digits, end).push_back(')');
    Log::Info(line);
}

/// Fetches the lines of a received record into the cache: its id and type are read soon.
void PrefetchRecord(const Items::Item& record) {
    const auto* bytes = reinterpret_cast<const char*>(&record);
    for (std::size_t offset = 0; offset < sizeof(Items::Item); offset += 64) __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + sizeof(Items::Item) - 1);
}

bool IsMissingCommand(const IServerCommand& command) {
    const auto* send = std::get_if<ServerCommand_SendMessage>(&command);
    return send != nullptr && send->message == nullptr;
}

}  // namespace

/// Forwards the link's reports to the facade's private handlers.
class Server::Handler final : public IConnectionHandler {
public:
    explicit Handler(Server& server) : m_server(server) {}
    void OnEstablished() override { m_server.OnEstablished(); }
    void OnMessage(std::shared_ptr<google::protobuf::Message> message, LocalTime receiveTime) override {
        m_server.OnMessage(std::move(message), receiveTime);
    }
    void OnError(Network::ConnectionErrorCode code, const std::string& message) override {
        m_server.OnError(code, message);
    }
    void OnDisconnect() override { m_server.OnDisconnect(); }

private:
    Server& m_server;
};

Server::Server(std::unique_ptr<IConnection> connection)
    : m_connection(std::move(connection)), m_handler(std::make_unique<Handler>(*this)) {
    if (!m_connection) throw std::invalid_argument("connection");
    m_connection->Bind(*m_handler);
}

Server::Server(const Network::SessionSettings& settings) : Server(std::make_unique<NetworkConnection>(settings)) {}

Server::~Server() = default;

// Commands and events

void Server::SubmitCommand(IServerCommand command) {
    if (IsMissingCommand(command)) throw std::invalid_argument("command");
    m_commandQueue.push_back(std::move(command));
}

void Server::SubmitCommandBuffer(std::span<const IServerCommand> buffer) {
    if (std::any_of(buffer.begin(), buffer.end(), IsMissingCommand)) {
        throw std::invalid_argument("Invalid command buffer, one of the commands is null");
    }
    m_commandQueue.insert(m_commandQueue.end(), buffer.begin(), buffer.end());
}

void Server::Tick(const Network::NetworkTime& now) {
    ExecuteCommands();
    m_connection->Tick(now);
}

void Server::PollEvents(std::vector<IServerEvent>& dst) {
    // The usual caller polls into an empty vector: the buffers change places, so a large list's
    // events are not moved one by one (the caller's capacity becomes the next buffer).
    if (dst.empty()) {
        dst.swap(m_eventBuffer);
        return;
    }
    dst.insert(dst.end(), std::make_move_iterator(m_eventBuffer.begin()), std::make_move_iterator(m_eventBuffer.end()));
    m_eventBuffer.clear();
}

void Server::DropEvents() { m_eventBuffer.clear(); }

void Server::DropCommandBuffer() { m_commandQueue.clear(); }

void Server::WakeUp(const Network::NetworkTime& now) { m_connection->WakeUp(now); }

void Server::DisconnectNow() {
    Log::Info("[Server] Disconnect now");
    m_commandQueue.clear();
    if (m_connectionStatus != ConnectionStatus::Disconnected) CloseLink();
}

// Queries

bool Server::TryGetNullItem(std::int32_t itemType, std::optional<NullItem>& value) const {
    const auto it = m_itemDescriptors.find(itemType);
    if (it == m_itemDescriptors.end()) {
        value.reset();
        return false;
    }
    value.emplace(it->second);
    return true;
}

const Item* Server::FindItemOrNull(std::int32_t itemId) const { return m_items.FindOrNull(itemId); }

// Commands

void Server::ExecuteCommands() {
    while (!m_commandQueue.empty()) {
        const Step step = std::visit([this](const auto& command) { return Execute(command); }, m_commandQueue.front());
        if (step == Step::Wait) return;
        m_commandQueue.pop_front();
    }
}

Server::Step Server::Execute(const ServerCommand_Connect& command) {
    Log::InfoF("[Server] Connecting to \"{0}:{1}\"", command.addr, command.port);
    if (m_connectionStatus != ConnectionStatus::Disconnected) {
        Log::Error("[Server] Already connected");
        return Step::Done;
    }
    m_connectionStatus = ConnectionStatus::Connecting;
    try {
        m_connection->Connect(command.addr, command.port);
    } catch (const Network::ConnectionException& error) {
        // A link that fails before it starts reports like any other failure, so the status
        // cannot stay Connecting (and block every send behind it) for good.
        OnError(error.Code(), error.what());
    }
    return Step::Done;
}

Server::Step Server::Execute(const ServerCommand_Disconnect&) {
    Log::Info("[Server] Disconnecting");
    if (m_connectionStatus != ConnectionStatus::Connecting && m_connectionStatus != ConnectionStatus::Connected) {
        Log::Error("[Server] Not connected");
        return Step::Done;
    }
    CloseLink();
    return Step::Done;
}

Server::Step Server::Execute(const ServerCommand_SendMessage& command) {
    // The send waits, with everything behind it, until the first connect is established or failed.
    if (m_connectionStatus == ConnectionStatus::Connecting) return Step::Wait;
    const google::protobuf::Message& message = *command.message;
    Log::InfoF("[Server] Sending \"{0}\" {1}", message.GetDescriptor()->name(), Protocol::ToDebugString(message));
    if (m_connectionStatus != ConnectionStatus::Disconnected) {
        m_connection->Send(command.message);
    } else {
        Log::Warning("[Server] Not connected, skipping message");
    }
    return Step::Done;
}

void Server::CloseLink() {
    m_connection->Disconnect();
    // The link reports the close from inside Disconnect; should it not have (no session left),
    // the handling runs here, so the facade never stays attached to a closed link.
    if (m_connectionStatus != ConnectionStatus::Disconnected) OnDisconnect();
}

// Link reports

void Server::OnEstablished() {
    const bool firstConnect = m_connectionStatus == ConnectionStatus::Connecting;
    Log::InfoF("[Server] Established. First connect = {0}", firstConnect ? "True" : "False");
    m_connectionStatus = ConnectionStatus::Connected;
    // A transparent reconnect re-establishes the session without any event.
    if (firstConnect) m_eventBuffer.emplace_back(ServerEvent_Connected{});
}

void Server::OnMessage(std::shared_ptr<google::protobuf::Message> message, LocalTime receiveTime) {
    if (!message) return;
    const std::string& typeName = message->GetDescriptor()->name();
    if (kDevelopmentBuild) {
        Log::InfoF("[Server] Received \"{0}\" {1}", typeName, Protocol::ToDebugString(*message));
    } else {
        Log::InfoF("[Server] Received \"{0}\"", typeName);
    }

    std::unique_ptr<ItemsDesc::ClientItemDescriptorList> descriptorsCopy;
    if (auto* descriptors = AsMessage(*message, descriptorsCopy)) {
        ApplyDescriptors(*descriptors);
        return;
    }
    std::unique_ptr<Items::Initial> initialCopy;
    if (auto* initial = AsMessage(*message, initialCopy)) {
        if (!initial->has_items()) {
            Log::Error("[Server] Initial without items, skipped");
            return;
        }
        Items::ItemList& list = *initial->mutable_items();
        m_eventBuffer.emplace_back(ServerEvent_ResetTime{list.game_time(), list.system_time(), receiveTime});
        ProcessItems(list, true);
        m_eventBuffer.emplace_back(ServerEvent_InitialItemsProcessed{});
        m_eventBuffer.emplace_back(ServerEvent_ItemListProcessed{});
        return;
    }
    std::unique_ptr<Items::ItemList> listCopy;
    if (auto* list = AsMessage(*message, listCopy)) {
        m_eventBuffer.emplace_back(ServerEvent_UpdateTime{list->game_time(), list->system_time(), receiveTime});
        ProcessItems(*list, false);
        m_eventBuffer.emplace_back(ServerEvent_ItemListProcessed{});
        return;
    }
    m_eventBuffer.emplace_back(ServerEvent_Message{std::move(message)});
}

void Server::OnError(Network::ConnectionErrorCode code, const std::string& message) {
    const std::string line = Engine::Format("[Server] {0}: {1}", Network::ToString(code), message);
    if (code > Network::ConnectionErrorCode::ReportThreshold) {
        Log::Warning(line);
    } else {
        Log::Error(line);
    }
    m_eventBuffer.emplace_back(ServerEvent_ConnectionError{code, message});
    OnDisconnect();
}

void Server::OnDisconnect() {
    Log::Info("[Server] Disconnected");
    const ConnectionStatus oldStatus = m_connectionStatus;
    m_connectionStatus = ConnectionStatus::Disconnected;
    // A failed or cancelled first connect had nothing to take down.
    if (oldStatus != ConnectionStatus::Connected) return;
    m_items.ForEach([this](const std::shared_ptr<Item>& item) { m_eventBuffer.emplace_back(ServerEvent_ItemRemove{item->Id()}); });
    m_items.Clear();
    m_itemDescriptors.clear();
    m_eventBuffer.emplace_back(ServerEvent_Disconnected{});
}

// Received data

void Server::ApplyDescriptors(const ItemsDesc::ClientItemDescriptorList& list) {
    for (const ItemsDesc::ClientItemDescriptor& desc : list.descs()) {
        const auto it = m_itemDescriptors.find(desc.type());
        if (it != m_itemDescriptors.end()) {
            if (!IsDefinedType(desc.type())) {
                Log::WarningF("[Server] Updating unknown type \"{0}\" item descriptor", desc.type());
            }
            it->second->Update(desc);
        } else {
            if (!IsDefinedType(desc.type())) {
                Log::WarningF("[Server] Creating unknown type \"{0}\" item descriptor", desc.type());
            }
            m_itemDescriptors.emplace(desc.type(), std::make_shared<ItemDescriptor>(desc));
        }
    }
}

void Server::ProcessItems(Items::ItemList& list, bool initial) {
    // 1. An initial list is the whole state: stored items it lacks are gone.
    if (initial) {
        std::unordered_set<std::int32_t> listed;
        listed.reserve(static_cast<std::size_t>(list.changed_size()));
        for (const Items::Item& record : list.changed()) listed.insert(record.id());
        std::vector<std::shared_ptr<Item>> missing;
        m_items.ForEach([&](const std::shared_ptr<Item>& item) {
            if (!listed.contains(item->Id())) missing.push_back(item);
        });
        for (const auto& item : missing) {
            const std::int32_t id = item->Id();
            Log::InfoF("[Server] Initial, removing \"{0}\" (#{1})", Enums::ToString(item->Type()), id);
            m_items.Remove(id);
            m_eventBuffer.emplace_back(ServerEvent_ItemRemove{id});
        }
    }

    // 2. Apply the records. Each is checked before it changes anything, so a bad record is
    // skipped alone and the events below describe exactly what the store now holds.
    // Scratch kept between lists: a large list then costs no fresh pages or large allocations.
    std::vector<std::shared_ptr<Item>>& created = m_created;
    std::vector<std::int32_t>& changedIds = m_changedIds;
    created.clear();
    changedIds.clear();
    m_eventBuffer.reserve(m_eventBuffer.size() + 2 * std::size_t(list.changed_size()) +
                          std::size_t(list.deleted_size()) + std::size_t(list.notifies_size()) + 2);
    auto& records = *list.mutable_changed();
    const int recordCount = records.size();
    // Records change hands by pointer, which the list's field allows off an arena only; a list
    // on an arena is copied to the heap first (the link never makes one).
    std::unique_ptr<Items::ItemList> heapCopy;
    if (list.GetArena() != nullptr) {
        heapCopy = std::make_unique<Items::ItemList>();
        heapCopy->mutable_changed()->CopyFrom(records);
    }
    auto& owners = heapCopy ? *heapCopy->mutable_changed() : records;
    // The field's own pointers, each replaced in place where a record changes hands.
    const auto slots = owners.pointer_begin();
    // A long list goes to memory three times a record: the record itself (the parse left it
    // anywhere in the heap), its id's bucket and the stored item. Each is fetched some records
    // ahead of its use, the record first, so the misses overlap instead of queueing.
    constexpr int kRecordsAhead = 48;
    constexpr int kBucketsAhead = 24;
    constexpr int kItemsAhead = 12;
    for (int i = 0; i < recordCount; ++i) {
        if (i + kRecordsAhead < recordCount) PrefetchRecord(*slots[i + kRecordsAhead]);
        if (i + kBucketsAhead < recordCount) m_items.PrefetchBucket(slots[i + kBucketsAhead]->id());
        if (i + kItemsAhead < recordCount) m_items.PrefetchItem(slots[i + kItemsAhead]->id());
        const Items::Item& record = *slots[i];
        const std::int32_t id = record.id();
        const std::int32_t type = record.type();
        const auto descriptor = m_itemDescriptors.find(type);
        if (descriptor == m_itemDescriptors.end()) {
            Log::ErrorF("[Server] Item descriptor not found for item \"{0}\" (#{1}), skipped", TypeName(type), id);
            continue;
        }
        if (Item* stored = m_items.FindOrNull(id)) {
            Item& item = *stored;
            if (!item.Accepts(record)) {
                Log::ErrorF("[Server] Item type can not change: item #{0} is \"{1}\", record \"{2}\", skipped", id,
                            Enums::ToString(item.Type()), TypeName(type));
                continue;
            }
            // One name lookup serves both the test and the line.
            if (const char* name = Enums::NameOrNull(static_cast<Enums::ItemType>(type))) {
                LogRecordLine("Updating", name, id);
            } else {
                Log::WarningF("[Server] Updating item with unknown type \"{0}\" (#{1})", type, id);
            }
            item.ExchangeOwned(slots[i]);  // the old record is freed with the list
            changedIds.push_back(id);
        } else {
            if (const char* name = Enums::NameOrNull(static_cast<Enums::ItemType>(type))) {
                LogRecordLine("Creating", name, id);
            } else {
                Log::WarningF("[Server] Creating item with unknown type \"{0}\" (#{1})", type, id);
            }
            // The item takes the record itself; the list keeps an empty one in its place.
            std::unique_ptr<Items::Item> owned(slots[i]);
            slots[i] = new Items::Item();
            auto item = std::make_shared<Item>(list.who(), std::move(owned), descriptor->second);
            m_items.Add(item);
            created.push_back(std::move(item));
        }
    }

    // 3. Creations.
    for (const auto& item : created) m_eventBuffer.emplace_back(ServerEvent_ItemCreate{item});

    // 4. Notifications, handled while the stored items already carry their new records.
    for (Items::ItemNotify& notify : *list.mutable_notifies()) {
        const std::string name = Enums::ToString(static_cast<Enums::NotificationType>(notify.notification_type()));
        if (kDevelopmentBuild) {
            Log::InfoF("[Server] Notification \"{0}\" {1}", name, Protocol::ToDebugString(notify));
        } else {
            Log::InfoF("[Server] Notification \"{0}\"", name);
        }
        m_eventBuffer.emplace_back(ServerEvent_Notification{std::move(notify)});
    }

    // 5. Removals.
    std::unordered_set<std::int32_t>& removed = m_removed;
    removed.clear();
    for (const std::int32_t id : list.deleted()) {
        Item* item = m_items.FindOrNull(id);
        if (item == nullptr) {
            Log::WarningF("[Server] Not found Item #{0} for remove", id);
            continue;
        }
        Log::InfoF("[Server] Removing item \"{0}\" (#{1})", Enums::ToString(item->Type()), id);
        m_items.Remove(id);
        removed.insert(id);
        m_eventBuffer.emplace_back(ServerEvent_ItemRemove{id});
    }

    // 6. and 7. Updates: the new items first, then the changed ones; none for an item the list
    // removed, which is no longer there to update.
    const auto kept = [&removed](std::int32_t id) { return removed.empty() || !removed.contains(id); };
    for (const auto& item : created) {
        if (kept(item->Id())) m_eventBuffer.emplace_back(ServerEvent_ItemUpdate{item->Id()});
    }
    for (const std::int32_t id : changedIds) {
        if (kept(id)) m_eventBuffer.emplace_back(ServerEvent_ItemUpdate{id});
    }
    created.clear();  // the events hold the new items; the scratch does not keep them alive
}

}  // namespace BrisenKovald::Server
