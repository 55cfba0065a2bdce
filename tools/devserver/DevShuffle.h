#pragma once
// The dev server's shuffle duel: the lobby item and a scripted opponent that plays a duel through,
// from the match to the claim of its result.

#include <array>
#include <cstdint>
#include <vector>

#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

class DevWallet;

/// The duel item (id `ItemId`) in its lobby: 12, 4 and 1 chips in stock (nominals 1, 5 and 25
/// credits), 20 credits to start, a chip purchase of 10 and 2 chips for 5,000 coins or 10
/// diamonds. A start (`Activate` in the lobby) moves the stock into the duel and matches the
/// opponent `OpponentId` after `MatchMs`; the duel starts `StartMs` later. Each of the
/// `Rounds` rounds opens its bets for `TurnMs`; `OpponentBetMs` into it the opponent bets (its
/// activity notification, its ready flag and a chat line: 1, 2 and 5 credits) and the round ends
/// `AfterBetMs` after the player's last bet, or at its time-out: the larger bet in credits wins the
/// pot and 10,000 coins,
/// the round's result goes out, and the next round opens `BetweenRoundsMs` later. After the last round the
/// winner of more rounds earns the super prize (50,000 coins) and the game's result goes out; the
/// claim (`Default`) pays what was earned and returns to the lobby with the chips left. `Default`
/// while matching cancels; `Collect` in a running duel gives it up; in the lobby `Collect` and
/// `Select` buy chips for coins or diamonds; a chat line of the player is answered (while the chat is on). Main thread
/// only.
class DevShuffle final : public DevFeature {
public:
    using Item = ::com::brisenkovald::core::protocol::MsgItems::Item;
    static constexpr std::int32_t ItemId = 805;
    static constexpr std::int64_t OpponentId = 2001;
    static constexpr std::int32_t Rounds = 3;
    static constexpr std::int64_t MatchMs = 2000;
    static constexpr std::int64_t StartMs = 2000;
    /// The pause between two rounds, in which the client plays the round's result.
    static constexpr std::int64_t BetweenRoundsMs = 10000;
    static constexpr std::int64_t TurnMs = 10000;
    static constexpr std::int64_t OpponentBetMs = 1000;
    static constexpr std::int64_t AfterBetMs = 3000;
    /// Coins (thousands) a won round brings, and the super prize.
    static constexpr std::int32_t RoundCoins = 10;
    static constexpr std::int32_t SuperPrizeCoins = 50;

    /// With `chat` false the duel has no chat: the opponent says nothing and the player's lines
    /// are dropped, as a server that disables the chat would.
    explicit DevShuffle(DevWallet& wallet, bool chat = true) : wallet(wallet), chat(chat) {}

    /// The lobby (each log-in starts it again).
    void AddInitialState(ItemList& list) override;
    bool Answer(const ApplyAction& action, ItemList& reply) override;
    /// The opponent's and the clock's moves that are due at the reply's game time.
    void Tick(ItemList& reply) override;

    enum class Phase { Lobby, Matching, Starting, Round, BetweenRounds, Finished };
    [[nodiscard]] Phase CurrentPhase() const { return phase; }
    [[nodiscard]] const Item& State() const { return item; }

private:
    void Send(ItemList& reply);
    void OpenRound(std::int64_t now, ItemList& reply);
    void EndRound(std::int64_t now, ItemList& reply);
    void Finish(std::int32_t reason, ItemList& reply);
    void Chat(std::int32_t message, ItemList& reply);
    bool BuyChips(bool forCoins, ItemList& reply);
    [[nodiscard]] std::int32_t Credits(const std::array<std::int32_t, 3>& chips) const;

    DevWallet& wallet;
    bool chat = true;
    Item item;
    Phase phase = Phase::Lobby;
    std::array<std::int32_t, 3> stock{12, 4, 1};
    std::array<std::int32_t, 3> chips{0, 0, 0};
    std::array<std::int32_t, 3> bet{0, 0, 0};
    std::array<std::int32_t, 3> opponentBet{0, 0, 0};
    std::int32_t betVersion = 0;
    std::int32_t round = 0;
    std::int32_t won = 0;
    std::int32_t lost = 0;
    bool opponentBetPlaced = false;
    std::int64_t nextAt = 0;
    std::int64_t roundStartAt = 0;
    std::int64_t roundEndAt = 0;
    std::int64_t chatAnswerAt = 0;
    std::int32_t chatAnswer = 0;
    std::int32_t superPrize = 0;
    std::vector<std::int32_t> earned;
};

}  // namespace Varko::DevServer
