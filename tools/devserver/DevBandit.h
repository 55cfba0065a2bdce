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
class DevReels;

/// No real rules: a spin costs one energy per bet unit and is refused ("CantSpend") when the
/// player holds too little; otherwise each reel stops on a position of the strip drawn from a
/// seeded source (or on the scripted reels' next spin, `DevReels`), and its line pays times the
/// bet (`Line`): three `Coin` or three `Bag` coins, two `Bag` or two `Coin` fewer coins, three
/// `Energy` energy, three `Shield` the shields that fit (the rest as spins given back), three `Jackpot` gold bars (which the
/// jackpot counts, `DevJackpot`). The slot item and what the line paid are sent again after each
/// spin. The challenge's machine is the same with coins as its price and tokens as its pay: any
/// three of a kind pays tokens times the bet into the challenge location. With a
/// mini-tournament, each spin of the main machine wins `MiniTournamentTokensPerBet` tokens times
/// the bet. Main thread only.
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
    static constexpr const char* Barrel = "Coin,Bag,Attack,Coin,Energy,Raid,Shield,Coin,Bag,Coin,Attack,Coin,Diamond,Jackpot";
    /// Coins (in thousands) per bet unit for three `Coin` and for three `Bag`.
    static constexpr std::int64_t CoinWin = 5;
    static constexpr std::int64_t BagWin = 25;
    /// Coins (in thousands) per bet unit for two `Coin` and for two `Bag` among the three.
    static constexpr std::int64_t TwoCoinsWin = 1;
    static constexpr std::int64_t TwoBagsWin = 3;
    /// Per bet unit: energy for three `Energy`, gold bars for three `Jackpot`; three `Shield`
    /// win one shield per bet unit.
    static constexpr std::int64_t EnergyWin = 5;
    static constexpr std::int64_t JackpotGoldWin = 50;

    /// What a main machine's line pays at bet 1: the item type and count (coins in thousands);
    /// a count of 0 pays nothing.
    struct Line {
        BrisenKovald::Enums::ItemType type = BrisenKovald::Enums::ItemType::coins;
        std::int64_t count = 0;
    };
    [[nodiscard]] static Line LineOf(const std::int32_t (&reels)[3]);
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
    /// The scripted reels the next spins stop on while any are left (they outlive the machine).
    void SetReels(DevReels* scripted) { reels = scripted; }
    /// The player's shields, which three `Shield` fill up to their most (they outlive the machine).
    void SetShields(Item* held) { shields = held; }

    /// Adds the spin's answer to `answer` when the action is `Activate` on either slot item, or
    /// the bonus without its new flag for `MarkRead` on the extra-symbol bonus; false for any
    /// other action.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action, ItemList& answer) override;

    [[nodiscard]] std::int32_t Energy() const { return energy.num1(); }

private:
    [[nodiscard]] Item SlotItem() const;
    [[nodiscard]] Item ChallengeSlotItem() const;
    void AnswerChallengeSpin(std::int32_t bet, ItemList& answer);
    /// The scripted reels' next spin, else three stops of `strip` drawn from the seeded source.
    void Draw(std::int32_t (&stops)[3]);
    /// Adds `line` × `bet` to the item it pays and that item to `answer`; the count that fitted
    /// (shields stop at their most).
    std::int64_t Pay(Line line, std::int32_t bet, ItemList& answer);

    Item& energy;
    Item& coins;
    Item extraSymbol;
    Item challengeLocation;
    DevMiniTournament* miniTournament = nullptr;
    DevReels* reels = nullptr;
    Item* shields = nullptr;
    std::int32_t challengeNumber = 0;
    std::int32_t lastBet = 1;
    std::int32_t lastChallengeBet = 1;
    std::mt19937 random;
    std::vector<std::int32_t> strip;
};

}  // namespace Varko::DevServer
