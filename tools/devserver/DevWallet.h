#pragma once
// The dev player's resources as the dev server holds them: what a price takes from and a reward
// adds to, each change sent as the item's update.

#include <cstdint>
#include <map>

#include "core/items.pb.h"
#include "server/protocol/Enums.h"

namespace Varko::DevServer {

/// Coins count in thousands (the item's num3), every other resource in its num1. Main thread
/// only.
class DevWallet final {
public:
    using Item = com::brisenkovald::core::protocol::MsgItems::Item;
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;

    /// Takes the resource items of the log-in's list (coins, energy, shields, diamonds and the
    /// tools), forgetting the previous log-in's.
    void Keep(const ItemList& initial);
    /// The kept item of the type; null for a type the wallet does not hold.
    [[nodiscard]] Item* Find(BrisenKovald::Enums::ItemType type);
    /// What the player holds of the type (0 for a type the wallet does not hold).
    [[nodiscard]] std::int64_t Count(BrisenKovald::Enums::ItemType type) const;
    /// Takes `count` of the type and adds the item's update to `reply`; false, nothing taken, when
    /// the player holds less (or the wallet does not hold the type).
    bool Pay(BrisenKovald::Enums::ItemType type, std::int64_t count, ItemList& reply);
    /// Adds `count` of the type (kept in range) and the item's update; false, with a log line, for a
    /// type the wallet does not hold.
    bool Grant(BrisenKovald::Enums::ItemType type, std::int64_t count, ItemList& reply);
    /// Grants a packed reward (type and count in one value).
    bool GrantPacked(std::int32_t packed, ItemList& reply);

private:
    std::map<BrisenKovald::Enums::ItemType, Item> items;
};

}  // namespace Varko::DevServer
