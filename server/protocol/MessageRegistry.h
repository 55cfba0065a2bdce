#pragma once

// The registry of every protocol message class, keyed by name without regard to letter case,
// and the wire class names the session codec puts into transport packets.
//
// A wire name is the schema package with its last "." replaced by "$":
// "com.brisenkovald.core.protocol.MsgNetwork$PeerPing". A received wire name is mapped back by
// replacing every "$" with "." and looked up ignoring ASCII case. Names are outside input: any
// text may arrive, and a name that matches no class gives null, never an exception.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf

namespace BrisenKovald::Protocol {

class MessageRegistry final {
public:
    MessageRegistry() = delete;

    /// "com.brisenkovald.core.protocol.MsgItems$ItemNotify" for MsgItems.ItemNotify.
    [[nodiscard]] static std::string ToWireClassName(const google::protobuf::Descriptor& descriptor);
    [[nodiscard]] static std::string ToWireClassName(const google::protobuf::Message& message);

    /// Every "$" replaced by ".": the schema's full name of the class a wire name stands for.
    [[nodiscard]] static std::string FromWireClassName(std::string_view wireName);

    /// The class name as the program's namespaces spell it, for log lines:
    /// "Com.Brisenkovald.Core.Protocol.MsgItems.ItemNotify".
    [[nodiscard]] static std::string LocalClassName(const google::protobuf::Descriptor& descriptor);

    /// The shared empty instance of the class a wire name (or dotted full name) names, letter
    /// case ignored; null when no protocol message class has that name.
    [[nodiscard]] static const google::protobuf::Message* FindPrototypeOrNull(std::string_view name);

    /// A new empty message of the named class; null when no class has that name.
    [[nodiscard]] static std::unique_ptr<google::protobuf::Message> CreateMessageOrNull(std::string_view name);

    /// Every top-level message class of the protocol's schema files, file by file in declaration order.
    [[nodiscard]] static const std::vector<const google::protobuf::Descriptor*>& AllMessages();
};

} // namespace BrisenKovald::Protocol
