/*
 * Checks how the bonus registry follows item messages from a simulated server. The fixture first
 * makes the item types known, then starts the item list; after that, a sent or removed item passes
 * through the client into the holder, which raises events, keeps lists by bonus type and manages
 * timers. Tests send a message, let a frame run and then query the holder, so SendBonus ends with
 * Frame. Sending an id again updates the same item.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/timers/Timers.h"
#include "server/items/Item.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusShopCostAspect.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
using Varko::Bonuses::BonusAspectBase;
using Varko::Bonuses::BonusShopCostAspect;
using Varko::Bonuses::BonusSimpleAspect;

constexpr std::int32_t kFinished = 3;  // the state in which the descriptor marks a bonus finished

// Two item types of the bonus classes; their numbers only need descriptors.
constexpr auto kBonusType = static_cast<ItemType>(200);
// Its bonusLots class is what yields a BonusShopCostAspect; kBonusType items become simple
// bonuses.
constexpr auto kLotsType = static_cast<ItemType>(201);

class BonusHolderTest : public ServerClientTest {
protected:
    // The handlers are subscribed before Connect, so events records everything the holder raises
    // from the first message on.
    BonusHolderTest() {
        holder.evAdded.Subscribe([this](BonusType t) { events.push_back("added " + std::to_string(static_cast<int>(t))); });
        holder.evChanged.Subscribe([this](BonusType t) { events.push_back("changed " + std::to_string(static_cast<int>(t))); });
        holder.evRemoved.Subscribe([this](BonusType t) { events.push_back("removed " + std::to_string(static_cast<int>(t))); });
        Connect();
        script->Receive(Descriptors({TypeDescriptor(kBonusType, ItemClass::bonus)
                                         .Flag("disabled", true, kFinished)
                                         .Flag("disabled", false)
                                         .Text("style", "x2"),
                                     TypeDescriptor(kLotsType, ItemClass::bonusLots).Text("energy", "energy_cheap")}),
                        Now());
        auto initial = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        // Sets the game clock that SendBonus reads: an end 60,000 ms from now is sent as an
        // absolute game time, not as a remaining span.
        initial->mutable_items()->set_game_time(1'000'000);
        script->Receive(initial, Now());
        Frame();
    }

    /// A bonus item of type `bonus` with factor `num2`, ending `endFromNow` ms from now (0: no end).
    void SendBonus(std::int32_t id, BonusType bonus, std::int32_t num2 = 2000, bool isNew = false,
                   std::int64_t endFromNow = 60'000, ItemType type = kBonusType, std::int32_t state = 0) {
        auto list = std::make_shared<ItemList>();
        auto& record = Record(*list, id, type);
        record.set_num1(static_cast<std::int32_t>(bonus));
        // The factor travels in thousandths, so 1500 reads back as 1.5.
        record.set_num2(num2);
        record.set_bit(isNew);
        record.set_state(state);
        if (endFromNow != 0) NamedLong(record, "timeTo", client.TimeContext().GameTime() + endFromNow);
        // DurationSec drops the fraction: 59,999 ms gives 59, where rounding would give 60.
        NamedLong(record, "duration", 59'999);
        script->Receive(list, Now());
        Frame();
    }
    // Returns nullptr when nothing of that type is listed, so a test that dereferences the result
    // directly relies on the bonus being there.
    BonusAspectBase* One(BonusType type) const {
        BonusAspectBase* bonus = nullptr;
        return holder.TryGetOneBonus(type, bonus) ? bonus : nullptr;
    }

    // Declared before holder, which takes it in its initializer.
    Varko::Core::Timers timers;
    Varko::Bonuses::BonusHolder holder{client, timers};
    std::vector<std::string> events;
};

TEST_F(BonusHolderTest, TwoCoinBonusesAnswerOldestFirst) {
    SendBonus(10, BonusType::BanditCoinsFactor, 1500);
    SendBonus(11, BonusType::BanditCoinsFactor, 3000);
    // A new item raises added and then changed, because its creation is followed by an update. The
    // 2 is the numeric value of BanditCoinsFactor.
    EXPECT_EQ(events, (std::vector<std::string>{"added 2", "changed 2", "added 2", "changed 2"}));
    auto* first = dynamic_cast<BonusSimpleAspect*>(One(BonusType::BanditCoinsFactor));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Item().Id(), 10);
    EXPECT_FLOAT_EQ(first->Factor(), 1.5F);
    EXPECT_EQ(first->DurationSec(), 59) << "one millisecond short of a minute";
    EXPECT_EQ(first->CustomStyle(), "x2");
    // Points at the holder's own list, not at a copy, so the removal of item 10 shows through it
    // without a second lookup. It is not read again once the last bonus of the type has gone.
    const std::vector<BonusAspectBase*>* list = nullptr;
    ASSERT_TRUE(holder.TryGetBonuses(BonusType::BanditCoinsFactor, list));
    EXPECT_EQ(list->size(), 2u);
    EXPECT_TRUE(timers.Contains("TimerBonus_10"));

    RemoveItem(10);
    EXPECT_EQ(One(BonusType::BanditCoinsFactor)->Item().Id(), 11);
    EXPECT_EQ(list->size(), 1u) << "the registry's own list follows the change";
    EXPECT_FALSE(timers.Contains("TimerBonus_10"));
    EXPECT_TRUE(holder.ContainsBonus(BonusType::BanditCoinsFactor));
    RemoveItem(11);
    EXPECT_FALSE(holder.ContainsBonus(BonusType::BanditCoinsFactor));
    EXPECT_EQ(One(BonusType::BanditCoinsFactor), nullptr);
    EXPECT_EQ(events.back(), "removed 2");
}

TEST_F(BonusHolderTest, ShopCostBonusIsListedButIsNoSimpleBonus) {
    SendBonus(20, BonusType::ShopCost, 0, false, 60'000, kLotsType);
    BonusSimpleAspect* simple = nullptr;
    // True means that a bonus of this type is listed, not that it has the requested class. With
    // the wrong class the pointer is null, so callers have to test it as well.
    EXPECT_TRUE(holder.TryGetOneBonus(BonusType::ShopCost, simple));
    EXPECT_EQ(simple, nullptr);
    BonusShopCostAspect* lots = nullptr;
    ASSERT_TRUE(holder.TryGetOneBonus(BonusType::ShopCost, lots));
    ASSERT_NE(lots, nullptr);
    EXPECT_EQ(lots->ReplaceEnergyGroup(), "energy_cheap");
    // The descriptor defines an energy text but none for diamonds, and a missing text reads as
    // nullopt, not as an empty string.
    EXPECT_EQ(lots->ReplaceDiamondsGroup(), std::nullopt);
}

TEST_F(BonusHolderTest, ABonusWithoutEndHasNoTimerAndAFinishedOneStaysListed) {
    SendBonus(30, BonusType::ScoresFactor, 1000, false, 0);
    // An end of 0 leaves timeTo out of the record, and without it no timer is started.
    EXPECT_TRUE(holder.ContainsBonus(BonusType::ScoresFactor));
    EXPECT_FALSE(timers.Contains("TimerBonus_30"));
    // The same id now arrives in state 3. Finishing changes what the aspect reports but does not
    // take it off the list.
    SendBonus(30, BonusType::ScoresFactor, 1000, false, 60'000, kBonusType, kFinished);
    EXPECT_TRUE(One(BonusType::ScoresFactor)->Finished());
    EXPECT_TRUE(holder.ContainsBonus(BonusType::ScoresFactor));
}

TEST_F(BonusHolderTest, NewInSessionOnlyWhileTheFirstUpdatesKeepTheFlag) {
    // The update that follows the creation carries the flag: new until an update clears it.
    SendBonus(40, BonusType::BanditGoldFactor, 1000, true);
    const auto* bonus = dynamic_cast<const BonusSimpleAspect*>(One(BonusType::BanditGoldFactor));
    EXPECT_TRUE(holder.IsNewInSession(bonus));
    SendBonus(40, BonusType::BanditGoldFactor, 1000, false);
    EXPECT_FALSE(holder.IsNewInSession(bonus));
    // Setting the flag again must not revive the new state: once an update has cleared it, it
    // stays cleared. The bonus pointer is reused throughout, so updates have to keep the same
    // aspect object.
    SendBonus(40, BonusType::BanditGoldFactor, 1000, true);
    EXPECT_FALSE(holder.IsNewInSession(bonus)) << "never new again in this session";

    SendBonus(41, BonusType::ChallengeTokenFactor, 1000, false);
    EXPECT_FALSE(holder.IsNewInSession(dynamic_cast<const BonusSimpleAspect*>(One(BonusType::ChallengeTokenFactor))));
}

TEST_F(BonusHolderTest, ABonusWhoseTypeChangedLeavesNoListBehind) {
    SendBonus(50, BonusType::BanditGoldFactor);
    // Item 50 moves from the gold list to the scores list. A removal that looked just under the
    // current type, without the move having cleared the old entry, would leave a gold bonus
    // pointing at an item that is gone.
    SendBonus(50, BonusType::ScoresFactor);
    RemoveItem(50);
    EXPECT_FALSE(holder.ContainsBonus(BonusType::BanditGoldFactor)) << "no entry may outlive its item";
    EXPECT_FALSE(holder.ContainsBonus(BonusType::ScoresFactor));
}

}  // namespace
}  // namespace VarkoTest
