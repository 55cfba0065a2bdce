/*
 * Runs the HUD's coins, diamonds, shields and energy bars against server records and effect
 * requests sent through the fixture. A bar normally takes the server's value at once; while bars
 * are blocked it holds its value and moves only on AnimateCounter requests, and UnblockBars brings
 * it back to the server's value. Each fixture builds its bar under an inactive root, wires the
 * references and then activates it, because waking already uses them. Counts are checked by
 * stepping the engine's time part of the way and then to the end.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "hud/HudAnimators.h"
#include "hud/bars/BanditEnergyBar.h"
#include "hud/bars/CoinsCounter.h"
#include "hud/bars/CoinsPanel.h"
#include "hud/bars/DiamondsCounter.h"
#include "hud/bars/DiamondsPanel.h"
#include "hud/bars/EnergyBarView.h"
#include "hud/bars/ShieldsBar.h"
#include "tests/support/hud/HudTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Bandit::EnergyBarView;
using Varko::Features::ShopPageType;
using Varko::Framework::TextFormatEntity;
using Varko::Hud::BanditEnergyBar;
using Varko::Hud::CoinsCounter;
using Varko::Hud::CoinsPanel;
using Varko::Hud::DiamondsCounter;
using Varko::Hud::DiamondsPanel;
using Varko::Hud::ShieldsBar;

// Returns the text of the first item with this id, or an empty string if there is none. An
// expected empty text therefore passes both for a missing item and for an item with no text.
std::string ItemText(const TextFormatEntity& entity, const std::string& id) {
    const auto& items = entity.GetFormatItems();
    for (int i = 0; i < items.Count(); ++i) {
        if (items.Get(i).id == id) return items.Get(i).ToString();
    }
    return {};
}

// Builds a coins bar with its counter, label and icon animator. The pointers follow the latest
// MakePanel call, so after two calls they refer to the second panel.
class CoinsPanelTest : public HudTest {
protected:
    /// A coins bar made while the scene has `coins` thousands; its first frame has run.
    CoinsPanel& MakePanel() {
        auto* root = Engine::GameObject::Create("CoinsBar");
        root->SetActive(false);  // wired before it wakes, as an instantiated template
        auto* number = Engine::GameObject::Create("Count", root);
        label = number->AddComponent<Engine::RichTextLabel>();
        counter = number->AddComponent<CoinsCounter>();
        counter->text = label;
        auto* icon = Engine::GameObject::Create("Coin", root)->AddComponent<Engine::Animator>();
        icon->SetRuntimeAnimatorController(Varko::Hud::HudAnimators::Parameters("Coin", {"Bubble"}));
        auto* panel = root->AddComponent<CoinsPanel>();
        panel->counter = counter;
        panel->coin = icon;
        coin = icon;
        root->SetActive(true);
        // Runs the panel's first frame, so that its start has happened before a test looks at the
        // counter.
        Step();
        return *panel;
    }
    Engine::RichTextLabel* label = nullptr;
    CoinsCounter* counter = nullptr;
    Engine::Animator* coin = nullptr;
};

// Coins travel in thousands: the server's 1000 / 1500 / 1600 coins are 1000 / 1500 / 1600 thousands.
constexpr std::int64_t K = 1000;

TEST_F(CoinsPanelTest, ABlockedBarCountsOnRequestThenTakesTheServerValue) {
    struct Case {
        std::int64_t server;  // thousands, sent while the bars are blocked
        const char* name;
    };
    // The request always ends at 1500 thousand. In the first case the server agrees, so the
    // unblock changes nothing visible; in the second the counter must still jump from 1500 to 1600
    // thousand.
    for (const Case& c : {Case{1500, "server as requested"}, Case{1600, "server moved on"}}) {
        SCOPED_TRACE(c.name);
        SendCoins(1000);
        CoinsPanel& panel = MakePanel();
        EXPECT_EQ(counter->CurrentCount(), 1000.0 * K);
        EXPECT_EQ(label->Text(), Varko::Framework::Widgets::FormatNumber(1000 * K, 0));

        effects.BlockBars();
        SendCoins(c.server);
        Step();
        EXPECT_EQ(counter->CurrentCount(), 1000.0 * K) << "held while blocked";
        // The request is an amount to add, in single coins, while SendCoins takes thousands. From
        // 1,000,000 the count goes to 1,500,000, and halfway through its second it stands at
        // 1,250,000.
        effects.AnimateCounter(ItemType::coins, 500 * K, 1.0F);
        effects.AnimateCounter(ItemType::diamonds, 7, 1.0F);  // another bar's request
        Step(0.5);
        EXPECT_NEAR(counter->CurrentCount(), 1250.0 * K, 1.0);
        // The bubble belongs to the end of an upward count, so the trigger must still be unset
        // halfway.
        EXPECT_FALSE(coin->IsTriggerSet("Bubble"));
        Step(0.5);
        EXPECT_FALSE(counter->IsAnimating());
        EXPECT_TRUE(coin->IsTriggerSet("Bubble"));
        EXPECT_EQ(counter->CurrentCount(), 1500.0 * K) << "still blocked: the end of the count takes nothing";
        effects.UnblockBars();
        EXPECT_EQ(counter->CurrentCount(), static_cast<double>(c.server * K)) << "the unblock syncs";

        // The panel has to be gone before the next case makes its own, or two would react to the
        // same requests. The extra step lets the destruction take effect.
        Engine::Object::Destroy(&panel.GetGameObject());
        Step();
    }
}

TEST_F(CoinsPanelTest, AnUnblockedBarJumpsToTheServerAndACountDownPlaysNoBubble) {
    SendCoins(1000);
    MakePanel();
    SendCoins(1600);
    EXPECT_EQ(counter->CurrentCount(), 1600.0 * K);

    effects.AnimateCounter(ItemType::coins, -200 * K, 0.5F);
    // Arrives during the count and equals its target, 1600 - 200 = 1400 thousand, so the bar ends
    // on the same number whichever of the two it takes last.
    SendCoins(1400);
    EXPECT_EQ(counter->CurrentCount(), 1600.0 * K) << "a counting bar takes nothing";
    Step(0.25);
    EXPECT_NEAR(counter->CurrentCount(), 1500.0 * K, 1.0);
    Step(0.25);
    EXPECT_EQ(counter->CurrentCount(), 1400.0 * K);
    EXPECT_FALSE(coin->IsTriggerSet("Bubble"));
}

TEST_F(CoinsPanelTest, StartWhileBlockedShowsTheValueAndWarnsOncePerRun) {
    // The flag is static and shared by all panels, so an earlier test may have set it. Clearing it
    // first makes the expected single line independent of test order.
    CoinsPanel::loggedError = false;
    SendCoins(3);
    effects.BlockBars();
    MakePanel();
    // The second panel starts in the same blocked state but must add no second warning.
    MakePanel();
    EXPECT_EQ(counter->CurrentCount(), 3.0 * K);
    EXPECT_EQ(LoggedTimes("[CoinsPanel] [Start] but bars blocked"), 1);
    effects.UnblockBars();
}

TEST_F(CoinsPanelTest, PlusButtonsOpenTheShopOnTheirPage) {
    CoinsPanel& coins = MakePanel();
    auto* root = Engine::GameObject::Create("DiamondsBar");
    root->SetActive(false);
    auto* diamonds = root->AddComponent<DiamondsPanel>();
    // This counter gets no label, so the diamonds bar has to work without one.
    auto* number = root->AddComponent<DiamondsCounter>();
    diamonds->counter = number;
    root->SetActive(true);
    Send([](ItemList& list) { Record(list, 4, ItemType::diamonds).set_num1(25); });
    Step();
    // Diamonds are not scaled: a record of 25 is a count of 25, unlike coins, where it would be
    // 25,000.
    EXPECT_EQ(number->CurrentCount(), 25.0);
    coins.OnShopButton();
    diamonds->OnShopButton();
    EXPECT_EQ(shop.pages, (std::vector<ShopPageType>{ShopPageType::Coins, ShopPageType::Diamonds}));
    EXPECT_TRUE(Logged("[CoinsPanel] [OnShopButton] page coins"));
}

// Builds a shields bar and reads back what it shows: icon positions, lit icons and the chosen
// background. A test sends shields before MakeBar, so that the bar wakes with a maximum to lay
// out.
class ShieldsBarTest : public HudTest {
protected:
    /// Three icons at x -30, 0, 30 and six backgrounds.
    ShieldsBar& MakeBar(bool withIcons = true) {
        root = Engine::GameObject::Create("ShieldsBar");
        root->SetActive(false);
        auto* container = Engine::GameObject::Create("Icons", root);
        bar = root->AddComponent<ShieldsBar>();
        for (int i = 0; withIcons && i < 3; ++i) {
            auto* icon = Engine::GameObject::Create("Shield" + std::to_string(i), container);
            // Gives x = -30, 0 and 30, a width of 60 that the bar keeps when it later spreads
            // another number of icons.
            icon->GetTransform().localPosition = {-30.0F + 30.0F * static_cast<float>(i), 5, 0};
            bar->shields.emplace_back(icon);
        }
        // The index of a background is the maximum it stands for, so six of them cover maximums 0
        // to 5.
        for (int k = 0; k < 6; ++k) bar->backs.emplace_back(Engine::GameObject::Create("Back" + std::to_string(k), root));
        bar->shieldContainer = container;
        root->SetActive(true);
        return *bar;
    }
    [[nodiscard]] std::vector<float> IconsX() const {
        std::vector<float> xs;
        for (const auto& icon : bar->shields) xs.push_back(icon.Get()->GetTransform().localPosition.x);
        return xs;
    }
    [[nodiscard]] std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& icon : bar->shields) lit.push_back(icon.Get()->ActiveSelf());
        return lit;
    }
    // Gives the index of the first active background, or -1 when none is shown. Further active
    // ones after it would go unnoticed.
    [[nodiscard]] int ShownBack() const {
        for (std::size_t k = 0; k < bar->backs.size(); ++k) {
            if (bar->backs[k].Get()->ActiveSelf()) return static_cast<int>(k);
        }
        return -1;
    }
    Engine::GameObject* root = nullptr;
    ShieldsBar* bar = nullptr;
};

TEST_F(ShieldsBarTest, IconsFollowTheMaximumSpreadOverTheTemplateWidth) {
    SendShields(2, 3);
    MakeBar();
    EXPECT_FLOAT_EQ(bar->Size(), 60.0F);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(ShownBack(), 3);

    SendShields(2, 5);
    // The width stays 60 and five icons leave four gaps, so the step is 60 / 4 = 15.
    EXPECT_EQ(IconsX(), (std::vector<float>{-30, -15, 0, 15, 30}));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(ShownBack(), 5);
    EXPECT_EQ(bar->PaintedShields(), 2);

    SendShields(2, 3);
    Step();  // the destroyed icons go at the end of the frame
    EXPECT_EQ(IconsX(), (std::vector<float>{-30, 0, 30}));
    EXPECT_EQ(root->Find("Icons")->ChildCount(), 3u);
    EXPECT_EQ(ShownBack(), 3);
}

TEST_F(ShieldsBarTest, AMaximumAboveTheBackgroundsIsCutToThemAndLoggedOnce) {
    SendShields(2, 1'000'000'000);
    MakeBar();
    EXPECT_EQ(bar->shields.size(), 5u) << "six backgrounds: at most five icons";
    EXPECT_EQ(ShownBack(), 5);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    // Current and maximum are both too high here: five icons exist and all five are lit. This
    // second cut adds no log line, as the count below shows.
    SendShields(7, 2'000'000'000);
    EXPECT_EQ(bar->shields.size(), 5u);
    EXPECT_EQ(bar->PaintedShields(), 5) << "lit up to the icons shown";
    std::size_t lines = 0;
    for (const auto& entry : log.entries) lines += entry.message.find("[ShieldsBar] [RepaintShieldsAmount] ShieldsMax") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u);
    SendShields(2, 4);
    Step();
    EXPECT_EQ(bar->shields.size(), 4u) << "back below the cut, the maximum is followed again";
}

TEST_F(ShieldsBarTest, OneIconSitsInTheMiddleAndNoneGivesTheBarsPosition) {
    SendShields(1, 1);
    MakeBar();
    // A single icon has no gaps to spread over; it goes to the middle of the template's -30 to 30.
    EXPECT_EQ(IconsX(), (std::vector<float>{0}));
    EXPECT_EQ(ShownBack(), 1);
    root->GetTransform().localPosition = {100, 50, 0};
    // Index 7 is cut to icon 0, which sits at x = 0 under a root at x = 100.
    EXPECT_FLOAT_EQ(bar->GetGlobalPos(7).x, 100.0F) << "clamped to the one icon";

    Engine::Object::Destroy(root);
    Step();
    // Without icons there is nothing to clamp to, so GetGlobalPos answers with the position of the
    // bar itself.
    MakeBar(false);
    root->GetTransform().localPosition = {40, 20, 0};
    EXPECT_EQ(bar->GetGlobalPos(0), (Engine::Vector3{40, 20, 0}));
}

TEST_F(ShieldsBarTest, CounterRequestsApplyAtOnceAndNeverPaintBelowZero) {
    SendShields(1, 3);
    MakeBar();
    effects.BlockBars();
    SendShields(3, 3);
    EXPECT_EQ(bar->PaintedShields(), 1) << "held while blocked";
    // Requests work while the bar is blocked and add to the painted number, 1 + 1 = 2, not to the
    // server's 3.
    effects.AnimateCounter(ItemType::shield, 1, 5.0F);
    EXPECT_EQ(bar->PaintedShields(), 2) << "the time is not used";
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
    // 2 - 5 would be -3; the painted number stops at 0, and the negative time has no effect.
    effects.AnimateCounter(ItemType::shield, -5, -1);
    EXPECT_EQ(bar->PaintedShields(), 0);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    effects.UnblockBars();
    EXPECT_EQ(bar->PaintedShields(), 3);
}

// Builds a BanditEnergyBar, which receives the energy data, over an EnergyBarView, which draws the
// text, the fill and one of two lines: the timer or the caption.
class EnergyBarTest : public HudTest {
protected:
    void MakeBar() {
        auto* root = Engine::GameObject::Create("EnergyBar");
        root->SetActive(false);
        view = root->AddComponent<EnergyBarView>();
        view->text = Engine::GameObject::Create("Text", root)->AddComponent<Engine::RichTextLabel>();
        fill = Engine::GameObject::Create("Fill", root)->AddComponent<Engine::Image>();
        view->bar = fill;
        timer = Engine::GameObject::Create("Timer", root)->AddComponent<TextFormatEntity>();
        caption = Engine::GameObject::Create("Caption", root)->AddComponent<TextFormatEntity>();
        view->timer = timer;
        view->textInfo = caption;
        bar = root->AddComponent<BanditEnergyBar>();
        bar->view = view;
        root->SetActive(true);
    }
    [[nodiscard]] std::string Text() const { return view->text.Get()->Text(); }

    EnergyBarView* view = nullptr;
    BanditEnergyBar* bar = nullptr;
    Engine::Image* fill = nullptr;
    TextFormatEntity* timer = nullptr;
    TextFormatEntity* caption = nullptr;
};

TEST_F(EnergyBarTest, CaptionsForAFullAnOverfullAndARegeneratingBar) {
    struct Case {
        std::int32_t energy, atOnce;
        const char* text;
        float fill;
        bool timerShown;
        const char* line;
        const char* count;
    };
    // At or above the maximum the caption is shown and the text stays at 30/30, with the surplus
    // in its count: 35 - 30 = 5. Below it the timer is shown; 12 / 30 fills 0.4, and a
    // regeneration of more than one at once picks the `_mult` line.
    const Case cases[] = {
        {30, 1, "30/30", 1.0F, false, "ui.bandit.energy_full_caption", ""},
        {35, 1, "30/30", 1.0F, false, "ui.bandit.energy_full_caption_overfill", "5"},
        {12, 5, "12/30", 0.4F, true, "ui.bandit.energy_full_timer_mult", "5"},
        {6, 1, "6/30", 0.2F, true, "ui.bandit.energy_full_timer", "1"},
    };
    // The bar wakes with 1 of 30, a value no case uses, so the first case is a change too.
    SendEnergy(1, 30);
    MakeBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        SendEnergy(c.energy, 30, c.atOnce);
        EXPECT_EQ(Text(), c.text);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.fill);
        EXPECT_EQ(timer->GetGameObject().ActiveSelf(), c.timerShown);
        EXPECT_EQ(caption->GetGameObject().ActiveSelf(), !c.timerShown);
        // Only the visible line is read; the hidden one may keep texts of an earlier case.
        const TextFormatEntity& line = c.timerShown ? *timer : *caption;
        EXPECT_EQ(ItemText(line, "text"), c.line);
        EXPECT_EQ(ItemText(line, "count"), c.count);
        if (c.timerShown) {
            EXPECT_EQ(ItemText(line, "time"), "EnergyRegeneration");
        }
    }
    EXPECT_TRUE(Logged("BanditEnergyBar SyncIfAllowed   SetCount12  SetTotalCount 30"));
}

TEST_F(EnergyBarTest, AMaximumOfZeroDrawsAnEmptyBar) {
    SendEnergy(0, 0);
    MakeBar();
    // The maximum is already 0, so going through 1 makes the next call a real change. 0 of 0 must
    // give an empty fill, not the result of a division by zero.
    view->SetTotalCount(1);
    view->SetTotalCount(0);
    EXPECT_EQ(Text(), "0/0");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0F);
}

TEST_F(EnergyBarTest, ARegenerationDuringACountRaisesItsTarget) {
    SendEnergy(10, 30);
    MakeBar();
    effects.AnimateCounter(ItemType::energy, 4, 1.0F);
    // The log gives the target, 10 + 4 = 14, followed by the amount added.
    EXPECT_TRUE(Logged("BanditEnergyBar OnAnimateCounter   animTime1  AnimateCount to 14+4"));
    Step(0.5);
    EXPECT_NEAR(view->CurrentCount(), 12.0, 1e-3);
    // The regeneration notification of the server.
    data.evEnegyAddedByTimeout.Invoke(5);
    // The five regenerated units go on top of the running target, 14 + 5 = 19. The end time stays
    // the same: the remaining half second reaches 19.
    EXPECT_EQ(view->NewCount(), 19);
    Step(0.5);
    EXPECT_EQ(view->CurrentCount(), 19.0);
    EXPECT_EQ(Text(), "19/30");

    // Idle, a regeneration counts with the default time.
    data.evEnegyAddedByTimeout.Invoke(1);
    EXPECT_TRUE(view->IsAnimating());
    // The default time is one second: 19 + 1 is reached in full here.
    Step(1.0);
    EXPECT_EQ(Text(), "20/30");
}

}  // namespace
}  // namespace VarkoTest
