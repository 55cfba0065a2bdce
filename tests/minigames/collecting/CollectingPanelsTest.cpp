// The collect minigame's panels and piggy-bank views on their code-built parts: the coin panel's
// count, the found items, the factor badge's lock, the restart offer, the tool counter and the
// piggy bank's flights.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextLabel.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include <algorithm>
#include "assets/utils/StubBehaviour.h"
#include "minigames/collecting/templates/CollectingTemplateParts.h"
#include "minigames/collecting/view/CoinsPanelView.h"
#include "widgets/effects/RewardMultiplierView.h"
#include "minigames/collecting/view/FlyingResource.h"
#include "minigames/collecting/view/NoRewardView.h"
#include "minigames/collecting/view/PiggyBankView.h"
#include "minigames/collecting/view/PiggyResources.h"
#include "minigames/collecting/view/RewardFactorView.h"
#include "minigames/collecting/view/RewardInResourcesView.h"
#include "minigames/collecting/view/RewardSlotView.h"
#include "minigames/collecting/view/ToolView.h"
#include "server/items/BonusDesc.h"
#include "tests/minigames/collecting/CollectingFixture.h"
#include "widgets/counters/CounterView.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemUnitView.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Server::BonusDesc;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Parts = Varko::Collecting::Templates::CollectingTemplateParts;
using Varko::Collecting::View::FlyingResourceType;
using Varko::Collecting::View::RewardInResourcesView;
using ItemType = BrisenKovald::Enums::ItemType;

// The count is a plain number of items and not thousandths; the views report it back through Count
// and ItemCount.
ItemUnit Unit(ItemType type, std::int64_t count) { return ItemUnit::FromCount(type, std::nullopt, count); }
ItemOrBonus Item(ItemType type, std::int64_t count) { return {Unit(type, count), std::nullopt}; }

// The panels are built under one root, which also carries the component that runs their routines.
// A test starts a routine and then advances time to look at its phases.
class CollectingPanelsTest : public CollectingTest {
protected:
    /// Runs the routine on the root until it ends (at most `seconds`).
    Engine::RoutineHandle Run(Engine::Routine routine) { return host->StartRoutine(std::move(routine)); }
    /// The emitter's flying objects that are in the air.
    int Flying() {
        // Objects resting in the pool do not report Flying, so the result is the number of flights
        // in progress and not the size of the pool.
        int count = 0;
        for (auto* flying : root->GetComponentsInChildren<Varko::Collecting::View::FlyingResource>(false)) count += flying->Flying() ? 1 : 0;
        return count;
    }

    Engine::GameObject* root = Engine::GameObject::Create("Screen");
    Engine::Component* host = root->AddComponent<Varko::Util::StubBehaviour>();
};

// Follows the coin count through its phases: 200 at first, then 200 times the bet of 5, which is
// 1000, once the badge has landed, and then down to 0 as the coins pour out.
TEST_F(CollectingPanelsTest, TheCoinPanelCountsTheCoinsThenTheBetThenPoursThemOut) {
    auto& panel = Parts::BuildCoinsPanel(*root);
    bool bubbled = false;
    const auto shown = Run(panel.Show(200, 5, [&] { bubbled = true; }));
    Wait(0.4);
    EXPECT_EQ(panel.Value(), 200) << "the coins of one bet unit first";
    // A fatal check, since the lines below dereference the badge.
    ASSERT_NE(panel.rewardMultiplierView.Get(), nullptr);
    EXPECT_TRUE(panel.rewardMultiplierView->Visibility()) << "the bet badge";
    EXPECT_EQ(panel.rewardMultiplierView->Multiplier(), 5);
    EXPECT_TRUE(panel.rewardMultiplierView->betObject->ActiveSelf());
    Wait(0.9);
    EXPECT_EQ(panel.Value(), 1000) << "after the bet badge landed";
    EXPECT_FALSE(panel.rewardMultiplierView->Visibility());
    double poured = 0;
    // The wait ends after 3 s of game time, so a callback that never comes fails the assertion
    // below instead of looping forever.
    while (!bubbled && poured < 3) {
        Frame();
        poured += 1.0 / 30.0;
    }
    ASSERT_TRUE(bubbled);
    EXPECT_EQ(panel.Value(), 1000);
    // The callback marks the start of the pour-out. After 1.5 s the 0.5 s pause is over and half
    // of the 2 s flow has passed, so the value lies strictly between 0 and 1000. The further 1.2 s
    // pass the 2.5 s mark.
    Wait(1.5);
    EXPECT_GT(panel.Value(), 0) << "the cash flow takes 2 s after a 0.5 s pause";
    EXPECT_LT(panel.Value(), 1000);
    Wait(1.2);
    EXPECT_EQ(panel.Value(), 0);
    EXPECT_FALSE(shown.IsRunning());
    EXPECT_FALSE(panel.animator->GetBool("Visibility"));
}

TEST_F(CollectingPanelsTest, FoundItemsSkipCoinsFillThreeSlotsAndMultiplyOnlyItems) {
    auto& view = Parts::BuildRewardInResources(*root);
    std::vector<RewardInResourcesView::Resource> reported;
    view.ResourceFactorEvent.Subscribe([&](RewardInResourcesView::Resource slot) { reported.push_back(slot); });
    // The coins come first on purpose: if they took a slot, every later entry would move by one.
    // Of the four remaining entries three get a slot, while SlotCount still reports 4.
    const std::vector<ItemOrBonus> reward{Item(ItemType::coins, 5),
                                          Item(ItemType::energy, 7),
                                          {std::nullopt, BonusDesc(BrisenKovald::Enums::BonusType::ScoresFactor, 60, 2)},
                                          Item(ItemType::stars, 4),
                                          Item(ItemType::goldbar, 1)};
    const auto shown = Run(view.ShowRoutine(reward));
    EXPECT_EQ(view.animator->GetInteger("SlotCount"), 4) << "four entries that are not coins";
    EXPECT_EQ(view.GetSlotOrNull(0)->ItemType(), ItemType::energy);
    EXPECT_TRUE(view.GetSlotOrNull(1)->Bonus().has_value());
    EXPECT_EQ(view.GetSlotOrNull(2)->ItemType(), ItemType::stars);
    Wait(0.5);
    EXPECT_FALSE(shown.IsRunning()) << "once the slots have come in";

    // Multiplying by 3 turns 7 energy into 21 and 4 stars into 12. The bonus stays as it is, yet
    // its slot is reported too, so there is one event for each of the three slots, in slot order.
    const auto multiplied = Run(view.MultiplyRoutine(3));
    Wait(1.0);
    EXPECT_FALSE(multiplied.IsRunning());
    EXPECT_EQ(view.GetSlotOrNull(0)->Count(), 21);
    EXPECT_EQ(view.GetSlotOrNull(1)->Bonus()->Type(), BrisenKovald::Enums::BonusType::ScoresFactor) << "a bonus keeps its value";
    EXPECT_EQ(view.GetSlotOrNull(2)->Count(), 12);
    EXPECT_EQ(reported, (std::vector<RewardInResourcesView::Resource>{RewardInResourcesView::Resource::Res_3_1,
                                                                     RewardInResourcesView::Resource::Res_3_2,
                                                                     RewardInResourcesView::Resource::Res_3_3}));
    const auto hidden = Run(view.HideRoutine());
    Wait(1.0);
    EXPECT_FALSE(hidden.IsRunning());
    EXPECT_FALSE(view.IsPlaying());

    // Checked without a frame in between, so the routine has to end on its first run and not wait
    // for an animation.
    const auto onlyCoins = Run(view.ShowRoutine({Item(ItemType::coins, 5)}));
    EXPECT_FALSE(onlyCoins.IsRunning()) << "coins alone show no slot";
}

// Locks are counted, so the badge needs as many unlocks as locks. The factor set in between is
// kept and shown when the count reaches 0.
TEST_F(CollectingPanelsTest, AFactorChangeWhileLockedShowsAfterTheLastUnlock) {
    auto& badge = Parts::BuildRewardFactor(*root);
    badge.Lock();
    badge.Lock();
    badge.ChangeFactor(3);
    Frames(2);
    EXPECT_FALSE(badge.Visible());
    badge.Unlock();
    Frames(2);
    EXPECT_FALSE(badge.Visible()) << "still locked once";
    badge.Unlock();
    Frame();
    EXPECT_TRUE(badge.Visible());
    const auto& items = badge.factorTextFormat->GetFormatItems().Items();
    EXPECT_NE(std::find(items.begin(), items.end(), Varko::Framework::TextFormatItem::FromRawText("factor", "3")), items.end());
    badge.Unlock();
    // The count must not fall below 0; at -1 the next Lock would only bring it back to 0 and hold
    // nothing.
    EXPECT_EQ(badge.LockCount(), 0) << "an unlock without a lock";
    badge.ChangeFactor(1);
    Frame();
    EXPECT_FALSE(badge.Visible()) << "a factor of 1 hides the badge";
}

// The player starts without the tool, so the offer shows the 20 diamonds. Holding at least the
// price in tools switches the offer to the tool view.
TEST_F(CollectingPanelsTest, TheRestartOfferShowsTheToolWhenHeldAndElseTheAlternativePrice) {
    auto& offer = Parts::BuildNoReward(*root);
    offer.SetPrice(Unit(ItemType::toolCollectRestart, 1));
    offer.SetAltPrice(Unit(ItemType::diamonds, 20));
    Frame();
    EXPECT_FALSE(offer.toolView->GetGameObject().ActiveSelf());
    ASSERT_TRUE(offer.priceView->GetGameObject().ActiveSelf());
    EXPECT_EQ(offer.priceView->ItemCount(), 20);
    EXPECT_EQ(offer.priceView->ItemType(), ItemType::diamonds);

    playerData.Set(ItemType::toolCollectRestart, 2);
    Frame();
    EXPECT_TRUE(offer.toolView->GetGameObject().ActiveSelf()) << "bought while the panel is open";
    EXPECT_FALSE(offer.priceView->GetGameObject().ActiveSelf());
    // One more frame, because the tool view has just been activated and its text is checked after
    // it has had a frame of its own.
    Frame();
    EXPECT_EQ(offer.toolView->toolsCountText->Text(), "2");

    // While the bars are blocked, the new count is held back and the old 2 stays on screen.
    // Unblocking shows the 5 without a second change event.
    effects.BlockBars();
    playerData.Set(ItemType::toolCollectRestart, 5);
    Frame();
    EXPECT_EQ(offer.toolView->toolsCountText->Text(), "2") << "not while a reward flies in";
    effects.UnblockBars();
    Frame();
    EXPECT_EQ(offer.toolView->toolsCountText->Text(), "5");
    offer.toolView->SetToolsCount(-3);
    Frame();
    EXPECT_EQ(offer.toolView->toolsCountText->Text(), "0") << "never a negative amount";
}

// The flights are due at 1.0, 1.2 and 1.4 s after the break, and the callback one more 0.2 s
// period later, at 1.6 s. The waits below add up to 0.95, 1.05, 1.25, 1.5 and 1.6 s, so they look
// just before and after these moments.
TEST_F(CollectingPanelsTest, ThePiggyBankReleasesItsContentOneFlightAfterTheOther) {
    auto& bank = Parts::BuildPiggyBank(*root);
    bank.AddContent({Item(ItemType::energy, 1), Item(ItemType::stars, 2), Item(ItemType::goldbar, 3)});
    bool allStarted = false;
    const auto broken = Run(bank.BreakPiggyAndStartResourcesRoutine(FlyingResourceType::Left, [&] { allStarted = true; }));
    // Checked before any frame has passed: the bank is marked broken as soon as the routine
    // starts, ahead of the 1 s delay.
    EXPECT_TRUE(bank.Broken());
    Wait(0.95);
    EXPECT_EQ(Flying(), 0) << "1 s after the break";
    Wait(0.1);
    EXPECT_EQ(Flying(), 1);
    Wait(0.2);
    EXPECT_EQ(Flying(), 2) << "0.2 s apart";
    EXPECT_FALSE(allStarted);
    Wait(0.25);
    EXPECT_EQ(Flying(), 3);
    EXPECT_FALSE(allStarted) << "after the last one's period";
    Wait(0.1);
    EXPECT_TRUE(allStarted);
    EXPECT_TRUE(broken.IsRunning()) << "until the last flight has ended";
    Wait(0.7);
    EXPECT_FALSE(broken.IsRunning());
    // Three flights overlapped, so three objects were needed, and their return also shows that
    // none was lost or created beyond that.
    EXPECT_EQ(bank.flyingResources->PoolSize(), 3U) << "every object back in the pool";

    const auto fall = Run(bank.PiggyFallRoutine());
    // The fall starts its flight on the routine's first run, so the object is already in the air
    // without a frame in between.
    EXPECT_EQ(Flying(), 1) << "the little piggy, from the pool";
    Wait(0.7);
    EXPECT_FALSE(fall.IsRunning());
}

TEST_F(CollectingPanelsTest, ABankThatCannotFlyNeverHoldsTheGameUp) {
    auto& bank = Parts::BuildPiggyBank(*root);
    // No clip for any type: neither the contents nor the little piggy can fly.
    bank.flyingResources->flyingResourceSample->animator->SetRuntimeAnimatorController(Engine::AnimatorController::Create("Empty"));
    bank.AddContent({Item(ItemType::energy, 1)});
    bool allStarted = false;
    const auto broken = Run(bank.BreakPiggyAndStartResourcesRoutine(FlyingResourceType::Right, [&] { allStarted = true; }));
    // Just past the 1 s delay. The callback has already come, so a skipped flight does not use up
    // its 0.2 s period.
    Wait(1.05);
    EXPECT_TRUE(allStarted) << "a flight that cannot start is skipped";
    Frame();
    EXPECT_FALSE(broken.IsRunning());
    const auto fall = Run(bank.PiggyFallRoutine());
    EXPECT_FALSE(fall.IsRunning()) << "ends at once";

    // Without an emitter the routine still ends after its delay, but the callback is not called. A
    // caller that must go on in this case has to wait for the routine and not for the callback.
    bank.flyingResources = nullptr;
    allStarted = false;
    const auto alone = Run(bank.BreakPiggyAndStartResourcesRoutine(FlyingResourceType::Right, [&] { allStarted = true; }));
    Wait(1.05);
    EXPECT_FALSE(alone.IsRunning()) << "no emitter: the break ends after its delay";
    EXPECT_FALSE(allStarted);
}

}  // namespace
}  // namespace VarkoTest
