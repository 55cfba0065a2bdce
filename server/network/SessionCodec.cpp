#include "server/network/SessionCodec.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "common/shared.pb.h"
#include "engine/Format.h"
#include "server/network/CodecException.h"
#include "server/network/Crc32.h"
#include "server/network/NetworkLog.h"
#include "server/network/RsaPublicKey.h"
#include "server/network/Salsa20.h"
#include "server/protocol/MessageRegistry.h"

namespace BrisenKovald::Network {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::Message;

constexpr int kSessionRounds = 12;
/// A released slot or a decoded packet whose buffers grew past this gives them back: a rare big
/// message does not pin its size for the rest of the session.
constexpr std::size_t kKeptBufferLimit = 64 * 1024;
/// Longest class name a packet may carry (outside input).
constexpr std::size_t kMaxClassName = 512;

bool LargeBuffers(const MsgNetwork::TransportPacket& packet) {
    return packet.packet().capacity() > kKeptBufferLimit || packet.class_name().capacity() > kKeptBufferLimit;
}

void PutU32(std::uint8_t* p, std::uint32_t v) noexcept {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
void PutU64(std::uint8_t* p, std::uint64_t v) noexcept {
    for (int i = 0; i < 8; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
std::uint32_t GetU32(const std::uint8_t* p) noexcept {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// "Com.Brisenkovald.Core.Protocol.MsgNetwork.PeerPing": the class name as our namespaces spell it.
std::string LocalName(const Descriptor& d) {
    std::string out = d.full_name();
    bool start = true;
    for (char& c : out) {
        if (start && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        start = c == '.';
    }
    return out;
}

std::unique_ptr<Message> DefaultFactory(std::string_view name) {
    return BrisenKovald::Protocol::MessageRegistry::CreateMessageOrNull(name);
}

}  // namespace

SessionCodec::SessionCodec(NetworkLog& logger, SessionSettings settings, MessageFactory factory)
    : Logger(logger), m_settings(std::move(settings)), m_factory(factory ? std::move(factory) : DefaultFactory) {
    Salsa20 salsa;
    salsa.SetRounds(kSessionRounds);
    salsa.GenerateKey();
    salsa.GenerateIV();
    m_salsaIn = salsa.CreateEncryptor(salsa.Key(), salsa.IV());
    m_payload.set_session_key(std::string(salsa.Key().begin(), salsa.Key().end()));
    m_payload.set_iv_out(std::string(salsa.IV().begin(), salsa.IV().end()));
    salsa.GenerateIV();
    m_salsaOut = salsa.CreateEncryptor(salsa.Key(), salsa.IV());
    m_payload.set_iv_in(std::string(salsa.IV().begin(), salsa.IV().end()));
    InitFields();
}

SessionCodec::SessionCodec(NetworkLog& logger, SessionSettings settings, MessageFactory factory, ServerRole,
                           const MsgNetwork::SessionHandshakeInPayload& payload)
    : Logger(logger), m_settings(std::move(settings)), m_factory(factory ? std::move(factory) : DefaultFactory),
      m_payload(payload) {
    Salsa20 salsa;
    salsa.SetRounds(kSessionRounds);
    auto bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    // Throws for keys or IVs of the wrong size: the caller treats that as a bad handshake.
    m_salsaIn = salsa.CreateEncryptor(bytes(payload.session_key()), bytes(payload.iv_in()));
    m_salsaOut = salsa.CreateEncryptor(bytes(payload.session_key()), bytes(payload.iv_out()));
    InitFields();
}

std::unique_ptr<SessionCodec> SessionCodec::ForServer(NetworkLog& logger, SessionSettings settings,
                                                      const MsgNetwork::SessionHandshakeInPayload& payload,
                                                      MessageFactory factory) {
    return std::unique_ptr<SessionCodec>(
        new SessionCodec(logger, std::move(settings), std::move(factory), ServerRole{}, payload));
}

SessionCodec::~SessionCodec() = default;

void SessionCodec::InitFields() {
    m_state = State::HEADER;
    Logger.Trace("[SessionCodec] created with salsa20 encode");
}

std::string SessionCodec::toWireClassName(const Descriptor& descriptor) {
    std::string name;
    toWireClassName(descriptor, name);
    return name;
}

void SessionCodec::toWireClassName(const Descriptor& descriptor, std::string& out) {
    out.assign(descriptor.full_name());
    const auto dot = out.rfind('.');
    if (dot != std::string::npos) out[dot] = '$';
}

std::string SessionCodec::fromWireClassName(std::string_view wireName) {
    std::string name(wireName);
    std::replace(name.begin(), name.end(), '$', '.');
    return name;
}

// ---- Sending --------------------------------------------------------------------------------------

void SessionCodec::setupTransportPacket(const Message& msg, bool outOfOrder, MsgNetwork::TransportPacket& packet) {
    const Descriptor& descriptor = *msg.GetDescriptor();
    if (!outOfOrder) {
        auto it = m_tagsOut.find(&descriptor);
        if (it == m_tagsOut.end()) {
            it = m_tagsOut.emplace(&descriptor, ++m_curTagOut).first;
            toWireClassName(descriptor, *packet.mutable_class_name());
            if (Logger.TraceEnabled()) {
                Logger.Trace(Engine::Format("[SessionCodec] Cache outcome class tag {0}: {1} -> {2}", it->second,
                                            LocalName(descriptor), packet.class_name()));
            }
        }
        packet.set_class_tag(it->second);
    } else {
        toWireClassName(descriptor, *packet.mutable_class_name());
    }
    msg.SerializeToString(packet.mutable_packet());
    packet.set_packet_id(outOfOrder ? 0 : ++m_sentIdx);
    packet.set_confirmed(m_receivedIdx);
}

MsgNetwork::TransportPacket& SessionCodec::NextKeptSlot() {
    if (m_keptCount == m_kept.size()) {
        std::vector<MsgNetwork::TransportPacket> grown(std::max<std::size_t>(8, m_kept.size() * 2));
        for (std::size_t i = 0; i < m_keptCount; ++i) {
            grown[i] = std::move(m_kept[(m_keptHead + i) % m_kept.size()]);
        }
        m_kept = std::move(grown);
        m_keptHead = 0;
    }
    MsgNetwork::TransportPacket& slot = m_kept[(m_keptHead + m_keptCount) % m_kept.size()];
    slot.Clear();  // keeps its string buffers
    ++m_keptCount;
    return slot;
}

void SessionCodec::ReleaseOldestKept() {
    if (m_keptCount == 0) return;
    MsgNetwork::TransportPacket& slot = m_kept[m_keptHead];
    if (LargeBuffers(slot)) slot = MsgNetwork::TransportPacket();
    m_keptHead = (m_keptHead + 1) % m_kept.size();
    // Once all are confirmed the next packets take the first slots again: steady traffic keeps
    // using the few slots whose buffers it has already grown.
    if (--m_keptCount == 0) m_keptHead = 0;
}

const MsgNetwork::TransportPacket& SessionCodec::Push(const Message& msg) {
    MsgNetwork::TransportPacket& packet = NextKeptSlot();
    try {
        setupTransportPacket(msg, false, packet);
    } catch (...) {
        --m_keptCount;
        throw;
    }
    return packet;
}

void SessionCodec::encodeTransportPacket(const MsgNetwork::TransportPacket& packet, std::vector<std::uint8_t>& out) {
    const std::size_t bodySize = packet.ByteSizeLong();
    const std::size_t start = out.size();
    out.resize(start + kHeaderSize + bodySize);
    std::uint8_t* record = out.data() + start;
    std::uint8_t* body = record + kHeaderSize;
    packet.SerializeWithCachedSizesToArray(body);
    const std::uint32_t crc = Util::Crc32::Compute({body, bodySize});
    const auto length = static_cast<std::uint32_t>(bodySize);
    // Every field is written, also at zero, so the header is always 15 bytes.
    record[0] = 0x0D;
    PutU32(record + 1, length);
    record[5] = 0x15;
    PutU32(record + 6, calcMagic(crc, length));
    record[10] = 0x1D;
    PutU32(record + 11, crc);
    m_salsaOut->Apply(record, kHeaderSize + bodySize);
}

std::vector<std::uint8_t> SessionCodec::Encode(const Message& msg) {
    std::vector<std::uint8_t> out;
    EncodeTo(msg, out);
    return out;
}

void SessionCodec::EncodeTo(const Message& msg, std::vector<std::uint8_t>& out) {
    encodeTransportPacket(Push(msg), out);
}

std::vector<std::uint8_t> SessionCodec::queued() {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < m_keptCount; ++i) encodeTransportPacket(Kept(i), out);
    return out;
}

// ---- Receiving ------------------------------------------------------------------------------------

void SessionCodec::pushData(const std::uint8_t* buffer, int count) {
    if (count <= 0 || buffer == nullptr) return;
    if (m_readPos > 0 && m_readPos == m_readStream.size()) {
        m_readStream.clear();
        m_readPos = 0;
    } else if (m_readPos >= 64 * 1024 && m_readPos * 2 >= m_readStream.size()) {
        m_readStream.erase(m_readStream.begin(), m_readStream.begin() + std::ptrdiff_t(m_readPos));
        m_readPos = 0;
    }
    m_readStream.insert(m_readStream.end(), buffer, buffer + count);
}

void SessionCodec::Consume(std::size_t count) noexcept {
    m_readPos += count;
    if (m_readPos == m_readStream.size()) {
        m_readStream.clear();
        m_readPos = 0;
    }
}

SessionCodec::MessagePtr SessionCodec::receive() {
    if (m_state == State::ERROR || (m_state == State::PACKET && !m_haveHeader)) return nullptr;
    for (;;) {
        const std::size_t needed = m_state == State::HEADER ? std::size_t(kHeaderSize) : std::size_t(m_header.length);
        if (BufferedBytes() < needed) return nullptr;
        std::uint8_t* bytes = m_readStream.data() + m_readPos;
        if (m_state == State::HEADER) {
            const bool ok = decodeHeader(bytes, m_header);
            Consume(needed);
            if (!ok) {
                Logger.Debug(Engine::Format("[SessionCodec] [receive] [state = HEADER] header not decoded. {0} bytes", needed));
                m_state = State::ERROR;
                return nullptr;
            }
            m_haveHeader = true;
            m_state = State::PACKET;
            continue;
        }
        const RecordHeader header = m_header;
        m_haveHeader = false;
        MessagePtr msg = decodeContent(bytes, needed, header);
        Consume(needed);
        if (msg) {
            m_state = State::HEADER;
            return msg;
        }
        Logger.Debug(Engine::Format("[SessionCodec] [receive] [state = PACKET] packet not decoded. {0} bytes", needed));
        m_state = State::ERROR;
        return nullptr;
    }
}

bool SessionCodec::decodeHeader(const std::uint8_t* bytes, RecordHeader& header) {
    try {
        std::uint8_t plain[kHeaderSize];
        std::memcpy(plain, bytes, kHeaderSize);
        m_salsaIn->Apply(plain, kHeaderSize);
        if (plain[0] == 0x0D && plain[5] == 0x15 && plain[10] == 0x1D) {
            // The layout every peer of this protocol writes: read it directly.
            header.length = GetU32(plain + 1);
            header.magic = GetU32(plain + 6);
            header.crc = GetU32(plain + 11);
        } else {
            MsgNetwork::TransportHeader parsed;
            if (!parsed.ParseFromArray(plain, kHeaderSize)) {
                throw CodecException("[SessionCodec] [decodeHeader] Invalid stream: failed to parse TransportHeader");
            }
            header.length = parsed.length();
            header.magic = parsed.magic();
            header.crc = parsed.crc();
        }
        if (!checkMagic(header)) throw CodecException("[SessionCodec] [decodeHeader] Magic check failed");
        if (header.length > kMaxBodyLength) {
            throw CodecException(Engine::Format("[SessionCodec] [decodeHeader] Body length {0} above limit {1}",
                                                header.length, kMaxBodyLength));
        }
        return true;
    } catch (const std::exception& ex) {
        Logger.Error(ex.what());
        return false;
    }
}

SessionCodec::MessagePtr SessionCodec::decodeContent(std::uint8_t* bytes, std::size_t count,
                                                     const RecordHeader& header) {
    try {
        if (count != header.length) throw CodecException("[SessionCodec] [decodeContent] Invalid size");
        m_salsaIn->Apply(bytes, count);
        if (Util::Crc32::Compute({bytes, count}) != header.crc) {
            throw CodecException("[SessionCodec] [decodeContent] CRC check failed");
        }
        MsgNetwork::TransportPacket& packet = m_inPacket;
        if (LargeBuffers(packet)) packet = MsgNetwork::TransportPacket();
        if (!packet.ParseFromArray(bytes, static_cast<int>(count))) {
            throw CodecException("[SessionCodec] [decodeContent] Failed to read");
        }
        const std::int64_t id = packet.packet_id();
        if (id > m_receivedIdx) {
            m_receivedIdx = id;
        } else if (id != 0) {
            if (Logger.TraceEnabled()) {
                Logger.Trace(Engine::Format("[SessionCodec] Skip packet {0}, current {1}", id, m_receivedIdx));
            }
            return std::make_shared<com::brisenkovald::core::protocol::MsgShared::Variant>();
        }
        // Release what the peer confirmed, but never past the last id sent: a peer that confirms
        // ids it cannot have seen must not stop later packets from being re-sent on a reconnect.
        while (packet.confirmed() >= m_notConfirmedIdx && m_notConfirmedIdx <= m_sentIdx) {
            ReleaseOldestKept();
            ++m_notConfirmedIdx;
        }
        MessagePtr msg = getEmptyMessage(packet);
        if (!msg->ParseFromString(packet.packet())) {
            throw CodecException("[SessionCodec] [decodeContent] Wrong protobuf bytes");
        }
        if (Logger.TraceEnabled()) {
            Logger.Trace(Engine::Format("[SessionCodec] Received #{0} packet ({1}): {2}", id, packet.class_tag(),
                                        msg->GetDescriptor()->name()));
        }
        return msg;
    } catch (const std::exception& ex) {
        Logger.Error(ex.what());
        return nullptr;
    }
}

SessionCodec::MessagePtr SessionCodec::getEmptyMessage(const MsgNetwork::TransportPacket& packet) {
    static const std::string kFailed = "[SessionCodec] [decodeContent] Failed to parse class";
    const std::int32_t tag = packet.class_tag();
    if (tag == 0) {
        auto msg = createMessage(packet.class_name());
        if (!msg) throw UnknownPacketClassError(kFailed);
        return MessagePtr(std::move(msg));
    }
    if (!packet.class_name().empty()) {
        if (m_tagsIn.count(tag) != 0) throw UnknownPacketClassError(kFailed);
        auto prototype = createMessage(packet.class_name());
        if (!prototype) throw UnknownPacketClassError(kFailed);
        if (Logger.TraceEnabled()) {
            Logger.Trace(Engine::Format("[SessionCodec] Cache income class tag {0}: {1} <- {2}", tag,
                                        fromWireClassName(packet.class_name()), packet.class_name()));
        }
        IncomingClass incoming;
        incoming.reuse = std::find(m_reuseReceived.begin(), m_reuseReceived.end(), prototype->GetDescriptor()) !=
                         m_reuseReceived.end();
        incoming.prototype = std::move(prototype);
        m_tagsIn.emplace(tag, std::move(incoming));
    }
    const auto it = m_tagsIn.find(tag);
    if (it == m_tagsIn.end()) throw UnknownPacketClassError(kFailed);
    IncomingClass& incoming = it->second;
    if (!incoming.reuse) return MessagePtr(incoming.prototype->New());
    // Reused only when the last one came back: a receiver that kept it keeps it unchanged.
    if (incoming.reused && incoming.reused.use_count() == 1) {
        incoming.reused->Clear();
    } else {
        incoming.reused = MessagePtr(incoming.prototype->New());
    }
    return incoming.reused;
}

std::unique_ptr<Message> SessionCodec::createMessage(std::string_view className) {
    if (className.empty() || className.size() > kMaxClassName) return nullptr;
    char dotted[kMaxClassName];
    std::replace_copy(className.begin(), className.end(), dotted, '$', '.');
    return m_factory(std::string_view(dotted, className.size()));
}

void SessionCodec::ReuseReceived(const Descriptor& descriptor) {
    if (std::find(m_reuseReceived.begin(), m_reuseReceived.end(), &descriptor) != m_reuseReceived.end()) return;
    m_reuseReceived.push_back(&descriptor);
    for (auto& [tag, incoming] : m_tagsIn) {
        if (incoming.prototype->GetDescriptor() == &descriptor) incoming.reuse = true;
    }
}

void SessionCodec::clear() {
    Logger.Trace("[SessionCodec] clear");
    m_readStream.clear();
    m_readPos = 0;
    m_haveHeader = false;
    if (m_state != State::ERROR) m_state = State::HEADER;
}

// ---- Handshake and reconnect ----------------------------------------------------------------------

std::vector<std::uint8_t> SessionCodec::buildHandshakeRequest() {
    Logger.Trace("[SessionCodec] buildHandshakeRequest");
    const RsaPublicKey key = RsaPublicKey::FromXml(m_settings.serverPublicKeyXml);
    const std::string plain = m_payload.SerializeAsString();
    auto block = key.Encrypt({reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()});
    if (block.size() != std::size_t(gRSASize)) throw CodecException("[SessionCodec] Server key is not 2048 bits");
    return block;
}

std::vector<std::uint8_t> SessionCodec::buildReconnectRequest(std::int64_t sessionId) {
    const std::int64_t shift = m_salsaOut->GetShift();
    Logger.Trace(Engine::Format("[SessionCodec] buildReconnectRequest for session {0}. salsaOut magic shift is {1}",
                                sessionId, shift));
    m_reconnectSession = sessionId;
    std::vector<std::uint8_t> block(gRSASize, 0);
    block[0] = 0x0D;
    PutU32(block.data() + 1, m_settings.reconnectMagic);
    block[5] = 0x11;
    PutU64(block.data() + 6, std::uint64_t(sessionId));
    block[14] = 0x19;
    PutU64(block.data() + 15, std::uint64_t(shift));
    MsgNetwork::TransportPacket packet;
    setupTransportPacket(MsgNetwork::SessionMagicPayload(), true, packet);
    std::vector<std::uint8_t> record;
    encodeTransportPacket(packet, record);
    if (record.size() > std::size_t(gRSASize - kMagicSize)) throw CodecException("[SessionCodec] Reconnect record too long");
    std::copy(record.begin(), record.end(), block.begin() + kMagicSize);
    m_salsaOut->Rehash(shift + (gRSASize - kMagicSize));
    Logger.Debug(Engine::Format("[SessionCodec] [resync] salsaOut set to {0}", m_salsaOut->GetShift()));
    return block;
}

bool SessionCodec::receiveReconnect() {
    Logger.Trace(Engine::Format("[SessionCodec] [receiveReconnect] {0} bytes", BufferedBytes()));
    if (BufferedBytes() < std::size_t(gRSASize)) return false;
    const std::uint8_t* answer = m_readStream.data() + m_readPos;
    const bool allZero = std::all_of(answer, answer + gRSASize, [](std::uint8_t b) { return b == 0; });
    MsgNetwork::SessionMagic head;
    const bool parsed = !allZero && head.ParseFromArray(answer, kMagicSize);
    Consume(gRSASize);
    if (allZero) {
        Logger.Debug("[SessionCodec] [receiveReconnect] Server decline reconnect");
        m_state = State::ERROR;
        return true;
    }
    // An answer for another session, or without our constant, is no acceptance: resuming on it
    // would decipher the stream with the wrong positions.
    if (!parsed || head.magic() != m_settings.reconnectMagic) {
        Logger.Error("[SessionCodec] [receiveReconnect] Wrong magic");
        m_state = State::ERROR;
        return true;
    }
    if (head.session() != std::uint64_t(m_reconnectSession)) {
        Logger.Error(Engine::Format("[SessionCodec] [receiveReconnect] Wrong session {0}", head.session()));
        m_state = State::ERROR;
        return true;
    }
    // The position is the server's word: one that leaves no room for a maximal record after the
    // answer would run the keystream off its end, so it is a declined reconnect, not a resync.
    constexpr std::uint64_t kSkip = gRSASize - kMagicSize;
    constexpr std::uint64_t kRoom = kSkip + kHeaderSize + kMaxBodyLength;
    if (head.shift() > Salsa20CryptoTransform::kMaxShift - kRoom) {
        Logger.Error(Engine::Format("[SessionCodec] [receiveReconnect] Shift {0} out of range", head.shift()));
        m_state = State::ERROR;
        return true;
    }
    m_salsaIn->Rehash(std::int64_t(head.shift() + kSkip));
    Logger.Debug(Engine::Format("[SessionCodec] [resync] salsaIn was synced to {0}", m_salsaIn->GetShift()));
    Logger.Debug(Engine::Format("[SessionCodec] [receiveReconnect] Successful resync with session {0}", head.session()));
    return true;
}

}  // namespace BrisenKovald::Network
