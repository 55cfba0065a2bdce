#include "tools/devserver/DevChallengeItems.h"

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "game/config.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

namespace {

using Records::DescFlag;

/// A record of the challenge, its number in "cid".
MsgItems::Item& AddItem(MsgItems::ItemList& list, std::int32_t id, ItemType type) {
    MsgItems::Item& item = Records::AddItem(list, id, type);
    auto* cid = item.add_num();
    cid->set_id("cid");
    cid->set_value(DevChallengeItems::ChallengeNumber);
    return item;
}

void Coins(google::protobuf::RepeatedPtrField<MsgConfig::ProtoItemOrBonusUnit>& list, std::initializer_list<std::int64_t> counts) {
    for (const std::int64_t count : counts) {
        auto* item = list.Add()->mutable_item();
        item->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
        item->set_num(count);
    }
}

}  // namespace

void DevChallengeItems::Describe(MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    auto& challenge = Records::Describe(descriptors, ItemType::challenge, ItemClass::challenge);
    DescFlag(challenge, "active", true);
    DescFlag(challenge, "disabled", false);
    Records::Describe(descriptors, ItemType::challengeLocation, ItemClass::challengeLocation);
    Records::Describe(descriptors, ItemType::challengeReward, ItemClass::challengeReward);
}

void DevChallengeItems::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) {
    MsgItems::Item& challenge = AddItem(list, ChallengeItemId, ItemType::challenge);
    challenge.set_name(Style);
    for (const auto& [id, value] : {std::pair<const char*, std::int64_t>{"timeTo", nowMs + 3 * 86'400'000LL},
                                    {"duration", 7 * 86'400'000LL}}) {
        auto* entry = challenge.add_long_();
        entry->set_id(id);
        entry->set_value(value);
    }
    // Three buildings at level 0, each step costing 10 tokens.
    MsgItems::Item& location = AddItem(list, LocationItemId, ItemType::challengeLocation);
    location.set_num1(3);
    for (int i = 0; i < 3; ++i) {
        location.add_nums(0);
        location.add_nums(10);
    }
    MsgItems::Item& reward = AddItem(list, RewardItemId, ItemType::challengeReward);
    for (const auto& [id, value] : {std::pair<const char*, std::int32_t>{"nextScores", 100}, {"maxRewardNum", -1}}) {
        auto* entry = reward.add_num();
        entry->set_id(id);
        entry->set_value(value);
    }
}

void DevChallengeItems::FillShared(MsgConfig::SharedConfig& shared) {
    auto* table = shared.add_challenges_rewards();
    Coins(*table->mutable_regular(), {100, 200, 300});
    Coins(*table->mutable_regular_cyclic(), {500});
    Coins(*table->mutable_extended(), {1000, 2000});
    shared.set_battle_pass_token_factor(2);
}

}  // namespace Varko::DevServer
