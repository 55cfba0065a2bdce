// The duel screen frame by frame over its code-built template and the scripted duel item: the
// phases from the lobby to the game over, a screen opened mid-round, the give-up question, the
// pause while matching, the countdown, a draw, the finish texts, the chip flights (also back out
// of the bet), the opponent's duel counters, the super-prize line and the character.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "core/counters/CounterID.h"
#include "core/types/PackedType.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "minigames/shuffle/templates/ShuffleScreenTemplates.h"
#include "minigames/shuffle/view/ShuffleScreen.h"
#include "minigames/shuffle/view/chips/ChipWidget.h"
#include "widgets/avatars/AvatarLoader.h"
#include "widgets/users/UserWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipStockpileWidget.h"
#include "minigames/shuffle/view/chips/ShuffleExtraChipsPile.h"
#include "engine/ui/RectTransform.h"
#include "minigames/shuffle/view/journal/ShuffleJournal.h"
#include "minigames/shuffle/view/superprize/ItemOrBonusCounterView.h"
#include "minigames/shuffle/view/superprize/SuperPrizeWidget.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/YesNoDialog.h"
#include "tests/minigames/shuffle/ShuffleViewsFixture.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::NotificationType;
using Engine::GameObject;
using Varko::Shuffle::View::ScreenState;
using Varko::Shuffle::View::ShuffleScreen;

constexpr const char* kScreen = "Test/ShuffleScreen";

class ShuffleScreenTest : public ShuffleViewsTest {
protected:
    // The screen is found by the name registered here. The pop-up templates and the YesNoPopup
    // config field are needed by the give-up question, which the screen opens from the
    // configuration.
    ShuffleScreenTest() {
        Engine::Templates::Register(kScreen, &Varko::Shuffle::Templates::ShuffleScreenTemplates::BuildScreen);
        Varko::Core::PopUpTemplates::RegisterAll();
        Varko::Core::PopUpTemplates::FillGameConfigField(*config, "YesNoPopup");
    }
    ~ShuffleScreenTest() override { Engine::Templates::Unregister(kScreen); }

    /// The duel in `state` with 3 chips of each kind, `bet` held, the turn ending in `leftMs`.
    void SendDuel(States state, std::int64_t target = kEnemy, std::vector<std::int32_t> bet = {0, 0, 0}, std::int64_t leftMs = 20'000,
              const std::function<void(Items::Item&)>& more = {}) {
        Send([&](ItemList& list) {
            auto& duel = DuelItem(list, state, target);
            // In the lobby the player holds no chips in hand; in every other phase 3 of each kind.
            // The held bet is counted inside these, so a bet of 1 leaves 2 free chips on the
            // widget.
            for (const char* key : {"Chip1", "Chip2", "Chip3"}) NamedInt(duel, key, state == States::ShuffleFSM_disabled ? 0 : 3);
            NamedInt(duel, "Bet1", bet[0]);
            NamedInt(duel, "Bet2", bet[1]);
            NamedInt(duel, "Bet3", bet[2]);
            NamedInt(duel, "StockedChips1", 10);
            NamedInt(duel, "ChipMaxNum", 30);
            NamedInt(duel, "TotalRoundsNum", 3);
            NamedInt(duel, "RoundIndex", 1);
            // The end of the turn is an absolute game time, worked out from the client's clock at
            // the moment of sending. The duration stays at 20 s whatever leftMs is, so 15'000 ms
            // left means three quarters of a turn.
            NamedLong(duel, "timeTo", client.TimeContext().GameTime() + leftMs);
            NamedLong(duel, "duration", 20'000);
            // Runs after the defaults. Its callers use it for names that are not set above, such
            // as scores, prices and prizes; each sent item is built anew, so such a value has to
            // be passed again with every item that should carry it.
            if (more) more(duel);
        });
    }

    // Send the duel's state before calling this, since the screen takes its first phase from the
    // model. The parameter hides the fixture's config member in here. The frames run at the end
    // let the new object start before a test looks at it.
    ShuffleScreen& Open(const std::string& config = R"({"normalBetSendingPeriodInMS": 500, "immediatelyBetSendingPeriodInMS": 1000})") {
        Configure(config);
        GameObject* object = Engine::Object::Instantiate(*Engine::Templates::Find(kScreen));
        screen = object->GetComponent<ShuffleScreen>();
        Run(0.1);
        return *screen;
    }

    // The args hold the own bet's three chip kinds, the opponent's three, and then one packed
    // value per reward. The rewards parameter has to match the number of packed values, as it is
    // sent separately in arg1.
    void RoundResult(bool win, bool draw, std::vector<std::int32_t> args, std::int32_t rewards = 0) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(NotificationType::ShuffleRoundResult));
            n->set_flag1(win);
            n->set_flag2(draw);
            n->set_arg1(rewards);
            n->set_arg2(50);
            for (const std::int32_t arg : args) n->add_args(arg);
        });
    }

    /// Copies flying in the screen's loot layer now.
    [[nodiscard]] std::size_t Flying() const {
        GameObject* loot = screen->lootLayer.Get();
        std::size_t count = 0;
        // An object whose destruction was requested can still be listed among the children, so
        // landed copies are left out here and not counted as flying.
        for (GameObject* child : loot->Children()) count += child->ActiveSelf() && !child->IsDestroyRequested() ? 1 : 0;
        return count;
    }

    // This overload hides the fixture's Sent(), hence the qualified call below. The list is not
    // emptied by reading it, so the result is a total for the session; tests compare with a fixed
    // total or with a count taken earlier.
    [[nodiscard]] std::size_t Sent(ActionChoice choice) {
        std::size_t count = 0;
        for (const auto& action : ShuffleTest::Sent()) count += action.choice == static_cast<std::int32_t>(choice) ? 1 : 0;
        return count;
    }

    [[nodiscard]] std::size_t OpenDialogs() const {
        std::size_t count = 0;
        // Dialogs are looked for under the scene's roots and not under the screen. One that is on
        // its way out no longer counts as open.
        for (GameObject* root : Engine::SceneManager::RootObjects()) {
            auto* dialog = root->GetComponentInChildren<Varko::Core::YesNoDialog>();
            count += dialog != nullptr && !root->IsDestroyRequested() ? 1 : 0;
        }
        return count;
    }

    /// The part at `path` below the screen: drawn (no hidden group over it) and taking presses.
    [[nodiscard]] bool Seen(const std::string& path) const {
        // A missing part fails the test by itself, even inside EXPECT_FALSE(Seen(...)), so a
        // mistyped path cannot pass for a hidden part. Being active is not enough either: a canvas
        // group above it may make it transparent or refuse input.
        GameObject* part = screen->GetGameObject().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part != nullptr && part->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*part) > 0.0F &&
               Engine::CanvasGroup::AllowsInteraction(*part);
    }
    /// Presses the button at `path` as a touch would; false when it takes no press.
    bool Press(const std::string& path) const {
        // A missing button is a failure of its own, while a button that is there but refuses the
        // click returns false. That lets EXPECT_FALSE(Press(...)) prove that a hidden or disabled
        // button does nothing.
        GameObject* part = screen->GetGameObject().Find(path);
        auto* button = part != nullptr ? part->GetComponent<Engine::Button>() : nullptr;
        EXPECT_NE(button, nullptr) << path;
        return button != nullptr && button->Click();
    }
    // A missing label gives a marker text with its path instead of a failure here, so the caller's
    // comparison fails and prints where the label was expected.
    [[nodiscard]] std::string TextAt(const std::string& path) const {
        GameObject* part = screen->GetGameObject().Find(path);
        auto* label = part != nullptr ? part->GetComponent<Engine::TextLabel>() : nullptr;
        return label != nullptr ? label->Text() : std::string("<no label at ") + path + ">";
    }
    /// What the composed label at `path` holds (its items, as text).
    [[nodiscard]] std::string ComposedAt(const std::string& path) const {
        // The items are joined without separators and may include more than the number, so callers
        // search the result with find instead of comparing it as a whole.
        GameObject* part = screen->GetGameObject().Find(path);
        auto* label = part != nullptr ? part->GetComponent<Varko::Framework::TextFormatEntity>() : nullptr;
        if (label == nullptr) return "<no label at " + path + ">";
        std::string items;
        for (const auto& item : label->GetFormatItems()) items += item.ToString();
        return items;
    }

    // Belongs to the scene, not to the fixture. It is null until a test opens the screen and must
    // not be used after the object was destroyed; tests that loop open a new one each time.
    ShuffleScreen* screen = nullptr;
};

TEST_F(ShuffleScreenTest, ADuelFromTheLobbyToTheGameOverAndBack) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_disabled, 0);
    Open();
    EXPECT_EQ(screen->State(), ScreenState::Disabled);
    EXPECT_EQ(screen->PlayedState(), "Disabled");
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumActiveMinigames), 1);

    screen->StartGameClick();
    EXPECT_EQ(Sent(ActionChoice::Activate), 1U);
    SendDuel(States::ShuffleFSM_matching, 0);
    EXPECT_EQ(screen->PlayedState(), "Matching");
    // The played state tells more than the phase: coming from the matching, the screen plays a
    // transition into the game start, and the next item plays another one into the round.
    SendDuel(States::ShuffleFSM_waitGameStart, kEnemy, {0, 0, 0}, 3000);
    EXPECT_EQ(screen->PlayedState(), "MatchingToGameStartTransition");
    Run(1.0);
    SendDuel(States::ShuffleFSM_gameRound);
    EXPECT_EQ(screen->PlayedState(), "GameStartToRoundActiveTransition");
    EXPECT_TRUE(screen->chipWidgets[0].Get()->Pressable());

    screen->DoBet(0);
    RoundResult(true, false, {1, 0, 0, 0, 1, 0});
    EXPECT_EQ(screen->State(), ScreenState::RoundFinished);
    // The server's next phase arrives while the result is still playing. The screen holds it back,
    // so State() stays RoundFinished until the result has run its course, and the round's journal
    // entry is there when RoundStart is reached.
    SendDuel(States::ShuffleFSM_waitRoundStart, kEnemy, {0, 0, 0}, 12'000, [](Items::Item& duel) { NamedInt(duel, "MyScore", 1); });
    EXPECT_EQ(screen->State(), ScreenState::RoundFinished) << "the result plays first";
    Run(10);
    EXPECT_EQ(screen->State(), ScreenState::RoundStart);
    EXPECT_EQ(screen->journal.Get()->Widgets().size(), 1U);

    Send([](ItemList& list) {
        auto* n = list.add_notifies();
        n->set_notification_type(static_cast<std::int32_t>(NotificationType::ShuffleGameComplete));
        n->set_arg1(static_cast<std::int32_t>(BrisenKovald::Enums::ShuffleFinishReason::AllRounds));
        n->set_flag1(true);
    });
    // The final score comes from this item and not from the notification before it. EnemyScore is
    // left out and counts as 0, so 1 to 0 marks the player as winner; the label pads the score to
    // two digits.
    SendDuel(States::ShuffleFSM_gameFinished, kEnemy, {0, 0, 0}, 0, [](Items::Item& duel) { NamedInt(duel, "MyScore", 1); });
    EXPECT_EQ(screen->State(), ScreenState::GameFinished);
    EXPECT_EQ(screen->PlayedState(), "GameFinished");
    EXPECT_EQ(screen->finalOwnScore.Get()->Text(), "01");
    Run(0.6);
    EXPECT_TRUE(Seen("Result/FinishReason"));
    EXPECT_TRUE(Seen("Result/OwnWinner")) << "one round up";
    EXPECT_FALSE(Seen("Result/EnemyWinner"));

    // The baseline is taken first because other steps may send the same choice; the two claims
    // together have to add exactly one.
    const std::size_t refusals = Sent(ActionChoice::Default);
    screen->ClaimReward();
    screen->ClaimReward();
    EXPECT_EQ(Sent(ActionChoice::Default), refusals + 1) << "a second claim does nothing";
    EXPECT_EQ(screen->State(), ScreenState::GameOver);
    Run(1.0);
    EXPECT_EQ(screen->State(), ScreenState::GameOver) << "waits for the lobby";
    // The claim alone keeps the screen in GameOver. The lobby item is what lets the closing
    // animation play: it is still running after 0.3 s and has given way to the lobby after 0.7 s.
    SendDuel(States::ShuffleFSM_disabled, 0);
    Run(0.3);
    EXPECT_EQ(screen->PlayedState(), "GameOver");
    Run(0.4);
    EXPECT_EQ(screen->State(), ScreenState::Disabled);
    EXPECT_EQ(navigatedBack, 0) << "the claim stays on the screen";
    EXPECT_FALSE(Seen("Result/OwnWinner"));
    // The state turns to Disabled a little before the result panel has left the picture, so its
    // parts are checked after some more frames.
    Run(0.1);
    EXPECT_FALSE(Seen("Result/FinishReason")) << "gone with the lobby";
    EXPECT_TRUE(Seen("Stock/Stock0/NormalChips")) << "the lobby's stock";
}

TEST_F(ShuffleScreenTest, OpenedMidRoundItPlaysTheRoundAndFliesTheServersBet) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameRound, kEnemy, {1, 1, 1});
    Configure(R"({"normalBetSendingPeriodInMS": 500, "immediatelyBetSendingPeriodInMS": 1000})");
    // Open() is not used in this test because it runs 0.1 s of its own, which would shift the
    // moments at which the flights are sampled.
    enginePlayer->RunFrame();  // the engine's clock catches up with the link's
    GameObject* object = Engine::Object::Instantiate(*Engine::Templates::Find(kScreen));
    screen = object->GetComponent<ShuffleScreen>();
    enginePlayer->RunFrame();
    EXPECT_EQ(screen->PlayedState(), "RoundActive") << "not the transition from the game start";
    EXPECT_EQ(screen->chipWidgets[1].Get()->Count(), 2) << "the free chips";
    std::vector<std::size_t> flying;
    Run(0.1);
    // The flights start at 0, 0.2 and 0.4 s and the samples fall near 0.1, 0.3 and 0.5 s, each
    // between two starts. Reading 1, 2 and 3 also needs the first chip to be still in the air at
    // the last sample.
    for (int i = 0; i < 3; ++i) {
        flying.push_back(Flying());
        Run(0.2);
    }
    EXPECT_EQ(flying, (std::vector<std::size_t>{1, 2, 3})) << "chips at 0, 0.2 and 0.4 s";
}

TEST_F(ShuffleScreenTest, BackDuringARoundAsksAndTheQuestionGoesWhenTheDuelEnds) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameRound);
    Open();
    // Leaving during a round would give the duel up, so back opens a question first and does not
    // navigate by itself.
    screen->ButtonBackClick();
    Run(0.2);
    EXPECT_EQ(OpenDialogs(), 1U);
    SendDuel(States::ShuffleFSM_waitRoundStart);
    Run(0.2);
    EXPECT_EQ(OpenDialogs(), 1U) << "still open into the next round";
    screen->CloseButtonClick();
    EXPECT_EQ(navigatedBack, 0) << "close does nothing during a duel";
    // The end of the duel makes the question pointless, so the screen has to close it; the earlier
    // change to waitRoundStart must not, because the duel goes on.
    SendDuel(States::ShuffleFSM_gameFinished);
    Run(1.0);
    EXPECT_EQ(OpenDialogs(), 0U) << "closed by itself at the end";
}

TEST_F(ShuffleScreenTest, PausingWhileMatchingCancelsTheSearchOnce) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_disabled, 0);
    Open();
    // Both edges are raised, pause and resume. In the lobby neither sends anything; while matching
    // the pair has to send one cancel, not one per edge.
    Engine::Application::RaisePauseChanged(true);
    Engine::Application::RaisePauseChanged(false);
    EXPECT_EQ(Sent(ActionChoice::Default), 0U) << "nothing in the lobby";
    SendDuel(States::ShuffleFSM_matching, 0);
    Engine::Application::RaisePauseChanged(true);
    Engine::Application::RaisePauseChanged(false);
    EXPECT_EQ(Sent(ActionChoice::Default), 1U);
}

TEST_F(ShuffleScreenTest, TheCountdownCoversTheLastSecondsOfTheTurn) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_matching, 0);
    Open();
    // The turn has 5 s left. The checks stand close on both sides of the threshold: nothing yet
    // after 2 s, the countdown up 0.4 s later.
    SendDuel(States::ShuffleFSM_waitGameStart, kEnemy, {0, 0, 0}, 5000);
    EXPECT_FALSE(screen->CountdownShown());
    Run(2.0);
    EXPECT_FALSE(screen->CountdownShown());
    Run(0.4);
    EXPECT_TRUE(screen->CountdownShown()) << "2.8 s before the start";
}

TEST_F(ShuffleScreenTest, ADrawWaitsFiveSecondsBeforeTheJournalShowsIt) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameRound);
    Open();
    // Both sides bet one chip of the first kind and the draw flag is set. The checks at 4.8 s and
    // 5.2 s enclose the five seconds during which the journal has to stay empty.
    RoundResult(false, true, {1, 0, 0, 1, 0, 0});
    SendDuel(States::ShuffleFSM_waitRoundStart);
    Run(4.8);
    EXPECT_TRUE(screen->journal.Get()->Widgets().empty());
    Run(0.4);
    EXPECT_EQ(screen->journal.Get()->Widgets().size(), 1U);
    EXPECT_EQ(screen->State(), ScreenState::RoundStart);
}

TEST_F(ShuffleScreenTest, OutOfChipsWhileThePlayerHoldsSomeNamesTheOpponent) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameRound);
    Open();
    Send([](ItemList& list) {
        auto* n = list.add_notifies();
        n->set_notification_type(static_cast<std::int32_t>(NotificationType::ShuffleGameComplete));
        n->set_arg1(static_cast<std::int32_t>(BrisenKovald::Enums::ShuffleFinishReason::NoChips));
        n->set_flag1(true);
    });
    // The reason comes with the notification, but the item decides whom it names: SendDuel leaves
    // the player 3 chips of each kind, so the one who ran out has to be the opponent.
    SendDuel(States::ShuffleFSM_gameFinished);
    const auto* label = screen->gameFinishReasonLabels[0].Get();
    ASSERT_NE(label, nullptr);
    bool named = false;
    for (const auto& item : label->GetFormatItems()) named = named || item.ToString().find("shuffle_finish_no_chips_enemy") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(ShuffleScreenTest, APurchaseOfTwelveChipsFliesFive) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_disabled, 0);
    Open();
    Send([](ItemList& list) {
        auto* n = list.add_notifies();
        n->set_notification_type(static_cast<std::int32_t>(NotificationType::ShuffleConvertCoinsToChips));
        n->set_item(5);
        // Twelve chips of the first kind are bought; the number of copies in the air is capped, so
        // the flight stands for the purchase and does not show every chip.
        n->set_arg1(12);
    });
    std::size_t most = 0;
    // The copies do not all have to be in the air at one given moment, so the highest count over
    // two seconds is kept. The 0 at the end shows that the layer is emptied again.
    for (int i = 0; i < 20; ++i) {
        Run(0.1);
        most = std::max(most, Flying());
    }
    EXPECT_EQ(most, 5U);
    EXPECT_EQ(Flying(), 0U);
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

TEST_F(ShuffleScreenTest, CloseAtTheResultLeavesEvenWhenTheDuelItemGoes) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameFinished);
    Open();
    screen->CloseButtonClick();
    EXPECT_EQ(Sent(ActionChoice::Default), 1U) << "the claim";
    // The answer is lost: the duel item goes instead of reading the lobby.
    Send([](ItemList& list) { list.add_deleted(50); });
    // Close at the result claims and also asks to leave. The leaving must not hang on the lobby
    // state, because after a deletion there is no duel item left to bring it.
    Run(1.0);
    EXPECT_EQ(navigatedBack, 1);
}

// The claim's answer never comes: the result waits for it, but back and close still leave, and
// neither claims again.
TEST_F(ShuffleScreenTest, AClaimWithNoAnswerDoesNotHoldThePlayerOnTheResult) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameFinished);
    Open();
    screen->ClaimReward();
    EXPECT_EQ(Sent(ActionChoice::Default), 1U) << "the claim";
    Run(5.0);
    EXPECT_EQ(screen->State(), ScreenState::GameOver) << "still waiting for the lobby";
    EXPECT_EQ(navigatedBack, 0);

    // During a round back asks first; once the claim is out it leaves straight away. The fixture
    // counts the navigation and the screen stays up, so close can be tried on the same screen and
    // brings the count to 2.
    screen->ButtonBackClick();
    EXPECT_EQ(navigatedBack, 1) << "back leaves";
    screen->CloseButtonClick();
    EXPECT_EQ(navigatedBack, 2) << "close leaves";
    EXPECT_EQ(Sent(ActionChoice::Default), 1U) << "no second claim";
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

TEST_F(ShuffleScreenTest, TakingAChipBackFliesItHomeAndOnlyAnActiveRoundReturnsIt) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameRound);
    Open();
    Run(1.0);
    auto* chip = screen->chipWidgets[0].Get();
    auto* bet = screen->ownBetCounter.Get();
    ASSERT_EQ(chip->Count(), 3);
    int changed = 0;
    screen->ownBetChanged.AddListener([&] { ++changed; });

    // With no bet made in this round there is nothing to undo, so no chip may fly and the widget
    // has to keep its 3.
    screen->UndoBet();
    Run(0.1);
    EXPECT_EQ(Flying(), 0U) << "nothing to take back from the base state";
    screen->DoBet(0);
    // Two of the three chips are bet. The widget drops to 1 at once, while the bet box reads 2
    // only after both have landed, each chip of the first kind being worth 1 point.
    screen->DoBet(0);
    EXPECT_EQ(chip->Count(), 1) << "the chips leave the widget at once";
    Run(1.3);
    EXPECT_EQ(bet->PointValue(), 2) << "and reach the bet box on landing";
    // Placing the bets may have raised the event as well, so the counter starts again to catch the
    // undo alone.
    changed = 0;

    // The undo runs the other way round: the bet box goes from 2 to 1 at the start of the flight
    // and the widget from 1 to 2 at its end, so no chip shows in both places while it is in the
    // air.
    screen->UndoBet();
    EXPECT_EQ(bet->PointValue(), 1) << "the bet box counts down at once";
    EXPECT_EQ(changed, 1);
    Run(0.1);
    EXPECT_EQ(Flying(), 1U);
    EXPECT_EQ(chip->Count(), 1) << "the chip is back only when it lands";
    Run(1.0);
    EXPECT_EQ(Flying(), 0U);
    EXPECT_EQ(chip->Count(), 2);

    // A chip still flying home when the round ends lands, but the widget keeps its count.
    screen->UndoBet();
    // The round ends while the second chip is on its way home. Landing in an active round would
    // make the count 3; outside one the widget has to stay at 2.
    SendDuel(States::ShuffleFSM_waitRoundStart);
    Run(1.2);
    EXPECT_EQ(Flying(), 0U);
    EXPECT_EQ(chip->Count(), 2);
}

TEST_F(ShuffleScreenTest, TheOpponentsDuelCountersCountOneAfterTheOtherAtTheGameStart) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_matching, 0);
    Open();
    // The durations are set after opening and before the game start, so the steps can be timed.
    // Called at 0.2 s, the first counter runs until 1.2 s, the pause lasts until 1.7 s and the
    // second counter ends at 2.2 s; the checks fall at 0.4, 1.6, 1.8 and 2.4 s.
    screen->duelsCountersChoreography.duelsCounterDurationInSec = 1.0F;
    screen->duelsCountersChoreography.duelsWinCounterDurationInSec = 0.5F;
    screen->duelsCountersChoreography.pauseBetweenCountersInSec = 0.5F;
    SendDuel(States::ShuffleFSM_waitGameStart, kEnemy, {0, 0, 0}, 10'000, [](Items::Item& duel) {
        NamedInt(duel, "EnemyDuelsPlayedNum", 40);
        NamedInt(duel, "EnemyDuelsWonNum", 12);
    });
    auto* played = screen->enemyDuelsCounter.Get();
    auto* won = screen->enemyDuelsWinCounter.Get();
    // The game-start animation calls for the counters 0.2 s in.
    Frames(0.4);
    // PointValue is the number the counter is heading for and takes effect at once; PaintedVal is
    // the number drawn, which catches up over the duration.
    EXPECT_EQ(played->PointValue(), 40);
    EXPECT_LT(played->PaintedVal(), 40) << "counting over a second";
    EXPECT_EQ(won->PointValue(), 0);
    Frames(1.2);
    EXPECT_EQ(played->PaintedVal(), 40);
    EXPECT_EQ(won->PointValue(), 0) << "the pause after the first counter";
    Frames(0.2);
    EXPECT_EQ(won->PointValue(), 12);
    Frames(0.6);
    EXPECT_EQ(won->PaintedVal(), 12);
}

TEST_F(ShuffleScreenTest, TheSuperPrizeChestMovesTowardsTheLeaderAfterTheRoundsJournal) {
    // Already shifted into the type's place, so a count can be or-ed in directly. Coins count in
    // thousands: a prize of 5 is drawn as 5000, one of 8 as 8000.
    constexpr std::int32_t kCoins = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins) << 18;
    const auto prize = [](std::int32_t thousands) {
        return [thousands](Items::Item& duel) { NamedInt(duel, "SuperPrize", kCoins | thousands); };
    };
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameRound, kEnemy, {0, 0, 0}, 20'000, prize(5));
    Open();
    auto* line = screen->prizeBalanceLine.Get();
    ASSERT_NE(line->View(), nullptr);
    EXPECT_EQ(line->View()->counter.Get()->PaintedVal(), 5000) << "shown at once on opening";
    // The two ends are moved to 100 and -100 so that the chest's x alone tells whose side it is
    // on; it starts at 0, in the middle.
    Varko::FX::FlyRules::PlaceAt(*line->ownPoint.Get(), {100, 0, 0});
    Varko::FX::FlyRules::PlaceAt(*line->enemyPoint.Get(), {-100, 0, 0});
    auto* chest = line->chest.Get();
    const auto chestX = [&] { return Varko::Framework::Inventory::TransformSpace::WorldPosition(chest->GetGameObject()).x; };

    // A won round without an opponent's bet: 3.9 s, the chest, 3.5 s, the journal, 1 s.
    screen->DoBet(0);
    // The waits add up to 3.9 + 3.5 + 1 = 8.4 s before the chest moves. At 8.0 s it still rests,
    // at 8.9 s it is on its way, and at 9.9 s it has arrived at the player's end.
    RoundResult(true, false, {1, 0, 0, 0, 0, 0});
    SendDuel(States::ShuffleFSM_waitRoundStart, kEnemy, {0, 0, 0}, 20'000, [&](Items::Item& duel) {
        prize(8)(duel);
        NamedInt(duel, "MyScore", 1);
    });
    Run(8.0);
    EXPECT_FALSE(chest->Moving());
    EXPECT_FLOAT_EQ(chestX(), 0.0F);
    Run(0.9);
    EXPECT_TRUE(chest->Moving());
    EXPECT_GT(chestX(), 0.0F);
    Run(1.0);
    EXPECT_FALSE(chest->Moving());
    EXPECT_FLOAT_EQ(chestX(), 100.0F);
    EXPECT_EQ(line->View()->counter.Get()->PointValue(), 8000) << "the prize is promoted after the move";

    // The same advantage again plays nothing; a bigger lead on the same side still plays.
    line->PromoteReward(1, kCoins | 9);
    // The first argument is the lead, and its sign picks the side. The lead is 1 already from the
    // round just played, so the same lead with a larger prize does not start a move.
    EXPECT_FALSE(line->Moving());
    // A lead of 2 is a change, so the move plays although the chest already stands at the player's
    // end, and x is 100 again afterwards. The prize of 9 is promoted with it.
    line->PromoteReward(2, kCoins | 9);
    Frames(0.1);
    EXPECT_TRUE(chest->Moving());
    Frames(1.0);
    EXPECT_FLOAT_EQ(chestX(), 100.0F);
    EXPECT_EQ(line->View()->counter.Get()->PointValue(), 9000);
    line->PromoteReward(-1, kCoins | 9);
    Frames(1.1);
    EXPECT_FLOAT_EQ(chestX(), -100.0F);

    // A packed prize of 0 means there is none. The counter view is checked after a few frames,
    // which leaves time for its removal.
    line->Reset(0, 0);
    Frames(0.05);
    EXPECT_EQ(line->View(), nullptr) << "no super prize, no counter";
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

TEST_F(ShuffleScreenTest, AStocksExtraPileInTheScreenFollowsThatScreensStock) {
    const auto pileHeight = [](const Varko::Shuffle::View::ShuffleChipStockpileWidget& stock) {
        return stock.extraChipsPile.Get()->mask.Get()->SizeDelta().y;
    };
    // Read from the registered template itself before any copy exists, so the last check can tell
    // whether the opened screen has reached back into the template.
    const auto* original = Engine::Templates::Find(kScreen)->GetComponent<ShuffleScreen>()->chipStockWidgets[0].Get();
    const float before = pileHeight(*original);
    Start({Duel()});
    SendDuel(States::ShuffleFSM_disabled, 0);
    Open();
    Run(0.2);
    auto* stock = screen->chipStockWidgets[0].Get();
    ASSERT_NE(stock->extraChipsPile.Get(), nullptr);
    // The stock widget refers to its pile by reference. In a copied screen that reference has to
    // lead to the copied pile; if it still led to the template's, resizing would change the
    // template and leave the visible pile as it was.
    ASSERT_TRUE(stock->extraChipsPile.Get()->GetGameObject().IsChildOf(screen->GetGameObject())) << "the copy's own pile";
    // About a third of the stock: below the half from which the pile stands at its least.
    const float missing = (0.5F - stock->VisualProgress()) / 0.5F;
    EXPECT_GT(missing, 0.0F);
    // At half progress or more the pile stands at its least height of 50; an empty stock would
    // give 50 + 110 = 160. With a progress of one third, missing is (0.5 - 0.333) / 0.5 = 0.333
    // and the height about 86.7.
    EXPECT_FLOAT_EQ(pileHeight(*stock), 50.0F + 110.0F * missing);
    EXPECT_FLOAT_EQ(pileHeight(*original), before) << "the template's pile is left alone";
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

// Each phase draws its own panel alone: the lobby's start, the roulette, the duel's chips and the
// result's claim are seen and pressable only in their phase, also after the screen was away.
TEST_F(ShuffleScreenTest, EachPhaseShowsOnlyItsPanel) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_disabled, 0);
    Open();
    struct Case {
        States state;
        std::int64_t target;
        const char* panel;
    };
    // The rows follow the order of a duel, so each panel has to be put away by the change to the
    // next phase. Three phases share the duel panel, which must stay up between them.
    const Case cases[] = {{States::ShuffleFSM_disabled, 0, "Lobby"},
                          {States::ShuffleFSM_matching, 0, "Matching"},
                          {States::ShuffleFSM_waitGameStart, kEnemy, "Duel"},
                          {States::ShuffleFSM_gameRound, kEnemy, "Duel"},
                          {States::ShuffleFSM_waitRoundStart, kEnemy, "Duel"},
                          {States::ShuffleFSM_gameFinished, kEnemy, "Result"}};
    for (const Case& c : cases) {
        SendDuel(c.state, c.target);
        Run(0.2);
        for (const char* panel : {"Lobby", "Matching", "Duel", "Result"}) {
            // All four panels are compared in every phase, so a panel left behind fails just as
            // one that did not appear.
            EXPECT_EQ(Seen(panel), std::string(panel) == c.panel) << panel << " in " << screen->PlayedState();
        }
    }
    EXPECT_FALSE(Press("Lobby/ButtonStart")) << "no start at the result";
    EXPECT_FALSE(Press("Duel/Chips/Chip0/ButtonChip0"));

    SendDuel(States::ShuffleFSM_gameRound);
    Run(0.2);
    ASSERT_TRUE(Seen("Duel"));
    GameObject& root = screen->GetGameObject();
    // Switching the root off and on stands for leaving the screen and coming back. No duel item is
    // sent in between, so the screen has to restore the phase's panel by itself, with its buttons
    // working.
    root.SetActive(false);
    Run(0.2);
    root.SetActive(true);
    Run(0.2);
    EXPECT_TRUE(Seen("Duel")) << "restored in the round";
    EXPECT_FALSE(Seen("Lobby"));
    EXPECT_TRUE(Press("Duel/Chips/Chip0/ButtonChip0"));
}

TEST_F(ShuffleScreenTest, TheOpponentsNameAndPictureShowAndUndoAndStartShowWhenTheyWork) {
    Start({Duel()});
    // The player's stock is 10 chips of the first kind, far short of 1000. The next item leaves
    // the threshold out, which reads as 0, and the start button takes the place of the hint.
    SendDuel(States::ShuffleFSM_disabled, 0, {0, 0, 0}, 20'000, [](Items::Item& duel) { NamedInt(duel, "MinCreditsToStartGame", 1000); });
    Open();
    EXPECT_FALSE(Seen("Lobby/ButtonStart")) << "too few chips to start";
    EXPECT_TRUE(Seen("Lobby/NotEnoughChips"));
    SendDuel(States::ShuffleFSM_disabled, 0);
    Run(0.1);
    EXPECT_TRUE(Seen("Lobby/ButtonStart"));
    EXPECT_FALSE(Seen("Lobby/NotEnoughChips"));

    SendDuel(States::ShuffleFSM_gameRound);
    Run(0.2);
    auto* user = screen->GetGameObject().Find("Duel/Enemy/Avatar")->GetComponent<Varko::Framework::Users::UserWidget>();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->Format().has_value());
    // The avatar must have been given the opponent's id from the duel item, not the player's own.
    EXPECT_EQ(user->Format()->UserId, kEnemy);
    EXPECT_NE(user->labelName.Get(), nullptr);
    EXPECT_NE(user->avatar.Get(), nullptr);

    EXPECT_FALSE(Seen("Duel/ButtonUndo")) << "nothing to take back";
    // No frames run between the bet and the check, so the undo button has to follow the bet
    // directly and not a later update. The same holds when the undo withdraws it.
    screen->DoBet(0);
    EXPECT_TRUE(Seen("Duel/ButtonUndo"));
    EXPECT_TRUE(Press("Duel/ButtonUndo"));
    EXPECT_FALSE(Seen("Duel/ButtonUndo")) << "back at the round's bet";
}

TEST_F(ShuffleScreenTest, ThePurchasePanelShowsItsPriceCountsAndOnlyTheOfferedButton) {
    const auto prices = [](std::int32_t coins, std::int32_t diamonds) {
        return [coins, diamonds](Items::Item& duel) {
            NamedInt(duel, "ChipsPriceInCoins", coins);
            NamedInt(duel, "ChipsPriceInDiamonds", diamonds);
            NamedInt(duel, "AvailableChips1ToBuy", 5);
            // The second kind is left out and reads as 0, which is why the view Chips1 has to stay
            // hidden. The item's names count from 1 and the views from 0: kind 1 is Chips0 and
            // kind 3 is Chips2.
            NamedInt(duel, "AvailableChips3ToBuy", 1);
        };
    };
    const std::int32_t kCoins = Varko::Core::PackedType::Pack(BrisenKovald::Enums::ItemType::coins);
    amounts.Set(kCoins, 1500);
    Start({Duel()});
    // The price in coins is given in thousands: 2 means 2000, more than the 1500 held, so the
    // panel offers the 10 diamonds instead.
    SendDuel(States::ShuffleFSM_disabled, 0, {0, 0, 0}, 20'000, prices(2, 10));
    Open();
    EXPECT_TRUE(Seen("Lobby/Purchase"));
    EXPECT_TRUE(Seen("Lobby/Purchase/Chips0"));
    EXPECT_NE(ComposedAt("Lobby/Purchase/Chips0/Count").find('5'), std::string::npos) << ComposedAt("Lobby/Purchase/Chips0/Count");
    EXPECT_FALSE(Seen("Lobby/Purchase/Chips1")) << "none of that kind to buy";
    EXPECT_NE(ComposedAt("Lobby/Purchase/Chips2/Count").find('1'), std::string::npos);
    EXPECT_FALSE(Seen("Lobby/Purchase/ButtonBuyCoins")) << "2000 coins, 1500 held";
    EXPECT_TRUE(Seen("Lobby/Purchase/ButtonBuyDiamonds"));
    EXPECT_NE(ComposedAt("Lobby/Purchase/ButtonBuyDiamonds/Price").find("10"), std::string::npos);

    // Only the held amount changes, with no new duel item and no frames in between, so the panel
    // has to listen to the amount itself and swap the two buttons.
    amounts.Set(kCoins, 2500);
    EXPECT_TRUE(Seen("Lobby/Purchase/ButtonBuyCoins"));
    EXPECT_NE(ComposedAt("Lobby/Purchase/ButtonBuyCoins/Price").find("2000"), std::string::npos) << ComposedAt("Lobby/Purchase/ButtonBuyCoins/Price");
    EXPECT_FALSE(Seen("Lobby/Purchase/ButtonBuyDiamonds"));
    EXPECT_TRUE(Press("Lobby/Purchase/ButtonBuyCoins"));
    EXPECT_FALSE(Press("Lobby/Purchase/ButtonBuyDiamonds"));
    // Both buttons were tried, but the hidden one refused its press, which leaves a single
    // purchase in the list.
    EXPECT_EQ(Sent(ActionChoice::Collect), 1U) << "bought for coins only";
}

TEST_F(ShuffleScreenTest, APurchasePanelWithoutPricesIsHidden) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_disabled, 0);
    Open();
    EXPECT_TRUE(Seen("Lobby"));
    // Without any price names in the item both prices read 0. That has to mean nothing is on
    // offer, not that the chips are free.
    EXPECT_FALSE(Seen("Lobby/Purchase"));
    EXPECT_FALSE(Press("Lobby/Purchase/ButtonBuyDiamonds"));
}

TEST_F(ShuffleScreenTest, TheChatIsOfferedOnlyWhileEnabledAndItsPanelOnlyWhenOpened) {
    // The two settings run as separate sessions in one test, each with its own Start and its own
    // screen, so nothing opened with the chat on can show with it off.
    for (const bool enabled : {false, true}) {
        Start({Duel()});
        SendDuel(States::ShuffleFSM_gameRound);
        Open(enabled ? R"({"chatEnabled": true})" : R"({"chatEnabled": false})");
        Run(0.2);
        EXPECT_EQ(Seen("Duel/Chat/ButtonChat"), enabled);
        EXPECT_FALSE(Seen("Duel/Chat/Panel"));
        EXPECT_FALSE(Press("Duel/Chat/Panel/Slot0")) << "no message from a hidden panel";
        if (enabled) {
            EXPECT_TRUE(Press("Duel/Chat/ButtonChat"));
            Run(0.1);
            EXPECT_TRUE(Seen("Duel/Chat/Panel"));
            EXPECT_FALSE(Seen("Duel/Chat/ButtonChat")) << "withdrawn while the panel is open";
            EXPECT_TRUE(Press("Duel/Chat/Panel/Slot1"));
            // A chat message goes out under the choice BuyAndActivate, so one such action means
            // that the slot in the open panel sent its message and the earlier press on the hidden
            // one did not.
            EXPECT_EQ(Sent(ActionChoice::BuyAndActivate), 1U);
            EXPECT_TRUE(Press("Duel/Chat/Panel/ButtonChatClose"));
            Run(0.1);
            EXPECT_FALSE(Seen("Duel/Chat/Panel"));
            EXPECT_TRUE(Seen("Duel/Chat/ButtonChat"));
        }
        // The screen has to go before the next pass opens another; the frames afterwards let the
        // requested destruction take place.
        Engine::Object::Destroy(&screen->GetGameObject());
        Run(0.1);
    }
}

TEST_F(ShuffleScreenTest, OnTheResultTheOpponentsMessageShowsOnTheResultPanel) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_gameRound);
    Open(R"({"chatEnabled": true})");
    const auto receive = [this] {
        Send([](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(NotificationType::ShuffleChatMessage));
            n->set_arg1(1);
            // The sender's id. It has to be the opponent's for the message to appear at the
            // opponent's place.
            n->set_arg5(kEnemy);
        });
        Run(0.1);
    };
    const auto shownUnder = [this](const char* path) {
        std::size_t count = 0;
        // Each shown message is a child of the place; one that is being removed does not count.
        for (GameObject* child : screen->GetGameObject().Find(path)->Children()) count += child->IsDestroyRequested() ? 0 : 1;
        return count;
    };
    receive();
    EXPECT_EQ(shownUnder("Duel/EnemyEmoji"), 1U);
    SendDuel(States::ShuffleFSM_gameFinished);
    Run(0.2);
    // The same message is sent a second time in the finished phase. The duel panel is hidden by
    // then, so the screen has to pick the place on the result panel, where it can be seen.
    receive();
    EXPECT_EQ(shownUnder("Result/EnemyEmoji"), 1U) << "the duel's places are gone with its panel";
    EXPECT_TRUE(Seen("Result/EnemyEmoji"));
}

TEST_F(ShuffleScreenTest, TheTurnBarEmptiesWithTheTurnAndTheCountdownCountsItsLastSeconds) {
    Start({Duel()});
    SendDuel(States::ShuffleFSM_disabled, 0);
    Open();
    EXPECT_FALSE(Seen("Duel/TurnProgress"));
    SendDuel(States::ShuffleFSM_gameRound, kEnemy, {0, 0, 0}, 15'000);
    Run(0.1);
    EXPECT_TRUE(Seen("Duel/TurnProgress"));
    const auto* fill = screen->GetGameObject().Find("Duel/TurnProgress/Fill")->GetComponent<Engine::Image>();
    // The bar shows time left over duration: 15 / 20 = 0.75, and 10 / 20 = 0.5 five seconds later.
    // The tolerance of 0.02 is worth 0.4 s of the turn and absorbs the frame steps.
    EXPECT_NEAR(fill->FillAmount(), 0.75F, 0.02F) << "15 s left of 20";
    Run(5.0);
    EXPECT_NEAR(fill->FillAmount(), 0.5F, 0.02F);

    // Of the 4 s the first second passes without a countdown, which leaves the three seconds it
    // has to count.
    SendDuel(States::ShuffleFSM_waitGameStart, kEnemy, {0, 0, 0}, 4000);
    Run(1.0);
    EXPECT_FALSE(screen->CountdownShown());
    std::vector<std::string> shown;
    for (int i = 0; i < 30; ++i) {
        Run(0.1);
        // A text is recorded when it differs from the last one, so the ten or so samples per
        // second collapse into one entry. The test for an empty list comes first because back()
        // must not be called on one.
        if (screen->CountdownShown() && (shown.empty() || shown.back() != TextAt("Duel/Countdown/Seconds"))) {
            shown.push_back(TextAt("Duel/Countdown/Seconds"));
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

/// Counts how often the picture at `path` bounces (enters its "Bubble") over `seconds`.
class ShuffleRoundEndTest : public ShuffleScreenTest {
protected:
    // Adds the loser's bounces to `other` without clearing it, so the caller passes a variable set
    // to 0. The winner's count is returned.
    int RunCountingBounces(double seconds, const char* path, int& other, const char* otherPath) {
        const auto bubbling = [this](const char* at) {
            auto* animator = screen->GetGameObject().Find(at)->GetComponent<Engine::Animator>();
            // A picture without an animator or without that layer gives -1 and counts as not
            // bouncing.
            const int layer = animator != nullptr ? animator->GetLayerIndex("Bubble") : -1;
            return layer >= 0 && animator->GetCurrentAnimatorStateInfo(layer).IsName("Bubble");
        };
        int bounces = 0;
        // The starting state is read first, so a bounce already under way is not counted; each
        // later one counts once, on the step where it begins.
        bool was = bubbling(path);
        bool otherWas = bubbling(otherPath);
        // Adding 0.05 again and again leaves a small rounding error. The margin keeps a sum that
        // ends just below the limit from adding a step: 6 s are 120 steps, not 121.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            Run(0.05, 0.05);
            const bool now = bubbling(path);
            const bool otherNow = bubbling(otherPath);
            bounces += now && !was ? 1 : 0;
            other += otherNow && !otherWas ? 1 : 0;
            was = now;
            otherWas = otherNow;
        }
        return bounces;
    }
};

// The round's end as the player sees it: both final bets open (the own box trades its running bet
// for its final one) until the round's chips have flown; the fader dims the duel while the chest's
// reward is out; the reward bounces the winner's picture as it lands, and so does each of the
// player's chips lost to the opponent.
TEST_F(ShuffleRoundEndTest, TheFinalBetsOpenTheFaderDimsAndTheWinnersPictureBounces) {
    // One reward of coins, packed like the server's values: the type above the low 18 bits and the
    // count 10 within them.
    constexpr std::int32_t kCoinsReward = (static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins) << 18) | 10;
    struct Case {
        bool win;
        const char* winner;
        const char* loser;
        int winnerBounces;  // the reward's landing, and on a loss the lost chip's too
    };
    // The player bets one chip of the first kind in both cases. On a win the reward's landing
    // gives 1 bounce; on a loss the player's chip lands on the opponent's picture too, which makes
    // 2.
    for (const Case& c : {Case{true, "Duel/OwnAvatar", "Duel/Enemy/Avatar", 1}, Case{false, "Duel/Enemy/Avatar", "Duel/OwnAvatar", 2}}) {
        SCOPED_TRACE(c.win ? "won" : "lost");
        Start({Duel()});
        SendDuel(States::ShuffleFSM_gameRound);
        Open();
        Run(0.6);
        EXPECT_TRUE(Seen("Duel/OwnBet/Bet"));
        EXPECT_FALSE(Seen("Duel/OwnBet/FinalBet"));
        EXPECT_FALSE(Seen("Duel/EnemyBet/FinalBet")) << "the opponent's bet is closed during the round";
        EXPECT_FALSE(Seen("Duel/Chest/Fader"));

        screen->DoBet(0);
        // The bets {1, 0, 0} and {0, 1, 0} are followed by a single packed reward, matching the
        // count of 1.
        RoundResult(c.win, false, {1, 0, 0, 0, 1, 0, kCoinsReward}, 1);
        Run(0.6);
        EXPECT_TRUE(Seen("Duel/OwnBet/FinalBet")) << "the bets open";
        EXPECT_TRUE(Seen("Duel/EnemyBet/FinalBet"));
        EXPECT_FALSE(Seen("Duel/OwnBet/Bet"));
        EXPECT_FALSE(Seen("Duel/Chest/Fader")) << "the chest is still closed";

        // Together with the 0.6 s before, this stands at 4.2 s, just after the opening and before
        // the reward has landed, so the bounces to come can still be counted from their start.
        Run(3.6);  // the chest opens at 3.9 s
        EXPECT_TRUE(Seen("Duel/Chest/Fader"));
        EXPECT_TRUE(Seen("Duel/EnemyBet/FinalBet"));
        int loserBounces = 0;
        // The next 6 s cover the landings and the journal. The loser's picture is watched over the
        // same stretch, so a bounce on the wrong side shows up as well.
        EXPECT_EQ(RunCountingBounces(6.0, c.winner, loserBounces, c.loser), c.winnerBounces);
        EXPECT_EQ(loserBounces, 0);
        EXPECT_FALSE(Seen("Duel/Chest/Fader")) << "cleared after the last landing";
        EXPECT_FALSE(Seen("Duel/OwnBet/FinalBet")) << "closed with the round's journal";
        EXPECT_FALSE(Seen("Duel/EnemyBet/FinalBet"));
        EXPECT_TRUE(Seen("Duel/OwnBet/Bet"));
        Engine::Object::Destroy(&screen->GetGameObject());
        Run(0.1);
    }
}

// The round's chest as the screen draws it: not there before a round; a round brings it in after
// a moment, with the skin for its rewards (the last skin for more rewards than skins), playing its
// appear and then idling, and so again when the screen comes back; a decided round opens it, keeps
// it open, sends it away and it is gone until the next round brings it back; a drawn round sends
// it away at once.
TEST_F(ShuffleRoundEndTest, TheRoundsChestComesInWithItsSkinOpensAndGoes) {
    constexpr std::int32_t kCoinsReward = (static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins) << 18) | 10;
    struct Chest {
        bool seen = false;
        std::string skin;
        std::string animation;
        bool loop = false;
    };
    // Reads what is drawn now: whether the box is visible, its skin and the animation on track 0.
    // With nothing playing, the animation stays empty and the loop flag false, so a comparison
    // with a name fails instead of crashing.
    const auto chest = [this] {
        Chest shown;
        GameObject* box = screen->GetGameObject().Find("Duel/Chest/Box");
        auto* skeleton = box != nullptr ? box->GetComponent<Engine::SkeletonAnimation>() : nullptr;
        EXPECT_NE(skeleton, nullptr) << "the chest has a skeleton";
        if (skeleton == nullptr || skeleton->GetSkeleton() == nullptr) return shown;
        shown.seen = Seen("Duel/Chest/Box");
        shown.skin = skeleton->GetSkeleton()->Skin();
        if (const auto playing = skeleton->GetAnimationState()->GetCurrent(0)) {
            shown.animation = playing->Animation().name;
            shown.loop = playing->Loop();
        }
        return shown;
    };
    enum class Outcome { Win, Loss, Draw };
    struct Case {
        Outcome outcome;
        std::int32_t rewards;
        const char* skin;
    };
    // The outcomes cover the three ways a round can end, and the rewards cover the skins: 1 and 2
    // pick their own, while 4 is more than there are skins and falls back to chest_3.
    for (const Case& c : {Case{Outcome::Win, 1, "chest_1"}, Case{Outcome::Loss, 4, "chest_3"}, Case{Outcome::Draw, 2, "chest_2"}}) {
        SCOPED_TRACE(c.skin);
        // RewardsNum goes with the items sent before, during and after the round, since an item
        // without it would read as 0 rewards and no longer match the skin.
        const auto withRewards = [&c](Items::Item& duel) { NamedInt(duel, "RewardsNum", c.rewards); };
        Start({Duel()});
        SendDuel(States::ShuffleFSM_waitGameStart, kEnemy, {0, 0, 0}, 3000, withRewards);
        Open();
        Run(0.5);
        ASSERT_TRUE(Seen("Duel/OwnAvatar")) << "the duel is shown";
        EXPECT_FALSE(chest().seen) << "no chest before a round";

        const auto round = [&] {
            // The checks follow the chest's entry: still hidden at 0.3 s, playing its one-shot
            // appear at 0.7 s, and in the looping idle at 1.2 s.
            SendDuel(States::ShuffleFSM_gameRound, kEnemy, {0, 0, 0}, 20'000, withRewards);
            Run(0.3);
            EXPECT_FALSE(chest().seen) << "it comes in after a moment";
            Run(0.4);
            const Chest in = chest();
            EXPECT_TRUE(in.seen);
            EXPECT_EQ(in.skin, c.skin);
            EXPECT_EQ(in.animation, "appear");
            EXPECT_FALSE(in.loop);
            Run(0.5);
            EXPECT_EQ(chest().animation, "idle");
            EXPECT_TRUE(chest().loop);
        };
        round();
        if (c.outcome == Outcome::Loss) {
            GameObject& root = screen->GetGameObject();
            root.SetActive(false);
            Run(0.2);
            root.SetActive(true);
            Run(0.2);
            const Chest back = chest();
            EXPECT_TRUE(back.seen) << "the screen comes back with its chest";
            EXPECT_EQ(back.skin, c.skin);
            // Coming back must not play the entry again: the chest is already in the round, so it
            // goes straight to idle with the same skin.
            EXPECT_EQ(back.animation, "idle");
        }

        if (c.outcome == Outcome::Draw) {
            // Equal bets and no rewards. There is nothing to open, so the chest leaves at once: on
            // its way out at 0.2 s and gone at 0.7 s.
            RoundResult(false, true, {1, 0, 0, 1, 0, 0});
            Run(0.2);
            EXPECT_TRUE(chest().seen);
            EXPECT_EQ(chest().animation, "disappear");
            Run(0.5);
            EXPECT_FALSE(chest().seen) << "gone after its disappear";
        } else {
            // The lambda is called on the spot to build the args: six bet values and then one
            // packed value per reward, so a loss with 4 rewards sends ten. The same number goes
            // along as the count.
            RoundResult(c.outcome == Outcome::Win, false, [&c, kCoinsReward] {
                std::vector<std::int32_t> args{1, 0, 0, 0, 1, 0};
                for (std::int32_t i = 0; i < c.rewards; ++i) args.push_back(kCoinsReward);
                return args;
            }(), c.rewards);
            Run(3.6);
            EXPECT_EQ(chest().animation, "idle") << "closed until the bets have opened";
            struct Moment {
                double at;
                const char* animation;
                bool seen;
            };
            double now = 3.6;
            // The moments are measured from the result. In the last row the chest is hidden, so
            // its animation name is not compared, though the skin still is.
            for (const Moment& m : {Moment{4.2, "open", true}, Moment{4.9, "open_idle", true}, Moment{5.7, "disappear", true},
                                    Moment{6.3, "disappear", false}}) {
                // Run takes a duration, not a point in time, so it gets the difference to the
                // previous moment, such as 4.2 - 3.6 = 0.6 s for the first one.
                Run(m.at - now);
                now = m.at;
                const Chest at = chest();
                EXPECT_EQ(at.seen, m.seen) << m.at;
                if (m.seen) {
                    EXPECT_EQ(at.animation, m.animation) << m.at;
                }
                EXPECT_EQ(at.skin, c.skin) << m.at;
            }
            if (c.outcome == Outcome::Win) {
                // After a win the duel goes on to another round, which shows that a chest sent
                // away can come back. The same round check is run again and expects the whole
                // entry anew.
                SendDuel(States::ShuffleFSM_waitRoundStart, kEnemy, {0, 0, 0}, 12'000, withRewards);
                Run(8);
                ASSERT_EQ(screen->State(), ScreenState::RoundStart);
                EXPECT_FALSE(chest().seen) << "still gone between the rounds";
                SCOPED_TRACE("the next round");
                round();
            }
        }
        Engine::Object::Destroy(&screen->GetGameObject());
        Run(0.1);
    }
}

// The duel's character as the screen draws it: it idles in the lobby and while an opponent is
// sought; at the duel's end it cheers a duel won on rounds, sulks over one lost and idles on a
// tie, in a loop, and keeps that when the screen comes back; the next lobby sets it idling again.
// A screen opened on a running round finds it idling too.
TEST_F(ShuffleScreenTest, TheCharacterIdlesThenCheersOrSulksOverTheDuelsOutcome) {
    struct Pose {
        bool seen = false;
        std::string animation;
        bool loop = false;
    };
    // The pose is read from the skeleton on track 0, together with whether it is really visible,
    // so an animation playing on a hidden figure does not pass.
    const auto character = [this] {
        Pose shown;
        GameObject* figure = screen->GetGameObject().Find("Character/Skeleton");
        auto* skeleton = figure != nullptr ? figure->GetComponent<Engine::SkeletonAnimation>() : nullptr;
        EXPECT_NE(skeleton, nullptr) << "the character has a skeleton";
        if (skeleton == nullptr || skeleton->GetAnimationState() == nullptr) return shown;
        shown.seen = Seen("Character/Skeleton");
        if (const auto playing = skeleton->GetAnimationState()->GetCurrent(0)) {
            shown.animation = playing->Animation().name;
            shown.loop = playing->Loop();
        }
        return shown;
    };
    const auto expectPose = [&character](const char* animation, const char* when) {
        const Pose pose = character();
        EXPECT_TRUE(pose.seen) << when;
        EXPECT_EQ(pose.animation, animation) << when;
        EXPECT_TRUE(pose.loop) << when;
    };
    struct Case {
        std::int32_t won;
        std::int32_t lost;
        const char* atTheEnd;
        bool fromTheLobby;
    };
    // The rows are rounds won and lost: 2 to 1 cheers, 0 to 2 sulks and 1 to 1 idles. The tie row
    // also skips the lobby, so it covers a screen whose first phase is a running round.
    for (const Case& c : {Case{2, 1, "happy", true}, Case{0, 2, "sad", true}, Case{1, 1, "idle", false}}) {
        SCOPED_TRACE(c.atTheEnd);
        const auto scores = [&c](Items::Item& duel) {
            NamedInt(duel, "MyScore", c.won);
            NamedInt(duel, "EnemyScore", c.lost);
        };
        Start({Duel()});
        if (c.fromTheLobby) {
            SendDuel(States::ShuffleFSM_disabled, 0);
            Open();
            Run(0.5);
            expectPose("idle", "in the lobby");
            SendDuel(States::ShuffleFSM_matching, 0);
            Run(0.5);
            expectPose("idle", "while matching");
            SendDuel(States::ShuffleFSM_waitGameStart, kEnemy, {0, 0, 0}, 3000);
            Run(1.0);
            SendDuel(States::ShuffleFSM_gameRound);
        } else {
            SendDuel(States::ShuffleFSM_gameRound);
            Open();
        }
        Run(0.5);
        ASSERT_EQ(screen->State(), ScreenState::RoundActive);
        expectPose("idle", "in the round");

        // The scores come with this item alone; the items before it carry none, so the pose has to
        // be chosen from the finished duel.
        SendDuel(States::ShuffleFSM_gameFinished, kEnemy, {0, 0, 0}, 0, scores);
        ASSERT_EQ(screen->State(), ScreenState::GameFinished);
        // Three seconds are long enough to go past the first pass of the animation, so a pose
        // played once and then left would be noticed.
        Run(3.0);
        expectPose(c.atTheEnd, "at the duel's end, after some loops");

        GameObject& root = screen->GetGameObject();
        // Coming back may not fall back to the starting idle: the outcome's pose has to be put on
        // again without a new duel item.
        root.SetActive(false);
        Run(0.2);
        root.SetActive(true);
        Run(0.2);
        expectPose(c.atTheEnd, "back on the screen");

        screen->ClaimReward();
        SendDuel(States::ShuffleFSM_disabled, 0);
        // The game over has to finish first, which takes most of this second; then the lobby
        // clears the outcome's pose.
        Run(1.0);
        ASSERT_EQ(screen->State(), ScreenState::Disabled);
        expectPose("idle", "in the next lobby");
        Engine::Object::Destroy(&root);
        Run(0.1);
    }
}

// The result lists what the duel earned: the base rewards (not the chips) in rows of six, and the
// super prize, each only when there is one; the game over takes the rewards away, and the next
// duel's result shows its own again.
TEST_F(ShuffleScreenTest, TheResultListsTheRewardsToTakeAndTheSuperPrizeOnlyWhenThereAreAny) {
    const auto packed = [](BrisenKovald::Enums::ItemType type, std::optional<std::int32_t> sub, std::int32_t count) {
        // Multiplying by 1 << 18 moves the packed type above the count, the same layout as the
        // shifts used elsewhere. The count must stay below 1 << 18 or it would run into the type.
        return Varko::Core::PackedType::Pack(type, sub) * (1 << 18) + count;
    };
    using BrisenKovald::Enums::ItemType;
    // Chips are credits with a subtype, unlike the coins and the energy, and that is what lets the
    // result leave them out of the list.
    const std::int32_t chips = packed(ItemType::credits, 1, 3);
    // The rewards are the item's plain numbers and the super prize a named one. The wait
    // afterwards lets the result's appearance finish before the rows are counted.
    const auto finished = [&](std::vector<std::int32_t> earned, std::int32_t superPrize) {
        SendDuel(States::ShuffleFSM_gameFinished, kEnemy, {0, 0, 0}, 0, [&](Items::Item& duel) {
            for (const std::int32_t reward : earned) duel.add_nums(reward);
            NamedInt(duel, "EarnedSuperPrize", superPrize);
        });
        Run(0.6);
    };
    const auto shownIn = [this](const std::string& row) {
        std::size_t count = 0;
        GameObject* rowObject = screen->GetGameObject().Find(row);
        EXPECT_NE(rowObject, nullptr) << row;
        if (rowObject == nullptr) return count;
        for (GameObject* view : rowObject->Children()) {
            // The row keeps a child named Sample, which is not a reward. A view that is still
            // there but faded out does not count either, so the emptied row at the game over reads
            // 0.
            count += view->Name() != "Sample" && view->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*view) > 0.0F ? 1 : 0;
        }
        return count;
    };
    Start({Duel()});
    SendDuel(States::ShuffleFSM_disabled, 0);
    Open();
    std::vector<std::int32_t> eight;
    // Four coins and four energy rewards make eight, and the chips are a ninth entry. Rows of six
    // give 6 and 2; listing the chips would make the second row 3.
    for (int i = 1; i <= 4; ++i) {
        eight.push_back(packed(ItemType::coins, std::nullopt, 10 * i));
        eight.push_back(packed(ItemType::energy, std::nullopt, i));
    }
    eight.push_back(chips);
    finished(eight, packed(ItemType::coins, std::nullopt, 50));
    EXPECT_TRUE(Seen("Result/Rewards"));
    EXPECT_EQ(shownIn("Result/Rewards/Row1"), 6U);
    EXPECT_EQ(shownIn("Result/Rewards/Row2"), 2U) << "the chips are not listed";
    EXPECT_TRUE(Seen("Result/SuperPrize"));

    screen->ClaimReward();
    SendDuel(States::ShuffleFSM_disabled, 0);
    // At 0.3 s the game over is still playing on the result panel, which is why the panel is seen
    // while its rewards are not. The 0.5 s further down let it finish before the next duel.
    Run(0.3);
    EXPECT_TRUE(Seen("Result")) << "the game over plays on the result";
    EXPECT_EQ(shownIn("Result/Rewards/Row1"), 0U) << "the rewards are taken away";
    Run(0.5);

    // The chips stand between the two rewards here, so leaving them out must not leave a gap or
    // cost the entry after them. The first row also has to show again what the last game over had
    // hidden.
    finished({packed(ItemType::coins, std::nullopt, 10), chips, packed(ItemType::energy, std::nullopt, 2)}, 0);
    EXPECT_EQ(shownIn("Result/Rewards/Row1"), 2U) << "the next duel's rewards show again";
    EXPECT_FALSE(Seen("Result/Rewards/Row2"));
    EXPECT_FALSE(Seen("Result/SuperPrize")) << "no super prize won";

    screen->ClaimReward();
    SendDuel(States::ShuffleFSM_disabled, 0);
    Run(1.0);
    // With the chips left out nothing remains, so the whole rewards block is hidden and not just
    // its rows, while the result panel itself still shows.
    finished({chips}, 0);
    EXPECT_TRUE(Seen("Result"));
    EXPECT_FALSE(Seen("Result/Rewards")) << "chips alone are nothing to take";
    EXPECT_FALSE(Seen("Result/SuperPrize"));
}

}  // namespace
}  // namespace VarkoTest
