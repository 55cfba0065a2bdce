// Promos over the scripted link and the style bundles of the promo fixture.

#include <gtest/gtest.h>

#include "tests/shop/promo/PromoFixture.h"

namespace VarkoTest {
namespace {

using Varko::Promo::PromoController;
using PromoControllerTest = PromoTest;

// Follows one promo from its item record through the bundle load to the look-up by style, where
// the record's number 50 comes back as CustomValue.
TEST_F(PromoControllerTest, APromoIsActiveOnceItsArtHasLoaded) {
    PutPromo(1, "promo_max_bet", 50);
    const Varko::Features::IPromo* active = promos->GetActivePromo(PromoController::MAX_BET);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->CustomValue(), 50);
    EXPECT_TRUE(timers.Contains("Promo_1"));
    // Its creation (once loaded) and the update that comes with every new item.
    EXPECT_EQ(changes, (std::vector<std::string>{"promo_max_bet", "promo_max_bet"}));
    EXPECT_EQ(promos->GetActivePromo(PromoController::LOCATION_BOOST), nullptr);
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"promoAction\""));
}

// The release is delayed so that art needed again shortly does not have to be reloaded. Three
// references are taken and the first two given back after their delay, which leaves 1.
TEST_F(PromoControllerTest, EachCountedPromoHoldsItsOwnReferenceUntilASecondAfterItGoes) {
    PutPromo(1, "promo_extra_coins");
    PutPromo(2, "promo_extra_coins");
    EXPECT_EQ(promos->StyleCount("promo_extra_coins"), 2);
    EXPECT_EQ(bundleManager->RefCount("promo_extra_coins"), 2);
    RemoveItem(1);
    // Listeners hear of the removal at once; just the bundle reference waits.
    EXPECT_EQ(deletions, std::vector<std::string>{"promo_extra_coins"});
    EXPECT_FALSE(timers.Contains("Promo_1"));
    ASSERT_NE(promos->GetActivePromo("promo_extra_coins"), nullptr);
    RemoveItem(2);
    EXPECT_EQ(promos->GetActivePromo("promo_extra_coins"), nullptr);
    Step(0.5, 1);
    PutPromo(3, "promo_extra_coins");  // within the second: the art stays
    EXPECT_NE(promos->GetActivePromo("promo_extra_coins"), nullptr);
    Step(0.4, 5);
    EXPECT_EQ(bundleManager->RefCount("promo_extra_coins"), 1);
    EXPECT_TRUE(bundleManager->IsBundleLoaded("promo_extra_coins"));
    RemoveItem(3);
    // Five steps of 0.4 make 2 seconds, well past the delay, so the last reference goes and the
    // bundle is unloaded.
    Step(0.4, 5);
    EXPECT_FALSE(bundleManager->IsBundleLoaded("promo_extra_coins"));
    EXPECT_EQ(bundleManager->RefCount("promo_extra_coins"), 0);
}

TEST_F(PromoControllerTest, APromoRemovedAfterARestartsBundleResetLeavesTheNextSessionsArtLoaded) {
    PutPromo(1, "promo_extra_coins");
    // The reset drops the counts, so the first promo's reference no longer exists. If its removal
    // still released one, it would take the second promo's and the count would fall from 1 to 0.
    bundleManager->Reset();
    RemoveItem(1);  // the disconnect's removal reaches the promos after the reset
    PutPromo(2, "promo_extra_coins");
    ASSERT_NE(promos->GetActivePromo("promo_extra_coins"), nullptr);
    Step(0.4, 5);
    EXPECT_TRUE(bundleManager->IsBundleLoaded("promo_extra_coins"));
    EXPECT_EQ(bundleManager->RefCount("promo_extra_coins"), 1);
    // Within the delay as well: a reset while the release waits gives nothing back either.
    RemoveItem(2);
    bundleManager->Reset();
    PutPromo(3, "promo_extra_coins");
    Step(0.4, 5);
    EXPECT_TRUE(bundleManager->IsBundleLoaded("promo_extra_coins"));
    EXPECT_EQ(bundleManager->RefCount("promo_extra_coins"), 1);
}

TEST_F(PromoControllerTest, UnusableOrMissingArtLeavesThePromoInactiveButMirrored) {
    PutPromo(1, "../promo_max_bet");
    EXPECT_TRUE(Logged("[PromoController] unusable style '../promo_max_bet': the promo stays inactive"));
    PutPromo(2, "promo_missing");
    EXPECT_TRUE(Logged("[PromoController] couldn't load bundle"));
    EXPECT_TRUE(promos->ActivePromo().empty());
    EXPECT_TRUE(changes.empty());
    // A failed load must not leave a reference behind, as nothing would be using it.
    EXPECT_EQ(bundleManager->RefCount("promo_missing"), 0);
    // The deletion is raised even though no change was raised for this promo, so a listener cannot
    // rely on having seen it before.
    RemoveItem(2);
    EXPECT_EQ(deletions, std::vector<std::string>{"promo_missing"});
}

TEST_F(PromoControllerTest, AChangePriceGroupIsReplacedFromCreationToRemovalAndTheCountdownKeepsItsEnd) {
    LoadCatalog({{.id = "coins_1", .group = "coins"},
                 {.id = "coins_1_cheap", .group = "coins_cheap"}});
    const auto firstOfCoins = [this]() -> std::string {
        const auto* group = shop.Catalog().GetGroupOrNull("coins", static_cast<std::int32_t>(ItemType::coins));
        return group != nullptr && !group->empty() ? group->front()->InternalId() : std::string("<none>");
    };
    ASSERT_EQ(firstOfCoins(), "coins_1");
    // The replacement starts with the item itself and doesn't wait for the promo to become active,
    // which this one cannot do.
    PutPromo(5, "promo_missing", 0, kChangePriceType);  // its art never loads
    ASSERT_EQ(shop.Catalog().GroupReplacements().size(), 1U);
    EXPECT_EQ(firstOfCoins(), "coins_1_cheap") << "a look-up of the coins group for coins finds the promo's group";
    const std::int64_t before = timers.GetTimeRestMs("Promo_5");
    PutPromo(5, "promo_missing", 0, kChangePriceType, 600'000);  // "timeTo" moves
    // Had the countdown taken the new 600'000, the rest would have grown. It has to stay within
    // one second below the earlier reading.
    EXPECT_LE(timers.GetTimeRestMs("Promo_5"), before);  // still counting to the first end
    EXPECT_GT(timers.GetTimeRestMs("Promo_5"), before - 1000);
    RemoveItem(5);
    EXPECT_TRUE(shop.Catalog().GroupReplacements().empty());
    EXPECT_EQ(firstOfCoins(), "coins_1");
}

}  // namespace
}  // namespace VarkoTest
