// The navigation in the composed client: start-up ends on the global map behind the curtain, the
// map's slot-machine button loads the last location's bundle, and the
// restart reclaims every content and goes home again.

#include "tests/game/GameTestFixture.h"

#include "assets/bundles/BundleManager.h"
#include "core/counters/Counters.h"
#include "engine/ui/Button.h"
#include "game/config.pb.h"
#include "hud/navigation/NavigationManager.h"
#include "peers/items/StateFlags.h"
#include "slot/effects/WinEffectTemplates.h"
#include "slot/machine/BanditManager.h"
#include "widgets/effects/EffectSystem.h"
#include "engine/scene/SceneManager.h"
#include "core/items.pb.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

class GameNavigationTest : public GameTest {
protected:
    Varko::Navigation::NavigationManager& Navigation() const { return Context().NavigationManager(); }

    /// Starts the game and waits until the first navigation home has ended.
    void StartToTheMap() {
        // The player has reached the first location: its slot machine is the one to load.
        TypeDescriptor location(BrisenKovald::Enums::ItemType::fieldLocation, BrisenKovald::Enums::ItemClass::fieldLocation);
        BrisenKovald::Peers::StateFlags::Describe(location.desc);
        descriptors = Descriptors({location});
        initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            Record(list, 1, BrisenKovald::Enums::ItemType::fieldLocation);
        };
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.add_locations("Harbour");
        shared.add_locations("Jungle");
        peer->Send(shared);
        Frame();
        Frame();
    }

    [[nodiscard]] std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const auto& entry : Navigation().ContentStack()) {
            Engine::GameObject* object = entry.contentObject.Get();
            names.push_back(object == nullptr ? "-" : object->Name() + (object->ActiveSelf() ? "" : " (inactive)"));
        }
        return names;
    }
    [[nodiscard]] Engine::Button* ButtonOnTop(const char* name) const {
        const auto& stack = Navigation().ContentStack();
        Engine::GameObject* top = stack.empty() ? nullptr : stack.back().contentObject.Get();
        Engine::GameObject* object = top != nullptr ? top->Find(name) : nullptr;
        return object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
    }
    bool Idle() { return RunUntil([&] { return !Navigation().NavigationGuard(); }); }
};

TEST_F(GameNavigationTest, TheMapsSlotButtonLoadsTheLocationsBundleAndBackUnloadsIt) {
    StartToTheMap();
    ASSERT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    Engine::Button* slot = ButtonOnTop("ButtonBandit");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->Click());
    ASSERT_TRUE(Idle()) << Dump();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GlobalMap(Clone) (inactive)", "Bandit(Clone)"}));
    EXPECT_TRUE(Context().BundleManager().IsBundleLoaded("bandit_Harbour"));
    EXPECT_TRUE(Logged("[BanditManager] [InstantiateBandit] Assets/Varko/Bandit/Harbour/Bandit.prefab"));

    Engine::Button* back = ButtonOnTop("ButtonBack");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->Click());
    ASSERT_TRUE(Idle()) << Dump();
    Frame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_FALSE(Context().BundleManager().IsBundleLoaded("bandit_Harbour"));
    EXPECT_FALSE(HasObject("Bandit"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The slot screen's roll button spins the context's slot machine, its reels stop on the server's
// combination and the display ends with the screen free again.
TEST_F(GameNavigationTest, TheSlotScreensRollButtonSpinsAndTheReelsStopOnTheResult) {
    StartToTheMap();
    auto descs = Descriptors({TypeDescriptor(BrisenKovald::Enums::ItemType::bandit, BrisenKovald::Enums::ItemClass::bandit)
                                  .Text("barrel", "Coin,Bag,Attack,Energy")});
    peer->Send(*descs);
    com::brisenkovald::core::protocol::MsgItems::ItemList items;
    auto& slotItem = Record(items, 30, BrisenKovald::Enums::ItemType::bandit);
    slotItem.set_num1(10);
    slotItem.set_num2(2);
    peer->Send(items);
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    ASSERT_TRUE(Idle()) << Dump();
    Engine::Button* roll = ButtonOnTop("ButtonRoll");
    ASSERT_NE(roll, nullptr) << Dump();
    ASSERT_TRUE(roll->Click());
    const auto sentSpin = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 30 && action->arg1() == 2) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(sentSpin)) << "the last bet is spun" << Dump();
    com::brisenkovald::core::protocol::MsgItems::ItemList answer;
    auto* result = answer.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::BanditResult));
    for (const std::int32_t arg : {4, 4, 2, 0}) result->add_args(arg);  // Raid is not on the strip
    peer->Send(answer);
    ASSERT_TRUE(RunUntil([&] { return Logged("[Bandit][UnblockAfterSpinDone]"); })) << Dump();
    EXPECT_TRUE(Logged("TrySpin/// sending Spin Command bet=2"));
    EXPECT_TRUE(Logged("WinCombination:Raid | Raid | Bag | "));
    EXPECT_TRUE(Logged("[Bandit][ShowWinAnimation]"));
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumImportantAnimations), 0);
    EXPECT_FALSE(Context().EffectSystem().BarUpdateBlocked());
    EXPECT_TRUE(Logged("[Bandit][GetStopIndices] cant find such slot Raid"));
    EXPECT_EQ(Context().Bandit().PrevSlotMachineIndices()[2] % 4, 1) << "the third reel shows the bag";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A new extra symbol on entering the slot screen opens its pop-up, which marks the bonus read; the
// win effects' templates are registered with the others.
TEST_F(GameNavigationTest, ANewExtraSymbolOpensItsPopUpOnTheSlotScreen) {
    StartToTheMap();
    using BrisenKovald::Enums::ItemClass;
    using BrisenKovald::Enums::ItemType;
    auto descs = Descriptors({TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Bag,Diamond,Energy"),
                              TypeDescriptor(ItemType::bonusBanditAddDiamonds, ItemClass::bonus)});
    peer->Send(*descs);
    com::brisenkovald::core::protocol::MsgItems::ItemList items;
    Record(items, 30, ItemType::bandit).set_num1(10);
    auto& bonus = Record(items, 31, ItemType::bonusBanditAddDiamonds);
    bonus.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BonusType::BanditAddDiamonds));
    bonus.set_num2(1000);
    bonus.set_bit(true);
    NamedLong(bonus, "timeTo", 4'000'000'000'000LL);  // far ahead: running
    NamedLong(bonus, "duration", 1'800'000);
    peer->Send(items);
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    ASSERT_TRUE(Idle()) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Logged("[PopUpFactory] [ShowBonusSlotPopup]"); })) << Dump();
    const auto markedRead = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 31 &&
                action->choice() == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead)) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(markedRead)) << Dump();
    for (const std::string_view path : Varko::FX::WinEffectTemplates::BundlePaths()) {
        EXPECT_NE(Engine::Templates::Find(path), nullptr) << path;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The restart reclaims the contents (their bundles with them) and the next start goes home again;
// the touch blocker made once still blocks the transitions of the new session.
TEST_F(GameNavigationTest, TheRestartReclaimsTheContentsAndTheNextStartGoesHomeAgain) {
    StartToTheMap();
    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    ASSERT_TRUE(Idle()) << Dump();
    Engine::GameObject* blocker = Navigation().TouchBlockerOrNull();
    ASSERT_NE(blocker, nullptr);

    Varko::Game::Restart(Varko::GameRestartReason::Cheat);
    ASSERT_TRUE(RunUntil([&] { return Logged("[NavigationManager] [Reset]"); })) << Dump();
    EXPECT_FALSE(Context().BundleManager().IsBundleLoaded("bandit_Harbour"));
    ASSERT_TRUE(RunUntil([&] { return CountLogged("Gameplay loop started") == 2; })) << Dump();
    Frame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_EQ(Navigation().TouchBlockerOrNull(), blocker);
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumNavigationTasks), 0);

    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    EXPECT_TRUE(blocker->ActiveSelf());
    ASSERT_TRUE(Idle()) << Dump();
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
