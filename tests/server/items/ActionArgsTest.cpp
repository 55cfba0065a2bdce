/*
 * Checks that the ActionArgs builder turns a chain of With calls into a protobuf message holding
 * just what was given. Serialized sizes show that untouched fields cost nothing, and reading each
 * field back shows that values arrive whole. The list cases pin that the builder keeps its own
 * copy and can produce its message more than once.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <google/protobuf/util/message_differencer.h>

#include "server/items/ActionArgs.h"

namespace BrisenKovald::Server {
namespace {

using Message = ActionArgs::Message;

TEST(ActionArgs, SetsOnlyTheGivenFields) {
    const Message choiceOnly = ActionArgs().WithChoice(Enums::ActionChoice::Activate).ToMessage();
    Message expected;
    expected.set_choice(2);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(choiceOnly, expected));
    // One byte for the field's tag and one for the small value 2; another written field would
    // raise the size.
    EXPECT_EQ(choiceOnly.ByteSizeLong(), 2u);  // the choice alone is written

    EXPECT_EQ(ActionArgs().ToMessage().ByteSizeLong(), 0u);
}

TEST(ActionArgs, CopiesEverySetField) {
    // Needs more than 32 bits, so a narrowing anywhere on the way to arg3 would change it.
    const std::int64_t userId = 0x123456789ALL;
    const Message message = ActionArgs()
                                .WithWho(77)
                                .WithItemId(12)
                                .WithChoice(Enums::ActionChoice::Collect)
                                .WithFlag(true)
                                .WithArg1(-1)
                                .WithArg2(3)
                                .WithArg3(userId)
                                .WithName("lot")
                                .WithReceiver(4)
                                .WithDebugTypeId(5)
                                .ToMessage();
    EXPECT_EQ(message.who(), 77);
    EXPECT_EQ(message.item(), 12);
    EXPECT_EQ(message.choice(), 4);
    EXPECT_TRUE(message.flag());
    EXPECT_EQ(message.arg1(), -1);
    EXPECT_EQ(message.arg2(), 3);
    EXPECT_EQ(message.arg3(), userId);  // the whole 64 bits
    EXPECT_EQ(message.name(), "lot");
    EXPECT_EQ(message.receiver(), 4);
    EXPECT_EQ(message.debug_value(), 5);
}

TEST(ActionArgs, NameAndListRules) {
    // An empty name adds no bytes, just like a name that was not given, and a second WithName
    // replaces the first.
    EXPECT_EQ(ActionArgs().WithName("").ToMessage().ByteSizeLong(), 0u);
    EXPECT_EQ(ActionArgs().WithName("a").WithName("b").ToMessage().name(), "b");

    std::vector<std::int32_t> args = {3, 1, 2};
    ActionArgs builder;
    builder.WithArgsList(args);
    args.push_back(9);  // does not reach the builder
    const Message message = builder.ToMessage();
    ASSERT_EQ(message.args_size(), 3);
    EXPECT_EQ(message.args(0), 3);
    EXPECT_EQ(message.args(1), 1);
    EXPECT_EQ(message.args(2), 2);
    EXPECT_EQ(ActionArgs().ToMessage().args_size(), 0);

    // Two calls give equal, separate messages.
    const Message again = builder.ToMessage();
    // ToMessage leaves the builder's contents in place, so the second message still has the three
    // list values.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(message, again));
    EXPECT_NE(&message, &again);

    // false is set, and is what an unset flag reads as.
    EXPECT_FALSE(ActionArgs().WithFlag(false).ToMessage().flag());
}

}  // namespace
}  // namespace BrisenKovald::Server
