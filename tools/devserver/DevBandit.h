#pragma once
// The dev server's slot machine: one slot item, and scripted answers to spins.

#include <cstdint>
#include <random>
#include <vector>

#include "core/items.pb.h"

namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}

namespace Varko::DevServer {

/// No real rules: a spin costs one energy per bet unit and is refused ("CantSpend") when the
/// player holds too little; otherwise each reel stops on a position of the strip drawn from a
/// seeded source, and three `Coin` or three `Bag` pay coins times the bet. The slot, energy and
/// coins items are sent again after each spin. Main thread only.
class DevBandit final {
public:
    using Item = com::brisenkovald::core::protocol::MsgItems::Item;
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;

    static constexpr std::int32_t SlotItemId = 30;
    /// A running extra-symbol bonus (diamonds on the reels), new until the client marks it read.
    static constexpr std::int32_t ExtraSymbolItemId = 31;
    /// The strip of the slot machine, as its descriptor text lists it.
    static constexpr const char* Barrel = "Coin,Bag,Attack,Coin,Energy,Raid,Shield,Coin,Bag,Coin,Attack,Coin,Diamond";
    /// Coins (in thousands) per bet unit for three `Coin` and for three `Bag`.
    static constexpr std::int64_t CoinWin = 5;
    static constexpr std::int64_t BagWin = 25;

    /// `energy` and `coins` are the player's items as the initial list carries them.
    DevBandit(Item energy, Item coins, std::uint32_t seed);

    void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const;
    /// The main slot machine's item: price energy × 1, highest bet 10, last bet 1; and the
    /// extra-symbol bonus, 30 minutes from `nowMs`.
    void AddItems(ItemList& list, std::int64_t nowMs);

    /// Adds the spin's answer to `answer` when the action is `Activate` on the slot item, or the
    /// bonus without its new flag for `MarkRead` on the extra-symbol bonus; false for any other
    /// action.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action, ItemList& answer);

    [[nodiscard]] std::int32_t Energy() const { return energy.num1(); }

private:
    [[nodiscard]] Item SlotItem() const;

    Item energy;
    Item coins;
    Item extraSymbol;
    std::int32_t lastBet = 1;
    std::mt19937 random;
    std::vector<std::int32_t> strip;
};

}  // namespace Varko::DevServer
