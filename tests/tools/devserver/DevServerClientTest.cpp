// The dev server's game server behind the composed client: what a purchase costs and brings, seen
// from the client's side (its shop, its player data and its purchased goods).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "progression/player/PlayerData.h"
#include "shop/catalog/ShopController.h"
#include "tests/tools/devserver/InProcessDevServerTest.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;

class DevServerClientTest : public InProcessDevServerTest {
protected:
    DevServerClientTest() { StartDevServer({}); }
};

// An in-game purchase of the coins page's first lot (coins_1: 10 diamonds for 100,000 coins, the
// coins group's 20 % more on it) takes its price and brings its goods in the client's player data
// and purchased goods; a lot the player cannot pay (energy_2: 30 diamonds) ends unbought and
// takes nothing.
TEST_F(DevServerClientTest, AnInGamePurchaseTakesItsPriceAndBringsItsGoods) {
    StartGame();
    ASSERT_TRUE(Until([&] { return Started() && devServer->LoginsAccepted() == 1; })) << Dump();
    Varko::Shop::ShopController& shop = Context().Shop();
    ASSERT_TRUE(Until([&] { return shop.Catalog().GetLotOrNull("coins_1") != nullptr; })) << Dump();
    Varko::Player::PlayerData& player = Context().Player();
    ASSERT_TRUE(Until([&] { return player.Diamonds() == 25; })) << Dump();
    const std::int64_t coins = player.Coins();
    EXPECT_DOUBLE_EQ(shop.GetGroupFactor(static_cast<std::int32_t>(ItemType::coins)), 1.2);

    std::optional<bool> bought;
    ASSERT_TRUE(shop.BuyInGameWithCascade(shop.Catalog().GetLotOrNull("coins_1"), [&](bool result) { bought = result; }, {}, false,
                                          shop.GetGroupFactor(static_cast<std::int32_t>(ItemType::coins))));
    ASSERT_TRUE(Until([&] { return bought.has_value(); })) << Dump();
    EXPECT_TRUE(*bought);
    EXPECT_EQ(player.Diamonds(), 15);
    EXPECT_EQ(player.Coins(), coins + 120'000);
    const auto& goods = shop.GetPurchasedGoods().PurchasedItemOrBonuses();
    ASSERT_EQ(goods.size(), 1U);
    EXPECT_EQ(goods[0].ItemType(), ItemType::coins);
    EXPECT_EQ(goods[0].ItemCount(), player.Coins() - coins) << "what the client shows is what the server paid";

    std::optional<bool> refused;
    ASSERT_TRUE(shop.BuyInGame(shop.Catalog().GetLotOrNull("energy_2"), [&](bool result) { refused = result; }));
    ASSERT_TRUE(Until([&] { return refused.has_value(); })) << Dump();
    EXPECT_FALSE(*refused);
    EXPECT_TRUE(Logged("[ShopController][HandleNotifications] Status=InGameReject ShopInternalId=energy_2")) << Dump();
    EXPECT_EQ(player.Diamonds(), 15);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

}  // namespace
}  // namespace VarkoTest
