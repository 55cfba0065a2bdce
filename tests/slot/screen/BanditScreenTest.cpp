// The main slot screen over the scripted link, with the real manager, reels and bet rules, frame
// by frame.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "core/features/IActionTargets.h"
#include "core/features/IHints.h"
#include "core/features/IOfferTrigger.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/effects/WinEffectTemplates.h"
#include "slot/machine/BanditViewContext.h"
#include "slot/reels/RollButton.h"
#include "slot/screen/Bandit.h"
#include "slot/screen/BanditTemplates.h"
#include "slot/screen/BanditWinDisplay.h"
#include "slot/bets/BanditBetController.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "tests/popups/FactoryFixture.h"
#include "tests/slot/machine/BanditFixture.h"

namespace VarkoTest {
namespace {

using Varko::Bandit::Bandit;
using Varko::Core::CounterID;

struct Hints final : Varko::Features::IHints {
    [[nodiscard]] bool CheckHintActive(std::string_view key) const override { return active.count(std::string(key)) > 0; }
    [[nodiscard]] bool CheckHintExists(std::string_view key) const override {
        return CheckHintActive(key) || inactive.count(std::string(key)) > 0;
    }
    void KillHint(std::string_view key) override { active.erase(std::string(key)); }
    std::set<std::string> active;
    std::set<std::string> inactive;
};

struct Offers final : Varko::Features::IOfferTrigger {
    void Trigger(Varko::Features::OfferTrigger trigger) override { triggers.push_back(trigger); }
    std::vector<Varko::Features::OfferTrigger> triggers;
};

struct NoRaid final : Varko::Features::IActionRaid {
    [[nodiscard]] std::int32_t LocationId() const override { return 0; }
};

class ScreenContext final : public Varko::Framework::IViewContext,
                            public Varko::Framework::IWidgetContext,
                            public Varko::Bandit::IBanditViewContext {
public:
    // IViewContext
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    // IWidgetContext
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &effects; }
    // IBanditViewContext
    Varko::Features::IActionRaid* ActionRaidOrNull() override { return &raid; }
    Varko::Bandit::BanditManager* BanditOrNull() override { return bandit; }
    Varko::Bonuses::BonusHolder* BonusHolderOrNull() override { return holder; }
    Varko::Core::ActionQueue* ActionQueueOrNull() override { return queue; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return factory; }
    Varko::Features::IHints* HintsOrNull() override { return &hints; }
    Engine::Event<const std::string&>* HintChangedOrNull() override { return &hintChanged; }
    bool TutorialActive() override { return tutorial; }
    Varko::Features::IOfferTrigger* OffersOrNull() override { return &offers; }
    Varko::Features::IPersonalEvents* PersonalEventsOrNull() override { return nullptr; }
    Varko::Core::GameSpeedupController* SpeedupOrNull() override { return nullptr; }
    Varko::Framework::ScreenTimeManager* ScreenTimeOrNull() override { return nullptr; }
    Varko::Ads::Interstitials* InterstitialsOrNull() override { return nullptr; }
    std::int32_t PlayerEnergy() override { return energy; }
    std::int32_t PlayerLevel() override { return level; }
    Engine::Event<std::int32_t>& LevelChanged() override { return levelChanged; }
    Engine::Event<>* ConnectionLostOrNull() override { return &connectionLost; }

    Varko::Core::Counters* counters = nullptr;
    Varko::Bandit::BanditManager* bandit = nullptr;
    Varko::Bonuses::BonusHolder* holder = nullptr;
    Varko::Core::ActionQueue* queue = nullptr;
    Varko::Core::PopUpFactory* factory = nullptr;
    Varko::Effects::EffectSystem effects;
    NoRaid raid;
    Hints hints;
    Offers offers;
    Engine::Event<const std::string&> hintChanged;
    Engine::Event<std::int32_t> levelChanged;
    Engine::Event<> connectionLost;
    bool tutorial = false;
    std::int32_t energy = 50;
    std::int32_t level = 1;
};

class BanditScreenTest : public BanditTest {
protected:
    BanditScreenTest() {
        Varko::FX::WinEffectTemplates::RegisterAll();
        Varko::Bandit::BanditTemplates::RegisterAll();
        context.counters = &counters;
        context.bandit = bandit.get();
        context.holder = &holder;
        context.queue = &queue;
        context.factory = &factory;
        Varko::Framework::GameBehaviour::SetContext(&context);
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        Engine::TweenManager::Default().AttachToPlayer(enginePlayer);
        StartBandit("Coin,Bag,Attack,Coin,Energy,Raid,Shield");
        SendClientConfig(R"({"bandit":{"energyBets":[{"Energy":0,"Bets":[1,2,3,5,10]}]}})");
        SendEnergy(50);
        SendSlot(kMain, 0, 10, 1);
    }
    ~BanditScreenTest() override {
        Engine::SceneManager::ClearScenes();
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Varko::Bandit::BanditBetController::prevBet = -1;
    }

    /// Frames of 20 ms: the link ticks, then the engine runs.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) {
            Frame(0.02);
            enginePlayer.RunFrame();
        }
    }
    Bandit& Enter() {
        screenObject = Engine::Templates::Instantiate(Varko::Bandit::BanditTemplates::SCREEN);
        Run(0.1);
        return *screenObject->GetComponent<Bandit>();
    }
    Varko::Bandit::RollButton& Roll() { return *screenObject->GetComponentInChildren<Varko::Bandit::RollButton>(true); }
    [[nodiscard]] std::size_t Spins() const {
        std::size_t spins = 0;
        for (const auto& action : SentActions()) {
            spins += action.item == kMain && action.choice == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Activate) ? 1 : 0;
        }
        return spins;
    }
    void Result(std::vector<std::int32_t> symbols, std::int32_t coins = 0, std::int32_t bet = 1) {
        symbols.push_back(0);
        Notify(NotificationType::BanditResult, static_cast<std::int32_t>(ItemType::coins), coins, bet, coins, 0, coins, symbols);
    }
    void Press(double seconds) {
        Roll().OnDown();
        Run(seconds);
        Roll().OnUp();
        Run(0.04);
    }
    [[nodiscard]] std::int64_t Important() const { return counters.GetValue(CounterID::NumImportantAnimations); }

    Varko::Bonuses::BonusHolder holder{client, timers};
    TemplateBundles popUpBundles;
    Varko::Core::ActionQueue queue{counters};
    Varko::Core::PopUpFactory factory{popUpBundles, [] { return std::make_shared<Varko::Core::GameConfig>(); }, queue, counters};
    ScreenContext context;
    /// Last, so the scene goes before the context and managers its screen points at.
    Engine::Player enginePlayer{clock};
    Engine::GameObject* screenObject = nullptr;
};

TEST_F(BanditScreenTest, APressSpinsAndTheResultShowsAndFreesTheScreen) {
    Bandit& screen = Enter();
    EXPECT_EQ(context.offers.triggers, (std::vector{Varko::Features::OfferTrigger::EnterBandit}));
    Press(0.1);
    DeliverActions();
    EXPECT_EQ(Spins(), 1U);
    EXPECT_TRUE(Logged("TrySpin/// sending Spin Command bet=1"));
    EXPECT_TRUE(screen.IsSpinning());
    EXPECT_TRUE(screenObject->Find("TouchBlocker")->ActiveSelf());
    Result({3, 2, 3}, 5000);
    EXPECT_EQ(Important(), 1);
    EXPECT_EQ(screen.BarBlocker(), 1);
    EXPECT_TRUE(context.effects.BarUpdateBlocked());
    Run(3.0);
    EXPECT_TRUE(Logged("[Bandit][ShowWinAnimation] with coins"));
    EXPECT_TRUE(Logged("[Bandit][UnblockAfterSpinDone]"));
    EXPECT_FALSE(screen.IsSpinning());
    EXPECT_EQ(Important(), 0);
    EXPECT_FALSE(context.effects.BarUpdateBlocked());
    EXPECT_FALSE(screenObject->Find("TouchBlocker")->ActiveSelf());
}

TEST_F(BanditScreenTest, ALongPressSpinsOnceAndAutoSpinGoesOnUntilAShortPressStopsIt) {
    Bandit& screen = Enter();
    Roll().OnDown();
    Run(0.8);
    DeliverActions();
    EXPECT_TRUE(screen.AutoSpin());
    EXPECT_EQ(Spins(), 1U) << "the press at its start only";
    Roll().OnUp();
    Result({1, 2, 3});
    Run(3.0);
    DeliverActions();
    EXPECT_EQ(Spins(), 2U) << "auto-spin sends the next";
    Press(0.05);
    EXPECT_FALSE(screen.AutoSpin()) << "a short press during auto-spin only stops it";
    DeliverActions();
    EXPECT_EQ(Spins(), 2U);
}

TEST_F(BanditScreenTest, ARefusalDuringAutoSpinStopsItAndFreesTheScreen) {
    Bandit& screen = Enter();
    Roll().OnDown();
    Run(0.8);
    Roll().OnUp();
    DeliverActions();
    Notify(NotificationType::CantSpend, static_cast<std::int32_t>(ItemType::energy), 1, 0, 0, 0, 0, {});
    Run(0.1);
    EXPECT_FALSE(screen.AutoSpin());
    EXPECT_FALSE(screen.IsSpinning());
    EXPECT_FALSE(screenObject->Find("TouchBlocker")->ActiveSelf());
}

TEST_F(BanditScreenTest, ResultsOfAnotherMachineAreIgnoredAndOneWithoutAPressIsShown) {
    Bandit& screen = Enter();
    SendSlot(kChallenge, 7);
    Notify(NotificationType::ChallengeBanditResult, static_cast<std::int32_t>(ItemType::coins), 7, 1, 0, 0, 0, {3, 3, 3, 0, 0});
    Run(0.1);
    EXPECT_TRUE(Logged("BANDIT CHALLENGE ANSWER CAME BUT WRONG ID came=7  current=0"));
    EXPECT_FALSE(screen.IsSpinning());
    Result({1, 2, 3});
    Run(0.05);
    EXPECT_TRUE(Logged("BANDIT ANSWER CAME WITHOUT SPIN CLICK. LOOKS LIKE CHEAT USAGE"));
    EXPECT_TRUE(screen.IsSpinning());
    Run(3.0);
    EXPECT_FALSE(screen.IsSpinning());
}

TEST_F(BanditScreenTest, ARaidLineEndsTheSpinWithoutTheNextAutoSpin) {
    Bandit& screen = Enter();
    Roll().OnDown();
    Run(0.8);
    Roll().OnUp();
    DeliverActions();
    Result({4, 4, 4});
    Run(4.0);
    DeliverActions();
    EXPECT_EQ(screen.WinSlotType(), BanditSlot::Raid);
    EXPECT_FALSE(screen.IsSpinning());
    EXPECT_EQ(Spins(), 1U) << "no next spin after a minigame line";
    EXPECT_TRUE(screen.AutoSpin()) << "still on: returning continues it";
    // Coming back from the raid: the level rose, so auto-spin stops.
    context.level = 2;
    screenObject->SetActive(false);
    Run(0.05);
    screenObject->SetActive(true);
    Run(0.2);
    EXPECT_FALSE(screen.AutoSpin());
}

TEST_F(BanditScreenTest, TheBetContainerFollowsTheTutorialAndTheHideBetHint) {
    struct Case {
        bool tutorial;
        bool hintExists;
        bool hintActive;
        bool visible;
    };
    for (const Case c : {Case{true, false, false, false}, Case{false, true, false, false}, Case{false, true, true, true},
                         Case{false, false, false, true}}) {
        context.tutorial = c.tutorial;
        context.hints.active.clear();
        context.hints.inactive.clear();
        if (c.hintExists) (c.hintActive ? context.hints.active : context.hints.inactive).insert("hintHideBet");
        Enter();
        EXPECT_EQ(screenObject->Find("BetContainer")->ActiveSelf(), c.visible) << c.tutorial << c.hintExists << c.hintActive;
        Engine::Object::Destroy(screenObject);
        Run(0.04);
    }
}

TEST_F(BanditScreenTest, TheEntryBetUsesTheLastBetUnlessAnotherWasChosen) {
    SendSlot(kMain, 0, 10, 3);
    Varko::Bandit::BanditBetController::prevBet = 3;
    EXPECT_EQ(Enter().Bet(), 3);
    Engine::Object::Destroy(screenObject);
    Run(0.04);
    Varko::Bandit::BanditBetController::prevBet = 20;
    EXPECT_EQ(Enter().Bet(), 10) << "capped at the highest bet";
}

TEST_F(BanditScreenTest, APopUpCountedAtTheEndOfAResultStopsAutoSpin) {
    Bandit& screen = Enter();
    Roll().OnDown();
    Run(0.8);
    Roll().OnUp();
    DeliverActions();
    counters.Increment(CounterID::NumActivePopUps, 1);
    Result({1, 2, 3});
    Run(3.0);
    EXPECT_FALSE(screen.AutoSpin());
    counters.Decrement(CounterID::NumActivePopUps, 1);
}

TEST_F(BanditScreenTest, AResultForAnInactiveScreenAndLeavingGiveBackWhatTheyHold) {
    Bandit& screen = Enter();
    Press(0.1);
    DeliverActions();
    screenObject->SetActive(false);
    Result({1, 2, 3});
    Run(0.1);
    EXPECT_TRUE(Logged("Spin answer came but bandit is inactive"));
    EXPECT_EQ(Important(), 0) << "given back at once";
    EXPECT_FALSE(context.effects.BarUpdateBlocked());
    screenObject->SetActive(true);
    Run(0.1);
    Press(0.1);
    DeliverActions();
    Result({3, 3, 3}, 5000);
    Run(0.2);
    EXPECT_EQ(Important(), 1);
    EXPECT_EQ(screen.BarBlocker(), 1);
    Engine::Object::Destroy(screenObject);
    Run(0.1);
    EXPECT_EQ(Important(), 0) << "left during a result";
    EXPECT_FALSE(context.effects.BarUpdateBlocked());
}

TEST(BanditWinDisplayTest, CoinEffectsFollowTheCombinationAndOverridesWin) {
    using BrisenKovald::Enums::BanditSlot;
    Varko::Bandit::BanditConfig config;
    config.coinsBBwinAnimTemplate = "BB";
    config.coinsCCwinAnimTemplate = "CC";
    config.coinsBwinAnimTemplate = "B";
    config.coinsCwinAnimTemplate = "C";
    using Display = Varko::Bandit::BanditWinDisplay;
    EXPECT_EQ(Display::CoinsTemplate({BanditSlot::Bag, BanditSlot::Coin, BanditSlot::Bag}, config), "BB");
    EXPECT_EQ(Display::CoinsTemplate({BanditSlot::Coin, BanditSlot::Bag, BanditSlot::Coin}, config), "CC");
    EXPECT_EQ(Display::CoinsTemplate({BanditSlot::Bag, BanditSlot::Energy, BanditSlot::Shield}, config), "B");
    EXPECT_EQ(Display::CoinsTemplate({BanditSlot::Shield, BanditSlot::Coin, BanditSlot::Energy}, config), "C");
    const std::vector<Varko::Bandit::WinAnimDesc> base = {{BanditSlot::Coin, "line"}, {BanditSlot::Coin, "second"}};
    EXPECT_EQ(Display::GetSlotWinAnimation(BanditSlot::Coin, base, std::nullopt), "line");
    EXPECT_EQ(Display::GetSlotWinAnimation(BanditSlot::Coin, base, std::vector<Varko::Bandit::WinAnimDesc>{{BanditSlot::Coin, ""}}), "")
        << "an empty override wins";
    EXPECT_EQ(Display::GetSlotWinAnimation(BanditSlot::Raid, base, std::vector<Varko::Bandit::WinAnimDesc>{}), std::nullopt);
}

}  // namespace
}  // namespace VarkoTest
