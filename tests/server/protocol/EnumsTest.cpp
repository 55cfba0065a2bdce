/*
 * Pins down how enum values turn into names and back: the exact spelling, digits for numbers
 * without a name, and parsing with or without regard to case.
 */
#include <gtest/gtest.h>

#include "server/protocol/Enums.h"

using namespace BrisenKovald::Enums;

TEST(Enums, NamesAreExactAndUnnamedNumbersShowAsDigits) {
    EXPECT_EQ(ToString(static_cast<ItemType>(15)), "15");
    // Unlike ToString, which falls back to "15", this lookup reports a missing name as null.
    EXPECT_EQ(NameOrNull(static_cast<ItemType>(15)), nullptr);
    EXPECT_EQ(ToString(ItemType::raidHost), "raidHost");
    EXPECT_EQ(ToString(static_cast<ItemType>(66)), "varkoWheel");
    EXPECT_EQ(ToString(static_cast<ItemType>(161)), "varkoBoxRegular");
    EXPECT_EQ(ToString(static_cast<ItemClass>(46)), "varkoWheel");
    EXPECT_EQ(ToString(static_cast<ItemClass>(59)), "varkoBox");
    EXPECT_EQ(ToString(static_cast<NotificationType>(50)), "DailyBonusRewardClaimed__obsolete");
    EXPECT_EQ(ToString(static_cast<NotificationType>(24)), "24");
    EXPECT_EQ(ToString(static_cast<ItemStates>(10001)), "MiniTournamentCupFSM_waitForClaim");
    EXPECT_EQ(ToString(SpecialTag::ContractDays), "ContractDays");
    EXPECT_EQ(ToString(PurchaseStatus::InGameReject), "InGameReject");
    EXPECT_EQ(static_cast<int32_t>(ItemType::miniTournamentCup), 205);
    // These features are bit flags: their values share no bit and combine to 8 + 1.
    EXPECT_EQ(PremiumFeature::EnergyNum | PremiumFeature::CollectAll, 9);
}

TEST(Enums, ParsesNamesExactlyOrIgnoringCase) {
    BonusType bonus{};
    EXPECT_TRUE(TryParse("banditcoinsfactor", bonus, true));
    EXPECT_EQ(bonus, BonusType::BanditCoinsFactor);
    EXPECT_FALSE(TryParse("banditcoinsfactor", bonus, false));
    ItemType type = ItemType::none;
    // Ignoring case does not allow partial names: "coin" does not match coins, and the failed call
    // leaves the output as it was.
    EXPECT_FALSE(TryParse("coin", type, true));
    EXPECT_EQ(type, ItemType::none);
    EXPECT_TRUE(TryParse("COINS", type, true));
    EXPECT_EQ(type, ItemType::coins);
}
