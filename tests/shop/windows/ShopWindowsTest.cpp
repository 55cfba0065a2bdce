// The shop's window factory and windows over the code-built templates, frame by frame.

#include <gtest/gtest.h>

#include "core/views/framework/Contexts.h"

#include "engine/Application.h"
#include "engine/tween/Tween.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "assets/text/TextFormatEntity.h"
#include "shop/windows/SpecialGroupView.h"
#include "widgets/items/ItemUnitView.h"
#include "engine/routines/RoutineHost.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/windows/ComboLotView.h"
#include "shop/windows/GamePurchasePopup.h"
#include "shop/windows/DetailLotView.h"
#include "shop/windows/LotFactorView.h"
#include "shop/windows/ShopConfig.h"
#include "shop/windows/ShopLotViewBase.h"
#include "shop/windows/ShopPageView.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/ShopPopupFactory.h"
#include "shop/windows/ShopWindowTemplates.h"
#include "shop/windows/SpecialShopPopup.h"
#include "shop/windows/SpecialLotView.h"
#include "shop/windows/TabView.h"
#include "shop/windows/TabReference.h"
#include "shop/windows/ShopPageTrigger.h"
#include "shop/windows/FirstPurchaseBonusView.h"
#include "shop/windows/ItemOrBonusWithDescView.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "widgets/items/BonusView.h"
#include "assets/bundles/TemplateContainer.h"
#include "shop/windows/PurchaseResultPopup.h"
#include "shop/windows/ShopChestView.h"
#include "shop/windows/ShopBonusPanel.h"
#include "shop/windows/ShopBonusView.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "engine/ui/Image.h"
#include "shop/windows/LotIconTemplateView.h"
#include "tests/shop/ShopFixture.h"
#include "tests/shop/ShopViewsFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using Varko::Features::ShopPageType;
using Varko::Shop::ShopPopupFactory;

// Item types are plain integers in the lot specs, hence the cast from the enum.
constexpr std::int32_t kEnergy = static_cast<std::int32_t>(ItemType::energy);

class ShopWindowsTest : public ShopTest {
protected:
    // The templates are registered first, then the config that names them is put among the bundle
    // assets, where the window factory finds each window's path. A test that empties
    // `bundles.assets` thus takes the config away as well.
    ShopWindowsTest() {
        Varko::Shop::ShopWindowTemplates::RegisterAll();
        bundles.Ship(Varko::Shop::ShopWindowTemplates::BundlePaths());
        auto shopConfig = std::make_shared<Varko::Shop::ShopConfig>();
        shopConfig->shopPopup.templatePath = Varko::Shop::ShopWindowTemplates::TemplatePath("ShopPopup");
        shopConfig->gamePurchasePopup.templatePath = Varko::Shop::ShopWindowTemplates::TemplatePath("GamePurchasePopup");
        shopConfig->specialShopPopup.templatePath = Varko::Shop::ShopWindowTemplates::TemplatePath("SpecialShopPopup");
        shopConfig->purchaseResultPopup.templatePath = Varko::Shop::ShopWindowTemplates::TemplatePath("PurchaseResultPopup");
        shopConfig->lotUnavailablePopup.templatePath = Varko::Shop::ShopWindowTemplates::TemplatePath("LotUnavailablePopup");
        bundles.assets[std::string(Varko::Shop::ShopConfig::PATH)] = shopConfig;
        RegisterShopContext();
        // Captures this fixture, so the destructor has to reset it; otherwise a later reconnect
        // would count into a dead object.
        Varko::Core::GameLinks::restartReconnect = [this] { ++restarts; };
        // Ties the tweens to the scene's player, so stepping the scene moves them too and no test
        // waits for real time.
        Engine::TweenManager::Default().AttachToPlayer(*EngineTest::player);
    }
    ~ShopWindowsTest() override {
        // The scene's windows go first: their subscriptions reach the shop and the fakes below.
        EngineTest::player.reset();
        // The tween manager, the context and the reconnect hook are reached through static access
        // and outlive the fixture, so each is put back here for whichever test runs next.
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        Varko::Framework::Contexts::Unregister<Varko::Shop::IShopViewContext>();
        Varko::Core::GameLinks::restartReconnect = nullptr;
    }

    ShopPopupFactory& Windows() { return shop.PopupFactory(); }

    // The group ids are set before the lots arrive, as the pages find their lots by them.
    // "shop.energy" and "shop.energy_cheap" hold two lots each and "shop.energy_odd" one, which is
    // what the group swap depends on. "energy_1" and "coins_1" take the shop factor; "energy_2"
    // has no such tag and must stay at its plain count.
    void Catalogue() {
        shop.EnergyGroupId = "shop.energy";
        shop.DiamondGroupId = "shop.diamonds";
        shop.CoinsGroupId = "shop.coins";
        shop.RepairToolGroupId = "shop.repair";
        PutShopItem({});
        SendCatalog({
            {"energy_1", "shop.energy", "store.energy1", 0, 0, {"UseShopFactor:1"}, {{kEnergy, 1000}}},
            {"energy_2", "shop.energy", "store.energy2", 0, 0, {"Icon:energy_m"}, {{kEnergy, 2000}}},
            {"coins_1", "shop.coins", "", kDiamonds, 500, {"More:25.9", "Off:0.5", "UseShopFactor:1"}, {{kCoins, 5}}},
            {"energy_cheap_1", "shop.energy_cheap", "store.cheap1", 0, 0, {}, {{kEnergy, 1000}}},
            {"energy_cheap_2", "shop.energy_cheap", "store.cheap2", 0, 0, {}, {{kEnergy, 2000}}},
            {"energy_odd_1", "shop.energy_odd", "store.odd1", 0, 0, {}, {{kEnergy, 3000}}},
            {"repair_1", "shop.repair", "", kDiamonds, 10, {}, {{static_cast<std::int32_t>(ItemType::toolRepair), 1}}},
        });
        Frame(10);
    }

    static constexpr std::int32_t kDiamonds = static_cast<std::int32_t>(ItemType::diamonds);
    int restarts = 0;
};

TEST_F(ShopWindowsTest, LastOpenPageIsEnergyFirstThenThePageOpenWhenTheWindowClosed) {
    Catalogue();
    Varko::Shop::ShopPopup* first = Windows().ShowShopPopup(ShopPageType::LastOpen);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ActivePageType(), ShopPageType::Energy);
    first->SetActivePageType(ShopPageType::Diamonds);
    Settle();
    Engine::Object::Destroy(&first->GetGameObject());
    Settle();
    // The stored number is the page's enum value, 2 for Diamonds. The default of -5 is no page, so
    // a key that was never written cannot pass for a stored one.
    EXPECT_EQ(storage.GetInt(ShopPopupFactory::StorageActivePageKey, -5), 2);
    Varko::Shop::ShopPopup* second = Windows().ShowShopPopup(ShopPageType::LastOpen);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ActivePageType(), ShopPageType::Diamonds);
}

TEST_F(ShopWindowsTest, ShowShopOrSelectPageSwitchesTheOpenWindowAndOpensNoOther) {
    Catalogue();
    Varko::Shop::ShopPopup* open = Windows().ShowShopPopup(ShopPageType::Energy);
    Settle();
    // Compared with the count after the switch, which shows that neither call opened a second
    // window, not even a passing one that was still there after settling.
    const int popUps = OpenPopUps();
    Windows().ShowShopOrSelectPage(ShopPageType::Coins);
    EXPECT_EQ(open->ActivePageType(), ShopPageType::Coins);
    // The last page open is the one shown: the window stays on it.
    Windows().ShowShopOrSelectPage(ShopPageType::LastOpen);
    EXPECT_EQ(open->ActivePageType(), ShopPageType::Coins);
    Settle();
    EXPECT_EQ(OpenPopUps(), popUps);
    Engine::Object::Destroy(&open->GetGameObject());
    Settle();
    // Coins is page 0, so a stored 0 is a real page and must not be taken for an empty value.
    EXPECT_EQ(storage.GetInt(ShopPopupFactory::StorageActivePageKey, -5), 0);
}

// Only a page is stored at the close: a window left on no page keeps the page stored before, and a
// stored value that is no page (an older store, a foreign write) opens on Energy.
TEST_F(ShopWindowsTest, OnlyARealPageIsStoredAndReadBackForLastOpen) {
    Catalogue();
    // Diamonds is stored beforehand. The window opens on Coins, so writing its opening page by
    // mistake would turn this into 0 and be noticed.
    storage.SetInt(ShopPopupFactory::StorageActivePageKey, 2);
    for (const ShopPageType none : {ShopPageType::None, ShopPageType::LastOpen}) {
        // Closed before its strip shows a page: no tab is selected, the window is on no page.
        Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Coins);
        ASSERT_NE(popup, nullptr);
        // No frame runs between opening, leaving the page and destroying the window, so the strip
        // has had no chance to select a tab.
        popup->SetActivePageType(none);
        Engine::Object::Destroy(&popup->GetGameObject());
        Settle();
        EXPECT_EQ(storage.GetInt(ShopPopupFactory::StorageActivePageKey, -5), 2) << static_cast<int>(none);
    }
    // Values below and above the range of pages. Each must open on Energy and not be used as an
    // index.
    for (const std::int32_t stored : {6, -1, 99}) {
        storage.SetInt(ShopPopupFactory::StorageActivePageKey, stored);
        Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::LastOpen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ActivePageType(), ShopPageType::Energy) << stored;
        Engine::Object::Destroy(&popup->GetGameObject());
        Settle();
    }
}

// Each lot shows its picture from its "Icon" tag; a coins lot without one shows the coins page's
// default, another lot without one shows none.
TEST_F(ShopWindowsTest, LotsShowTheirPictureByTheirIconTag) {
    Catalogue();
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Energy);
    Settle();
    // Tells two failures apart: "no view" means the lot or its icon view is not there at all,
    // while "none" means the view is there and shows no picture. The page type's number doubles as
    // the page's index.
    const auto picture = [&](ShopPageType type, std::size_t lot) -> std::string {
        auto* page = popup->GetPageObjectOrNull(static_cast<std::int32_t>(type))->GetComponent<Varko::Shop::ShopPageView>();
        const auto views = page->LotViews();
        if (lot >= views.size() || views[lot]->lotIconView.Get() == nullptr) return "no view";
        Engine::GameObject* icon = views[lot]->lotIconView->IconObject();
        const auto* image = icon != nullptr ? icon->GetComponent<Engine::Image>() : nullptr;
        return image != nullptr && image->GetSprite() ? image->GetSprite()->name : "none";
    };
    EXPECT_EQ(picture(ShopPageType::Energy, 1), "energy_m");
    EXPECT_EQ(picture(ShopPageType::Energy, 0), "none");
    // "coins_1" has no "Icon" tag, so this name comes from the coins page's default. "energy_1"
    // has none either and stays without a picture.
    EXPECT_EQ(picture(ShopPageType::Coins, 0), "Coins.01");
}

TEST_F(ShopWindowsTest, PagesHoldOnlyTheirPriceKindAndAreNamedByTheirType) {
    Catalogue();
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Energy);
    Settle();
    auto* energy = popup->GetPageObjectOrNull(1)->GetComponent<Varko::Shop::ShopPageView>();
    auto* coins = popup->GetPageObjectOrNull(0)->GetComponent<Varko::Shop::ShopPageView>();
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(energy->PageId(), "energy");
    EXPECT_EQ(coins->PageId(), "coins");
    ASSERT_TRUE(energy->LotsOrNull());
    // Two, although the catalogue holds five energy lots: those of "shop.energy_cheap" and
    // "shop.energy_odd" belong to other groups.
    EXPECT_EQ(energy->LotsOrNull()->size(), 2U);
    ASSERT_TRUE(coins->LotsOrNull());
    ASSERT_EQ(coins->LotsOrNull()->size(), 1U);
    EXPECT_EQ((*coins->LotsOrNull())[0]->InternalId(), "coins_1");
    EXPECT_EQ(energy->LotViews().size(), 2U);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "payments:shop_energy:show") != events.end());
}

TEST_F(ShopWindowsTest, LotViewBadgesAndFactorShowTheScaledAndUnscaledAmounts) {
    Catalogue();
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Coins);
    Settle();
    auto* coins = popup->GetPageObjectOrNull(0)->GetComponent<Varko::Shop::ShopPageView>();
    ASSERT_EQ(coins->LotViews().size(), 1U);
    Varko::Shop::BaseLotView* coinsLot = coins->LotViews()[0];
    // The lot carries both tags, "More:25.9" and "Off:0.5". The first is enough for its badge,
    // while an off value of 0.5 leaves the other badge hidden.
    EXPECT_TRUE(coinsLot->percentMoreBadge->ActiveSelf());
    EXPECT_FALSE(coinsLot->offBadge->ActiveSelf());

    auto* energy = popup->GetPageObjectOrNull(1)->GetComponent<Varko::Shop::ShopPageView>();
    auto* lot = dynamic_cast<Varko::Shop::ShopLotView*>(energy->LotViews()[0]);
    ASSERT_NE(lot, nullptr);
    Engine::GameObject& factor = lot->lotFactorView->GetGameObject();
    Step();
    EXPECT_FALSE(Seen(factor)) << "a lot at its plain count shows no factor";
    // The factor is set and the state updated by hand, so the amounts change without the
    // animation: 1000 * 1.5 gives 1500, with the plain 1000 beside it as the former amount. Going
    // back to 1.0 hides that former amount and the factor again.
    lot->SetLotFactor(1.5);
    lot->UpdateState();
    Step();
    EXPECT_TRUE(Seen(factor));
    EXPECT_EQ(lot->mainItemView->ItemCount(), 1500);
    EXPECT_TRUE(lot->prevMainItemView->GetGameObject().ActiveSelf());
    EXPECT_EQ(lot->prevMainItemView->ItemCount(), 1000);
    lot->SetLotFactor(1.0);
    lot->UpdateState();
    Step();
    EXPECT_FALSE(lot->prevMainItemView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Seen(factor));

    auto* plain = dynamic_cast<Varko::Shop::ShopLotView*>(energy->LotViews()[1]);
    // Without a "UseShopFactor" tag the change is refused, and the factor must stay at 1.0 and not
    // be stored for later.
    EXPECT_FALSE(plain->ChangeLotFactor(2.0));
    EXPECT_EQ(plain->LotFactor(), 1.0);
}

// How many entries take the factor is the tag's number to the nearest whole one, a half to the
// even one; a lot whose count comes to 0 or less has no factor change to animate.
TEST_F(ShopWindowsTest, TheFactorCountRoundsTheTagHalvesToEven) {
    shop.EnergyGroupId = "shop.energy";
    shop.CoinsGroupId = "shop.coins";
    PutShopItem({});
    struct Case {
        const char* tag;
        std::int32_t count;
    };
    // Halves show the rounding: 0.5 goes to 0, 1.5 and 2.5 both to 2, 3.5 to 4, while 2.51 is past
    // the half and gives 3. The last tag is too large for a 32-bit count and must stop at
    // 2147483647 instead of wrapping round.
    const Case cases[] = {{"0.4", 0}, {"0.5", 0}, {"0.6", 1}, {"1.5", 2}, {"2.5", 2}, {"2.51", 3}, {"3.5", 4}, {"99999999999", 2147483647}};
    std::vector<LotSpec> lots;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string id = "energy_" + std::to_string(i);
        lots.push_back({id, "shop.energy", "store." + id, 0, 0, {std::string("UseShopFactor:") + cases[i].tag}, {{kEnergy, 1000}}});
    }
    SendCatalog(lots);
    Frame(10);
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Energy);
    Settle();
    auto* energy = popup->GetPageObjectOrNull(1)->GetComponent<Varko::Shop::ShopPageView>();
    // Checked before the loop below uses the same index for the cases and the views; the lots were
    // sent in the order of the cases.
    ASSERT_EQ(energy->LotViews().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].tag);
        auto* lot = dynamic_cast<Varko::Shop::ShopLotView*>(energy->LotViews()[i]);
        ASSERT_NE(lot, nullptr);
        EXPECT_EQ(lot->NumOfItemsUsingFactor(), cases[i].count);
        // The tags 0.4 and 0.5 both come to 0 entries, so for them there is nothing to change and
        // the call answers false.
        EXPECT_EQ(lot->ChangeLotFactor(2.0), cases[i].count > 0);
    }
}

TEST_F(ShopWindowsTest, AFrozenLotViewUnfreezesWhenDisabled) {
    Catalogue();
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Energy);
    Settle();
    auto* energy = popup->GetPageObjectOrNull(1)->GetComponent<Varko::Shop::ShopPageView>();
    auto* lot = dynamic_cast<Varko::Shop::ShopLotView*>(energy->LotViews()[0]);
    // A factor change freezes the lot while its animation runs. The object is then switched off
    // with no step in between, so the release must come from the disabling and not from the
    // animation's end.
    ASSERT_TRUE(lot->ChangeLotFactor(2.0));
    EXPECT_TRUE(lot->Frozen());
    lot->GetGameObject().SetActive(false);
    EXPECT_FALSE(lot->Frozen());
}

TEST_F(ShopWindowsTest, ComboNameAndMarker) {
    Varko::Shop::ComboLotView view;
    view.SetIndex(3);
    // The index is padded to two digits: 3 becomes "03". The view needs no scene object for this,
    // as the name follows from the index alone.
    EXPECT_EQ(view.NameId(), "ui.jackpot_pack_name.03");
}

TEST_F(ShopWindowsTest, EmptyCatalogueOpensTheNoLotsDialogAndYesReconnects) {
    // No catalogue was sent, so the call returns null and puts a dialog in the window's place.
    EXPECT_EQ(Windows().ShowSpecialShopPopupOrNull("shop.repair", "ui.shop.title.repair", 0, {}), nullptr);
    EXPECT_TRUE(Logged("[ShopController] [ShowSpecialShopPopup] Shop catalog empty"));
    Settle();
    auto* dialog = Find<Varko::Core::DialogWindowView>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnButtonClickedAndHide(Varko::Core::DialogCompleteState::YES);
    Settle();
    EXPECT_EQ(restarts, 1);
    // Any reconnect would raise the counter again; it stays at 1, so closing the dialog does not
    // count as a yes.
    ShopPopupFactory::OnNoShopLotsDialogComplete(Varko::Core::DialogCompleteState::CLOSE);
    EXPECT_EQ(restarts, 1);
}

TEST_F(ShopWindowsTest, SpecialShopSendsItsPageIdAndShowsTheToolFactor) {
    Catalogue();
    // Drops what the catalogue set-up recorded, so the count below covers this window's opening
    // alone.
    events.clear();
    Varko::Shop::SpecialShopPopup* popup = Windows().ShowSpecialShopPopupOrNull("shop.repair", "ui.shop.title.repair", 1.5F, {});
    ASSERT_NE(popup, nullptr);
    Settle();
    EXPECT_EQ(popup->PageId(), "repair");
    EXPECT_EQ(std::count(events.begin(), events.end(), "payments:shop_repair:begin"), 1);
    auto lots = popup->groupView->LotViews();
    ASSERT_EQ(lots.size(), 1U);
    auto* special = dynamic_cast<Varko::Shop::SpecialLotView*>(lots[0]);
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(special->toolFactorFormat->GetGameObject().ActiveSelf());
}

TEST_F(ShopWindowsTest, PageIdOfZeroOneAndTwoPoints) {
    Varko::Shop::SpecialShopPopup popup;
    // The page id is the text after the first point, or the whole group when there is none. Only
    // the first point counts, so "a.b.c" gives "b.c" and not "c".
    const std::pair<const char*, const char*> cases[] = {{"repair", "repair"}, {"shop.repair", "repair"}, {"a.b.c", "b.c"}};
    for (const auto& [group, page] : cases) {
        popup.SetGroupId(group);
        EXPECT_EQ(popup.PageId(), page) << group;
    }
}

TEST_F(ShopWindowsTest, ShowShopAsyncIsFalseAtOnceWithoutTemplate) {
    // Takes away the shop config together with the templates. The task must then finish with false
    // within a frame, because no window exists whose closing could complete it.
    bundles.assets.clear();
    auto task = Windows().ShowShopAsync(ShopPageType::Energy);
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(Logged("[ShopController] [ShowShopPopup] shopWindow is null"));
}

TEST_F(ShopWindowsTest, ThePurchaseErrorNoticeWaitsForTheFocus) {
    // The focus is raised by hand. The notice is asked for while the game is out of focus and must
    // be kept, not dropped, and appear once when the focus returns. The test also ends with the
    // focus given back, as the application state is shared.
    Engine::Application::RaiseFocusChanged(false);
    Windows().ShowPurchaseErrorPopup();
    Settle();
    EXPECT_EQ(OpenPopUps(), 0);
    Engine::Application::RaiseFocusChanged(true);
    Settle();
    EXPECT_EQ(OpenPopUps(), 1);
}

TEST_F(ShopWindowsTest, GamePurchasePopupInCooldownRefusesTheBuyAndReportsFalseOnce) {
    SendCatalog({{"coins_cd", "shop.coins", "", kDiamonds, 5, {"CoolDownTimer:cd_timer"}, {{kCoins, 5000}}}});
    // The lot's tag names this timer. Its end lies one full duration after the present tick, so
    // the cooldown has just begun.
    PutTimerItem(77, "cd_timer", clock->UtcTicks() + 1000000000, 1000000000);
    int calls = 0;
    // Starts as true, so the false seen at the end can only have come from the callback.
    bool last = true;
    auto* popup = Windows().ShowGamePurchasePopup(shop.Catalog().GetLotOrNull("coins_cd"), "t", [&](bool r) {
        ++calls;
        last = r;
    }, 1.0);
    ASSERT_NE(popup, nullptr);
    Settle();
    EXPECT_TRUE(popup->IsCooldown());
    EXPECT_FALSE(popup->buyButton->GetGameObject().ActiveSelf());
    // Called directly because the button is hidden in the cooldown. The popup must refuse by
    // itself as well and leave its result at false; the callback then comes once, from the hiding
    // and not from this call.
    popup->OnBuy();
    EXPECT_FALSE(popup->Result());
    popup->window->HideAndDestroy();
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(last);
}

TEST_F(ShopWindowsTest, DetailLotViewScalesTheCoinsIntoTheMainPack) {
    SendCatalog({{"combo", "shop.combo", "", kDiamonds, 5, {"UseShopFactor:1"}, {{kCoins, 5}, {0, 0, "4:2:1h"}, {kEnergy, 10}}}});
    int calls = 0;
    auto* popup = Windows().ShowGamePurchasePopup(shop.Catalog().GetLotOrNull("combo"), "t", [&](bool result) {
        ++calls;
        EXPECT_TRUE(result);
    }, 2.0);
    ASSERT_NE(popup, nullptr);
    Settle();
    const auto& main = popup->detailLotView->MainItems();
    ASSERT_EQ(main.size(), 1U);
    // 5 coin units at factor 2.0 come out as 10000, so one unit counts for 1000. The coins move to
    // the main pack, and the other two entries of the lot stay in the second list, which makes 1
    // and 2.
    EXPECT_EQ(main[0].Num(), 10000);
    EXPECT_EQ(popup->detailLotView->OtherItemOrBonuses().size(), 2U);
    // The test sends no purchase status, yet the callback hears true: the popup reports that the
    // player chose to buy, not how the purchase went.
    popup->OnBuy();
    Settle();
    EXPECT_EQ(calls, 1);
}

// The index is the page type's number, 0 for coins and 1 for energy. The page must exist, since
// the result of the lookup is used without a check.
Varko::Shop::ShopPageView* Page(Varko::Shop::ShopPopup& popup, int index) {
    return popup.GetPageObjectOrNull(index)->GetComponent<Varko::Shop::ShopPageView>();
}

TEST_F(ShopWindowsTest, ShopCostBonusSwapsTheEnergyLotsOnFirstShowOnlyWhenTheCountsMatch) {
    Catalogue();
    Varko::Features::BonusInfo cheaper;
    cheaper.Type = BrisenKovald::Enums::BonusType::ShopCost;
    cheaper.ShopCost = true;
    cheaper.ReplaceEnergyGroup = "shop.energy_cheap";
    // The bonus is running before the window opens, yet the page starts with its base lots and
    // swaps them when it is first shown. One step is still too early for that; after settling, the
    // cheaper group is in place.
    bonuses.running = {cheaper};
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Energy);
    Step();
    EXPECT_EQ((*Page(*popup, 1)->LotsOrNull())[0]->InternalId(), "energy_1");  // base lots until shown
    Settle();
    EXPECT_EQ(Page(*popup, 1)->LotGroupId(), "shop.energy_cheap");
    EXPECT_EQ((*Page(*popup, 1)->LotsOrNull())[0]->InternalId(), "energy_cheap_1");

    bonuses.running[0].ReplaceEnergyGroup = "shop.energy_odd";
    // The event carries just the bonus type, so the list of running bonuses has to be changed
    // before it is raised. The new group has one lot against the page's two, so the swap is
    // refused and the lots from the previous swap stay.
    bonuses.EvAdded.Invoke(BrisenKovald::Enums::BonusType::ShopCost);
    EXPECT_TRUE(Logged("[InAppGroupView] [ChangeLots] Can't change group!"));
    EXPECT_EQ((*Page(*popup, 1)->LotsOrNull())[0]->InternalId(), "energy_cheap_1");
}

TEST_F(ShopWindowsTest, ACoinsFactorChangeAnimatesOnlyTheCoinsPage) {
    Catalogue();
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Coins);
    Settle();
    // An amount of 100 for coins makes the group factor 2.0, which is 100 percent on top of the
    // plain count. "energy_1" takes the shop factor too, but its own group's factor has not
    // changed, so it must stay unfrozen at 1.0.
    PutShopItem({kCoins, 100});
    EXPECT_DOUBLE_EQ(shop.GetGroupFactor(kCoins), 2.0);
    auto* coinsLot = dynamic_cast<Varko::Shop::ShopLotView*>(Page(*popup, 0)->LotViews()[0]);
    auto* energyLot = dynamic_cast<Varko::Shop::ShopLotView*>(Page(*popup, 1)->LotViews()[0]);
    EXPECT_TRUE(coinsLot->Frozen());
    EXPECT_DOUBLE_EQ(coinsLot->LotFactor(), 2.0);
    EXPECT_FALSE(energyLot->Frozen());
    EXPECT_DOUBLE_EQ(energyLot->LotFactor(), 1.0);
    // Takes the animation's point of change by hand instead of stepping to it: 5 units of 1000 at
    // factor 2.0 show as 10000.
    coinsLot->OnItemChange();
    EXPECT_EQ(coinsLot->mainItemView->ItemCount(), 10000);
}

TEST_F(ShopWindowsTest, AnInAppPurchaseClosesTheWindowOnlyOnSuccess) {
    Catalogue();
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Energy);
    Settle();
    events.clear();
    auto task = Windows().ShowShopAsync(ShopPageType::Energy);  // the open window: no second one
    Page(*popup, 1)->LotViews()[0]->buyButton->Click();
    // Compared with the whole list, so a second begin event or a stray show event would fail here
    // as well.
    EXPECT_EQ(events, (std::vector<std::string>{"payments:shop_energy:begin"}));
    // A rejected purchase must leave the window open with its buy button working, since the same
    // lot is bought again right after.
    Status(PurchaseStatus::Reject, "energy_1");
    Settle();
    EXPECT_FALSE(popup->Result());
    EXPECT_FALSE(popup->IsDestroyRequested());
    Page(*popup, 1)->LotViews()[0]->buyButton->Click();
    Status(PurchaseStatus::Success, "energy_1");
    // The result is set as soon as the status arrives, before the window has gone. That order
    // matters, because whoever waits for the closing reads it then.
    EXPECT_TRUE(popup->Result());
    EXPECT_TRUE(std::find(events.begin(), events.end(), "payments:shop_energy:complete") != events.end());
    Settle();
    // The window may be destroyed by now, so `popup` serves only as an address to compare with and
    // is not dereferenced.
    EXPECT_EQ(Find<Varko::Shop::ShopPopup>() == nullptr || Find<Varko::Shop::ShopPopup>() != popup, true);
}

TEST_F(ShopWindowsTest, TheSpecialShopBuysAGameCurrencyLotInGameAndClosesOnSuccess) {
    Catalogue();
    // Two flags, so that a callback that was never called can be told from one called with false.
    bool heard = false;
    bool completed = false;
    Varko::Shop::SpecialShopPopup* popup =
        Windows().ShowSpecialShopPopupOrNull("shop.repair", "ui.shop.title.repair", 0, [&](bool result) {
            heard = true;
            completed = result;
        });
    Settle();
    events.clear();
    popup->groupView->LotViews()[0]->buyButton->Click();
    EXPECT_EQ(events, (std::vector<std::string>{"payments:shop_repair:begin"}));
    // The click starts the purchase and leaves it pending under the lot's id; the status below has
    // to name the same lot to complete it.
    EXPECT_TRUE(shop.HasPendingPurchase("repair_1"));
    Status(PurchaseStatus::InGameSuccess, "repair_1");
    Settle();
    EXPECT_TRUE(std::find(events.begin(), events.end(), "payments:shop_repair:complete") != events.end());
    EXPECT_TRUE(heard);
    EXPECT_TRUE(completed);
}

// The window's own strip: opening on a page scrolls it into the viewport, the trigger area there
// selects that page's tab (and only it), whose highlight alone is lit; a page switch scrolls on
// and the tabs follow, and a window closed keeps the page whose tab is selected.
TEST_F(ShopWindowsTest, TheStripScrollsToThePageAndTheTriggerAreaSelectsItsTab) {
    Catalogue();
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Energy);
    ASSERT_NE(popup, nullptr);
    const auto tab = [&](std::size_t i) { return popup->pageTabs[i]->GetComponent<Varko::Shop::TabView>(); };
    const auto lit = [&](std::size_t i) { return GroupShown(popup->pageTabs[i]->Find("Highlight")); };
    // Checks every tab, the chosen one and the others, for both the selection and the highlight. A
    // second tab left lit therefore fails just as an unlit chosen one does. A tab's place in the
    // strip is its page type's number.
    const auto onlySelected = [&](ShopPageType page) {
        for (std::size_t i = 0; i < popup->pageTabs.size(); ++i) {
            const bool chosen = static_cast<std::int32_t>(i) == static_cast<std::int32_t>(page);
            if (tab(i)->Selected() != chosen || lit(i) != chosen) return false;
        }
        return true;
    };
    // Steps until the tabs match, at most 100 times 0.1 s, so the test does not depend on how long
    // the scroll takes and still ends if the strip never arrives.
    const auto scrollTo = [&](ShopPageType page) {
        for (int i = 0; i < 100 && !onlySelected(page); ++i) Step(0.1);
        return onlySelected(page);
    };
    EXPECT_TRUE(scrollTo(ShopPageType::Energy));
    popup->SetActivePageType(ShopPageType::Combo);
    EXPECT_TRUE(scrollTo(ShopPageType::Combo)) << "past the pages between";
    popup->SetActivePageType(ShopPageType::Coins);
    EXPECT_TRUE(scrollTo(ShopPageType::Coins));
    // Switching the window off must not touch the tabs: the page read afterwards is the one stored
    // when a window closes.
    popup->GetGameObject().SetActive(false);
    EXPECT_EQ(popup->ActivePageType(), ShopPageType::Coins);
}

TEST_F(ShopWindowsTest, TheGoodsFlyIntoTheirSlotsApartAndCollectClosesTheWindowByItself) {
    // The smallest carriers that work: the component and a view for what is carried. The container
    // below lists them under the same two names, one for the flight into a slot and one for the
    // flight away from it.
    for (const char* type : {"CarrierToSlot", "CarrierToHud"}) {
        Engine::Templates::Register(std::string("Assets/Test/") + type + ".prefab", [](Engine::GameObject& root) {
            auto* carrier = root.AddComponent<Varko::Framework::Inventory::ItemOrBonusCarrier>();
            carrier->itemOrBonusView =
                Engine::GameObject::Create("View", &root)->AddComponent<Varko::Framework::Inventory::ItemOrBonusView>();
        });
    }
    auto carriers = std::make_shared<Varko::Framework::Bundles::TemplateContainer>();
    for (const char* type : {"CarrierToSlot", "CarrierToHud"}) {
        auto row = std::make_shared<Varko::Framework::Bundles::TemplateData>();
        row->id = type;
        row->templatePath = std::string("Assets/Test/") + type + ".prefab";
        carriers->items.push_back(row);
    }
    Engine::GameObject::Create("CoinsBar")->SetTag("Varko/UI/CoinsBar");
    using BrisenKovald::Server::ItemOrBonus;
    using BrisenKovald::Server::ItemUnit;
    const std::vector<ItemOrBonus> goods = {ItemOrBonus(ItemUnit::FromPackedType(kCoins, 1), std::nullopt),
                                            ItemOrBonus(ItemUnit::FromPackedType(kCoins, 2), std::nullopt),
                                            ItemOrBonus(ItemUnit::FromPackedType(kCoins, 3), std::nullopt)};
    bool closed = false;
    Varko::Shop::PurchaseResultPopup* popup = Windows().ShowPurchaseResultPopup(goods, [&] { closed = true; });
    ASSERT_NE(popup, nullptr);
    // Set before the first step, so the carriers are known by the time the chest opens and the
    // flights start.
    popup->delivery->carrierTemplates = carriers;
    Step();
    ASSERT_EQ(popup->firstPackView->ItemOrBonusViews().size(), 3U);
    Engine::GameObject& layer = popup->delivery->GetGameObject();
    // Counts carriers that are moving, so one that has landed no longer counts even if its object
    // still exists.
    const auto flying = [&] {
        int count = 0;
        for (auto* carrier : layer.GetComponentsInChildren<Varko::Framework::Inventory::ItemOrBonusCarrier>()) {
            count += carrier->IsMoving() ? 1 : 0;
        }
        return count;
    };
    // The window shows, the chest appears and opens, and its opening starts the flights.
    const auto seenSlots = [&] {
        int count = 0;
        for (auto* slot : popup->firstPackView->ItemOrBonusViews()) count += Seen(slot->GetGameObject()) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(seenSlots(), 0) << "a slot stays empty until its goods land";
    // Waits at most 40 steps of 0.05 s for the first flight. The checks after it are then timed
    // from that moment and not from the length of the window's and the chest's own animations.
    for (int i = 0; i < 40 && flying() == 0; ++i) Step(0.05);
    EXPECT_TRUE(popup->chestView->Opened());
    EXPECT_EQ(flying(), 1);
    Step(0.1);
    // The flights start one after another: still one after 0.1 s, two after 0.2 s and three after
    // 0.35 s. Goods that left together would show 3 at once.
    EXPECT_EQ(flying(), 1);
    Step(0.1);
    EXPECT_EQ(flying(), 2);
    Step(0.15);
    EXPECT_EQ(flying(), 3);
    EXPECT_FALSE(popup->collectButton->GetGameObject().ActiveSelf());
    Step(0.1, 4);
    EXPECT_FALSE(popup->collectButton->GetGameObject().ActiveSelf());  // the third is still flying
    Step(0.1, 4);
    // The button waits for the last landing, not the first: it is still hidden 0.4 s after the
    // third flight was seen and is there after 0.8 s.
    EXPECT_TRUE(popup->collectButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(seenSlots(), 3);

    popup->collectButton->Click();
    EXPECT_TRUE(popup->Collecting());
    // Hidden within the click itself, so a second click cannot start collecting again.
    EXPECT_FALSE(popup->collectButton->GetGameObject().ActiveSelf());
    // Asked to close while the goods are still leaving, the window must not start hiding. It
    // closes by itself once they are gone, and the callback then sets `closed`.
    popup->Close();
    Step(0.1);
    EXPECT_FALSE(popup->windowBaseView->Hiding());
    // One slot has emptied after 0.1 s and two are still filled, so the goods leave in turn here
    // too, starting from the back.
    EXPECT_EQ(seenSlots(), 2);
    EXPECT_FALSE(Seen(popup->firstPackView->ItemOrBonusViews().back()->GetGameObject())) << "the last slot's goods leave first";
    Step(0.1, 25);
    EXPECT_TRUE(closed);
}

TEST_F(ShopWindowsTest, AShopCostBonusSlidesInWhileTheWindowIsOpenAndOutWhenItEnds) {
    Catalogue();
    Varko::Shop::ShopPopup* popup = Windows().ShowShopPopup(ShopPageType::Energy);
    Settle();
    auto* panel = popup->GetGameObject().GetComponentInChildren<Varko::Shop::View::ShopBonusPanel>(true);
    ASSERT_NE(panel, nullptr);
    Varko::Shop::View::ShopBonusView* cost = panel->bonuses[1].Get();
    ASSERT_EQ(cost->BonusType(), BrisenKovald::Enums::BonusType::ShopCost);
    EXPECT_FALSE(cost->GetGameObject().ActiveSelf());
    Varko::Features::BonusInfo cheaper;
    cheaper.Type = BrisenKovald::Enums::BonusType::ShopCost;
    cheaper.ShopCost = true;
    // The running list is filled before the event is raised, as the event tells only the type and
    // the details have to be looked up.
    bonuses.running = {cheaper};
    bonuses.EvAdded.Invoke(BrisenKovald::Enums::BonusType::ShopCost);
    Step();
    EXPECT_TRUE(cost->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cost->Visibility());
    // The other slot's bonus is not running and must stay hidden: an event for one type may not
    // open the whole panel.
    EXPECT_FALSE(panel->bonuses[0]->GetGameObject().ActiveSelf());
    Settle();
    EXPECT_FALSE(cost->IsShowAnimation());
    // A tap on the shown bonus asks the game for its information window.
    {
        // This context is a local, so the fixture's own must be back in both places before the
        // block ends; otherwise the window would go on with a pointer to a dead object. The click
        // is handled at once, which is why no step is needed between the two swaps.
        ShopViewsContext views{context.counters};
        Varko::Framework::GameBehaviour::SetContext(&views);
        Varko::Framework::Contexts::Register<Varko::Shop::IShopViewContext>(views);
        cost->GetGameObject().Find("ButtonBonusInfo")->GetComponent<Engine::Button>()->Click();
        Varko::Framework::GameBehaviour::SetContext(&context);
        RegisterShopContext();
        EXPECT_EQ(views.bonusInfoOpened, (std::vector{BrisenKovald::Enums::BonusType::ShopCost}));
    }
    bonuses.running.clear();
    // The end of the bonus shows in two stages. Visibility turns false with the next step, while
    // the object stays active until the slide is over, since an inactive object could not be seen
    // moving out.
    bonuses.EvRemoved.Invoke(BrisenKovald::Enums::BonusType::ShopCost);
    Step();
    EXPECT_FALSE(cost->Visibility());
    EXPECT_TRUE(cost->GetGameObject().ActiveSelf());  // sliding out
    Settle();
    EXPECT_FALSE(cost->GetGameObject().ActiveSelf());
}

TEST(ShopBonusViewsTest, FirstPurchasePercentAndBonusDescription) {
    // The percentage is what the factor adds to the plain amount: (1.25 - 1) * 100 is 25, and a
    // doubling is 100. With no bonus at all the answer is 0. The function is static and works on
    // the bonus alone, so neither a scene nor the shop fixture is needed.
    for (const auto& [factor, percent] : {std::pair{1.25F, 25}, std::pair{2.0F, 100}, std::pair{1.5F, 50}}) {
        Varko::Features::BonusInfo bonus;
        bonus.Simple = true;
        bonus.Factor = factor;
        EXPECT_EQ(Varko::Shop::View::FirstPurchaseBonusView::Percent(bonus), percent) << factor;
    }
    EXPECT_EQ(Varko::Shop::View::FirstPurchaseBonusView::Percent(std::nullopt), 0);
}

}  // namespace
}  // namespace VarkoTest
