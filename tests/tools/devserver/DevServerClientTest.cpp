// The dev server's game server behind the composed client: what a purchase and the cascade after
// it cost and bring, seen from the client's side (its shop, its windows, its player data and its
// purchased goods), and the daily bonus screen claimed through it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycast.h"
#include "popups/windows/YesNoDialog.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailybonus/view/DailyBonusScreen.h"
#include "progression/player/PlayerData.h"
#include "shop/cascade/CascadeGroupView.h"
#include "shop/cascade/CascadeLotView.h"
#include "shop/cascade/CascadeOfferPopup.h"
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

class DevServerQuietStartTest : public InProcessDevServerTest {
protected:
    DevServerQuietStartTest() {
        Varko::DevServer::DevPlayer player;
        player.quietStart = true;  // no session-start window over the ones a test opens
        StartDevServer(player);
    }
};

// The cascade after the coins page's first lot, bought as a player does it, by touches on the
// window's buttons: each step's purchase covers the window with its waiting window, which is gone
// once the server has sold the step, so the next step then takes a touch; after two steps the
// purchased goods hold the head lot's and the steps' coins, as much as the server paid.
TEST_F(DevServerQuietStartTest, TheCascadesStepsAreBoughtInTurnEachWaitingWindowGoneBeforeTheNextTouch) {
    using Varko::CascadeOffers::CascadeLotView;
    StartGame();
    ASSERT_TRUE(Until([&] { return Started() && devServer->LoginsAccepted() == 1; })) << Dump();
    Varko::Shop::ShopController& shop = Context().Shop();
    ASSERT_TRUE(Until([&] { return shop.Catalog().GetLotOrNull("combo_1") != nullptr; })) << Dump();
    Varko::Player::PlayerData& player = Context().Player();
    ASSERT_TRUE(Until([&] { return player.Diamonds() == 25; })) << Dump();
    const std::int64_t coins = player.Coins();

    ASSERT_TRUE(shop.BuyInGameWithCascade(shop.Catalog().GetLotOrNull("coins_1"), {}, {}, true,
                                          shop.GetGroupFactor(static_cast<std::int32_t>(ItemType::coins))));
    Varko::CascadeOffers::CascadeOfferPopup* popup = nullptr;
    ASSERT_TRUE(Until([&] { return (popup = FindLive<Varko::CascadeOffers::CascadeOfferPopup>()) != nullptr; })) << Dump();
    Varko::CascadeOffers::CascadeGroupView& column = *popup->groupLotView.Get();
    ASSERT_TRUE(Until([&] { return column.CountLotViews() == 4; })) << Dump();
    // A touch reaches the button only with nothing drawn over it.
    const auto reachable = [](CascadeLotView& lot) { return Engine::Raycast::CoveredBy(lot.buyButton->GetGameObject()) == nullptr; };

    // The column lists the last step first: copy 2 is the first step, copy 1 the second.
    for (const auto& [index, lotId] : {std::pair{2, "combo_1"}, std::pair{1, "combo_2"}}) {
        SCOPED_TRACE(lotId);
        CascadeLotView& lot = *column.GetCascadeLotView(index);
        ASSERT_EQ(lot.ShopLot()->InternalId(), lotId);
        ASSERT_TRUE(Until([&] { return reachable(lot); })) << "the step stays covered\n" << Dump();
        ASSERT_TRUE(lot.buyButton->Click());
        EXPECT_TRUE(shop.HasPendingPurchase(lotId));
        Frame();
        ASSERT_NE(FindLive<Varko::Core::WaitingPopup>(), nullptr);
        EXPECT_FALSE(reachable(lot)) << "the waiting window covers the offer while the purchase runs";
        ASSERT_TRUE(Until([&] { return !shop.HasPendingPurchase(lotId); })) << Dump();
        ASSERT_TRUE(Until([&] { return FindLive<Varko::Core::WaitingPopup>() == nullptr; }))
            << "a waiting window stays open after the purchase\n" << Dump();
        EXPECT_TRUE(Logged("[ShopController][HandleNotifications] Status=InGameSuccess ShopInternalId=" + std::string(lotId)));
    }
    CascadeLotView& third = *column.GetCascadeLotView(0);
    EXPECT_EQ(popup->ActiveLotIndex(), 2);
    EXPECT_EQ(third.State(), Varko::CascadeOffers::CascadeLotViewState::Active);
    EXPECT_TRUE(reachable(third)) << "the next step takes a touch";
    EXPECT_EQ(player.Diamonds(), 25 - 10 - 5 - 8);
    const auto& goods = shop.GetPurchasedGoods().PurchasedItemOrBonuses();
    ASSERT_FALSE(goods.empty());
    EXPECT_EQ(goods[0].ItemType(), ItemType::coins);
    EXPECT_EQ(goods[0].ItemCount(), player.Coins() - coins);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The daily bonus screen as the session start shows it: its pop-ups take no press before the
// claim (nothing flies, the screen stays); its claim button reaches the server, which pays the day
// and the first chest (day 3, the track's seventh day) into the wallet; the claim pop-up's OK and
// then the chest pop-up's OK play the rest, and the screen closes.
TEST_F(DevServerQuietStartTest, TheScreenIsClaimedByItsButtonThenClosedByItsOks) {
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
