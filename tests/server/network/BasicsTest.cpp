// CRC-32, the network log, and RSA encryption from an XML key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/network/Crc32.h"
#include "server/network/NetworkErrors.h"
#include "server/network/NetworkLog.h"
#include "server/network/RsaPublicKey.h"
#include "tests/server/network/NetworkTestSupport.h"

using namespace NetTest;

// Empty input gives 0, and the nine ASCII digits give the widely published check value for CRC-32.
// The size comes from the string, so the terminating null is not included.
TEST(Crc32, ComputesTheStandardChecksum) {
    EXPECT_EQ(BrisenKovald::Util::Crc32::Compute({}), 0u);
    const std::string check = "123456789";
    EXPECT_EQ(BrisenKovald::Util::Crc32::Compute({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}),
              0xCBF43926u);
}

// The prefix is joined to the text without a separator, so callers supply the leading space or a
// bracketed tag themselves. A channel without a handler drops its line, and removing the handler
// returns the channel to that state.
TEST(NetworkLog, PrefixesLinesPerChannelAndDropsUnboundOnes) {
    NetworkLog log("[Connection]");
    std::vector<std::string> debug;
    const auto id = log.OnDebugMessage.Add([&](const std::string& l) { debug.push_back(l); });
    log.Trace(" nobody listens");
    log.Error(" nor here");
    log.Debug(" Disconnect");
    log.Debug("[TCP] Close request");
    ASSERT_EQ(debug.size(), 2u);
    EXPECT_EQ(debug[0], "[Connection] Disconnect");
    EXPECT_EQ(debug[1], "[Connection][TCP] Close request");
    log.OnDebugMessage.Remove(id);
    log.Debug(" gone");
    EXPECT_EQ(debug.size(), 2u);
}

// An empty message serializes to zero bytes, so the received packet count rises while the byte
// count stays at 0.
TEST(NetworkLog, CountsMessagesAndTheirSerializedSizes) {
    NetworkLog log("[Connection]");
    MsgNetwork::PeerPing ping;
    ping.set_idx(1000);
    const Variant v = MakeVariant("abc");
    log.OnSent(ping);
    log.OnSent(v);
    log.OnReceive(MsgNetwork::PeerPong());
    EXPECT_EQ(log.SentPackets, 2);
    EXPECT_EQ(log.SentBytes, std::int64_t(ping.ByteSizeLong() + v.ByteSizeLong()));
    EXPECT_EQ(log.ReceivedPackets, 1);
    EXPECT_EQ(log.ReceivedBytes, 0);
    // A long session passes 2 GiB without wrapping.
    log.SentBytes = 0x7FFFFFFF;
    log.OnSent(v);
    EXPECT_EQ(log.SentBytes, 0x7FFFFFFFLL + std::int64_t(v.ByteSizeLong()));
}

// The key in the settings and the private test key must be a pair, or the block cannot be
// decrypted. The 256 bytes match a 2048-bit key.
TEST(RsaPublicKey, EncryptsTheHandshakePayloadForThePrivateKey) {
    NetworkLog log("[Connection]");
    SessionCodec codec(log, TestSettings());
    const auto block = codec.buildHandshakeRequest();
    ASSERT_EQ(block.size(), 256u);
    const auto plain = TestKey()->Decrypt(block);
    ASSERT_TRUE(plain);
    // 32 + 8 + 8 bytes of key material plus two bytes of tag and length for each of the three
    // fields make 54.
    EXPECT_EQ(plain->size(), 54u);
    MsgNetwork::SessionHandshakeInPayload payload;
    ASSERT_TRUE(payload.ParseFromArray(plain->data(), int(plain->size())));
    EXPECT_EQ(payload.session_key().size(), 32u);
    EXPECT_EQ(payload.iv_in().size(), 8u);
    EXPECT_EQ(payload.iv_out().size(), 8u);
    EXPECT_EQ(payload.SerializeAsString(), codec.Payload().SerializeAsString());
    // Fresh keys for every codec.
    SessionCodec other(log, TestSettings());
    EXPECT_NE(other.Payload().session_key(), codec.Payload().session_key());
}

// The texts fail at different stages: no elements, empty contents, a modulus that is not Base64,
// and finally a modulus that is well-formed text but still no usable key.
TEST(RsaPublicKey, RejectsTextsThatAreNoKey) {
    for (const char* xml : {"", "<RSAKeyValue></RSAKeyValue>", "<RSAKeyValue><Modulus>!!</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
                            "<RSAKeyValue><Modulus>AQAB</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"}) {
        EXPECT_THROW((void)RsaPublicKey::FromXml(xml), CryptographicError) << xml;
    }
}
