// The defended-location window: its slots and prices, the advert control and its count-down, the
// upgrade lots and the slide back, and the taking of the reward with its flight and counters.

#include <gtest/gtest.h>

#include "assets/text/StringUtil.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItemList.h"
#include "locations/map/rewards/DefendedLocationBonusInfo.h"
#include "widgets/items/ItemOrBonusView.h"

#include "tests/locations/map/RewardsFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "engine/ui/Button.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Server::ItemOrBonus;
using Varko::Core::CounterID;
using Varko::Locations::DefendedLocationBonusInfo;

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int32_t kHarbour = 100;  // the location item of location 0

class DefendedTest : public RewardsTest {
protected:
    // The state of one town as the server would send it. A test names the fields it cares about;
    // the defaults are a town still waiting, with one of three bonus slots bought and upgrades
    // left to buy.
    struct Town {
        std::int64_t leftMs = 50 * kMinuteMs;
        bool reward = false;
        std::int32_t bonuses = 1;
        std::int32_t bonusesMax = 3;
        std::int32_t gradeTime = 0;
        bool periodNext = true;
        bool rewardNext = true;
    };

    // Builds the whole location item and sends it. Calling it again replaces the state, which is
    // how a test plays the server's answer to a purchase.
    void Put(const Town& town) {
        auto list = List();
        LocItems::Item& item = Location(*list, 0, {.claim = town.reward, .active = true});
        item.set_bit(true);
        // The item stores the moment the wait ends, not the time left, so leftMs is added to the
        // game time.
        NamedLong(item, "timeTo", kGameTimeMs + town.leftMs);
        NamedLong(item, "duration", 60 * kMinuteMs);
        NamedLong(item, "period", 60 * kMinuteMs);
        // A finished upgrade is expressed by leaving the value out, not by sending zero;
        // rewardNext works the same way.
        if (town.periodNext) NamedLong(item, "periodNext", 45 * kMinuteMs);
        Named(item, "periodCostType", static_cast<std::int32_t>(ItemType::diamonds));
        // The timer upgrade costs 20 diamonds. No price is sent for a bonus slot, which is why the
        // window shows that one as free.
        Named(item, "periodCostNum", 20);
        Named(item, "gradeTime", town.gradeTime);
        Named(item, "reward", Packed(ItemType::coins, 50));
        if (town.rewardNext) Named(item, "rewardNext", Packed(ItemType::coins, 80));
        Named(item, "bonuses", town.bonuses);
        Named(item, "bonusesMax", town.bonusesMax);
        // One advert skips an hour. With 50 minutes left it covers the wait, with 61 it does not.
        NamedLong(item, "skipPeriod", 60 * kMinuteMs);
        Send(list);
    }

    // Shows the window for location 0, looks it up after Bump and lets its opening settle, so
    // tests start from a window at rest.
    DefendedLocationBonusInfo& Open(std::function<void()> onEnter = {}) {
        DefendedLocationBonusInfo::Show(factory, 0, std::move(onEnter));
        Bump();
        DefendedLocationBonusInfo* window = Find<DefendedLocationBonusInfo>();
        EXPECT_NE(window, nullptr);
        Settle();
        return *window;
    }

    // Looks at the node's own active flag and not at its parents; a missing node counts as not
    // shown.
    static bool Shown(const Engine::Ref<Engine::GameObject>& node) { return node.Get() != nullptr && node->ActiveSelf(); }

    // Counts the actions sent for the harbour item with this choice. The list covers the whole
    // test, so a second action of the same kind gives 2.
    [[nodiscard]] std::size_t Sent(ActionChoice choice) {
        std::size_t n = 0;
        for (const auto& [item, sent] : SentActions()) n += item == kHarbour && sent == static_cast<std::int32_t>(choice) ? 1 : 0;
        return n;
    }

    // Sends the server's notification of the paid reward: 50 coins as the main part, with the
    // extras as packed items in the order given.
    void PayReward(std::vector<std::int32_t> extras) {
        auto list = List();
        auto& notify = Notify(*list, NotificationType::LocationDefenceBonus);
        notify.set_item(static_cast<std::int32_t>(ItemType::coins));
        notify.set_arg1(0);
        notify.set_arg2(50);
        for (const std::int32_t extra : extras) notify.add_args(extra);
        Send(list);
    }

    /// The raw text the window gave the label.
    static std::string Text(const Engine::Ref<Varko::Framework::TextFormatEntity>& label) { return label->GetFormatItems().Get(0).ToString(); }
};

// Uses the default town to check the three slot states and both ways of showing a price.
TEST_F(DefendedTest, TheSlotsShowWhatIsUnlockedAndNextAndAnEmptyPriceShowsFree) {
    Put({});
    DefendedLocationBonusInfo& window = Open();
    Frame(0.001);
    // With one bonus of three, the first slot is owned, the second can be bought next and the
    // third stays locked until then.
    EXPECT_TRUE(InState(window.addBonuses[0]->GetGameObject(), "Bonus"));
    EXPECT_TRUE(InState(window.addBonuses[1]->GetGameObject(), "CanUpgrade"));
    EXPECT_TRUE(InState(window.addBonuses[2]->GetGameObject(), "Locked"));
    EXPECT_EQ(window.baseBonus->ItemOrBonus()->ItemType(), ItemType::coins);
    EXPECT_EQ(window.baseUpgradeNext->ItemOrBonus()->ItemCount(), 80 * 1000) << "coins count in thousands";
    EXPECT_EQ(window.timerUpgradePrice->ItemOrBonus()->ItemType(), ItemType::diamonds);
    // The second child is the free label, which must stay off where there is a price.
    EXPECT_FALSE(window.timerUpgradePrice->GetGameObject().Child(1)->ActiveSelf());
    EXPECT_EQ(window.bonusSlotPrice->ItemOrBonus(), nullptr) << "no price for the slot";
    EXPECT_TRUE(window.bonusSlotPrice->GetGameObject().Child(1)->ActiveSelf()) << "its \"free\"";
    // The window counts itself among the open ones and holds one block on the bars; the closing
    // tests check that both return to 0.
    EXPECT_EQ(context.counters.GetValue(CounterID::NumLocationUpgradeWindows), 1);
    EXPECT_EQ(rewards.effects.BarBlockCounter(), 1);
}

// The advert button follows the time left, unless a reward waits, in which case the window leaves
// the button alone.
TEST_F(DefendedTest, TheAdvertShowsWhileOneSkipCoversTheWaitAndStaysAsItWasWithARewardWaiting) {
    struct Case {
        std::int64_t leftMs;
        bool reward;
        bool before;
        bool shown;
    };
    // The state before is picked so that a wrong result would show. Without a reward it is the
    // opposite of what is expected; with one it is the opposite of what the time alone would give.
    for (const Case c : {Case{50 * kMinuteMs, false, false, true}, Case{61 * kMinuteMs, false, true, false},
                         Case{50 * kMinuteMs, true, false, false}, Case{61 * kMinuteMs, true, true, true}}) {
        SCOPED_TRACE(c.leftMs / kMinuteMs);
        Put({.leftMs = c.leftMs, .reward = c.reward});
        DefendedLocationBonusInfo& window = Open();
        // Set by hand after opening, so the next Frame either changes it or leaves it.
        window.adsButton->SetActive(c.before);
        Frame(0.1);
        EXPECT_EQ(Shown(window.adsButton), c.shown);
        // Removes the window at once, so the search in the next pass finds the new one.
        Engine::Object::DestroyImmediate(&window.GetGameObject());
    }
}

// Follows an advert from the click to the end of the count-down, then repeats it with the window
// gone before the answer.
TEST_F(DefendedTest, AWatchedAdvertSkipsTheWaitAndTheTimerCountsDownOverNineTenthsOfASecond) {
    Put({.leftMs = 90'000});
    DefendedLocationBonusInfo& window = Open();
    window.OnAdsClick();
    ASSERT_EQ(rewards.videos.size(), 1U);
    EXPECT_EQ(rewards.videos[0], Varko::Ads::RewardVideoPlacement::LocationRewardSpeedup);
    // Read before the answer, because it is the value the count-down has to start from.
    const std::int64_t left = window.TimeLeftMs();
    rewards.video(true);
    EXPECT_EQ(Sent(ActionChoice::Default), 1U) << "the skip";
    EXPECT_TRUE(window.RewardOpeningAnim());
    // A back press during the animation must be ignored, or the window would close in the middle
    // of the count-down.
    window.OnBackClick();
    EXPECT_NE(Find<DefendedLocationBonusInfo>(), nullptr) << "the controls wait for the count-down";
    // The texts are checked about 0.3, 0.75 and 1.25 seconds after the answer. A count-down of 0.9
    // seconds that starts near 0.3 ends near 1.2, so the second check is inside it and the third
    // past its end.
    Frame(0.3);
    Frame(0.001);
    EXPECT_EQ(Text(window.locationTimer), Varko::Util::StringUtil::Format(left)) << "from the time left";
    Frame(0.45);
    EXPECT_NE(Text(window.locationTimer), "00:00:00");
    Frame(0.5);
    EXPECT_EQ(Text(window.locationTimer), "00:00:00");
    // Another 1.3 seconds lets the rest of the opening animation finish, after which the controls
    // work again.
    Frame(0.1, 13);
    EXPECT_FALSE(window.RewardOpeningAnim());
    EXPECT_TRUE(GroupHidden(&window.locationTimer->GetGameObject())) << "the wait is over: the timer hides";

    // The answer of an advert that comes after the window went still skips, and says so.
    window.OnAdsClick();
    Engine::Object::DestroyImmediate(&window.GetGameObject());
    // The callback outlives the window and must not rely on it. The skip still goes out, bringing
    // the count to 2, because the advert was watched.
    rewards.video(true);
    EXPECT_EQ(Sent(ActionChoice::Default), 2U);
    EXPECT_TRUE(Logged("[DefendedLocationBonusInfo] [ConfirmAdvWasShown] but disconnected or crashed "));
}

// Walks through a visit to the upgrade side: the slide in, a purchase, the server's answer and the
// slide back.
TEST_F(DefendedTest, APurchasePlaysItsLotOnlyAndTheWindowSlidesBackWhenNothingIsLeftToBuy) {
    // All three slots are bought and there is no next reward, so the timer upgrade is the last
    // thing on sale.
    Put({.bonuses = 3, .rewardNext = false});
    DefendedLocationBonusInfo& window = Open();
    window.OnUpdateClick();
    // The slide takes under 0.3 seconds, and a panel at x = 0 is the one in view.
    Frame(0.1, 3);
    EXPECT_FALSE(window.IsLeftPartShowed());
    EXPECT_FLOAT_EQ(window.rightWindow->GetTransform().localPosition.x, 0.0F);
    EXPECT_TRUE(window.lotBaseRewardUpgrade->GetBool("hide")) << "no next reward";
    EXPECT_TRUE(window.lotAdditionalBonus->GetBool("hide")) << "every slot bought";
    EXPECT_FALSE(window.lotTimerUpgrade->GetBool("hide"));
    // A hidden lot is not seen and its buy button takes no press.
    EXPECT_TRUE(GroupHidden(&window.lotBaseRewardUpgrade->GetGameObject()));
    EXPECT_FALSE(window.lotBaseRewardUpgrade->GetGameObject().Find("ButtonBuy")->GetComponent<Engine::Button>()->IsInteractable());
    EXPECT_TRUE(GroupHidden(&window.lotAdditionalBonus->GetGameObject()));
    EXPECT_TRUE(GroupShown(&window.lotTimerUpgrade->GetGameObject()));

    window.OnTimeSpeedupClick();
    EXPECT_EQ(Sent(ActionChoice::BuyAndActivate), 1U);
    // The answer differs from the first state in gradeTime alone, going from 0 to 1. That change
    // tells the window which lot was bought.
    Put({.bonuses = 3, .gradeTime = 1, .rewardNext = false});
    Frame(0.001);
    EXPECT_TRUE(InState(window.lotTimerUpgrade->GetGameObject(), "BuyEffect"));
    EXPECT_FALSE(InState(window.lotBaseRewardUpgrade->GetGameObject(), "BuyEffect"));
    // Hidden although the item still carries a next period: the raised gradeTime is enough.
    EXPECT_TRUE(window.lotTimerUpgrade->GetBool("hide"));
    EXPECT_FALSE(window.IsLeftPartShowed()) << "until the purchase animation ends";
    // After 0.6 seconds the purchase animation and the slide back are both over.
    Frame(0.1, 6);
    EXPECT_TRUE(window.IsLeftPartShowed());
    EXPECT_FLOAT_EQ(window.leftWindow->GetTransform().localPosition.x, 0.0F);
    EXPECT_FALSE(window.lotTimerUpgrade->GetBool("hide")) << "every lot shows again on the next visit";
    Frame(0.001);
    EXPECT_TRUE(GroupShown(&window.lotTimerUpgrade->GetGameObject()));
}

// Follows a reward from the tap through the server's payment to the counters and the closing of
// the window.
TEST_F(DefendedTest, TakingFliesTheMainPartAndTheExtrasThatHaveASlotAndCountsTheirItems) {
    std::vector<std::pair<ItemType, std::int64_t>> counted;
    rewards.effects.evSetCounter().Subscribe([&](ItemType type, std::int64_t amount, float) { counted.emplace_back(type, amount); });
    Put({.reward = true});
    DefendedLocationBonusInfo& window = Open();
    // With a reward waiting, a back press collects it instead of closing the window.
    window.OnBackClick();
    EXPECT_EQ(Sent(ActionChoice::Collect), 1U);
    EXPECT_TRUE(Shown(window.rewardTakeButton));
    // Five extras meet three slots. The first three are shown and counted; the cards and the
    // second diamonds have no slot.
    PayReward({Packed(ItemType::energy, 5), Packed(ItemType::diamonds, 2), Packed(ItemType::energy, 7), Packed(ItemType::cards, 1),
               Packed(ItemType::diamonds, 9)});
    Frame(0.1);
    EXPECT_EQ(window.addBonuses[2]->ItemOrBonus()->ItemType(), ItemType::energy) << "three of five shown";
    // One second has passed since the payment, and the flight has not yet reached a counter.
    Frame(0.1, 9);
    EXPECT_TRUE(counted.empty()) << "the extras are shown for a second first";
    Frame(0.1, 5);
    // The main part comes first, as 50 * 1000 coins, then the extras in slot order. The two energy
    // extras stay separate and are not added up to 12.
    EXPECT_EQ(counted, (std::vector<std::pair<ItemType, std::int64_t>>{
                           {ItemType::coins, 50 * 1000}, {ItemType::energy, 5}, {ItemType::diamonds, 2}, {ItemType::energy, 7}}));
    Settle();
    EXPECT_EQ(Find<DefendedLocationBonusInfo>(), nullptr);
    EXPECT_EQ(rewards.effects.BarBlockCounter(), 0);
    EXPECT_EQ(context.counters.GetValue(CounterID::NumLocationUpgradeWindows), 0);
}

// Covers a payment that does not arrive: the window must not hold the bars for good.
TEST_F(DefendedTest, WithoutThePaidRewardWithinThreeSecondsTheWindowGoesAndReleasesTheBars) {
    Put({.reward = true});
    Open().OnBackClick();
    // The frames reach 2.5 seconds and then 3.5, either side of the limit of three.
    Frame(0.5, 5);
    EXPECT_NE(Find<DefendedLocationBonusInfo>(), nullptr);
    Frame(0.5, 2);
    EXPECT_EQ(Find<DefendedLocationBonusInfo>(), nullptr);
    EXPECT_EQ(rewards.effects.BarBlockCounter(), 0);
    EXPECT_EQ(context.counters.GetValue(CounterID::NumLocationUpgradeWindows), 0);
    // Giving up after the wait is a normal way out, so nothing is logged for it.
    EXPECT_EQ(LoggedStartingWith("[DefendedLocationBonusInfo]"), 0U);
}

TEST_F(DefendedTest, BackWithNothingToTakeTakesThePanelsAwayAtOnceAndCloses) {
    Put({});
    DefendedLocationBonusInfo& window = Open();
    // Refs to the panels are taken while the window is open, so they can be checked during its
    // hide without going through the window.
    const Engine::Ref<Engine::GameObject> left = window.leftWindow;
    const Engine::Ref<Engine::GameObject> right = window.rightWindow;
    EXPECT_TRUE(GroupShown(left.Get()));
    EXPECT_TRUE(GroupShown(right.Get()));
    window.OnBackClick();
    Frame(0.001);
    ASSERT_NE(Find<DefendedLocationBonusInfo>(), nullptr) << "its hide still runs";
    // Neither panel is seen or takes a press while the window hides.
    EXPECT_TRUE(GroupHidden(left.Get()));
    EXPECT_TRUE(GroupHidden(right.Get()));
    // One second is enough for the hide to finish and the window to go.
    Frame(0.1, 10);
    EXPECT_EQ(Find<DefendedLocationBonusInfo>(), nullptr);
    EXPECT_EQ(Sent(ActionChoice::Collect), 0U) << "nothing waited";
}

// The first half checks that a double press enters the location once; the second opens the window
// for a location that has been removed.
TEST_F(DefendedTest, SeeLocationEntersOnceAndWithoutALocationTheWindowGoesAtItsStart) {
    Put({});
    int entered = 0;
    DefendedLocationBonusInfo& window = Open([&] { ++entered; });
    window.OnSeeLocationClick();
    window.OnSeeLocationClick();
    EXPECT_EQ(entered, 1);
    window.OnDiamondShopButtonClick();
    EXPECT_EQ(shopWindows.pages, (std::vector<Varko::Features::ShopPageType>{Varko::Features::ShopPageType::Diamonds}));

    // With the location item gone, the window finds nothing to show when it starts, so it logs the
    // location number and closes itself.
    Remove(kHarbour);
    Settle();
    DefendedLocationBonusInfo::Show(factory, 0, {});
    Bump();
    Settle();
    EXPECT_EQ(Find<DefendedLocationBonusInfo>(), nullptr);
    EXPECT_TRUE(Logged("[DefendedLocationBonusInfo] [Start] No location aspect 0"));
}

}  // namespace
}  // namespace VarkoTest
