// The slot-machine manager as the composed client builds it: over the loopback game server, with
// the player's energy, the screen time and the speed-up linked by the game context.

#include <memory>
#include <string>
#include <vector>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "core/speedup/GameSpeedupController.h"
#include "game/config.pb.h"
#include "server/protocol/Enums.h"
#include "slot/machine/BanditManager.h"
#include "tests/game/GameTestFixture.h"

namespace VarkoTest {
namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using Varko::Features::ChallengeId;

class GameBanditTest : public GameTest {
protected:
    void SendSlotState() {
        auto shared = std::make_shared<com::brisenkovald::game::protocol::MsgConfig::SharedConfig>();
        shared->set_client_config(R"({"speedupConfig":{"enabled":true,"maxSpeedup":2,"stepsCount":4},)"
                                  R"("bandit":{"energyBets":[{"Energy":0,"Bets":[1,2,3]},{"Energy":100,"Bets":[1,2,3,5,10]}]}})");
        peer->Send(*shared);
        MsgItemsDesc::ClientItemDescriptorList descs;
        auto* bandit = descs.add_descs();
        bandit->set_type(static_cast<std::int32_t>(ItemType::bandit));
        bandit->set_item_class(static_cast<std::int32_t>(ItemClass::bandit));
        auto* barrel = bandit->add_customs();
        barrel->set_id("barrel");
        barrel->set_str("Coin,Bag,Attack");
        auto* energy = descs.add_descs();
        energy->set_type(static_cast<std::int32_t>(ItemType::energy));
        energy->set_item_class(static_cast<std::int32_t>(ItemClass::energy));
        peer->Send(descs);
        MsgItems::ItemList list;
        list.set_game_time(1000);
        list.set_system_time(1'700'000'000'000);
        auto* slot = list.add_changed();
        slot->set_id(30);
        slot->set_type(static_cast<std::int32_t>(ItemType::bandit));
        slot->set_num1(10);
        slot->set_num2(1);
        auto* price = slot->add_num();
        price->set_id("priceType");
        price->set_value(static_cast<std::int32_t>(ItemType::energy));
        auto* energyItem = list.add_changed();
        energyItem->set_id(2);
        energyItem->set_type(static_cast<std::int32_t>(ItemType::energy));
        energyItem->set_num1(150);
        energyItem->set_num2(50);
        peer->Send(list);
    }

    [[nodiscard]] const MsgItems::ApplyAction* SentActionOn(std::int32_t item) const {
        for (const auto& message : peer->received) {
            if (const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get())) {
                if (action->item() == item) return action;
            }
        }
        return nullptr;
    }
};

TEST_F(GameBanditTest, TheContextsSlotMachineSpinsAndForgetsItsBetsOnRestart) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    Varko::Bandit::BanditManager& bandit = Context().Bandit();
    SendSlotState();
    ASSERT_TRUE(RunUntil([&] { return bandit.HasAspect(ChallengeId::Zero) && bandit.Bets(ChallengeId::Zero); })) << Dump();
    EXPECT_TRUE(Logged("[BanditManager] [OnCreate] BanditAspect <- bandit #30"));
    EXPECT_FALSE(Logged("Unexpected ItemClass \"bandit\""));
    EXPECT_EQ(*bandit.Bets(ChallengeId::Zero), (std::vector<std::int32_t>{1, 2, 3, 5, 10})) << "the player's energy is 150";

    std::vector<std::shared_ptr<const Varko::Bandit::BanditWinInfo>> results;
    bandit.evBanditResult.Subscribe([&](const auto& info) { results.push_back(info); });
    bandit.Spin(5, ChallengeId::Zero);
    ASSERT_TRUE(RunUntil([&] { return SentActionOn(30) != nullptr; })) << Dump();
    EXPECT_EQ(SentActionOn(30)->choice(), static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Activate));
    EXPECT_EQ(SentActionOn(30)->arg1(), 5);
    MsgItems::ItemList answer;
    auto* notify = answer.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::BanditResult));
    notify->set_item(static_cast<std::int32_t>(ItemType::coins));
    notify->set_arg1(25);
    notify->set_arg2(5);
    for (const std::int32_t arg : {3, 3, 3, 0}) notify->add_args(arg);
    peer->Send(answer);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); })) << Dump();
    EXPECT_EQ(results[0]->addedNum.Num(), 25000);
    EXPECT_EQ(Context().GameSpeedupController().Counter(), 1) << "the speed-up counts slot results";

    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    ASSERT_TRUE(RunUntil([&] { return Logged("[GameContext] [Restart] tearing down"); }));
    EXPECT_FALSE(bandit.Bets(ChallengeId::Zero).has_value()) << "the energy bets wait for the next energy change";
    EXPECT_EQ(bandit.PrevSlotMachineIndices(), (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

}  // namespace
}  // namespace VarkoTest
