/*
 * Checks how the level panel turns level messages into a number, a filling bar, a score flash and
 * a level-up request. Most tests send a level before MakePanel, so the panel finds it when first
 * enabled and paints it without animation; later messages then go through the flash and the count.
 * SendLevel takes the reached level, the committed level that is displayed, the score and the
 * score range. Blocked bars hold changes back until they are unblocked, and a reached level is
 * requested only once the bar is full.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "hud/HudAnimators.h"
#include "hud/level/LevelInfoBar.h"
#include "hud/level/LevelInfoPanel.h"
#include "tests/support/hud/HudTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Hud::LevelInfoBar;
using Varko::Hud::LevelInfoPanel;

class LevelPanelTest : public HudTest {
protected:
    // Builds the panel under an inactive root, so that it is first enabled by the last SetActive,
    // when all its references are set. Activating earlier would let it paint with missing parts.
    LevelInfoPanel& MakePanel() {
        root = Engine::GameObject::Create("LevelPanel");
        root->SetActive(false);
        panel = root->AddComponent<LevelInfoPanel>();
        panel->levelText = Engine::GameObject::Create("Level", root)->AddComponent<Engine::RichTextLabel>();
        auto* barObject = Engine::GameObject::Create("Bar", root);
        bar = barObject->AddComponent<LevelInfoBar>();
        fill = barObject->AddComponent<Engine::Image>();
        bar->progressSprite = fill;
        panel->bar = bar;
        bubbler = Engine::GameObject::Create("Bubbler", root)->AddComponent<Engine::Animator>();
        bubbler->SetRuntimeAnimatorController(Varko::Hud::HudAnimators::Parameters("Level", {"Bubble"}));
        panel->bubbler = bubbler;
        flash = Engine::GameObject::Create("Flash", root)->AddComponent<Engine::Animator>();
        flash->SetRuntimeAnimatorController(Varko::Hud::HudAnimators::Parameters("Flash", {"Flash"}));
        panel->scoreDeltaAnimator = flash;
        delta = Engine::GameObject::Create("Delta", root)->AddComponent<Engine::RichTextLabel>();
        panel->scoreDeltaText = delta;
        particles = Engine::GameObject::Create("Particles", root)->AddComponent<Engine::ParticleSystem>();
        // With automatic playback off, IsPlaying can turn true only because the panel started the
        // effect.
        particles->Main().playOnAwake = false;
        particles->Main().loop = false;
        panel->scoreBarEffect = particles;
        vip = Engine::GameObject::Create("Vip", root);
        panel->vipSign = vip;
        root->SetActive(true);
        return *panel;
    }
    // Reads through the panel, so MakePanel must have run.
    [[nodiscard]] std::string LevelText() const { return panel->levelText.Get()->Text(); }

    // These stay null until MakePanel fills them.
    Engine::GameObject* root = nullptr;
    LevelInfoPanel* panel = nullptr;
    LevelInfoBar* bar = nullptr;
    Engine::Image* fill = nullptr;
    Engine::Animator* bubbler = nullptr;
    Engine::Animator* flash = nullptr;
    Engine::RichTextLabel* delta = nullptr;
    Engine::ParticleSystem* particles = nullptr;
    Engine::GameObject* vip = nullptr;
};

// The default range runs from 1000 to 2000, so 1200 fills (1200 - 1000) / 1000 = 0.2 of the bar
// and 1500 fills 0.5.
TEST_F(LevelPanelTest, FirstEnablePaintsAtOnceThenScoreFlashesAndCountsAfterTheDelay) {
    SendLevel(7, 7, 1200);
    MakePanel();
    EXPECT_EQ(LevelText(), "7");
    EXPECT_EQ(bar->CurrentCount(), 1200.0);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.2F);
    EXPECT_FALSE(bubbler->IsTriggerSet("Bubble"));
    EXPECT_FALSE(flash->IsTriggerSet("Flash"));
    EXPECT_FALSE(vip->ActiveSelf());

    SendLevel(7, 7, 1500);
    // The text shows the difference from the score already on the bar: 1500 - 1200.
    EXPECT_EQ(delta->Text(), "+300");
    EXPECT_TRUE(flash->IsTriggerSet("Flash"));
    Step(0.5);
    EXPECT_EQ(bar->CurrentCount(), 1200.0) << "the bar waits for the flash";
    EXPECT_FALSE(particles->IsPlaying());
    // One second after the message the delay is over and the count begins; it needs the next step
    // to reach 1500.
    Step(0.5);
    EXPECT_TRUE(bar->IsAnimating());
    EXPECT_TRUE(particles->IsPlaying());
    Step(1.0);
    EXPECT_EQ(bar->CurrentCount(), 1500.0);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5F);
    EXPECT_EQ(hud.levelUpRequests, 0);
}

TEST_F(LevelPanelTest, BlockedBarsHoldTheScoreUntilUnblocked) {
    SendLevel(7, 7, 1200);
    MakePanel();
    effects.BlockBars();
    SendLevel(7, 7, 1700);
    // As long as flash and count take together in the test above, so a change that slipped through
    // the block would have shown.
    Step(2.0);
    EXPECT_EQ(bar->NewCount(), 1200);
    EXPECT_FALSE(flash->IsTriggerSet("Flash"));
    effects.UnblockBars();
    // No frame has run since the unblock, so releasing the bars itself picks up the held score:
    // 1700 - 1200 = 500.
    EXPECT_EQ(delta->Text(), "+500");
    // Two steps are used because the first only uses up the flash delay and the second carries the
    // count to its end.
    Step(1.0);
    Step(1.0);
    EXPECT_EQ(bar->CurrentCount(), 1700.0);
}

// Level 8 is reached while 7 is still committed. The bar runs to 2000, the end of level 7's range,
// and not to the real score of 2100; only then is the pop-up requested.
TEST_F(LevelPanelTest, AReachedLevelFillsTheBarThenAsksTheDirectorOnce) {
    SendLevel(7, 7, 1900);
    MakePanel();
    SendLevel(8, 7, 2100, 2000, 3000);
    EXPECT_EQ(hud.levelUpRequests, 0) << "the bar fills first";
    Step(1.0);
    Step(1.0);
    EXPECT_EQ(bar->CurrentCount(), 2000.0) << "the end of the committed level's range";
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0F);
    EXPECT_EQ(hud.levelUpRequests, 1);
    EXPECT_TRUE(panel->LevelUpShown());
    // More changes while the pop-up is queued ask nothing.
    SendLevel(8, 7, 2200, 2000, 3000);
    Step(1.0);
    EXPECT_EQ(hud.levelUpRequests, 1);
    EXPECT_EQ(LevelText(), "7");
    EXPECT_FALSE(bubbler->IsTriggerSet("Bubble"));

    // The pop-up closed and the level was committed: the number changes with "Bubble".
    hud.levelUpCallbacks.front()(true);
    EXPECT_FALSE(panel->LevelUpShown());
    SendLevel(8, 8, 2200, 2000, 3000);
    EXPECT_EQ(LevelText(), "8");
    EXPECT_TRUE(bubbler->IsTriggerSet("Bubble"));
    // The bar jumps to 2000 at once and then counts up to 2200 in the new range, so it never runs
    // backwards on screen.
    EXPECT_EQ(bar->NewCount(), 2000) << "the new range starts at its start";
    Step(1.0);
    Step(1.0);
    EXPECT_EQ(bar->CurrentCount(), 2200.0);
    EXPECT_EQ(hud.levelUpRequests, 1);
}

// A refused request leaves LevelUpShown false, and that is what lets the next message ask again,
// even though it carries the same values.
TEST_F(LevelPanelTest, ADeclinedPopUpIsAskedForAgainAtTheNextSync) {
    hud.acceptLevelUp = false;
    SendLevel(8, 7, 2100, 2000, 3000);
    MakePanel();
    EXPECT_EQ(hud.levelUpRequests, 1) << "forced at enable";
    EXPECT_FALSE(panel->LevelUpShown());
    SendLevel(8, 7, 2100, 2000, 3000);
    EXPECT_EQ(hud.levelUpRequests, 2);
}

// An empty range of 500 to 500 is widened to end at 501, so the fill is (500 - 500) / 1 = 0
// instead of zero divided by zero.
TEST_F(LevelPanelTest, RangesNeverDivideByZero) {
    auto* object = Engine::GameObject::Create("Bar");
    auto* alone = object->AddComponent<LevelInfoBar>();
    auto* image = object->AddComponent<Engine::Image>();
    alone->progressSprite = image;
    alone->Render();
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0F) << "before its first range";
    alone->SetProgress(500, 500);
    EXPECT_EQ(alone->NextLevelScores(), 501);
    alone->SetCount(500);
    EXPECT_TRUE(std::isfinite(image->FillAmount()));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0F);
}

// The change event is ignored while the bars are blocked, but SyncBonus gets through the block. At
// the end no change event is sent, so the unblock alone makes the panel read the premium state
// again.
TEST_F(LevelPanelTest, VipSignFollowsThePremiumModeUnlessTheBarsAreBlocked) {
    SendLevel(7, 7, 1200);
    MakePanel();
    premium.enabled = true;
    effects.BlockBars();
    premium.changed.Invoke();
    EXPECT_FALSE(vip->ActiveSelf());
    effects.SyncBonus(BrisenKovald::Enums::BonusType::Premium);
    EXPECT_TRUE(vip->ActiveSelf());
    premium.enabled = false;
    effects.UnblockBars();
    EXPECT_FALSE(vip->ActiveSelf());
}

// Enabling without level data must leave the text empty and the range at 0. The first message then
// paints immediately, with no frame in between.
TEST_F(LevelPanelTest, NothingShowsBeforeTheLevelItem) {
    MakePanel();
    EXPECT_EQ(LevelText(), "");
    EXPECT_EQ(bar->NextLevelScores(), 0);
    SendLevel(3, 3, 150, 100, 200);
    EXPECT_EQ(LevelText(), "3");
}

}  // namespace
}  // namespace VarkoTest
