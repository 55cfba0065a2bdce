// The main slot screen over the scripted link, with the real manager, reels and bet rules, frame
// by frame.

#include <functional>
#include <memory>
#include <typeindex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "core/features/IActionTargets.h"
#include "core/features/IHints.h"
#include "core/features/IMiniTournament.h"
#include "core/features/IOfferTrigger.h"
#include "core/features/IPersonalEvents.h"
#include "core/features/NoChallenges.h"
#include "core/modules/IRequire.h"
#include "services/ads/InterstitialPlacement.h"
#include "slot/challenge/BanditChallenge.h"
#include "assets/animation/IAnimationComplete.h"
#include "assets/text/TextFormatEntity.h"
#include "slot/bets/CoinsCounter.h"
#include "slot/effects/EnergyEffectController.h"
#include "core/features/IBanditEffect.h"
#include "core/features/BanditWinInfo.h"
#include "slot/reels/Drum.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/machine/BanditManager.h"
#include "server/items/ItemUnit.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/effects/WinEffectTemplates.h"
#include "widgets/effects/WinEffectBase.h"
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
using ItemTypeOf = BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemUnit;

// Stands in for the hint store with two sets the test fills directly. A key in either set exists,
// but only one in `active` is active, so "exists but not active" is expressed by putting the key
// in `inactive`.
struct Hints final : Varko::Features::IHints {
    [[nodiscard]] bool CheckHintActive(std::string_view key) const override { return active.count(std::string(key)) > 0; }
    [[nodiscard]] bool CheckHintExists(std::string_view key) const override {
        return CheckHintActive(key) || inactive.count(std::string(key)) > 0;
    }
    // Erases from `active` only and does not move the key to `inactive`, so a killed hint that was
    // in `active` alone stops existing altogether. Killing an unknown key does nothing.
    void KillHint(std::string_view key) override { active.erase(std::string(key)); }
    std::set<std::string> active;
    std::set<std::string> inactive;
};

/// A personal event whose prizes the test hands out: each `Collect` takes the next level.
struct PersonalEvent final : Varko::Features::IPersonalEvents {
    [[nodiscard]] bool HasPersonalEvent() const override { return active; }
    [[nodiscard]] BanditSlot CollectedItem() const override { return BanditSlot::Attack; }
    [[nodiscard]] ItemUnit NextPrize() const override { return ItemUnit::FromCount(ItemTypeOf::coins, std::nullopt, 100); }
    // The goal never moves, so `scores` of 10 is already a full bar, and after `Answer(20)` the
    // bar still counts as full. Whether a prize can be taken is decided separately, by
    // `prizesReady`.
    [[nodiscard]] std::int64_t NextLevelScores() const override { return 10; }
    [[nodiscard]] std::int64_t Scores() const override { return scores; }
    [[nodiscard]] bool CanGetPrize() const override { return prizesReady > 0; }
    // Only counts the request. `prizesReady` stays as it was until `Answer`, so `CanGetPrize`
    // keeps returning true in between, and a screen that asked again while waiting would show up
    // as an extra collect.
    void Collect() override { ++collects; }
    [[nodiscard]] bool HasTimeBonus() const override { return false; }
    [[nodiscard]] ItemOrBonus TimeBonus() const override { return ItemOrBonus::EMPTY; }
    [[nodiscard]] bool TimeBonusOfferShown() const override { return true; }
    void SetTimeBonusOfferShown(bool) override {}
    [[nodiscard]] bool CanShowTimeBonusOffer() const override { return false; }
    void TryShowTimeBonusOffer() override {}
    Engine::Event<>& evPersonalEventUpdate() override { return updated; }
    Engine::Event<const ItemOrBonus&, const ItemOrBonus&>& evPersEventPrizeRecieved() override { return prize; }
    /// The server's answer to a collect: the next level, and the prize notification.
    void Answer(std::int64_t newScores) {
        --prizesReady;
        scores = newScores;
        prize.Invoke(ItemOrBonus(ItemUnit::FromCount(ItemTypeOf::coins, std::nullopt, 100), std::nullopt), ItemOrBonus::EMPTY);
    }
    bool active = true;
    std::int64_t scores = 0;
    int prizesReady = 0;
    int collects = 0;
    Engine::Event<> updated;
    Engine::Event<const ItemOrBonus&, const ItemOrBonus&> prize;
};

/// A style's token effect as the screen sees it: it keeps the record it was given and ends when told.
class TokenEffect final : public Engine::Component,
                          public Varko::FX::Bandit::IBanditEffect,
                          public Varko::Framework::Animation::IAnimationComplete {
public:
    ENGINE_CLONEABLE(TokenEffect)
    static constexpr const char* TEMPLATE = "Test/MiniTournamentTokens";
    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textId; }
    // Keeps only the item that was won, which the token test compares with the score difference it
    // set. The object passed along is ignored.
    void Init(const Varko::Bandit::BanditWinInfo& info, Engine::GameObject*) override { added = info.addedNum; }
    Varko::Util::SerializableEvent<>& OnAnimationCompleteEvent() override { return complete; }
    // Sets the flag without raising `complete`, so the end of this effect can be seen only through
    // `Completed()`. Nothing here calls it by itself: the effect lasts until the test ends it,
    // which lets a test look at the screen during the wait.
    void OnAnimationComplete() override { completed = true; }
    [[nodiscard]] bool Completed() const override { return completed; }
    std::string textId = "ui.minitournament.tokens_won";
    ItemUnit added = ItemUnit::EMPTY;
    bool completed = false;
    Varko::Util::SerializableEvent<> complete;
};

/// A running mini-tournament of the style "gold": its sprites and token effect, and what the
/// screen tells it.
struct MiniTournament final : Varko::Features::IMiniTournament {
    [[nodiscard]] std::vector<Varko::Features::BanditSlotSprite> GetBanditSlotSprites() const override { return sprites; }
    // The intro is counted before the hook runs. `onIntro` is optional, and the check matters
    // because calling an empty `std::function` throws.
    void TryShowIntro() override {
        ++intros;
        if (onIntro) onIntro();
    }
    [[nodiscard]] std::string Style() const override { return "gold"; }
    [[nodiscard]] std::int32_t LastScoreDiff() const override { return diff; }
    // Sets the difference to zero, so a test can tell that the screen took the tokens by finding
    // `diff` at 0 after a result.
    void ResetScoreEffectDiff() override { diff = 0; }
    // Answers for the style that `Style()` reports and gives null for others. A test can also set
    // `effect` to null to play a style that has no effect of its own.
    [[nodiscard]] Engine::GameObject* GetSlotWinAnimation(const std::string& style) const override {
        return style == "gold" ? effect : nullptr;
    }
    Engine::Event<std::int32_t>& ScoreUpdated() override { return scoreUpdated; }
    void CollectProgressReward() override { ++collects; }
    std::vector<Varko::Features::BanditSlotSprite> sprites;
    Engine::GameObject* effect = nullptr;
    std::int32_t diff = 0;
    int intros = 0;
    std::function<void()> onIntro;
    int collects = 0;
    Engine::Event<std::int32_t> scoreUpdated;
};

// Records the triggers in the order they came, so tests can check both which offers were asked for
// and whether something else happened before them.
struct Offers final : Varko::Features::IOfferTrigger {
    void Trigger(Varko::Features::OfferTrigger trigger) override { triggers.push_back(trigger); }
    std::vector<Varko::Features::OfferTrigger> triggers;
};

struct NoRaid final : Varko::Features::IActionRaid {
    [[nodiscard]] std::int32_t LocationId() const override { return 0; }
};

/// The challenge module as the challenge screen reads it: the machine entered last.
struct EnteredChallenge final : Varko::Features::NoChallenges {
    Varko::Features::ChallengeId LastNavigatedTo() override { return entered; }
    Varko::Features::ChallengeId entered;
};

// One object plays all four roles the screens look up, so the fixture registers the same instance
// under each interface and a test changes what the screens see by setting plain fields. The
// managers are held as raw pointers and owned by the fixture; several services are deliberately
// answered with null, so the screens here run without them.
class ScreenContext final : public Varko::Framework::IViewContext,
                            public Varko::Framework::IWidgetContext,
                            public Varko::Bandit::IBanditViewContext,
                            public Varko::Framework::IRequire {
public:
    // IRequire
    bool Require(std::type_index type, Varko::Framework::IModule*& module) override {
        if (type != std::type_index(typeid(Varko::Features::IChallenges))) return false;
        module = &challenges;
        return true;
    }
    // The placement is recorded even when no advert is due, so `placements` lists the requests and
    // not the adverts shown. False means that the callback is dropped without being called. True
    // means that it is kept in `pendingAdvert` until the test runs it; a later accepted request
    // replaces the one kept.
    bool TriggerSlotInterstitial(Varko::Ads::InterstitialPlacement placement, std::function<void()> onComplete) override {
        placements.push_back(placement);
        if (!interstitialDue) return false;
        pendingAdvert = std::move(onComplete);
        return true;
    }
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
    Varko::Features::IPersonalEvents* PersonalEventsOrNull() override { return personalEvent; }
    Varko::Features::IMiniTournament* BanditMiniTournamentOrNull() override { return miniTournament; }
    Varko::Core::GameSpeedupController* SpeedupOrNull() override { return nullptr; }
    Varko::Framework::ScreenTimeManager* ScreenTimeOrNull() override { return nullptr; }
    Varko::Ads::Interstitials* InterstitialsOrNull() override { return nullptr; }
    std::int32_t PlayerEnergy() override { return energy; }
    std::int32_t PlayerLevel() override { return level; }
    Engine::Event<std::int32_t>& LevelChanged() override { return levelChanged; }
    Engine::Event<>* ConnectionLostOrNull() override { return &connectionLost; }

    // These five pointers are filled in by the fixture's constructor and must be set before a
    // screen is created. They own nothing.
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
    EnteredChallenge challenges;
    Varko::Features::IPersonalEvents* personalEvent = nullptr;
    Varko::Features::IMiniTournament* miniTournament = nullptr;
    bool interstitialDue = false;
    std::vector<Varko::Ads::InterstitialPlacement> placements;
    std::function<void()> pendingAdvert;
    bool tutorial = false;
    // Matches the 50 that the fixture sends as the server's energy. The two are separate values,
    // so a test that changes one has to change the other if they are to agree.
    std::int32_t energy = 50;
    std::int32_t level = 1;
};

// Adds a live slot screen to the manager fixture. A typical test calls `Enter`, presses the
// button, calls `DeliverActions` so the spin goes out, sends an answer with `Result`, and then
// uses `Run` to let the reels and effects play before it checks the state.
class BanditScreenTest : public BanditTest {
protected:
    // Sets up everything a screen looks up before one can exist: templates, context pointers,
    // registered contexts, the tween manager on this player, and then the machine's strip, bet
    // list and energy. The screen itself is not created here, so a test can still change the
    // context or the slot before `Enter`.
    BanditScreenTest() {
        Varko::FX::WinEffectTemplates::RegisterAll();
        Varko::Bandit::BanditTemplates::RegisterAll();
        context.counters = &counters;
        context.bandit = bandit.get();
        context.holder = &holder;
        context.queue = &queue;
        context.factory = &factory;
        Varko::Framework::GameBehaviour::SetContext(&context);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(context);
        Varko::Framework::Contexts::Register<Varko::Bandit::IBanditViewContext>(context);
        Varko::Framework::Contexts::Register<Varko::Framework::IRequire>(context);
        // The sound hook is global, so it is replaced by one that does nothing here and put back
        // by `GameLinks::Reset` in the destructor.
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        Engine::TweenManager::Default().AttachToPlayer(enginePlayer);
        StartBandit("Coin,Bag,Attack,Coin,Energy,Raid,Shield");
        SendClientConfig(R"({"bandit":{"energyBets":[{"Energy":0,"Bets":[1,2,3,5,10]}]}})");
        SendEnergy(50);
        SendSlot(kMain, 0, 10, 1);
    }
    // The order matters. The scene is cleared first, while the contexts and managers its objects
    // use are still alive and registered; only then are the tweens killed and the globals reset.
    // These are process-wide, so leaving one set would carry this test's pointers or values into
    // the next test.
    ~BanditScreenTest() override {
        Engine::SceneManager::ClearScenes();
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        // `prevBet` is static and survives the screen, and the entry bet depends on it. Without
        // the reset, a test that left 20 there would change the starting bet of the tests that
        // follow.
        Varko::Bandit::BanditBetController::prevBet = -1;
    }

    /// Frames of 20 ms: the link ticks, then the engine runs.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) {
            Frame(0.02);
            enginePlayer.RunFrame();
        }
    }
    // Creates the screen and runs its first frames, so entry work such as offers, the first bet
    // and the prize check has had time to happen when it returns. The reference is valid only
    // until `screenObject` is destroyed. A second call overwrites `screenObject`, so destroy the
    // earlier screen first.
    Bandit& Enter() {
        screenObject = Engine::Templates::Instantiate(Varko::Bandit::BanditTemplates::SCREEN);
        Run(0.1);
        return *screenObject->GetComponent<Bandit>();
    }
    Varko::Bandit::RollButton& Roll() { return *screenObject->GetComponentInChildren<Varko::Bandit::RollButton>(true); }
    // Counts the spin commands for the main machine among the actions sent since the test began,
    // not since the last call, so the expected number grows through a test. Challenge spins are
    // left out because their item differs.
    [[nodiscard]] std::size_t Spins() const {
        std::size_t spins = 0;
        for (const auto& action : SentActions()) {
            spins += action.item == kMain && action.choice == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Activate) ? 1 : 0;
        }
        return spins;
    }
    // Sends the server's answer to a main machine spin. The caller gives the three reel symbols
    // and a trailing 0 is added, so `Result({3, 2, 3}, 5000)` sends 3, 2, 3, 0 with 5000 coins.
    // The vector is taken by value because it is extended here.
    void Result(std::vector<std::int32_t> symbols, std::int32_t coins = 0, std::int32_t bet = 1) {
        symbols.push_back(0);
        Notify(NotificationType::BanditResult, static_cast<std::int32_t>(ItemType::coins), coins, bet, coins, 0, coins, symbols);
    }
    // Holds the button for the given time and lets two more frames pass after the release. The
    // length decides the meaning: the tests use 0.05 to 0.1 s as a short press and hold for 0.8 s
    // when they want auto-spin.
    void Press(double seconds) {
        Roll().OnDown();
        Run(seconds);
        Roll().OnUp();
        Run(0.04);
    }
    // The number of holds on important animations. A screen presenting a result adds one and has
    // to give it back on each way out, so a value other than 0 after a spin or after leaving means
    // a hold was leaked.
    [[nodiscard]] std::int64_t Important() const { return counters.GetValue(CounterID::NumImportantAnimations); }

    // Members are built in this order and destroyed in reverse: the factory takes the bundles and
    // the queue, so it has to follow them, and the context that points at these objects comes
    // after them all.
    Varko::Bonuses::BonusHolder holder{client, timers};
    TemplateBundles popUpBundles;
    Varko::Core::ActionQueue queue{counters};
    Varko::Core::PopUpFactory factory{popUpBundles, [] { return std::make_shared<Varko::Core::GameConfig>(); }, queue, counters};
    ScreenContext context;
    /// Last, so the scene goes before the context and managers its screen points at.
    Engine::Player enginePlayer{clock};
    // Not owned: the scene holds the object. It is left dangling once the screen is destroyed,
    // until the next `Enter`.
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
    // Checked straight after the answer with no `Run` between, so the screen has to take its holds
    // while it handles the notification and not a frame later.
    EXPECT_EQ(Important(), 1);
    EXPECT_EQ(screen.BarBlocker(), 1);
    EXPECT_TRUE(context.effects.BarUpdateBlocked());
    // Long enough for the reels to stop, the win effect to play and the holds to be given back.
    // The checks after it cover each hold taken above, so one that is not released fails here.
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
    // Holding for 0.8 s crosses the long-press limit while the button is still down. Auto-spin is
    // therefore already on before `OnUp`, and the release must neither stop it nor send another
    // spin.
    Run(0.8);
    DeliverActions();
    EXPECT_TRUE(screen.AutoSpin());
    EXPECT_EQ(Spins(), 1U) << "the press at its start only";
    Roll().OnUp();
    Result({1, 2, 3});
    Run(3.0);
    DeliverActions();
    EXPECT_EQ(Spins(), 2U) << "auto-spin sends the next";
    // Auto-spin is on and a second spin is still unanswered at this point. The short press must be
    // taken as "stop" alone, so the count stays at 2 after the actions are delivered.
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
    // The server refuses the spin for lack of energy instead of answering it. No result follows,
    // so this notification is the only thing that can end the spin and take the touch blocker
    // away.
    Notify(NotificationType::CantSpend, static_cast<std::int32_t>(ItemType::energy), 1, 0, 0, 0, 0, {});
    Run(0.1);
    EXPECT_FALSE(screen.AutoSpin());
    EXPECT_FALSE(screen.IsSpinning());
    EXPECT_FALSE(screenObject->Find("TouchBlocker")->ActiveSelf());
}

TEST_F(BanditScreenTest, ResultsOfAnotherMachineAreIgnoredAndOneWithoutAPressIsShown) {
    Bandit& screen = Enter();
    // Gives the manager a second machine with id 7, so its result is a valid one that simply does
    // not belong to the main screen, whose id is 0.
    SendSlot(kChallenge, 7);
    Notify(NotificationType::ChallengeBanditResult, static_cast<std::int32_t>(ItemType::coins), 7, 1, 0, 0, 0, {3, 3, 3, 0, 0});
    Run(0.1);
    EXPECT_TRUE(Logged("BANDIT CHALLENGE ANSWER CAME BUT WRONG ID came=7  current=0"));
    EXPECT_FALSE(screen.IsSpinning());
    // No press came before this result. The screen logs it but still plays it as a normal spin, so
    // it must go through spinning and come to rest again without a command of its own.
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
    // Three raid symbols make a line that leads to a minigame. The spin ends as usual, but the
    // step that would send the next auto-spin is skipped, because the player is about to leave the
    // screen.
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
    // The rules in order: a tutorial hides the container; otherwise a hint that exists hides it
    // until it is active; with no hint at all it is shown. The case {false, true, false} is the
    // one that tells "not yet active" from "absent".
    for (const Case c : {Case{true, false, false, false}, Case{false, true, false, false}, Case{false, true, true, true},
                         Case{false, false, false, true}}) {
        context.tutorial = c.tutorial;
        context.hints.active.clear();
        context.hints.inactive.clear();
        // Both branches name a set of the same type, so the conditional yields the set itself and
        // not a copy, and the key lands in the context's own set.
        if (c.hintExists) (c.hintActive ? context.hints.active : context.hints.inactive).insert("hintHideBet");
        Enter();
        EXPECT_EQ(screenObject->Find("BetContainer")->ActiveSelf(), c.visible) << c.tutorial << c.hintExists << c.hintActive;
        // The frames after the destruction let the old screen go, so the next `Enter` starts with
        // the new case's settings and no second screen in the scene.
        Engine::Object::Destroy(screenObject);
        Run(0.04);
    }
}

TEST_F(BanditScreenTest, TheEntryBetUsesTheLastBetUnlessAnotherWasChosen) {
    SendSlot(kMain, 0, 10, 3);
    // The static bet has to be set before `Enter`, because the screen picks its bet on entry. Here
    // it equals the last bet of the slot, 3, so that is used. Below it is 20, above the list 1, 2,
    // 3, 5, 10, and the screen settles on 10.
    Varko::Bandit::BanditBetController::prevBet = 3;
    EXPECT_EQ(Enter().Bet(), 3);
    Engine::Object::Destroy(screenObject);
    Run(0.04);
    Varko::Bandit::BanditBetController::prevBet = 20;
    EXPECT_EQ(Enter().Bet(), 10) << "capped at the highest bet";
}

// A click on the bet button raises the bet, shows the bet pop-up and takes the bet off the raid
// target; once the pop-up has shown for its time and gone, the raid target shows the new bet.
TEST_F(BanditScreenTest, TheBetPopUpGoesAfterItsTimeAndGivesTheRaidTargetTheBet) {
    Bandit& screen = Enter();
    // A part counts as seen only if it exists, has some opacity after its parents' groups are
    // applied, and lets clicks through. `ActiveSelf` would not do here, because a part can stay
    // active while its canvas group hides it.
    const auto seen = [this](const char* path) {
        const Engine::GameObject* part = screenObject->Find(path);
        return part != nullptr && Engine::CanvasGroup::EffectiveAlpha(*part) > 0.0F && Engine::CanvasGroup::AllowsRaycasts(*part);
    };
    ASSERT_FALSE(seen("BetInfo"));
    ASSERT_TRUE(screenObject->Find("BetContainer/ButtonBet")->GetComponent<Engine::Button>()->Click());
    Run(0.1);
    // One click moves to the next entry of the bet list 1, 2, 3, 5, 10, so from 1 the bet becomes
    // 2.
    EXPECT_EQ(screen.Bet(), 2);
    EXPECT_TRUE(seen("BetInfo"));
    EXPECT_FALSE(seen("RaidTarget/Bet")) << "the click takes the bet off the raid target";
    // About 0.9 s have passed since the click, so the pop-up must still be there. The next run
    // takes the total to about 1.9 s, which leaves room for its appearing and fading around the
    // second it stays.
    Run(0.8);
    EXPECT_TRUE(seen("BetInfo")) << "for its second after appearing";
    Run(1.0);
    EXPECT_FALSE(seen("BetInfo"));
    EXPECT_TRUE(seen("RaidTarget/Bet")) << "the pop-up's end gives the raid target the bet";
    // Starts at 0, which is not a bet, so a text without a "count" item fails the comparison below
    // instead of passing by chance.
    std::int64_t shown = 0;
    for (const auto& item : screenObject->Find("RaidTarget/Bet")->GetComponent<Varko::Framework::TextFormatEntity>()->GetFormatItems()) {
        if (item.id == "count") shown = item.numval1;
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(BanditScreenTest, APopUpCountedAtTheEndOfAResultStopsAutoSpin) {
    Bandit& screen = Enter();
    Roll().OnDown();
    Run(0.8);
    Roll().OnUp();
    DeliverActions();
    // Raised after the spin was sent and before its result, so the pop-up is counted when the
    // result ends and auto-spin would otherwise go on.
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
    // The spin is already sent when the screen goes inactive, so its answer still arrives. An
    // inactive screen cannot play the reels to their end, so it has to release its holds on
    // receiving the result.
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
    // Destroyed 0.2 s into the display, while both holds checked above are still taken. From here
    // on `screen` refers to a destroyed object, so the release is read from the counters and the
    // effect system, which outlive it.
    Engine::Object::Destroy(screenObject);
    Run(0.1);
    EXPECT_EQ(Important(), 0) << "left during a result";
    EXPECT_FALSE(context.effects.BarUpdateBlocked());
}

// Needs no screen, since both functions work from their arguments alone. For coins, two bags
// choose BB and two coins CC even if the third symbol is the other kind; with no such pair, a
// single bag gives B and a single coin gives C.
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
    // `base` has two entries for the same slot and the first one wins.
    EXPECT_EQ(Display::GetSlotWinAnimation(BanditSlot::Coin, base, std::nullopt), "line");
    EXPECT_EQ(Display::GetSlotWinAnimation(BanditSlot::Coin, base, std::vector<Varko::Bandit::WinAnimDesc>{{BanditSlot::Coin, ""}}), "")
        << "an empty override wins";
    // An empty override list falls back to the base, which has no raid entry, so there is no
    // animation at all. `nullopt` differs from the empty name above, which is an entry that was
    // found and names no effect.
    EXPECT_EQ(Display::GetSlotWinAnimation(BanditSlot::Raid, base, std::vector<Varko::Bandit::WinAnimDesc>{}), std::nullopt);
}


TEST_F(BanditScreenTest, TheAdvertEnergyHoldsTheBarsForItsEffectAndReleasesItsRewardASecondLater) {
    Bandit& screen = Enter();
    // The reward is counted as waiting before the event is raised, since the screen only takes one
    // off later. Starting from zero would leave nothing to check.
    counters.Increment(CounterID::NumWaitingAdRewards, 1);
    bandit->evAdvEnergy.Invoke(BrisenKovald::Server::ItemUnit::FromCount(ItemType::energy, std::nullopt, 10));
    EXPECT_EQ(screen.BarBlocker(), 1);
    EXPECT_TRUE(screenObject->Find("TouchBlocker")->ActiveSelf());
    auto* energy = screenObject->GetComponentInChildren<Varko::FX::EnergyEffectController>(true);
    ASSERT_NE(energy, nullptr) << "the energy line's effect";
    // The effect is completed by hand, so the moment from which the one-second delay runs is known
    // exactly. The bars and the blocker are released inside this call, with no frame needed, while
    // the reward is still counted after 0.9 s and gone after 1.1 s.
    energy->OnAnimationComplete();
    EXPECT_EQ(screen.BarBlocker(), 0);
    EXPECT_FALSE(screenObject->Find("TouchBlocker")->ActiveSelf());
    Run(0.9);
    EXPECT_EQ(counters.GetValue(CounterID::NumWaitingAdRewards), 1);
    Run(0.2);
    EXPECT_EQ(counters.GetValue(CounterID::NumWaitingAdRewards), 0);
}

TEST_F(BanditScreenTest, PrizesInARowAreCollectedOneAfterTheOtherAndALostLinkEndsTheWait) {
    PersonalEvent event;
    // A score of 10 against the goal of 10 with two prizes ready: entering collects the first, the
    // answer leaves one, and the screen must collect again without being asked. The second collect
    // is never answered, so only the lost link can end that wait.
    event.scores = 10;
    event.prizesReady = 2;
    context.personalEvent = &event;
    Bandit& screen = Enter();
    Run(0.2);
    EXPECT_EQ(event.collects, 1) << "entering with a full bar takes the prize";
    EXPECT_EQ(screen.BarBlocker(), 1) << "the bars wait for the prize";
    event.Answer(20);
    Run(2.0);
    EXPECT_TRUE(Logged("[Bandit][UpdatePersonalEventLevel] prize recieved"));
    EXPECT_EQ(event.collects, 2) << "the next prize in a row";
    EXPECT_TRUE(Logged("[Bandit][UpdatePersonalEventLevel] have something to take/ effect showed"));
    // The link drops before the second answer: the wait ends and gives back what it held.
    context.connectionLost.Invoke();
    Run(0.1);
    EXPECT_TRUE(Logged("[Bandit][UpdatePersonalEventLevel] the prize did not come"));
    EXPECT_EQ(screen.BarBlocker(), 0);
    EXPECT_FALSE(screenObject->Find("TouchBlocker")->ActiveSelf());
    // The event is a local and goes at the end of this body, before the fixture's destructor
    // clears the scene. Without this line the context would point at a dead object during that
    // teardown.
    context.personalEvent = nullptr;
}

TEST_F(BanditScreenTest, ThePrizeWaitEndsWhenThePersonalEventGoes) {
    PersonalEvent event;
    event.scores = 10;
    event.prizesReady = 1;
    context.personalEvent = &event;
    Bandit& screen = Enter();
    Run(0.2);
    ASSERT_EQ(event.collects, 1);
    ASSERT_EQ(screen.BarBlocker(), 1) << "the bars wait for the prize";
    // Only the flag changes and neither event is raised, so the waiting screen has to find out by
    // asking `HasPersonalEvent` again while it waits.
    event.active = false;  // the event ends before its answer
    Run(0.1);
    EXPECT_TRUE(Logged("[Bandit][UpdatePersonalEventLevel] the prize did not come"));
    EXPECT_EQ(screen.BarBlocker(), 0);
    EXPECT_FALSE(screenObject->Find("TouchBlocker")->ActiveSelf());
    context.personalEvent = nullptr;
}

TEST_F(BanditScreenTest, AScreenLeftDuringThePrizeWaitLetsGoOfTheLinksEvent) {
    PersonalEvent event;
    event.scores = 10;
    event.prizesReady = 1;
    context.personalEvent = &event;
    // Taken before the screen exists, so the comparison at the end covers every listener the
    // screen added to this event, and other subscribers do not disturb it.
    const std::size_t before = context.connectionLost.Count();
    Bandit& screen = Enter();
    Run(0.2);
    ASSERT_EQ(screen.BarBlocker(), 1) << "the bars wait for the prize";
    ASSERT_GT(context.connectionLost.Count(), before) << "the wait listens for the link";
    Engine::Object::Destroy(screenObject);
    Run(0.1);
    EXPECT_EQ(context.connectionLost.Count(), before);
    // Raised once more after the screen is gone. A listener left behind would be called here on a
    // destroyed screen.
    context.connectionLost.Invoke();
    context.personalEvent = nullptr;
}

// The mini-tournament's part of the screen ------------------------------------------------------------------

class BanditMiniTournamentTest : public BanditScreenTest {
protected:
    // Runs after the base constructor, so the context is ready, and before `Enter`, since a screen
    // dresses its reels on entry. The bag is listed with a null sprite on purpose, to show that a
    // listed slot without a picture keeps the base one.
    BanditMiniTournamentTest() {
        mini.effect = Engine::Templates::Register(TokenEffect::TEMPLATE, [](Engine::GameObject& root) { root.AddComponent<TokenEffect>(); });
        mini.sprites = {{BanditSlot::Coin, Engine::Sprite::Create("gold_coin", 10, 10)}, {BanditSlot::Bag, nullptr}};
        context.miniTournament = &mini;
    }
    // `mini` belongs to this class and is destroyed before the base destructor clears the scene,
    // so the context has to forget it first. Otherwise the screen's teardown could reach a
    // tournament that no longer exists.
    ~BanditMiniTournamentTest() override { context.miniTournament = nullptr; }
    /// The sprite names of the first reel's first cells, in strip order.
    [[nodiscard]] std::vector<std::string> FirstCells(std::size_t count) const {
        const auto* drum = screenObject->GetComponentInChildren<Varko::Bandit::Drum>(true);
        std::vector<std::string> names;
        for (std::size_t i = 0; drum != nullptr && i < count && i < drum->Slots().size(); ++i) {
            const auto* cell = drum->Slots()[i].Get();
            names.push_back(cell != nullptr && cell->GetSprite() != nullptr ? cell->GetSprite()->name : "-");
        }
        return names;
    }
    // Returns the string behind the "text" item of the score's format, or an empty string if there
    // is no such item. The screen must have been entered, as the counter is used without a check.
    [[nodiscard]] std::string ScoreText() const {
        const auto* score = screenObject->GetComponentInChildren<Varko::Bandit::CoinsCounter>(true);
        for (const auto& item : score->textField.Get()->GetFormatItems()) {
            if (item.id == "text") return item.strval;
        }
        return {};
    }
    MiniTournament mini;
};

TEST_F(BanditMiniTournamentTest, TheStylesSpritesDressTheReelsAndEnteringQueuesTheIntroBeforeTheOffers) {
    // 99 is a mark for "the intro never ran". If it started at 0, the check that no offers came
    // before the intro would also pass without an intro.
    std::size_t offersBeforeIntro = 99;
    mini.onIntro = [&] { offersBeforeIntro = context.offers.triggers.size(); };
    Enter();
    EXPECT_EQ(mini.intros, 1);
    EXPECT_EQ(offersBeforeIntro, 0U);
    EXPECT_EQ(context.offers.triggers, (std::vector{Varko::Features::OfferTrigger::EnterBandit}));
    // Strip "Coin,Bag,Attack,Coin,…": the style's coin replaces the base one; its empty bag entry
    // leaves the base bag.
    const std::vector<std::string> cells = FirstCells(4);
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_EQ(cells[0], "gold_coin");
    EXPECT_NE(cells[1], "gold_coin");
    EXPECT_NE(cells[1], "-");
    EXPECT_EQ(cells[3], "gold_coin");
}

TEST_F(BanditMiniTournamentTest, TokensWonFlyInTheStylesEffectAfterTheWinDisplayThenAreReportedAndCollected) {
    std::vector<std::int32_t> reported;
    mini.scoreUpdated.Subscribe([&](std::int32_t diff) { reported.push_back(diff); });
    Bandit& screen = Enter();
    Press(0.1);
    DeliverActions();
    // Set after the spin is sent and before its result, as a score change that comes with the
    // spin. The screen turns it into an item with amount 3, resets it to 0 and plays the effect
    // once the win display is over.
    mini.diff = 3;
    Result({1, 2, 3});
    Run(3.0);
    auto* effect = screenObject->GetComponentInChildren<TokenEffect>(true);
    ASSERT_NE(effect, nullptr) << "made under the effect container";
    EXPECT_EQ(effect->added, ItemUnit::FromCount(ItemTypeOf::miniTournament, 0, 3));
    EXPECT_EQ(mini.diff, 0) << "the difference is taken";
    EXPECT_EQ(ScoreText(), "ui.minitournament.tokens_won");
    EXPECT_TRUE(Logged("[Bandit][OnSpinAnswer] animation showed"));
    EXPECT_FALSE(Logged("[Bandit][OnSpinAnswer] mini tournament token effect showed")) << "waits for the effect";
    EXPECT_TRUE(reported.empty());
    // The win animation has already finished here, so what keeps the spin open is the token effect
    // alone. The score is not reported until that effect completes, which the test does next.
    EXPECT_TRUE(screen.IsSpinning());
    effect->OnAnimationComplete();
    Run(0.1);
    EXPECT_EQ(reported, std::vector<std::int32_t>{3});
    EXPECT_EQ(mini.collects, 1);
    EXPECT_TRUE(Logged("[Bandit][OnSpinAnswer] mini tournament token effect showed"));
    EXPECT_FALSE(screen.IsSpinning());

    // No tokens: no effect; tokens without the style's effect: the error, and the spin still ends.
    struct Case {
        std::int32_t diff;
        Engine::GameObject* effect;
        bool error;
    };
    // The list is built before the loop starts, so the first case keeps the real effect although
    // the second sets `mini.effect` to null. `collects` stays at 1 from the part above in both
    // cases: no tokens, or no effect to play, means no reward is collected.
    for (const Case c : {Case{0, mini.effect, false}, Case{2, nullptr, true}}) {
        // Drops the entries of earlier spins, so the error is looked for only in what this case
        // logged.
        log.entries.clear();
        mini.diff = c.diff;
        mini.effect = c.effect;
        Press(0.1);
        DeliverActions();
        Result({1, 2, 3});
        Run(3.0);
        EXPECT_EQ(Logged("[Bandit][UpdateMiniTournament] Win animation not found gold"), c.error) << c.diff;
        EXPECT_FALSE(screen.IsSpinning()) << c.diff;
        EXPECT_EQ(mini.collects, 1) << c.diff;
    }
}

// The challenge screen ---------------------------------------------------------------------------------------

class BanditChallengeTest : public BanditScreenTest {
protected:
    // Both steps must come before `EnterChallenge`: the slot has to be known to the manager, and
    // the entered id tells the screen which machine it shows.
    BanditChallengeTest() {
        SendSlot(kChallenge, 7, 10, 1, {3, 2, 1, 3, 5, 4, 6});
        context.challenges.entered = Varko::Features::ChallengeId(7);
    }
    Varko::Bandit::BanditChallenge& EnterChallenge() {
        challengeObject = Engine::Templates::Instantiate(Varko::Bandit::BanditTemplates::CHALLENGE_SCREEN);
        Run(0.1);
        return *challengeObject->GetComponent<Varko::Bandit::BanditChallenge>();
    }
    Varko::Bandit::RollButton& ChallengeRoll() { return *challengeObject->GetComponentInChildren<Varko::Bandit::RollButton>(true); }
    // Works like `Spins` but for the challenge's item. Both machines send through the same link,
    // so the two counts must be filtered apart.
    [[nodiscard]] std::size_t ChallengeSpins() const {
        std::size_t spins = 0;
        for (const auto& action : SentActions()) {
            spins += action.item == kChallenge && action.choice == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Activate) ? 1 : 0;
        }
        return spins;
    }
    // The challenge answer has a different shape from the main one: it carries the machine id 7,
    // and the token count follows the symbols twice. `ChallengeResult({3, 3, 3}, 2)` sends 3, 3,
    // 3, 2, 2.
    void ChallengeResult(std::vector<std::int32_t> symbols, std::int32_t tokens = 0) {
        symbols.push_back(tokens);
        symbols.push_back(tokens);
        Notify(NotificationType::ChallengeBanditResult, static_cast<std::int32_t>(ItemType::coins), 7, 1, 0, 0, 0, symbols);
    }
    // Leaves auto-spin on with one spin sent and delivered, so the caller can go straight on to
    // the answer.
    void LongPressChallenge() {
        ChallengeRoll().OnDown();
        Run(0.8);
        ChallengeRoll().OnUp();
        DeliverActions();
    }
    Engine::GameObject* challengeObject = nullptr;
};

TEST_F(BanditChallengeTest, EachScreenPresentsOnlyItsOwnMachinesResults) {
    Bandit& main = Enter();
    Varko::Bandit::BanditChallenge& challenge = EnterChallenge();
    EXPECT_EQ(challenge.Challenge(), Varko::Features::ChallengeId(7));
    EXPECT_TRUE(Logged("[BanditChallenge][OnAddedToStage] LastTouchedChallengeId=7 style= "));
    // Down and up with no frame between them. Such a tap is enough for one spin and too short for
    // auto-spin.
    ChallengeRoll().OnDown();
    ChallengeRoll().OnUp();
    DeliverActions();
    EXPECT_EQ(ChallengeSpins(), 1U);
    EXPECT_TRUE(Logged("[BanditChallenge]TrySpin/// sending Spin Command bet=1  challenge 7"));
    ChallengeResult({3, 3, 3}, 2);
    Run(0.05);
    EXPECT_TRUE(Logged("BANDIT CHALLENGE ANSWER CAME BUT WRONG ID came=7  current=0")) << "the main screen ignores it";
    EXPECT_FALSE(main.IsSpinning());
    EXPECT_EQ(challenge.BarBlocker(), 1);
    EXPECT_TRUE(Logged("[BanditChallenge]WinCombination:Coin | Coin | Coin | "));
    Run(4.0);
    EXPECT_EQ(challenge.WinSlotType(), BanditSlot::Coin);
    EXPECT_TRUE(Logged("[BanditChallenge][ShowWinAnimation]"));
    EXPECT_FALSE(challenge.IsSpinning());
    EXPECT_EQ(Important(), 0);
    // The opposite direction: a main result while both screens are open. The main screen plays it
    // although nobody pressed, and the challenge screen logs the foreign id 0 and stays as it is.
    Result({1, 2, 3});
    Run(0.05);
    EXPECT_TRUE(Logged("BANDIT CHALLENGE ANSWER CAME BUT WRONG ID came=0  current=7")) << "the challenge screen ignores the main one's";
    EXPECT_TRUE(main.IsSpinning());
}

TEST_F(BanditChallengeTest, ADueInterstitialHoldsTheNextAutoSpinUntilItEnds) {
    Varko::Bandit::BanditChallenge& challenge = EnterChallenge();
    // Stays true for the rest of the test, so the first request is accepted and its callback held.
    // The next auto-spin then hangs on `pendingAdvert`.
    context.interstitialDue = true;
    LongPressChallenge();
    EXPECT_TRUE(challenge.AutoSpin());
    EXPECT_EQ(ChallengeSpins(), 1U) << "the press at its start only";
    ChallengeResult({1, 2, 3});
    Run(3.0);
    DeliverActions();
    EXPECT_EQ(ChallengeSpins(), 1U) << "waits for the interstitial";
    ASSERT_TRUE(context.pendingAdvert);
    EXPECT_EQ(context.placements.back(), Varko::Ads::InterstitialPlacement::ChallengeAutoSpins);
    // Ends the advert by hand. There is no `Run` before the count, so the next spin has to be sent
    // from the callback itself.
    context.pendingAdvert();
    DeliverActions();
    EXPECT_EQ(ChallengeSpins(), 2U);
    // A tap stops auto-spin, which counts as a stop for the interstitials too.
    ChallengeResult({1, 2, 3});
    Run(0.1);
    // During a spin the touch blocker covers the screen, so the tap that stops auto-spin arrives
    // at the button inside it and not at the roll button.
    challengeObject->Find("TouchBlocker")->GetComponentInChildren<Engine::Button>(true)->Click();
    EXPECT_FALSE(challenge.AutoSpin());
    EXPECT_EQ(context.placements.back(), Varko::Ads::InterstitialPlacement::ChallengeStopAutoSpins);
}

TEST_F(BanditChallengeTest, AGrownStripIsRebuiltBeforeTheReelsTurnAndLeavingReleasesEveryBlock) {
    Varko::Bandit::BanditChallenge& challenge = EnterChallenge();
    ChallengeRoll().OnDown();
    ChallengeRoll().OnUp();
    DeliverActions();
    // The new strip comes after the spin was sent and before its answer, and adds symbol 19, on
    // which all three reels must stop. The reels have to be rebuilt before the stop positions are
    // looked up, since the old strip has no 19 to find.
    SendSlot(kChallenge, 7, 10, 1, {3, 2, 1, 3, 5, 4, 6, 19});
    ChallengeResult({19, 19, 19});
    Run(0.1);
    EXPECT_TRUE(Logged("[Bandit][TryUpdateDrums] changed = true"));
    EXPECT_FALSE(Logged("[Bandit][GetStopIndices] cant find such slot")) << "the new symbol is on the rebuilt strip";
    EXPECT_EQ(challenge.BarBlocker(), 1);
    EXPECT_EQ(Important(), 1);
    Engine::Object::Destroy(challengeObject);
    Run(0.1);
    EXPECT_EQ(Important(), 0) << "destroyed during the display";
    EXPECT_FALSE(context.effects.BarUpdateBlocked());
}

TEST_F(BanditChallengeTest, AResultForAnInactiveChallengeScreenGivesBackWhatItHolds) {
    Varko::Bandit::BanditChallenge& challenge = EnterChallenge();
    ChallengeRoll().OnDown();
    ChallengeRoll().OnUp();
    DeliverActions();
    ASSERT_EQ(ChallengeSpins(), 1U);
    challengeObject->SetActive(false);
    ChallengeResult({1, 2, 3});
    Run(0.1);
    EXPECT_TRUE(Logged("Spin answer came but bandit is inactive"));
    EXPECT_EQ(Important(), 0) << "given back at once";
    EXPECT_EQ(challenge.BarBlocker(), 0);
    EXPECT_FALSE(context.effects.BarUpdateBlocked());
    challengeObject->SetActive(true);
    // A second spin after the ignored answer shows that the screen gave up its spinning state as
    // well as its holds; otherwise the tap would be refused and the count would stay at 1.
    Run(0.1);
    ChallengeRoll().OnDown();
    ChallengeRoll().OnUp();
    DeliverActions();
    EXPECT_EQ(ChallengeSpins(), 2U) << "the screen takes spins again";
}

// A win effect destroyed before it completes (its object taken away by a transition) ends the
// display's wait on both slot screens, instead of holding the screen for ever.
TEST_F(BanditChallengeTest, AWinEffectDestroyedBeforeItCompletesEndsTheWaitOnBothScreens) {
    // Runs until a win effect of the screen shows and has not completed, destroys it and tells
    // whether the screen's hold of the important animations ended within 0.2 s after that.
    const auto destroyingTheWinEffectEndsTheWait = [this](Engine::GameObject& screen) {
        Varko::FX::WinEffectBase* effect = nullptr;
        for (int frame = 0; frame < 60 && effect == nullptr; ++frame) {
            Run(0.05);
            effect = screen.GetComponentInChildren<Varko::FX::WinEffectBase>();
        }
        if (effect == nullptr || effect->Completed() || Important() != 1) return false;
        Engine::Object::Destroy(&effect->GetGameObject());
        Run(0.2);
        return Important() == 0;
    };
    Enter();
    Press(0.1);
    DeliverActions();
    Result({3, 3, 3}, 5000);
    EXPECT_TRUE(destroyingTheWinEffectEndsTheWait(*screenObject)) << "the main machine";
    // The main screen has to be gone before the challenge part starts, so that the single hold the
    // helper expects can only be the challenge screen's.
    Engine::Object::Destroy(screenObject);
    Run(0.1);

    EnterChallenge();
    ChallengeRoll().OnDown();
    ChallengeRoll().OnUp();
    DeliverActions();
    ChallengeResult({3, 3, 3});
    EXPECT_TRUE(destroyingTheWinEffectEndsTheWait(*challengeObject)) << "the challenge's";
}

}  // namespace
}  // namespace VarkoTest
