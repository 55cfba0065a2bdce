#pragma once
// `--items N`: the log-in's items of a long-played account besides the dev server's own, to run
// the client at that size (peers/items/LongPlayedAccount, the same items the scale benchmark uses).

#include <cstdint>

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemList;
}
namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}

namespace Varko::DevServer {

struct DevScale final {
    DevScale() = delete;

    /// Adds `count` items (nothing for 0) on the dev server's three locations, and the descriptors
    /// of their types that `descriptors` lacks.
    static void AddItems(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors,
                         com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int32_t count, std::int64_t nowMs);
};

}  // namespace Varko::DevServer
