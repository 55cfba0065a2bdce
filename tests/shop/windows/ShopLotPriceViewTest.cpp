/*
 * Checks which price of a shop lot is shown, and whether its buy button is, as the lot, the price
 * mode and the catalogue change. The fixture builds one object tree by hand, with a price view and
 * a button activator side by side on its root, both fed the same lot id and mode. Lots come either
 * straight into the catalogue or as a server message, after which the views must follow without
 * being told. Setting a lot marks a view as out of date and the redraw comes with the next step or
 * on enable, so the checks on drawn objects follow one of these.
 */
#include "shop/windows/ShopLotPriceView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/items/ItemUnitView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "services/payments/ProductData.h"
#include "shop/windows/ShopLotButtonActivator.h"
#include "tests/shop/ShopFixture.h"

namespace VarkoTest {
namespace {

using Varko::Shop::ShopLotPriceMode;
using Varko::Shop::View::ShopLotButtonActivator;
using Varko::Shop::View::ShopLotPriceView;
using Varko::Shop::View::ShopLotViewBase;

// Price types are plain integers in the lot data, hence the cast from the enum.
constexpr std::int32_t kDiamonds = static_cast<std::int32_t>(ItemType::diamonds);

class ShopLotPriceViewTest : public ShopTest {
protected:
    // The root comes first because Label hangs its objects below it. Everything lives under that
    // one root, so switching it off or destroying it reaches both views together with the objects
    // they drive.
    ShopLotPriceViewTest() {
        RegisterShopContext();
        root = Engine::GameObject::Create("Price");
        inApp = Engine::GameObject::Create("InApp", root);
        inAppText = Label("InAppText");
        prevInAppText = Label("PrevInAppText");
        inGame = Engine::GameObject::Create("InGame", root);
        auto* unitObject = Engine::GameObject::Create("InGameUnit", root);
        unitView = unitObject->AddComponent<Varko::Framework::Inventory::ItemUnitView>();
        prevInGameText = Label("PrevInGameText");
        view = root->AddComponent<ShopLotPriceView>();
        view->inAppObject = Engine::Ref<Engine::GameObject>(inApp);
        view->inAppPriceText = Engine::Ref<Engine::TextLabel>(inAppText);
        view->prevInAppPriceText = Engine::Ref<Engine::TextLabel>(prevInAppText);
        view->inGameRoot = Engine::Ref<Engine::GameObject>(inGame);
        view->inGamePriceView = Engine::Ref<Varko::Framework::Inventory::ItemUnitView>(unitView);
        view->prevInGamePriceText = Engine::Ref<Engine::TextLabel>(prevInGameText);
        auto* buttonObject = Engine::GameObject::Create("Button", root);
        // The activator sits on the root and not on the button it switches. Hiding the button
        // therefore leaves the activator's own object active, and it can show the button again
        // later.
        activator = root->AddComponent<ShopLotButtonActivator>();
        activator->buttonObject = Engine::Ref<Engine::GameObject>(buttonObject);
        button = buttonObject;
    }
    // Runs before the base fixture is torn down, so the context is withdrawn while the shop behind
    // it still exists.
    ~ShopLotPriceViewTest() override { Varko::Framework::Contexts::Unregister<Varko::Shop::IShopViewContext>(); }

    Engine::TextLabel* Label(const std::string& name) {
        return Engine::GameObject::Create(name, root)->AddComponent<Engine::TextLabel>();
    }

    /// Lots straight into the catalogue: "both" (store 1.99 and 5 diamonds), "store" (0.49 only),
    /// "game" (5 diamonds only), "sale" (both, old price of "store").
    void FillCatalog() {
        // "sale" shares store id "p1" with "both", so its own price is $1.99, while its tag points
        // to the $0.49 lot as the old price. The old price being the lower one does not matter
        // here; the view shows what the tag names.
        auto& catalog = shop.Catalog();
        catalog.AddLot(MakeLot({.id = "both", .storeLotId = "p1", .priceType = kDiamonds, .priceNum = 5}));
        catalog.AddLot(MakeLot({.id = "store", .storeLotId = "p2"}));
        catalog.AddLot(MakeLot({.id = "game", .priceType = kDiamonds, .priceNum = 5}));
        catalog.AddLot(MakeLot({.id = "sale", .storeLotId = "p1", .priceType = kDiamonds, .priceNum = 3, .tags = {"OldPrice:store"}}));
        catalog.UpdateWithStore([](const std::string& id) -> std::optional<Varko::Payments::ProductData> {
            // Any id but "p1" gets the second price, which in this catalogue means "p2".
            const double price = id == "p1" ? 1.99 : 0.49;
            return Varko::Payments::ProductData(id, id, id, "", "USD", id == "p1" ? "$1.99" : "$0.49", price);
        });
    }

    void Show(const std::string& lotId, ShopLotPriceMode mode) {
        // The casts give both pointers one type, which a braced list in a range-for needs. Both
        // views get the same lot and mode before the single step, so price and button are compared
        // in the same state.
        for (ShopLotViewBase* v : {static_cast<ShopLotViewBase*>(view), static_cast<ShopLotViewBase*>(activator)}) {
            v->SetShopLotId(lotId);
            v->SetPriceMode(mode);
        }
        Step();
    }

    // Plain pointers into the scene, which owns the objects. They are valid while the root exists,
    // so nothing here may be read once a test has destroyed it.
    Engine::GameObject* root = nullptr;
    Engine::GameObject* inApp = nullptr;
    Engine::GameObject* inGame = nullptr;
    Engine::GameObject* button = nullptr;
    Engine::TextLabel* inAppText = nullptr;
    Engine::TextLabel* prevInAppText = nullptr;
    Engine::TextLabel* prevInGameText = nullptr;
    Varko::Framework::Inventory::ItemUnitView* unitView = nullptr;
    ShopLotPriceView* view = nullptr;
    ShopLotButtonActivator* activator = nullptr;
};

TEST_F(ShopLotPriceViewTest, ModesDecideWhichPriceShows) {
    FillCatalog();
    struct Case {
        ShopLotPriceMode mode;
        const char* lot;
        bool inAppShown;
        bool inGameShown;
    };
    // InApp and InGame are strict: a lot without that price shows nothing. The Prefer modes fall
    // back to the other kind, so "game" under PreferInApp shows its diamonds. An unknown id and an
    // empty one both show nothing.
    const Case cases[] = {
        {ShopLotPriceMode::None, "both", false, false},
        {ShopLotPriceMode::InApp, "both", true, false},
        {ShopLotPriceMode::InApp, "game", false, false},
        {ShopLotPriceMode::InGame, "both", false, true},
        {ShopLotPriceMode::InGame, "store", false, false},
        {ShopLotPriceMode::PreferInApp, "both", true, false},
        {ShopLotPriceMode::PreferInApp, "game", false, true},
        {ShopLotPriceMode::PreferInGame, "both", false, true},
        {ShopLotPriceMode::PreferInGame, "store", true, false},
        {ShopLotPriceMode::PreferInApp, "missing", false, false},
        {ShopLotPriceMode::PreferInApp, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lot) + " mode " + std::to_string(static_cast<int>(c.mode)));
        Show(c.lot, c.mode);
        EXPECT_EQ(view->InAppPrice(), c.inAppShown);
        EXPECT_EQ(view->InGamePrice(), c.inGameShown);
        EXPECT_EQ(inApp->ActiveSelf(), c.inAppShown);
        EXPECT_EQ(inAppText->GetGameObject().ActiveSelf(), c.inAppShown);
        EXPECT_EQ(inGame->ActiveSelf(), c.inGameShown);
        EXPECT_EQ(unitView->GetGameObject().ActiveSelf(), c.inGameShown);
        // The button follows either price: a lot that shows none in the current mode cannot be
        // bought there.
        EXPECT_EQ(button->ActiveSelf(), c.inAppShown || c.inGameShown);
        const bool known = shop.Catalog().GetLotOrNull(c.lot) != nullptr;
        // The mode decides visibility, not content: a known lot fills the text and the count even
        // where their objects are hidden. "both" under None still holds "$1.99" and 5, and "game",
        // with no store price, holds "0.0". An unknown lot empties both.
        EXPECT_EQ(inAppText->Text(), !known ? "" : (std::string(c.lot) == "store" ? "$0.49" : std::string(c.lot) == "game" ? "0.0" : "$1.99"));
        EXPECT_EQ(unitView->ItemCount(), known && std::string(c.lot) != "store" ? 5 : 0);
    }
}

TEST_F(ShopLotPriceViewTest, OldPriceShowsOnlyForItsPriceKind) {
    FillCatalog();
    // The tag "OldPrice:store" leads to the lot "store", whose price of $0.49 is shown as the
    // former one.
    Show("sale", ShopLotPriceMode::InApp);
    EXPECT_TRUE(prevInAppText->GetGameObject().ActiveSelf());
    EXPECT_EQ(prevInAppText->Text(), "$0.49");
    EXPECT_FALSE(prevInGameText->GetGameObject().ActiveSelf());
    Show("sale", ShopLotPriceMode::InGame);
    EXPECT_FALSE(prevInAppText->GetGameObject().ActiveSelf());
    // The old lot is sold only in the store: no old game-currency amount.
    EXPECT_FALSE(prevInGameText->GetGameObject().ActiveSelf());
    Show("both", ShopLotPriceMode::InApp);  // no "OldPrice" tag
    EXPECT_FALSE(prevInAppText->GetGameObject().ActiveSelf());
    // The text must be emptied and not just hidden, since the label held "$0.49" from the lot
    // shown before.
    EXPECT_EQ(prevInAppText->Text(), "");
}

TEST_F(ShopLotPriceViewTest, FollowsCatalogueUpdatesFromTheServer) {
    // The lot is chosen before the catalogue knows it, and Show is not called again. The view has
    // to keep the id and look it up anew at each catalogue update.
    Show("chest", ShopLotPriceMode::PreferInGame);
    SendCatalog({{.id = "chest", .priceType = kDiamonds, .priceNum = 7}});
    Frame(5);
    EXPECT_TRUE(inGame->ActiveSelf());
    EXPECT_EQ(unitView->ItemCount(), 7);

    // The new catalogue replaces the old one whole, so "chest" is gone. The view must drop the 7
    // it showed, yet still remember the id, because the next catalogue brings the lot back at 9.
    SendCatalog({{.id = "other", .priceType = kDiamonds, .priceNum = 1}});
    Frame(5);
    EXPECT_FALSE(inGame->ActiveSelf());
    EXPECT_FALSE(inApp->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(unitView->ItemCount(), 0);

    SendCatalog({{.id = "chest", .priceType = kDiamonds, .priceNum = 9}});
    Frame(5);
    EXPECT_TRUE(inGame->ActiveSelf());
    EXPECT_EQ(unitView->ItemCount(), 9);
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(ShopLotPriceViewTest, SettingTheLotTakesItsIdAndNoneClearsIt) {
    FillCatalog();
    view->SetShopLot(shop.Catalog().GetLotOrNull("game"));
    EXPECT_EQ(view->ShopLotId(), "game");
    // The id is taken at once, while the drawing waits for the step.
    EXPECT_TRUE(view->IsStateInvalid());
    Step();
    EXPECT_FALSE(view->IsStateInvalid());
    view->SetShopLot(shop.Catalog().GetLotOrNull("game"));  // the same lot: nothing to redraw
    EXPECT_FALSE(view->IsStateInvalid());
    // Null is a valid argument and means no lot: the id becomes empty and the lookup gives null.
    view->SetShopLot(nullptr);
    EXPECT_EQ(view->ShopLotId(), "");
    EXPECT_EQ(view->ShopLot(), nullptr);
}

TEST_F(ShopLotPriceViewTest, RedrawsOnEnableAndStopsListeningWhenGone) {
    FillCatalog();
    Show("game", ShopLotPriceMode::InGame);
    root->SetActive(false);
    // Changed while the view is off. "game" has no store price, so the redraw on enable must hide
    // the diamonds shown before; no step runs between the enable and the check.
    view->SetPriceMode(ShopLotPriceMode::InApp);
    root->SetActive(true);  // the enable redraws at once
    EXPECT_FALSE(inGame->ActiveSelf());
    Engine::Object::Destroy(root);
    Step();
    // Has no expectation of its own. A handler still subscribed would be called on a view that is
    // already destroyed, so getting past this line is the check.
    shop.RegisterGroupReplacement("a", "b", {}, 1);  // raises the catalogue update: nobody listens
}

}  // namespace
}  // namespace VarkoTest
