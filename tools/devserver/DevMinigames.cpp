/*
 * Plays the reward boxes, the two wheels, the parrot game and the friends pyramid from fixed
 * scripts, with no random draw. Describe, FillShared and AddItems give the client its item types,
 * reward tables and starting items, and none of them reads this object's counters. Answer then
 * turns actions into notifications and fresh copies of the changed items, and advances the
 * counters that pick the next outcome. Follow needs an answer that already holds the slot
 * machine's result, since that result is what starts the parrot game. Until it has run, Answer
 * rewards no parrot.
 */
#include "tools/devserver/DevMinigames.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <tuple>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Enums::ItemType;

namespace {

using Records::AddItem;
using Records::DescFlag;

void Text(MsgItemsDesc::ClientItemDescriptor& desc, const char* id, const char* text) {
    auto* field = desc.add_customs();
    field->set_id(id);
    field->set_str(text);
}

void Resource(MsgItemsDesc::ClientItemDescriptor& desc, const char* id, const char* value) {
    auto* field = desc.add_choosers();
    field->set_id(id);
    auto* chooser = field->add_ch_resource();
    chooser->set_state(0);
    chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
    chooser->add_entries()->add_value(value);
}

using Records::Packed;

// Appends a named 64-bit value, wide enough for millisecond times. It does not look for an entry
// of the same id, so call it once per id on an item.
void Long(MsgItems::Item& item, const char* id, std::int64_t value) {
    auto* entry = item.add_long_();
    entry->set_id(id);
    entry->set_value(value);
}

// The position in this array is the sector number the client is told, so the order matters. Answer
// wraps its spin counter with a literal 6, which has to change together with the number of rows.
constexpr std::int32_t kCardsSectors[] = {Packed(ItemType::coins, 100), Packed(ItemType::cards, 5), Packed(ItemType::coins, 300),
                                       Packed(ItemType::cards, 10), Packed(ItemType::coins, 200), Packed(ItemType::energy, 20)};

/// The cards wheel: a free spin or a spin for 3 diamonds.
void AddCards(MsgItems::ItemList& list, bool free) {
    MsgItems::Item& cards = AddItem(list, DevMinigames::CardsWheelItemId, ItemType::cardsWheel);
    // The bit alone tells a free spin from a paid one; the price in num1 and the sectors are sent
    // in both cases.
    cards.set_bit(free);
    cards.set_num1(Packed(ItemType::diamonds, 3));
    for (const std::int32_t sector : kCardsSectors) cards.add_nums(sector);
}

// Returns the new notification so that a caller can fill further arguments, as AnswerPyramidFriend
// does with arg5.
MsgItems::ItemNotify& Notify(MsgItems::ItemList& list, NotificationType type, std::int32_t arg1, std::int32_t item) {
    auto* notify = list.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(type));
    notify->set_arg1(arg1);
    notify->set_item(item);
    return *notify;
}

// Wall-clock time since the epoch, because the item times built from it are absolute moments and
// not durations.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The pyramid friends' inactive state.
constexpr std::int32_t kFriendPassive = static_cast<std::int32_t>(BrisenKovald::Enums::ItemStates::PyramidFriendFSM_passive);
constexpr std::int32_t kFriendActive = static_cast<std::int32_t>(BrisenKovald::Enums::ItemStates::PyramidFriendFSM_active);

// Builds a friend's whole record, both for the log-in and for each answer, so the two cannot drift
// apart. Index runs from 0: index 2 gives item 213, num3 9103, level 5, subLevel 0 and a num4
// three hours before nowMs. Only index 3 lands in subLevel 1.
void AddPyramidFriend(MsgItems::ItemList& list, std::int32_t index, std::int32_t bonusCoins, bool inviteReward, bool active,
                      std::int64_t nowMs) {
    MsgItems::Item& friendItem = AddItem(list, DevMinigames::FirstPyramidFriendId + index, ItemType::pyramidFriend);
    friendItem.set_num3(9101 + index);
    friendItem.set_num4(nowMs - (index + 1) * 3'600'000);
    friendItem.set_state(active ? kFriendActive : kFriendPassive);
    Records::NamedInt(friendItem, "level", 3 + index);
    Records::NamedInt(friendItem, "subLevel", index < 3 ? 0 : 1);
    // A friend without a bonus gets no reward entries at all rather than a zero amount, which is
    // how a collected bonus disappears from the next record.
    if (bonusCoins != 0) {
        Records::NamedInt(friendItem, "rewardType", static_cast<std::int32_t>(ItemType::coins));
        Records::NamedInt(friendItem, "rewardNum", bonusCoins);
    }
    if (inviteReward) friendItem.add_nums(Packed(ItemType::energy, 3));
}

/// One box kind's table: (item type, count, weight) rows.
void AddBoxTable(MsgConfig::SharedConfig& shared, ItemType type, std::initializer_list<std::tuple<ItemType, std::int64_t, double>> rows) {
    auto* box = shared.add_varko_boxes();
    box->set_type_id(static_cast<std::int32_t>(type));
    for (const auto& [rewardType, num, weight] : rows) {
        auto* reward = box->add_rewards();
        reward->set_weight(weight);
        // Only the bare item type goes into packed_type here; the count travels separately in num,
        // unlike the values made by Packed.
        reward->mutable_unit()->mutable_item()->set_packed_type(static_cast<std::int32_t>(rewardType));
        reward->mutable_unit()->mutable_item()->set_num(num);
    }
}

}  // namespace

// Covers each item type that this class sends, so a new item in AddItems or Answer needs its
// descriptor here too.
void DevMinigames::Describe(MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    auto& regular = Records::Describe(descriptors, ItemType::varkoBoxRegular, ItemClass::varkoBox);
    Resource(regular, "style", "varko_box_regular_earnable");
    Text(regular, "group", "varko_boxes");
    auto& super = Records::Describe(descriptors, ItemType::varkoBoxSuper, ItemClass::varkoBox);
    Resource(super, "style", "varko_box_super_earnable");
    Text(super, "group", "varko_boxes");
    auto& wheel = Records::Describe(descriptors, ItemType::varkoWheel, ItemClass::varkoWheel);
    DescFlag(wheel, "active", true);
    DescFlag(wheel, "disabled", false);
    Text(wheel, "group", "varko_wheel");
    Records::Describe(descriptors, ItemType::cardsWheel, ItemClass::cardsWheel);
    Records::Describe(descriptors, ItemType::parrot, ItemClass::parrot);
    Records::Describe(descriptors, ItemType::pyramidController, ItemClass::pyramid);
    // Names the same state that AddPyramidFriend sets for an active friend; the passive state is
    // left out of the list.
    Records::DescStateFlags(Records::Describe(descriptors, ItemType::pyramidFriend, ItemClass::pyramidFriend), "active",
                            {BrisenKovald::Enums::ItemStates::PyramidFriendFSM_active});
}

// The counts written here repeat the starting values of the members (2 and 1 boxes, wheel index
// 0). Answer counts on from the members, so a changed start has to be changed in both places.
void DevMinigames::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) const {
    MsgItems::Item& regular = AddItem(list, RegularBoxItemId, ItemType::varkoBoxRegular);
    regular.set_num1(2);
    // The next box is due in ten minutes although the full wait is four hours, so the countdown
    // starts most of the way through.
    Long(regular, "timeTo", nowMs + 10 * 60'000);
    Long(regular, "duration", 4 * 3'600'000);
    MsgItems::Item& super = AddItem(list, SuperBoxItemId, ItemType::varkoBoxSuper);
    super.set_num1(1);
    Long(super, "timeTo", nowMs + 3'600'000);
    Long(super, "duration", 24 * 3'600'000);
    // The prize wheel at its first roulette with a free roll; the cards wheel with a free spin,
    // then spins for 3 diamonds.
    AddItem(list, PrizeWheelItemId, ItemType::varkoWheel).set_num1(0);
    AddCards(list, true);
    // The pyramid pays 100 coins a registered friend, 300 coins and a shield with every invite
    // reward, and offers itself.
    MsgItems::Item& pyramid = AddItem(list, PyramidItemId, ItemType::pyramidController);
    pyramid.set_num2(Packed(ItemType::coins, 100));
    pyramid.add_nums(Packed(ItemType::coins, 300));
    pyramid.add_nums(Packed(ItemType::shield, 1));
    pyramid.set_bit(true);
    // A default-built object supplies the friends' starting values. Reading this object's own
    // array instead would send friends already changed by earlier actions, such as one whose bonus
    // is gone.
    const DevMinigames initial;
    for (std::int32_t i = 0; i < PyramidFriendCount; ++i) {
        const auto& f = initial.pyramidFriends[i];
        AddPyramidFriend(list, i, f.bonusCoins, f.inviteReward, f.active, nowMs);
    }
}

void DevMinigames::FillShared(MsgConfig::SharedConfig& shared) {
    // Answer does not draw from these tables: it pays the diamonds row for a regular box and the
    // 250 coins row for a super one. Keep those rows in step with it, as the 250 is written out
    // there again.
    AddBoxTable(shared, ItemType::varkoBoxRegular,
                {{ItemType::coins, 10, 2}, {ItemType::coins, 25, 1}, {ItemType::diamonds, DevMinigames::RegularBoxDiamonds, 1}});
    AddBoxTable(shared, ItemType::varkoBoxSuper, {{ItemType::coins, 100, 3}, {ItemType::coins, 250, 1}});
    // Three roulettes of growing coin and energy sectors.
    for (std::int64_t step = 1; step <= 3; ++step) {
        auto* roulette = shared.add_varko_wheel();
        for (std::int64_t sector = 1; sector <= 8; ++sector) {
            auto* item = roulette->add_sector()->mutable_item();
            // Sectors count from 1 here, so odd ones hold coins and even ones energy. The second
            // roulette's sector 3 is 2 * 3 * 10 = 60 coins, the third one's sector 8 is 240
            // energy.
            item->set_packed_type(static_cast<std::int32_t>(sector % 2 == 0 ? ItemType::energy : ItemType::coins));
            item->set_num(step * sector * 10);
        }
    }
}

// True means the action was recognised, even when nothing is added to the answer, as for an empty
// box or a parrot that cannot be rewarded.
bool DevMinigames::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    const auto choice = static_cast<ActionChoice>(action.choice());
    const std::int32_t id = action.item();
    if ((id == RegularBoxItemId || id == SuperBoxItemId) && choice == ActionChoice::Activate) {
        // A reference, so the decrement below lasts until the next action on the same box.
        std::int32_t& left = boxes[id == RegularBoxItemId ? 0 : 1];
        // An empty box is answered without reward or record, which keeps the count from going
        // below zero.
        if (left <= 0) return true;
        --left;
        // The reward before the box's new count, as in every batch.
        // A regular box pays diamonds, a super box coins (each a row of its table), into the wallet.
        const std::int32_t reward = id == RegularBoxItemId ? Packed(ItemType::diamonds, RegularBoxDiamonds) : Packed(ItemType::coins, 250);
        // Without a wallet no coins or diamonds are credited, but the notification and the new
        // count still go out.
        if (wallet != nullptr) wallet->GrantPacked(reward, answer);
        Notify(answer, NotificationType::VarkoBoxOpened, reward, id);
        MsgItems::Item& box = AddItem(answer, id, id == RegularBoxItemId ? ItemType::varkoBoxRegular : ItemType::varkoBoxSuper);
        box.set_num1(left);
        Engine::Log::InfoF("[DevServer] [Minigames] box {0} opened, {1} left", id, left);
        return true;
    }
    // Activate rolls the wheel, while Default only asks for its present state and gets the record
    // without a roll.
    if (id == PrizeWheelItemId && (choice == ActionChoice::Activate || choice == ActionChoice::Default)) {
        if (choice == ActionChoice::Activate) {
            // The counter is read before it grows, so the first roll gives sector 0 and the ninth
            // wraps round to 0 again. The sector sent counts from 0, unlike the loop in
            // FillShared.
            const std::int32_t sector = wheelRolls++ % 8;
            Notify(answer, NotificationType::VarkoWheel, sector, Packed(ItemType::coins, 10));
            // Not wrapped: after the third roll the index is 3, one past the last roulette of
            // FillShared, and it keeps growing.
            ++wheelIndex;
            // A roll puts the next free roll off: the wheel counts it down from now on.
            wheelNextFreeMs = NowMs() + FreeRollCooldownMs;
            Engine::Log::InfoF("[DevServer] [Minigames] the prize wheel pays sector {0}; roulette {1} next; a free roll in {2} s", sector,
                               wheelIndex, FreeRollCooldownMs / 1000);
        }
        MsgItems::Item& wheel = AddItem(answer, PrizeWheelItemId, ItemType::varkoWheel);
        wheel.set_num1(wheelIndex);
        wheel.set_num3(wheelNextFreeMs);
        return true;
    }
    if (id == CardsWheelItemId && (choice == ActionChoice::BuyAndActivate || choice == ActionChoice::Watched)) {
        // Watched moves no sector on; it only gets the wheel back with its price, as the free spin
        // is offered just once, in AddItems.
        if (choice == ActionChoice::BuyAndActivate) {
            const std::int32_t sector = cardsSpins++ % 6;
            Notify(answer, NotificationType::CardsWheel, sector, kCardsSectors[sector]);
            Engine::Log::InfoF("[DevServer] [Minigames] the cards wheel pays sector {0}", sector);
        }
        AddCards(answer, false);
        return true;
    }
    if (id == ParrotItemId && choice == ActionChoice::Collect) {
        // arg1 is the parrot's number from 1 to ParrotSteps. A tap outside that range, or while no
        // game runs, is logged and pays nothing.
        if (!parrotRunning || action.arg1() < 1 || action.arg1() > ParrotSteps) {
            Engine::Log::InfoF("[DevServer] [Minigames] no parrot {0} to reward", action.arg1());
            return true;
        }
        if (wallet != nullptr) wallet->Grant(ItemType::coins, ParrotCoins, answer);
        Notify(answer, NotificationType::ParrotResult, action.arg1(), Packed(ItemType::coins, ParrotCoins));
        // The maximum keeps the count from falling when taps come out of order: 3 followed by 1
        // leaves it at 3.
        parrotsShown = std::max(parrotsShown, action.arg1());
        MsgItems::Item& parrot = AddItem(answer, ParrotItemId, ItemType::parrot);
        parrot.set_num1(ParrotSteps);
        parrot.set_num2(parrotsShown);
        Engine::Log::InfoF("[DevServer] [Minigames] parrot {0} tapped: coins +{1}k", action.arg1(), ParrotCoins);
        return true;
    }
    if (id >= FirstPyramidFriendId && id < FirstPyramidFriendId + PyramidFriendCount) return AnswerPyramidFriend(id, choice, answer);
    if (id == ParrotItemId && choice == ActionChoice::MarkRead) {
        // Ends the rewards, since Collect checks this flag. parrotGranted stays set, so a later
        // spin starts no second game.
        parrotRunning = false;
        answer.add_deleted(ParrotItemId);
        Engine::Log::Info("[DevServer] [Minigames] the parrot game is over");
        return true;
    }
    return false;
}

void DevMinigames::Follow(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    // A spin answered without a result leaves parrotGranted unset, so the grant waits for the
    // first spin that does bring one.
    if (action.item() != DevBandit::SlotItemId || !parrotOnSpin || parrotGranted) return;
    for (const auto& notify : answer.notifies()) {
        if (notify.notification_type() != static_cast<std::int32_t>(NotificationType::BanditResult)) continue;
        // Granted while the game runs, so the client opens its window at once.
        parrotGranted = true;
        parrotRunning = true;
        parrotsShown = 0;
        MsgItems::Item& parrot = AddItem(answer, ParrotItemId, ItemType::parrot);
        parrot.set_num1(ParrotSteps);
        parrot.set_num2(0);
        Engine::Log::InfoF("[DevServer] [Minigames] the spin grants a parrot game of {0} parrots", ParrotSteps);
        return;
    }
}

// Expects an id that Answer has already checked against the friends' range, because the index goes
// straight into the array: 212 gives index 1.
bool DevMinigames::AnswerPyramidFriend(std::int32_t id, ActionChoice choice, MsgItems::ItemList& answer) {
    const std::int32_t index = id - FirstPyramidFriendId;
    PyramidFriend& f = pyramidFriends[index];
    // A Collect on an emptied bonus matches no branch and returns false, so the same bonus is not
    // announced twice.
    if (choice == ActionChoice::Collect && f.bonusCoins != 0) {
        // Has to come before the bonus is cleared below, as the amount is read from it. arg5
        // repeats the num3 of the friend's item.
        Notify(answer, NotificationType::Pyramid, f.bonusCoins, static_cast<std::int32_t>(ItemType::coins)).set_arg5(9101 + index);
        Engine::Log::InfoF("[DevServer] [Minigames] pyramid friend {0} pays {1} thousand coins", id, f.bonusCoins);
        f.bonusCoins = 0;
    } else if (choice == ActionChoice::MarkRead) {
        f.inviteReward = false;
    } else if (choice == ActionChoice::Activate) {
        f.active = true;
    } else {
        return false;
    }
    // Sent after the change, so the client receives the friend's new state as a complete record.
    AddPyramidFriend(answer, index, f.bonusCoins, f.inviteReward, f.active, NowMs());
    return true;
}

}  // namespace Varko::DevServer
