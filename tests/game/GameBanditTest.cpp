// The slot-machine manager as the composed client builds it: over the loopback game server, with
// the player's energy, the screen time and the speed-up linked by the game context.

#include <memory>
#include <string>
#include <vector>

#include "core/items.pb.h"
#include "core/speedup/GameSpeedupController.h"
#include "game/config.pb.h"
#include "server/protocol/Enums.h"
#include "slot/machine/BanditManager.h"
#include "tests/game/GameTestFixture.h"

namespace VarkoTest {
namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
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
        SendMainSlot("Coin,Bag,Attack", {TypeDescriptor(ItemType::energy, ItemClass::energy)},
                     [](MsgItems::ItemList& list, MsgItems::Item& slot) {
                         slot.set_num1(10);
                         slot.set_num2(1);
                         NamedInt(slot, "priceType", static_cast<std::int32_t>(ItemType::energy));
                         auto& energy = Record(list, 2, ItemType::energy);
                         energy.set_num1(150);
                         energy.set_num2(50);
                     });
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
