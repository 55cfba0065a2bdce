#pragma once
// The items a player gathers over a year of play, for measuring the client at that size: buildings
// on several locations, journal entries, achievements and friends. The dev server's `--items N`
// and the whole-client benchmark both add them, so the two measure the same account.

#include <cstdint>

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemList;
}
namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}

namespace BrisenKovald::Peers {

struct LongPlayedAccount {
    /// The first item id; the items take consecutive ids from it (above every fixed id the peers use).
    std::int32_t firstId = 1'000'000;
    /// Buildings go on the location indices 0 .. locations - 1, a few building positions each.
    std::int32_t locations = 3;
    /// The clock the journal entries and friends are dated by (milliseconds).
    std::int64_t nowMs = 0;

    /// The descriptors of the items' types that `list` does not describe yet.
    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list);
    /// Appends `count` items: the thirteen achievements first, then in turn two buildings, two
    /// journal entries and a friend.
    void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int32_t count) const;
};

}  // namespace BrisenKovald::Peers
