#pragma once
// The dev server's slot machine: one slot item, and scripted answers to spins.

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "core/items.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevMessagesFwd.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

class DevMiniTournament;

/// No real rules: a spin costs one energy per bet unit and is refused ("CantSpend") when the
/// player holds too little; otherwise each reel stops on a position of the strip drawn from a
/// seeded source, and three `Coin` or three `Bag` pay coins times the bet. The slot, energy and
/// coins items are sent again after each spin. The challenge's machine is the same with coins as
/// its price and tokens as its pay: any three of a kind pays tokens times the bet into the
/// challenge location. With a mini-tournament, each spin of the main machine wins
/// `MiniTournamentTokensPerBet` tokens times the bet. Main thread only.
class DevBandit final : public DevFeature {
public:
    using Item = com::brisenkovald::core::protocol::MsgItems::Item;
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;

    static constexpr std::int32_t SlotItemId = 30;
    /// A running extra-symbol bonus (diamonds on the reels), new until the client marks it read.
    static constexpr std::int32_t ExtraSymbolItemId = 31;
    /// The challenge's machine (the challenge number in "cid"), its own strip in the item.
    static constexpr std::int32_t ChallengeSlotItemId = 303;
    /// Coins per bet unit, in thousands as the coins item and the price count them.
    static constexpr std::int64_t ChallengeSpinPrice = 1;
    static constexpr std::int32_t ChallengeTokensPerBet = 5;
    /// The strip of the slot machine, as its descriptor text lists it.
    static constexpr const char* Barrel = "Coin,Bag,Attack,Coin,Energy,Raid,Shield,Coin,Bag,Coin,Attack,Coin,Diamond";
    /// Coins (in thousands) per bet unit for three `Coin` and for three `Bag`.
    static constexpr std::int64_t CoinWin = 5;
    static constexpr std::int64_t BagWin = 25;
    static constexpr std::int32_t MiniTournamentTokensPerBet = 2;

    /// `energy` and `coins` are the player's items as the wallet keeps them; they outlive the
    /// machine.
    DevBandit(Item& energy, Item& coins, std::uint32_t seed);

    void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const;
    /// The main slot machine's item: price energy × 1, highest bet 10, last bet 1; and the
    /// extra-symbol bonus, 30 minutes from `nowMs`.
    void AddItems(ItemList& list, std::int64_t nowMs);
    /// The challenge's machine for challenge `number`, whose location item `location` holds the
    /// tokens (as the initial list carries it).
    void AddChallengeMachine(ItemList& list, std::int32_t number, Item location);
    /// The running mini-tournament, whose tokens the spins raise (it outlives the machine).
    void SetMiniTournament(DevMiniTournament* running) { miniTournament = running; }

    /// Adds the spin's answer to `answer` when the action is `Activate` on either slot item, or
    /// the bonus without its new flag for `MarkRead` on the extra-symbol bonus; false for any
    /// other action.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action, ItemList& answer) override;

    [[nodiscard]] std::int32_t Energy() const { return energy.num1(); }

private:
    [[nodiscard]] Item SlotItem() const;
    [[nodiscard]] Item ChallengeSlotItem() const;
    void AnswerChallengeSpin(std::int32_t bet, ItemList& answer);
    /// Three stops of `strip` drawn from the seeded source.
    void Draw(std::int32_t (&reels)[3]);

    Item& energy;
    Item& coins;
    Item extraSymbol;
    Item challengeLocation;
    DevMiniTournament* miniTournament = nullptr;
    std::int32_t challengeNumber = 0;
    std::int32_t lastBet = 1;
    std::int32_t lastChallengeBet = 1;
    std::mt19937 random;
    std::vector<std::int32_t> strip;
};

}  // namespace Varko::DevServer
