// The readers' worked examples: shared configuration, attack targets, choosers, user data, items.

#include <gtest/gtest.h>

#include "common/shared.pb.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/action_shared.pb.h"
#include "game/config.pb.h"
#include "server/protocol/ActionTargetReader.h"
#include "server/protocol/ItemRecordReader.h"
#include "server/protocol/SharedConfigReaders.h"
#include "server/protocol/UserExtraData.h"

using namespace BrisenKovald::Protocol;
namespace Desc = com::brisenkovald::core::protocol::MsgItemsDesc;
namespace Items = com::brisenkovald::core::protocol::MsgItems;

namespace {
// The tag is stored in the bonus field, so a test can tell by bonus() which reward came back.
MsgConfig::ProtoItemOrBonusUnit Reward(const char* tag) {
    MsgConfig::ProtoItemOrBonusUnit unit;
    unit.set_bonus(tag);
    return unit;
}
} // namespace

// A chance is the weight's share of the sum in percent: weights 1, 1 and 2 add up to 4, which
// gives 25, 25 and 50. These values are exact in binary, so comparing doubles for equality works
// here.
TEST(SharedConfigReaders, BoxChancesAreShares) {
    Engine::Log::SetEcho(false);
    MsgConfig::ProtoVarkoBox box;
    for (double w : {1.0, 1.0, 2.0}) {
        box.add_rewards()->set_weight(w);
    }
    EXPECT_EQ(SharedConfigReaders::BoxChances(box), (std::vector<double>{25.0, 25.0, 50.0}));
    // With every weight at zero the sum is zero as well. The result must then be plain zeros, one
    // per reward; a 0/0 division would give NaN, which never compares equal.
    for (auto& entry : *box.mutable_rewards()) {
        entry.set_weight(0.0);
    }
    EXPECT_EQ(SharedConfigReaders::BoxChances(box), (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST(SharedConfigReaders, TrackRewardsRunThroughPrefixThenCycle) {
    MsgConfig::ChallengeRewards rewards;
    *rewards.add_regular() = Reward("A");
    *rewards.add_regular() = Reward("B");
    *rewards.add_regular_cyclic() = Reward("C");
    *rewards.add_regular_cyclic() = Reward("D");
    std::string seen;
    // Two regular rewards cover steps 0 and 1. From step 2 on, the cyclic list repeats: 2 gives C,
    // 3 gives D, 4 gives C again. The result is dereferenced unchecked because both lists are
    // filled and no step is negative.
    for (int step = 0; step < 6; ++step) {
        seen += SharedConfigReaders::TrackRewardOrNull(rewards.regular(), rewards.regular_cyclic(), step)->bonus();
    }
    EXPECT_EQ(seen, "ABCDCD");
    // Step 2 lies past the two regular rewards and the cyclic list passed here is empty, so there
    // is nothing to repeat and the result is null. A negative step is null even with both lists
    // filled.
    EXPECT_EQ(SharedConfigReaders::TrackRewardOrNull(rewards.regular(), rewards.extended_cyclic(), 2), nullptr);
    EXPECT_EQ(SharedConfigReaders::TrackRewardOrNull(rewards.regular(), rewards.regular_cyclic(), -1), nullptr);
}

TEST(SharedConfigReaders, ChainsMasksAndProgress) {
    // The same config grows through the whole test, so each block depends on the entries added
    // before it.
    MsgConfig::SharedConfig config;
    for (int stages : {2, 3}) {
        // Both entries carry type 68, so their stages are joined into one chain in config order.
        // The limits run 20, 21, 30, 31, 32, which puts the second entry's first stage at index 2.
        auto* chain = config.add_jackpot();
        chain->set_type_id(68);
        for (int i = 0; i < stages; ++i) {
            chain->add_roulette()->set_limit(stages * 10 + i);
        }
    }
    const auto chains = SharedConfigReaders::JackpotChains(config);
    ASSERT_EQ(chains.at(68).size(), 5u);
    EXPECT_EQ(chains.at(68)[2]->limit(), 30);

    // The entries are mask values rather than bit positions: 1 and 16 combine to 17. Feature 2 has
    // no bit in 17 and is not granted.
    config.add_premium_next(1);
    config.add_premium_next(16);
    const int32_t mask = SharedConfigReaders::PremiumNextMask(config);
    EXPECT_EQ(mask, 17);
    EXPECT_TRUE(SharedConfigReaders::IsFeatureGranted(mask, 1));
    EXPECT_TRUE(SharedConfigReaders::IsFeatureGranted(mask, 16));
    EXPECT_FALSE(SharedConfigReaders::IsFeatureGranted(mask, 2));

    EXPECT_EQ(SharedConfigReaders::ExtraProgressLength(config), 1);
    config.add_daily_bonus_extra_reward()->set_daysnum(0);
    EXPECT_EQ(SharedConfigReaders::ExtraProgressLength(config), 1); // a divisor of 0 counts as 1
    // Progress is not capped at 1: three days over a length of 1 give 3.0.
    EXPECT_DOUBLE_EQ(SharedConfigReaders::ExtraProgress(config, 3), 3.0);
    // The new entry makes the length 4, so the same three days now give 3 / 4 = 0.75.
    config.add_daily_bonus_extra_reward()->set_daysnum(4);
    EXPECT_DOUBLE_EQ(SharedConfigReaders::ExtraProgress(config, 3), 0.75);
    // The bound is inclusive: a chest of 4 days opens on day 4 and is still closed on day 3.
    EXPECT_TRUE(SharedConfigReaders::IsChestOpened(config.daily_bonus_extra_reward(1), 4));
    EXPECT_FALSE(SharedConfigReaders::IsChestOpened(config.daily_bonus_extra_reward(1), 3));
    EXPECT_EQ(config.battle_pass_token_factor(), 0);
}

TEST(ActionTargetReader, BuildingsGetPositionLevelAndDecorMask) {
    // The mask has as many low bits set as the level says, so 3 gives binary 111 = 7. From 32 up
    // all bits are set; this needs a case of its own because shifting a 32-bit value by 32 or more
    // is undefined in C++. Negative levels give 0.
    EXPECT_EQ(SharedConfigReaders::DecorMask(0), 0u);
    EXPECT_EQ(SharedConfigReaders::DecorMask(3), 7u);
    EXPECT_EQ(SharedConfigReaders::DecorMask(32), 0xFFFFFFFFu);
    EXPECT_EQ(SharedConfigReaders::DecorMask(40), 0xFFFFFFFFu);
    EXPECT_EQ(SharedConfigReaders::DecorMask(-2), 0u);

    com::brisenkovald::game::protocol::MsgActionShared::Location location;
    auto* item = location.add_item();
    // Positions in the message start at 0 and in the target at 1, so this item is expected at
    // position 1. Decoration 3 arrives as the mask 7.
    item->set_position(0);
    item->set_level(2);
    item->set_decoration(3);
    item->set_damaged(true);
    EXPECT_EQ(ActionTargetReader::ReadBuildings(location, true), (std::vector<TargetBuilding>{{1, 2, 7, true, true}}));
    EXPECT_FALSE(ActionTargetReader::ReadBuildings(location, false)[0].fadeOut);
    EXPECT_TRUE(ActionTargetReader::ReadBuildings({}, false).empty());
}

TEST(UserExtraData, ReadsFourNamesAtPositionZero) {
    google::protobuf::RepeatedPtrField<com::brisenkovald::core::protocol::MsgShared::Variant> list;
    // A "level" entry without any number still counts as present: it reads as 0 and replaces the 5
    // set below.
    auto* level = list.Add();
    level->set_id("level");
    // Of two entries with the same name the later one decides, so premium ends as false.
    auto* premium1 = list.Add();
    premium1->set_id("premium");
    premium1->add_flag(true);
    auto* premium2 = list.Add();
    premium2->set_id("premium");
    premium2->add_flag(false);
    // Names are matched by case. Were "Level" accepted, the level would end as 9 instead of 0.
    auto* other = list.Add();
    other->set_id("Level");
    other->add_num(9);
    UserExtraData data;
    data.level = 5;
    data.currentLocationId = 4;
    data.Apply(list);
    EXPECT_EQ(data.level, 0);
    EXPECT_FALSE(data.premium);
    EXPECT_EQ(data.currentLocationId, 4); // absent names leave the value
    // An index outside the list, negative or past the end, gives the type's default instead of
    // failing.
    EXPECT_EQ(UserExtraData::NumAt(*other, -1), 0);
    EXPECT_EQ(UserExtraData::StrAt(*other, 0), "");
}

TEST(ItemRecordReader, NamedValuesFirstEntryWinsAndZeroIsFound) {
    Items::Item item;
    // The value is left unset and reads as 0. It must still count as found: the lookup gives 0,
    // neither the fallback -1 nor the 5 of the later entry with the same id.
    auto* zero = item.add_num();
    zero->set_id("cid");
    auto* later = item.add_num();
    later->set_id("cid");
    later->set_value(5);
    auto* flag = item.add_flag();
    flag->set_id("isProgress");
    EXPECT_EQ(ItemRecordReader::GetNum(item, "cid", -1), 0);
    EXPECT_EQ(ItemRecordReader::GetNum(item, "CID", -1), -1);
    // GetLong does not look among the num entries, so "cid" is unknown to it and the fallback
    // comes back.
    EXPECT_EQ(ItemRecordReader::GetLong(item, "cid", 42), 42);
    // HasFlag asks whether the entry exists, GetFlag what it holds; an entry with an unset value
    // answers true to the first and false to the second.
    EXPECT_TRUE(ItemRecordReader::HasFlag(item, "isProgress"));
    EXPECT_FALSE(ItemRecordReader::GetFlag(item, "isProgress"));

    // Types and amounts are paired by their index suffix. The amount 0 at index 1 ends the list,
    // so the complete pair at index 2 is not read and only {2, 5} remains.
    for (auto [name, value] : std::vector<std::pair<std::string, int>>{
             {"rewardType0", 2}, {"rewardNum0", 5}, {"rewardType1", 3}, {"rewardNum1", 0}, {"rewardType2", 4}, {"rewardNum2", 1}}) {
        auto* entry = item.add_num();
        entry->set_id(name);
        entry->set_value(value);
    }
    EXPECT_EQ(ItemRecordReader::GetAmountList(item, "rewardType", "rewardNum"), (std::vector<RawAmount>{{2, 5}}));

    Items::Initial initial;
    // An Initial message without an item list reads as an empty list, so callers can loop over it
    // without a check.
    EXPECT_EQ(ItemRecordReader::ItemsOf(initial).changed_size(), 0);
}
