/*
 * Checks that equality and hashing of messages agree with each other and are stricter than
 * comparing values: doubles count by their bits, list order matters, a present but empty
 * sub-message differs from an absent one, and the message class counts too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/items.pb.h"
#include "game/config.pb.h"
#include "server/protocol/MessageEquality.h"

using namespace com::brisenkovald;
using BrisenKovald::Protocol::MessageEquals;
using BrisenKovald::Protocol::MessageHash;

TEST(MessageEquality, ComparesDoublesByBitPattern) {
    core::protocol::MsgItems::ItemNotify zero;
    core::protocol::MsgItems::ItemNotify negativeZero;
    zero.set_arg4(0.0);
    negativeZero.set_arg4(-0.0);
    EXPECT_FALSE(MessageEquals(zero, negativeZero));
    // A positive zero is the default and is not written, so the message serializes to nothing.
    EXPECT_EQ(zero.SerializeAsString(), "");
    // NOTE: the C++ runtime writes a negative zero (it tests the bit pattern for presence); the
    // value survives a round trip with its sign, so it stays unequal to zero after parsing too.
    core::protocol::MsgItems::ItemNotify parsed;
    ASSERT_TRUE(parsed.ParseFromString(negativeZero.SerializeAsString()));
    EXPECT_TRUE(MessageEquals(parsed, negativeZero));
    EXPECT_FALSE(MessageEquals(parsed, zero));

    core::protocol::MsgItems::ItemNotify nanA;
    core::protocol::MsgItems::ItemNotify nanB;
    nanA.set_arg4(std::numeric_limits<double>::quiet_NaN());
    nanB.set_arg4(std::numeric_limits<double>::quiet_NaN());
    // NaN never equals itself under ==, but both fields hold the same bits. Equal messages must
    // also hash alike, or a hash container could not find them.
    EXPECT_TRUE(MessageEquals(nanA, nanB));
    EXPECT_EQ(MessageHash(nanA), MessageHash(nanB));
}

TEST(MessageEquality, SubMessagesAndListsCount) {
    core::protocol::MsgItems::Initial absent;
    core::protocol::MsgItems::Initial empty;
    // Calling the mutable accessor is enough to make the sub-message present, even though nothing
    // is set in it.
    empty.mutable_items();
    EXPECT_FALSE(MessageEquals(absent, empty)); // present-but-empty is not absent
    EXPECT_TRUE(MessageEquals(absent, core::protocol::MsgItems::Initial()));

    core::protocol::MsgItems::ItemList a;
    core::protocol::MsgItems::ItemList b;
    a.add_deleted(1);
    a.add_deleted(2);
    b.add_deleted(2);
    b.add_deleted(1);
    EXPECT_FALSE(MessageEquals(a, b));
    // The same two numbers in the same order now compare equal, so order alone made the difference
    // above.
    b.clear_deleted();
    b.add_deleted(1);
    b.add_deleted(2);
    EXPECT_TRUE(MessageEquals(a, b));
    EXPECT_EQ(MessageHash(a), MessageHash(b));

    a.add_changed()->set_name("x");
    b.add_changed()->set_name("y");
    EXPECT_FALSE(MessageEquals(a, b));

    // Different classes are never equal, even when both are empty.
    EXPECT_FALSE(MessageEquals(core::protocol::MsgItems::ItemList(), core::protocol::MsgItems::Initial()));
}

TEST(MessageEquality, HashWorksInUnorderedContainers) {
    game::protocol::MsgConfig::ProtoItemUnit unit;
    unit.set_packed_type(2);
    unit.set_num(7);
    game::protocol::MsgConfig::ProtoItemUnit same(unit);
    EXPECT_TRUE(MessageEquals(unit, same));
    EXPECT_EQ(MessageHash(unit), MessageHash(same));
    same.set_num(8);
    // Holds for these two values; in general, different messages may share a hash, and equality
    // decides.
    EXPECT_NE(MessageHash(unit), MessageHash(same));
}
