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
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "hud/navigation/NavigationManager.h"
#include "peers/items/StateFlags.h"

namespace VarkoTest {
namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using Varko::Features::ChallengeId;

// Adds two helpers to the composed-client fixture: one plays the server's part and makes the slot
// machine playable, the other finds what the client sent back for a given item.
class GameBanditTest : public GameTest {
protected:
    // The bets configuration goes out before the slot and the energy, so the thresholds are known
    // when the items arrive. The two raw strings are adjacent literals and form one JSON object.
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
                         // An energy of 150 is past the 100 threshold, so the bets become 1, 2, 3,
                         // 5, 10; below 100 the list would stop at 3 and the later spin of 5 would
                         // not be on offer.
                         auto& energy = Record(list, 2, ItemType::energy);
                         energy.set_num1(150);
                         energy.set_num2(50);
                     });
    }

    // Scans the peer's received messages in order and returns the first ApplyAction on the item,
    // or null while there is none, which lets RunUntil poll it. The pointer is borrowed from
    // peer->received.
    [[nodiscard]] const MsgItems::ApplyAction* SentActionOn(std::int32_t item) const {
        for (const auto& message : peer->received) {
            if (const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get())) {
                if (action->item() == item) return action;
            }
        }
        return nullptr;
    }
};

// Drives one full round: the state arrives, a spin leaves as an action, a hand-built answer
// returns as a result, and a restart then clears what the manager held.
TEST_F(GameBanditTest, TheContextsSlotMachineSpinsAndForgetsItsBetsOnRestart) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    // This reference is used again after the restart, so the test relies on the context keeping
    // the same manager object through the teardown.
    Varko::Bandit::BanditManager& bandit = Context().Bandit();
    SendSlotState();
    // Bets() is an optional that stays empty until configuration and energy have both been
    // applied; the dereference below depends on this wait.
    ASSERT_TRUE(RunUntil([&] { return bandit.HasAspect(ChallengeId::Zero) && bandit.Bets(ChallengeId::Zero); })) << Dump();
    EXPECT_TRUE(Logged("[BanditManager] [OnCreate] BanditAspect <- bandit #30"));
    EXPECT_FALSE(Logged("Unexpected ItemClass \"bandit\""));
    EXPECT_EQ(*bandit.Bets(ChallengeId::Zero), (std::vector<std::int32_t>{1, 2, 3, 5, 10})) << "the player's energy is 150";

    std::vector<std::shared_ptr<const Varko::Bandit::BanditWinInfo>> results;
    bandit.evBanditResult.Subscribe([&](const auto& info) { results.push_back(info); });
    bandit.Spin(5, ChallengeId::Zero);
    // Item 30 is the slot machine. Once this assertion holds, the lookups below cannot return
    // null.
    ASSERT_TRUE(RunUntil([&] { return SentActionOn(30) != nullptr; })) << Dump();
    EXPECT_EQ(SentActionOn(30)->choice(), static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Activate));
    EXPECT_EQ(SentActionOn(30)->arg1(), 5);
    MsgItems::ItemList answer;
    // The server reports a spin as a notification, not as an item change. Its arg2 is the same 5
    // that was bet, and its arg1 of 25 shows up as 25,000 in the result's addedNum.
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
    // The wait ends at the teardown line, so the checks below read the cleared state and not one
    // refilled by a new log-in.
    ASSERT_TRUE(RunUntil([&] { return Logged("[GameContext] [Restart] tearing down"); }));
    EXPECT_FALSE(bandit.Bets(ChallengeId::Zero).has_value()) << "the energy bets wait for the next energy change";
    EXPECT_EQ(bandit.PrevSlotMachineIndices(), (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// A player whose slot-machine hint is active meets its pop-up on entering the slot machine and
// closes it with its OK; the screen then takes its spins.
struct EntryHint {
    ItemType type;
    // Both the descriptor's "key" text and the suffix of the generated test name.
    const char* key;
    // The object's name without the "(Clone)" that the live copy carries.
    const char* popup;
};

class GameBanditHintTest : public GameTest, public ::testing::WithParamInterface<EntryHint> {};

// Logs in with the hint already active, adds the slot machine afterwards, enters it through its
// button, and follows the pop-up from opening to closing before it spins.
TEST_P(GameBanditHintTest, AnActiveHintsPopUpGreetsThePlayerOnTheSlotMachineAndItsOkClosesIt) {
    const EntryHint hint = GetParam();
    descriptors = Descriptors({TypeDescriptor(hint.type, ItemClass::hint).Text("key", hint.key).Flag("active", true)});
    // The hint is captured by value; its char pointers refer to string literals, so they stay
    // valid whenever the log-in runs this.
    initialItems = [hint](MsgItems::ItemList& list) { Record(list, 60, hint.type); };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    shared.add_locations("Harbour");
    peer->Send(shared);
    TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
    BrisenKovald::Peers::StateFlags::Describe(location.desc);
    // Descriptors go out before the items that use their types.
    peer->Send(*Descriptors({location, TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Bag,Attack")}));
    MsgItems::ItemList items;
    Record(items, 1, ItemType::fieldLocation);
    auto& slot = Record(items, 30, ItemType::bandit);
    slot.set_num1(10);
    slot.set_num2(1);
    peer->Send(items);
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(ChallengeId::Zero); })) << Dump();
    ASSERT_TRUE(OnTop("ButtonBandit")->GetComponent<Engine::Button>()->Click());
    // For the first case this is "[WindowBaseView Start] BanditHint(Clone)". It serves both to
    // wait for the opening and to count openings at the end.
    const std::string started = std::string("[WindowBaseView Start] ") + hint.popup + "(Clone)";
    ASSERT_TRUE(RunUntil([&] { return Logged(started); })) << Dump();
    Engine::GameObject* popup = nullptr;
    for (auto* object : Engine::SceneManager::RootObjects()) {
        if (object->Name() == std::string(hint.popup) + "(Clone)") popup = object;
    }
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Find("Message"), nullptr);
    // The OK is pressed after navigation has released its guard and a few more frames have run.
    ASSERT_TRUE(RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); })) << Dump();
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(popup->Find("ButtonOk")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return !HasObject(hint.popup); })) << "closed" << Dump();
    // Counted after the closing, so a second opening up to this point would raise it to 2.
    EXPECT_EQ(CountLogged(started), 1U) << "shown once";
    ASSERT_NE(OnTop("ButtonRoll"), nullptr);
    ASSERT_TRUE(OnTop("ButtonRoll")->GetComponent<Engine::Button>()->Click());
    // The spin is followed as far as the client's own command; no server answer is played here.
    EXPECT_TRUE(RunUntil([&] { return Logged("TrySpin/// sending Spin Command"); })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// GoogleTest needs test-name suffixes that are unique and alphanumeric, so a new hint's key must
// be both.
INSTANTIATE_TEST_SUITE_P(EntryHints, GameBanditHintTest,
                         ::testing::Values(EntryHint{ItemType::hintBandit, "bandit", "BanditHint"},
                                           EntryHint{ItemType::hintJackpot, "jackpot", "JackpotHint"},
                                           EntryHint{ItemType::hintNoEnergy, "noEnergy", "NoEnergyHint"},
                                           EntryHint{ItemType::hintAutoSpin, "autoSpin", "AutoSpinHint"}),
                         [](const ::testing::TestParamInfo<EntryHint>& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace VarkoTest
