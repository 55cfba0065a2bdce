// The collect minigame's screen on its code-built template, frame by frame against scripted
// items and results: the introduction, a pick, the server's results, the paid restart, the offer
// pop-up, the claim, leaving, and the restore of a running game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/config/CollectingConfig.h"
#include "core/features/ICollectWinEffect.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLookup.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "minigames/collecting/templates/CollectingTemplates.h"
#include "minigames/collecting/view/BottomPanelView.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/collecting/view/BoxesTipView.h"
#include "minigames/collecting/view/CoinsPanelView.h"
#include "minigames/collecting/view/CollectingMinigame.h"
#include "minigames/collecting/view/RewardFactorView.h"
#include "minigames/collecting/view/CollectingOfferPopup.h"
#include "minigames/collecting/view/NoRewardView.h"
#include "minigames/collecting/view/PiggyBankView.h"
#include "minigames/collecting/view/PiggyFlightView.h"
#include "minigames/collecting/view/RewardInCoinsView.h"
#include "widgets/effects/RewardMultiplierView.h"
#include "popups/windows/WindowBaseView.h"
#include "tests/minigames/collecting/CollectingFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ActionCollectOpenResult;
using BrisenKovald::Enums::NotificationType;
using Varko::Collecting::CollectingMinigame;
using Varko::Collecting::CollectingOfferPopup;
using Varko::Collecting::Templates::CollectingTemplates;
using Varko::Core::CounterID;

// Record id under which Fill writes the game, so a later Update or Result addresses the same
// record that Connect put among the log-in's items.
constexpr std::int32_t kGameId = 90;
// Item states the descriptor names: a round, a lost game waiting for the restart, a won game.
constexpr std::int32_t kPlaying = 1;
// The descriptor in Connect raises the "disabled" flag for this state; a paid restart is accepted
// when the record returns to kPlaying.
constexpr std::int32_t kLost = 2;
// The descriptor raises the "claim" flag for this state, in which hiding the offer sends Collect.
constexpr std::int32_t kWon = 3;

// One server-side snapshot of the game. The defaults describe a running round, so a test names
// just what differs, as in Game{.state = kLost}. Rewards are in thousands as the screen counts
// them: a reward of 60 ends up as 60'000 on the counter.
struct Game {
    std::int32_t state = kPlaying;
    std::int32_t bet = 10;
    std::int32_t factor = 1;
    std::int32_t reward = 50;
    std::int32_t bonusIndex = 0;
    bool hasNextAdv = true;
    std::vector<std::int32_t> ladder{50, 100};
};

/// The slot machine's collect effect as the screen meets it: it lands when the test says so.
class LandingEffect final : public Engine::Component, public Varko::Features::ICollectWinEffect {
public:
    // Placing merely counts. The landing is a separate step, so a test can look at the screen
    // while the effect is still flying.
    void Place() override { ++placed; }
    Engine::SubscriptionId SubscribeAfterPlace(std::function<void()> handler) override { return landed.Subscribe(std::move(handler)); }
    void UnsubscribeAfterPlace(Engine::SubscriptionId id) override { landed.Unsubscribe(id); }
    // Runs the subscribed handlers before it returns; what they change on screen may still need
    // frames to show.
    void Land() { landed.Invoke(); }
    int placed = 0;

private:
    Engine::Event<> landed;
};

// Drives the real screen against scripted server messages. Open connects and builds the screen,
// Pick raises a box's event, Result or Update plays the server's answer, and WaitFor lets frames
// pass until the views have caught up. What the client sent is read back through Choices.
class CollectingScreenTest : public CollectingTest {
protected:
    // The templates are registered and the config is stored before a test connects, because the
    // screen and the offer pop-up are built from the paths named here.
    CollectingScreenTest() {
        CollectingTemplates::RegisterAll();
        auto config = std::make_shared<Varko::Collecting::Settings::CollectingConfig>();
        config->collectingTemplate = CollectingTemplates::ScreenPath;
        config->offerPopup = CollectingTemplates::OfferPopupPath;
        assets.Put<Varko::Collecting::Settings::CollectingConfig>(Varko::Collecting::Settings::CollectingConfig::PATH, config);
    }

    // Writes the complete record, not a difference, so a push restates the bet, reward, costs and
    // ladder together. The restart costs one toolCollectRestart, or 20 diamonds as the alternative
    // price; the side bonus is fixed at 3 energy.
    static void Fill(ItemList& list, const Game& game) {
        auto& record = Record(list, kGameId, ItemType::actionCollect);
        record.set_state(game.state);
        for (const auto& [id, value] : std::initializer_list<std::pair<const char*, std::int32_t>>{
                 {"bet", game.bet},
                 {"factor", game.factor},
                 {"rewardType", static_cast<std::int32_t>(ItemType::coins)},
                 {"rewardNum", game.reward},
                 {"bonusType0", static_cast<std::int32_t>(ItemType::energy)},
                 {"bonusNum0", 3},
                 {"restartCostType", static_cast<std::int32_t>(ItemType::toolCollectRestart)},
                 {"restartCostNum", 1},
                 {"restartAltCostType", static_cast<std::int32_t>(ItemType::diamonds)},
                 {"restartAltCostNum", 20},
                 {"advBonusIdx", game.bonusIndex}}) {
            NamedInt(record, id, value);
        }
        // One numbered parameter per ladder step: {50, 100} becomes advBonusInPercent0 = 50 and
        // advBonusInPercent1 = 100. An empty ladder writes none.
        for (std::size_t i = 0; i < game.ladder.size(); ++i) NamedInt(record, "advBonusInPercent" + std::to_string(i), game.ladder[i]);
        auto* flag = record.add_flag();
        flag->set_id("hasNextAdv");
        flag->set_value(game.hasNextAdv);
    }

    void Connect(const Game& game) {
        // Flags tied to a state come first, and those without a state give the value for the rest.
        // A playing game is thus neither disabled nor claimable, a lost one is disabled, and a won
        // one can be claimed.
        Start({TypeDescriptor(ItemType::actionCollect, ItemClass::actionCollect)
                   .Flag("disabled", true, kLost)
                   .Flag("claim", true, kWon)
                   .Flag("disabled", false)
                   .Flag("claim", false)},
              [&](ItemList& list) { Fill(list, game); });
    }
    /// Connected with the game among the log-in's items, and the screen made as the navigation
    /// makes it.
    void Open(const Game& game, bool resumption = false) {
        // The connection comes first, so that the game is already among the items when the screen
        // is instantiated.
        Connect(game);
        Engine::GameObject* root = Engine::Templates::Instantiate(CollectingTemplates::ScreenPath);
        screen = root->GetComponent<CollectingMinigame>();
        // Set before the first frame runs, so the introduction or the restore is chosen with the
        // flag in place.
        screen->SetResumption(resumption);
    }
    // Pushes a new record without a notification. This is how the server accepts a restart or
    // confirms an advert bonus.
    void Update(const Game& game) {
        Send([&](ItemList& list) { Fill(list, game); });
    }
    // Sends the box's result and the game's new record in one message. The pairs are type and
    // amount in turn. With 20 coins and {energy, 5}, arg3 is 2 / 2 = 1 pair and the arguments read
    // 20, energy, 5.
    void Result(ActionCollectOpenResult result, const Game& after, std::int32_t coins = 0, std::vector<std::int32_t> pairs = {}) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(NotificationType::ActionCollectResult));
            n->set_arg1(static_cast<std::int32_t>(result));
            n->set_item(static_cast<std::int32_t>(ItemType::coins));
            n->set_arg3(static_cast<std::int32_t>(pairs.size() / 2));
            // The coin amount precedes the pairs for a Bonus, even when it is 0; the other results
            // carry no such leading argument.
            if (result == ActionCollectOpenResult::Bonus) n->add_args(coins);
            for (const std::int32_t value : pairs) n->add_args(value);
            Fill(list, after);
        });
    }
    /// Frames until `done` holds; false after `seconds`.
    bool WaitFor(const std::function<bool()>& done, double seconds = 15) {
        // Thirty frames make a second, so the default of 15 seconds allows 450 frames. The
        // condition is tested before a frame is run: one that already holds costs no time.
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            if (done()) return true;
            Frame();
        }
        // The loop ends on a frame, so its effect is tested once more here.
        return done();
    }
    // Dereferences the lookup's result, so the index must belong to an existing box. The tests use
    // 0 to 2.
    Varko::Collecting::View::BoxView& Box(int index) { return *screen->boxesGroup->GetBoxOrNull(index); }
    // Box 0 stands for the whole field: taking input and showing its question mark together mean
    // that the shuffle is over and a pick is awaited.
    bool Picking() { return Box(0).Interactive() && Box(0).QuestionMark(); }
    // Raises the box's event directly, past its button and its Interactive flag. Tests therefore
    // wait for Picking() beforehand.
    void Pick(int index) { Box(index).UnboxingEvent().Invoke(Box(index)); }
    // Keeps the order of the sent actions but drops their item ids and arguments, so a whole run
    // can be compared with a short list.
    std::vector<std::int32_t> Choices() {
        std::vector<std::int32_t> choices;
        for (const auto& sent : SentActions()) choices.push_back(sent.choice);
        return choices;
    }
    // Finds the pop-up in the scene by the name of its instantiated clone. Null means that it has
    // not opened yet or has been destroyed, and tests wait for both.
    CollectingOfferPopup* Offer() {
        Engine::GameObject* window = Engine::ObjectLookup::FindByName("CollectingOfferPopup(Clone)");
        return window != nullptr ? window->GetComponent<CollectingOfferPopup>() : nullptr;
    }
    /// Presses the button once it is on screen and takes input (its part shows a frame after its
    /// flag is set), as a player's finger would.
    void Click(Engine::GameObject& button) {
        auto* control = button.GetComponent<Engine::Button>();
        // Waits at most 30 frames. The frames spent here advance the game's clock, which matters
        // to tests that measure the five-second restart wait.
        WaitFor([&] { return control->IsInteractable(); }, 1);
        control->Click();
    }

    // Set by Open. Tests that just Connect and show the pop-up leave it null. The scene owns the
    // object, so a test that needs it gone destroys its GameObject.
    CollectingMinigame* screen = nullptr;
};

constexpr auto kActivate = static_cast<std::int32_t>(ActionChoice::Activate);
// The same choice serves two purposes, told apart by the game's state: on a won game it claims the
// reward, on a lost one it pays the restart's first price.
constexpr auto kCollect = static_cast<std::int32_t>(ActionChoice::Collect);

// Plays one winning round from the introduction to leaving. The expected actions grow from
// {Activate} after the pick to {Activate, Collect} once the offer is hidden, which shows that the
// claim waits for the player's decision.
TEST_F(CollectingScreenTest, AWonGameShowsTheFactoredRewardOffersTheLadderClaimsOnHideAndLeaves) {
    Open(Game{});
    Frame();
    EXPECT_EQ(context.counters.GetValue(CounterID::NumActiveMinigames), 1) << "while the screen is enabled";
    ASSERT_TRUE(WaitFor([&] { return Picking(); })) << "introduction, then the shuffle";
    EXPECT_EQ(screen->coinsPanel->Value(), 0) << "the coins poured into a box";
    Pick(1);
    EXPECT_FALSE(Box(1).Interactive());
    EXPECT_TRUE(Box(1).Closed()) << "until the server answers";
    EXPECT_EQ(Choices(), std::vector<std::int32_t>{kActivate});

    // The amounts fit together: the box gives 20 coins and the factor is 3, so the record's reward
    // is 20 × 3 = 60. The counter first shows 20'000, then 60'000.
    Game won{.state = kWon, .factor = 3, .reward = 60};
    Result(ActionCollectOpenResult::Bonus, won, 20, {static_cast<std::int32_t>(ItemType::energy), 5});
    EXPECT_EQ(screen->RoundBoxResult(), Varko::Collecting::View::BoxContentType::Resources);
    // Two entries: the 20 coins and the 5 energy from the single pair.
    ASSERT_EQ(screen->RewardOfBox().size(), 2U);
    // The picked box is revealed first; its neighbour has no content yet.
    EXPECT_EQ(Box(0).ContentType(), Varko::Collecting::View::BoxContentType::None) << "the reveal of box 1";
    ASSERT_TRUE(WaitFor([&] { return screen->rewardInCoins->Value() == 20'000; }));
    ASSERT_TRUE(WaitFor([&] { return screen->rewardInCoins->Value() == 60'000; })) << "× 3 after the factor's animation";
    ASSERT_TRUE(WaitFor([&] { return Offer() != nullptr; }, 3));
    CollectingOfferPopup* offer = Offer();
    // Finding the window is not enough: it has to finish showing before the complete button's
    // handler is called.
    ASSERT_TRUE(WaitFor([&] { return offer->Showed(); }, 2));
    offer->OnCompleteClick();
    ASSERT_TRUE(WaitFor([&] { return Offer() == nullptr; }, 2));
    EXPECT_TRUE(vipOffers.empty()) << "no advert bonus was taken";
    EXPECT_EQ(Choices(), (std::vector<std::int32_t>{kActivate, kCollect})) << "hiding claims";

    ASSERT_TRUE(WaitFor([&] { return screen->bottomPanel->Visible(); }, 3));
    EXPECT_TRUE(screen->bottomPanel->greenOkButton->ActiveSelf());
    Click(*screen->bottomPanel->greenOkButton.Get());
    EXPECT_EQ(navigatedBack, 1);
    EXPECT_EQ(interstitials, std::vector<Varko::Ads::InterstitialPlacement>{Varko::Ads::InterstitialPlacement::Collect});
    // The button has already finished the game. A second call must not navigate back again, so the
    // count stays at 1.
    screen->FinishGame();
    EXPECT_EQ(navigatedBack, 1) << "leaving once";
    // The counter of active minigames falls back to 0 when the screen goes; a frame is run so that
    // the destruction has taken effect.
    Engine::Object::Destroy(&screen->GetGameObject());
    Frame();
    EXPECT_EQ(context.counters.GetValue(CounterID::NumActiveMinigames), 0);
}

/// Seen on the screen: active, and no canvas group above it hides it.
bool Seen(const Engine::GameObject* part) {
    // A null part, such as a Find without a match, counts as not seen. A part can be active and
    // still unseen when the canvas groups above it multiply to an alpha of 0.
    return part != nullptr && part->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*part) > 0;
}

// What the screen shows follows the views' flags: the bet badge leaves once it has landed, a
// pick shows the boxes closed with their question marks and the tip, and an empty box brings the
// restart panel with its buttons while the factor badge and the tip go.
TEST_F(CollectingScreenTest, ThePartsOnScreenFollowTheViewsFlags) {
    // Factor 2 gives the factor badge something to show; the default of 1 would not serve the
    // later check.
    Open(Game{.factor = 2});
    Engine::GameObject& badge = screen->coinsPanel->rewardMultiplierView->GetGameObject();
    ASSERT_TRUE(WaitFor([&] { return Seen(&badge); }, 3)) << "the bet badge";
    ASSERT_TRUE(WaitFor([&] { return Picking(); }));
    // One more frame, since a part follows its view's flag a frame later.
    Frame();
    EXPECT_FALSE(Seen(&badge)) << "landed on the counter";
    Engine::GameObject& box = Box(1).GetGameObject();
    EXPECT_TRUE(Seen(&box));
    EXPECT_TRUE(Seen(box.Find("Lid")));
    EXPECT_TRUE(Seen(box.Find("QuestionMark")));
    EXPECT_FALSE(Seen(box.Find("Glow")));
    EXPECT_TRUE(Seen(&screen->boxesTip->GetGameObject()));
    EXPECT_TRUE(Seen(&screen->rewardFactor->GetGameObject())) << "factor 2";
    EXPECT_FALSE(Seen(&screen->noReward->GetGameObject()));
    EXPECT_FALSE(Seen(&screen->bottomPanel->GetGameObject()));

    Pick(1);
    // The factor stays 2 in the lost game, so the badge's disappearance below comes from the empty
    // box and not from a changed factor.
    Result(ActionCollectOpenResult::Empty, Game{.state = kLost, .factor = 2});
    // The restart button comes last here, so waiting for it lets the panel, lid, tip and badge be
    // checked together.
    ASSERT_TRUE(WaitFor([&] { return Seen(screen->noReward->GetGameObject().Find("ButtonRestart")); }, 5));
    EXPECT_TRUE(Seen(&screen->noReward->GetGameObject()));
    EXPECT_FALSE(Seen(box.Find("Lid"))) << "the picked box is open";
    EXPECT_FALSE(Seen(box.Find("QuestionMark")));
    EXPECT_FALSE(Seen(&screen->boxesTip->GetGameObject()));
    EXPECT_FALSE(Seen(&screen->rewardFactor->GetGameObject()));
    EXPECT_TRUE(Seen(screen->bottomPanel->redOkButton.Get()));
    EXPECT_FALSE(Seen(screen->bottomPanel->greenOkButton.Get()));
}

TEST_F(CollectingScreenTest, APaidRestartShufflesWhenAcceptedBeforeOrAfterTheFiveSecondWait) {
    // The two delays lie on either side of the five-second limit: at 4.9 s the screen is still
    // waiting for the answer, at 5.5 s it has already offered the choice again.
    for (const double acceptedAfter : {4.9, 5.5}) {
        SCOPED_TRACE(acceptedAfter);
        Open(Game{});
        ASSERT_TRUE(WaitFor([&] { return Picking(); }));
        Pick(0);
        Result(ActionCollectOpenResult::Empty, Game{.state = kLost});
        ASSERT_TRUE(WaitFor([&] { return screen->noReward->ButtonsVisible(); }, 5));
        EXPECT_TRUE(screen->bottomPanel->redOkButton->ActiveSelf());
        EXPECT_EQ(screen->noReward->Price().ItemType(), ItemType::toolCollectRestart);
        for (Engine::GameObject* child : screen->noReward->GetGameObject().Children()) {
            if (child->Name() == "ButtonRestart") Click(*child);
        }
        EXPECT_EQ(Choices(), (std::vector<std::int32_t>{kActivate, kCollect})) << "pays the first price";
        // For 4.9 this waits 4.8 s, and about 0.07 s of frames around the click bring it to
        // roughly 4.87 s, still under the limit. For 5.5 the sum is about 5.47 s, past it.
        Wait(acceptedAfter - 0.1);  // the two frames that sent the payment count too
        EXPECT_EQ(screen->noReward->Visible(), acceptedAfter > 5) << "the restart choice again after 5 s";
        // A record back in the playing state is the acceptance. It must start the shuffle whether
        // or not the restart choice has returned.
        Update(Game{});
        ASSERT_TRUE(WaitFor([&] { return Picking(); }, 5)) << "the round paid for";
        EXPECT_FALSE(screen->noReward->Visible());
        // Clears up for the second pass: the screen goes, the sent actions are emptied so that
        // Choices() starts afresh, and the connection is dropped because Open connects again.
        Engine::Object::Destroy(&screen->GetGameObject());
        script->sent.clear();
        client.PushCommand(BrisenKovald::Server::ServerCommand_Disconnect{});
        Frames(2);
    }
}

// The choice comes back after the five-second wait and the player pays again while the first
// payment's watcher still waits: the one acceptance shuffles once, so the factor badge's lock is
// released by the next pick.
TEST_F(CollectingScreenTest, APaymentMadeAgainAfterTheWaitShufflesOnceWhenAccepted) {
    Open(Game{});
    ASSERT_TRUE(WaitFor([&] { return Picking(); }));
    Pick(0);
    Result(ActionCollectOpenResult::Empty, Game{.state = kLost});
    ASSERT_TRUE(WaitFor([&] { return screen->noReward->ButtonsVisible(); }, 5));
    const auto restart = [&] {
        for (Engine::GameObject* child : screen->noReward->GetGameObject().Children()) {
            if (child->Name() == "ButtonRestart") Click(*child);
        }
    };
    restart();
    // Longer than the five-second wait, so the first payment has run out without an answer when
    // the second is made.
    Wait(5.5);
    ASSERT_TRUE(screen->noReward->Visible()) << "the restart choice again after 5 s";
    restart();
    EXPECT_EQ(Choices(), (std::vector<std::int32_t>{kActivate, kCollect, kCollect})) << "paid twice";
    EXPECT_FALSE(screen->noReward->Visible());
    // A single acceptance arrives for two payments. Were both watchers to shuffle, two locks would
    // be taken and the count below would be 2.
    Update(Game{});
    ASSERT_TRUE(WaitFor([&] { return Picking(); }, 5));
    EXPECT_EQ(screen->rewardFactor->LockCount(), 1) << "one shuffle, one lock";
    Pick(1);
    // Opening a box releases one lock. The count reaches 0 just when the shuffle took no more than
    // one, otherwise the badge would stay locked.
    Result(ActionCollectOpenResult::Empty, Game{.state = kLost});
    EXPECT_TRUE(WaitFor([&] { return screen->rewardFactor->LockCount() == 0; }, 3)) << "the opened box releases it";
}

// The restart pressed the moment the empty box opens, before its choice is on screen: nothing is
// paid then (the panel's routine would go on to open the field over the restart's shuffle and
// lock every box); the press counts once the choice is shown, and the round paid for takes a pick.
TEST_F(CollectingScreenTest, ARestartPressedAsTheEmptyBoxOpensIsTakenOnlyOnceItsChoiceShows) {
    Open(Game{});
    ASSERT_TRUE(WaitFor([&] { return Picking(); }));
    Pick(0);
    Result(ActionCollectOpenResult::Empty, Game{.state = kLost});
    Engine::Button* restart = nullptr;
    for (Engine::GameObject* child : screen->noReward->GetGameObject().Children()) {
        if (child->Name() == "ButtonRestart") restart = child->GetComponent<Engine::Button>();
    }
    ASSERT_NE(restart, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        // Two ways in are tried on the same frame: the button, which refuses the click, and the
        // screen's own method below, which has to refuse for itself because no button guards it.
        EXPECT_FALSE(restart->Click()) << "frame " << frame << ": the choice is not shown yet";
        screen->PayForRestart();
        Frame();
    }
    EXPECT_EQ(Choices(), std::vector<std::int32_t>{kActivate}) << "nothing paid";
    // Both conditions are needed, since the button takes input slightly after the panel's flag is
    // set.
    ASSERT_TRUE(WaitFor([&] { return screen->noReward->ButtonsVisible() && restart->IsInteractable(); }, 5));
    EXPECT_TRUE(restart->Click());
    EXPECT_EQ(Choices(), (std::vector<std::int32_t>{kActivate, kCollect}));
    Update(Game{});
    ASSERT_TRUE(WaitFor([&] { return Picking(); }, 5)) << "the round paid for";
    // A second's worth of frames gives a leftover routine time to act. The field must still be
    // open for a pick at the end.
    Frames(30);
    EXPECT_TRUE(Picking()) << "no routine opens the field afterwards";
    Pick(1);
    EXPECT_EQ(Choices(), (std::vector<std::int32_t>{kActivate, kCollect, kActivate})) << "the pick is sent";
}

// A payment made again after the first one's wait ran out waits five seconds of its own: when it
// is not answered either, the restart choice comes back with the red OK button.
TEST_F(CollectingScreenTest, EveryPaymentHasItsOwnFiveSecondWait) {
    Open(Game{});
    ASSERT_TRUE(WaitFor([&] { return Picking(); }));
    Pick(0);
    Result(ActionCollectOpenResult::Empty, Game{.state = kLost});
    ASSERT_TRUE(WaitFor([&] { return screen->noReward->ButtonsVisible(); }, 5));
    // Two rounds of paying without an answer. The second payment begins about 5.2 s after the
    // first, so a wait shared between them would already be over and the choice would return too
    // early.
    for (int payment = 1; payment <= 2; ++payment) {
        SCOPED_TRACE(payment);
        // Pays the alternative price, which is sent as BuyAndActivate instead of Collect. The
        // panel and the bottom buttons hide at once, before a frame runs.
        screen->PayAltForRestart();
        EXPECT_FALSE(screen->noReward->Visible());
        EXPECT_FALSE(screen->bottomPanel->Visible());
        Wait(4.8);
        EXPECT_FALSE(screen->noReward->Visible()) << "still waiting for this payment";
        // 4.8 + 0.4 = 5.2 s since this payment: just past the limit, whereas the check before it
        // fell just short.
        Wait(0.4);
        EXPECT_TRUE(screen->noReward->ButtonsVisible()) << "the restart choice again";
        EXPECT_TRUE(screen->bottomPanel->Visible());
        EXPECT_TRUE(screen->bottomPanel->redOkButton->ActiveSelf());
    }
    constexpr auto kAlt = static_cast<std::int32_t>(ActionChoice::BuyAndActivate);
    EXPECT_EQ(Choices(), (std::vector<std::int32_t>{kActivate, kAlt, kAlt}));
}

TEST_F(CollectingScreenTest, TheNoAdsHintClaimsAtOnceWithoutTheOffer) {
    // Set before the screen opens, so the hint holds for the whole round.
    hints.noAds = true;
    Open(Game{});
    ASSERT_TRUE(WaitFor([&] { return Picking(); }));
    Pick(2);
    // A win with 0 coins and no pairs is still a Bonus. The claim follows by itself, without a
    // window being hidden first.
    Result(ActionCollectOpenResult::Bonus, Game{.state = kWon}, 0, {});
    ASSERT_TRUE(WaitFor([&] { return screen->bottomPanel->Visible(); }));
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Choices(), (std::vector<std::int32_t>{kActivate, kCollect}));
}

TEST_F(CollectingScreenTest, ABetOfZeroShowsNoCoins) {
    // With nothing to pour, the counter has to stay at 0 and the introduction must still reach the
    // pick.
    Open(Game{.bet = 0});
    ASSERT_TRUE(WaitFor([&] { return screen->coinsPanel->animator->GetBool("Visibility"); }, 2));
    Wait(0.5);
    EXPECT_EQ(screen->coinsPanel->Value(), 0);
    EXPECT_TRUE(WaitFor([&] { return Picking(); }));
}

TEST_F(CollectingScreenTest, ARestoredWonGameOpensBoxOneAndShowsTheWholeRewardBeforeTheOffer) {
    // A restored game gets no box result, just its record. The counter therefore shows the
    // record's reward as a whole, 80 as 80'000, with no step from coins to factored coins.
    Open(Game{.state = kWon, .reward = 80}, true);
    Frame();
    EXPECT_TRUE(Box(1).Closed()) << "every box closed at once";
    // Which box the player had picked is not in the record, so box 1 stands in for it while its
    // neighbour stays closed.
    ASSERT_TRUE(WaitFor([&] { return !Box(1).Closed(); }, 2));
    EXPECT_TRUE(Box(0).Closed());
    ASSERT_TRUE(WaitFor([&] { return Offer() != nullptr; }, 5));
    EXPECT_EQ(screen->rewardInCoins->Value(), 80'000);
}

TEST_F(CollectingScreenTest, TheOfferLabelsItsLadderAndShowsTheCompleteButtonOnceTheLadderIsFull) {
    struct Case {
        std::vector<std::int32_t> ladder;
        std::vector<std::string> labels;
    };
    // Steps of 25 and 50 percent read as a surcharge. 100 percent becomes a multiplier, 1 + 100 /
    // 100 = 2, and 150 gives 1 + 150 / 100 = 2.5.
    const Case cases[] = {{{25, 50, 100}, {"+25%", "+50%", "\u00D72"}}, {{150}, {"\u00D72.5"}}};
    // Just the connection: the pop-up is shown through the controller, without the screen behind
    // it.
    Connect(Game{});
    for (const Case& c : cases) {
        const auto full = static_cast<std::int32_t>(c.ladder.size());
        // One advert short of a full ladder: with three steps the index is 2. The complete button
        // must stay hidden in this state.
        Update(Game{.bonusIndex = full - 1, .ladder = c.ladder});
        CollectingOfferPopup* offer = collecting.ShowOfferPopup({});
        ASSERT_NE(offer, nullptr);
        Frame();
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            const auto& items = offer->bonusViews[i]->GetFormatItems().Items();
            EXPECT_NE(std::find(items.begin(), items.end(), Varko::Framework::TextFormatItem::FromRawText("text", c.labels[i])), items.end())
                << c.labels[i];
        }
        ASSERT_TRUE(WaitFor([&] { return offer->Showed(); }, 1));
        EXPECT_FALSE(offer->animator->GetBool("ButtonsState"));
        Update(Game{.bonusIndex = full, .hasNextAdv = false, .ladder = c.ladder});
        EXPECT_EQ(offer->animator->GetInteger("bonusIndex"), full);
        // Measures the 1.5 s delay from both sides: 1.4 s is too early, and the further 0.2 s make
        // 1.6 s.
        Wait(1.4);
        EXPECT_FALSE(offer->animator->GetBool("ButtonsState")) << "1.5 s after the ladder is full";
        Wait(0.2);
        EXPECT_TRUE(offer->animator->GetBool("ButtonsState"));
        Engine::Object::Destroy(&offer->GetGameObject());
        Frame();
    }
    // The record still holds the last case's full ladder, index 1 of {150}. With nothing left to
    // watch for, the button skips the delay.
    CollectingOfferPopup* full = collecting.ShowOfferPopup({});
    Frame();
    EXPECT_TRUE(full->animator->GetBool("ButtonsState")) << "a full ladder before the window shows: at once";
}

TEST_F(CollectingScreenTest, AdvertsRaiseTheLadderAndTheVipOfferComesOncePerRun) {
    Connect(Game{.state = kWon, .bonusIndex = 0});
    bool gone = false;
    // The callback reports that the pop-up has gone, which must wait for the VIP offer to finish.
    CollectingOfferPopup* offer = collecting.ShowOfferPopup([&] { gone = true; });
    ASSERT_TRUE(WaitFor([&] { return offer->Showed(); }, 1));
    offer->OnWatchAdv();
    ASSERT_EQ(videos.size(), 1U);
    EXPECT_EQ(videos[0].first, Varko::Ads::RewardVideoPlacement::CollectResult);
    // The same stored callback is run twice: first as an advert broken off, then as one watched.
    // The second run sends the request to the server.
    videos[0].second(false);
    EXPECT_TRUE(Choices().empty()) << "an advert not watched sends nothing";
    videos[0].second(true);
    // The index rises with the server's record and not with the advert, so until the Update below
    // a further tap must not request another video.
    offer->OnWatchAdv();
    EXPECT_EQ(videos.size(), 1U) << "ignored while the confirmation is on its way";
    EXPECT_EQ(Choices(), std::vector<std::int32_t>{static_cast<std::int32_t>(ActionChoice::BuyAndActivate)});
    Update(Game{.state = kWon, .bonusIndex = 1});
    offer->OnCompleteClick();
    ASSERT_EQ(vipOffers.size(), 1U) << "the first completion after an advert bonus";
    EXPECT_EQ(context.counters.GetValue(CounterID::NumVipOfferFromMinigames), 1);
    EXPECT_FALSE(gone);
    // Running the VIP offer's callback ends it; the pop-up then hides and claims.
    vipOffers[0]();
    ASSERT_TRUE(WaitFor([&] { return gone; }, 2));
    EXPECT_EQ(Choices().back(), kCollect) << "hiding claims";

    // The advert bonus is still in the record, so this completion would qualify too. What holds
    // the offer back is that it has been made once in this run.
    CollectingOfferPopup* next = collecting.ShowOfferPopup({});
    ASSERT_TRUE(WaitFor([&] { return next->Showed(); }, 1));
    next->OnCompleteClick();
    EXPECT_EQ(vipOffers.size(), 1U) << "once per run";
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

// The bank is drawn once it has faded in: while the slot machine's collect effect flies to its
// place the effect stands for it, and with no effect (a game resumed at the log-in) the bank is
// there at once.
TEST_F(CollectingScreenTest, ThePiggyBankIsSeenOnceItHasFadedIn) {
    Engine::GameObject* effectObject = Engine::GameObject::Create("CollectFx");
    // The effect must carry this tag and exist before Open, since the screen places it while
    // starting.
    effectObject->SetTag("Varko/FX/ActionIcon");
    auto* effect = effectObject->AddComponent<LandingEffect>();
    Open(Game{});
    Frames(3);
    Engine::GameObject* body = &screen->piggyBank->GetGameObject();
    EXPECT_EQ(effect->placed, 1);
    EXPECT_FALSE(Seen(body)) << "the effect is still on its way";
    effect->Land();
    // Landing starts the fade-in, and a few frames are needed before the bank's alpha is above 0.
    Frames(3);
    EXPECT_TRUE(Seen(body)) << "faded in where the effect landed";
    EXPECT_TRUE(Seen(body->Find("Whole")));
    EXPECT_FALSE(Seen(body->Find("Broken")));
    // Created by the test and not by the screen, so the test removes it from the scene itself.
    Engine::Object::Destroy(effectObject);
}

TEST_F(CollectingScreenTest, WithoutTheCollectEffectThePiggyBankIsSeenAtOnce) {
    // Resumed and with no effect object in the scene, the bank has no landing to wait for.
    Open(Game{}, true);
    Frames(3);
    EXPECT_TRUE(Seen(&screen->piggyBank->GetGameObject()));
}

// The little piggy flies from the picked box back to the bank, and is gone once it got there.
TEST_F(CollectingScreenTest, TheLittlePiggyIsSeenOnlyOnItsWayBackToTheBank) {
    Open(Game{});
    Engine::GameObject& piggy = screen->piggyFlight->GetGameObject();
    ASSERT_TRUE(WaitFor([&] { return Picking(); }));
    EXPECT_FALSE(Seen(&piggy)) << "at rest";
    Pick(2);
    // Next leaves the game in the playing state: the box is answered, the round goes on, and the
    // piggy returns to the bank.
    Result(ActionCollectOpenResult::Next, Game{});
    ASSERT_TRUE(WaitFor([&] { return screen->piggyFlight->IsPlaying(); }, 5));
    Frames(2);
    EXPECT_TRUE(Seen(&piggy)) << "on its way";
    ASSERT_TRUE(WaitFor([&] { return !screen->piggyFlight->IsPlaying(); }, 5));
    Frames(2);
    EXPECT_FALSE(Seen(&piggy)) << "in the bank";
    // At rest it must let touches through as well, or it would catch the taps meant for what lies
    // beneath it.
    EXPECT_FALSE(Engine::CanvasGroup::AllowsRaycasts(piggy));
}

}  // namespace
}  // namespace VarkoTest
