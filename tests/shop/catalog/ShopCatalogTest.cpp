/*
 * Checks the catalogue's data classes directly, with no shop controller or server in between. A
 * lot is first built from tags and content, and its tags then decide how the content is split, how
 * far a shop factor reaches and which lot comes next. The catalogue tests add such lots, merge
 * them with store products and look them up by id, group and product, which must stay in step when
 * a lot leaves. Group replacements are kept apart from the lots and have owners of their own, so
 * they outlive a rebuild but not a reset.
 */
#include "shop/catalog/ShopCatalog.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/payments/ProductData.h"
#include "shop/catalog/PurchasedGoods.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Payments::ProductData;
using Varko::Shop::Catalog::ShopCatalog;
using Varko::Shop::Catalog::ShopLot;

// Coin amounts in a lot spec are nominal: 10 here becomes 10000 in the lot, which explains the
// large numbers expected below.
constexpr std::int32_t kCoins = static_cast<std::int32_t>(ItemType::coins);
constexpr std::int32_t kEnergy = static_cast<std::int32_t>(ItemType::energy);

// The counts 1 to 5 match the positions, so a look at the count of an entry tells where a split
// fell.
LotSpec FiveEntries(std::vector<std::string> tags) {
    LotSpec spec{.id = "five", .tags = std::move(tags)};
    for (int i = 1; i <= 5; ++i) spec.content.push_back({kEnergy, i});
    return spec;
}

// Whether there is a receipt is worked out before the string is moved away; after the move the
// parameter could no longer be asked. With no receipt given, the product counts as having none.
ProductData Product(const std::string& id, double price, std::string receipt = {}) {
    ProductData product(id, "Title " + id, "Desc " + id, "$" + std::to_string(price), "USD", "$price", price);
    product.hasReceipt = !receipt.empty();
    product.receipt = std::move(receipt);
    return product;
}

class ShopCatalogTest : public EngineTest {};

// Only the first colon splits, so a:b:c gives the key a and the value b:c. A colon in first place
// does not split at all: the key is :x, and x is not found. A tag without a colon and a missing
// tag both have an empty value, so only HasTag tells them apart.
TEST_F(ShopCatalogTest, TagsSplitAtTheFirstColon) {
    const auto lot = MakeLot({.id = "t", .tags = {"a:b:c", ":x", "Popular", "More:25"}});
    struct Case {
        const char* key;
        bool present;
        const char* value;
    };
    for (const Case& c : {Case{"a", true, "b:c"}, Case{":x", true, ""}, Case{"x", false, ""}, Case{"Popular", true, ""},
                          Case{"More", true, "25"}, Case{"Icon", false, ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(lot->HasTag(c.key), c.present);
        EXPECT_EQ(lot->TagValue(c.key), c.value);
    }
    EXPECT_FLOAT_EQ(lot->TagNum("More"), 25.0F);
    EXPECT_FLOAT_EQ(lot->TagNum("a"), 0.0F);  // "b:c" does not read as a number
}

// The length 2.5 gives 3 and not 2, so a fraction is not simply cut. Zero, a negative number and a
// missing tag all leave the five entries in the main part, which keeps it from being empty.
TEST_F(ShopCatalogTest, MainPartLengthSplitsTheContent) {
    struct Case {
        const char* tag;
        std::size_t main;
    };
    for (const Case& c : {Case{"MainPartLength:2", 2}, Case{"MainPartLength:2.5", 3}, Case{"MainPartLength:-1", 5},
                          Case{"MainPartLength:0", 5}, Case{"Other", 5}}) {
        SCOPED_TRACE(c.tag);
        const auto lot = MakeLot(FiveEntries({c.tag}));
        EXPECT_EQ(lot->MainPart().size(), c.main);
        // The two parts must add up to the whole content: with MainPartLength:2 they hold 2 and 3
        // entries.
        EXPECT_EQ(lot->SidePart().size(), 5 - c.main);
        ASSERT_FALSE(lot->MainPart().empty());
        EXPECT_EQ(lot->MainPart().front().ItemCount(), 1);
        EXPECT_EQ(lot->ItemOrBonuses().size(), 5U);
        EXPECT_EQ(lot->Items().size(), 5U);
    }
}

TEST_F(ShopCatalogTest, ContentIsInitialisedOnce) {
    const auto lot = MakeLot(FiveEntries({}));
    try {
        // MakeLot has already set the content, so even an empty list is refused here. The state of
        // the lot counts, not what is passed in.
        lot->InitializeContent({});
        FAIL() << "a second initialisation";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[ItemOrBonus] [InitializeContent] Already initialized");
    }
}

TEST_F(ShopCatalogTest, ShopFactorScalesOnlyLeadingItems) {
    // UseShopFactor:2.9 is cut to 2, so only positions 0 and 1 may scale. Rounding it to 3 would
    // let the last coins grow to 15000 as well. The bonus takes up position 1 although it has no
    // count to multiply.
    const auto lot = MakeLot({.id = "f",
                              .tags = {"UseShopFactor:2.9"},
                              .content = {{kCoins, 10}, {0, 0, "Premium@1h"}, {kCoins, 10}}});
    EXPECT_EQ(lot->GetContentWithFactor(0, 1.5).ItemCount(), 15000);  // coins: 10 nominal = 10000
    EXPECT_TRUE(lot->GetContentWithFactor(1, 1.5).IsBonus());         // a bonus comes back as it is
    EXPECT_EQ(lot->GetContentWithFactor(2, 1.5).ItemCount(), 10000);  // past "UseShopFactor"
    // A position past the end or below zero gives an empty entry and does not throw, so callers
    // can test IsEmpty.
    EXPECT_TRUE(lot->GetContentWithFactor(3, 1.5).IsEmpty());
    EXPECT_TRUE(lot->GetContentWithFactor(-1, 1.5).IsEmpty());
    ASSERT_EQ(lot->Bonuses().size(), 1U);
    EXPECT_EQ(lot->Items().size(), 2U);
}

// A tag's number beyond every count (twenty digits, or more than a float holds) still counts as
// the largest whole number rather than whatever an unchecked cast would make of it.
TEST_F(ShopCatalogTest, ATagNumberBeyondTheRangeIsTheLargestCount) {
    // Four hundred nines lie beyond both float and double, while the twenty digits fit a float but
    // no 64-bit integer. The two inputs thus go over the limit at different points.
    const std::string huge(400, '9');
    for (const std::string& number : {std::string("99999999999999999999"), huge}) {
        SCOPED_TRACE(number.size());
        const auto lot = MakeLot({.id = "h", .tags = {"UseShopFactor:" + number, "More:" + number}, .content = {{kCoins, 10}}});
        // The largest 32-bit signed number. A count that wrapped round to a negative value would
        // also switch the factor off in the check below.
        EXPECT_EQ(lot->TagWhole("More"), 2147483647);
        EXPECT_EQ(lot->GetContentWithFactor(0, 1.5).ItemCount(), 15000) << "every item takes the factor";
    }
}

TEST_F(ShopCatalogTest, PurchasedGoodsSumItemsOfOneTypeAndKeepBonuses) {
    using BrisenKovald::Server::ItemOrBonus;
    using BrisenKovald::Server::ItemUnit;
    std::optional<BrisenKovald::Server::BonusDesc> bonus;
    ASSERT_TRUE(BrisenKovald::Server::BonusDesc::TryParseFromTag("Premium@1h", bonus));
    // The second constructor argument is ready content, so these coins are real counts and not
    // nominal ones. The bonus stands between the two coin entries to show that equal types are
    // joined even when they are not neighbours.
    const ShopLot lot(*MakeLot({.id = "g"}), {ItemOrBonus(ItemUnit::FromCount(ItemType::coins, std::nullopt, 1000), std::nullopt),
                                              ItemOrBonus(std::nullopt, bonus),
                                              ItemOrBonus(ItemUnit::FromCount(ItemType::coins, std::nullopt, 500), std::nullopt)});
    Varko::Shop::PurchasedGoods goods;
    goods.AddShopLot(&lot, 1.0);
    // A null lot adds nothing, so the caller need not check before reporting a purchase.
    goods.AddShopLot(nullptr, 1.0);
    const auto& list = goods.PurchasedItemOrBonuses();
    ASSERT_EQ(list.size(), 2U);
    // 1000 and 500 coins become one entry of 1500 at the place of the first, and the bonus stays
    // an entry of its own.
    EXPECT_EQ(list[0].ItemCount(), 1500);
    EXPECT_TRUE(list[1].IsBonus());
    goods.RemoveAll();
    EXPECT_TRUE(goods.PurchasedItemOrBonuses().empty());
}

// Both the internal and the store id get the prefix cached_, which keeps the copy apart from its
// source in look-ups. The group and the tags stay the same, and with no product data the title is
// the default.
TEST_F(ShopCatalogTest, CopyTakesCachedIdsAndSharesTheTags) {
    const auto source = MakeLot({.id = "src", .group = "g", .storeLotId = "p", .tags = {"NextLotId:n", "Icon:i"}});
    const ShopLot copy(*source, {});
    EXPECT_EQ(copy.InternalId(), "cached_src");
    EXPECT_EQ(copy.StoreLotId(), "cached_p");
    EXPECT_EQ(copy.GroupId(), "g");
    EXPECT_EQ(copy.NextLotId(), "n");
    EXPECT_EQ(copy.TagValue("Icon"), "i");
    EXPECT_EQ(copy.Title(), "No Lot");
}

// Each lot stands for one case of the merge: a store price of zero without and with an in-game
// price, a product the store does not know, and a product with a real price.
TEST_F(ShopCatalogTest, StoreMergeRemovesUnsoldLotsOfKnownProducts) {
    ShopCatalog catalog;
    catalog.AddLot(MakeLot({.id = "free", .storeLotId = "p0"}));                                  // store only, price 0
    catalog.AddLot(MakeLot({.id = "both", .storeLotId = "p0", .priceType = kCoins, .priceNum = 5}));  // in game too
    catalog.AddLot(MakeLot({.id = "lacking", .storeLotId = "unknown"}));                           // the store lacks it
    catalog.AddLot(MakeLot({.id = "paid", .group = "gems", .storeLotId = "p1"}));
    catalog.AddLot(MakeLot({.id = "paid", .group = "other"}));  // a repeated id: the first wins
    EXPECT_EQ(catalog.NumShopLots(), 4U);
    // Each product appears once, in the order in which it was first added, though p0 is named by
    // two lots.
    EXPECT_EQ(catalog.StoreLotKeys(), (std::vector<std::string>{"p0", "unknown", "p1"}));

    catalog.UpdateWithStore([](const std::string& id) -> std::optional<ProductData> {
        if (id == "p0") return Product(id, 0);
        if (id == "p1") return Product(id, 1.99, "secret-receipt");
        return std::nullopt;
    });
    // The store knows p0 but asks nothing for it, and this lot has no in-game price either, so
    // there is no way left to sell it.
    EXPECT_EQ(catalog.GetLotOrNull("free"), nullptr);
    ASSERT_NE(catalog.GetLotOrNull("both"), nullptr);
    EXPECT_FALSE(catalog.GetLotOrNull("both")->InApp());
    const auto lacking = catalog.GetLotOrNull("lacking");
    ASSERT_NE(lacking, nullptr);
    // An unknown product makes the lot unsellable in the store but does not remove it: the store
    // may know the product at a later merge.
    EXPECT_FALSE(lacking->InApp());
    EXPECT_EQ(lacking->Title(), "No Lot");
    const auto paid = catalog.GetLotOrNull("paid");
    ASSERT_NE(paid, nullptr);
    EXPECT_TRUE(paid->InApp());
    EXPECT_EQ(paid->Title(), "Title p1");
    EXPECT_EQ(paid->GroupId(), "gems");
    // The receipt can be read through its own getter only. The text form leaves it out, so
    // printing a lot does not spread it.
    EXPECT_EQ(paid->ToString().find("secret"), std::string::npos);
    EXPECT_EQ(paid->Receipt(), "secret-receipt");

    const ShopCatalog::LotList* coins = catalog.GetGroupOrNull("coins");
    ASSERT_NE(coins, nullptr);
    // The lots both and lacking named no group and are found under coins. The removed lot must be
    // gone from this index as well, or the size would be 3.
    EXPECT_EQ(coins->size(), 2U);
    const ShopCatalog::LotList* productLots = nullptr;
    ASSERT_TRUE(catalog.TryGetLotsByStoreLotId("p0", productLots));
    EXPECT_EQ(productLots->size(), 1U);
    EXPECT_EQ(catalog.GetGroupOrNull(""), nullptr);

    // Removing the last lot of a group and of a product takes the group and the product key away
    // too, so a look-up gives null or false and not an empty list.
    catalog.RemoveLot(paid);
    EXPECT_EQ(catalog.GetGroupOrNull("gems"), nullptr);
    EXPECT_FALSE(catalog.TryGetLotsByStoreLotId("p1", productLots));
    EXPECT_EQ(catalog.StoreLotKeys(), (std::vector<std::string>{"p0", "unknown"}));
}

// One replacement lists type 5, the other lists none. Type 5 leads to B, type 7 leaves A as it is,
// and only a look-up without a type reaches C: an empty list does not mean every type.
TEST_F(ShopCatalogTest, ReplacementsApplyByType) {
    ShopCatalog catalog;
    catalog.RegisterGroupReplacement("A", "B", {5}, 1);
    catalog.RegisterGroupReplacement("A", "C", {}, 2);
    EXPECT_EQ(catalog.TryReplaceGroup("A", 5), "B");
    EXPECT_EQ(catalog.TryReplaceGroup("A", 7), "A");
    EXPECT_EQ(catalog.TryReplaceGroup("A", std::nullopt), "C");
    EXPECT_EQ(catalog.TryReplaceGroup("Z", std::nullopt), "Z");

    catalog.AddLot(MakeLot({.id = "b1", .group = "B"}));
    const ShopCatalog::LotList* group = catalog.GetGroupOrNull("A", 5);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->front()->InternalId(), "b1");
    EXPECT_EQ(catalog.GetGroupOrNull("A"), nullptr);  // no replacement without the typed look-up

    // Replacements survive a rebuild and go with a reset.
    catalog.ClearAll();
    EXPECT_EQ(catalog.TryReplaceGroup("A", 5), "B");
    catalog.Reset();
    // After the reset the same look-up gives the group it was asked for, so no replacement is
    // left.
    EXPECT_EQ(catalog.TryReplaceGroup("A", 5), "A");
}

// An owner holds one replacement at most. A second registration by owner 7 is logged as an error
// but still takes effect, so Y replaces B.
TEST_F(ShopCatalogTest, ReplacementBookkeepingErrorsAreLogged) {
    ShopCatalog catalog;
    catalog.RegisterGroupReplacement("A", "B", {}, 7);
    catalog.RegisterGroupReplacement("X", "Y", {}, 7);
    ASSERT_EQ(catalog.GroupReplacements().size(), 1U);
    EXPECT_EQ(catalog.GroupReplacements().front().NewGroup, "Y");
    // Owner 8 holds nothing, so this is logged and removes nothing. The next call names the wrong
    // group but the right owner, and succeeds quietly: removal goes by the owner id alone.
    catalog.UnregisterGroupReplacement("X", 8);
    catalog.UnregisterGroupReplacement("whatever", 7);
    EXPECT_TRUE(catalog.GroupReplacements().empty());
    std::vector<std::string> errors;
    for (const auto& entry : log.OfType(Engine::LogType::Error)) errors.push_back(entry.message);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "[ShopCatalog][RegisterGroupReplacement] Replacement for ownerId 7 has been already registerd",
                          "[ShopCatalog][UnregisterGroupReplacement] Unexpected owner id 8 for group X"}));
}

// A reset drops replacements without telling their owners, so each owner that lost one may still
// unregister once without an error.
TEST_F(ShopCatalogTest, AnOwnerMayUnregisterOnceWhatAResetDropped) {
    ShopCatalog catalog;
    catalog.RegisterGroupReplacement("A", "B", {}, 7);
    catalog.RegisterGroupReplacement("C", "D", {}, 9);
    catalog.Reset();
    catalog.UnregisterGroupReplacement("A", 7);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0U);
    // A second unregister, or one by an owner the reset never held, is still a bookkeeping error.
    catalog.UnregisterGroupReplacement("A", 7);
    catalog.UnregisterGroupReplacement("E", 8);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2U);
    // An owner registered again after the reset holds a live replacement, whose removal is quiet.
    catalog.RegisterGroupReplacement("C", "F", {}, 9);
    // Owner 9 also lost a replacement to the reset, but registering again ends that allowance. The
    // first call removes the live replacement, and the second is the third error.
    catalog.UnregisterGroupReplacement("C", 9);
    catalog.UnregisterGroupReplacement("C", 9);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3U);
    EXPECT_TRUE(catalog.GroupReplacements().empty());
}

}  // namespace
}  // namespace VarkoTest
