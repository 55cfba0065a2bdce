#pragma once
// Shared pieces of the session fuzz targets: fixed session settings, the server's side of the
// keystream, and a framer that writes correct record headers around any body.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "fuzz/FuzzSeeds.h"
#include "server/network/Crc32.h"
#include "server/network/NetworkLog.h"
#include "server/network/Salsa20.h"
#include "server/network/SessionCodec.h"

namespace VarkoFuzz {

namespace Net = BrisenKovald::Network;

/// Protobuf's own warnings (a string field of invalid UTF-8, say) are dropped: the search makes
/// them by the million and they say nothing about our code.
inline void QuietProtobuf() { google::protobuf::SetLogHandler(nullptr); }

inline Net::SessionSettings Settings() {
    Net::SessionSettings s;
    s.headerCheckConstant = 0x5EC0DE11u;
    s.reconnectMagic = 0x0BADF00Du;
    return s;
}

inline void PutU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
inline void PutU64(std::uint8_t* p, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

/// The record header the server writes for `body`: length, check word and CRC, unenciphered.
inline Bytes Frame(const Bytes& body) {
    const std::uint32_t crc = BrisenKovald::Util::Crc32::Compute({body.data(), body.size()});
    const auto length = std::uint32_t(body.size());
    Bytes out(15 + body.size());
    out[0] = 0x0D;
    PutU32(out.data() + 1, length);
    out[5] = 0x15;
    PutU32(out.data() + 6, crc ^ length ^ Settings().headerCheckConstant);
    out[10] = 0x1D;
    PutU32(out.data() + 11, crc);
    std::copy(body.begin(), body.end(), out.begin() + 15);
    return out;
}

/// A body: the transport packet carrying `msg` under a class tag (with its name when `named`).
inline Bytes PacketBody(const google::protobuf::Message& msg, std::int64_t id, std::int32_t tag, bool named) {
    Net::MsgNetwork::TransportPacket p;
    if (named) p.set_class_name(Net::SessionCodec::toWireClassName(*msg.GetDescriptor()));
    p.set_class_tag(tag);
    p.set_packet(msg.SerializeAsString());
    p.set_packet_id(id);
    const std::string s = p.SerializeAsString();
    return Bytes(s.begin(), s.end());
}

/// The client's codec and the server's outgoing keystream of the same session.
struct ClientSession {
    ClientSession()
        : codec(log, Settings()) {
        Net::Salsa20 salsa;
        salsa.SetRounds(12);
        const auto& p = codec.Payload();
        auto bytes = [](const std::string& s) {
            return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
        };
        serverOut = salsa.CreateEncryptor(bytes(p.session_key()), bytes(p.iv_out()));
    }

    /// Pushes `stream` to the client in pieces of `chunk` bytes, taking every message after each
    /// piece, until the stream breaks.
    void Feed(const Bytes& stream, std::size_t chunk) {
        for (std::size_t pos = 0; pos < stream.size() && codec.isOK(); pos += chunk) {
            const std::size_t n = std::min(chunk, stream.size() - pos);
            codec.pushData(stream.data() + pos, int(n));
            while (codec.receive()) {
            }
            // Nothing beyond one maximal record and one piece is ever held.
            if (codec.BufferedBytes() > 15 + Net::SessionCodec::kMaxBodyLength + chunk) std::abort();
        }
    }

    Net::NetworkLog log{"[Fuzz]"};
    Net::SessionCodec codec;
    std::unique_ptr<Net::Salsa20CryptoTransform> serverOut;
};

}  // namespace VarkoFuzz
