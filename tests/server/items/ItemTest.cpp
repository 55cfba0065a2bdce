/*
 * Tests how an Item answers questions about its descriptor and its own record. A descriptor field
 * is either a custom value or a list of chooser records. For a chooser, the item's state selects
 * the record, the predicates select an entry, and the seed made from the item's id selects one
 * value of that entry. NullItem walks the same path without state or seed. The later cases cover
 * descriptor updates, named values, and replacing an item's record under the rule that id and type
 * stay fixed.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/items/Chooser.h"
#include "server/items/Item.h"
#include "server/items/ItemDescriptor.h"
#include "server/items/NullItem.h"
#include "tests/server/items/ItemFixtures.h"
#include "tests/server/items/LogCapture.h"

namespace BrisenKovald::Server {
namespace {

using namespace Fixtures;
using Enums::ItemClass;

constexpr std::int32_t kType = 5;  // bandit

// Returns a non-const pointer so that a test can still call Update on a descriptor that items
// already share.
std::shared_ptr<ItemDescriptor> Describe(const Desc::ClientItemDescriptor& desc) {
    return std::make_shared<ItemDescriptor>(desc);
}

// The owner is 42 in every item made here; only id and state vary, as they are what steers a
// chooser.
Item MakeItem(std::int32_t id, std::int32_t state, std::shared_ptr<const ItemDescriptor> descriptor) {
    return Item(42, MakeRecord(id, kType, state), std::move(descriptor));
}

// The seed is id × 16807 kept to 32 bits. 127773 gives 2147480811, which still fits; one id more
// gives 2147497618, which wraps to -2147469678 by subtracting 4294967296.
TEST(Item, SeedWrapsAndMayBeNegative) {
    EXPECT_EQ(Item::SeedOf(0), 0);
    EXPECT_EQ(Item::SeedOf(1), 16807);
    EXPECT_EQ(Item::SeedOf(100), 1680700);
    EXPECT_EQ(Item::SeedOf(127773), 2147480811);
    EXPECT_EQ(Item::SeedOf(127774), -2147469678);
    EXPECT_EQ(Item::SeedOf(200000), -933567296);
    EXPECT_EQ(Item::SeedOf(2147483647), 2147466841);
    EXPECT_EQ(Item::SeedOf(-1), -16807);
}

TEST(Chooser, SeedIndexIsFloorModulo) {
    EXPECT_EQ(Chooser::SeedIndex(16807, 3), 1);
    // -933567296 leaves -2 when divided by 3, and adding 3 makes it the valid index 1.
    EXPECT_EQ(Chooser::SeedIndex(-933567296, 3), 1);  // truncated remainder would be -2
    EXPECT_EQ(Chooser::SeedIndex(-933567296, 7), 3);
    EXPECT_EQ(Chooser::SeedIndex(-1, 5), 4);
    // Taking the absolute value first would not work here, since INT32_MIN has no positive
    // counterpart in 32 bits.
    EXPECT_EQ(Chooser::SeedIndex(INT32_MIN, 3), 1);
    EXPECT_EQ(Chooser::SeedIndex(-7, 1), 0);
}

TEST(Item, PicksFromChosenListBySeedNeverOutOfRange) {
    auto desc = MakeDescriptor(kType, ItemClass::bandit);
    *AddChooserField(desc, "n").add_ch_int() = MakeChooser<Desc::ChooserInt, std::int32_t>(0, {{Absolute(), {10, 11, 12}}});
    const auto descriptor = Describe(desc);

    EXPECT_EQ(MakeItem(1, 0, descriptor).DescInt("n"), 11);       // 16807 = 3 × 5602 + 1
    EXPECT_EQ(MakeItem(100, 0, descriptor).DescInt("n"), 11);     // 1680700 mod 3 = 1
    EXPECT_EQ(MakeItem(200000, 0, descriptor).DescInt("n"), 11);  // negative seed, floor modulo 1
    // 127774, 127775 and -5 have negative seeds. 300001 wraps past the negative range: 5042116807
    // - 4294967296 = 747149511.
    for (std::int32_t id : {127774, 127775, 300001, 2000000000, -5}) {
        const std::int32_t value = MakeItem(id, 0, descriptor).DescInt("n");
        EXPECT_TRUE(value >= 10 && value <= 12) << "id " << id;
    }
}

TEST(Item, FirstRecordForItsStateDecides) {
    // State 0 on a record means any state. For state 5 the first record is skipped and the second
    // taken; state 7 falls through to the last. Order matters, because a state-0 record placed
    // first would hide those behind it.
    auto desc = MakeDescriptor(kType, ItemClass::bandit);
    auto& field = AddChooserField(desc, "style");
    *field.add_ch_string() = MakeChooser<Desc::ChooserString, std::string>(3, {{Absolute(), {"three"}}});
    *field.add_ch_string() = MakeChooser<Desc::ChooserString, std::string>(5, {{Absolute(), {"five"}}});
    *field.add_ch_string() = MakeChooser<Desc::ChooserString, std::string>(0, {{Absolute(), {"any"}}});
    const auto descriptor = Describe(desc);

    EXPECT_EQ(MakeItem(1, 5, descriptor).DescStringOrNull("style"), "five");
    EXPECT_EQ(MakeItem(1, 7, descriptor).DescStringOrNull("style"), "any");
    EXPECT_EQ(MakeItem(1, 3, descriptor).DescStringOrNull("style"), "three");
    // Without an item only state-0 records apply.
    EXPECT_EQ(NullItem(descriptor).DescStringOrNull("style"), "any");
}

TEST(Item, FirstEligibleRecordWithoutMatchGivesDefault) {
    auto desc = MakeDescriptor(kType, ItemClass::bandit);
    auto& field = AddChooserField(desc, "active");
    *field.add_ch_bool() = MakeChooser<Desc::ChooserBool, bool>(0, {{ByTarget(), {true}}});
    *field.add_ch_bool() = MakeChooser<Desc::ChooserBool, bool>(0, {{Absolute(), {true}}});
    // The first record applies to this state but its ByTarget predicate does not match without a
    // context. The search ends there with the default, and the second record, which would say
    // true, is not tried.
    EXPECT_FALSE(MakeItem(1, 0, Describe(desc)).DescBool("active"));
}

TEST(Chooser, PredicatesMatchInOrder) {
    auto desc = MakeDescriptor(kType, ItemClass::bandit);
    // The text chooser ends in an Absolute entry and so finds a value in each case below. The
    // resource chooser has only the range, so outside 10 to 19 it gives nullopt.
    auto& field = AddChooserField(desc, "text");
    *field.add_ch_string() = MakeChooser<Desc::ChooserString, std::string>(
        0, {{FromUntil(10, 20), {"tier"}}, {ByTarget(), {"target"}}, {Absolute(), {"fallback"}}});
    *field.add_ch_resource() = MakeChooser<Desc::ChooserResource, std::string>(
        0, {{FromUntil(10, 20), {"tierArt"}}});
    const auto descriptor = Describe(desc);
    const Item item = MakeItem(1, 0, descriptor);
    const NullItem none(descriptor);

    struct Case {
        // An empty context selects the overload without that argument, which is a different call
        // from passing 0.
        std::optional<std::int32_t> context;
        const char* text;
        std::optional<std::string> resource;
    };
    // The rows sit on both edges of the range. Contexts 9 and 20 also show that ByTarget is passed
    // over, since "target" does not come back.
    const Case cases[] = {
        {std::nullopt, "fallback", std::nullopt},
        {9, "fallback", std::nullopt},
        {10, "tier", "tierArt"},
        {19, "tier", "tierArt"},
        {20, "fallback", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context ? std::to_string(*c.context) : "no context");
        if (c.context) {
            EXPECT_EQ(item.DescStringOrNull("text", *c.context), c.text);
            EXPECT_EQ(none.DescStringOrNull("text", *c.context), c.text);
            EXPECT_EQ(item.DescResourceOrNull("text", *c.context), c.resource);
            EXPECT_EQ(none.DescResourceOrNull("text", *c.context), c.resource);
        } else {
            EXPECT_EQ(item.DescStringOrNull("text"), c.text);
            EXPECT_EQ(none.DescStringOrNull("text"), c.text);
            EXPECT_EQ(item.DescResourceOrNull("text"), c.resource);
            EXPECT_EQ(none.DescResourceOrNull("text"), c.resource);
        }
    }

    google::protobuf::RepeatedPtrField<Desc::ChooserOp> ops;
    ops.Add()->set_operation(static_cast<std::int32_t>(Enums::ChooserOp::ByTarget));
    ops.Add()->set_operation(static_cast<std::int32_t>(Enums::ChooserOp::Absolute));
    // ByTarget does not match without a context, so the index is that of Absolute, 1.
    EXPECT_EQ(Chooser::ChooseIndex(ops, std::nullopt), 1);
    // -1 stands for no match, which the Desc getters turn into their default.
    EXPECT_EQ(Chooser::ChooseIndex({}, 3), -1);
}

TEST(Item, CustomAndChooserFieldsAnswerByKind) {
    auto desc = MakeDescriptor(kType, ItemClass::bandit);
    // The same custom field answers as text and as number, but not as a resource, and its 7 does
    // not make DescBool true.
    AddCustomField(desc, "group", 7, "lots");
    *AddChooserField(desc, "flags").add_ch_bool() = MakeChooser<Desc::ChooserBool, bool>(0, {{Absolute(), {true}}});
    const auto descriptor = Describe(desc);
    const Item item = MakeItem(1, 0, descriptor);
    const NullItem none(descriptor);

    EXPECT_EQ(item.DescStringOrNull("group"), "lots");
    EXPECT_EQ(item.DescResourceOrNull("group"), std::nullopt);  // a custom text is no resource
    EXPECT_EQ(item.DescInt("group"), 7);
    EXPECT_FALSE(item.DescBool("group"));
    EXPECT_EQ(none.DescStringOrNull("group"), "lots");
    EXPECT_EQ(none.DescResourceOrNull("group"), std::nullopt);
    EXPECT_EQ(none.DescInt("group"), 7);

    EXPECT_TRUE(item.DescBool("flags"));
    EXPECT_EQ(item.DescInt("flags"), 0);  // no integer choosers
    EXPECT_EQ(item.DescStringOrNull("flags"), std::nullopt);

    // An unknown id is no error: each getter gives its default, with or without a context.
    EXPECT_EQ(item.DescInt("missing"), 0);
    EXPECT_FALSE(item.DescBool("missing"));
    EXPECT_EQ(item.DescStringOrNull("missing"), std::nullopt);
    EXPECT_EQ(item.DescResourceOrNull("missing", 3), std::nullopt);
}

TEST(NullItem, IgnoresStatefulRecordsAndTakesFirstValue) {
    auto desc = MakeDescriptor(kType, ItemClass::bandit);
    auto& field = AddChooserField(desc, "n");
    *field.add_ch_int() = MakeChooser<Desc::ChooserInt, std::int32_t>(500, {{Absolute(), {1, 2, 3}}});
    *field.add_ch_int() = MakeChooser<Desc::ChooserInt, std::int32_t>(0, {{Absolute(), {7, 8, 9}}});
    const auto descriptor = Describe(desc);
    EXPECT_EQ(NullItem(descriptor).DescInt("n"), 7);
    EXPECT_EQ(MakeItem(1, 500, descriptor).DescInt("n"), 2);
    EXPECT_EQ(MakeItem(1, 501, descriptor).DescInt("n"), 8);
}

TEST(Chooser, EmptyOrMissingEntryGivesDefault) {
    // The predicate matches but its entry has no values. The size must be checked before the seed
    // is reduced by it, as a remainder by 0 is undefined.
    auto desc = MakeDescriptor(kType, ItemClass::bandit);
    *AddChooserField(desc, "empty").add_ch_int() = MakeChooser<Desc::ChooserInt, std::int32_t>(0, {{Absolute(), {}}});
    // A predicate with no entry behind it.
    Desc::ChooserString unbalanced;
    // Built by hand because MakeChooser adds an entry for each predicate. The match gives index 0
    // while there are no entries, so the index has to be checked against the entry list too.
    unbalanced.add_predicates()->set_operation(static_cast<std::int32_t>(Enums::ChooserOp::Absolute));
    *AddChooserField(desc, "unbalanced").add_ch_string() = unbalanced;
    const auto descriptor = Describe(desc);
    const Item item = MakeItem(200000, 0, descriptor);
    EXPECT_EQ(item.DescInt("empty"), 0);
    EXPECT_EQ(NullItem(descriptor).DescInt("empty"), 0);
    EXPECT_EQ(item.DescStringOrNull("unbalanced"), std::nullopt);
}

TEST(ItemDescriptor, ClassNoneHoldsNoFields) {
    auto desc = MakeDescriptor(kType, ItemClass::none);
    AddCustomField(desc, "group", 7, "lots");
    *AddChooserField(desc, "flags").add_ch_bool() = MakeChooser<Desc::ChooserBool, bool>(0, {{Absolute(), {true}}});
    const auto descriptor = Describe(desc);
    // Class none discards custom and chooser fields alike, so the getters below behave as for
    // unknown ids.
    EXPECT_EQ(descriptor->FieldCount(), 0u);
    const Item item = MakeItem(1, 0, descriptor);
    EXPECT_EQ(item.DescStringOrNull("group"), std::nullopt);
    EXPECT_EQ(item.DescInt("group"), 0);
    EXPECT_FALSE(item.DescBool("flags"));
}

TEST(ItemDescriptor, UpdateReplacesAllFieldsAndCustomWinsOverChooser) {
    auto first = MakeDescriptor(kType, ItemClass::bandit);
    AddCustomField(first, "old", 1, "gone");
    auto descriptor = Describe(first);
    // The item shares the descriptor instead of reading it out once, which is why the update below
    // reaches it.
    const Item item = MakeItem(1, 0, descriptor);

    auto second = MakeDescriptor(kType, ItemClass::bandit);
    *AddChooserField(second, "key").add_ch_string() =
        MakeChooser<Desc::ChooserString, std::string>(0, {{Absolute(), {"chosen"}}});
    // The chooser under the same id was added to the record first, yet the custom value is the one
    // that answers.
    AddCustomField(second, "key", 3, "custom");
    descriptor->Update(second);

    EXPECT_EQ(item.DescStringOrNull("old"), std::nullopt);  // an item made earlier sees the update
    EXPECT_EQ(item.DescStringOrNull("key"), "custom");
    EXPECT_EQ(item.DescInt("key"), 3);
}

TEST(ItemDescriptor, ClassChangeEmptiesFieldsAndKeepsClass) {
    auto first = MakeDescriptor(kType, ItemClass::bandit);
    AddCustomField(first, "key", 1, "value");
    auto descriptor = Describe(first);

    // Has to be in place before the Update that logs.
    LogCapture log;
    auto changed = MakeDescriptor(kType, ItemClass::shop);
    AddCustomField(changed, "key", 2, "other");
    descriptor->Update(changed);
    EXPECT_EQ(descriptor->Clazz(), ItemClass::bandit);
    // Neither the old field nor the new one remains: the fields of a changed class are not taken
    // over, and the old ones are dropped as well.
    EXPECT_EQ(descriptor->FieldCount(), 0u);
    EXPECT_TRUE(log.Contains("[ItemDescriptor][Update] Change of ItemClass. Was \"bandit\" (#5), new #14",
                             Engine::LogType::Error));
}

TEST(ItemDescriptor, UndefinedClassIsLoggedAndKept) {
    LogCapture log;
    // 47 is not a defined ItemClass. Unlike class none it still keeps its fields, so the only
    // effect is the logged error.
    auto desc = MakeDescriptor(kType, static_cast<ItemClass>(47));
    AddCustomField(desc, "key", 1, "value");
    const ItemDescriptor descriptor(desc);
    EXPECT_EQ(descriptor.Clazz(), static_cast<ItemClass>(47));
    EXPECT_EQ(descriptor.GetById("key").Str, "value");
    EXPECT_TRUE(log.Contains("[ItemDescriptor][Constructor] Undefined ItemClass #47", Engine::LogType::Error));
    // Compared by address: a missing id gives a reference to the one shared empty holder, not a
    // new object.
    EXPECT_EQ(&descriptor.GetById("absent"), &ItemDescriptor::EMPTY_HOLDER);
}

TEST(Item, NamedValuesFirstEntryWins) {
    auto record = MakeRecord(9, kType);
    // Appends without looking for the id, so that the two timeTo entries really are in the record;
    // the first, 5, must win.
    auto addNum = [&](const char* id, std::int32_t value) {
        auto* entry = record.add_num();
        entry->set_id(id);
        entry->set_value(value);
    };
    addNum("timeTo", 5);
    addNum("timeTo", 6);
    auto* big = record.add_long_();
    big->set_id("end");
    // 2 to the power of 40 does not fit in 32 bits, so a narrowed value would be noticed.
    big->set_value(1LL << 40);
    auto* flag = record.add_flag();
    flag->set_id("seen");
    // Present but false: HasFlag asks whether the entry exists, GetFlag what it holds. Telling
    // this from an absent flag needs both.
    flag->set_value(false);
    const Item item(42, record, nullptr);

    EXPECT_EQ(item.GetNum("timeTo", -1), 5);
    EXPECT_EQ(item.GetNum("absent", -1), -1);
    EXPECT_EQ(item.GetLong("end", 0), 1LL << 40);
    EXPECT_EQ(item.GetLong("absent", 3), 3);
    EXPECT_TRUE(item.HasFlag("seen"));
    EXPECT_FALSE(item.GetFlag("seen"));
    EXPECT_FALSE(item.HasFlag("absent"));
    EXPECT_EQ(item.Who(), 42);
    EXPECT_EQ(item.Clazz(), ItemClass::none);  // no descriptor
}

TEST(Item, UpdateRefusesOtherIdOrTypeAndKeepsRecord) {
    auto record = MakeRecord(9, kType);
    record.set_num1(1);
    Item item(42, record, nullptr);

    auto otherId = MakeRecord(10, kType);
    EXPECT_FALSE(item.Accepts(otherId));
    // A try block is used because the message text matters as well as the type; FAIL catches the
    // case where nothing is thrown.
    try {
        item.Update(otherId);
        FAIL() << "no error";
    } catch (const ItemUpdateError& error) {
        EXPECT_STREQ(error.what(), "Item id can not change");
    }
    // Keeps the id 9, so that the refusal can only come from the type.
    auto otherType = MakeRecord(9, kType + 1);
    try {
        item.Update(otherType);
        FAIL() << "no error";
    } catch (const ItemUpdateError& error) {
        EXPECT_STREQ(error.what(), "Item type can not change");
    }
    // Both refusals must leave the item with its old record.
    EXPECT_EQ(item.Num1(), 1);

    auto next = MakeRecord(9, kType, 301);
    next.set_num1(2);
    next.add_nums(77);
    item.Update(next);
    EXPECT_EQ(item.Num1(), 2);
    EXPECT_EQ(item.State(), 301);
    ASSERT_EQ(item.GetNums().size(), 1);
    EXPECT_EQ(item.GetNums()[0], 77);
    // The seed depends on the id alone, so the new state does not change which values the item
    // picks.
    EXPECT_EQ(item.Seed(), Item::SeedOf(9));

    // The facade's form: the list's record receives the old one, to be freed with the list; a
    // refused record is left as it was.
    auto third = MakeRecord(9, kType, 302);
    third.set_num1(3);
    // After the swap the item has 3, and third holds what came from next: num1 of 2 and the single
    // number 77.
    item.Exchange(third);
    EXPECT_EQ(item.Num1(), 3);
    EXPECT_EQ(third.num1(), 2);
    ASSERT_EQ(third.nums_size(), 1);
    EXPECT_EQ(third.nums(0), 77);
    EXPECT_THROW(item.Exchange(otherType), ItemUpdateError);
    // The check comes before the swap, so a refused record comes back with its own type, and the
    // item keeps its 3.
    EXPECT_EQ(otherType.type(), kType + 1);
    EXPECT_EQ(item.Num1(), 3);
}

}  // namespace
}  // namespace BrisenKovald::Server
