/*
 * Checks when the VIP buy button allows an offer and that a refused click opens no window. The
 * fixture starts with buying possible: a lot in the group "vip", a configuration naming that
 * group, and no item, tutorial or hint in the way. The tests then switch single conditions on and
 * off.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "slot/vip/VipBuyButton.h"
#include "slot/vip/VipOfferWindow.h"
#include "tests/slot/vip/VipFixture.h"

namespace VarkoTest {
namespace {

class VipBuyButtonTest : public VipTest {
protected:
    VipBuyButtonTest() {
        Engine::GameObject* object = Engine::GameObject::Create("Vip");
        button = object->AddComponent<Engine::Button>();
        // The object stays inactive until buyButton is set, so the component is activated with its
        // button already in place.
        object->SetActive(false);
        vip = object->AddComponent<Varko::Profiles::View::VipBuyButton>();
        vip->buyButton = button;
        object->SetActive(true);
        shop.Put("vip", lot);
        Configure({}, {1});
    }
    void Click() {
        button->OnClick().Invoke();
        Frame(3);
    }

    FakeLot lot;
    Engine::Button* button = nullptr;
    Varko::Profiles::View::VipBuyButton* vip = nullptr;
};

TEST_F(VipBuyButtonTest, ClicksDuringTheTutorialAreIgnored) {
    vipContext.tutorial = true;
    EXPECT_FALSE(vip->CanBuyVip());
    Click();
    EXPECT_EQ(Find<Varko::Bonuses::VipOfferWindow>(), nullptr);

    vipContext.tutorial = false;
    EXPECT_TRUE(vip->CanBuyVip());
    Click();
    EXPECT_NE(Find<Varko::Bonuses::VipOfferWindow>(), nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "offer_showed:VipOffer"), 1);
}

TEST_F(VipBuyButtonTest, NoOfferWhileTheHintHidesVipOrVipRunsOrNoLotExists) {
    vipContext.hints.insert("hintHidePremium");
    EXPECT_FALSE(vip->CanBuyVip());
    vipContext.hints.clear();
    SendPremium(1);
    EXPECT_FALSE(vip->CanBuyVip());
    RemovePremium();
    EXPECT_TRUE(vip->CanBuyVip());
    // Buying was possible just before, so the refusal that follows comes from the empty catalogue
    // alone.
    shop.groups.clear();
    EXPECT_FALSE(vip->CanBuyVip());
    Click();
    EXPECT_EQ(Find<Varko::Bonuses::VipOfferWindow>(), nullptr);
}

}  // namespace
}  // namespace VarkoTest
