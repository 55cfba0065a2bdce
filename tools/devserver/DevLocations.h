#pragma once
// The dev player's locations: what the dev server tells the client about the location chain.

#include <cstdint>

namespace com::brisenkovald::core::protocol::MsgItems {
class ApplyAction;
class ItemList;
}
namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}

namespace Varko::DevServer {

/// The three locations of `kLocations` (their names in the shared configuration): the first
/// completed (its defence reward waiting, its upgrades priced in diamonds, a location shield on
/// it; taking the reward pays it and starts the next hour, an advert makes it wait again), the second being
/// built (40 %, progress rewards at 50 % and 100 % ahead), the third locked; their buildings with level tables in their names; the field controller; a world-shield
/// offer priced one shield tool or 20 diamonds; the build screen's advert offer of coins, whose
/// collect pays them. Item ids from 100 on.
struct DevLocations final {
    DevLocations() = delete;

    /// The descriptors, each with the state flags.
    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    static constexpr std::int32_t CompletedTownId = 101;
    static constexpr std::int32_t AdvCoinsId = 132;

    /// The items, timed from `nowMs` on the game clock.
    static void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs);
    /// The collect and the advert of the completed location, and the advert offer's collect;
    /// false for any other action.
    static bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                       com::brisenkovald::core::protocol::MsgItems::ItemList& answer, std::int64_t nowMs);
};

}  // namespace Varko::DevServer
