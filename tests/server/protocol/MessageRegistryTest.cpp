/*
 * Checks that message classes can be found by name in both directions: a descriptor is turned into
 * its wire name, and a name is turned back into an empty message of the same type. The central
 * test takes the registry's own list and sends each entry through several spellings, so newly
 * registered messages are covered without editing it. The others pin down exact names, equal short
 * names, names that must give null, and the capitalised namespace aliases.
 */
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "game/shop.pb.h"
#include "server/protocol/MessageRegistry.h"

using BrisenKovald::Protocol::MessageRegistry;

namespace {
std::string Upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

TEST(MessageRegistry, WireNamesFollowPackageAndOuterClass) {
    namespace core = com::brisenkovald::core::protocol;
    EXPECT_EQ(MessageRegistry::ToWireClassName(core::MsgItems::ItemNotify()),
              "com.brisenkovald.core.protocol.MsgItems$ItemNotify");
    EXPECT_EQ(MessageRegistry::ToWireClassName(com::brisenkovald::game::protocol::MsgShop::Shop()),
              "com.brisenkovald.game.protocol.MsgShop$Shop");
    const std::string wire = MessageRegistry::ToWireClassName(core::MsgItemsDesc::ClientItemDescriptorList());
    EXPECT_EQ(wire, "com.brisenkovald.core.protocol.MsgItemsDesc$ClientItemDescriptorList");
    // Going back only replaces the dollar sign before the message name with a dot, which yields
    // the protobuf full name.
    EXPECT_EQ(MessageRegistry::FromWireClassName(wire),
              "com.brisenkovald.core.protocol.MsgItemsDesc.ClientItemDescriptorList");
    // The local form capitalises the package parts and leaves the class names as they are.
    EXPECT_EQ(MessageRegistry::LocalClassName(*core::MsgItems::ApplyAction::descriptor()),
              "Com.Brisenkovald.Core.Protocol.MsgItems.ApplyAction");
}

TEST(MessageRegistry, EveryMessageRoundTripsWhateverTheCase) {
    const auto& all = MessageRegistry::AllMessages();
    std::set<std::string> files;
    for (const auto* descriptor : all) {
        files.insert(descriptor->file()->name());
        const std::string wire = MessageRegistry::ToWireClassName(*descriptor);
        // Both separators and any letter case must lead to the same message.
        for (const std::string& name : {wire, Upper(wire), Lower(wire), MessageRegistry::FromWireClassName(wire)}) {
            auto message = MessageRegistry::CreateMessageOrNull(name);
            ASSERT_NE(message, nullptr) << name;
            // Comparing descriptor pointers proves the exact type, not just an equal name.
            EXPECT_EQ(message->GetDescriptor(), descriptor) << name;
            EXPECT_EQ(message->ByteSizeLong(), 0u) << name;
        }
    }
    // Thirteen files declare messages (codes and the platform file declare one enumeration each).
    EXPECT_EQ(files.size(), 14u - (files.count("core/network.proto") ? 0u : 1u));
    EXPECT_TRUE(files.count("core/network.proto")) << "session-layer messages are not registered";
    EXPECT_NE(MessageRegistry::CreateMessageOrNull("com.brisenkovald.core.protocol.MsgNetwork$PeerPing"), nullptr);
}

TEST(MessageRegistry, KeepsSameNamedMessagesOfTwoFilesApart) {
    // Both are called TopReply, so a lookup by the short name alone would mix them up.
    auto leaderboard = MessageRegistry::CreateMessageOrNull("com.brisenkovald.game.protocol.MsgLeaderboardsShared$TopReply");
    auto competition = MessageRegistry::CreateMessageOrNull("com.brisenkovald.game.protocol.MsgCompetitionShared$TopReply");
    ASSERT_NE(leaderboard, nullptr);
    ASSERT_NE(competition, nullptr);
    EXPECT_NE(leaderboard->GetDescriptor(), competition->GetDescriptor());
}

TEST(MessageRegistry, UnknownNamesGiveNull) {
    // Besides empty and misspelt names, the list has an outer class without a message, a real
    // protobuf type outside the registry, and an enumeration, which has no message to create.
    for (const char* name : {"", "$", "com.brisenkovald.core.protocol.MsgItems", "com.brisenkovald.core.protocol.MsgItems$Nope",
                             "google.protobuf.Any", "com.brisenkovald.core.protocol.MsgCommon$ResultCode"}) {
        EXPECT_EQ(MessageRegistry::CreateMessageOrNull(name), nullptr) << name;
    }
}

#include "server/protocol/ProtocolNamespaces.h"

TEST(ProtocolNamespaces, CapitalisedAliasesNameTheGeneratedClasses) {
    Com::Brisenkovald::Core::Protocol::MsgItems::ItemNotify notify;
    notify.set_arg1(1);
    // The reference binds only if the alias names the very same class, so this is checked at
    // compile time.
    const com::brisenkovald::core::protocol::MsgItems::ItemNotify& same = notify;
    EXPECT_EQ(same.arg1(), 1);
    EXPECT_NE(Com::Brisenkovald::Game::Protocol::MsgShop::Shop::descriptor(), nullptr);
}
