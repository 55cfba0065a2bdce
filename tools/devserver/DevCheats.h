#pragma once
// The dev server's answer to the developer console: cheats only when started with the option
// for it; a `Spawn` of a resource it holds updates that item. A development aid, not a rule.

#include <cstdint>

#include "core/items.pb.h"

namespace google::protobuf {
class Message;
}

namespace Varko::DevServer {

class DevWallet;

/// Main thread only.
class DevCheats final {
public:
    using Item = com::brisenkovald::core::protocol::MsgItems::Item;
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;

    explicit DevCheats(bool granted) : granted(granted) {}

    [[nodiscard]] bool Granted() const { return granted; }
    /// Logs a `Spawn` or a `Cheat`; a `Spawn` of coins, energy, diamonds or shields from a peer
    /// allowed to cheat adds to that item, which goes into `answer`. Whether the message was one
    /// of the two.
    bool Answer(const google::protobuf::Message& message, DevWallet& wallet, ItemList& answer);

private:
    bool granted;
};

}  // namespace Varko::DevServer
