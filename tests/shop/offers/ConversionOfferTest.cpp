// Conversion offers over items of class 22: the controller, and its window of pooled lot rows
// bought through the shop.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "peers/items/StateFlags.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/offers/ConversionOfferAspect.h"
#include "shop/offers/ConversionOfferController.h"
#include "shop/offers/ConversionOfferLotView.h"
#include "shop/offers/ConversionOfferPopup.h"
#include "shop/offers/OfferWindowTemplates.h"
#include "shop/windows/ShopLotPriceView.h"
#include "tests/shop/ShopViewsFixture.h"

namespace VarkoTest {
namespace {

using Varko::ConversionOffers::ConversionOfferLotView;
using Varko::ConversionOffers::ConversionOfferPopup;

// The catalog rows take their price type as a plain integer, hence the cast from the enum.
constexpr std::int32_t kDiamonds = static_cast<std::int32_t>(ItemType::diamonds);

/// Conversion offers over items of class 22 with the descriptor's group, offer id and flag.
class ConversionOffersTest : public ShopViewsTest {
protected:
    // The window templates and their bundles go in first, so that TryShowOffer can build a window
    // in a test. The two descriptors share the group and differ in type and logic name, so a test
    // tells the offers apart by logic and finds the same lots for both.
    ConversionOffersTest() {
        Varko::Offers::OfferWindowTemplates::RegisterAll();
        bundles.Ship(Varko::Offers::OfferWindowTemplates::BundlePaths());
        auto descs = std::make_shared<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList>();
        for (const auto& [type, logic] : {std::pair{ItemType::offerConversionEnergy, "energy_offer"},
                                          std::pair{ItemType::offerConversionCoins, "coins_offer"}}) {
            auto* desc = descs->add_descs();
            desc->set_type(static_cast<std::int32_t>(type));
            desc->set_item_class(static_cast<std::int32_t>(BrisenKovald::Enums::ItemClass::offerConversion));
            // The same StateFlags type describes the flags here and packs them into a record's
            // state in PutOffer.
            BrisenKovald::Peers::StateFlags::Describe(*desc);
            // The logic string is the key by which the controller is asked for an offer: an item
            // of type offerConversionCoins answers to "coins_offer".
            auto* logicField = desc->add_customs();
            logicField->set_id("logic");
            logicField->set_str(logic);
            // The group must equal the group of the catalog lots, or the offer has no rows to
            // list.
            auto* group = desc->add_customs();
            group->set_id("group");
            group->set_str("coins");
        }
        // The descriptors arrive before a test puts an item, because the items carry only a type
        // and take logic and group from here.
        script->Receive(descs, Now());
        Frame();
    }
    // Sends one changed item as the server would and runs a frame, so the controller can be asked
    // about it on return. The activated number travels in num1 and picks the offer's lot.
    void PutOffer(std::int32_t id, ItemType type, bool active, std::int32_t activated = 0) {
        auto list = NewList();
        auto* record = list->add_changed();
        record->set_id(id);
        record->set_type(static_cast<std::int32_t>(type));
        record->set_num1(activated);
        record->set_state(BrisenKovald::Peers::StateFlags{.active = active}.State());
        script->Receive(list, Now());
        Frame();
    }
    // As a member it is built before the constructor's body runs, so it already exists when the
    // descriptors and the first items arrive.
    Varko::ConversionOffers::ConversionOfferController conversions{client, factory};
};

TEST_F(ConversionOffersTest, TheFirstActiveOfferLeadsAndIgnoringMarksEachActiveOne) {
    PutOffer(401, ItemType::offerConversionEnergy, false);
    PutOffer(402, ItemType::offerConversionCoins, true, 3);
    EXPECT_TRUE(conversions.HasActiveOffer());
    ASSERT_NE(conversions.GetFirstActiveOffer(), nullptr);
    // Item 401 came first but is inactive, so it is passed over and 402 leads.
    EXPECT_EQ(conversions.GetFirstActiveOffer()->Logic(), "coins_offer");
    EXPECT_TRUE(conversions.IsOfferActive("coins_offer"));
    EXPECT_FALSE(conversions.IsOfferActive("energy_offer"));
    // FindOffer also returns an inactive offer, unlike IsOfferActive.
    EXPECT_NE(conversions.FindOffer("energy_offer"), nullptr);
    EXPECT_TRUE(Logged("Creating offer coins_offer. Active = True"));
    LoadCatalog({{.id = "a", .group = "coins"}, {.id = "b", .group = "coins"}});
    EXPECT_EQ(conversions.GetFirstActiveOffer()->GetProductOrNull(shop.Catalog())->InternalId(), "b");  // 3 mod 2
    conversions.IgnoreAllOffers();
    const auto actions = SentActions();
    // Two offers exist but one is active, so one MarkRead goes out and not two.
    EXPECT_EQ(std::count_if(actions.begin(), actions.end(), [](const auto& action) {
                  return action.first == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead);
              }),
              1);
    // Item 401 remains after this, but being inactive it does not count.
    RemoveItem(402);
    EXPECT_FALSE(conversions.HasActiveOffer());
    EXPECT_TRUE(Logged("Removing offer coins_offer"));
}


/// The text the row's "More" badge composes.
std::string PercentText(const ConversionOfferLotView& row) {
    // Reads the value handed to the formatter, so the check does not depend on the wording around
    // the number. A row without a "percent" item gives an empty string.
    std::vector<Varko::Framework::TextFormatItem> items;
    row.percentMoreBadge->GetComponentInChildren<Varko::Framework::TextFormatEntity>(true)->GetFormatItems(items);
    for (const auto& item : items) {
        if (item.id == "percent") return item.strval;
    }
    return {};
}

TEST_F(ConversionOffersTest, TheWindowListsTheGroupsLotsAndRebuildsItsRowsFromThePool) {
    PutOffer(401, ItemType::offerConversionEnergy, false);
    PutOffer(402, ItemType::offerConversionCoins, true);
    // The badges come from the tags. "More:25.9" must show as 25: the fraction is cut, since
    // rounding would give 26.
    LoadCatalog({{.id = "a", .group = "coins", .priceType = kDiamonds, .priceNum = 5, .tags = {"Popular", "More:25.9"}},
                 {.id = "b", .group = "coins", .priceType = kDiamonds, .priceNum = 6, .tags = {"BestValue"}},
                 {.id = "c", .group = "coins", .priceType = kDiamonds, .priceNum = 7}});
    EXPECT_EQ(conversions.TryShowOffer("energy_offer"), nullptr);  // inactive
    EXPECT_EQ(conversions.TryShowOffer("missing"), nullptr);
    // A refused offer must not be reported as shown.
    EXPECT_TRUE(events.empty());
    ConversionOfferPopup* popup = conversions.TryShowOffer("coins_offer");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GroupId(), "coins");
    EXPECT_EQ(events, std::vector<std::string>{"offer_showed:ConversionOffer"});
    Settle();
    EXPECT_TRUE(std::find(events.begin(), events.end(), "payments:offer_coins_offer:show") != events.end());
    // The open window holds one block on the resource bars.
    EXPECT_EQ(views.effects.BarBlockCounter(), 1);
    std::vector<ConversionOfferLotView*> rows = popup->LotViews();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0]->GetGameObject().Name(), "a");
    EXPECT_TRUE(rows[0]->mostPopularBadge->ActiveSelf());
    EXPECT_FALSE(rows[0]->bestValueBadge->ActiveSelf());
    EXPECT_TRUE(rows[0]->percentMoreBadge->ActiveSelf());
    EXPECT_EQ(PercentText(*rows[0]), "25");
    EXPECT_TRUE(rows[1]->bestValueBadge->ActiveSelf());
    EXPECT_FALSE(rows[1]->percentMoreBadge->ActiveSelf());  // no "More" tag
    EXPECT_EQ(rows[2]->priceView->ShopLotId(), "c");

    // The objects' addresses are kept so that the rows after the next catalog can be recognised as
    // the same objects and not new ones.
    const std::set<Engine::GameObject*> before = {&rows[0]->GetGameObject(), &rows[1]->GetGameObject(), &rows[2]->GetGameObject()};
    // Two lots replace three while the window is open. Both new rows must be taken from the old
    // three, which leaves 3 - 2 = 1 in the pool.
    SendCatalog({{.id = "d", .group = "coins", .priceType = kDiamonds, .priceNum = 1},
                 {.id = "e", .group = "coins", .priceType = kDiamonds, .priceNum = 2}});
    Frame(3);
    rows = popup->LotViews();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->GetGameObject().Name(), "d");
    for (ConversionOfferLotView* row : rows) {
        EXPECT_TRUE(before.contains(&row->GetGameObject()));
        EXPECT_TRUE(row->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(popup->PooledCount(), 1U);
    EXPECT_FALSE(rows[0]->mostPopularBadge->ActiveSelf());  // the reused row forgot its old lot
}

TEST_F(ConversionOffersTest, BuyingClosesTheWindowAtOnceAndOnlyASucceededPurchaseCompletes) {
    // One lot is sold through the platform store and has no price here, the other costs 5
    // diamonds. They take different purchase paths behind the same button.
    LoadCatalog({{.id = "store", .group = "coins", .storeLotId = "p1"},
                 {.id = "game", .group = "coins", .priceType = kDiamonds, .priceNum = 5}});
    PutOffer(402, ItemType::offerConversionCoins, true);
    for (const std::string lot : {"game", "store"}) {
        SCOPED_TRACE(lot);
        // Without this the "begin" and "complete" of the previous lot would satisfy the checks for
        // the next.
        events.clear();
        ConversionOfferPopup* popup = conversions.TryShowOffer("coins_offer");
        ASSERT_NE(popup, nullptr);
        Settle();
        const auto rows = popup->LotViews();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](auto* view) { return view->ShopLot()->InternalId() == lot; });
        ASSERT_NE(row, rows.end());
        (*row)->buyButton->Click();
        // Checked before Settle: the window takes its status and starts to hide within the click,
        // without waiting for the purchase result.
        EXPECT_EQ(popup->CloseStatus(), Varko::Core::DialogCompleteState::OK);
        EXPECT_TRUE(popup->Hiding());
        Settle();
        EXPECT_EQ(Find<ConversionOfferPopup>(), nullptr);
        // The store's answer arrives after the window has gone, so completion must not depend on
        // the popup still being alive.
        if (lot == "store") Status(PurchaseStatus::Success, "store");
        Frame(3);
        const bool begun = std::find(events.begin(), events.end(), "payments:offer_coins_offer:begin") != events.end();
        const bool completed = std::find(events.begin(), events.end(), "payments:offer_coins_offer:complete") != events.end();
        EXPECT_TRUE(begun);
        EXPECT_EQ(completed, lot == "store");  // an in-game-only lot never starts the in-app purchase
    }
}

}  // namespace
}  // namespace VarkoTest
