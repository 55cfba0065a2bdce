// The codec's records, acknowledgements, duplicates, re-sending and reconnect blocks, driven in
// memory: a client codec against the same class in the server's role, or hand-made records.

#include <gtest/gtest.h>

#include <optional>

#include <random>
#include <string>
#include <vector>

#include "server/network/NetworkLog.h"
#include "tests/server/network/NetworkTestSupport.h"

using namespace NetTest;

namespace {

// The client is built first, since the server and the hand-writing record source both take its
// payload and so share its key material. Tests that replace the client need a new writer too,
// because the old one stays tied to the first payload.
class SessionCodecFixture : public ::testing::Test {
protected:
    SessionCodecFixture() {
        // Only the client's log feeds errors; what the server codec reports goes to its own log
        // and is not collected.
        log.OnErrorMessage.Add([this](const std::string& line) { errors.push_back(line); });
        client = std::make_unique<SessionCodec>(log, TestSettings());
        server = SessionCodec::ForServer(serverLog, TestSettings(), client->Payload());
        raw = std::make_unique<RawServerWriter>(client->Payload(), TestSettings().headerCheckConstant);
    }

    static void Feed(SessionCodec& codec, const std::vector<std::uint8_t>& bytes) {
        codec.pushData(bytes.data(), int(bytes.size()));
    }

    // A null message ends the loop, and a broken codec yields null just as an idle one does, so
    // callers check isOK() where the difference matters. The cap of 10000 turns a codec that never
    // runs dry into a failed test and not a hang.
    std::vector<SessionCodec::MessagePtr> Drain(SessionCodec& codec) {
        std::vector<SessionCodec::MessagePtr> out;
        for (int i = 0; i < 10000; ++i) {
            auto m = codec.receive();
            if (!m) break;
            out.push_back(m);
        }
        return out;
    }

    // Looks at the newest error only. The empty check has to come first, as back() on an empty
    // vector is undefined.
    bool LastErrorContains(const std::string& text) const {
        return !errors.empty() && errors.back().find(text) != std::string::npos;
    }

    // Members are destroyed in reverse order of declaration, so both logs outlive the codecs that
    // were built with them.
    NetworkLog log{"[Connection]"};
    NetworkLog serverLog{"[Server]"};
    std::vector<std::string> errors;
    std::unique_ptr<SessionCodec> client;
    std::unique_ptr<SessionCodec> server;
    std::unique_ptr<RawServerWriter> raw;
};

}  // namespace

TEST_F(SessionCodecFixture, FirstUseOfAClassCarriesNameAndTagThenTagOnly) {
    // Tags count classes in order of first use while packet ids count packets: the two Variants
    // share tag 1 under ids 1 and 2, and the ping then takes tag 2.
    const auto a = client->Push(MakeVariant("a"));
    const auto b = client->Push(MakeVariant("b"));
    const auto c = client->Push(MsgNetwork::PeerPing());
    EXPECT_EQ(a.class_name(), "com.brisenkovald.core.protocol.MsgShared$Variant");
    EXPECT_EQ(a.class_tag(), 1);
    EXPECT_EQ(a.packet_id(), 1);
    EXPECT_TRUE(b.class_name().empty());
    EXPECT_EQ(b.class_tag(), 1);
    EXPECT_EQ(b.packet_id(), 2);
    EXPECT_EQ(c.class_name(), "com.brisenkovald.core.protocol.MsgNetwork$PeerPing");
    EXPECT_EQ(c.class_tag(), 2);
    // An empty message carries no packet field.
    EXPECT_TRUE(c.packet().empty());
    // No confirmation has come in, so all three pushed packets are still held for sending.
    EXPECT_EQ(client->KeptPackets(), 3u);
}

TEST_F(SessionCodecFixture, RecordsSplitOverReadsOrCoalescedDecodeInOrder) {
    std::vector<std::uint8_t> stream;
    std::vector<std::size_t> ends;
    for (int i = 0; i < 5; ++i) {
        // Records are encrypted with one running keystream, so they must reach the server in the
        // order they were encoded.
        const auto rec = client->Encode(MakeVariant("m" + std::to_string(i), i + 1));
        stream.insert(stream.end(), rec.begin(), rec.end());
        // Holds the offset just past each record. If the first record took 40 bytes, ends[0] would
        // be 40 and its message would be due at i = 39.
        ends.push_back(stream.size());
    }
    // One byte per read: each message appears exactly when its last byte has arrived.
    std::size_t next = 0;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        server->pushData(&stream[i], 1);
        auto m = server->receive();
        // The index stays in range: next becomes 5 only on the very last byte, when the loop is
        // over.
        if (i + 1 == ends[next]) {
            ASSERT_TRUE(m) << "record " << next;
            EXPECT_EQ(static_cast<const Variant&>(*m).id(), "m" + std::to_string(next));
            ++next;
        } else {
            ASSERT_FALSE(m) << "byte " << i;
        }
    }
    EXPECT_EQ(next, 5u);
    // Many records in one read: one per call.
    std::vector<std::uint8_t> more;
    for (int i = 0; i < 4; ++i) {
        const auto rec = client->Encode(MakeVariant("n" + std::to_string(i)));
        more.insert(more.end(), rec.begin(), rec.end());
    }
    Feed(*server, more);
    const auto got = Drain(*server);
    ASSERT_EQ(got.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<const Variant&>(*got[i]).id(), "n" + std::to_string(i));
    // Five single-byte-fed records and four coalesced ones make the last received id 9.
    EXPECT_EQ(server->ReceivedIdx(), 9);
    EXPECT_TRUE(server->isOK());
}

TEST_F(SessionCodecFixture, IdsDuplicatesAndOutOfOrderPackets) {
    (void)client->Encode(MakeVariant("kept"));
    // After the message come the packet id, the class tag and whether the class name is sent with
    // it; an optional last value is the confirmed id.
    Feed(*client, raw->Packet(MakeVariant("one"), 1, 1, true));
    auto m = client->receive();
    ASSERT_TRUE(m);
    EXPECT_EQ(static_cast<const Variant&>(*m).id(), "one");

    // A repeated id comes back as an empty Variant and its confirmation is not applied.
    Feed(*client, raw->Packet(MakeVariant("again"), 1, 1, false, /*confirmed*/ 1));
    m = client->receive();
    // A duplicate is reported as a message and not as null, so a loop that reads until null does
    // not stop in front of the records behind it.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetDescriptor(), Variant::descriptor());
    EXPECT_EQ(static_cast<const Variant&>(*m).id(), "");
    // The packet encoded at the top has id 1, the very id the duplicate confirms. Had that
    // confirmation been applied, the count would be 0.
    EXPECT_EQ(client->KeptPackets(), 1u);

    // Id 0 (out of order) is delivered and leaves the received id alone; a jump is accepted.
    Feed(*client, raw->Packet(MsgNetwork::PeerPong(), 0, 0, true));
    ASSERT_TRUE(client->receive());
    EXPECT_EQ(client->ReceivedIdx(), 1);
    Feed(*client, raw->Packet(MakeVariant("five"), 5, 1, false));
    ASSERT_TRUE(client->receive());
    // Ids 2 to 4 never came, yet the received id goes straight from 1 to 5 and the stream stays
    // usable.
    EXPECT_EQ(client->ReceivedIdx(), 5);
    EXPECT_TRUE(client->isOK());
}

TEST_F(SessionCodecFixture, ConfirmationBeyondTheLastIdSentIsClampedSoLaterPacketsAreResent) {
    for (int i = 0; i < 3; ++i) Feed(*server, client->Encode(MakeVariant("s" + std::to_string(i))));
    ASSERT_EQ(Drain(*server).size(), 3u);
    Feed(*client, raw->Packet(MakeVariant("ack"), 1, 1, true, /*confirmed*/ 10));
    ASSERT_TRUE(client->receive());
    EXPECT_EQ(client->KeptPackets(), 0u);
    // Ids 1 to 3 were sent, so a confirmation of 10 counts as 3 and the next unconfirmed id is 4.
    // Taken as it stands it would give 11, and packets 4 and 5 below would pass for confirmed
    // without ever being sent.
    EXPECT_EQ(client->NotConfirmedIdx(), 4);

    client->Push(MakeVariant("late4"));
    client->Push(MakeVariant("late5"));
    Feed(*server, client->queued());
    const auto resent = Drain(*server);
    ASSERT_EQ(resent.size(), 2u);
    EXPECT_EQ(static_cast<const Variant&>(*resent[0]).id(), "late4");
    EXPECT_EQ(static_cast<const Variant&>(*resent[1]).id(), "late5");
    EXPECT_EQ(server->ReceivedIdx(), 5);
}

TEST_F(SessionCodecFixture, QueuedResendsEveryUnconfirmedPacketInIdOrder) {
    // Reads the client's records at a given keystream position without any codec state.
    auto records = [this](std::int64_t start, std::vector<std::uint8_t> bytes) {
        // Decrypts independently of SessionCodec: the client's outgoing records use the session
        // key with iv_in and 12 rounds, and Rehash moves to an absolute keystream position.
        Salsa20 salsa;
        salsa.SetRounds(12);
        const auto& key = client->Payload().session_key();
        const auto& iv = client->Payload().iv_in();
        auto t = salsa.CreateEncryptor({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()},
                                       {reinterpret_cast<const std::uint8_t*>(iv.data()), iv.size()});
        t->Rehash(start);
        t->Apply(bytes.data(), bytes.size());
        std::vector<MsgNetwork::TransportPacket> out;
        // Each record is a 15-byte header and a body, with the body length little-endian in header
        // bytes 1 to 4. The loop ends when less than a whole header is left.
        for (std::size_t pos = 0; pos + 15 <= bytes.size();) {
            const std::uint32_t len = bytes[pos + 1] | (bytes[pos + 2] << 8) | (bytes[pos + 3] << 16) | (bytes[pos + 4] << 24);
            MsgNetwork::TransportPacket p;
            EXPECT_TRUE(p.ParseFromArray(bytes.data() + pos + 15, int(len)));
            out.push_back(p);
            pos += 15 + len;
        }
        return out;
    };
    (void)client->Encode(MakeVariant("p1"));
    (void)client->Encode(MakeVariant("p2"));
    client->Push(MakeVariant("p3"));
    // Must be read before queued(), which advances the position as it encrypts. Putting both calls
    // in one argument list would leave their order unspecified.
    std::int64_t start = client->OutShift();
    auto all = records(start, client->queued());
    // p1 and p2 were already encoded once, but queued() returns every kept packet, sent before or
    // not.
    ASSERT_EQ(all.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(all[i].packet_id(), i + 1);
    EXPECT_FALSE(all[0].class_name().empty());  // the re-sent first packet announces its tag again
    EXPECT_EQ(all[0].confirmed(), 0);

    // Confirming id 1 drops p1 alone. This packet's own id, 1, is what the client then confirms in
    // packets it builds afterwards, which is why p4 carries 1 while p2 and p3 still carry 0.
    Feed(*client, raw->Packet(MakeVariant("srv"), 1, 1, true, /*confirmed*/ 1));
    ASSERT_TRUE(client->receive());
    client->Push(MakeVariant("p4"));
    start = client->OutShift();
    auto rest = records(start, client->queued());
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(rest[0].packet_id(), 2);
    EXPECT_EQ(rest[1].packet_id(), 3);
    EXPECT_EQ(rest[2].packet_id(), 4);
    EXPECT_EQ(rest[1].confirmed(), 0);  // kept as built
    EXPECT_EQ(rest[2].confirmed(), 1);
}

// Kept packets and reused received messages live in slots that steady traffic reuses: nothing of
// a packet or message may show in the one that takes its slot next, and the ring keeps id order
// when it wraps and grows.
TEST_F(SessionCodecFixture, ReusedSlotsCarryNothingOfTheirPredecessors) {
    MsgNetwork::PeerPing ping;
    ping.set_idx(42);
    Feed(*server, client->Encode(ping));  // first use: with the class name
    Feed(*client, raw->Packet(MakeVariant("ack"), 1, 1, true, /*confirmed*/ 1));
    ASSERT_TRUE(client->receive());
    ASSERT_EQ(client->KeptPackets(), 0u);
    // The earlier ping in this slot had a class name, a body with idx 42 and confirmed 0. A
    // leftover of any of them would show in the checks below.
    const auto again = client->Push(MsgNetwork::PeerPing());  // the first slot again
    Feed(*server, client->queued());
    EXPECT_TRUE(again.class_name().empty());
    EXPECT_TRUE(again.packet().empty());
    EXPECT_EQ(again.class_tag(), 1);
    EXPECT_EQ(again.packet_id(), 2);
    EXPECT_EQ(again.confirmed(), 1);

    // With ids 2 and 3 confirmed, 4 and 5 sit in the middle of the ring; 20 more wrap it and make
    // it grow, and the re-sent records still come in id order.
    for (int i = 3; i <= 5; ++i) Feed(*server, client->Encode(MakeVariant("v" + std::to_string(i))));
    // Nothing has been read from the server so far, so this drains both pings as well as v3, v4
    // and v5.
    ASSERT_EQ(Drain(*server).size(), 5u);
    Feed(*client, raw->Packet(MakeVariant("ack"), 2, 1, false, /*confirmed*/ 3));
    ASSERT_TRUE(client->receive());
    for (int i = 6; i <= 25; ++i) client->Push(MakeVariant("v" + std::to_string(i)));
    // Ids 4 to 25 are unconfirmed, which makes 25 - 4 + 1 = 22.
    EXPECT_EQ(client->KeptPackets(), 22u);
    Feed(*server, client->queued());
    const auto resent = Drain(*server);
    ASSERT_EQ(resent.size(), 22u);
    for (int i = 4; i <= 25; ++i) {
        // 4 and 5 had arrived: duplicates, empty in their place.
        EXPECT_EQ(static_cast<const Variant&>(*resent[std::size_t(i - 4)]).id(), i <= 5 ? "" : "v" + std::to_string(i));
    }
    EXPECT_EQ(server->ReceivedIdx(), 25);
    EXPECT_TRUE(server->isOK());

    // A class decoded into one kept message: reused only once given back, and cleared first.
    client->ReuseReceived(*MsgNetwork::PeerPong::descriptor());
    // Ids have to go on from 2, the last one the client received, or the pongs would be taken for
    // duplicates and come back as empty Variants. Tag 1 belongs to Variant, so PeerPong is
    // announced under tag 2 with the first of them, id 3.
    auto pong = [&](std::int64_t id, std::int64_t idx) {
        MsgNetwork::PeerPong p;
        p.set_idx(idx);
        Feed(*client, raw->Packet(p, id, 2, id == 3));
        return client->receive();
    };
    auto held = pong(3, 7);
    auto next = pong(4, 8);
    ASSERT_TRUE(held && next);
    EXPECT_NE(held.get(), next.get());  // still held: a new one
    EXPECT_EQ(static_cast<const MsgNetwork::PeerPong&>(*held).idx(), 7);
    // Only the address is remembered, without a reference, so that resetting next really gives the
    // message back.
    const auto* kept = next.get();
    held.reset();
    next.reset();
    const auto reused = pong(5, 0);  // an empty body
    ASSERT_TRUE(reused);
    // The kept message is the one decoded last, not the first: it is next's object that returns.
    // It held idx 8, so the 0 below shows that it was cleared before the empty body was parsed.
    EXPECT_EQ(reused.get(), kept);
    EXPECT_EQ(static_cast<const MsgNetwork::PeerPong&>(*reused).idx(), 0);
    EXPECT_TRUE(client->isOK());
}

TEST_F(SessionCodecFixture, BrokenRecordsBreakTheStreamWithTheirReason) {
    // Each record function gets the writer of its own round, so its bytes are encrypted for the
    // client under test, and error is a fragment of the reason expected in the log.
    struct Case {
        const char* name;
        std::function<std::vector<std::uint8_t>(RawServerWriter&)> record;
        const char* error;
    };
    const Variant v = MakeVariant("x");
    const std::vector<Case> cases = {
        {"crc", [&](RawServerWriter& w) { return w.Body("\x38\x01", {.crc = 1u}); }, "CRC check failed"},
        {"magic", [&](RawServerWriter& w) { return w.Body("\x38\x01", {.magic = 7u}); }, "Magic check failed"},
        {"length above limit",
         [&](RawServerWriter& w) {
             // One byte above the limit, with a magic computed to match this length and checksum,
             // so the magic check passes and the length check is the one to fail. The body is
             // empty: the record is refused on its header alone, without waiting for the bytes it
             // promises.
             const std::uint32_t len = SessionCodec::kMaxBodyLength + 1;
             const std::uint32_t crc = 0;
             return w.Body("", {.length = len, .magic = crc ^ len ^ TestSettings().headerCheckConstant, .crc = crc});
         },
         "above limit"},
        {"body not a packet", [&](RawServerWriter& w) { return w.Body("\xFF\xFF\xFF"); }, "Failed to read"},
        {"unknown class", [&](RawServerWriter& w) {
             MsgNetwork::TransportPacket p;
             p.set_class_name("com.brisenkovald.core.protocol.MsgNope$Nothing");
             p.set_class_tag(1);
             p.set_packet_id(1);
             return w.Body(p.SerializeAsString());
         }, "Failed to parse class"},
        {"tag never announced", [&](RawServerWriter& w) { return w.Packet(v, 1, 9, false); }, "Failed to parse class"},
        {"tag announced twice",
         [&](RawServerWriter& w) {
             // Both records come from the same writer and are joined in writing order, which keeps
             // the keystream in step. The first decodes normally; the second fails for announcing
             // tag 1 again.
             auto first = w.Packet(v, 1, 1, true);
             auto second = w.Packet(v, 2, 1, true);
             first.insert(first.end(), second.begin(), second.end());
             return first;
         },
         "Failed to parse class"},
        {"wrong message bytes", [&](RawServerWriter& w) {
             MsgNetwork::TransportPacket p;
             // A valid class name gets the record past class lookup, so the failure comes from
             // parsing the message itself.
             p.set_class_name(SessionCodec::toWireClassName(*Variant::descriptor()));
             p.set_class_tag(1);
             p.set_packet_id(1);
             // The literal is split in two because "\x05ab" would be read as one long hex escape,
             // a and b being hex digits.
             p.set_packet("\x0A\x05" "ab");  // string longer than the bytes
             return w.Body(p.SerializeAsString());
         }, "Wrong protobuf bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error left by the previous case could satisfy the check.
        errors.clear();
        // A broken codec stays broken, so each case needs a new one, and a new writer made from
        // its payload.
        client = std::make_unique<SessionCodec>(log, TestSettings());
        RawServerWriter w(client->Payload(), TestSettings().headerCheckConstant);
        Feed(*client, c.record(w));
        (void)Drain(*client);
        EXPECT_FALSE(client->isOK());
        EXPECT_TRUE(LastErrorContains(c.error)) << (errors.empty() ? "(no error)" : errors.back());
        // Once broken, nothing more is decoded.
        Feed(*client, w.Packet(v, 50, 1, true));
        EXPECT_FALSE(client->receive());
    }
}

TEST_F(SessionCodecFixture, ReconnectBlockNamesTheSessionAndMovesTheKeystreamPastIt) {
    Feed(*client, raw->Packet(MakeVariant("r"), 3, 1, true));
    ASSERT_TRUE(client->receive());
    (void)client->Encode(MakeVariant("out"));
    // Taken after the encoded record, so p is where the request's own encrypted part starts.
    const std::int64_t p = client->OutShift();
    const auto block = client->buildReconnectRequest(0x1122334455667788LL);
    ASSERT_EQ(block.size(), 256u);
    // Three marker bytes, 0x0D, 0x11 and 0x19, each precede a little-endian value: the 4-byte
    // reconnect magic, the 8-byte session number and the 8-byte keystream position.
    const std::uint8_t head[] = {0x0D, 0x0D, 0xF0, 0xAD, 0x0B, 0x11, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x19};
    EXPECT_TRUE(std::equal(std::begin(head), std::end(head), block.begin()));
    std::int64_t shift = 0;
    // Rebuilds the position from bytes 15 to 22, starting with the highest byte, which is stored
    // last.
    for (int i = 7; i >= 0; --i) shift = (shift << 8) | block[15 + i];
    EXPECT_EQ(shift, p);
    // The block is a 23-byte head plus 233 further bytes. All 233 count as used keystream, however
    // short the record in them is.
    EXPECT_EQ(client->OutShift(), p + 233);

    // The record after the head: an out-of-order SessionMagicPayload confirming what we hold.
    server->SeekIn(p);
    // The head is sent unencrypted and is not part of the record stream, so it is skipped here.
    server->pushData(block.data() + 23, 233);
    const std::int64_t before = server->ReceivedIdx();
    auto payload = server->receive();
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->GetDescriptor(), MsgNetwork::SessionMagicPayload::descriptor());
    EXPECT_EQ(server->ReceivedIdx(), before);
    // InShift() minus p is the length of the record just read; adding the 23 head bytes gives its
    // end within the block. The rest is plain zeros, not encrypted padding.
    const std::size_t recordEnd = std::size_t(server->InShift() - p) + 23;
    EXPECT_TRUE(std::all_of(block.begin() + std::ptrdiff_t(recordEnd), block.end(), [](auto b) { return b == 0; }));
}

TEST_F(SessionCodecFixture, ReconnectAnswersAreCheckedBeforeResuming) {
    // Builds an answer in the same layout as the request's head, with every number little-endian
    // and the remaining bytes zero.
    auto answer = [](std::uint32_t magic, std::uint64_t session, std::uint64_t shift) {
        std::vector<std::uint8_t> a(256, 0);
        a[0] = 0x0D;
        a[5] = 0x11;
        a[14] = 0x19;
        for (int i = 0; i < 4; ++i) a[1 + i] = std::uint8_t(magic >> (8 * i));
        for (int i = 0; i < 8; ++i) a[6 + i] = std::uint8_t(session >> (8 * i));
        for (int i = 0; i < 8; ++i) a[15 + i] = std::uint8_t(shift >> (8 * i));
        return a;
    };
    const std::uint32_t magic = TestSettings().reconnectMagic;
    // The highest shift that still leaves room for a maximal record (header and body) after the
    // 233 skipped bytes of the answer, below the last keystream position.
    constexpr std::uint64_t kLast = 0x7FFFFFFFFFFFFFFFull;
    // At this shift, 233 skipped bytes, a 15-byte header and a body of maximal length end exactly
    // at kLast. One more would run past it, which is the case just above the limit below.
    constexpr std::uint64_t kHighest = kLast - 233 - 15 - SessionCodec::kMaxBodyLength;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::optional<std::uint64_t> inShift;  ///< empty: declined
    };
    const std::vector<Case> cases = {
        {"declined", std::vector<std::uint8_t>(256, 0), {}},
        {"wrong magic", answer(magic ^ 1u, 42, 0), {}},
        {"wrong session", answer(magic, 43, 0), {}},
        {"shift overflows", answer(magic, 42, ~0ull), {}},
        {"shift at the last position less the skip", answer(magic, 42, kLast - 233), {}},
        {"shift without room for a maximal record", answer(magic, 42, kHighest + 1), {}},
        {"shift with room for a maximal record", answer(magic, 42, kHighest), kHighest + 233},
        {"accepted", answer(magic, 42, 1000), 1000 + 233},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client = std::make_unique<SessionCodec>(log, TestSettings());
        (void)client->buildReconnectRequest(42);
        // clear() does not forget the session asked for: answers for 42 are still matched after it
        // and the one for 43 is refused.
        client->clear();
        // The answer arrives in pieces: nothing happens before its 256th byte.
        client->pushData(c.bytes.data(), 200);
        EXPECT_FALSE(client->receiveReconnect());
        client->pushData(c.bytes.data() + 200, 56);
        // True means that the answer has been dealt with, not that it was accepted; isOK() tells
        // the two apart.
        EXPECT_TRUE(client->receiveReconnect());
        EXPECT_EQ(client->isOK(), c.inShift.has_value());
        if (c.inShift) {
            // Reading resumes behind the answer's 233 skipped bytes: a shift of 1000 gives
            // position 1233.
            EXPECT_EQ(std::uint64_t(client->InShift()), *c.inShift);
        }
    }
}

TEST_F(SessionCodecFixture, BytesAfterTheReconnectAnswerAreDecodedAsRecords) {
    (void)client->buildReconnectRequest(42);
    client->clear();
    std::vector<std::uint8_t> bytes(256, 0);
    bytes[0] = 0x0D;
    bytes[5] = 0x11;
    bytes[14] = 0x19;
    const std::uint32_t magic = TestSettings().reconnectMagic;
    for (int i = 0; i < 4; ++i) bytes[1 + i] = std::uint8_t(magic >> (8 * i));
    bytes[6] = 42;
    const std::int64_t serverShift = 500;
    // 500 is 0x01F4, so two bytes are enough, 0xF4 and then 0x01; the higher ones stay zero.
    bytes[15] = std::uint8_t(serverShift);
    bytes[16] = std::uint8_t(serverShift >> 8);
    // Must precede Packet(), which encrypts at the current position. The client resumes at 500 +
    // 233 = 733, and the record decodes only if it was written there.
    raw->Stream().Rehash(serverShift + 233);
    const auto record = raw->Packet(MakeVariant("after"), 1, 1, true);
    bytes.insert(bytes.end(), record.begin(), record.end());
    Feed(*client, bytes);
    // Takes just the 256 bytes of the answer and leaves the record behind it for receive().
    ASSERT_TRUE(client->receiveReconnect());
    ASSERT_TRUE(client->isOK());
    auto m = client->receive();
    ASSERT_TRUE(m);
    EXPECT_EQ(static_cast<const Variant&>(*m).id(), "after");
}

TEST_F(SessionCodecFixture, RandomAndTruncatedInputNeverCrashes) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(20261226);
    // Random bytes into the receive path.
    for (int round = 0; round < 300; ++round) {
        SessionCodec codec(log, TestSettings());
        // Lengths run from 0 to 599, so an empty push occurs as a possible input too.
        std::vector<std::uint8_t> junk(rng() % 600);
        for (auto& b : junk) b = std::uint8_t(rng());
        codec.pushData(junk.data(), int(junk.size()));
        for (int i = 0; i < 50 && codec.receive(); ++i) {
        }
    }
    // Valid streams cut at every length, and with single flipped bytes.
    std::vector<std::uint8_t> stream;
    for (int i = 0; i < 4; ++i) {
        const auto rec = raw->Packet(MakeVariant("t" + std::to_string(i), i), i + 1, 1, i == 0);
        stream.insert(stream.end(), rec.begin(), rec.end());
    }
    // The stream built above supplies only its length. Each round writes the same four messages
    // again for its own client, whose key its records must match.
    for (std::size_t cut = 0; cut <= stream.size(); cut += 3) {
        for (int flip = 0; flip < 2; ++flip) {
            auto c = std::make_unique<SessionCodec>(log, TestSettings());
            RawServerWriter w(c->Payload(), TestSettings().headerCheckConstant);
            std::vector<std::uint8_t> s;
            for (int i = 0; i < 4; ++i) {
                const auto rec = w.Packet(MakeVariant("t" + std::to_string(i), i), i + 1, 1, i == 0);
                s.insert(s.end(), rec.begin(), rec.end());
            }
            s.resize(cut);
            // The XOR value lies between 1 and 255, never 0, so the chosen byte really changes.
            if (flip && !s.empty()) s[rng() % s.size()] ^= std::uint8_t(1 + rng() % 255);
            c->pushData(s.data(), int(s.size()));
            int n = 0;
            while (n < 10 && c->receive()) ++n;
            // A cut record is merely incomplete and the codec waits for the rest, so it must still
            // be OK. After a flipped byte either state is accepted.
            if (!flip) {
                EXPECT_TRUE(c->isOK());
            }
        }
    }
    // Random reconnect answers.
    for (int round = 0; round < 300; ++round) {
        SessionCodec codec(log, TestSettings());
        (void)codec.buildReconnectRequest(42);
        // At least 256 bytes, so the answer is complete in every round and receiveReconnect() has
        // to return true.
        std::vector<std::uint8_t> junk(256 + rng() % 100);
        for (auto& b : junk) b = std::uint8_t(rng());
        // Every third round gets valid marker bytes, so that random values are also tried behind a
        // well-formed layout.
        if (round % 3 == 0) {
            junk[0] = 0x0D;
            junk[5] = 0x11;
            junk[14] = 0x19;
        }
        codec.pushData(junk.data(), int(junk.size()));
        EXPECT_TRUE(codec.receiveReconnect());
        for (int i = 0; i < 10 && codec.receive(); ++i) {
        }
    }
}
