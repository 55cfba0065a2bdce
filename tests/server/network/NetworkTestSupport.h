/*
 * Gives the network tests a common key pair, matching session settings and small messages, plus a
 * writer that plays the server's sending side byte by byte. The settings publish the public half
 * of the pair that TestKey returns, so a peer built from both can read what a client encrypts. The
 * writer keeps one cipher whose position moves with each record, so records have to reach the
 * reader in the order they were made.
 */
#pragma once
// Shared pieces of the network tests: session settings with a run-time key pair, and a writer of
// hand-made server records (any ids, tags, checksums) on the server-to-client keystream.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/shared.pb.h"
#include "server/network/Crc32.h"
#include "server/network/Salsa20.h"
#include "server/network/SessionCodec.h"
#include "peers/network/RsaKeyPair.h"

namespace NetTest {

using namespace BrisenKovald::Network;
using Variant = com::brisenkovald::core::protocol::MsgShared::Variant;

// The static is initialised once per process, so the 2048-bit generation is paid for once and
// later calls share the same pair.
inline std::shared_ptr<Loopback::RsaKeyPair> TestKey() {
    static const auto key = Loopback::RsaKeyPair::Generate(2048);
    return key;
}

inline SessionSettings TestSettings() {
    SessionSettings s;
    s.serverPublicKeyXml = TestKey()->PublicXml();
    s.headerCheckConstant = 0x5EC0DE11u;
    s.reconnectMagic = 0x0BADF00Du;
    return s;
}

// A num of 0 means no number is added at all, so the repeated field stays empty.
inline Variant MakeVariant(const std::string& id, int num = 0) {
    Variant v;
    v.set_id(id);
    if (num != 0) v.add_num(num);
    return v;
}

/// Frames packets as the server would, with optional wrong fields, on the server-to-client stream.
class RawServerWriter {
public:
    // Intact records need check to equal the headerCheckConstant of the session that reads them,
    // because it is mixed into magic.
    explicit RawServerWriter(const MsgNetwork::SessionHandshakeInPayload& payload, std::uint32_t check)
        : m_check(check) {
        Salsa20 salsa;
        salsa.SetRounds(12);
        auto bytes = [](const std::string& s) {
            return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
        };
        m_out = salsa.CreateEncryptor(bytes(payload.session_key()), bytes(payload.iv_out()));
    }

    // An unset field takes its correct value.
    struct Faults {
        std::optional<std::uint32_t> length, magic, crc;
    };

    std::vector<std::uint8_t> Body(const std::string& body, Faults f = {}) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(body.data());
        const std::uint32_t crc = f.crc.value_or(BrisenKovald::Util::Crc32::Compute({p, body.size()}));
        const std::uint32_t length = f.length.value_or(std::uint32_t(body.size()));
        // Magic is derived from the values actually written, so a wrong crc or length alone still
        // leaves a consistent magic.
        const std::uint32_t magic = f.magic.value_or(crc ^ length ^ m_check);
        std::vector<std::uint8_t> out(15 + body.size());
        out[0] = 0x0D;
        out[5] = 0x15;
        out[10] = 0x1D;
        // Each field goes out low byte first: length 0x0102 gives 02 01 00 00.
        for (int i = 0; i < 4; ++i) {
            out[1 + i] = std::uint8_t(length >> (8 * i));
            out[6 + i] = std::uint8_t(magic >> (8 * i));
            out[11 + i] = std::uint8_t(crc >> (8 * i));
        }
        std::copy(p, p + body.size(), out.begin() + 15);
        // Header and body are encrypted in one pass, which advances the stream by 15 plus the body
        // size.
        m_out->Apply(out.data(), out.size());
        return out;
    }

    std::vector<std::uint8_t> Packet(const google::protobuf::Message& msg, std::int64_t id, std::int32_t tag,
                                     bool withName, std::int64_t confirmed = 0) {
        MsgNetwork::TransportPacket p;
        if (withName) p.set_class_name(SessionCodec::toWireClassName(*msg.GetDescriptor()));
        p.set_class_tag(tag);
        p.set_packet_id(id);
        p.set_confirmed(confirmed);
        p.set_packet(msg.SerializeAsString());
        return Body(p.SerializeAsString());
    }

    // This is the live cipher, not a copy: moving it shifts where the next record is encrypted.
    Salsa20CryptoTransform& Stream() { return *m_out; }

private:
    std::uint32_t m_check;
    std::unique_ptr<Salsa20CryptoTransform> m_out;
};

}  // namespace NetTest
