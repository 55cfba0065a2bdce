// The jackpot's views in the composed client: the map's HUD carries the jackpot bar, its tap opens
// the information window, a card's spin opens the roulette, and a jackpot played before reopens
// when play begins; the slot screen's Jackpot line flies to the screen's bar with the gold bonus.

#include "tests/game/GameTestFixture.h"
#include "tests/support/assets/StateWatch.h"

#include "core/features/ChallengeId.h"
#include "core/items.pb.h"
#include "assets/animation/AnimatorExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/config.pb.h"
#include "hud/navigation/NavigationManager.h"
#include "engine/scene/SceneManager.h"
#include "peers/items/StateFlags.h"
#include "slot/jackpot/JackpotAspect.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/jackpot/views/JackpotBarRoulette.h"
#include "slot/jackpot/views/JackpotHeader.h"
#include "slot/machine/BanditManager.h"
#include "slot/reels/RollButton.h"
#include "slot/jackpot/views/JackpotInfoPopup.h"
#include "slot/jackpot/views/JackpotInRouletteWin_FX.h"
#include "slot/jackpot/views/JackpotMinigame.h"
#include "slot/jackpot/views/JackpotPopUps.h"
#include "slot/events/BanditChainCongradsPopup.h"
#include "slot/events/PersonalEventPopUps.h"
#include "popups/factory/PopUpFactory.h"
#include "core/counters/Counters.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
constexpr std::int32_t kActive = 7;

class JackpotWiringTest : public GameTest {
protected:
    void StartWithJackpot(std::int32_t rolls) {
        descriptors = Descriptors({{ItemType::coins, ItemClass::coins},
                                   TypeDescriptor(ItemType::jackpotB1, ItemClass::jackpot)
                                       .Flag("active", true, kActive)
                                       .Flag("active", false)
                                       .Text("visualStyle", "gold")
                                       .Number("sortIndex", 1)});
        initialItems = [=](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            Record(list, 2, ItemType::coins).set_num3(7);
            auto& jackpot = Record(list, 14, ItemType::jackpotB1);
            jackpot.set_num1(140);
            jackpot.set_num2(1);
            jackpot.set_state(kActive);
            NamedLong(jackpot, "timeTo", 3'600'000);
            NamedLong(jackpot, "duration", 7'200'000);
            NamedInt(jackpot, "rolls", rolls);
            NamedInt(jackpot, "rollsMax", 3);
        };
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.add_locations("Harbour");
        auto* chain = shared.add_jackpot();
        chain->set_type_id(static_cast<std::int32_t>(ItemType::jackpotB1));
        for (const std::int32_t limit : {0, 100, 250}) {
            auto* stage = chain->add_roulette();
            stage->set_limit(limit);
            auto* sector = stage->add_sector()->mutable_item();
            sector->set_packed_type(static_cast<std::int32_t>(ItemType::energy));
            sector->set_num(10);
        }
        peer->Send(shared);
        Frame();
        Frame();
    }
};

TEST_F(JackpotWiringTest, TheHudsBarShowsTheJackpotAndItsTapLeadsToTheRoulette) {
    StartWithJackpot(0);
    Engine::GameObject* bar = OnTop("HUD/JackpotBar");
    ASSERT_NE(bar, nullptr) << Dump();
    EXPECT_NE(Engine::GameObject::FindWithTag("Varko/UI/JackpotBar"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return bar->GetComponentInChildren<Varko::Jackpot::JackpotBarRoulette>()->CurrentCount() == 140.0; }));
    EXPECT_EQ(ActiveComponent<Varko::Jackpot::JackpotMinigame>(), nullptr) << "not played before: nothing reopens";

    ASSERT_TRUE(bar->Find("ButtonJackpot")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Jackpot::JackpotInfoPopup>() != nullptr; })) << Dump();
    auto* window = ActiveComponent<Varko::Jackpot::JackpotInfoPopup>();
    Frame();
    ASSERT_TRUE(window->GetGameObject().Find("Cards/Card0/ButtonSpin")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Jackpot::JackpotMinigame>() != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowJackpot]"));
}

// The roulette's spin button drives the press and auto-spin bools of its own animator, as the
// slot screens' button does.
TEST_F(JackpotWiringTest, TheRoulettesSpinButtonShowsItsPressAndAutoSpin) {
    StartWithJackpot(1);
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Jackpot::JackpotMinigame>() != nullptr; })) << Dump();
    auto* window = ActiveComponent<Varko::Jackpot::JackpotMinigame>();
    Frame();
    Varko::Bandit::RollButton* roll = window->spinButton.Get();
    ASSERT_NE(roll, nullptr);
    Engine::Animator* animator = roll->animator.Get();
    ASSERT_NE(animator, nullptr);
    roll->SetLongSwitchedOn();
    EXPECT_TRUE(animator->GetBool("IsDown"));
    EXPECT_TRUE(animator->GetBool("LongPress"));
    roll->SetLongSwitchedOff();
    EXPECT_FALSE(animator->GetBool("IsDown"));
    EXPECT_FALSE(animator->GetBool("LongPress"));
    EXPECT_FALSE(Logged("does not exist")) << Dump();
}

// A new stage: the gold-bar win effect gets the bar's checkpoint, which holds it until its own
// animation reports the end, and then goes; the bar's own checkpoint (no win effect on screen)
// goes the same way, so no copy is left at the scene root.
TEST_F(JackpotWiringTest, ANewStagesCheckpointCompletesAndLeavesNothingBehind) {
    StartWithJackpot(0);
    auto* header = OnTop<Varko::Jackpot::JackpotHeader>("HUD/JackpotBar");
    ASSERT_NE(header, nullptr) << Dump();
    const auto checkpoints = [] {
        int count = 0;
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            count += !root->IsDestroyRequested() && root->GetComponent<Varko::Framework::Animation::AnimatorExtensions>() != nullptr;
        }
        return count;
    };
    com::brisenkovald::core::protocol::MsgItems::ItemList list;
    list.set_game_time(2000);
    auto& jackpot = Record(list, 14, ItemType::jackpotB1);
    jackpot.set_num1(260);
    jackpot.set_num2(2);
    jackpot.set_state(kActive);
    NamedLong(jackpot, "timeTo", 3'600'000);
    NamedLong(jackpot, "duration", 7'200'000);
    NamedInt(jackpot, "rollsMax", 3);
    peer->Send(list);
    const auto nearest = [&] { return Context().JackpotController().NearestJackpotOrNull(); };
    ASSERT_TRUE(RunUntil([&] { return nearest() != nullptr && nearest()->RouletteIndex() == 2; })) << Dump();

    // As the gold-bar win effect asks at its end.
    Engine::Ref<Engine::GameObject> checkpoint(header->TryAnimateCheckpoint(true));
    ASSERT_NE(checkpoint.Get(), nullptr);
    Engine::Ref<Varko::Framework::Animation::AnimatorExtensions> animation(
        checkpoint.Get()->GetComponent<Varko::Framework::Animation::AnimatorExtensions>());
    ASSERT_NE(animation.Get(), nullptr) << "the win effect waits for it";
    EXPECT_FALSE(animation.Get()->Completed());
    bool completed = false;
    animation.Get()->OnAnimationCompleteEvent().AddListener([&completed] { completed = true; });
    EXPECT_TRUE(Logged("[JackpotHeader] [Checkpoint] stage 2: JackpotCheckpoint(Clone)")) << Dump();
    ASSERT_TRUE(RunUntil([&] { return checkpoint.Get() == nullptr; })) << Dump();
    EXPECT_TRUE(completed) << "it reported its end before it went";
    EXPECT_TRUE(Logged("[JackpotHeader] [Checkpoint] stage 2: destroyed"));
    EXPECT_EQ(header->TryAnimateCheckpoint(true), nullptr) << "once per stage";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(checkpoints(), 0) << "no checkpoint copy piles up at the root";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The roulette win's effect as the running client registers it: once `Init` names five pieces of
// which three count as jackpot and the HUD's bar as the target, its appearance starts the
// flights, the pieces above the jackpot's share carry coins (announced once), and its end state
// destroys it after telling so.
TEST_F(JackpotWiringTest, TheRouletteWinEffectFliesItsPiecesToTheTargetAndGoes) {
    StartWithJackpot(0);
    Engine::GameObject* bar = OnTop("HUD/JackpotBar");
    ASSERT_NE(bar, nullptr) << Dump();
    Engine::GameObject* copy = Engine::Templates::Instantiate(Varko::Jackpot::JackpotPopUps::ROULETTE_WIN_TEMPLATE);
    ASSERT_NE(copy, nullptr) << "the client registers the template";
    auto* effect = copy->GetComponent<Varko::Jackpot::JackpotInRouletteWin_FX>();
    ASSERT_NE(effect, nullptr);
    Engine::Ref<Engine::GameObject> alive(copy);
    int money = 0;
    int first = 0;
    int completed = 0;
    effect->onMoneyAddCount = [&money] { ++money; };
    effect->onFirstCame = [&first] { ++first; };
    effect->onAnimationsComplete = [&completed] { ++completed; };
    effect->Init(5, 3, bar, 7);
    EXPECT_EQ(copy->Find("Shadow")->GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 7) << "drawn in the pop-ups' order";
    ASSERT_TRUE(RunUntil([&] { return alive.Get() == nullptr; })) << Dump();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(money, 1) << "piece 4 and the last carry coins, announced once";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The personal event's chain congratulation is a bundle template of the running client: made as
// the pop-up factory makes its windows, it shows and its close takes it away.
TEST_F(JackpotWiringTest, TheChainCongratulationWindowShowsAndCloses) {
    StartWithJackpot(0);
    Engine::GameObject* original =
        Context().PopUpFactory().GetBundleTemplateOrNull(Varko::Bandit::PersonalEventPopUps::CHAIN_CONGRADS);
    ASSERT_NE(original, nullptr) << Dump();
    Engine::Ref<Engine::GameObject> window(&Varko::Core::PopUpFactory::Instantiate(*original));
    ASSERT_NE(window.Get()->GetComponent<Varko::Bandit::BanditChainCongradsPopup>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Logged("[WindowBaseView Start] BanditChainCongradsPopup(Clone)"); })) << Dump();
    for (int i = 0; i < 15; ++i) Frame();
    ASSERT_TRUE(window.Get()->Find("ButtonClose")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return window.Get() == nullptr; })) << Dump();
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumActivePopUps), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(JackpotWiringTest, AJackpotPlayedBeforeReopensWhenPlayBegins) {
    StartWithJackpot(1);
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Jackpot::JackpotMinigame>() != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[JackpotMinigame] START"));
}

// A Jackpot line on the slot screen plays the gold-bar win effect into the screen's jackpot bar;
// the player's running gold-bar bonus (mirrored by the context's bonus holder) flies in from the
// screen's gold booster and multiplies.
TEST_F(JackpotWiringTest, ASlotJackpotLineTakesTheRunningGoldBonusFromTheScreensBooster) {
    StartWithJackpot(0);
    constexpr auto kBonusItem = static_cast<ItemType>(200);
    // The player has reached the first location, whose slot machine the screen loads.
    TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
    BrisenKovald::Peers::StateFlags::Describe(location.desc);
    auto descs = Descriptors({location, TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Jackpot,Coin,Bag"),
                              TypeDescriptor(kBonusItem, ItemClass::bonus)});
    peer->Send(*descs);
    com::brisenkovald::core::protocol::MsgItems::ItemList items;
    Record(items, 1, ItemType::fieldLocation);
    auto& slot = Record(items, 30, ItemType::bandit);
    slot.set_num1(10);
    slot.set_num2(1);
    auto& bonus = Record(items, 40, kBonusItem);
    bonus.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BonusType::BanditGoldFactor));
    bonus.set_num2(2000);  // thousandths: factor 2
    NamedLong(bonus, "timeTo", 3'600'000);
    NamedLong(bonus, "duration", 3'600'000);
    peer->Send(items);
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    ASSERT_TRUE(OnTop("ButtonBandit")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return OnTop("ButtonRoll") != nullptr && !Context().NavigationManager().NavigationGuard(); })) << Dump();
    Engine::GameObject* booster = OnTop("GoldBooster");
    ASSERT_NE(booster, nullptr);
    ASSERT_NE(OnTop("JackpotBar"), nullptr);

    ASSERT_TRUE(OnTop("ButtonRoll")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return Logged("TrySpin/// sending Spin Command"); })) << Dump();
    com::brisenkovald::core::protocol::MsgItems::ItemList answer;
    auto* result = answer.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::BanditResult));
    result->set_item(static_cast<std::int32_t>(ItemType::goldbar));
    result->set_arg1(6);
    result->set_arg2(1);
    result->set_arg3(3);
    result->set_arg5(6);
    for (const std::int32_t arg : {8, 8, 8, 0}) result->add_args(arg);
    StateWatch boosterEffect(*booster->GetComponent<Engine::Animator>(), "Effect", "Effect");
    peer->Send(answer);
    ASSERT_TRUE(RunUntil([&] {
        boosterEffect.Look();
        return Logged("JackpotFXController AnimateMultiplier");
    })) << Dump();
    ASSERT_TRUE(RunUntil([&] {
        boosterEffect.Look();
        return boosterEffect.Seen() || Logged("[Bandit][UnblockAfterSpinDone]");
    })) << Dump();
    EXPECT_TRUE(boosterEffect.Seen()) << "the booster played its effect";
    ASSERT_TRUE(RunUntil([&] { return Logged("[Bandit][UnblockAfterSpinDone]"); })) << Dump();
    EXPECT_TRUE(Logged("WinCombination:Jackpot | Jackpot | Jackpot | "));
    EXPECT_FALSE(Logged("NO JACKPOT_BAR BAR ON SCENE")) << "the screen carries the bar";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
