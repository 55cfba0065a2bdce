/*
 * Runs the box-picking game as a small state machine and reports each change to the client as an
 * item update. Follow starts a game after a played spin, and Answer then turns the player's
 * actions into picks, restarts, bonus steps and the claim. Changes to the running game end in
 * AddGame, which writes the whole item afresh, while leaving or claiming deletes it. Payments go
 * through Take and PayOut, so a null wallet plays the same game with nothing charged or credited.
 * Follow reads the result notification from the reply, so it has to run after the spin has been
 * answered.
 */
#include "tools/devserver/DevCollect.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "tools/devserver/DevBandit.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ActionCollectOpenResult;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemStates;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;

namespace {

// The game's states: a round waits for a pick, a lost game for the restart decision, a won game
// for the claim.
constexpr std::int32_t kPlaying = 1;
constexpr std::int32_t kLost = 2;
constexpr std::int32_t kWon = 3;
// Percent added to the coins, indexed by `bonusIndex - 1`; an index of 0 means no step has been
// taken yet.
constexpr std::int32_t kLadder[] = {50, 100};
// The upper bound of `bonusIndex`. It follows the array, so a further step needs no other change
// here.
constexpr auto kLadderSteps = static_cast<std::int32_t>(std::size(kLadder));
/// The piggy bank's content, which the reward box receives.
constexpr std::pair<ItemType, std::int32_t> kPiggyBank[] = {{ItemType::energy, 3}, {ItemType::diamonds, 2}};
constexpr std::int32_t kAltRestartDiamonds = 20;
constexpr std::int32_t kSkipAdvertDiamonds = 10;

}  // namespace

void DevCollect::Describe(MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    auto& collect = Records::Describe(descriptors, ItemType::actionCollect, ItemClass::actionCollect);
    // The flags are tied to the numbers that AddGame sends as the item's state, so the constants
    // and these descriptors have to change together.
    Records::DescStateFlags(collect, "disabled", {static_cast<ItemStates>(kLost)});
    Records::DescStateFlags(collect, "claim", {static_cast<ItemStates>(kWon)});
}

void DevCollect::AddItems(MsgItems::ItemList& list, bool allowed) const {
    // A game that was running when the client stopped: restored at log-in as it stands.
    if (atLogin && allowed && !over) AddGame(list);
}

// Writes the full item from `game` without changing it, so it can be sent again at any time. The
// caller must have finished its state change first.
void DevCollect::AddGame(MsgItems::ItemList& list) const {
    MsgItems::Item& item = Records::AddItem(list, ItemId, ItemType::actionCollect);
    item.set_state(game.state);
    item.set_num1(game.step);
    // The named list keeps its backing array alive until the function ends, which the loop below
    // relies on.
    std::initializer_list<std::pair<const char*, std::int32_t>> values = {
        {"bet", Bet},
        {"factor", game.factor},
        {"rewardType", static_cast<std::int32_t>(ItemType::coins)},
        {"rewardNum", game.reward},
        {"restartCostType", static_cast<std::int32_t>(ItemType::toolCollectRestart)},
        {"restartCostNum", 1},
        {"restartAltCostType", static_cast<std::int32_t>(ItemType::diamonds)},
        {"restartAltCostNum", kAltRestartDiamonds},
        {"advSkipCost", Records::Packed(ItemType::diamonds, kSkipAdvertDiamonds)},
        {"advBonusIdx", game.bonusIndex}};
    for (const auto& [id, value] : values) Records::NamedInt(item, id, value);
    // Sends the base content, without the factor; PayOut multiplies the counts when it pays.
    for (std::size_t i = 0; i < std::size(kPiggyBank); ++i) {
        Records::NamedInt(item, "bonusType" + std::to_string(i), static_cast<std::int32_t>(kPiggyBank[i].first));
        Records::NamedInt(item, "bonusNum" + std::to_string(i), kPiggyBank[i].second);
    }
    for (std::size_t i = 0; i < std::size(kLadder); ++i) Records::NamedInt(item, "advBonusInPercent" + std::to_string(i), kLadder[i]);
    auto* next = item.add_flag();
    next->set_id("hasNextAdv");
    // True at 0 and 1 steps, false at 2, the same limit at which Answer stops taking bonus steps.
    next->set_value(game.bonusIndex < kLadderSteps);
}

bool DevCollect::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& reply) {
    // False leaves the action to others. Before a game exists, by log-in or by a spin, even this
    // item's own id is not answered.
    if (action.item() != ItemId || (!granted && !atLogin)) return false;
    // A late or repeated action on a finished game is consumed without a reply item, so a second
    // claim pays nothing.
    if (over) {
        Engine::Log::Info("[DevServer] [Minigames] no collect game under way");
        return true;
    }
    const auto choice = static_cast<ActionChoice>(action.choice());
    // The accepted choices depend on the state: BuyAndActivate restarts a lost game for diamonds
    // but confirms an advert in a won one, and Collect likewise changes its meaning.
    if (game.state == kPlaying && choice == ActionChoice::Activate) {
        Pick(reply);
    } else if (game.state == kLost && (choice == ActionChoice::Collect || choice == ActionChoice::BuyAndActivate)) {
        const bool tool = choice == ActionChoice::Collect;
        if (!(tool ? Take(ItemType::toolCollectRestart, 1, reply) : Take(ItemType::diamonds, kAltRestartDiamonds, reply))) {
            // Refused: the item stays as it is, so the client's wait for the restart runs out.
            Engine::Log::InfoF("[DevServer] [Minigames] collect restart refused: too few {0}", tool ? "restart tools" : "diamonds");
            return true;
        }
        // Only the state goes back. `picks` and `factor` survive the restart, so after the
        // scripted loss at the second pick the next one reaches the reward box with factor 2.
        game.state = kPlaying;
        Engine::Log::InfoF("[DevServer] [Minigames] collect restart paid with {0}", tool ? "a restart tool" : "20 diamonds");
    } else if ((game.state == kLost && choice == ActionChoice::MarkRead) || (game.state == kWon && choice == ActionChoice::Collect)) {
        // PayOut reads the reward, factor and bonus steps, so it must run before `game` is reset
        // below. Leaving a lost game pays nothing.
        const std::int64_t coins = game.state == kWon ? PayOut(reply) : 0;
        reply.add_deleted(ItemId);
        Engine::Log::InfoF("[DevServer] [Minigames] collect game over: coins +{0}k", coins);
        game = Game{};
        // Set together with the deletion: from here on Answer ignores the item and AddItems no
        // longer restores it.
        over = true;
        return true;
    } else if (game.state == kWon && (choice == ActionChoice::BuyAndActivate || choice == ActionChoice::Default)) {
        // Tested before the payment, so a skip asked for at the top of the ladder costs no
        // diamonds.
        if (game.bonusIndex >= kLadderSteps) return true;
        // Only the skip is charged; a confirmed advert is free. A refused payment leaves the step
        // count and the item as they were.
        if (choice == ActionChoice::Default && !Take(ItemType::diamonds, kSkipAdvertDiamonds, reply)) return true;
        ++game.bonusIndex;
        Engine::Log::InfoF("[DevServer] [Minigames] collect reward +{0}%", kLadder[game.bonusIndex - 1]);
    } else {
        return false;
    }
    // A pick, a paid restart and a bonus step arrive here; the other branches have already
    // returned.
    AddGame(reply);
    return true;
}

// Adds the result notification and moves the game on. Answer sends the item afterwards, so the
// item already shows the new state, step and factor.
void DevCollect::Pick(MsgItems::ItemList& reply) {
    auto* result = reply.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(NotificationType::ActionCollectResult));
    ++game.step;
    // The switch sees the count before the increment: 0 on the first pick, 1 on the second, 2 or
    // more later. The log line at the end sees the raised count.
    switch (game.picks++) {
        case 0:
            // The piggy: back into the bank, the factor one higher, a new round.
            result->set_arg1(static_cast<std::int32_t>(ActionCollectOpenResult::Next));
            ++game.factor;
            break;
        case 1:
            result->set_arg1(static_cast<std::int32_t>(ActionCollectOpenResult::Empty));
            game.state = kLost;
            break;
        default:
            // The reward box: the reward's count first, then the piggy bank's pairs (a box reward
            // that holds something takes args[0]; an empty one would leave the pairs from
            // args[0]); the screen multiplies what it shows by the factor, the item holds the
            // product.
            result->set_arg1(static_cast<std::int32_t>(ActionCollectOpenResult::Bonus));
            result->set_item(static_cast<std::int32_t>(ItemType::coins));
            result->add_args(Reward);
            // Counts pairs, not values: here 2, while `args` holds five numbers, the reward and
            // two type and count pairs.
            result->set_arg3(static_cast<std::int32_t>(std::size(kPiggyBank)));
            for (const auto& [type, count] : kPiggyBank) {
                result->add_args(static_cast<std::int32_t>(type));
                result->add_args(count);
            }
            game.state = kWon;
            // In the scripted order the factor is 2 by now, so the item holds 50 * 2 = 100
            // thousand. PayOut therefore must not apply the factor to the coins again.
            game.reward = Reward * game.factor;
            break;
    }
    Engine::Log::InfoF("[DevServer] [Minigames] collect pick {0}", game.picks);
}

std::int64_t DevCollect::PayOut(MsgItems::ItemList& reply) {
    // The check for 1 keeps the index from going below zero, and the minimum keeps it within the
    // array: 0 steps give 0, one gives 50, two give 100.
    const std::int32_t percent = game.bonusIndex >= 1 ? kLadder[std::min(game.bonusIndex, kLadderSteps) - 1] : 0;
    // Widened to 64 bits before multiplying, and divided last so that little is lost to rounding.
    // A reward of 100 with one step gives 100 * 150 / 100 = 150 thousand.
    const std::int64_t coins = static_cast<std::int64_t>(game.reward) * (100 + percent) / 100;
    if (wallet == nullptr) return coins;
    wallet->Grant(ItemType::coins, coins, reply);
    // The piggy bank gets the factor but not the ladder's percentage: with factor 2 that is 6
    // energy and 4 diamonds.
    for (const auto& [type, count] : kPiggyBank) wallet->Grant(type, static_cast<std::int64_t>(count) * game.factor, reply);
    return coins;
}

bool DevCollect::Take(ItemType type, std::int64_t count, MsgItems::ItemList& reply) {
    // Without a wallet each charge counts as paid, so restarts and skips go through. Callers must
    // change the game only after a true result.
    return wallet == nullptr || wallet->Pay(type, count, reply);
}

void DevCollect::Follow(const MsgItems::ApplyAction& action, MsgItems::ItemList& reply) {
    // `granted` stays set once a game has been won, so later spins give no second one, even after
    // the first is over.
    if (!onSpin || granted || action.item() != DevBandit::SlotItemId) return;
    const bool spun = std::any_of(reply.notifies().begin(), reply.notifies().end(), [](const auto& notify) {
        return notify.notification_type() == static_cast<std::int32_t>(NotificationType::BanditResult);
    });
    // A spin that was refused carries no such notification and leaves the grant open for the next
    // one.
    if (!spun) return;
    // A new game while the session runs: the client opens it with its introduction.
    granted = true;
    // Starts from the defaults and clears `over`, so this also replaces a log-in game, whether
    // still running or already finished.
    game = Game{};
    over = false;
    AddGame(reply);
    Engine::Log::InfoF("[DevServer] [Minigames] the spin grants a collect game ({0} coins, bet {1})", Reward, Bet);
}

}  // namespace Varko::DevServer
