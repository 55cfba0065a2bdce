// The cards wheel's window frame by frame over its code-built template: which way to spin is
// offered, the sector icons' sizes, a win's price on the HUD bar, the strip and the collect.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "minigames/cardswheel/templates/CardsWheelTemplates.h"
#include "minigames/cardswheel/view/CardsWheelButton.h"
#include "minigames/cardswheel/view/CardsWheelMinigame.h"
#include "minigames/cardswheel/view/CardsWheelRewardView.h"
#include "minigames/cardswheel/view/CardsWheelRouletteSectorView.h"
#include "minigames/cardswheel/view/CardsWheelRouletteView.h"
#include "minigames/varkowheel/templates/WheelTemplateParts.h"
#include "tests/minigames/WheelScreenFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "widgets/items/ItemOrBonusView.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::NotificationType;
using Varko::CardsWheel::CardsWheelMinigame;

constexpr std::int32_t kCardsId = 11;
constexpr const char* kPath = "Assets/Test/CardsWheel";

// The type sits above bit 18 and the amount below, so the amount must stay within 0 to 262143 or
// it changes the type.
std::int32_t Packed(BrisenKovald::Enums::ItemType type, std::int32_t count) { return (static_cast<std::int32_t>(type) << 18) | count; }

class CardsWheelWindowTest : public WheelScreenTest {
protected:
    CardsWheelWindowTest() {
        Start({TypeDescriptor(ItemType::cardsWheel, ItemClass::cardsWheel)});
        // The builder has to be registered under the path before Open instantiates it.
        Engine::Templates::Register(kPath, &Varko::CardsWheel::Templates::CardsWheelTemplates::BuildWindow);
        effects.evSetCounter().Subscribe([this](ItemType type, std::int64_t delta, float) { counted.emplace_back(type, delta); });
    }

    /// The wheel: 100, 300, 200 coins and three cards sectors; a spin costs `price`.
    void SendCards(bool free, std::int32_t adverts, std::int32_t price = Packed(ItemType::diamonds, 3)) {
        // Sectors 0 to 2 are the coins and 3 to 5 the cards. Tests name sectors by these indexes,
        // so reordering the list breaks their wins and their icon sizes.
        Send([&](ItemList& list) {
            auto& record = Record(list, kCardsId, ItemType::cardsWheel);
            record.set_bit(free);
            record.set_num1(price);
            record.set_num2(adverts);
            for (const std::int32_t sector : {Packed(ItemType::coins, 100), Packed(ItemType::coins, 300), Packed(ItemType::coins, 200),
                                              Packed(ItemType::cards, 5), Packed(ItemType::cards, 10), Packed(ItemType::cards, 5)}) {
                record.add_nums(sector);
            }
        });
    }
    // Sends just the win's notification. Sector and reward are independent here, so the caller has
    // to pair them: sector 1 goes with 300 coins, sector 3 with 5 cards.
    void Win(std::int32_t sector, std::int32_t reward) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(NotificationType::CardsWheel));
            n->set_arg1(sector);
            n->set_item(reward);
        });
    }
    // Runs two frames before handing the window back. The scene keeps ownership, so the reference
    // is dead once the window has closed; a test that closes it should hold an Engine::Ref.
    CardsWheelMinigame& Open() {
        auto* window = Engine::Templates::Instantiate(kPath)->GetComponent<CardsWheelMinigame>();
        Frames(2);
        return *window;
    }
    // The window mixes engine buttons with the wheel's own kind; the two overloads let tests ask
    // either whether it can be pressed.
    static bool On(const Engine::Ref<Engine::Button>& button) { return button->Interactable(); }
    static bool On(const Engine::Ref<Varko::CardsWheel::View::CardsWheelButton>& button) { return button->Enabled(); }
    /// The spin's rotation, win and strip.
    void PlayOut() { Wait(0.3 + Varko::VarkoWheel::Templates::WheelTemplateParts::SlowdownSeconds + 0.6 + 0.3 + 0.3); }

    // One entry per counter event, in order, with a negative delta for what leaves a bar. The
    // event's float is dropped.
    std::vector<std::tuple<ItemType, std::int64_t>> counted;
};

TEST_F(CardsWheelWindowTest, OneWayToSpinIsOfferedAtATime) {
    struct Case {
        bool free;
        std::int32_t adverts;
        bool freeSpin, advert, spin;
        const char* label;
    };
    const Case cases[] = {
        {true, 2, true, false, false, "2"},   // a free spin beats the adverts
        {false, 1, false, true, false, ""},   // one advert left: no number
        {false, 2, false, true, false, "2"},
        {false, 0, false, false, true, ""},   // the paid spin last
    };
    // Opened before any wheel is sent, and kept open through the cases, so this also checks that a
    // shown window follows updates in both directions, buttons going off as well as on.
    CardsWheelMinigame& window = Open();
    for (const Case& c : cases) {
        SendCards(c.free, c.adverts);
        // Names the failing case by its inputs; the flag prints as a digit, so the first case
        // reads "1 2".
        SCOPED_TRACE(std::to_string(c.free) + " " + std::to_string(c.adverts));
        EXPECT_EQ(On(window.freeSpinButton), c.freeSpin);
        EXPECT_EQ(On(window.watchAdButton), c.advert);
        // The panel's button goes with the advert, not with the paid spin.
        EXPECT_EQ(On(window.spinPanelButton), c.advert);
        EXPECT_EQ(On(window.spinButton), c.spin);
        EXPECT_EQ(window.advLabel->Text(), c.label);
        EXPECT_TRUE(On(window.closeButton));
        EXPECT_FALSE(On(window.collectButton));
    }
}

// The window is seen once it shows; its info stands over the wheel until the first win, whose
// prizes' title then takes its place.
TEST_F(CardsWheelWindowTest, TheInfoGivesWayToThePrizesTitleWithTheFirstWin) {
    SendCards(true, 0);
    CardsWheelMinigame& window = Open();
    Frames(10);
    Engine::GameObject& root = window.GetGameObject();
    EXPECT_TRUE(GroupShown(&root));
    EXPECT_TRUE(GroupShown(&window.rouletteView->GetGameObject()));
    EXPECT_TRUE(GroupShown(&window.infoLabel->GetGameObject()));
    EXPECT_TRUE(GroupHidden(&window.rewardTitle->GetGameObject()));
    // The handlers are called directly, so these tests cover what a press does and not how input
    // reaches the button.
    window.OnButtonFreeSpin();
    Win(3, Packed(ItemType::cards, 5));
    PlayOut();
    Frames(2);
    EXPECT_TRUE(GroupHidden(&window.infoLabel->GetGameObject()));
    EXPECT_TRUE(GroupShown(&window.rewardTitle->GetGameObject()));
}

TEST_F(CardsWheelWindowTest, SectorIconsGrowWithTheirAmount) {
    SendCards(true, 0);
    CardsWheelMinigame& window = Open();
    Frame();
    // Reads the scale of the icon's container alone, so a scale on the sector or the wheel above
    // it does not enter the result.
    const auto scale = [&](std::size_t i) {
        auto* sector = window.rouletteView->sectors[i].Get();
        return sector->itemOrBonusView->Container()->GetTransform().localScale.x;
    };
    EXPECT_FLOAT_EQ(scale(0), 0.5F) << "100 coins: the smallest";
    EXPECT_FLOAT_EQ(scale(1), 1.0F) << "300 coins: the largest";
    // The expected scales fit 0.5 + size / 2: 200 coins lies halfway between 100 and 300, so its
    // size is 0.5 and its scale 0.75. The smallest prize thus stays at half scale instead of
    // vanishing.
    EXPECT_FLOAT_EQ(scale(2), 0.75F);
}

TEST_F(CardsWheelWindowTest, APaidWinShowsItsPriceLeavingTheBarAndWaitsForTheCollect) {
    // With no free spin and no adverts, the paid spin is the one on offer.
    SendCards(false, 0);
    CardsWheelMinigame& window = Open();
    window.OnButtonSpin();
    EXPECT_EQ(SentActions().back(), (SentAction{kCardsId, static_cast<std::int32_t>(ActionChoice::BuyAndActivate), 0}));
    Win(1, Packed(ItemType::coins, 300));
    // The price is counted when the win arrives, before the wheel has played out. A single entry
    // also shows that the 300 coins won have not been counted yet.
    ASSERT_EQ(counted.size(), 1U);
    EXPECT_EQ(counted[0], std::make_tuple(ItemType::diamonds, std::int64_t{-3})) << "the price leaves the diamonds bar";
    EXPECT_TRUE(window.IsBusy());
    PlayOut();
    EXPECT_FALSE(window.IsBusy());
    ASSERT_EQ(window.rewardView->Reward().size(), 1U);
    EXPECT_TRUE(On(window.collectButton));
    EXPECT_FALSE(On(window.spinButton)) << "no spin until the collect";
    EXPECT_FALSE(On(window.closeButton));
    // A Ref turns null when its window is destroyed, where a plain pointer would dangle. It lets
    // the test tell a refused close from a real one.
    Engine::Ref<CardsWheelMinigame> alive(&window);
    window.OnButtonClose();
    // Gives a close time to finish, since a check right after the call could pass merely because
    // the window had not gone yet.
    Wait(1.0);
    // An assertion and not an expectation: on failure the test returns here, before the lines
    // below use a destroyed window.
    ASSERT_NE(alive.Get(), nullptr) << "closing is refused while a reward waits";
    EXPECT_TRUE(effects.BarUpdateBlocked()) << "the bars wait for the flight";

    // Collecting starts the flight. The strip empties, the bars are released and spinning is
    // offered again once it is over, hence the wait before the checks.
    window.OnButtonCollect();
    Wait(1.0);
    EXPECT_TRUE(window.rewardView->Reward().empty()) << "the flight empties the strip";
    EXPECT_FALSE(effects.BarUpdateBlocked());
    EXPECT_TRUE(On(window.spinButton));

    // A free spin takes nothing from a bar.
    SendCards(true, 0);
    window.OnButtonFreeSpin();
    Win(3, Packed(ItemType::cards, 5));
    // Still the one entry left by the paid spin.
    EXPECT_EQ(counted.size(), 1U);
    PlayOut();
    window.OnButtonCollect();
    Wait(1.0);
    // The same call that was refused above works now, because the second reward has been
    // collected.
    window.OnButtonClose();
    Wait(1.0);
    EXPECT_EQ(alive.Get(), nullptr) << "nothing waits: the window closes";
}

TEST_F(CardsWheelWindowTest, AnAdvertThatNeverStartedSendsNothingAndGivesTheButtonsBack) {
    SendCards(false, 2);
    CardsWheelMinigame& window = Open();
    // Compared as a count taken just before the press, so actions sent while starting up or
    // opening do not matter.
    const std::size_t before = SentActions().size();
    window.OnWatchAd();  // no advert service here: nothing was shown
    EXPECT_EQ(SentActions().size(), before);
    EXPECT_TRUE(On(window.watchAdButton));
}

TEST_F(CardsWheelWindowTest, AWinTheWheelCannotPlaceEndsTheSpin) {
    SendCards(true, 0);
    CardsWheelMinigame& window = Open();
    window.OnButtonFreeSpin();
    // The wheel has sectors 0 to 5. The model passes on indexes outside its list, so it is the
    // view that must end the spin; the wait is as long as for an ordinary win.
    Win(42, Packed(ItemType::coins, 100));
    PlayOut();
    EXPECT_FALSE(window.IsBusy()) << "the selector halts instead of turning for ever";
}

}  // namespace
}  // namespace VarkoTest
