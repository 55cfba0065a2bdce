// The jackpot's views in the composed client: the map's HUD carries the jackpot bar, its tap opens
// the information window, a card's spin opens the roulette, and a jackpot played before reopens
// when play begins; the slot screen's Jackpot line flies to the screen's bar with the gold bonus.

#include "tests/game/GameTestFixture.h"

#include <functional>
#include "tests/support/assets/StateWatch.h"

#include "core/features/ChallengeId.h"
#include "core/items.pb.h"
#include "assets/animation/AnimatorExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/IronSource.h"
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

bool Click(Engine::GameObject* object) {
    auto* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
    return button != nullptr && button->Click();
}

/// Whether the part is drawn and takes presses.
bool Shown(const Engine::GameObject* part) {
    return part != nullptr && part->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*part) > 0.0F &&
           Engine::CanvasGroup::AllowsRaycasts(*part);
}

class JackpotWiringTest : public GameTest {
protected:
    /// A jackpot record of type jackpotB1 as the server sends it.
    static com::brisenkovald::core::protocol::MsgItems::Item& Jackpot(com::brisenkovald::core::protocol::MsgItems::ItemList& list,
                                                                        std::int32_t id, std::int32_t rolls) {
        auto& jackpot = Record(list, id, ItemType::jackpotB1);
        jackpot.set_num1(140);
        jackpot.set_num2(1);
        jackpot.set_state(kActive);
        NamedLong(jackpot, "timeTo", 3'600'000);
        NamedLong(jackpot, "duration", 7'200'000);
        NamedInt(jackpot, "rolls", rolls);
        NamedInt(jackpot, "rollsMax", 3);
        return jackpot;
    }
    /// A second jackpot of the first one's type (item 15): it takes the first one's place in the
    /// controller's list while the first one's item lives on.
    void SendSecondJackpotOfTheSameType() {
        com::brisenkovald::core::protocol::MsgItems::ItemList list;
        list.set_game_time(2000);
        Jackpot(list, 15, 0);
        peer->Send(list);
        ASSERT_TRUE(RunUntil([&] {
            const auto jackpots = Context().JackpotController().GetJackpots();
            return jackpots.size() == 1 && Varko::Jackpot::PersonalJackpot::ItemIdOf(jackpots.front()) == 15;
        })) << Dump();
    }
    [[nodiscard]] std::size_t ActionsOn(std::int32_t item, BrisenKovald::Enums::ActionChoice choice) const {
        std::size_t count = 0;
        for (const auto* action : Actions()) count += action->item() == item && action->choice() == static_cast<std::int32_t>(choice);
        return count;
    }
    [[nodiscard]] static std::size_t OpenRoulettes() {
        std::size_t count = 0;
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            count += !root->IsDestroyRequested() && root->GetComponentInChildren<Varko::Jackpot::JackpotMinigame>() != nullptr;
        }
        return count;
    }

    void StartWithJackpot(std::int32_t rolls, const std::function<void(com::brisenkovald::core::protocol::MsgItems::Item&)>& more = {}) {
        descriptors = Descriptors({{ItemType::coins, ItemClass::coins},
                                   TypeDescriptor(ItemType::jackpotB1, ItemClass::jackpot)
                                       .Flag("active", true, kActive)
                                       .Flag("active", false)
                                       .Text("visualStyle", "gold")
                                       .Number("sortIndex", 1)});
        initialItems = [=](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            Record(list, 2, ItemType::coins).set_num3(7);
            auto& jackpot = Jackpot(list, 14, rolls);
            if (more) more(jackpot);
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
    /// The first location's slot machine, which the player has reached.
    void AddSlotMachine() {
        TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
        BrisenKovald::Peers::StateFlags::Describe(location.desc);
        SendMainSlot("Jackpot,Coin,Bag", {location}, [](com::brisenkovald::core::protocol::MsgItems::ItemList& list,
                                                       com::brisenkovald::core::protocol::MsgItems::Item& slot) {
            Record(list, 1, ItemType::fieldLocation);
            slot.set_num1(10);
            slot.set_num2(1);
        });
    }
    void AwaitNavigation() {
        ASSERT_TRUE(RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); })) << Dump();
        Frame();
        Frame();
    }
};

// The map's bar calls the player to play while a jackpot can be played, and does again once the
// map comes back from the slot screen (the HUD is put away and brought back with it), and again
// on the next trip.
TEST_F(JackpotWiringTest, TheBarsCallToPlayIsSeenAgainWhenTheMapComesBack) {
    StartWithJackpot(0);
    AddSlotMachine();
    ASSERT_TRUE(RunUntil([&] { return Shown(OnTop("HUD/JackpotBar/Cta")); })) << Dump();
    for (int trip = 1; trip <= 2; ++trip) {
        ASSERT_TRUE(RunUntil([&] { return Click(OnTop("ButtonBandit")); })) << Dump();
        ASSERT_TRUE(RunUntil([&] { return OnTop("ButtonRoll") != nullptr; })) << Dump();
        AwaitNavigation();
        EXPECT_TRUE(Shown(OnTop("JackpotBar/Cta"))) << "the slot screen's bar, trip " << trip;
        ASSERT_TRUE(RunUntil([&] { return Click(OnTop("ButtonBack")); })) << Dump();
        ASSERT_TRUE(RunUntil([&] { return OnTop("HUD/JackpotBar") != nullptr && OnTop("ButtonRoll") == nullptr; })) << Dump();
        AwaitNavigation();
        EXPECT_TRUE(Shown(OnTop("HUD/JackpotBar/Cta"))) << "the map's bar, trip " << trip;
        EXPECT_TRUE(OnTop("HUD/JackpotBar")->GetComponent<Engine::Animator>()->GetBool("Active")) << "trip " << trip;
        EXPECT_EQ(CountLogged("[JackpotHeader] [OnEnable] JackpotBar: call to play seen"), static_cast<std::size_t>(2 * trip + 1))
            << "the map's bar at the start and on each return, the slot screen's on each visit";
        EXPECT_FALSE(Logged("call to play hidden"));
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A card holds its own jackpot: once a newer jackpot of the same type has taken its place in the
// controller's list, its spin still opens one roulette, for the card's jackpot.
TEST_F(JackpotWiringTest, ACardsSpinOpensTheRouletteOfItsOwnJackpotOnly) {
    StartWithJackpot(0);
    ASSERT_TRUE(Click(OnTop("HUD/JackpotBar/ButtonJackpot")));
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Jackpot::JackpotInfoPopup>() != nullptr; })) << Dump();
    auto* window = ActiveComponent<Varko::Jackpot::JackpotInfoPopup>();
    Frame();
    SendSecondJackpotOfTheSameType();
    ASSERT_TRUE(Click(window->GetGameObject().Find("Cards/Card0/ButtonSpin")));
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Jackpot::JackpotMinigame>() != nullptr; })) << Dump();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(OpenRoulettes(), 1U);
    auto* roulette = ActiveComponent<Varko::Jackpot::JackpotMinigame>();
    EXPECT_EQ(Varko::Jackpot::PersonalJackpot::ItemIdOf(roulette->CurrentActiveJackpot()), 14) << "the card's jackpot";
}

// The advert's spins go to the jackpot the roulette plays, not to another one of its type.
TEST_F(JackpotWiringTest, TheAdvertsSpinsGoToTheRoulettesOwnJackpotOnly) {
    Platform::Ads::IronSource::Instance().SetAdvertSeconds(0.5);
    StartWithJackpot(3, [](com::brisenkovald::core::protocol::MsgItems::Item& jackpot) {
        jackpot.set_bit(true);  // spins can be added
        NamedInt(jackpot, "addByAd", 2);
    });
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Jackpot::JackpotMinigame>() != nullptr; })) << Dump();
    auto* roulette = ActiveComponent<Varko::Jackpot::JackpotMinigame>();
    SendSecondJackpotOfTheSameType();
    ASSERT_TRUE(RunUntil([&] { return Click(roulette->GetGameObject().Find("ButtonMoreSpins")); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Click(roulette->GetGameObject().Find("SpinMore/ButtonAds")); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Logged("[JackpotMinigame] ConfirmAdvWasShown True"); })) << Dump();
    Frame();
    Frame();
    EXPECT_EQ(ActionsOn(14, BrisenKovald::Enums::ActionChoice::Watched), 1U) << Dump();
    EXPECT_EQ(ActionsOn(15, BrisenKovald::Enums::ActionChoice::Watched), 0U);
}

TEST_F(JackpotWiringTest, TheHudsBarShowsTheJackpotAndItsTapLeadsToTheRoulette) {
    // The jackpots' styles as the game ships them: "gold" is dressed by the look "Gold".
    baseDataAssets = {{std::string(Varko::Core::ConfigManager::JACKPOT_TYPES_PATH),
                       R"({"$type": "JackpotTypes", "styles": [{"id": "gold", "nameId": "jackpot.gold", "animatorId": "Gold"},
                                                               {"id": "silver", "nameId": "jackpot.silver", "animatorId": "Silver"}]})"}};
    WriteBundles();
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
    // The jackpot's style ("gold", whose look is "Gold") dresses its card and the roulette's header.
    const auto looks = [](Engine::GameObject& part) {
        return std::string(Shown(part.Find("Art")) ? "template " : "") + (Shown(part.Find("ArtGold")) ? "gold " : "") +
               (Shown(part.Find("ArtSilver")) ? "silver " : "");
    };
    EXPECT_EQ(looks(*window->GetGameObject().Find("Cards/Card0")), "gold ");
    ASSERT_TRUE(window->GetGameObject().Find("Cards/Card0/ButtonSpin")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return ActiveComponent<Varko::Jackpot::JackpotMinigame>() != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowJackpot]"));
    Engine::GameObject& roulette = ActiveComponent<Varko::Jackpot::JackpotMinigame>()->GetGameObject();
    ASSERT_TRUE(RunUntil([&] { return looks(*roulette.Find("Header")) == "gold "; })) << looks(*roulette.Find("Header"));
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
    // The shadow lies under the flights and goes with the last piece, before the effect ends.
    Engine::Ref<Engine::GameObject> shadow(copy->Find("Shadow"));
    bool shadowUnderFlights = false;
    bool shadowGoneBeforeEnd = false;
    ASSERT_TRUE(RunUntil([&] {
        if (alive.Get() != nullptr && first > 0 && shadow->ActiveInHierarchy()) shadowUnderFlights = true;
        if (alive.Get() != nullptr && !shadow->ActiveInHierarchy()) shadowGoneBeforeEnd = true;
        return alive.Get() == nullptr;
    })) << Dump();
    EXPECT_TRUE(shadowUnderFlights);
    EXPECT_TRUE(shadowGoneBeforeEnd);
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
