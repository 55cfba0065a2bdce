#pragma once
// The dev player's locations: what the dev server tells the client about the location chain.

#include <cstdint>

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemList;
}
namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}

namespace Varko::DevServer {

/// The three locations of `kLocations` (their names in the shared configuration): the first
/// completed (a defence reward due in ten minutes, a location shield on it), the second being
/// built (40 %, progress rewards at 50 % and 100 % ahead), the third locked; their buildings with level tables in their names; the field controller; a world-shield
/// offer priced one shield tool or 20 diamonds. Item ids from 100 on.
struct DevLocations final {
    DevLocations() = delete;

    /// The descriptors, each with the state flags.
    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// The items, timed from `nowMs` on the game clock.
    static void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs);
};

}  // namespace Varko::DevServer
