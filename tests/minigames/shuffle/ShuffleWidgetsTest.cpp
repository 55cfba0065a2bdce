// The duel screen's widgets frame by frame: the rolling score, the chest's choreography, the coin
// pile, the roulette, the timer trigger, the purchase panel and the stock, the journal and the chat.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/types/PackedType.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "minigames/shuffle/templates/ShuffleViewParts.h"
#include "minigames/shuffle/view/TimerTrigger.h"
#include "minigames/shuffle/view/chat/ChatWidget.h"
#include "minigames/shuffle/view/chest/RoundRewardWidget.h"
#include "minigames/shuffle/view/chips/ChipWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipStockpileWidget.h"
#include "minigames/shuffle/view/journal/ShuffleItemUnitCoinsView.h"
#include "minigames/shuffle/view/journal/ShuffleJournal.h"
#include "minigames/shuffle/view/roulette/RouletteUserWidget.h"
#include "minigames/shuffle/view/roulette/RouletteWidget.h"
#include "minigames/shuffle/view/score/ScoreDigit.h"
#include "minigames/shuffle/view/score/ScoreWidget.h"
#include "core/timers/AspectTime.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "tests/minigames/shuffle/ShuffleViewsFixture.h"
#include "widgets/items/ItemOrBonusView.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Engine::GameObject;
using Varko::Shuffle::Templates::ShuffleViewParts;
namespace View = Varko::Shuffle::View;

// Reads the digits in stored order, highest place first: a two-digit score of 10 gives {1, 0}.
std::vector<int> Digits(const View::Score::ScoreWidget& score) {
    std::vector<int> shown;
    for (const auto& digit : score.digits) shown.push_back(digit.Get()->CurrentDigitValue());
    return shown;
}

// Compares the displayed digits at chosen moments, because the score reaches its target over
// several frames and the intermediate values matter as much as the final one.
TEST_F(ShuffleViewsTest, ARisingScoreRollsItsDigitsTogetherAndAFallingOneStops) {
    GameObject* root = GameObject::Create("Scores");
    auto& score = ShuffleViewParts::BuildScore(*root, "Own", 2);
    // Going from 09 to 10 changes both places, which is what lets one step show two digits rolling
    // at the same time.
    score.ResetScore(9);
    Frames(0.1);
    score.UpdateScore(10);
    Frames(0.05);
    EXPECT_EQ(score.RunningDigits(), 2) << "both digits roll at once";
    Frames(0.5);
    EXPECT_EQ(Digits(score), (std::vector<int>{1, 0}));
    // The target is two units away. After 0.3 s the display has reached only 11, and 12 is there
    // once a further 0.5 s has passed, so the units are rolled in sequence and not skipped.
    score.UpdateScore(12);
    Frames(0.3);
    EXPECT_EQ(Digits(score), (std::vector<int>{1, 1})) << "one unit after the other";
    Frames(0.5);
    EXPECT_EQ(Digits(score), (std::vector<int>{1, 2}));

    // Falling from 12 to 9 also has to reset the internal score. If that stayed at 12, the climb
    // to 10 below would start from the wrong value.
    score.UpdateScore(9);
    Frames(0.5);
    EXPECT_EQ(Digits(score), (std::vector<int>{0, 9})) << "a lower score is reached, not rolled past";
    EXPECT_EQ(score.VisualScore(), 9);
    score.UpdateScore(10);
    Frames(0.5);
    EXPECT_EQ(Digits(score), (std::vector<int>{1, 0})) << "and it climbs again from there";

    // 10 does not fit in one place. The digit logs the call and keeps the 1 it shows from the
    // score of 10.
    score.digits[0].Get()->SetValue(10);
    EXPECT_TRUE(Logged("[ScoreDigit][SetValue] Unexpected digit"));
    EXPECT_EQ(score.digits[0].Get()->CurrentDigitValue(), 1);
}

// Follows three rewards from the chest to their targets on one timeline, then the fader that
// closes the sequence.
TEST_F(ShuffleViewsTest, TheChestsRewardsComeOutFlyAndLandOnTheirTimes) {
    GameObject* root = GameObject::Create("Chest");
    GameObject& layer = ShuffleViewParts::Child(*root, "Loot");
    GameObject& sample = ShuffleViewParts::Child(*root, "Reward");
    sample.AddComponent<Varko::Framework::Inventory::ItemOrBonusView>();
    // The sample is only a template. It sits beside the loot layer and not in it, so it never
    // enters the count of shown rewards below.
    sample.SetActive(false);
    auto* chest = root->AddComponent<View::RoundRewardWidget>();
    chest->lootLayer = Engine::Ref<GameObject>(&layer);
    chest->itemSampleWin = Engine::Ref<Varko::Framework::Inventory::ItemOrBonusView>(
        sample.GetComponent<Varko::Framework::Inventory::ItemOrBonusView>());
    chest->ownAvatar = Engine::Ref<GameObject>(&ShuffleViewParts::Child(*root, "Avatar"));
    GameObject& chips = ShuffleViewParts::Child(*root, "Chips1");
    auto* chip = chips.AddComponent<View::ChipWidget>();
    // Key 1 matches the subtype of the credits reward created below, which is how its 3 chips find
    // this widget.
    chest->chipWidgets[1] = Engine::Ref<View::ChipWidget>(chip);
    auto* fader = ShuffleViewParts::Child(*root, "Fader").AddComponent<Engine::Animator>();
    fader->SetRuntimeAnimatorController(ShuffleViewParts::States("Fader", {"Idle"}, {"Active"}));
    chest->faderAnimator = Engine::Ref<Engine::Animator>(fader);
    int landed = 0;
    // Despite its name the event is raised for each reward that lands, so the counter climbs to 3
    // for three rewards.
    chest->roundOwnRewardChoreographyComplete.AddListener([&] { ++landed; });
    Frames(0.05);
    chest->PlayAppearChoreography(3);
    Frames(0.6);
    EXPECT_TRUE(chest->Active());

    const auto coins = ItemOrBonus(ItemUnit::FromCount(BrisenKovald::Enums::ItemType::coins, std::nullopt, 500), std::nullopt);
    const auto chips1 = ItemOrBonus(ItemUnit::FromCount(BrisenKovald::Enums::ItemType::credits, 1, 3), std::nullopt);
    const auto energy = ItemOrBonus(ItemUnit::FromCount(BrisenKovald::Enums::ItemType::energy, std::nullopt, 5), std::nullopt);
    // The input chips, energy, coins becomes coins, energy, chips: the credits are held back for
    // the end and the rest is reversed.
    const auto ordered = View::RoundRewardWidget::Ordered({chips1, energy, coins});
    ASSERT_EQ(ordered.size(), 3U);
    EXPECT_EQ(ordered[0].ItemType(), BrisenKovald::Enums::ItemType::coins) << "the others first, reversed";
    EXPECT_EQ(ordered[2].ItemType(), BrisenKovald::Enums::ItemType::credits) << "the chips last";

    chest->PlayMeWin({chips1, energy, coins});
    // Counts active children only, so a reward that has landed drops out even if its object stays
    // in the layer.
    const auto shown = [&] {
        int count = 0;
        for (GameObject* child : layer.Children()) count += child->ActiveSelf() ? 1 : 0;
        return count;
    };
    // A checkpoint: seconds since PlayMeWin, the rewards visible then, and the landings so far.
    struct Moment {
        double at;
        int shown;
        int landed;
    };
    double now = 0;
    // The checkpoints bracket each event. Rewards appear about 1.0, 1.5 and 2.0 s in and land
    // about 4.0, 4.5 and 5.0 s in, so each is visible for roughly 3 s. From the first landing on,
    // shown and landed always add up to 3.
    for (const Moment& m : {Moment{0.9, 0, 0}, Moment{1.1, 1, 0}, Moment{1.6, 2, 0}, Moment{2.1, 3, 0}, Moment{3.9, 3, 0},
                            Moment{4.1, 2, 1}, Moment{4.6, 1, 2}, Moment{5.1, 0, 3}}) {
        // Frames takes a duration and not a point in time, so only the gap since the previous
        // checkpoint is run.
        Frames(m.at - now);
        now = m.at;
        EXPECT_EQ(shown(), m.shown) << m.at;
        EXPECT_EQ(landed, m.landed) << m.at;
    }
    EXPECT_EQ(chip->Count(), 3) << "the chips land on their kind's widget";
    // The last landing comes at about 5.0 s. This brings the timeline to 5.7 s, just before the
    // fader clears, and the next 0.2 s to 5.9 s, just after.
    Frames(0.6);
    EXPECT_TRUE(fader->GetBool("Active"));
    Frames(0.2);
    EXPECT_FALSE(fader->GetBool("Active")) << "the fader clears 0.8 s after the last landing";
    EXPECT_FALSE(chest->Active());
}

// With five piles, 50 percent picks the middle index 2 and 100 percent the last index 4. A share
// of 150 is held at index 4 and does not run past the entries.
TEST_F(ShuffleViewsTest, ALostRoundsCoinPileFollowsItsShare) {
    GameObject* root = GameObject::Create("Coins");
    auto* view = root->AddComponent<View::Journal::ShuffleItemUnitCoinsView>();
    for (int i = 0; i < 5; ++i) view->entries.emplace_back(&ShuffleViewParts::Child(*root, "Pile" + std::to_string(i)));
    for (const auto& [percent, index] : std::vector<std::pair<int, int>>{{50, 2}, {100, 4}, {0, 0}, {150, 4}}) {
        view->SetPercentageCount(percent);
        EXPECT_EQ(view->ShownIndex(), index) << percent;
        EXPECT_TRUE(view->entries[static_cast<std::size_t>(index)].Get()->ActiveSelf());
    }
}

// Four cells share two eligible neighbours, since the player's own id is in the list and must be
// filtered out.
TEST_F(ShuffleViewsTest, TheRouletteShowsNeighboursButThePlayerAndSpeedsUp) {
    Start({Duel()});
    neighbours = {kMe, 2001, 2002};
    GameObject* root = GameObject::Create("Roulette");
    auto* roulette = root->AddComponent<View::Roulette::RouletteWidget>();
    std::vector<View::Roulette::RouletteUserWidget*> cells;
    for (int i = 0; i < 4; ++i) {
        GameObject& cell = ShuffleViewParts::Child(*root, "Cell" + std::to_string(i));
        auto* animator = cell.AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(ShuffleViewParts::States("Cell", {"Run"}));
        roulette->animators.emplace_back(animator);
        cells.push_back(cell.AddComponent<View::Roulette::RouletteUserWidget>());
        roulette->widgets.emplace_back(cells.back());
    }
    Frames(0.1);
    EXPECT_FLOAT_EQ(roulette->CurrentSpeed(), 0.5F) << "idle at half speed";
    // An id of 0 marks a cell without a user; all cells are in that state until the roulette is
    // switched on.
    for (auto* cell : cells) EXPECT_EQ(cell->UserId(), 0);
    roulette->Toggle(true);
    std::vector<std::int64_t> shownIds;
    for (auto* cell : cells) {
        if (cell->UserId() != 0) shownIds.push_back(cell->UserId());
    }
    // Sorting makes the check independent of which cell got which user. The exact match also
    // proves that neither neighbour appears twice and that the two other cells stay at 0.
    std::sort(shownIds.begin(), shownIds.end());
    EXPECT_EQ(shownIds, (std::vector<std::int64_t>{2001, 2002})) << "never the player";
    Frames(0.5);
    EXPECT_LT(roulette->CurrentSpeed(), 1.0F);
    // Together with the 0.5 s above this makes 1.05 s, just past the end of the acceleration.
    Frames(0.55);
    EXPECT_FLOAT_EQ(roulette->CurrentSpeed(), 1.0F) << "full speed 1 s after switching on";
}

// The countdown starts with 3.4 s left, so the whole seconds go from 3 to 2, 1 and 0 during the 4
// s run. That makes three changes, and the initial 3 counts as none.
TEST_F(ShuffleViewsTest, ATimerTriggerFiresAsTheSecondsDrop) {
    Start({Duel()});
    timers.Set(Varko::Core::TimerId::ShuffleTurn,
               Varko::Client::GameTimer(
                   std::make_shared<Varko::Client::AspectGameTime>(client.TimeContext().GameTime() + 3400, 10'000), client.TimeContext()));
    GameObject* root = GameObject::Create("Countdown");
    auto* trigger = root->AddComponent<View::TimerTrigger>();
    int fired = 0;
    trigger->secondsChanged.AddListener([&] { ++fired; });
    std::vector<int> firedAt;
    for (int tenth = 0; tenth < 40; ++tenth) {
        Run(0.1);
        // Notes the step in which the counter moved, at most one entry per step, so the size
        // equals the number of separate drops.
        if (fired > static_cast<int>(firedAt.size())) firedAt.push_back(tenth);
    }
    EXPECT_EQ(firedAt.size(), 3U) << "at 2, 1 and 0 s left, not on the first frame";
}

// Checks which currency the panel offers as the coin balance crosses the price, then how the stock
// widget marks a shortage.
TEST_F(ShuffleViewsTest, ThePurchasePanelOffersCoinsWhenThePlayerHasThemElseDiamonds) {
    Start({Duel()}, [](ItemList& list) {
        auto& duel = DuelItem(list, States::ShuffleFSM_disabled);
        NamedInt(duel, "ChipsPriceInCoins", 2);
        NamedInt(duel, "ChipsPriceInDiamonds", 10);
        NamedInt(duel, "AvailableChips1ToBuy", 10);
    });
    const std::int32_t coinsType = Varko::Core::PackedType::Pack(BrisenKovald::Enums::ItemType::coins);
    // Written directly, without an event, because no panel is listening yet; the panel picks the
    // balance up when it starts.
    amounts.counts[coinsType] = 1500;
    GameObject* root = GameObject::Create("Purchase");
    auto* panel = root->AddComponent<View::ShuffleChipPurchaseWidget>();
    Frames(0.1);
    EXPECT_FALSE(panel->ForCoins()) << "2,000 coins needed";
    // No diamonds were ever set, so their count is 0 and they are still offered: diamonds are the
    // fallback whatever the player holds.
    EXPECT_TRUE(panel->ForDiamonds());
    EXPECT_EQ(panel->CurrentAnimation(), "Idle");
    // Set raises the change event, and no frame runs before the checks, so the panel must switch
    // inside the event itself.
    amounts.Set(coinsType, 2500);
    EXPECT_TRUE(panel->ForCoins());
    EXPECT_FALSE(panel->ForDiamonds()) << "only the coins";

    GameObject* stock = GameObject::Create("Stock");
    auto* pile = stock->AddComponent<View::ShuffleChipStockpileWidget>();
    pile->canHighlightExtraChips = true;
    // Zero of zero is the edge case: progress must come out as 0 and not as a failed division, and
    // nothing is missing, so there is no highlight even though highlighting is enabled.
    pile->UpdateCount(0, 0);
    Frames(0.1);
    EXPECT_FLOAT_EQ(pile->VisualProgress(), 0.0F) << "capacity 0 draws nothing";
    EXPECT_FALSE(pile->Highlighted());
    // 3 of 10 leaves seven chips missing, which turns on the highlight and its animation without a
    // frame in between.
    pile->UpdateCount(3, 10);
    EXPECT_TRUE(pile->Highlighted()) << "a low stock shows its missing chips";
    EXPECT_EQ(pile->CurrentAnimation(), "NeedFillUp");
}

// UpdateJournal receives the full list each time, oldest first, while the widgets are kept newest
// first.
TEST_F(ShuffleViewsTest, TheJournalPutsNewRoundsOnTopAndEmptiesForANewOpponent) {
    GameObject* root = GameObject::Create("Journal");
    GameObject& container = ShuffleViewParts::Child(*root, "List");
    GameObject& sample = ShuffleViewParts::Child(*root, "Entry");
    auto* entryView = sample.AddComponent<View::Journal::ShuffleJournalEntryWidget>();
    GameObject* disabled = GameObject::Create("Holder");
    // The holder stays inactive until the sample and the container are assigned, so the journal
    // does not become active with empty references.
    disabled->SetActive(false);
    auto* journal = disabled->AddComponent<View::Journal::ShuffleJournal>();
    journal->journalEntrySample = Engine::Ref<View::Journal::ShuffleJournalEntryWidget>(entryView);
    journal->journalContainer = Engine::Ref<GameObject>(&container);
    disabled->SetActive(true);
    std::vector<Varko::Shuffle::JournalEntry> entries(3);
    // The flag marks the last entry, so the front widget can be recognised by its model.
    entries[2].draw = true;
    journal->UpdateJournal(entries);
    ASSERT_EQ(journal->Widgets().size(), 3U);
    EXPECT_TRUE(journal->Widgets().front().Get()->Model()->draw) << "the newest on top";
    // Extends the same list with a fourth round that carries a different flag, so a front widget
    // left over from the first update would fail the check.
    entries.emplace_back().win = true;
    journal->UpdateJournal(entries);
    ASSERT_EQ(journal->Widgets().size(), 4U);
    EXPECT_TRUE(journal->Widgets().front().Get()->Model()->win);
    // The order in the scene has to follow the order of the widget list, or the newest round would
    // not be drawn on top.
    EXPECT_EQ(container.Children().front(), &journal->Widgets().front().Get()->GetGameObject());
    // An empty list means a new opponent and clears the journal.
    journal->UpdateJournal({});
    EXPECT_TRUE(journal->Widgets().empty());
    int active = 0;
    // Counts active children instead of all of them, since a widget returned to the pool may stay
    // under the container while inactive.
    for (GameObject* child : container.Children()) active += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 0) << "every widget back in the pool";
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

// Covers both directions of the chat: what a sent emoji puts into the request and which incoming
// notifications lead to an effect.
TEST_F(ShuffleViewsTest, TheChatSendsToTheOpponentAndShowsOnlyTheOpponentsMessages) {
    Start({Duel()}, [](ItemList& list) { DuelItem(list, States::ShuffleFSM_gameRound, kEnemy); });
    Configure(R"({"chatEnabled": true})");
    GameObject* root = GameObject::Create("Chat");
    // Kept inactive while the sets and slots are filled in, so the chat first becomes active fully
    // wired.
    root->SetActive(false);
    auto* chat = root->AddComponent<View::Chat::ChatWidget>();
    View::Chat::MessageSet set;
    GameObject& variants = ShuffleViewParts::Child(*root, "Variants");
    // Builds a single set, index 0, with variants 0 and 1 and one slot for each. The calls below
    // rely on these bounds.
    for (int i = 0; i < 2; ++i) {
        set.variants.emplace_back(ShuffleViewParts::Child(variants, "Emoji" + std::to_string(i)).AddComponent<View::Chat::MessageView>());
        chat->slots.emplace_back(&ShuffleViewParts::Child(*root, "Slot" + std::to_string(i)));
    }
    variants.SetActive(false);
    chat->emojiSets.push_back(set);
    chat->ownInGameEmojiFXSlot = Engine::Ref<GameObject>(&ShuffleViewParts::Child(*root, "Own"));
    chat->enemyInGameEmojiFXSlot = Engine::Ref<GameObject>(&ShuffleViewParts::Child(*root, "Enemy"));
    root->SetActive(true);
    Frames(0.05);
    EXPECT_TRUE(chat->ChatButtonOffered()) << "the panel is hidden, the chat enabled";
    chat->Show();
    EXPECT_FALSE(chat->ChatButtonOffered());

    chat->SendMessage(1);
    const auto sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().choice, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::BuyAndActivate));
    // The first argument carries the variant index passed to SendMessage, and the third the
    // opponent's id taken from the duel.
    EXPECT_EQ(sent.back().arg1, 1);
    EXPECT_EQ(sent.back().arg3, kEnemy);
    // The player's own effect is already there although no chat notification has been delivered,
    // so it does not wait for an answer.
    ASSERT_NE(chat->LastOwnFx(), nullptr);
    EXPECT_EQ(chat->LastOwnFx()->Played(), "FxLeft");

    // Builds an incoming chat notification: the variant index goes in the first argument, the set
    // in the second and the sender in the fifth.
    const auto receive = [this](std::int64_t sender, std::int32_t set, std::int32_t index) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ShuffleChatMessage));
            n->set_arg1(index);
            n->set_arg2(set);
            n->set_arg5(sender);
        });
    };
    // The stranger has to come before the opponent: the null check proves something only while no
    // enemy effect has been played.
    receive(kEnemy + 1, 0, 0);
    EXPECT_EQ(chat->LastEnemyFx(), nullptr) << "only the opponent's messages";
    receive(kEnemy, 0, 0);
    ASSERT_NE(chat->LastEnemyFx(), nullptr);
    EXPECT_EQ(chat->LastEnemyFx()->Played(), "FxRight");
    // The sender is the opponent, so the message passes the filter, but only set 0 exists. The bad
    // set is logged and not used as an index.
    receive(kEnemy, 3, 0);
    EXPECT_TRUE(Logged("[ChatWidget][PlayFX] Unexpected emoji. Set: 3. Index: 0."));
}

}  // namespace
}  // namespace VarkoTest
