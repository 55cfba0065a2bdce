/*
 * Opens the reward box pop-up from its template and checks how a reward is divided, delivered and
 * claimed. The pop-up takes the coins out of the reward to show them as a number and leaves the
 * rest to a list view. `CollectReward` sends one part flying through the delivery pop-up that
 * `GiveDelivery` attaches, and the fixture collects the sync events of delivered bonuses in
 * `synced`. `Collect` claims the whole reward and closes the pop-up.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/bundles/TemplateContainer.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "widgets/items/BonusView.h"
#include "widgets/items/ItemTemplateListAsset.h"
#include "popups/context/GameLinks.h"
#include "progression/dailyquest/view/DailyQuestTemplates.h"
#include "progression/rewardbox/RewardBoxPopup.h"
#include "server/items/BonusDesc.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"
#include "tests/widgets/ItemTestSupport.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::BonusDesc;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Varko::Player::View::RewardBoxPopup;
namespace Inventory = Varko::Framework::Inventory;

constexpr const char* kPath = "Assets/Test/RewardBoxPopup.prefab";

ItemOrBonus Item(ItemType type, std::int32_t count) { return ItemOrBonus(ItemUnit::FromCount(type, std::nullopt, count), std::nullopt); }

/// A bonus view whose template links its icon, so that the bonus can fly from it.
class IconBonusView final : public Inventory::BonusView {
public:
    ENGINE_CLONEABLE(IconBonusView)
    void LinkIcon(Engine::Image* image) { iconImage = image; }
};

/// The views' templates, with a shop-cost bonus that has an icon.
void FillTemplatesWithBonusIcon(Inventory::ItemOrBonusView& view) {
    // `FillTemplates` fills the view first and its bonus list is replaced afterwards, so the
    // shop-cost bonus is the one bonus type that has a template here.
    FillTemplates(view);
    auto* bonus = Engine::Templates::Register("Assets/Bonuses/ShopCostWithIcon.prefab", [](Engine::GameObject& root) {
        root.AddComponent<IconBonusView>()->LinkIcon(Engine::GameObject::Create("Icon", &root)->AddComponent<Engine::Image>());
    });
    view.bonusTemplates = std::make_shared<Inventory::BonusTemplateListAsset>();
    view.bonusTemplates->data.emplace();
    view.bonusTemplates->data->push_back({BonusType::ShopCost, bonus});
}

class RewardBoxPopupTest : public WidgetTest {
protected:
    RewardBoxPopupTest() {
        // `GameLinks` holds static hooks, so this silent sound hook would leak into later tests
        // without the reset in the destructor.
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        Engine::Templates::Register(kPath, &RewardBoxPopup::BuildTemplate);
        Varko::DailyQuest::View::DailyQuestTemplates::RegisterAll();  // its carrier
        Engine::GameObject::Create("CoinsBonus")->SetTag("Varko/UI/CoinsBonus");
        effects.evSyncBonus().Subscribe([this](BonusType type) { synced.push_back(type); });
    }
    ~RewardBoxPopupTest() override { Varko::Core::GameLinks::Reset(); }

    RewardBoxPopup& Open(std::vector<ItemOrBonus> reward) {
        auto* popup = Engine::Templates::Instantiate(kPath)->GetComponent<RewardBoxPopup>();
        popup->SetReward(std::move(reward));
        Step();
        return *popup;
    }
    /// A delivery pop-up whose carriers fly to the HUD, as the factory's would.
    static void GiveDelivery(RewardBoxPopup& popup) {
        auto* delivery = Engine::GameObject::Create("Delivery")->AddComponent<Inventory::ItemOrBonusDelivery>();
        auto templates = std::make_shared<Varko::Framework::Bundles::TemplateContainer>();
        auto row = std::make_shared<Varko::Framework::Bundles::TemplateData>();
        // The id is mapped to the daily quest's carrier template, which must already be
        // registered; the fixture's constructor does that.
        row->id = "CarrierToHud";
        row->templatePath = Varko::DailyQuest::View::DailyQuestTemplates::CarrierPath;
        templates->items.push_back(row);
        delivery->carrierTemplates = templates;
        auto* deliveryPopup = delivery->GetGameObject().AddComponent<Inventory::ItemOrBonusDeliveryPopup>();
        deliveryPopup->itemOrBonusDelivery = delivery;
        popup.deliveryPopup = deliveryPopup;
    }

    std::vector<BonusType> synced;
};

TEST_F(RewardBoxPopupTest, CoinsAloneShowOnlyTheNumber) {
    RewardBoxPopup& popup = Open({Item(ItemType::coins, 5000)});
    EXPECT_TRUE(popup.coinsRewardTextFormat->GetGameObject().ActiveSelf());
    ASSERT_TRUE(popup.CoinsReward().has_value());
    EXPECT_EQ(popup.CoinsReward()->ItemCount(), 5000);
    // With the coins taken out nothing is left for the list, so it is hidden, and the plus goes
    // with it because there is nothing to add to the number.
    EXPECT_FALSE(popup.rewardView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.plusObject->ActiveSelf());
    EXPECT_TRUE(popup.coinsFxObject->ActiveSelf());
}

TEST_F(RewardBoxPopupTest, CoinsAndOtherRewardsShowThePlusAndTheRestInTheList) {
    // Not built with `Open`, because the list's views need their templates before `SetReward` is
    // called.
    auto* popup0 = Engine::Templates::Instantiate(kPath)->GetComponent<RewardBoxPopup>();
    // One set of templates for every view (registering them again would replace the first).
    const auto& views = popup0->rewardView->ItemOrBonusViews();
    FillTemplatesWithBonusIcon(*views[0].Get());
    for (const auto& view : views) {
        view->itemTemplates = views[0]->itemTemplates;
        view->bonusTemplates = views[0]->bonusTemplates;
    }
    popup0->SetReward({Item(ItemType::coins, 100), Item(ItemType::energy, 5),
                       ItemOrBonus(std::nullopt, BonusDesc(BonusType::ShopCost, 3600, 2.0F))});
    Step();
    RewardBoxPopup& popup = *popup0;
    EXPECT_TRUE(popup.plusObject->ActiveSelf());
    // Of the three parts the coins are gone and the others keep their order, so the bonus, third
    // in the reward, is at index 1 here.
    ASSERT_EQ(popup.NosortReward().size(), 2U);
    EXPECT_TRUE(popup.NosortReward()[1].IsBonus());
    ASSERT_TRUE(popup.rewardView->Pack());
    EXPECT_EQ(popup.rewardView->Pack()->size(), 2U) << "the energy and the bonus in the list";
    Engine::GameObject::Create("Megacut")->SetTag("Varko/UI/Megacut");
    GiveDelivery(popup);
    // Index 0 is the coin number and the list follows from 1, so 2 is the bonus,
    // `NosortReward()[1]`.
    popup.CollectReward(2);
    // Forty steps of 0.1 give the flight time to end before the sync event is checked.
    Step(0.1, 40);
    EXPECT_EQ(synced, std::vector<BonusType>{BonusType::ShopCost}) << "the bonus flew and synchronised its view";
}

TEST_F(RewardBoxPopupTest, WithoutCoinsTheNumberIsHiddenAndCannotFly) {
    RewardBoxPopup& popup = Open({Item(ItemType::energy, 5)});
    EXPECT_FALSE(popup.coinsRewardTextFormat->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.coinsFxObject->ActiveSelf());
    EXPECT_FALSE(popup.plusObject->ActiveSelf());
    GiveDelivery(popup);
    // Index 0 has no coins behind it, and 7 is past the end of a list of one. Both calls must pass
    // without raising a bonus sync, even with a delivery attached.
    popup.CollectReward(0);
    popup.CollectReward(7);
    Step(0.1, 40);
    EXPECT_TRUE(synced.empty());
}

TEST_F(RewardBoxPopupTest, CollectClaimsClosesAndRaisesEachCloseHandlerOnce) {
    RewardBoxPopup& popup = Open({Item(ItemType::coins, 100)});
    int claims = 0;
    int closes = 0;
    popup.SetCollectFunction([&] { ++claims; });
    const int key = 0;
    // Both subscriptions use the address of `key`, so they count as one subscriber and closing
    // runs one handler, not two. The handlers are alike, so the test does not tell which of them
    // remains.
    popup.CloseEvent().Subscribe(&key, [&] { ++closes; });
    popup.CloseEvent().Subscribe(&key, [&] { ++closes; });
    Step(0.1, 5);  // shown
    popup.Collect();
    // The claim runs inside `Collect` itself, while the close event is checked only after further
    // steps.
    EXPECT_EQ(claims, 1);
    Step(0.1, 5);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace VarkoTest
