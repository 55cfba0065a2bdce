/*
 * Runs the duel as a state machine in the phase field: player actions move it through Answer, and
 * time moves it through Tick, which compares the reply's game time with stored deadlines. Chips go
 * from the stock into the duel at a start and come back at a cancel or a claim, so lobby purchases
 * and running bets work on separate counts. Send rebuilds the whole item from the fields and
 * appends it to the reply, so a field has to be changed before Send for the client to see it.
 * Winnings collect in the duel's own fields and reach the wallet at the claim.
 */
#include "tools/devserver/DevShuffle.h"

#include <algorithm>

#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemStates;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Enums::ShuffleFinishReason;
using Records::NamedInt;
using Records::NamedLong;
using Records::Packed;

namespace {

// Index i means the same kind of chip here, in the purchase counts, the opponent's bets and the
// stock, chips and bet arrays.
constexpr std::array<std::int32_t, 3> kNominals{1, 5, 25};
// The limit holds for each kind of chip separately, not for their sum or their credits.
constexpr std::int32_t kChipMax = 30;
constexpr std::int32_t kMinCredits = 20;
// One purchase is worth 10 × 1 + 2 × 5 = 20 credits, exactly the minimum for a start, so it is
// enough even from an empty stock.
constexpr std::array<std::int32_t, 3> kChipsToBuy{10, 2, 0};
constexpr std::int32_t kChipsPriceCoins = 5;  // thousands
constexpr std::int32_t kChipsPriceDiamonds = 10;
/// The opponent's bet in each round.
constexpr std::array<std::array<std::int32_t, 3>, DevShuffle::Rounds> kOpponentBets{{{1, 0, 0}, {2, 0, 0}, {0, 1, 0}}};

// The item id is preset to the duel's; a purchase and the super prize overwrite it with the price
// or the packed prize. The returned reference points into the reply, so callers fill in the
// remaining arguments there.
auto& Notify(DevShuffle::ItemList& reply, NotificationType type) {
    auto& notify = *reply.add_notifies();
    notify.set_notification_type(static_cast<std::int32_t>(type));
    notify.set_item(DevShuffle::ItemId);
    return notify;
}

void Flag(DevShuffle::Item& item, const char* id, bool value) {
    auto* flag = item.add_flag();
    flag->set_id(id);
    flag->set_value(value);
}

}  // namespace

// Weighs counts by nominal: {12, 4, 1} gives 12 + 20 + 25 = 57 credits. Bets are compared by this
// sum, so {5, 0, 0} and {0, 1, 0} are equal.
std::int32_t DevShuffle::Credits(const std::array<std::int32_t, 3>& counts) const {
    std::int32_t credits = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) credits += counts[i] * kNominals[i];
    return credits;
}

// Drops whatever duel was running, its unclaimed rewards included. Zero in chatAnswerAt means no
// answer is pending, and zero in superPrize means none is earned.
void DevShuffle::AddInitialState(ItemList& list) {
    phase = Phase::Lobby;
    stock = {12, 4, 1};
    chips = bet = opponentBet = {0, 0, 0};
    betVersion = round = won = lost = 0;
    opponentBetPlaced = false;
    nextAt = roundStartAt = roundEndAt = chatAnswerAt = 0;
    superPrize = 0;
    earned.clear();
    Send(list);
}

void DevShuffle::Send(ItemList& reply) {
    // Indexed by the numeric value of Phase, so the order here must follow the enum; a phase added
    // or moved there needs the same change here.
    static constexpr ItemStates kStates[] = {ItemStates::ShuffleFSM_disabled,     ItemStates::ShuffleFSM_matching,
                                             ItemStates::ShuffleFSM_waitGameStart,  ItemStates::ShuffleFSM_gameRound,
                                             ItemStates::ShuffleFSM_waitRoundStart, ItemStates::ShuffleFSM_gameFinished};
    // The item is a member that is reused, and flags and rewards are appended to it; without the
    // clear, each send would repeat those of the sends before.
    item.Clear();
    item.set_id(ItemId);
    item.set_type(static_cast<std::int32_t>(ItemType::shuffle));
    item.set_state(static_cast<std::int32_t>(kStates[static_cast<int>(phase)]));
    // The opponent's id and duel record stay hidden until matching has found one.
    const bool opponent = phase != Phase::Lobby && phase != Phase::Matching;
    item.set_num3(opponent ? OpponentId : 0);
    const char* stockKeys[] = {"StockedChips1", "StockedChips2", "StockedChips3"};
    const char* chipKeys[] = {"Chip1", "Chip2", "Chip3"};
    const char* betKeys[] = {"Bet1", "Bet2", "Bet3"};
    const char* buyKeys[] = {"AvailableChips1ToBuy", "AvailableChips2ToBuy", "AvailableChips3ToBuy"};
    for (std::size_t i = 0; i < 3; ++i) {
        NamedInt(item, stockKeys[i], stock[i]);
        NamedInt(item, chipKeys[i], chips[i]);
        NamedInt(item, betKeys[i], bet[i]);
        NamedInt(item, buyKeys[i], kChipsToBuy[i]);
    }
    NamedInt(item, "BetVersion", betVersion);
    NamedInt(item, "ChipMaxNum", kChipMax);
    NamedInt(item, "MinCreditsToStartGame", kMinCredits);
    NamedInt(item, "InitialBetInCredits", 5);
    NamedInt(item, "TotalRoundsNum", Rounds);
    NamedInt(item, "RoundIndex", round);
    NamedInt(item, "MyScore", won);
    NamedInt(item, "EnemyScore", lost);
    NamedInt(item, "ChipsPriceInCoins", kChipsPriceCoins);
    NamedInt(item, "ChipsPriceInDiamonds", kChipsPriceDiamonds);
    NamedInt(item, "SuperPrize", Packed(ItemType::coins, SuperPrizeCoins));
    NamedInt(item, "RewardsNum", 1);
    if (opponent) {
        NamedInt(item, "EnemyDuelsPlayedNum", 14);
        NamedInt(item, "EnemyDuelsWonNum", 9);
    }
    if (superPrize != 0) NamedInt(item, "EarnedSuperPrize", superPrize);
    // A bet of zero credits does not count as ready, so resetting the bet takes the flag away
    // again.
    Flag(item, "MeReady", phase == Phase::Round && Credits(bet) > 0);
    Flag(item, "EnemyReady", phase == Phase::Round && opponentBetPlaced);
    // nextAt is when matching ends, so subtracting the matching time gives back the moment it
    // began.
    if (phase == Phase::Matching) NamedLong(item, "timeFrom", nextAt - MatchMs);
    if (phase == Phase::Starting || phase == Phase::BetweenRounds) {
        NamedLong(item, "timeTo", nextAt);
        NamedLong(item, "duration", phase == Phase::Starting ? StartMs : BetweenRoundsMs);
    } else if (phase == Phase::Round) {
        // This is the round's latest possible end. The earlier end that a bet brings about is kept
        // in roundEndAt and is not sent.
        NamedLong(item, "timeTo", roundStartAt + TurnMs);
        NamedLong(item, "duration", TurnMs);
    }
    for (const std::int32_t reward : earned) item.add_nums(reward);
    *reply.add_changed() = item;
}

// Claims each action on the duel's item. A break leads to the Send at the end, so a refused or
// untimely start, bet or claim is answered with the unchanged state; chat lines and unknown
// choices return without sending the item.
bool DevShuffle::Answer(const ApplyAction& action, ItemList& reply) {
    if (action.item() != ItemId) return false;
    const std::int64_t now = reply.game_time();
    const auto choice = static_cast<ActionChoice>(action.choice());
    switch (choice) {
        case ActionChoice::Activate:
            if (phase == Phase::Lobby) {
                if (Credits(stock) < kMinCredits) {
                    Notify(reply, NotificationType::ShuffleNoChips);
                    Engine::Log::InfoF("[DevServer] [Shuffle] {0} credits in stock, {1} needed: no duel", Credits(stock), kMinCredits);
                    break;
                }
                // The whole stock is staked, and emptying it keeps the same chips from being
                // counted twice when they return.
                chips = stock;
                stock = {0, 0, 0};
                won = lost = round = 0;
                earned.clear();
                superPrize = 0;
                phase = Phase::Matching;
                nextAt = now + MatchMs;
                Engine::Log::InfoF("[DevServer] [Shuffle] matching: {0} credits in the duel", Credits(chips));
            } else if (phase == Phase::Round) {
                // A whole bet (chips of each kind, then its version), or no arguments: the bet reset.
                std::array<std::int32_t, 3> wanted{0, 0, 0};
                if (action.args_size() >= 4) {
                    for (int i = 0; i < 3; ++i) wanted[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(action.args(i));
                }
                bool valid = true;
                // A bet replaces the previous one instead of adding to it. Chips stay undiminished
                // until the round ends, so each new bet is checked against the full holding.
                for (std::size_t i = 0; i < 3; ++i) valid = valid && wanted[i] >= 0 && wanted[i] <= chips[i];
                if (!valid) {
                    Engine::Log::Warning("[DevServer] [Shuffle] a bet beyond the player's chips is refused");
                    break;
                }
                bet = wanted;
                if (action.args_size() >= 4) betVersion = static_cast<std::int32_t>(action.args(3));
                // The round ends a moment after the last bet, once the opponent has bet too.
                roundEndAt = std::min(roundStartAt + TurnMs, std::max(now + AfterBetMs, roundStartAt + OpponentBetMs + AfterBetMs));
                Engine::Log::InfoF("[DevServer] [Shuffle] the player bets {0},{1},{2} ({3} credits), version {4}", bet[0], bet[1], bet[2],
                                   Credits(bet), betVersion);
            }
            break;
        case ActionChoice::Default:
            if (phase == Phase::Matching) {
                // Plain assignment loses nothing: the stock was emptied at the start, and chips
                // can be bought in the lobby alone.
                stock = chips;
                chips = {0, 0, 0};
                phase = Phase::Lobby;
                Engine::Log::Info("[DevServer] [Shuffle] matching cancelled");
            } else if (phase == Phase::Finished) {
                for (const std::int32_t reward : earned) wallet.GrantPacked(reward, reply);
                if (superPrize != 0) wallet.GrantPacked(superPrize, reply);
                Engine::Log::InfoF("[DevServer] [Shuffle] the result is claimed: {0} round rewards{1}", earned.size(),
                                   superPrize != 0 ? " and the super prize" : "");
                // Chips has been settled by the finished rounds, so this returns what the player
                // has left, at most 30 of a kind.
                for (std::size_t i = 0; i < 3; ++i) stock[i] = std::min(kChipMax, stock[i] + chips[i]);
                chips = bet = opponentBet = {0, 0, 0};
                earned.clear();
                superPrize = 0;
                round = 0;
                phase = Phase::Lobby;
            }
            break;
        case ActionChoice::Collect:
            if (phase == Phase::Lobby) return BuyChips(true, reply);
            if (phase == Phase::Starting || phase == Phase::Round || phase == Phase::BetweenRounds) {
                // Raises the losses above the wins so that Finish cannot award the super prize: a
                // player leading 2:0 ends at 2:3. Rewards of rounds already won stay in earned for
                // the claim.
                lost = std::max(lost, won + 1);
                Engine::Log::Info("[DevServer] [Shuffle] the player gives the duel up");
                Finish(static_cast<std::int32_t>(ShuffleFinishReason::RefuseToPlay), reply);
                return true;
            }
            break;
        case ActionChoice::Select:
            if (phase == Phase::Lobby) return BuyChips(false, reply);
            break;
        case ActionChoice::BuyAndActivate:
            if (!chat) {
                Engine::Log::Info("[DevServer] [Shuffle] the chat is off: the player's line is dropped");
                return true;
            }
            Engine::Log::InfoF("[DevServer] [Shuffle] the player says {0} of set {1}", action.arg1(), action.arg2());
            // There is one pending answer; another line within the second replaces it and restarts
            // the wait. Tick sends it.
            chatAnswerAt = now + 1000;
            chatAnswer = (action.arg1() + 1) % 3;
            return true;
        default:
            return true;
    }
    Send(reply);
    return true;
}

bool DevShuffle::BuyChips(bool forCoins, ItemList& reply) {
    const ItemType currency = forCoins ? ItemType::coins : ItemType::diamonds;
    const std::int32_t price = forCoins ? kChipsPriceCoins : kChipsPriceDiamonds;
    // Payment comes first, so a refusal leaves the stock untouched and still sends the item.
    if (!wallet.Pay(currency, price, reply)) {
        Notify(reply, forCoins ? NotificationType::ShuffleNoMoney : NotificationType::ShuffleNoDiamonds);
        Engine::Log::InfoF("[DevServer] [Shuffle] chips cost {0} {1}: refused", price, BrisenKovald::Enums::ToString(currency));
        Send(reply);
        return true;
    }
    // Each kind is capped on its own: a stock of {25, 4, 1} becomes {30, 6, 1}.
    for (std::size_t i = 0; i < 3; ++i) stock[i] = std::min(kChipMax, stock[i] + kChipsToBuy[i]);
    auto& converted = Notify(reply, forCoins ? NotificationType::ShuffleConvertCoinsToChips : NotificationType::ShuffleConvertDiamondsToChips);
    converted.set_item(price);
    converted.set_arg1(kChipsToBuy[0]);
    converted.set_arg2(kChipsToBuy[1]);
    converted.set_arg3(kChipsToBuy[2]);
    Engine::Log::InfoF("[DevServer] [Shuffle] chips bought for {0} {1}", price, BrisenKovald::Enums::ToString(currency));
    Send(reply);
    return true;
}

void DevShuffle::OpenRound(std::int64_t now, ItemList& reply) {
    // Rounds count from 1 while a duel runs; the opponent's bet table is read at round - 1.
    ++round;
    phase = Phase::Round;
    // Each round's bets count their versions from 0, as the client's bet sender does.
    bet = opponentBet = {0, 0, 0};
    betVersion = 0;
    opponentBetPlaced = false;
    roundStartAt = now;
    roundEndAt = now + TurnMs;
    Engine::Log::InfoF("[DevServer] [Shuffle] round {0} of {1}: bets are open", round, Rounds);
    Send(reply);
}

void DevShuffle::Chat(std::int32_t message, ItemList& reply) {
    if (!chat) return;
    auto& line = Notify(reply, NotificationType::ShuffleChatMessage);
    line.set_arg1(message);
    line.set_arg2(0);
    line.set_arg5(OpponentId);
    Engine::Log::InfoF("[DevServer] [Shuffle] the opponent says {0}", message);
}

void DevShuffle::EndRound(std::int64_t now, ItemList& reply) {
    const std::int32_t own = Credits(bet);
    const std::int32_t theirs = Credits(opponentBet);
    const bool win = own > theirs;
    const bool draw = own == theirs;
    for (std::size_t i = 0; i < 3; ++i) {
        // The stake is taken off first, then a win returns it with the opponent's chips and a draw
        // returns it alone. Holding 12 and betting 2 against 1 leaves 13 after a win; a loss would
        // leave 10.
        chips[i] -= bet[i];
        if (win) chips[i] = std::min(kChipMax, chips[i] + bet[i] + opponentBet[i]);
        if (draw) chips[i] += bet[i];
    }
    if (win) ++won;
    // A draw raises neither score, so a duel can end level, which Finish treats as not won.
    if (!win && !draw) ++lost;
    std::vector<std::int32_t> rewards;
    if (win) rewards.push_back(Packed(ItemType::coins, RoundCoins));
    earned.insert(earned.end(), rewards.begin(), rewards.end());
    auto& result = Notify(reply, NotificationType::ShuffleRoundResult);
    result.set_flag1(win);
    result.set_flag2(draw);
    // The arguments are three own counts, three opposing counts, then the rewards; arg1 gives the
    // number of rewards at the tail.
    for (const std::int32_t count : bet) result.add_args(count);
    for (const std::int32_t count : opponentBet) result.add_args(count);
    for (const std::int32_t reward : rewards) result.add_args(reward);
    result.set_arg1(static_cast<std::int32_t>(rewards.size()));
    result.set_arg2(win ? 100 : 0);
    Engine::Log::InfoF("[DevServer] [Shuffle] round {0}: {1} credits against {2}: {3} ({4}:{5})", round, own, theirs,
                       win ? "won" : draw ? "draw" : "lost", won, lost);
    bet = opponentBet = {0, 0, 0};
    // Checked before the chips, so losing the last chip in the final round still reports that all
    // rounds were played.
    if (round >= Rounds) {
        Finish(static_cast<std::int32_t>(ShuffleFinishReason::AllRounds), reply);
        return;
    }
    if (Credits(chips) == 0) {
        Finish(static_cast<std::int32_t>(ShuffleFinishReason::NoChips), reply);
        return;
    }
    phase = Phase::BetweenRounds;
    nextAt = now + BetweenRoundsMs;
    Send(reply);
}

void DevShuffle::Finish(std::int32_t reason, ItemList& reply) {
    const bool win = won > lost;
    phase = Phase::Finished;
    if (win) {
        // Stored before Send so the item shows it; the wallet is credited at the claim.
        superPrize = Packed(ItemType::coins, SuperPrizeCoins);
        auto& prize = Notify(reply, NotificationType::ShuffleSuperPrizeReceived);
        prize.set_item(superPrize);
    }
    auto& complete = Notify(reply, NotificationType::ShuffleGameComplete);
    complete.set_arg1(reason);
    complete.set_flag1(win);
    Engine::Log::InfoF("[DevServer] [Shuffle] the duel is over ({0}:{1}, reason {2}): {3}{4}", won, lost, reason, win ? "won" : "lost",
                       win ? ", the super prize is earned" : "");
    Send(reply);
}

void DevShuffle::Tick(ItemList& reply) {
    const std::int64_t now = reply.game_time();
    if (chatAnswerAt != 0 && now >= chatAnswerAt) {
        chatAnswerAt = 0;
        Chat(chatAnswer, reply);
    }
    // The branches exclude each other, so one call makes at most one phase move, and the next
    // deadline counts from the current time, not from the missed one.
    if (phase == Phase::Matching && now >= nextAt) {
        phase = Phase::Starting;
        nextAt = now + StartMs;
        Engine::Log::InfoF("[DevServer] [Shuffle] opponent {0} found: the duel starts in {1} ms", OpponentId, StartMs);
        Send(reply);
    } else if ((phase == Phase::Starting || phase == Phase::BetweenRounds) && now >= nextAt) {
        OpenRound(now, reply);
    } else if (phase == Phase::Round) {
        // Tested ahead of the round's end, so even after a long gap between ticks the opponent
        // bets first and the round is settled on a later tick.
        if (!opponentBetPlaced && now >= roundStartAt + OpponentBetMs) {
            opponentBetPlaced = true;
            opponentBet = kOpponentBets[static_cast<std::size_t>(std::clamp(round, 1, Rounds) - 1)];
            Notify(reply, NotificationType::ShuffleTargetActivity);
            Engine::Log::InfoF("[DevServer] [Shuffle] the opponent bets {0} credits", Credits(opponentBet));
            Chat(round % 3, reply);
            Send(reply);
        } else if (now >= roundEndAt) {
            EndRound(now, reply);
        }
    }
}

}  // namespace Varko::DevServer
