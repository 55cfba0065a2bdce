#pragma once
// The dev server's mini-tournament: the running one with its contestants, chests and place
// rewards, and (on option) a finished cup waiting for its result windows.

#include <array>
#include <cstdint>
#include <functional>

#include "core/items.pb.h"
#include "tools/devserver/DevMessagesFwd.h"
#include "tools/devserver/DevFeature.h"

namespace google::protobuf {
class Message;
}

namespace Varko::DevServer {

class DevWallet;

/// A scripted peer, no rules: the tokens come from the slot machine's spins; reaching the next
/// chest's tokens sets the item's bit, and the client's Collect on the item answers the chest's
/// notification, pays its coins and clears the bit until the next chest. The cup, once
/// collected, is removed and pays its place's coins. Fresh per log-in; main thread only.
class DevMiniTournament final : public DevFeature {
public:
    using Item = com::brisenkovald::core::protocol::MsgItems::Item;
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    using ApplyAction = com::brisenkovald::core::protocol::MsgItems::ApplyAction;

    static constexpr std::int32_t ItemId = 803;
    static constexpr std::int32_t CupItemId = 806;
    /// The style of both; its bundle is "minitournament/" + the style.
    static constexpr const char* Style = "gold";
    /// Tokens at log-in.
    static constexpr std::int32_t StartTokens = 12;
    struct Chest {
        std::int32_t tokens;
        /// Coins in thousands, as the coins item counts them.
        std::int32_t coins;
    };
    static constexpr std::array<Chest, 2> Chests{{{30, 5}, {60, 15}}};
    /// Coins (thousands) for the first, second and third place.
    static constexpr std::array<std::int32_t, 3> PlaceCoins{50, 20, 10};
    /// The cup's place, from 0: second of three.
    static constexpr std::int32_t CupPlace = 1;

    /// `wallet` (none: nothing is paid) holds the coins its chests and cup pay.
    DevMiniTournament(bool finishedCup, DevWallet* wallet) : finishedCup(finishedCup), wallet(wallet) {}

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// The running mini-tournament, and the finished cup when the server was started with it.
    void AddItems(ItemList& list, std::int64_t nowMs);
    /// The pushed contestants (the player among them) and rewards that follow the initial items.
    static void SendMessages(std::int64_t playerId, const std::function<void(const google::protobuf::Message&)>& send);

    /// A spin won `tokens`: the item, its bit set once the next chest's tokens are reached.
    void AddTokens(std::int32_t tokens, ItemList& answer);
    [[nodiscard]] std::int32_t Tokens() const { return item.num1(); }
    /// Collect on the item (the ready chest) or on the cup. False for any other action.
    bool Answer(const ApplyAction& action, ItemList& answer) override;

private:
    [[nodiscard]] bool ChestReady() const;
    void CollectChest(ItemList& answer);
    void CollectCup(ItemList& answer);

    bool finishedCup;
    DevWallet* wallet;
    bool cupHeld = false;
    Item item;
    /// The chest the next Collect grants.
    std::size_t nextChest = 0;
};

}  // namespace Varko::DevServer
