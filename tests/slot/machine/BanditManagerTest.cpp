/*
 * Drives the manager with server messages and checks the records, actions and log lines that come
 * out. Spin and result tests send a slot record, which creates an aspect, then spin or notify and
 * read `results`, `refusals` or SentActions. Bet tests need no slot record, since the bets follow
 * from the client config, the energy and the promo. The last test varies the player's location and
 * the config against the bundles that the fixture ships.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/slot/machine/BanditFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;

constexpr std::int32_t kCoins = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins);
constexpr std::int32_t kEnergy = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::energy);
// Two energy tiers, from 0 and from 100, next to separate lists for challenges and for the max-bet
// promo. The four lists differ, so a test can tell from the bets which source was used.
constexpr const char* kTiers =
    R"({"bandit":{"challengeBets":[2,4],"energyBets":[{"Energy":0,"Bets":[1,2,3]},{"Energy":100,"Bets":[1,2,3,5,10]}],)"
    R"("promoMaxEnergyBets":[10,20,50]}})";

// Results --------------------------------------------------------------------------------------------

struct ChainCase {
    std::vector<std::int32_t> args;
    std::int32_t chainIndex;
    std::int32_t chainFactor;
};

// The first three args are the symbols, the fifth is the chain index and the factors follow it.
// With {3, 3, 3, 0, 1, 5, 7} index 1 reads entry 5 + 1 = 6, which is 7. Without a fifth entry the
// index is -1, and a negative index gives factor 1.
TEST_F(BanditTest, ResultChainsFollowTheArgs) {
    StartBandit();
    SendSlot(kMain);
    const ChainCase cases[] = {
        {{3, 3, 3, 0}, -1, 1},
        {{3, 3, 3, 0, 1, 5, 7}, 1, 7},
        {{3, 3, 3, 0, 4, 5, 7}, 4, 7},  // index 9 is past the end: the last entry
        {{3, 3, 3, 0, -2, 5, 7}, -2, 1},
    };
    for (const ChainCase& c : cases) {
        results.clear();
        // Added 25, base 20 and full 30 are scaled to thousands because the item is coins; the bet
        // of 2 is not. The score arrives as 3.9 and loses its fraction.
        Notify(NotificationType::BanditResult, kCoins, 25, 2, 20, 3.9, 30, c.args);
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0]->chainIndex, c.chainIndex) << ::testing::PrintToString(c.args);
        EXPECT_EQ(results[0]->chainFactor, c.chainFactor) << ::testing::PrintToString(c.args);
    }
    const BanditWinInfo& win = *results[0];
    EXPECT_EQ(win.addedNum.Num(), 25000) << "coins arrive in thousands";
    EXPECT_EQ(win.baseNum.Num(), 20000);
    EXPECT_EQ(win.fullNum.Num(), 30000);
    EXPECT_EQ(win.bet, 2);
    EXPECT_EQ(win.scores, 3);
    EXPECT_EQ(win.challengeId, ChallengeId::Zero);
    EXPECT_EQ(win.CountOf(BanditSlot::Coin), 3);
    EXPECT_EQ(CountLogged("[BanditResult] (Coin,Coin,Coin)x2 Win (coins, 25000), scores 3. BaseNum=(coins, 20000)"), 4U);
}

TEST_F(BanditTest, ChallengeResultCarriesTokensAndA64BitBase) {
    StartBandit();
    SendSlot(kChallenge, 7);
    // Entries 3 and 4 of the args are the tokens added and won, and arg5 is the amount added. The
    // product 3,000,000,000 exceeds the 32-bit limit of 2,147,483,647, so it has to be computed in
    // 64 bits. The chain fields stay 0, unlike the -1 and 1 of a plain result without a chain.
    Notify(NotificationType::ChallengeBanditResult, kEnergy, 7, 50'000, 60'000, 0, 12, {2, 2, 2, 4, 9});
    ASSERT_EQ(results.size(), 1U);
    const BanditWinInfo& win = *results[0];
    EXPECT_EQ(win.challengeId, ChallengeId(7));
    EXPECT_EQ(win.tokensAdded, 4);
    EXPECT_EQ(win.tokensWin, 9);
    EXPECT_EQ(win.baseNum.Num(), 3'000'000'000LL) << "50,000 x 60,000 does not wrap";
    EXPECT_GT(win.baseNum.Num(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(win.addedNum.Num(), 12);
    EXPECT_EQ(win.returnEnergy, 0);
    EXPECT_EQ(win.chainIndex, 0);
    EXPECT_EQ(win.chainFactor, 0);
}

// Each list is one entry shorter than the smallest one accepted above: four for a plain result,
// five for a challenge. The spin must not stay pending after such an answer, so it ends as a
// refusal. Both slots are sent first, because a spin without an aspect does nothing.
TEST_F(BanditTest, AShortResultFreesTheWaitingSpinAsARefusal) {
    StartBandit();
    SendSlot(kMain);
    SendSlot(kChallenge, 7);
    for (const auto& [type, args] : {std::pair{NotificationType::BanditResult, std::vector<std::int32_t>{3, 3, 3}},
                                     std::pair{NotificationType::ChallengeBanditResult, std::vector<std::int32_t>{3, 3, 3, 1}}}) {
        const int before = refusals;
        bandit->Spin(1, type == NotificationType::BanditResult ? ChallengeId::Zero : ChallengeId(7));
        ASSERT_NE(bandit->SpinnedAspectOrNull(), nullptr);
        Notify(type, kCoins, 1, 1, 1, 0, 1, args);
        EXPECT_TRUE(results.empty()) << "no record from a short result";
        EXPECT_EQ(refusals, before + 1);
        EXPECT_EQ(bandit->SpinnedAspectOrNull(), nullptr);
    }
    EXPECT_EQ(CountLogged("BanditResult too short: no result"), 2U);
}

// CantSpend carries a currency, which has to match the price type of the pending spin. Energy with
// no spin pending is ignored, coins during an energy spin are ignored, and energy during that spin
// ends it.
TEST_F(BanditTest, OnlyARefusalOfThePendingPriceFreesTheSpin) {
    StartBandit();
    SendSlot(kMain);
    Notify(NotificationType::CantSpend, kEnergy, 1, 0, 0, 0, 0, {});
    EXPECT_EQ(refusals, 0) << "nothing is pending";
    bandit->Spin(3, ChallengeId::Zero);
    // SentActions is read after the delivery. The bet, 3, travels as the last number of the
    // action.
    DeliverActions();
    EXPECT_EQ(SentActions().back(), (SentAction{kMain, static_cast<std::int32_t>(ActionChoice::Activate), 3}));
    Notify(NotificationType::CantSpend, kCoins, 1, 0, 0, 0, 0, {});
    EXPECT_EQ(refusals, 0) << "another feature's price";
    EXPECT_NE(bandit->SpinnedAspectOrNull(), nullptr);
    Notify(NotificationType::CantSpend, kEnergy, 1, 0, 0, 0, 0, {});
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(bandit->SpinnedAspectOrNull(), nullptr);
    EXPECT_TRUE(Logged("[BanditManager] [HandleNotification] NotificationType.CantSpend energy"));
}

TEST_F(BanditTest, AdvertEnergyAndAttackResults) {
    StartBandit();
    SendSlot(kMain);
    std::vector<std::int64_t> energies;
    bandit->evAdvEnergy.Subscribe([&](const BrisenKovald::Server::ItemUnit& unit) { energies.push_back(unit.Num()); });
    // A packed reward: the type above 18 bits, the count below (exponent 0).
    const auto packed = [](BrisenKovald::Enums::ItemType type, std::int32_t count) {
        return (static_cast<std::int32_t>(type) << 18) | count;
    };
    Notify(NotificationType::AdvReward, packed(BrisenKovald::Enums::ItemType::energy, 5), 0, 0, 0, 0, 0, {});
    Notify(NotificationType::AdvReward, packed(BrisenKovald::Enums::ItemType::diamonds, 5), 0, 0, 0, 0, 0, {});
    EXPECT_EQ(energies, (std::vector<std::int64_t>{5}));
    Notify(NotificationType::ActionAttackResult, 0, 0, 0, 0, 0, 0, {});
    DeliverActions();
    EXPECT_EQ(SentActions().back(), (SentAction{kMain, static_cast<std::int32_t>(ActionChoice::Collect), 0}))
        << "no friend: the server is told to pick a random target";
}

// Strips and queries ---------------------------------------------------------------------------------

TEST_F(BanditTest, StripsFromTheDescriptorAndTheCustomList) {
    // An unknown name keeps its place on the strip and shows a coin. Dropping it would shorten the
    // strip and shift the positions behind it.
    StartBandit("Coin,Attack,Nope");
    SendSlot(kMain);
    EXPECT_EQ(bandit->BanditSlots(ChallengeId::Zero), (std::vector<BanditSlot>{BanditSlot::Coin, BanditSlot::Attack, BanditSlot::Coin}));
    EXPECT_EQ(CountLogged("[BanditAspect] Can't parse slot 'Nope'"), 1U);
    SendSlot(kMain, 0, 10, 1, {9, 9, 4});
    EXPECT_EQ(bandit->BanditSlots(ChallengeId::Zero), (std::vector<BanditSlot>{BanditSlot::Diamond, BanditSlot::Diamond, BanditSlot::Raid}));
    SendSlot(kMain, 0, 10, 1, {0, 20, 15});
    EXPECT_EQ(bandit->BanditSlots(ChallengeId::Zero), (std::vector<BanditSlot>{BanditSlot::Coin, BanditSlot::Coin, BanditSlot::AttackX3}))
        << "numbers outside the symbols show a coin";
    EXPECT_EQ(CountLogged("[BanditAspect] Can't parse slot '20'"), 1U);
    SendSlot(kMain);
    EXPECT_EQ(bandit->BanditSlots(ChallengeId::Zero).size(), 3U) << "an empty custom list gives the descriptor's strip back";
}

TEST_F(BanditTest, QueriesAnswerDefaultsWithoutAnAspect) {
    StartBandit();
    EXPECT_FALSE(bandit->HasAspect(ChallengeId::Zero));
    EXPECT_EQ(bandit->LastBet(ChallengeId::Zero), 1);
    EXPECT_EQ(bandit->MaxBet(ChallengeId::Zero), 5);
    EXPECT_EQ(bandit->PriceType(ChallengeId::Zero), BrisenKovald::Enums::ItemType::energy);
    EXPECT_EQ(bandit->PriceNum(ChallengeId::Zero), 0);
    EXPECT_TRUE(bandit->BanditSlots(ChallengeId::Zero).empty());
    // Without an aspect the spin is dropped rather than left pending for a result that would not
    // come.
    bandit->Spin(1, ChallengeId::Zero);
    EXPECT_EQ(bandit->SpinnedAspectOrNull(), nullptr);

    SendSlot(kMain, 0, 7, 0);
    EXPECT_TRUE(bandit->HasAspect(ChallengeId::Zero));
    EXPECT_EQ(bandit->LastBet(ChallengeId::Zero), 1) << "num2 0";
    EXPECT_EQ(bandit->MaxBet(ChallengeId::Zero), 7);
    EXPECT_EQ(bandit->PriceNum(ChallengeId::Zero), 1);
    EXPECT_TRUE(Logged("[BanditManager] [OnCreate] BanditAspect <- bandit #30"));
    Remove(kMain);
    EXPECT_FALSE(bandit->HasAspect(ChallengeId::Zero));
}

// With three cells the positions may be 0 or 1, never the last one, 2. Each pass removes the slot
// and sends it anew, so that the machine starts again with a fresh draw.
TEST_F(BanditTest, TheMainMachineStartsOnRandomPositionsBeforeTheLast) {
    StartBandit("Coin,Bag,Attack");
    Engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        SendSlot(kMain);
        for (const std::int32_t index : bandit->PrevSlotMachineIndices()) {
            EXPECT_GE(index, 0);
            EXPECT_LE(index, 1);
        }
        Remove(kMain);
    }
    bandit->ResetBets();
    EXPECT_EQ(bandit->PrevSlotMachineIndices(), (std::array<std::int32_t, 3>{0, 0, 0}));
}

// Bets -----------------------------------------------------------------------------------------------

TEST_F(BanditTest, EnergyTiersOnlyGrowUntilTheRestart) {
    StartBandit();
    SendClientConfig(kTiers);
    // Challenge bets come straight from the config: neither an energy message nor a slot record
    // for challenge 7 has arrived yet.
    EXPECT_EQ(Bets(ChallengeId(7)), (std::vector<std::int32_t>{2, 4}));
    EXPECT_FALSE(bandit->Bets(ChallengeId::Zero).has_value()) << "none before the first energy change";
    SendEnergy(50);
    // Energy 50 reaches the tier at 0 but not the one at 100. This first choice does not count as
    // an increase; the step to five bets at 150 does, until the flag is read.
    EXPECT_EQ(Bets(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(bandit->GetBetIncreasedAndFlush());
    SendEnergy(150);
    EXPECT_EQ(Bets(), (std::vector<std::int32_t>{1, 2, 3, 5, 10}));
    EXPECT_TRUE(bandit->GetBetIncreasedAndFlush());
    EXPECT_FALSE(bandit->GetBetIncreasedAndFlush()) << "read once";
    SendEnergy(50);
    EXPECT_EQ(Bets(), (std::vector<std::int32_t>{1, 2, 3, 5, 10})) << "falling energy keeps the higher bets";
    bandit->ResetBets();
    SendEnergy(50);
    EXPECT_EQ(Bets(), (std::vector<std::int32_t>{1, 2, 3}));
}

// A gap on each level of the config has its own log line: no challenge list, a tier list that
// starts at 10 and so has no tier for energy 5, and no bet section at all.
TEST_F(BanditTest, MissingTiersAndBetsFallBackToTheDefaults) {
    StartBandit();
    SendClientConfig(R"({"bandit":{"energyBets":[{"Energy":10,"Bets":[1,2]}]}})");
    EXPECT_TRUE(Logged("[BanditManager] [No Challenge bets in config]"));
    EXPECT_EQ(Bets(ChallengeId(3)), BanditManager::DEFAULT_BETS);
    SendEnergy(5);
    EXPECT_TRUE(Logged("[BanditManager][OnEnergyChanged] Energy conf is missing "));
    EXPECT_EQ(Bets(), BanditManager::DEFAULT_BETS);
    SendClientConfig("{}");
    SendEnergy(6);
    EXPECT_TRUE(Logged("[BanditManager][OnEnergyChanged] Bets config is missing. Default bets will be used "));
}

TEST_F(BanditTest, AMaxBetPromoReplacesTheBetsAndItsEndRestartsTheRatchet) {
    StartBandit();
    SendClientConfig(kTiers);
    SendEnergy(150);
    promos.active.emplace("promo_other");
    promos.changed.Invoke(*promos.active);
    EXPECT_EQ(Bets(), (std::vector<std::int32_t>{1, 2, 3, 5, 10})) << "another style changes nothing";
    promos.active.emplace("promo_max_bet");
    promos.changed.Invoke(*promos.active);
    EXPECT_EQ(Bets(), (std::vector<std::int32_t>{10, 20, 50}));
    // A copy, because the reset below destroys the promo that the event has to pass on. Energy is
    // still 150, so the choice made anew from 0 reaches the tier at 100 and gives five bets again.
    const FakePromo ended = *promos.active;
    promos.active.reset();
    promos.deleted.Invoke(ended);
    EXPECT_EQ(Bets(), (std::vector<std::int32_t>{1, 2, 3, 5, 10})) << "the ratchet restarts from 0";
}

// The gap to the next tier, at 100, is compared with 30 percent of the energy passed in, not of
// the player's 50. For 80 the gap is 20 and the limit 24, so it is near; for 70 the gap is 30 and
// the limit 21, so it is not. At 100 and 120 that tier is already reached.
TEST_F(BanditTest, TheNextTierIsNearWithinThirtyPercentOfTheEnergyHeld) {
    StartBandit();
    EXPECT_FALSE(bandit->NewBetIsNearCheck(80)) << "no tiers";
    SendClientConfig(kTiers);
    SendEnergy(50);
    struct Case {
        std::int32_t energy;
        bool near;
    };
    for (const Case c : {Case{80, true}, Case{70, false}, Case{100, false}, Case{120, false}}) {
        EXPECT_EQ(bandit->NewBetIsNearCheck(c.energy), c.near) << c.energy;
    }
    SendEnergy(150);
    EXPECT_FALSE(bandit->NewBetIsNearCheck(140)) << "the last tier has no next";
}

// The current slot location ----------------------------------------------------------------------

TEST_F(BanditTest, TheScreenAndBundleOfTheHighestLocationThatHasThem) {
    StartBandit();
    // The search starts at loc3, which has neither a screen nor a bundle, and goes down to loc2.
    Engine::GameObject* screen = bandit->InstantiateBandit();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Name(), "BanditLoc2(Clone)");
    EXPECT_TRUE(Logged("[BanditManager] [InstantiateBandit] Assets/Varko/Bandit/loc2/Bandit.prefab "));
    EXPECT_EQ(bandit->GetBanditBundleForCurrentLocation(), "bandit_loc2");

    SendClientConfig(R"({"bandit":{"useOneBandit":"loc1"}})");
    EXPECT_EQ(bandit->GetCurrentBanditId(), 1);
    EXPECT_EQ(bandit->GetBanditBundleForCurrentLocation(), "bandit_loc1");
    SendClientConfig(R"({"bandit":{"useOneBandit":"nowhere"}})");
    EXPECT_EQ(bandit->GetCurrentBanditId(), 3) << "an unknown forced location: the player's last";

    // The forced name is still unknown, so the search starts at the player's last location, now 0.
    // Nothing is shipped for loc0 and no location lies below it, which leaves a null screen and an
    // empty bundle name.
    locations.last = 0;
    EXPECT_EQ(bandit->InstantiateBandit(), nullptr);
    EXPECT_EQ(bandit->GetBanditBundleForCurrentLocation(), "");
    EXPECT_TRUE(Logged("[BanditManager] [InstantiateBandit] No slot-machine screen up to location 'loc0'"));
    EXPECT_TRUE(Logged("[BanditManager] [GetBanditBundleForCurrentLocation] No slot-machine bundle up to location 'loc0'"));
}

}  // namespace
}  // namespace VarkoTest
