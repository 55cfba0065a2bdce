// Byte encodings the server relies on, checked on the generated classes.

#include <gtest/gtest.h>

#include "core/client.pb.h"
#include "core/items.pb.h"
#include "game/leaderboards_shared.pb.h"
#include "game/tournament_shared.pb.h"
#include "server/protocol/MessageEquality.h"
#include "tests/server/protocol/ProtocolTestUtil.h"

using namespace com::brisenkovald;
using ProtocolTest::Bytes;
using ProtocolTest::HexOf;
using BrisenKovald::Protocol::MessageEquals;

// Fields at their default are not written, so an untouched message takes no bytes, and empty input
// is a valid message rather than a parse error.
TEST(ApplyAction, EmptyEncodesToNoBytesAndParsesBackEqual) {
    core::protocol::MsgItems::ApplyAction action;
    EXPECT_EQ(action.SerializeAsString(), "");
    core::protocol::MsgItems::ApplyAction parsed;
    ASSERT_TRUE(parsed.ParseFromString(""));
    EXPECT_TRUE(MessageEquals(action, parsed));
}

TEST(ApplyAction, EncodesTwoByteTagsAndPackedArgs) {
    core::protocol::MsgItems::ApplyAction debug;
    // The tag is field number * 8 + wire type: 20 * 8 + 0 = 160, which no longer fits the 7 bits
    // of one varint byte and becomes A0 01.
    debug.set_debug_value(5);
    EXPECT_EQ(HexOf(debug), "A0 01 05");

    // Packed form has one tag for the whole list: 9 * 8 + 2 = 0x4A, then the length 3, then the
    // values.
    core::protocol::MsgItems::ApplyAction args;
    args.add_args(1);
    args.add_args(2);
    args.add_args(3);
    EXPECT_EQ(HexOf(args), "4A 03 01 02 03");

    // Here each value has its own tag, 9 * 8 + 0 = 0x48. The parser accepts both forms and the
    // parsed messages are equal.
    core::protocol::MsgItems::ApplyAction unpacked;
    ASSERT_TRUE(unpacked.ParseFromString(Bytes("48 01 48 02 48 03")));
    EXPECT_TRUE(MessageEquals(args, unpacked));

    // Fields are written by ascending number, whatever the order of the setter calls.
    core::protocol::MsgItems::ApplyAction ordered;
    ordered.set_debug_value(1);
    ordered.set_name("a");
    EXPECT_EQ(HexOf(ordered), "52 01 61 A0 01 01"); // name (10) before debug_value (20)

    core::protocol::MsgItems::ApplyAction plain;
    plain.set_who(7);
    plain.set_item(9);
    // Setting a field to its default leaves no trace in the bytes, so a receiver cannot tell
    // choice 0 from a choice never set.
    plain.set_choice(0);
    EXPECT_EQ(HexOf(plain), "08 07 10 09");
}

// Field 11 has the tag 0x5A when packed and 0x58 for single values. The input form is not
// remembered: a message read unpacked is written packed.
TEST(ItemNotify, ArgsParsePackedAndUnpackedAlikeAndWritePacked) {
    core::protocol::MsgItems::ItemNotify packed;
    core::protocol::MsgItems::ItemNotify unpacked;
    ASSERT_TRUE(packed.ParseFromString(Bytes("5A 02 04 05")));
    ASSERT_TRUE(unpacked.ParseFromString(Bytes("58 04 58 05")));
    EXPECT_TRUE(MessageEquals(packed, unpacked));
    ASSERT_EQ(unpacked.args_size(), 2);
    EXPECT_EQ(HexOf(unpacked), "5A 02 04 05");
}

TEST(Item, NegativeInt32IsATenByteVarint) {
    core::protocol::MsgItems::Item item;
    // A negative int32 is sign-extended to 64 bits before encoding, and 64 bits in groups of 7
    // need ten bytes. The leading 20 is the tag of field 4.
    item.set_num1(-1);
    EXPECT_EQ(HexOf(item), "20 FF FF FF FF FF FF FF FF FF 01");
}

// Repeated records are appended even when their ids are equal, so both changes of id 5 stay and
// their order tells which is newer. A singular number sent twice keeps the last value.
TEST(ItemList, KeepsRepeatedRecordsInOrderAndLastSingularValue) {
    core::protocol::MsgItems::ItemList list;
    // who=1, who=2, changed{id 5, type 2}, changed{id 5, type 3}
    ASSERT_TRUE(list.ParseFromString(Bytes("08 01 08 02 12 04 08 05 10 02 12 04 08 05 10 03")));
    EXPECT_EQ(list.who(), 2);
    ASSERT_EQ(list.changed_size(), 2);
    EXPECT_EQ(list.changed(0).type(), 2);
    EXPECT_EQ(list.changed(1).type(), 3);
}

TEST(UnknownFields, SurviveParseCloneAndWriteByteForByte) {
    // item 3, then undeclared field 15 (varint 7) and field 30 (string "xy").
    const std::string input = Bytes("10 03 78 07 F2 01 02 78 79");
    core::protocol::MsgItems::ApplyAction action;
    ASSERT_TRUE(action.ParseFromString(input));
    EXPECT_EQ(action.item(), 3);
    // The bytes can match exactly because the input has the known field first and undeclared
    // fields are written after the known ones.
    EXPECT_EQ(action.SerializeAsString(), input);

    core::protocol::MsgItems::ApplyAction copy(action);
    EXPECT_EQ(copy.SerializeAsString(), input);
    EXPECT_TRUE(MessageEquals(action, copy));

    // Merging overwrites only what the source has set: item becomes 3, while arg1, unset in the
    // source, keeps its 4.
    core::protocol::MsgItems::ApplyAction merged;
    merged.set_arg1(4);
    merged.MergeFrom(action);
    EXPECT_EQ(merged.arg1(), 4);
    EXPECT_EQ(merged.item(), 3);
    EXPECT_FALSE(MessageEquals(merged, action));

    core::protocol::MsgItems::ApplyAction without;
    without.set_item(3);
    EXPECT_FALSE(MessageEquals(action, without)); // undeclared fields take part in equality
}

TEST(ClientMessages, EncodeAsTheServerExpects) {
    core::protocol::MsgClient::RequestUserInfo request;
    request.set_whom(42);
    EXPECT_EQ(HexOf(request), "08 2A");

    // This offset is zigzag-encoded, so small negative numbers stay short: -1 becomes 1 and 1
    // becomes 2. The tag 0x60 is field 12.
    core::protocol::MsgClient::UserInfo minusOne;
    minusOne.set_timezone_offset(-1);
    EXPECT_EQ(HexOf(minusOne), "60 01");
    core::protocol::MsgClient::UserInfo plusOne;
    plusOne.set_timezone_offset(1);
    EXPECT_EQ(HexOf(plusOne), "60 02");

    // The offset of this message is a plain varint, not zigzag, so a negative value takes the full
    // ten bytes after the tag of field 4.
    core::protocol::MsgClient::LoginByToken login;
    login.set_timezone_offset(-18000000);
    EXPECT_EQ(HexOf(login), "20 80 AF B5 F7 FF FF FF FF FF 01");
    // 0x10 would be the tag of field 2 as a varint. Searching the whole output works because no
    // byte of the offset has that value.
    EXPECT_EQ(login.SerializeAsString().find('\x10'), std::string::npos); // skip_context never written
}

// Only user_id was set, so the other fields of the score add nothing. The ids of field 2 are
// written packed under 0x12 and are also read one by one under 0x10.
TEST(LeaderboardMessages, ZeroFieldsAndPackedIds) {
    game::protocol::MsgLeaderboardsShared::TopScore score;
    score.set_user_id(3);
    EXPECT_EQ(HexOf(score), "08 03");

    game::protocol::MsgLeaderboardsShared::UserScoresRequest request;
    EXPECT_EQ(HexOf(request), "");
    request.add_user_id(1);
    request.add_user_id(2);
    EXPECT_EQ(HexOf(request), "12 02 01 02");
    game::protocol::MsgLeaderboardsShared::UserScoresRequest unpacked;
    ASSERT_TRUE(unpacked.ParseFromString(Bytes("10 01 10 02")));
    EXPECT_TRUE(MessageEquals(request, unpacked));
}

// 0x0A is field 1 with a length of 2. The neighbor list is declared under another number, so it
// stays empty while the bytes are kept as an undeclared field.
TEST(TournamentNeighbors, ListUnderUndeclaredFieldOneYieldsNoPlayers) {
    game::protocol::MsgTournamentShared::TournamentNeighbors neighbors;
    ASSERT_TRUE(neighbors.ParseFromString(Bytes("0A 02 08 05")));
    EXPECT_EQ(neighbors.neighbor_size(), 0);
    EXPECT_EQ(HexOf(neighbors), "0A 02 08 05"); // carried along unread
}

TEST(Parsing, MalformedInputFails) {
    core::protocol::MsgItems::ItemList list;
    // The record announces 5 bytes but only one follows.
    EXPECT_FALSE(list.ParseFromString(Bytes("12 05 08")));            // length beyond the input
    // A varint has at most ten bytes; this one still continues after the tenth.
    EXPECT_FALSE(list.ParseFromString(Bytes("08 FF FF FF FF FF FF FF FF FF FF 01"))); // varint too long
}
