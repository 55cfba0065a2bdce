/*
 * Plays one challenge on three stored protocol items: the challenge, its location and its reward
 * track. A build turns tokens into score and score into reward levels, and a claim pays for a
 * reached level through the wallet. Replies carry whole copies of the stored items, so an item has
 * to be changed before it is added to a reply. Tokens won on the challenge's slot machine arrive
 * in another feature's reply and are merged by `Follow`. Completion or the clock ends the
 * challenge, after which claims still work until it is archived.
 */
#include "tools/devserver/DevChallengeItems.h"

#include <algorithm>
#include <array>
#include <span>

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
using BrisenKovald::Enums::ItemStates;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Item = DevChallengeItems::Item;

namespace {

// The reward table, in coins (thousands): the regular line's first rewards, then its repeating
// one; the battle pass's line.
constexpr std::array<std::int32_t, 3> kRegular = {100, 200, 300};
constexpr std::array<std::int32_t, 1> kRegularCyclic = {500};
constexpr std::array<std::int32_t, 2> kExtended = {1000, 2000};
constexpr std::int64_t kDayMs = 86'400'000;

/// A record of the challenge, its number in "cid".
Item& AddRecord(MsgItems::ItemList& list, std::int32_t id, ItemType type) {
    Item& item = Records::AddItem(list, id, type);
    Records::NamedInt(item, "cid", DevChallengeItems::ChallengeNumber);
    return item;
}

// A missing entry reads as 0, which is why the constructor can leave out "scores" and the two
// claim counters.
std::int32_t Num(const Item& item, const std::string& id) {
    for (const auto& entry : item.num()) {
        if (entry.id() == id) return entry.value();
    }
    return 0;
}

// Overwrites an existing entry instead of adding a second one, because `Num` returns the first
// match and would keep reading the old value.
void SetNum(Item& item, const std::string& id, std::int32_t value) {
    for (auto& entry : *item.mutable_num()) {
        if (entry.id() == id) {
            entry.set_value(value);
            return;
        }
    }
    Records::NamedInt(item, id, value);
}

void Coins(google::protobuf::RepeatedPtrField<MsgConfig::ProtoItemOrBonusUnit>& list, std::span<const std::int32_t> counts) {
    for (const std::int32_t count : counts) {
        auto* item = list.Add()->mutable_item();
        item->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
        item->set_num(count);
    }
}

/// The line's reward at `index`: its first rewards, then the repeating ones; 0 past a line that
/// does not repeat.
std::int32_t RewardAt(std::span<const std::int32_t> prefix, std::span<const std::int32_t> pattern, std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    if (at < prefix.size()) return prefix[at];
    // Also keeps the modulo below from dividing by zero. With the regular line, index 1 gives 200
    // and index 3 gives pattern[(3 - 3) % 1], which is 500.
    if (pattern.empty()) return 0;
    return pattern[(at - prefix.size()) % pattern.size()];
}

}  // namespace

DevChallengeItems::DevChallengeItems(DevWallet& wallet, std::int64_t nowMs, std::int32_t endsInSeconds)
    : wallet(wallet), endsAtMs(nowMs + (endsInSeconds > 0 ? endsInSeconds * std::int64_t{1000} : 3 * kDayMs)) {
    // Scratch space for `AddRecord`; the assignments below copy each record into its member, so
    // nothing refers to this list afterwards.
    MsgItems::ItemList list;
    challenge = AddRecord(list, ChallengeItemId, ItemType::challenge);
    challenge.set_name(Style);
    challenge.set_state(static_cast<std::int32_t>(ItemStates::ChallengeFSM_active));
    Records::NamedLong(challenge, "timeTo", endsAtMs);
    Records::NamedLong(challenge, "duration", 7 * kDayMs);
    // Every building at level 0, its first step costing `BuildCostStep` tokens.
    location = AddRecord(list, LocationItemId, ItemType::challengeLocation);
    // `num1` is the building count, `num2` the token balance, and `nums` holds a pair per
    // building: its level at 2 * i and its next cost at 2 * i + 1. Three new buildings give 0, 10,
    // 0, 10, 0, 10.
    location.set_num1(Buildings);
    location.set_num2(InitialTokens);
    for (int i = 0; i < Buildings; ++i) {
        location.add_nums(0);
        location.add_nums(BuildCostStep);
    }
    reward = AddRecord(list, RewardItemId, ItemType::challengeReward);
    SetNum(reward, "nextScores", ScorePerRewardLevel);
    SetNum(reward, "maxRewardNum", RewardRows - 1);
}

void DevChallengeItems::Describe(MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    // Active while it runs; once finished it is disabled and no longer active (ended).
    auto& desc = Records::Describe(descriptors, ItemType::challenge, ItemClass::challenge);
    Records::DescStateFlags(desc, "active", {ItemStates::ChallengeFSM_active});
    Records::DescStateFlags(desc, "disabled", {ItemStates::ChallengeFSM_finished});
    Records::Describe(descriptors, ItemType::challengeLocation, ItemClass::challengeLocation);
    Records::Describe(descriptors, ItemType::challengeReward, ItemClass::challengeReward);
}

void DevChallengeItems::FillShared(MsgConfig::SharedConfig& shared) {
    auto* table = shared.add_challenges_rewards();
    Coins(*table->mutable_regular(), kRegular);
    Coins(*table->mutable_regular_cyclic(), kRegularCyclic);
    Coins(*table->mutable_extended(), kExtended);
    shared.set_battle_pass_token_factor(2);
}

void DevChallengeItems::AddInitialState(ItemList& list) {
    if (archived) return;
    for (const Item* item : {&challenge, &location, &reward}) *list.add_changed() = *item;
}

bool DevChallengeItems::Ended() const {
    return challenge.state() == static_cast<std::int32_t>(ItemStates::ChallengeFSM_finished);
}

// Stores whole seconds, since the entry is 32 bits wide, while callers pass the reply's game time
// in milliseconds. It sends nothing itself; the caller has to add the challenge to the reply.
void DevChallengeItems::Played(std::int64_t nowMs) { SetNum(challenge, "activity", static_cast<std::int32_t>(nowMs / 1000)); }

// True means the action was addressed to the challenge, even when the handler then refuses it.
bool DevChallengeItems::Answer(const ApplyAction& action, ItemList& reply) {
    if (archived) return false;
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (action.item() == LocationItemId && choice == ActionChoice::Activate) {
        Build(action.arg1(), reply);
    } else if (action.item() == RewardItemId && choice == ActionChoice::Collect) {
        Claim(action.flag(), reply);
    } else if (action.item() == ChallengeItemId && choice == ActionChoice::MarkRead) {
        Archive(reply);
    } else {
        return false;
    }
    return true;
}

void DevChallengeItems::Build(std::int32_t index, ItemList& reply) {
    // The index comes straight from the action, so it is checked against the building count first
    // and then against the pairs really present, before `nums` is read.
    if (Ended() || index < 0 || index >= location.num1() || 2 * index + 1 >= location.nums_size()) {
        Engine::Log::InfoF("[DevServer] [Challenge] build at slot {0} refused: {1}", index, Ended() ? "the challenge is over" : "no such building");
        return;
    }
    const std::int32_t level = location.nums(2 * index);
    const std::int32_t cost = location.nums(2 * index + 1);
    if (level >= MaxBuildingLevel) {
        Engine::Log::InfoF("[DevServer] [Challenge] build at slot {0} refused: the building is complete", index);
        return;
    }
    // The notification carries the shortfall: with 15 tokens held and a cost of 20, `arg1` is 5.
    // Nothing has been changed at this point.
    if (location.num2() < cost) {
        auto* notify = reply.add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(NotificationType::ChallengeNoTokens));
        notify->set_item(ChallengeNumber);
        notify->set_arg1(cost - location.num2());
        Engine::Log::InfoF("[DevServer] [Challenge] build at slot {0} refused: tokens {1} < {2}", index, location.num2(), cost);
        return;
    }
    location.set_num2(location.num2() - cost);
    location.set_nums(2 * index, level + 1);
    // `level` is still the level before this build, so the step after it costs 10 * (level + 2):
    // 20 after the first build, 30 after the second, and 0 once level 3 is reached.
    location.set_nums(2 * index + 1, level + 1 < MaxBuildingLevel ? BuildCostStep * (level + 2) : 0);
    // The cost is counted as score one to one. A first build for 10 gives score 10, reward level 1
    // and a span from 10 to 20; a further one for 20 gives score 30, whose 3 levels are capped at
    // 2. `num1` is the level that `Claim` checks against.
    const std::int32_t score = Num(reward, "scores") + cost;
    const std::int32_t levels = std::min(score / ScorePerRewardLevel, RewardRows);
    reward.set_num1(levels);
    SetNum(reward, "scores", score);
    SetNum(reward, "startScores", levels * ScorePerRewardLevel);
    SetNum(reward, "nextScores", (levels + 1) * ScorePerRewardLevel);
    // Has to come before the challenge is copied into the reply below, or the client would get the
    // old activity time.
    Played(reply.game_time());
    Engine::Log::InfoF("[DevServer] [Challenge] built slot {0} to level {1} for {2} tokens ({3} left): score {4}, reward level {5}",
                       index, level + 1, cost, location.num2(), score, levels);
    for (const Item* item : {&location, &reward}) *reply.add_changed() = *item;
    // `End` adds the challenge to the reply itself, so either branch sends it exactly once.
    if (levels >= RewardRows) {
        End("is complete", reply);
    } else {
        *reply.add_changed() = challenge;
    }
}

void DevChallengeItems::End(const char* why, ItemList& reply) {
    challenge.set_state(static_cast<std::int32_t>(ItemStates::ChallengeFSM_finished));
    Engine::Log::InfoF("[DevServer] [Challenge] challenge #{0} {1}: it ended", ChallengeNumber, why);
    *reply.add_changed() = challenge;
}

void DevChallengeItems::Tick(ItemList& reply) {
    // The `Ended` check makes the end go out once instead of at each later tick. Game time and
    // `endsAtMs` are both milliseconds.
    if (archived || Ended() || reply.game_time() < endsAtMs) return;
    End("ran out of time", reply);
}

// Does not ask whether the challenge has ended, so rewards already reached can still be collected
// before the archive.
void DevChallengeItems::Claim(bool extended, ItemList& reply) {
    const char* line = extended ? "battle-pass" : "regular";
    const char* committedKey = extended ? "committedExtended" : "committedRegular";
    const std::int32_t next = Num(reward, committedKey);
    // `next` is the zero-based index of the line's first unclaimed reward and `num1` the number of
    // levels reached: at level 1, index 0 passes and index 1 is refused. Each line has its own
    // counter, and the battle-pass line also needs the reward's `bit`.
    if (next >= reward.num1() || (extended && !reward.bit())) {
        Engine::Log::InfoF("[DevServer] [Challenge] {0} claim refused: reward {1} not reached{2}", line, next,
                           extended && !reward.bit() ? " (no battle pass)" : "");
        return;
    }
    const std::int32_t coins = extended ? RewardAt(kExtended, {}, next) : RewardAt(kRegular, kRegularCyclic, next);
    if (coins > 0) wallet.Grant(ItemType::coins, coins, reply);
    SetNum(reward, committedKey, next + 1);
    Played(reply.game_time());
    *reply.add_changed() = reward;
    *reply.add_changed() = challenge;
    Engine::Log::InfoF("[DevServer] [Challenge] {0} reward {1} claimed: coins +{2}k", line, next, coins);
}

void DevChallengeItems::Archive(ItemList& reply) {
    if (!Ended()) {
        Engine::Log::Info("[DevServer] [Challenge] archive refused: the challenge still runs");
        return;
    }
    archived = true;
    // The slot machine's item goes too, although `DevBandit` made it, since it belongs to this
    // challenge.
    for (const std::int32_t id : {ChallengeItemId, LocationItemId, RewardItemId, DevBandit::ChallengeSlotItemId}) reply.add_deleted(id);
    Engine::Log::InfoF("[DevServer] [Challenge] challenge #{0} archived: its items are deleted", ChallengeNumber);
}

void DevChallengeItems::Follow(const ApplyAction& action, ItemList& reply) {
    // Replies to the challenge's own actions already carry the location held here. Merging one as
    // if it came from the machine would count the build twice: after 25 tokens drop to 15, it
    // would give 15 + 15 - 25 = 5.
    if (action.item() == ChallengeItemId || action.item() == LocationItemId || action.item() == RewardItemId) return;
    for (Item& item : *reply.mutable_changed()) {
        if (item.id() != LocationItemId) continue;
        // The slot machine's copy: what it paid since it last sent it joins the tokens held here.
        location.set_num2(std::max(0, location.num2() + item.num2() - machineTokens));
        // Remembering the machine's total makes the next merge add just the difference. With 15
        // held, 25 last seen and 30 now sent, the location gets 15 + 30 - 25 = 20, and 30 is the
        // new mark.
        machineTokens = item.num2();
        // The machine's copy knows nothing of builds, so the client is sent the held location with
        // its levels and merged balance instead.
        item = location;
    }
}

}  // namespace Varko::DevServer
