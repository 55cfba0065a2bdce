#pragma once
// The events the server facade buffers for the game: the whole way out.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "core/items.pb.h"
#include "server/facade/LocalTime.h"
#include "server/network/ConnectionErrorCode.h"

namespace BrisenKovald::Server {

class Item;
class TimeContext;

/// The link failed.
struct ServerEvent_ConnectionError {
    Network::ConnectionErrorCode code = Network::ConnectionErrorCode::Unknown;
    std::string message;
};

/// The session was established for the first time after a connect command.
struct ServerEvent_Connected {};

/// An established link ended.
struct ServerEvent_Disconnected {};

/// Any received message other than the item messages.
struct ServerEvent_Message {
    std::shared_ptr<const google::protobuf::Message> message;
};

/// Declared for completeness; never produced (descriptors are read on demand).
struct ServerEvent_ItemDescriptor {};

/// A new item entered the store; `item` is the object the store holds, later updated in place.
struct ServerEvent_ItemCreate {
    std::shared_ptr<Item> item;
};

/// An item left the store.
struct ServerEvent_ItemRemove {
    std::int32_t itemId = 0;
};

/// An item's record changed (also raised once for every new item).
struct ServerEvent_ItemUpdate {
    std::int32_t itemId = 0;
};

/// One server notification.
struct ServerEvent_Notification {
    com::brisenkovald::core::protocol::MsgItems::ItemNotify notification;
};

/// The initial item list has been applied.
struct ServerEvent_InitialItemsProcessed {};

/// One item list (initial or not) has been applied.
struct ServerEvent_ItemListProcessed {};

/// Clocks of the initial item list.
struct ServerEvent_ResetTime {
    std::int64_t gameTime = 0;    // ms
    std::int64_t systemTime = 0;  // ms
    LocalTime receiveTimestamp;   // when the connection handed the message up
    /// Resets the context's clocks to these values.
    void ApplyTo(TimeContext& context, LocalTime now) const;
};

/// Clocks of any later item list.
struct ServerEvent_UpdateTime {
    std::int64_t gameTime = 0;    // ms
    std::int64_t systemTime = 0;  // ms
    LocalTime receiveTimestamp;
    /// Feeds the context's clocks with these values.
    void ApplyTo(TimeContext& context, LocalTime now) const;
};

/// One event, copied into and out of the facade's buffer.
using IServerEvent =
    std::variant<ServerEvent_ConnectionError, ServerEvent_Connected, ServerEvent_Disconnected, ServerEvent_Message,
                 ServerEvent_ItemDescriptor, ServerEvent_ItemCreate, ServerEvent_ItemRemove, ServerEvent_ItemUpdate,
                 ServerEvent_Notification, ServerEvent_InitialItemsProcessed, ServerEvent_ItemListProcessed,
                 ServerEvent_ResetTime, ServerEvent_UpdateTime>;

}  // namespace BrisenKovald::Server
