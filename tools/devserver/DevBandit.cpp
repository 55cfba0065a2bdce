/*
 * Runs two slot machines, one paid in energy and one, for a challenge, paid in coins. Answer picks
 * the machine by item id, limits the bet, refuses a spin the player can't pay for, and otherwise
 * takes the price, draws three symbols and reports the outcome. Both machines draw from the same
 * strip, or from scripted stops when there are some. Balances are changed first and copied into
 * the answer afterwards, so the client gets the final numbers.
 */
#include "tools/devserver/DevBandit.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevMiniTournament.h"
#include "tools/devserver/DevReels.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Records::NamedInt;
using Records::NamedLong;

namespace {

constexpr std::int32_t kMaxBet = 10;
// With a price of 1, a bet of 5 costs 5 energy, and one unit of energy equals one spin at the
// lowest bet.
constexpr std::int32_t kPricePerBet = 1;

/// A slot machine's item: highest bet 10, the last bet, the price of a bet unit.
MsgItems::Item Machine(std::int32_t id, std::int32_t lastBet, ItemType priceType, std::int32_t priceNum) {
    MsgItems::Item item;
    item.set_id(id);
    item.set_type(static_cast<std::int32_t>(ItemType::bandit));
    item.set_num1(kMaxBet);
    item.set_num2(lastBet);
    NamedInt(item, "priceType", static_cast<std::int32_t>(priceType));
    NamedInt(item, "priceNum", priceNum);
    return item;
}

}  // namespace

// Splits the comma-separated Barrel into the strip, one entry per name. Repeated names are kept,
// which makes their symbol more likely in Draw. Barrel must hold at least one name, because Draw
// subtracts 1 from the strip's size.
DevBandit::DevBandit(Item& energyItem, Item& coinsItem, std::uint32_t seed)
    : energy(energyItem), coins(coinsItem), random(seed) {
    std::string_view rest(Barrel);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        BanditSlot slot = BanditSlot::Coin;
        (void)BrisenKovald::Enums::TryParse(rest.substr(0, comma), slot);
        strip.push_back(static_cast<std::int32_t>(slot));
        // The last name has no comma after it, so the loop ends here; after a trailing comma the
        // rest is empty and the loop condition ends it instead, without an extra entry.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

// The client receives the very string the constructor parsed, so the reels it shows and the
// symbols drawn here have one source.
void DevBandit::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const {
    auto* desc = &Records::Describe(list, ItemType::bandit, ItemClass::bandit);
    auto* barrel = desc->add_customs();
    barrel->set_id("barrel");
    barrel->set_str(Barrel);
    Records::Describe(list, ItemType::bonusBanditAddDiamonds, ItemClass::bonus);
}

DevBandit::Item DevBandit::SlotItem() const { return Machine(SlotItemId, lastBet, ItemType::energy, kPricePerBet); }

// Carries the strip as numbers in addition to the bet and price, and the challenge number as
// "cid", which the spin result repeats in arg1.
DevBandit::Item DevBandit::ChallengeSlotItem() const {
    Item item = Machine(ChallengeSlotItemId, lastChallengeBet, ItemType::coins, static_cast<std::int32_t>(ChallengeSpinPrice));
    NamedInt(item, "cid", challengeNumber);
    for (const std::int32_t symbol : strip) item.add_nums(symbol);
    return item;
}

// A number other than 0 switches the challenge machine on: until then Answer does not accept its
// spins. The location is kept because its num2 collects the tokens won.
void DevBandit::AddChallengeMachine(ItemList& list, std::int32_t number, Item location) {
    challengeNumber = number;
    challengeLocation = std::move(location);
    *list.add_changed() = ChallengeSlotItem();
}

// Scripted stops go first; without a script, or when it yields no stops, each reel is drawn
// independently from the strip.
void DevBandit::Draw(std::int32_t (&stops)[3]) {
    if (DevReels::Stops scripted{}; reels != nullptr && reels->Next(scripted)) {
        std::copy(scripted.begin(), scripted.end(), stops);
        return;
    }
    // Both bounds are inclusive, hence the size minus 1.
    std::uniform_int_distribution<std::size_t> position(0, strip.size() - 1);
    for (std::int32_t& reel : stops) reel = strip[position(random)];
}

// Counts symbols wherever they stand, so Bag, Coin, Bag is two bags. Three reels can match one
// rule at most. Pairs pay only for Bag and Coin; Energy, Energy, Coin gives the empty line.
DevBandit::Line DevBandit::LineOf(const std::int32_t (&reels)[3]) {
    const auto count = [&reels](BanditSlot symbol) { return std::count(std::begin(reels), std::end(reels), static_cast<std::int32_t>(symbol)); };
    if (count(BanditSlot::Coin) == 3) return {ItemType::coins, CoinWin};
    if (count(BanditSlot::Bag) == 3) return {ItemType::coins, BagWin};
    if (count(BanditSlot::Energy) == 3) return {ItemType::energy, EnergyWin};
    if (count(BanditSlot::Shield) == 3) return {ItemType::shield, 1};
    if (count(BanditSlot::Jackpot) == 3) return {ItemType::goldbar, JackpotGoldWin};
    if (count(BanditSlot::Bag) == 2) return {ItemType::coins, TwoBagsWin};
    if (count(BanditSlot::Coin) == 2) return {ItemType::coins, TwoCoinsWin};
    return {};
}

// Credits the win and returns how much was really added, which for shields can be less than the
// line is worth. The caller compares the two amounts.
std::int64_t DevBandit::Pay(Line line, std::int32_t bet, ItemList& answer) {
    const std::int64_t won = line.count * bet;
    switch (line.type) {
        case ItemType::coins:
            coins.set_num3(coins.num3() + won);
            return won;
        case ItemType::energy:
            // The sum is made in 64 bits and capped at 1 000 000 before it is narrowed, so it fits
            // the 32-bit field.
            energy.set_num1(static_cast<std::int32_t>(std::min<std::int64_t>(energy.num1() + won, 1'000'000)));
            return won;
        case ItemType::shield: {
            if (shields == nullptr || won == 0) return 0;
            // The shields past the most the player may hold do not fit.
            const std::int64_t fit = std::clamp<std::int64_t>(shields->num2() - shields->num1(), 0, won);
            // With 2 of 3 shields held and a bet of 5, the win is 5 but the room is 1, so 1 is
            // added and returned. A player already over the limit gets 0, not a negative amount.
            shields->set_num1(static_cast<std::int32_t>(shields->num1() + fit));
            *answer.add_changed() = *shields;
            return fit;
        }
        default:
            // Gold bars go to the jackpot, which follows the result.
            return won;
    }
}

void DevBandit::AnswerChallengeSpin(std::int32_t bet, ItemList& answer) {
    const std::int64_t cost = bet * ChallengeSpinPrice;
    // Refused before the price is taken or a reel is drawn, so balance, last bet and tokens stay
    // as they were; arg1 tells how many coins are lacking.
    if (coins.num3() < cost) {
        auto* refusal = answer.add_notifies();
        refusal->set_notification_type(static_cast<std::int32_t>(NotificationType::CantSpend));
        refusal->set_item(static_cast<std::int32_t>(ItemType::coins));
        refusal->set_arg1(static_cast<std::int32_t>(cost - coins.num3()));
        Engine::Log::InfoF("[DevServer] [Bandit] challenge spin x{0} refused: coins {1} < {2}", bet, coins.num3(), cost);
        return;
    }
    coins.set_num3(coins.num3() - cost);
    lastChallengeBet = bet;
    std::int32_t reels[3];
    Draw(reels);
    // Three equal symbols win, whichever symbol it is; a pair gives nothing. This machine pays in
    // tokens, not through LineOf and Pay.
    const std::int32_t tokens = reels[0] == reels[1] && reels[1] == reels[2] ? ChallengeTokensPerBet * bet : 0;
    challengeLocation.set_num2(challengeLocation.num2() + tokens);

    *answer.add_changed() = coins;
    *answer.add_changed() = challengeLocation;
    *answer.add_changed() = ChallengeSlotItem();
    auto* result = answer.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(NotificationType::ChallengeBanditResult));
    result->set_item(static_cast<std::int32_t>(ItemType::coins));
    result->set_arg1(challengeNumber);
    result->set_arg2(bet);
    // The client reads these by position: the three reels first, then the two token amounts.
    for (const std::int32_t reel : reels) result->add_args(reel);
    result->add_args(tokens);  // added
    result->add_args(tokens);  // won
    Engine::Log::InfoF("[DevServer] [Bandit] challenge spin x{0}: {1},{2},{3}, tokens +{4}, coins {5}", bet, reels[0], reels[1],
                       reels[2], tokens, coins.num3());
}

void DevBandit::AddItems(ItemList& list, std::int64_t nowMs) {
    *list.add_changed() = SlotItem();
    // Thirty minutes in milliseconds, 1 800 000; the end time is counted from the moment the items
    // are added.
    constexpr std::int64_t kDurationMs = 30 * 60'000;
    extraSymbol.set_id(ExtraSymbolItemId);
    extraSymbol.set_type(static_cast<std::int32_t>(ItemType::bonusBanditAddDiamonds));
    extraSymbol.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BonusType::BanditAddDiamonds));
    extraSymbol.set_num2(1000);  // thousandths: factor 1
    extraSymbol.set_bit(true);
    NamedLong(extraSymbol, "timeTo", nowMs + kDurationMs);
    NamedLong(extraSymbol, "duration", kDurationMs);
    *list.add_changed() = extraSymbol;
}

// Returns true for a refused spin too, since the refusal is itself the answer; false leaves the
// action to others. The extra symbol's MarkRead has to be tested first, because the next check
// turns away everything but Activate.
bool DevBandit::Answer(const MsgItems::ApplyAction& action, ItemList& answer) {
    if (action.item() == ExtraSymbolItemId && action.choice() == static_cast<std::int32_t>(ActionChoice::MarkRead)) {
        extraSymbol.set_bit(false);
        *answer.add_changed() = extraSymbol;
        Engine::Log::Info("[DevServer] [Bandit] the extra symbol was announced");
        return true;
    }
    if (action.choice() != static_cast<std::int32_t>(ActionChoice::Activate)) return false;
    if (action.item() == ChallengeSlotItemId && challengeNumber != 0) {
        AnswerChallengeSpin(std::clamp(action.arg1(), 1, kMaxBet), answer);
        return true;
    }
    if (action.item() != SlotItemId) return false;
    // A bet of 0 or less becomes 1 and one of 25 becomes 10, so the cost is always positive and a
    // spin can't add energy by its price.
    const std::int32_t bet = std::clamp(action.arg1(), 1, kMaxBet);
    const std::int32_t cost = bet * kPricePerBet;
    if (energy.num1() < cost) {
        auto* refusal = answer.add_notifies();
        refusal->set_notification_type(static_cast<std::int32_t>(NotificationType::CantSpend));
        refusal->set_item(static_cast<std::int32_t>(ItemType::energy));
        // The shortfall: a bet of 5 with 3 energy left reports 2.
        refusal->set_arg1(cost - energy.num1());
        Engine::Log::InfoF("[DevServer] [Bandit] spin x{0} refused: energy {1} < {2}", bet, energy.num1(), cost);
        return true;
    }
    // The price goes off before Pay runs, so an energy win is added to, and capped on, the reduced
    // balance.
    energy.set_num1(energy.num1() - cost);
    lastBet = bet;
    std::int32_t stops[3];
    Draw(stops);
    const Line line = LineOf(stops);
    const std::int64_t won = line.count * bet;
    const std::int64_t added = Pay(line, bet, answer);
    // The shields that do not fit come back as spins.
    const std::int32_t spinsBack = line.type == ItemType::shield ? static_cast<std::int32_t>(won - added) : 0;
    // One energy per shield that found no room: with a bet of 5 and 1 shield added, 4 come back
    // and the spin costs 1 in the end. This must precede the copies below, or the client would see
    // the old balance.
    energy.set_num1(energy.num1() + spinsBack);

    *answer.add_changed() = energy;
    *answer.add_changed() = coins;
    *answer.add_changed() = SlotItem();
    if (miniTournament != nullptr) miniTournament->AddTokens(MiniTournamentTokensPerBet * bet, answer);
    auto* result = answer.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(NotificationType::BanditResult));
    result->set_item(static_cast<std::int32_t>(line.type));
    result->set_arg1(static_cast<std::int32_t>(added));
    result->set_arg2(bet);
    result->set_arg3(static_cast<std::int32_t>(won));
    result->set_arg5(won);
    for (const std::int32_t reel : stops) result->add_args(reel);
    // Follows the three reels as the fourth value, and is 0 for any line but shields.
    result->add_args(spinsBack);
    Engine::Log::InfoF("[DevServer] [Bandit] spin x{0}: {1},{2},{3}, {4} +{5}, energy {6}, mini-tournament tokens {7}", bet,
                       stops[0], stops[1], stops[2], BrisenKovald::Enums::ToString(line.type), added, energy.num1(),
                       miniTournament != nullptr ? miniTournament->Tokens() : 0);
    return true;
}

}  // namespace Varko::DevServer
