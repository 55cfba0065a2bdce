// The dev server's game server behind the composed client: what a purchase costs and brings, seen
// from the client's side (its shop, its player data and its purchased goods).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailybonus/view/DailyBonusScreen.h"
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

class DevServerDailyBonusTest : public InProcessDevServerTest {
protected:
    DevServerDailyBonusTest() {
        Varko::DevServer::DevPlayer player;
        player.quietStart = true;  // no session-start window but the screen this test opens
        StartDevServer(player);
    }
};

// The daily bonus screen as the session start shows it: its pop-ups take no press before the
// claim (nothing flies, the screen stays); its claim button reaches the server, which pays the day
// and the first chest (day 3, the track's seventh day) into the wallet; the claim pop-up's OK and
// then the chest pop-up's OK play the rest, and the screen closes.
TEST_F(DevServerDailyBonusTest, TheScreenIsClaimedByItsButtonThenClosedByItsOks) {
    using Varko::DailyBonus::View::DailyBonusScreen;
    StartGame();
    ASSERT_TRUE(Until([&] { return Started() && Context().DailyBonus().HasRewardToClaim(); })) << Dump();
    Varko::Player::PlayerData& player = Context().Player();
    const std::int64_t coins = player.Coins();
    Engine::Ref<DailyBonusScreen> screen(&DailyBonusScreen::Show(Context().PopUpFactory()));
    const auto button = [&](const char* path) { return screen->GetGameObject().Find(path)->GetComponent<Engine::Button>(); };
    Frame();

    for (const char* ok : {"ClaimRewardPopup/Content/ButtonOk", "ClaimChestPopup/Content/ButtonOk"}) {
        EXPECT_FALSE(button(ok)->Click()) << ok << " before the claim";
    }
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_NE(screen.Get(), nullptr) << "the screen waits for its claim";
    EXPECT_FALSE(Logged("[DailyBonusScreen] [CloseClaimRewardPopup]"));
    EXPECT_TRUE(Context().DailyBonus().HasRewardToClaim());

    ASSERT_TRUE(button("ButtonClaim")->Click());
    ASSERT_TRUE(Until([&] { return Logged("[DailyBonusScreen] [OpenClaimRewardPopup] Rewards: 1"); })) << Dump();
    EXPECT_EQ(player.Coins(), coins + 15'000 + 350'000) << "the day's coins and the first chest's";
    EXPECT_FALSE(Context().DailyBonus().HasRewardToClaim());
    ASSERT_TRUE(Until([&] { return button("ClaimRewardPopup/Content/ButtonOk")->Click(); })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[DailyBonusScreen] [OpenClaimChestPopup] Rewards: 1"); })) << Dump();
    ASSERT_TRUE(Until([&] { return button("ClaimChestPopup/Content/ButtonOk")->Click(); })) << Dump();
    ASSERT_TRUE(Until([&] { return screen.Get() == nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[DailyBonusScreen] [OnScreenHidden] the screen closes"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

}  // namespace
}  // namespace VarkoTest
