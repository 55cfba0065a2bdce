/*
 * Checks how the buildings on a location's field are parsed, built, repaired and searched for
 * gifts, from the level table text up to the raised events. The first two tests call the parser
 * and the small value types directly. The others fill a list with records or notifications, pass
 * it to Send, and then question fieldItems or gifts, or compare recorded events, log lines and
 * sent actions. Lists are partial: a building that a later list leaves out keeps its state, so the
 * order of Send and Remove calls within a test matters.
 */
#include <gtest/gtest.h>

#include "locations/model/FieldItemDecorations.h"
#include "locations/model/FieldItemDecorMask.h"
#include "locations/model/LevelParser.h"
#include "tests/locations/model/LocationsFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Varko::Locations::FieldItemAspect;
using Varko::Locations::FieldItemDecorations;
using Varko::Locations::FieldItemDecorMask;
using Varko::Locations::FieldItemLevelData;
using Varko::Locations::FieldItemPosition;
using Varko::Locations::LevelParser;

constexpr StateFlags kOpen{};
constexpr StateFlags kDamaged{.mark = true};
constexpr StateFlags kCompleted{.active = true};
constexpr StateFlags kGift{.claim = true};

// Digits are read in pairs, shown as "first/second", with the level's own pair first and its
// decoration pairs after it. A character that is not a digit closes the current level, and text
// left after the last such character forms one more level. So ";;" gives two empty levels, "12;"
// gives one level and "" gives none.
TEST(LevelParser, ReadsLevelsCardsAndDecorationsOutOfTheName) {
    struct Case {
        const char* name;
        std::vector<std::string> levels;  // each level's text form
        // Sum of the first digits of the pairs, decoration pairs included: "213" counts 2 + 3 = 5.
        // The 1 after the slash is left out, and the missing last digit reads as 0.
        std::int32_t cards;
    };
    const Case cases[] = {
        {"3100;2000;52", {"3/1, 0/0", "2/0, 0/0", "5/2"}, 10},
        {"213", {"2/1, 3/0"}, 5},
        {"1||2", {"1/0", "0/0", "2/0"}, 3},
        {";;", {"0/0", "0/0"}, 0},
        {"", {}, 0},
        {"12;", {"1/2"}, 1},
        {"9x9", {"9/0", "9/0"}, 18},
    };
    for (const Case& c : cases) {
        const std::vector<FieldItemLevelData> levels = LevelParser::Parse(c.name);
        std::vector<std::string> texts;
        std::int32_t cards = 0;
        for (const auto& level : levels) {
            texts.push_back(level.ToString());
            cards += level.NumberOfCards();
        }
        EXPECT_EQ(texts, c.levels) << '"' << c.name << '"';
        EXPECT_EQ(cards, c.cards) << '"' << c.name << '"';
    }
}

TEST(FieldItemValues, DecorationMasksAndPositions) {
    EXPECT_EQ(FieldItemDecorMask::Generate(0).value, 0);
    EXPECT_TRUE(FieldItemDecorMask::Generate(-2).IsEmpty());
    // Generate sets as many low bits as its argument says, so 3 gives binary 111, which is 7.
    // Counts of zero or less give an empty mask, and 40 stops at the 32 bits the value has.
    EXPECT_EQ(FieldItemDecorMask::Generate(3).value, 7);
    EXPECT_EQ(FieldItemDecorMask::Generate(40).value, -1);  // all 32 bits
    EXPECT_EQ(FieldItemDecorations(2, 5, {1, 2}, false).Mask.value, 3);
    const FieldItemDecorations damaged(3, 1, {4}, true);
    EXPECT_FALSE(damaged.CanBuild(2));
    EXPECT_EQ(damaged.Bonus(0), 4);
    // The bonus list has one entry, and an index past its end answers 0.
    EXPECT_EQ(damaged.Bonus(5), 0);
    EXPECT_EQ(FieldItemPosition::FromIndex(0), FieldItemPosition::First);
    EXPECT_EQ(FieldItemPosition{4}.ToString(), "#4");
    EXPECT_LT(FieldItemPosition{2}, FieldItemPosition{3});
}

class FieldItemsTest : public LocationsTest {
protected:
    FieldItemsTest() { Configure({"harbor", "desert"}); }

    // The position here is the one-based number printed as "#3", while Building takes a zero-based
    // index, so index 2 is found with Get(0, 3). Null means that TryGetItem found no building in
    // that slot.
    FieldItemAspect* Get(std::int32_t location, std::int32_t position) {
        FieldItemAspect* aspect = nullptr;
        return fieldItems.TryGetItem(aspect, location, FieldItemPosition{position}) ? aspect : nullptr;
    }
};

TEST_F(FieldItemsTest, BuildingMirrorsItsItemAndLevelTable) {
    auto list = List();
    LocItems::Item& record = Building(*list, 10, 0, 2, kOpen, 1, "3100;2000;52");
    Named(record, "decorations", 1);
    Named(record, "buildCostType", static_cast<std::int32_t>(ItemType::coins));
    Named(record, "nextCost", 5);
    Named(record, "effectiveNextCost", 4);
    Building(*list, 11, 0, 0, kOpen);  // no "position" index 0, no levels
    Send(list);

    FieldItemAspect* building = Get(0, 3);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->MaxLevel(), 3);
    EXPECT_EQ(building->NumberOfCards(), 10);
    EXPECT_EQ(building->Decorations().Length, 1);
    EXPECT_EQ(building->Decorations().Mask.value, 1);
    // Coin amounts arrive in thousands: the record's 4 becomes 4000, and its nextCost of 5 appears
    // as 5000 in the log line below.
    EXPECT_EQ(building->EffectiveNextCost().Num(), 4000);
    // Levels count from 1, so with three levels both 0 and 4 lie outside the table and answer with
    // empty data.
    EXPECT_EQ(building->LevelData(0).Cards, FieldItemLevelData::Empty.Cards);
    EXPECT_TRUE(building->LevelData(4).DecorationCards.empty());
    EXPECT_EQ(fieldItems.GetNumberOfAllCards(), 10);
    EXPECT_EQ(fieldItems.GetAllItems(0).size(), 2u);
    EXPECT_TRUE(fieldItems.GetAllItems(1).empty());
    // The second bracket prints the pairs of the current level, here level 1, and not the whole
    // table.
    EXPECT_TRUE(Logged("FieldItem [ 0, #3 ][ 3/1, 0/0 ] Level=1, Decor=1, NextCost=(coins, 5000), "
                       "EffectiveNextCost=(coins, 4000), Needfix=False, NeedCollectGift=False, Completed=False, Locked=False"));
}

TEST_F(FieldItemsTest, BuildNextSendsOnceUntilTheNextUpdate) {
    auto list = List();
    Building(*list, 10, 0, 0, kOpen, 0, "1000");
    Send(list);
    FieldItemAspect* building = Get(0, 1);
    ASSERT_NE(building, nullptr);

    // Early in the run: a guard that was never set does not hold.
    EXPECT_TRUE(building->BuildNext());
    // The first call marks the building as under construction, so a repeated call returns false,
    // writes a log line and sends nothing. Without that guard SentActions would hold two entries
    // here.
    EXPECT_FALSE(building->BuildNext());
    EXPECT_TRUE(Logged("[FieldItemAspect] [BuildNext] isUnderConstruction 0/#1/0"));
    EXPECT_EQ(SentActions().size(), 1u);

    // A new record for item 10 releases the guard. BuildNext then sends again although the
    // decoration pair in "1000" is 0/0, so a missing card does not stop it. SentActions keeps the
    // earlier entry, which is why two equal pairs of item id and action number are expected.
    auto update = List();
    Building(*update, 10, 0, 0, kOpen, 1, "1000");
    Send(update);
    EXPECT_TRUE(building->BuildNext());
    EXPECT_EQ(SentActions(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{10, 3}, {10, 3}}));
}

TEST_F(FieldItemsTest, TheLaterBuildingAtOnePositionWinsTheSlot) {
    auto list = List();
    Building(*list, 10, 0, 4, kOpen, 0, "1");
    Building(*list, 11, 0, 4, kOpen, 0, "22");
    Send(list);
    ASSERT_NE(Get(0, 5), nullptr);
    EXPECT_EQ(Get(0, 5)->Item().Id(), 11);
    // The displaced building no longer counts: "22" gives 2, and the card of building 10 is left
    // out of the sum.
    EXPECT_EQ(fieldItems.GetNumberOfAllCards(), 2);

    // Building 10 has already lost the slot, so its removal must leave building 11 in place.
    // Clearing the slot by position alone would lose the later building.
    Remove(10);
    ASSERT_NE(Get(0, 5), nullptr);
    EXPECT_EQ(Get(0, 5)->Item().Id(), 11);
    Remove(11);
    EXPECT_EQ(Get(0, 5), nullptr);
    EXPECT_EQ(fieldItems.GetNumberOfAllCards(), 0);
}

// The first question is true when an affordable step has its card or needs none, or when a repair
// is affordable. The second is true when a missing card is what stands in the way. Both can be
// false: a cost of 500 means 500,000 coins against the 100,000 passed in.
TEST_F(FieldItemsTest, TheTwoBuildQuestions) {
    struct Spec {
        StateFlags flags;
        std::int32_t level;
        const char* table;
        std::int32_t cost;
        std::int32_t decorations = 0;
    };
    struct Case {
        const char* what;
        std::vector<Spec> buildings;
        bool cardsNeeded;
        bool something;
        bool cantForCards;
    };
    // In the affordable damaged row the second building lacks a card, yet the possible repair
    // alone settles both answers. In the decoration rows level 1 is the table's last, so the next
    // step is a decoration: "1010" holds one card for it and "1000" holds none.
    const Case cases[] = {
        {"a card for the next level", {{kOpen, 0, "10", 5}}, true, true, false},
        {"no card for the next level", {{kOpen, 0, "00", 5}}, true, false, true},
        {"cards not needed", {{kOpen, 0, "00", 5}}, false, true, false},
        {"unaffordable", {{kOpen, 0, "10", 500}}, true, false, false},
        {"damaged and affordable", {{kDamaged, 1, "00", 5}, {kOpen, 0, "00", 5}}, true, true, false},
        {"damaged and unaffordable", {{kDamaged, 1, "00", 500}}, true, false, false},
        {"all finished", {{kCompleted, 1, "10", 5}}, true, false, false},
        {"a decoration with a card", {{kOpen, 1, "1010", 5}}, true, true, false},
        {"a decoration without a card", {{kOpen, 1, "1000", 5}}, true, false, true},
    };
    // Each case gets a location of its own, so buildings left from earlier cases cannot change its
    // answers.
    std::int32_t location = 0;
    // Building ids start well above the location item ids, which count up from 100, so the two
    // kinds do not collide.
    std::int32_t id = 1000;
    for (const Case& c : cases) {
        auto list = List();
        LocItems::Item& record = Location(*list, location, kOpen);
        if (!c.cardsNeeded) record.set_bit(true);  // completed before: the configuration says (false)
        std::int32_t index = 0;
        for (const Spec& b : c.buildings) {
            LocItems::Item& building = Building(*list, id++, location, index++, b.flags, b.level, b.table);
            Named(building, "buildCostType", static_cast<std::int32_t>(ItemType::coins));
            Named(building, "effectiveNextCost", b.cost);
            Named(building, "decorations", b.decorations);
        }
        Send(list);
        EXPECT_EQ(fieldItems.HaveSomethingToBuildOrFix(location, 100'000), c.something) << c.what;
        EXPECT_EQ(fieldItems.CantBuildCauseOfCards(location, 100'000), c.cantForCards) << c.what;
        ++location;
    }
    // A location without buildings answers false to both questions, so a false from
    // CantBuildCauseOfCards does not by itself mean that something can be built.
    EXPECT_FALSE(fieldItems.HaveSomethingToBuildOrFix(99, 100'000));
    EXPECT_FALSE(fieldItems.CantBuildCauseOfCards(99, 100'000));
}

TEST_F(FieldItemsTest, PreCompleteWhenOnlyTheGiftBuildingIsLeft) {
    auto list = List();
    Building(*list, 10, 0, 0, kCompleted, 1, "10");
    Building(*list, 11, 0, 1, kGift, 1, "10");
    Send(list);
    EXPECT_TRUE(fieldItems.CheckLocationPreComplete(0));
    // Building 11 is absent from this list and keeps its gift, so reopening building 10 is enough
    // to turn the answer. Location 1 has no buildings at all, and that does not count as nearly
    // complete.
    auto lower = List();
    Building(*lower, 10, 0, 0, kOpen, 0, "10");
    Send(lower);
    EXPECT_FALSE(fieldItems.CheckLocationPreComplete(0));
    EXPECT_FALSE(fieldItems.CheckLocationPreComplete(1));
}

TEST_F(FieldItemsTest, BuildingNotificationsRaiseOnlyWhenCompleteAndHeard) {
    auto unheard = List();
    Notify(*unheard, NotificationType::BuiltFieldItem, {2, 3, 0});
    Send(unheard);  // no subscriber: nothing read

    std::vector<std::string> events;
    fieldItems.FieldItemBuilt.Subscribe([&](std::int32_t scores, std::int32_t location, FieldItemPosition position,
                                            std::int32_t level, std::int32_t decoration,
                                            const std::optional<BrisenKovald::Server::ItemUnit>& bonus) {
        events.push_back("built " + std::to_string(scores) + " " + std::to_string(location) + " " + position.ToString() + " " +
                         std::to_string(level) + " " + std::to_string(decoration) + " " +
                         (bonus ? bonus->ToString() : std::string("none")));
    });
    fieldItems.FieldItemRepair.Subscribe([&](std::int32_t, std::int32_t, FieldItemPosition position, std::int32_t,
                                             const std::optional<BrisenKovald::Server::ItemUnit>&) {
        events.push_back("repaired " + position.ToString());
    });
    fieldItems.FieldGiftRecieved.Subscribe(
        [&](const BrisenKovald::Server::ItemOrBonus& gift) { events.push_back("gift " + gift.ToString()); });
    fieldItems.ScoreForLocationCompleted.Subscribe([&](std::int32_t scores) { events.push_back("completed " + std::to_string(scores)); });

    auto list = List();
    // The entries are position index, level and decoration. The score travels in arg1, the
    // location in arg2, and the bonus in item with its amount in arg3. Index 2 is therefore
    // reported as #3 and the amount 2 as 2000 coins.
    LocItems::ItemNotify& built = Notify(*list, NotificationType::BuiltFieldItem, {2, 3, 0});
    built.set_arg1(12);
    built.set_arg2(1);
    built.set_item(static_cast<std::int32_t>(ItemType::coins));
    built.set_arg3(2);
    Notify(*list, NotificationType::BuiltFieldItem, {2, 3});  // no decoration entry: short
    Notify(*list, NotificationType::RepairedFieldItem, {4, 2});
    Notify(*list, NotificationType::RepairedFieldItem, {4});  // short
    // The first entry becomes the gift, and the coins entry after it raises no event.
    Notify(*list, NotificationType::FieldItemGift, {Packed(ItemType::energy, 9), Packed(ItemType::coins, 1)});
    Notify(*list, NotificationType::FieldItemGift);  // empty
    Notify(*list, NotificationType::FieldLocationCompleted).set_arg1(40);
    Send(list);
    EXPECT_EQ(events, (std::vector<std::string>{"built 12 1 #3 3 0 (coins, 2000)", "repaired #5", "gift Item(energy, 9)",
                                                "completed 40"}));
}

TEST_F(FieldItemsTest, TwoGiftsInOneListRaiseOnceWithTheLowerPosition) {
    // Change events concern the active location, so it has to be chosen before the lists are sent.
    locations.ActivateLocation(0);
    std::vector<std::string> changes;
    gifts.evActiveLocationGiftChanged.Subscribe([&](FieldItemAspect* aspect) {
        changes.push_back(aspect != nullptr ? aspect->Position().ToString() : "none");
    });
    auto list = List();
    Building(*list, 10, 0, 5, kGift, 1, "10");
    Building(*list, 11, 0, 2, kGift, 1, "10");
    Building(*list, 12, 0, 0, kOpen, 1, "10");
    Building(*list, 20, 1, 0, kGift, 1, "10");  // another location: silent
    Send(list);
    // The gift at #6 stands before the one at #3 in the list, yet a single event names #3. The
    // choice therefore has to wait for the whole list and go by position, not by order of arrival.
    EXPECT_EQ(changes, (std::vector<std::string>{"#3"}));
    EXPECT_TRUE(gifts.ActiveLocationHasGift());
    ASSERT_NE(gifts.AspectWithGiftOrNill(1), nullptr);

    // The table of a building in the active location changes, but the chosen gift stays #3. The
    // event reports a new choice, not the arrival of a list.
    auto unrelated = List();
    Building(*unrelated, 12, 0, 0, kOpen, 1, "11");
    Send(unrelated);
    EXPECT_EQ(changes.size(), 1u);

    auto collected = List();
    Building(*collected, 10, 0, 5, kOpen, 1, "10");
    Building(*collected, 11, 0, 2, kOpen, 1, "10");
    Send(collected);
    // Both gifts vanish in one list, so one null event follows, with no passing switch to #6.
    EXPECT_EQ(changes, (std::vector<std::string>{"#3", "none"}));
    EXPECT_FALSE(gifts.ActiveLocationHasGift());

    // Reset also forgets gifts of locations that are not active, such as the one in location 1.
    gifts.Reset();
    EXPECT_EQ(gifts.AspectWithGiftOrNill(1), nullptr);
}

TEST_F(FieldItemsTest, ARemovedGiftBuildingIsDroppedAndTheNextGiftIsChosen) {
    locations.ActivateLocation(0);
    std::vector<std::string> changes;
    gifts.evActiveLocationGiftChanged.Subscribe([&](FieldItemAspect* aspect) {
        changes.push_back(aspect != nullptr ? aspect->Position().ToString() : "none");
    });
    auto list = List();
    Building(*list, 10, 0, 1, kGift, 1, "10");
    Building(*list, 11, 0, 4, kOpen, 1, "10");
    Send(list);
    ASSERT_EQ(changes, (std::vector<std::string>{"#2"}));
    ASSERT_NE(gifts.AspectWithGiftOrNill(0), nullptr);

    // The removal itself must refresh the choice, with no further Send, or the lookup would still
    // hand out a building that is gone.
    Remove(10);
    EXPECT_EQ(gifts.AspectWithGiftOrNill(0), nullptr) << "the removed building is not kept";
    EXPECT_FALSE(gifts.ActiveLocationHasGift());
    EXPECT_EQ(changes, (std::vector<std::string>{"#2", "none"}));

    // The manager is driven on after the removal: the remaining building's gift is chosen.
    auto next = List();
    Building(*next, 11, 0, 4, kGift, 1, "10");
    Send(next);
    EXPECT_EQ(changes, (std::vector<std::string>{"#2", "none", "#5"}));
    ASSERT_NE(gifts.AspectWithGiftOrNill(0), nullptr);
    EXPECT_EQ(gifts.AspectWithGiftOrNill(0)->Position().ToString(), "#5");
}

}  // namespace
}  // namespace VarkoTest
