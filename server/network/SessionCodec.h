#pragma once
// The byte level of the one session with the game server (see WIRE_FORMAT.md beside this file).
//
// Outgoing: every message becomes a record (15-byte header + TransportPacket body) enciphered with
// the outgoing keystream, numbered, and kept until the server confirms it. Incoming: the byte
// stream is cut back into records, deciphered, checked, acknowledged, de-duplicated and turned
// into messages. The codec knows no sockets; the TCP session feeds it and writes what it returns.
//
// The same class serves the server's side of a session (the loopback peer of the tests and the
// dev server): `ForServer` builds it from the keys of a received handshake payload, with the two
// keystreams swapped.
//
// Steady traffic takes nothing from the heap once it has run a while: kept packets live in a ring
// whose slots (and their buffers) are reused, records are written into the caller's buffer, the
// received packet is parsed into one kept instance, and the classes named by `ReuseReceived` are
// decoded into one kept message each.
//
// Threads: main thread, except `buildHandshakeRequest` and `buildReconnectRequest`, which the TCP
// session calls on its connect-completion thread while the session is not connected. Meanwhile
// the main thread may only `Push`, which touches none of the fields those builders read
// (`m_payload`; `m_receivedIdx` and `m_salsaOut`).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/network.pb.h"
#include "server/network/Salsa20CryptoTransform.h"
#include "server/network/SessionSettings.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace BrisenKovald::Network {

class NetworkLog;

namespace MsgNetwork = com::brisenkovald::core::protocol::MsgNetwork;

class SessionCodec final {
public:
    using MessagePtr = std::shared_ptr<google::protobuf::Message>;
    /// Makes an empty message of the class a dotted full name names (letter case ignored); null
    /// when no protocol class has that name.
    using MessageFactory = std::function<std::unique_ptr<google::protobuf::Message>(std::string_view)>;

    enum class State : std::int32_t { HEADER = 0, PACKET = 1, ERROR = 2 };

    /// Length of the handshake block, the reconnect block and the reconnect answer.
    static constexpr int gRSASize = 256;
    /// Length of a record header and of a reconnect head.
    static constexpr int kHeaderSize = 15;
    static constexpr int kMagicSize = 23;
    /// The largest body a header may announce. A larger one breaks the stream: nothing the server
    /// sends comes near it, and waiting for it would let one header pin up to 4 GiB.
    static constexpr std::uint32_t kMaxBodyLength = 8u * 1024u * 1024u;

    /// Client side: fresh random key and IVs, so every connect has new keys.
    SessionCodec(NetworkLog& logger, SessionSettings settings, MessageFactory factory = {});

    /// Server side: keystreams from a client's handshake payload (client-to-server in, server-to-client out).
    [[nodiscard]] static std::unique_ptr<SessionCodec> ForServer(NetworkLog& logger, SessionSettings settings,
                                                                 const MsgNetwork::SessionHandshakeInPayload& payload,
                                                                 MessageFactory factory = {});

    SessionCodec(const SessionCodec&) = delete;
    SessionCodec& operator=(const SessionCodec&) = delete;
    ~SessionCodec();

    /// Numbers the message and keeps it, producing no bytes (used while not connected). The kept
    /// packet is returned; the reference holds until the next message is pushed or encoded.
    const MsgNetwork::TransportPacket& Push(const google::protobuf::Message& msg);
    /// `Push`, then the enciphered record of that packet.
    [[nodiscard]] std::vector<std::uint8_t> Encode(const google::protobuf::Message& msg);
    /// `Encode`, with the record appended to `out`.
    void EncodeTo(const google::protobuf::Message& msg, std::vector<std::uint8_t>& out);
    /// Every kept packet from the lowest unconfirmed id to the last id sent, framed and enciphered
    /// anew, in id order; empty when none is kept.
    [[nodiscard]] std::vector<std::uint8_t> queued();

    /// Appends `count` bytes of `buffer` to the receive stream.
    void pushData(const std::uint8_t* buffer, int count);
    /// The next decoded message, or null (bytes missing, or the stream broke: see `isOK`).
    [[nodiscard]] MessagePtr receive();
    [[nodiscard]] bool isOK() const noexcept { return m_state != State::ERROR; }
    /// Received messages of this class are decoded into one message the codec keeps, whenever the
    /// last one it returned is no longer held by anyone else: for classes whose receiver keeps none
    /// of them past its call (the connection's pings and pongs). Main thread only.
    void ReuseReceived(const google::protobuf::Descriptor& descriptor);
    /// Drops received bytes not yet decoded and waits for a header again; keys, positions, ids,
    /// class tags and kept packets stay.
    void clear();

    /// The 256-byte RSA-encrypted handshake block.
    [[nodiscard]] std::vector<std::uint8_t> buildHandshakeRequest();
    /// The 256-byte reconnect block for `sessionId`; moves the outgoing keystream past it.
    [[nodiscard]] std::vector<std::uint8_t> buildReconnectRequest(std::int64_t sessionId);
    /// False while fewer than 256 answer bytes are buffered; true once the answer is consumed,
    /// after which `isOK` tells accepted from declined or not ours.
    bool receiveReconnect();

    // Inspection, and what the server's side of a reconnect needs.
    [[nodiscard]] State GetState() const noexcept { return m_state; }
    [[nodiscard]] std::int64_t ReceivedIdx() const noexcept { return m_receivedIdx; }
    [[nodiscard]] std::int64_t SentIdx() const noexcept { return m_sentIdx; }
    [[nodiscard]] std::int64_t NotConfirmedIdx() const noexcept { return m_notConfirmedIdx; }
    [[nodiscard]] std::size_t KeptPackets() const noexcept { return m_keptCount; }
    [[nodiscard]] std::size_t BufferedBytes() const noexcept { return m_readStream.size() - m_readPos; }
    [[nodiscard]] std::int64_t InShift() const { return m_salsaIn->GetShift(); }
    [[nodiscard]] std::int64_t OutShift() const { return m_salsaOut->GetShift(); }
    void SeekIn(std::int64_t shift) { m_salsaIn->Rehash(shift); }
    void SeekOut(std::int64_t shift) { m_salsaOut->Rehash(shift); }
    [[nodiscard]] const MsgNetwork::SessionHandshakeInPayload& Payload() const noexcept { return m_payload; }
    [[nodiscard]] const SessionSettings& Settings() const noexcept { return m_settings; }

    /// "com.brisenkovald.core.protocol.MsgNetwork$PeerPing": the full name with its last "." as "$".
    [[nodiscard]] static std::string toWireClassName(const google::protobuf::Descriptor& descriptor);
    /// The same, written into `out` (its buffer reused).
    static void toWireClassName(const google::protobuf::Descriptor& descriptor, std::string& out);
    /// Every "$" replaced by ".".
    [[nodiscard]] static std::string fromWireClassName(std::string_view wireName);
    [[nodiscard]] std::uint32_t calcMagic(std::uint32_t crc, std::uint32_t length) const noexcept {
        return crc ^ length ^ m_settings.headerCheckConstant;
    }

private:
    struct ServerRole {};
    /// A decoded TransportHeader, kept as plain numbers on the hot path.
    struct RecordHeader {
        std::uint32_t length = 0;
        std::uint32_t magic = 0;
        std::uint32_t crc = 0;
    };
    SessionCodec(NetworkLog& logger, SessionSettings settings, MessageFactory factory, ServerRole,
                 const MsgNetwork::SessionHandshakeInPayload& payload);
    void InitFields();

    /// Fills `packet`, which must be empty.
    void setupTransportPacket(const google::protobuf::Message& msg, bool outOfOrder, MsgNetwork::TransportPacket& packet);
    void encodeTransportPacket(const MsgNetwork::TransportPacket& packet, std::vector<std::uint8_t>& out);
    bool decodeHeader(const std::uint8_t* bytes, RecordHeader& header);
    MessagePtr decodeContent(std::uint8_t* bytes, std::size_t count, const RecordHeader& header);
    MessagePtr getEmptyMessage(const MsgNetwork::TransportPacket& packet);
    std::unique_ptr<google::protobuf::Message> createMessage(std::string_view className);
    [[nodiscard]] bool checkMagic(const RecordHeader& header) const noexcept {
        return header.magic == calcMagic(header.crc, header.length);
    }
    void Consume(std::size_t count) noexcept;
    /// The next free slot of the ring of kept packets, emptied (the ring grows when full).
    MsgNetwork::TransportPacket& NextKeptSlot();
    void ReleaseOldestKept();
    [[nodiscard]] const MsgNetwork::TransportPacket& Kept(std::size_t index) const {
        return m_kept[(m_keptHead + index) % m_kept.size()];
    }

    /// A class tag the peer announced: an empty message of its class to make new ones from and,
    /// for a class named by `ReuseReceived`, the message it is decoded into.
    struct IncomingClass {
        std::unique_ptr<google::protobuf::Message> prototype;
        bool reuse = false;
        MessagePtr reused;
    };

    NetworkLog& Logger;
    SessionSettings m_settings;
    MessageFactory m_factory;
    MsgNetwork::SessionHandshakeInPayload m_payload;
    RecordHeader m_header;
    bool m_haveHeader = false;
    State m_state = State::HEADER;
    /// Received bytes; those before `m_readPos` are already decoded.
    std::vector<std::uint8_t> m_readStream;
    std::size_t m_readPos = 0;
    std::unique_ptr<Salsa20CryptoTransform> m_salsaIn;
    std::unique_ptr<Salsa20CryptoTransform> m_salsaOut;
    /// Tags the peer announced.
    std::unordered_map<std::int32_t, IncomingClass> m_tagsIn;
    std::vector<const google::protobuf::Descriptor*> m_reuseReceived;
    /// The received packet being decoded, kept so its buffers are reused.
    MsgNetwork::TransportPacket m_inPacket;
    std::unordered_map<const google::protobuf::Descriptor*, std::int32_t> m_tagsOut;
    std::int32_t m_curTagOut = 0;
    std::int64_t m_receivedIdx = 0;
    std::int64_t m_sentIdx = 0;
    std::int64_t m_notConfirmedIdx = 1;
    /// Every numbered packet not yet confirmed, as built: ids m_notConfirmedIdx to m_sentIdx, in
    /// order (ids are handed out consecutively and released from the lowest, so a queue holds
    /// them): `m_keptCount` packets from slot `m_keptHead` of a ring whose released slots keep
    /// their buffers for the next packets.
    std::vector<MsgNetwork::TransportPacket> m_kept;
    std::size_t m_keptHead = 0;
    std::size_t m_keptCount = 0;
    /// The session a reconnect block was built for; the answer must name it.
    std::int64_t m_reconnectSession = 0;
};

}  // namespace BrisenKovald::Network
