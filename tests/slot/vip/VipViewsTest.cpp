/*
 * Puts the VIP offer, the prolong window, the collect-all button and the VIP switch through a fake
 * shop, configuration and VIP state, then reads back what the views show. The tests set up state
 * first, open or build the view next, and step frames where a window or badge needs them. Later
 * changes reach a view through an event or an explicit validate or update call, and the tests
 * depend on which one it is.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/scene/SceneManager.h"
#include "slot/vip/VipActivator.h"
#include "slot/vip/VipPopUps.h"
#include "slot/vip/VipOfferWindow.h"
#include "slot/vip/VipTakeRewardsButton.h"
#include "slot/vip/VipWindowBuy.h"
#include "tests/slot/vip/VipFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using Varko::Bonuses::VipOfferWindow;
using Varko::Bonuses::VipPopUps;
using Varko::Framework::TextFormatEntity;

/// The text of the item `id` of the composed label; "-" when it has none.
std::string Item(const TextFormatEntity* label, const std::string& id) {
    // A missing label and a missing item both give "-", so comparing with "-" does not tell them
    // apart.
    if (label == nullptr) return "-";
    for (const auto& item : label->GetFormatItems()) {
        if (item.id == id) return item.ToString();
    }
    return "-";
}

class VipViewsTest : public VipTest {
protected:
    VipOfferWindow& OpenOffer() {
        VipPopUps::ShowVipOffer(factory, [this] { ++offerClosed; });
        Frame(3);
        auto* window = Find<VipOfferWindow>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }
    static std::string Title(const Engine::Ref<Engine::GameObject>& line) {
        Engine::GameObject* title = line.Get()->Find("Title");
        return Item(title->GetComponent<TextFormatEntity>(), "num");
    }

    int offerClosed = 0;
};

TEST_F(VipViewsTest, TheOfferShowsThePurchasesFeaturesNumbered) {
    // The first argument gives feature 1 the value 30, the second lists features 1 and 8 as the
    // purchase's; energy then goes from the base 20 to 30.
    Configure({{1, 30}}, {1, 8});
    vipContext.energyBase = 20;
    VipOfferWindow& window = OpenOffer();
    EXPECT_TRUE(Shown(window.EnergyNum));
    EXPECT_TRUE(Shown(window.CollectAll));
    EXPECT_FALSE(Shown(window.EnergyTime));
    EXPECT_FALSE(Shown(window.ShieldsNum));
    EXPECT_FALSE(Shown(window.ActionAd));
    EXPECT_EQ(Title(window.EnergyNum), "1");
    EXPECT_EQ(Title(window.CollectAll), "2");
    EXPECT_EQ(window.energyWill.Get()->Text(), "30");
    EXPECT_EQ(window.energyBase.Get()->Text(), "20");
    EXPECT_EQ(std::count(events.begin(), events.end(), "offer_showed:VipOffer"), 1);
    EXPECT_TRUE(vipContext.effects.BarUpdateBlocked());

    // The hint hides the collect-all line; the titles are numbered again.
    vipContext.hints.insert("hideCollectAll");
    // The hint went straight into the set, so the window is told by hand to look again.
    window.ValidateVipState();
    EXPECT_FALSE(Shown(window.CollectAll));
    EXPECT_EQ(Title(window.EnergyNum), "1");
}

TEST_F(VipViewsTest, TheOfferShowsTheLotsPriceAndDaysWhileVipIsOff) {
    FakeLot lot;
    // The bonus counts in seconds: 30 * 86'400 = 2'592'000, which the label shows as 30 days.
    lot.bonuses.emplace_back(BrisenKovald::Enums::BonusType::Premium, 30 * 86'400, 1.0F);
    shop.Put("vip", lot);
    Configure({}, {1});
    VipOfferWindow& window = OpenOffer();
    EXPECT_EQ(Item(window.priceLabel.Get(), "price"), "$4.99");
    EXPECT_EQ(Item(window.totalTimeLabel.Get(), "days"), "30");
    EXPECT_EQ(Item(window.timerTextFormat.Get(), "timer"), "-");

    // The shop holds this very object, as the pointer check below confirms, so the new price is in
    // place before the catalogue event makes the open window read it again.
    lot.price = "$3.99";
    shop.catalogUpdate.Invoke();
    EXPECT_EQ(Item(window.priceLabel.Get(), "price"), "$3.99");

    window.BuyClick();
    ASSERT_EQ(shop.purchases.size(), 1u);
    EXPECT_EQ(shop.purchases[0].lot, &lot);
    EXPECT_TRUE(shop.purchases[0].withCascadeShowingGoods);
    // The click sets the status at once; the removal, the close callback and the released bar are
    // checked some frames later.
    EXPECT_EQ(window.CloseStatus(), Varko::Core::DialogCompleteState::OK);
    Frame(10);
    EXPECT_EQ(Find<VipOfferWindow>(), nullptr);
    EXPECT_EQ(offerClosed, 1);
    EXPECT_FALSE(vipContext.effects.BarUpdateBlocked());
}

TEST_F(VipViewsTest, WhileVipRunsTheOfferShowsItsFeaturesTimeLeftAndWholeDays) {
    FakeLot lot;
    shop.Put("vip", lot);
    Configure({{2, 5}}, {1});
    vipContext.shieldsBase = 3;
    // The mask 2 | 16 turns on shields and energy time. It decides the lines while VIP runs, so
    // feature 1 from the configuration stays hidden. The time left is a day plus 5 * 3'600'000 =
    // 18'000'000 ms, five hours that the day count drops.
    SendPremium(2 | 16, false, false, kDayMs + 5 * 3'600'000);
    VipOfferWindow& window = OpenOffer();
    EXPECT_TRUE(Shown(window.ShieldsNum));
    EXPECT_TRUE(Shown(window.EnergyTime));
    EXPECT_FALSE(Shown(window.EnergyNum));
    EXPECT_EQ(Title(window.ShieldsNum), "2");  // energy time comes first in the lines' order
    // The shield counts are separate objects per number: base 3 selects shieldsWas3 and the
    // configured 5 selects shieldsWill5.
    EXPECT_TRUE(Shown(window.shieldsWill5));
    EXPECT_FALSE(Shown(window.shieldsWill4));
    EXPECT_TRUE(Shown(window.shieldsWas3));
    EXPECT_EQ(Item(window.totalTimeLabel.Get(), "days"), "1");
    EXPECT_EQ(Item(window.timerTextFormat.Get(), "timer"), "TimerBonus_77");
    EXPECT_EQ(Item(window.priceLabel.Get(), "price"), "-");
}

TEST_F(VipViewsTest, TheProlongOfferWithoutALotRemovesItself) {
    VipPopUps::ShowVipOfferOver(factory);
    Frame(2);
    EXPECT_TRUE(Logged("[VipWindowBuy] [OnEnable] No shop lot"));
    EXPECT_EQ(Find<Varko::Bonuses::VipWindowBuy>(), nullptr);

    FakeLot lot;
    // With a lot and a configuration in place the same call keeps its window, and 7 * 86'400
    // seconds read as 7 days.
    lot.bonuses.emplace_back(BrisenKovald::Enums::BonusType::Premium, 7 * 86'400, 1.0F);
    shop.Put("vip", lot);
    Configure({}, {1});
    VipPopUps::ShowVipOfferOver(factory);
    Frame(2);
    auto* buy = Find<Varko::Bonuses::VipWindowBuy>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->priceLabel.Get()->Text(), "$4.99");
    EXPECT_EQ(Item(buy->totalTimeLabel.Get(), "days"), "7");
    buy->BuyClick();
    EXPECT_EQ(shop.purchases.size(), 1u);
    Frame(2);
    EXPECT_NE(Find<Varko::Bonuses::VipWindowBuy>(), nullptr);  // stays open
}

class CollectAllTest : public VipViewsTest {
protected:
    /// The button as the HUD builds it.
    Varko::Bonuses::VipTakeRewardsButton& MakeButton() {
        Engine::Templates::Register("Test/CollectAll", &Varko::Bonuses::VipPopUps::BuildCollectAllButton);
        return *Engine::Templates::Instantiate("Test/CollectAll")->GetComponent<Varko::Bonuses::VipTakeRewardsButton>();
    }
    /// The VIP badge, which says that a tap offers VIP.
    static const Engine::GameObject* Badge(const Varko::Bonuses::VipTakeRewardsButton& button) {
        return button.GetGameObject().Find("VipBadge");
    }
    static bool Interactable(const Varko::Bonuses::VipTakeRewardsButton& button) { return button.button.Get()->Interactable(); }
};

TEST_F(CollectAllTest, WithVipOffItNeedsALotGrantingCollectAll) {
    FakeLot lot;
    shop.Put("vip", lot);
    // Set before the button is built, so it starts out knowing of the rewards and the missing
    // feature 8 is what keeps it off.
    vipContext.locations.rewards = true;
    Configure({}, {1});  // no bit 8
    auto& button = MakeButton();
    EXPECT_TRUE(button.hasRewardsOnLocations);
    EXPECT_FALSE(Interactable(button));
    // Called directly, the handler runs although the button is not interactable, and must itself
    // refuse to queue an offer.
    button.OnClick();
    EXPECT_EQ(queue.Count(), 0u);
    Frame(1);
    EXPECT_TRUE(GroupShown(Badge(button))) << "VIP is off";

    Configure({}, {1, 8});
    EXPECT_FALSE(Interactable(button));  // the configuration is no VIP change
    button.ValidateState();
    EXPECT_TRUE(Interactable(button));
    // SetHint reaches the button without a ValidateState call, unlike the configuration change
    // above.
    vipContext.SetHint("hideCollectAll", true);
    EXPECT_FALSE(Interactable(button));
    vipContext.SetHint("hideCollectAll", false);
    EXPECT_TRUE(Interactable(button));

    // Off: a tap offers VIP.
    button.OnClick();
    EXPECT_EQ(queue.Count(), 1u);
    Frame(3);
    EXPECT_NE(Find<VipOfferWindow>(), nullptr);
    EXPECT_EQ(vipContext.locations.takeAll, 0);
}

TEST_F(CollectAllTest, WithVipOnItCollectsEveryLocation) {
    Configure({}, {});
    auto& button = MakeButton();
    EXPECT_FALSE(Interactable(button));  // no rewards waiting
    // Feature 8 is now running, yet the button stays off until a location has rewards: it needs
    // both.
    SendPremium(8);
    EXPECT_FALSE(Interactable(button));
    EXPECT_TRUE(button.animator.Get()->GetBool("VipActive"));
    Frame(1);
    EXPECT_TRUE(GroupHidden(Badge(button))) << "VIP runs: the tap collects";

    vipContext.locations.rewards = true;
    // The flag is changed first, so that the button finds the rewards when the event makes it
    // check.
    vipContext.locations.LocationUpdated.Invoke(2);
    EXPECT_TRUE(Interactable(button));
    button.OnClick();
    EXPECT_TRUE(Logged("[VipTakeRewardsButton] CollectAll"));
    EXPECT_EQ(vipContext.locations.takeAll, 1);

    // The third argument ends VIP. Rewards are still waiting, but with no lot in the shop there is
    // nothing to offer, so the button goes off.
    SendPremium(8, false, true);
    EXPECT_FALSE(button.animator.Get()->GetBool("VipActive"));
    EXPECT_FALSE(Interactable(button));
    Frame(1);
    EXPECT_TRUE(GroupShown(Badge(button))) << "VIP over: the badge is back";
}

TEST_F(VipViewsTest, TheVipSwitchShowsItsTargetsWhileVipCanBeBought) {
    Engine::GameObject* target = Engine::GameObject::Create("BuyVip");
    Engine::GameObject* holder = Engine::GameObject::Create("Switch");
    // The holder stays inactive until the target is added, so the component is enabled with its
    // list filled; enabling alone then hides the target.
    holder->SetActive(false);
    auto* activator = holder->AddComponent<Varko::Util::UI::VipActivator>();
    activator->targets.emplace_back(target);
    holder->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf());  // no lot

    FakeLot lot;
    shop.Put("vip", lot);
    Configure({}, {1});
    activator->UpdateState();
    EXPECT_TRUE(target->ActiveSelf());
    vipContext.tutorial = true;
    activator->UpdateState();
    EXPECT_FALSE(target->ActiveSelf());
    // The tutorial is cleared before the hint is set, so each is shown to hide the target on its
    // own.
    vipContext.tutorial = false;
    vipContext.hints.insert("hintHidePremium");
    activator->UpdateState();
    EXPECT_FALSE(target->ActiveSelf());
    vipContext.hints.clear();
    SendPremium(1);  // VIP on: the change event hides them
    EXPECT_FALSE(target->ActiveSelf());
}

}  // namespace
}  // namespace VarkoTest
