/*
 * Checks the text form of messages made for logs and debugging: compact JSON that skips zero
 * fields and leaves out tokens and similar secrets, at the top level and inside nested messages,
 * while ordinary fields stay readable.
 */
#include <gtest/gtest.h>

#include "core/client.pb.h"
#include "core/items.pb.h"
#include "server/protocol/DebugText.h"

using namespace com::brisenkovald::core::protocol;
using BrisenKovald::Protocol::ToDebugString;

TEST(DebugText, IsJsonWithCamelCaseNamesAndNoZeroFields) {
    MsgItems::ItemNotify notify;
    notify.set_notification_type(4);
    notify.add_args(1);
    EXPECT_EQ(ToDebugString(notify), R"({"notificationType":4,"args":[1]})");
    // With no field set, the result is still a valid JSON object and not an empty string.
    EXPECT_EQ(ToDebugString(MsgItems::ItemList()), "{}");
}

TEST(DebugText, LeavesSecretsOut) {
    MsgClient::LoginByToken login;
    login.set_token("secret-token-123");
    login.set_build("1.2.3");
    const std::string text = ToDebugString(login);
    EXPECT_EQ(text.find("secret-token-123"), std::string::npos) << text;
    EXPECT_NE(text.find("1.2.3"), std::string::npos);
    EXPECT_EQ(login.token(), "secret-token-123"); // the message itself is untouched

    MsgClient::LoginReply reply;
    reply.set_id(5);
    reply.set_auth(987654321);
    // A secret need not be text: this numeric field is left out as well.
    EXPECT_EQ(ToDebugString(reply).find("987654321"), std::string::npos);

    MsgClient::DummyMessageList nested;
    // The token sits two messages deep, so the omission has to follow sub-messages.
    nested.mutable_user_info()->mutable_peer_info()->set_token("peer-token-xyz");
    nested.mutable_user_info()->mutable_peer_info()->set_host("h");
    const std::string nestedText = ToDebugString(nested);
    EXPECT_EQ(nestedText.find("peer-token-xyz"), std::string::npos) << nestedText;
    EXPECT_NE(nestedText.find("\"host\":\"h\""), std::string::npos) << nestedText;
}
