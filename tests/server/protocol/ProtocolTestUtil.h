#pragma once

#include <google/protobuf/message.h>

#include <cstdio>
#include <string>

namespace ProtocolTest {

/// The serialized bytes of a message as upper-case hex pairs separated by spaces ("A0 01 05").
inline std::string Hex(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X", c);
        if (!out.empty()) {
            out += ' ';
        }
        out += buf;
    }
    return out;
}

inline std::string HexOf(const google::protobuf::Message& message) {
    return Hex(message.SerializeAsString());
}

/// Bytes from a string of hex pairs ("48 01 48 02").
inline std::string Bytes(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

} // namespace ProtocolTest
