#pragma once

// Value equality and hash of protocol messages.
//
// Two messages are equal when they are of the same class and every declared field is equal:
// strings and bytes by value, repeated fields element by element in order, sub-messages
// recursively (absent equals absent, absent differs from present-but-empty), doubles and floats
// by their bit pattern (negative zero differs from zero; a NaN equals the same NaN), and the
// fields the schema does not declare equal byte for byte. The hash agrees with this equality.
// (protobuf's own MessageDifferencer compares doubles by value, hence this walk.)

#include <cstddef>

namespace google::protobuf {
class Message;
} // namespace google::protobuf

namespace BrisenKovald::Protocol {

[[nodiscard]] bool MessageEquals(const google::protobuf::Message& a, const google::protobuf::Message& b);
[[nodiscard]] std::size_t MessageHash(const google::protobuf::Message& message);

/// Functors for unordered containers keyed by messages.
struct MessageEqualTo {
    bool operator()(const google::protobuf::Message& a, const google::protobuf::Message& b) const {
        return MessageEquals(a, b);
    }
};
struct MessageHasher {
    std::size_t operator()(const google::protobuf::Message& message) const { return MessageHash(message); }
};

} // namespace BrisenKovald::Protocol
