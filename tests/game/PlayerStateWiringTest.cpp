// The player's state in the composed client: the items of the log-in reach the player's data,
// its level and the personal jackpot that the game context built.

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "progression/level/LevelData.h"
#include "services/ads/AdvRewardActors.h"
#include "slot/bonuses/BonusHolder.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/player/PlayerData.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

TEST_F(GameTest, ResourcesLevelAndJackpotOfTheLogInReachThePlayersState) {
    descriptors = Descriptors({{ItemType::coins, ItemClass::coins},
                               {ItemType::energy, ItemClass::energy},
                               {ItemType::level, ItemClass::level},
                               {ItemType::toolRepair, ItemClass::toolRepair},
                               {ItemType::jackpotB2, ItemClass::jackpot},
                               {static_cast<ItemType>(200), ItemClass::bonus},
                               {ItemType::bootstrap, ItemClass::tutorial},
                               TypeDescriptor(ItemType::hintNoAds, ItemClass::hint).Text("key", "noAds").Flag("active", true)});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        Record(list, 1, ItemType::coins).set_num3(7);
        Record(list, 2, ItemType::energy).set_num1(30);
        auto& level = Record(list, 3, ItemType::level);
        level.set_num1(4);
        level.set_num2(3);
        level.add_nums(0);
        Record(list, 4, ItemType::toolRepair).set_num1(2);
        Record(list, 5, ItemType::jackpotB2).set_num1(55);
        auto& bonus = Record(list, 6, static_cast<ItemType>(200));
        bonus.set_num1(2);  // BanditCoinsFactor
        bonus.set_num2(1500);
        Record(list, 7, ItemType::hintNoAds);
        Record(list, 8, ItemType::bootstrap).set_num1(1);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();

    auto& player = Context().Player();
    EXPECT_EQ(player.Coins(), 7000);
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::PlayerCoins), 7000);
    EXPECT_EQ(player.Energy(), 30);
    EXPECT_TRUE(player.LevelInfo().CanGetPrize());
    EXPECT_EQ(player.ToolAmount(ItemType::toolRepair), 2);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::jackpotB2), 55) << "the jackpot's gold bars are mirrored";
    EXPECT_EQ(Context().JackpotController().NearestJackpotGold(), 55);
    EXPECT_TRUE(Context().BonusHolder().ContainsBonus(BrisenKovald::Enums::BonusType::BanditCoinsFactor));
    // The hint actor was registered after the consent step, before the log-in: the advertising
    // views read the hint through the context.
    EXPECT_TRUE(Context().IsHintActive("noAds"));
    Varko::Ads::AdvCoinsButtonInputs inputs;
    Context().FillLocationInputs(inputs);
    EXPECT_TRUE(inputs.hasRepairTool);
    EXPECT_EQ(inputs.repairToolAmount, 2);
    EXPECT_TRUE(Context().Tutorial().Active()) << "configured at start-up, the actor of the tutorial item";
    EXPECT_TRUE(Logged("[Tutorial] 0 steps configured"));
    EXPECT_FALSE(Logged("Unexpected ItemClass")) << Dump();
}

}  // namespace
}  // namespace VarkoTest
