// The player's state in the composed client: the items of the log-in reach the player's data,
// its level and the personal jackpot that the game context built.

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "progression/level/LevelData.h"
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
                               {ItemType::jackpotB2, ItemClass::jackpot}});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        Record(list, 1, ItemType::coins).set_num3(7);
        Record(list, 2, ItemType::energy).set_num1(30);
        auto& level = Record(list, 3, ItemType::level);
        level.set_num1(4);
        level.set_num2(3);
        level.add_nums(0);
        Record(list, 4, ItemType::toolRepair).set_num1(2);
        Record(list, 5, ItemType::jackpotB2).set_num1(55);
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
    EXPECT_FALSE(Logged("Unexpected ItemClass")) << Dump();
}

}  // namespace
}  // namespace VarkoTest
