/*
 * Feeds fabricated server messages to the personal jackpot model and checks its answers, without
 * opening a view. Chains of stages arrive through SendShared and jackpots through SendJackpot or a
 * raw Send, and the tests then query the fixture's `jackpot` object or the aspects it hands out.
 * Sent items persist within a test, so later steps build on what earlier ones sent. Actions going
 * the other way are read back after DeliverActions.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/ClientConfig.h"
#include "core/features/IShopCatalog.h"
#include "game/config.pb.h"
#include "slot/jackpot/JackpotRoulette.h"
#include "tests/support/progression/PlayerStateFixture.h"

namespace VarkoTest {
namespace {

namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Varko::Jackpot::JackpotAspect;
using Varko::Jackpot::JackpotRoulette;

constexpr std::int32_t kActive = 7;  // the state in which the descriptor makes a jackpot active

// The first "active" row applies to state 7 and the second, which has no state, covers the rest,
// so a record sent with state 0 is a jackpot that cannot be played yet.
TypeDescriptor JackpotType(ItemType type, const std::string& style) {
    return TypeDescriptor(type, ItemClass::jackpot)
        .Flag("active", true, kActive)
        .Flag("active", false)
        .Text("visualStyle", style)
        .Text("group", "jackpot_spins");
}

// A stage's index is its position in `limits`: {100, 200, 300} makes stage 2 end up with limit
// 300. The sector count uses integer division, so a limit of 5 gives a count of 0.
void AddChain(MsgConfig::SharedConfig& config, std::int32_t type, const std::vector<std::int32_t>& limits) {
    auto* chain = config.add_jackpot();
    chain->set_type_id(type);
    for (const std::int32_t limit : limits) {
        auto* stage = chain->add_roulette();
        stage->set_limit(limit);
        auto* sector = stage->add_sector()->mutable_item();
        sector->set_packed_type(3);
        sector->set_num(limit / 10);
    }
}

class PersonalJackpotTest : public PlayerStateTest {
protected:
    PersonalJackpotTest() {
        Start({JackpotType(ItemType::jackpotB1, "gold"), JackpotType(ItemType::jackpotS, "silver"),
               JackpotType(ItemType::jackpotL, "legend")});
    }

    // Sends a complete configuration, so a test has to put every chain it still needs into the
    // same call. `clientConfig` is JSON text. The frame runs before returning, so queries made
    // afterwards see the new chains.
    void SendShared(const std::function<void(MsgConfig::SharedConfig&)>& fill, const std::string& clientConfig = "{}") {
        auto config = std::make_shared<MsgConfig::SharedConfig>();
        config->set_client_config(clientConfig);
        fill(*config);
        script->Receive(config, Now());
        Frame();
    }

    /// A jackpot item: gold bars, stage, state, period end relative to the game clock now.
    void SendJackpot(std::int32_t id, ItemType type, std::int32_t gold, std::int32_t stage, std::int32_t state = 0,
                     std::int64_t endFromNow = 60'000, std::int32_t rolls = 0) {
        // The end is fixed against the game clock at the moment of sending. With the duration of
        // 100'000 below, an `endFromNow` of -50'000 is a period that ended half its length ago.
        const std::int64_t now = client.TimeContext().GameTime();
        Send([&](ItemList& list) {
            // Sending an id a second time updates that jackpot and does not add another one.
            auto& record = Record(list, id, type);
            record.set_num1(gold);
            record.set_num2(stage);
            record.set_state(state);
            NamedLong(record, "timeTo", now + endFromNow);
            NamedLong(record, "duration", 100'000);
            NamedInt(record, "rolls", rolls);
            NamedInt(record, "rollsMax", 5);
            // The added roll counts on top of the maximum: 5 + 1 gives the 6 in the "2/6" that the
            // log check expects.
            NamedInt(record, "rollsAdded", 1);
        });
    }
};

TEST_F(PersonalJackpotTest, ChainsFromTheSharedConfigurationReplaceEachOther) {
    SendShared([](MsgConfig::SharedConfig& config) {
        AddChain(config, 68, {100, 200, 300});
        AddChain(config, 71, {10, 20, 30});
    });
    ASSERT_NE(jackpot.GetJackpotRoulette(68, 2), nullptr);
    EXPECT_EQ(jackpot.GetJackpotRoulette(68, 2)->Limit, 300);
    EXPECT_EQ(jackpot.GetJackpotRoulette(68, 3), nullptr);
    EXPECT_EQ(jackpot.GetJackpotRoulette(68, -1), nullptr) << "a negative stage names no stage";
    EXPECT_EQ(jackpot.GetJackpotRoulette(69, 0), nullptr);
    EXPECT_EQ(jackpot.GetJackpotRoulette(71, 1)->Limit, 20);

    // This message names neither 68 nor 71, so both must disappear: a new configuration replaces
    // the old chains and is not merged into them.
    SendShared([](MsgConfig::SharedConfig& config) { AddChain(config, 69, {5}); });
    EXPECT_EQ(jackpot.GetJackpotRoulettesOrNull(68), nullptr);
    EXPECT_EQ(jackpot.GetJackpotRoulettesOrNull(71), nullptr);
    ASSERT_NE(jackpot.GetJackpotRoulettesOrNull(69), nullptr);
    EXPECT_EQ(jackpot.GetJackpotRoulettesOrNull(69)->size(), 1u);
}

TEST_F(PersonalJackpotTest, MaxRewardIsTheFirstBestEnergySectorTimesTheSpins) {
    const auto energy = [](std::int64_t n) { return ItemOrBonus(ItemUnit::FromCount(ItemType::energy, std::nullopt, n), std::nullopt); };
    const auto coins = ItemOrBonus(ItemUnit::FromCount(ItemType::coins, std::nullopt, 500), std::nullopt);
    // Only energy competes for the best reward. The 500 coins are ignored, the best single sector
    // is 25, and 3 spins make 75.
    const JackpotRoulette roulette(100, {energy(10), coins, energy(25), energy(25)});
    const ItemOrBonus best = roulette.GetMaxReward(3);
    EXPECT_EQ(best.ItemType(), ItemType::energy);
    EXPECT_EQ(best.ItemCount(), 75);
    EXPECT_TRUE(JackpotRoulette(100, {coins}).GetMaxReward(3).IsEmpty());
    ASSERT_NE(roulette[1], nullptr);
    EXPECT_EQ(roulette[1]->ItemType(), ItemType::coins);
    // Four sectors have the indices 0 to 3, so 4 is the first one past the end; indices out of
    // range on either side give null.
    EXPECT_EQ(roulette[4], nullptr);
    EXPECT_EQ(roulette[-1], nullptr);
    EXPECT_EQ(roulette.Count(), 4);
}

TEST_F(PersonalJackpotTest, IsSoonNeedsTheTimeAndTheGoldThresholds) {
    SendShared([](MsgConfig::SharedConfig& config) { AddChain(config, 68, {100, 200}); },
               R"({"jackpot":{"isSoonStageTimeProgress":0.1,"isSoonGoldbarsProgress":0.4}})");
    struct Case {
        std::int32_t gold, stage;
        std::int64_t endFromNow;
        bool soon;
        const char* why;
    };
    // The gold share is measured between the stage's limit and the next one: (150 - 100) / (200 -
    // 100) = 0.5 passes the threshold of 0.4, while 130 gives 0.3 and fails.
    for (const Case& c : {Case{150, 0, -50'000, true, "gold share 0.5, time share 0.5"},
                          Case{130, 0, -50'000, false, "gold share 0.3"},
                          Case{150, 1, -50'000, false, "the last stage has no next one"},
                          // Kept as the server-side rule reads: the time share counts only past the
                          // period's end, so a running period is never soon.
                          Case{190, 0, 50'000, false, "the period still runs"}}) {
        // Every case reuses id 1, so the list keeps a single jackpot and index 0 is the one just
        // sent.
        SendJackpot(1, ItemType::jackpotB1, c.gold, c.stage, 0, c.endFromNow);
        EXPECT_EQ(jackpot.IsSoon(jackpot.GetJackpots().at(0)), c.soon) << c.why;
    }
    EXPECT_FALSE(jackpot.IsSoon(nullptr));
}

TEST_F(PersonalJackpotTest, NearestJackpotsTimersAndRemoval) {
    SendJackpot(1, ItemType::jackpotB1, 10, 0, 0, 90'000);
    SendJackpot(2, ItemType::jackpotS, 20, 0, 0, 30'000);
    SendJackpot(3, ItemType::jackpotL, 30, 0, 0, 30'000);
    // Items 2 and 3 both end in 30 seconds, ahead of item 1 with 90, and the tie goes to item 2,
    // whose type is 71.
    EXPECT_EQ(jackpot.NearestJackpotOrNull()->JackpotType(), 71) << "the first of equal ends";
    EXPECT_EQ(jackpot.NearestActiveJackpotOrNull(), nullptr);
    EXPECT_EQ(jackpot.NearestJackpotGold(), 20);
    // The timer's name carries the item id, not the type, and has to go together with the item;
    // the check after Remove covers that.
    EXPECT_TRUE(timers.Contains("JackpotAspect_2"));

    // Item 1 ends last of the three but is now the one in the active state, so the active query
    // finds it while the plain one would favour the earlier ends.
    SendJackpot(1, ItemType::jackpotB1, 10, 0, kActive, 90'000, 2);
    ASSERT_NE(jackpot.NearestActiveJackpotOrNull(), nullptr);
    EXPECT_EQ(jackpot.NearestActiveJackpotOrNull()->JackpotType(), 68);
    EXPECT_EQ(jackpot.PlayedBeforeActiveJackpotOrNull(), jackpot.NearestActiveJackpotOrNull());
    EXPECT_TRUE(Logged("[PersonalJackpot] [Update] 'gold' Active 2/6 Roulette=0"));
    EXPECT_TRUE(Logged("[PersonalJackpot] [Update] 'silver' Num=20 Roulette=0"));

    // Starting at -1 shows that a hit writes the value. A miss writes as well: it resets the
    // result to 0 and does not leave the previous 20.
    std::int32_t gold = -1;
    EXPECT_TRUE(jackpot.TryGetGoldBarCount(71, gold));
    EXPECT_EQ(gold, 20);
    Remove(2);
    EXPECT_FALSE(jackpot.TryGetGoldBarCount(71, gold));
    EXPECT_EQ(gold, 0);
    EXPECT_FALSE(timers.Contains("JackpotAspect_2"));
    EXPECT_EQ(jackpot.GetJackpots().size(), 2u);
}

TEST_F(PersonalJackpotTest, SpinResultsReachOnlyListenersAndActionsAreSent) {
    std::vector<std::int32_t> sectors;
    const auto notify = [this](std::int32_t sector) {
        Send([sector](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(20);
            n->set_arg1(sector);
        });
    };
    // Sent while nobody listens. It must be dropped, not kept for a later subscriber, which is why
    // the list below holds 3 alone.
    notify(1);
    const auto id = jackpot.evPlayNotification.Subscribe([&](std::int32_t sector) { sectors.push_back(sector); });
    notify(3);
    jackpot.evPlayNotification.Unsubscribe(id);
    EXPECT_EQ(sectors, (std::vector<std::int32_t>{3}));

    SendJackpot(1, ItemType::jackpotB1, 10, 0, kActive);
    JackpotAspect& jp = *jackpot.GetJackpots().at(0);
    jp.Roll();
    jp.AdvWatched();
    jp.Finish();
    jackpot.InfoJackpotsSeen();
    DeliverActions();
    // Entries follow the order of the calls, all for item 1: Roll gives 2, AdvWatched 7, Finish 4
    // and InfoJackpotsSeen 5.
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{1, 2, 0}, {1, 7, 0}, {1, 4, 0}, {1, 5, 0}}));
}

struct Lot final : Varko::Features::IShopLot {
    std::vector<ItemUnit> content;
    // Bonuses() returns a reference, so even an empty answer needs storage that lives as long as
    // the lot.
    std::vector<BrisenKovald::Server::BonusDesc> none;
    [[nodiscard]] const std::vector<ItemUnit>& Items() const override { return content; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::BonusDesc>& Bonuses() const override { return none; }
    [[nodiscard]] bool InApp() const override { return true; }
    [[nodiscard]] std::string InAppPriceString() const override { return "$1"; }
};

// Notes each question as "group/type" so a test can check what was asked; the list is mutable
// because the query is const. The lots are borrowed and must outlive the catalogue's use.
struct Catalog final : Varko::Features::IShopCatalog {
    std::vector<const Varko::Features::IShopLot*> lots;
    mutable std::vector<std::string> asked;
    [[nodiscard]] const std::vector<const Varko::Features::IShopLot*>* GetGroupOrNull(
        std::string_view groupId, std::optional<ItemType> affected) const override {
        asked.push_back(std::string(groupId) + "/" + std::to_string(static_cast<int>(affected.value_or(ItemType::none))));
        return groupId == "jackpot_spins" ? &lots : nullptr;
    }
};

TEST_F(PersonalJackpotTest, PurchaseLotSellsThisJackpotsSpins) {
    Send([](ItemList& list) {
        auto& record = Record(list, 1, ItemType::jackpotB1);
        record.set_bit(true);
    });
    // This reference is used again after the second Send, so an update has to change the existing
    // aspect and not replace it.
    JackpotAspect& jp = *jackpot.GetJackpots().at(0);
    Lot coinsLot;
    coinsLot.content = {ItemUnit::FromCount(ItemType::coins, std::nullopt, 5)};
    Lot spinsLot;
    spinsLot.content = {ItemUnit::FromCount(ItemType::coins, std::nullopt, 5),
                        ItemUnit::FromCount(ItemType::jackpotB1, std::nullopt, 3)};
    Catalog catalog;
    // The unsuitable lot comes first, so taking the first lot of the group would fail the test. A
    // lot fits by containing this jackpot's own item type.
    catalog.lots = {&coinsLot, &spinsLot};
    EXPECT_EQ(jp.GetPurchaseLotOrNull(&catalog), &spinsLot);
    EXPECT_EQ(catalog.asked, (std::vector<std::string>{"jackpot_spins/68"}));
    EXPECT_EQ(jp.GetRollsFromLot(spinsLot), 3);
    EXPECT_EQ(jp.GetRollsFromLot(coinsLot), 0);
    EXPECT_EQ(jp.GetPurchaseLotOrNull(nullptr), nullptr) << "no catalogue: no lot";

    Send([](ItemList& list) { Record(list, 1, ItemType::jackpotB1).set_bit(false); });
    EXPECT_EQ(jp.GetPurchaseLotOrNull(&catalog), nullptr) << "spins cannot be added now";
}

}  // namespace
}  // namespace VarkoTest
