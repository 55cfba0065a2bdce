/*
 * Drives one client connection over a non-blocking socket, one step per `Poll`: accept, read into
 * `m_in`, take the first 256 bytes as a handshake or reconnect block, decode what follows as
 * records, write out `m_out`. Sessions live in `m_sessions` by id and survive the socket, while
 * the buffers and flags of a connection are reset in `CloseClient`. Several steps can close the
 * client, which is why `m_fd` is tested again between them.
 */
#include "peers/network/LoopbackPeer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include <google/protobuf/message.h>

#include "common/shared.pb.h"

namespace BrisenKovald::Network::Loopback {
namespace {

constexpr int kBlock = SessionCodec::gRSASize;
// The head is a 4-byte and two 8-byte fields, each after a tag byte: 5 + 9 + 9 = 23 bytes, leaving
// 233 of the block for an enciphered record.
constexpr int kHead = SessionCodec::kMagicSize;

// Lowest byte first, as protobuf stores fixed-width fields: 0x01020304 becomes 04 03 02 01.
void PutU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
void PutU64(std::uint8_t* p, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

}  // namespace

LoopbackPeer::LoopbackPeer(SessionSettings settings, std::shared_ptr<RsaKeyPair> key, std::uint16_t port)
    : m_settings(std::move(settings)), m_key(std::move(key)) {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listen < 0) throw std::runtime_error("LoopbackPeer: socket failed");
    const int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only, never a public interface
    // The destructor does not run when a constructor throws, so the socket has to be closed here.
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 8) != 0) {
        ::close(m_listen);
        throw std::runtime_error("LoopbackPeer: bind/listen failed");
    }
    // With port 0 the kernel picks the port, so the real one is read back from the socket.
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    CloseClient(false);
    if (m_listen >= 0) ::close(m_listen);
}

void LoopbackPeer::ForgetOldSessions() {
    std::erase_if(m_sessions, [this](const auto& entry) { return entry.first != m_sessionId; });
}

// Session ids start at 7001, so the initial id 0 finds nothing and gives null.
SessionCodec* LoopbackPeer::CodecOrNull() const noexcept {
    const auto it = m_sessions.find(m_sessionId);
    return it == m_sessions.end() ? nullptr : it->second.codec.get();
}

void LoopbackPeer::Poll() {
    Accept();
    // Accepting comes first, so a stalled peer still lets a new socket replace the old one.
    if (m_fd < 0 || stalled) return;
    if (!ReadClient()) return;
    // Reading goes on while ignoring, so the client's close is still noticed; only the bytes are
    // thrown away.
    if (m_ignoring) {
        m_in.clear();
        return;
    }
    // Records may arrive in the same read as the block. `HandleBlock` leaves them in `m_in`, and
    // `Decode` takes them in this same poll.
    if (!m_haveBlock) HandleBlock();
    if (m_fd >= 0 && m_haveBlock) Decode();
    if (m_fd >= 0) WriteClient();
}

void LoopbackPeer::Accept() {
    const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    CloseClient(false);  // one client at a time: a new socket replaces the old one
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_fd = fd;
}

void LoopbackPeer::CloseClient(bool reset) {
    if (m_fd < 0) return;
    // Lingering for zero seconds makes `close` discard unsent data and send a reset instead of an
    // orderly end.
    if (reset) {
        const linger hard{1, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    }
    ::close(m_fd);
    // Unwritten bytes and an armed drop end with the socket. The session's codec stays in
    // `m_sessions` for a reconnect.
    m_fd = -1;
    m_haveBlock = false;
    m_ignoring = false;
    m_in.clear();
    m_out.clear();
    m_outPos = 0;
    m_dropArmed = false;
}

// Returns false only when the client has been closed; having nothing to read counts as success.
bool LoopbackPeer::ReadClient() {
    std::size_t budget = readChunk;
    std::uint8_t buffer[4096];
    while (budget > 0) {
        const ssize_t n = ::recv(m_fd, buffer, std::min(budget, sizeof buffer), 0);
        if (n > 0) {
            m_in.insert(m_in.end(), buffer, buffer + n);
            budget -= std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        CloseClient(false);  // closed or failed
        return false;
    }
    return true;
}

void LoopbackPeer::HandleBlock() {
    // A partial block stays in `m_in` until later polls complete it.
    if (m_in.size() < std::size_t(kBlock)) return;
    std::vector<std::uint8_t> block(m_in.begin(), m_in.begin() + kBlock);
    m_in.erase(m_in.begin(), m_in.begin() + kBlock);
    // Must be set before the handlers run: `Send` writes to the socket only when it is true, and
    // would otherwise just leave the handshake answer in the codec.
    m_haveBlock = true;
    MsgNetwork::SessionMagic head;
    // A handshake block is RSA output and can hold any bytes, so the tag bytes alone do not
    // decide; the magic has to match too.
    const bool looksLikeHead = block[0] == 0x0D && block[5] == 0x11 && block[14] == 0x19 &&
                               head.ParseFromArray(block.data(), kHead) && head.magic() == m_settings.reconnectMagic;
    const BlockReply reply = looksLikeHead ? reconnectReply : handshakeReply;
    if (reply != BlockReply::Answer) {
        // The handlers do their own counting, so only blocks left unanswered are counted here.
        ++(looksLikeHead ? reconnects : handshakes);
        if (reply == BlockReply::Close) {
            CloseClient(false);
        } else {
            m_ignoring = true;
            m_in.clear();
        }
        return;
    }
    if (looksLikeHead) {
        HandleReconnect(block.data());
    } else {
        HandleHandshake(block.data());
    }
}

void LoopbackPeer::HandleHandshake(const std::uint8_t* block) {
    const auto plain = m_key->Decrypt({block, std::size_t(kBlock)});
    MsgNetwork::SessionHandshakeInPayload payload;
    if (!plain || !payload.ParseFromArray(plain->data(), int(plain->size()))) {
        ++protocolErrors;
        CloseClient(false);
        return;
    }
    std::unique_ptr<SessionCodec> codec;
    try {
        codec = SessionCodec::ForServer(m_log, m_settings, payload);
    } catch (const std::exception&) {
        // A payload no codec can be built from is treated like a block that does not decrypt, and
        // the exception does not leave `Poll`.
        ++protocolErrors;
        CloseClient(false);
        return;
    }
    ++handshakes;
    // Earlier sessions stay in the map, so a client can still reconnect to them until
    // `ForgetOldSessions`.
    m_sessionId = m_nextSessionId++;
    m_sessions[m_sessionId].codec = std::move(codec);
    if (answerHandshake) {
        MsgNetwork::SessionHandshakeOut out;
        out.set_result(static_cast<MsgNetwork::SessionHandshakeOut::V>(handshakeResult));
        out.set_sessionid(m_sessionId);
        Send(out);
    } else {
        // The session already exists here, so this goes out as a properly enciphered record of
        // another type.
        com::brisenkovald::core::protocol::MsgShared::Variant other;
        other.set_id("not a handshake answer");
        Send(other);
    }
}

void LoopbackPeer::HandleReconnect(const std::uint8_t* block) {
    ++reconnects;
    MsgNetwork::SessionMagic head;
    head.ParseFromArray(block, kHead);
    const auto it = m_sessions.find(std::int64_t(head.session()));
    // Left all zero, this block is the refusal. An unknown session, the Decline policy and an
    // unreadable record all send it, and the socket stays open.
    std::vector<std::uint8_t> answer(kBlock, 0);
    if (it == m_sessions.end() || reconnectPolicy == ReconnectPolicy::Decline) {
        Queue(answer);
        return;
    }
    // The named session becomes the current one here, even if its record then fails to decode.
    m_sessionId = it->first;
    SessionCodec& codec = *it->second.codec;
    // The record inside the block starts where the client's keystream stood (the head's shift);
    // after the block both sides count 233 bytes of keystream as used.
    const auto clientShift = std::int64_t(head.shift());
    codec.clear();
    codec.SeekIn(clientShift);
    codec.pushData(block + kHead, kBlock - kHead);
    auto payload = codec.receive();  // applies the client's `confirmed`
    codec.clear();
    // The position moves by the full 233 bytes whatever the record's own length: with a head shift
    // of 1000, the record is read from 1000 and the next one from 1233.
    codec.SeekIn(clientShift + (kBlock - kHead));
    if (!payload || payload->GetDescriptor() != MsgNetwork::SessionMagicPayload::descriptor()) {
        ++protocolErrors;
        Queue(answer);
        return;
    }
    // Read before `SeekOut` moves it, because the head must tell the client the position before
    // the block's 233 bytes are counted.
    const std::int64_t shift = codec.OutShift();
    std::uint32_t magic = m_settings.reconnectMagic;
    std::uint64_t session = std::uint64_t(m_sessionId);
    if (reconnectPolicy == ReconnectPolicy::WrongMagic) magic ^= 0x5A5A5A5Au;
    if (reconnectPolicy == ReconnectPolicy::WrongSession) session += 1;
    // The head is laid out by hand with tags at 0, 5 and 14 and values at 1, 6 and 15; the 233
    // bytes after it stay zero.
    answer[0] = 0x0D;
    PutU32(answer.data() + 1, magic);
    answer[5] = 0x11;
    PutU64(answer.data() + 6, session);
    answer[14] = 0x19;
    PutU64(answer.data() + 15, std::uint64_t(shift));
    // The seek comes before `queued()`, so the repeated packets follow on from the position the
    // client expects.
    codec.SeekOut(shift + (kBlock - kHead));
    Queue(answer);
    Queue(codec.queued());  // every packet the client has not confirmed, again
}

void LoopbackPeer::Decode() {
    SessionCodec* codec = CodecOrNull();
    if (codec == nullptr) return;
    if (!m_in.empty()) {
        codec->pushData(m_in.data(), int(m_in.size()));
        m_in.clear();
    }
    for (;;) {
        const std::int64_t before = codec->ReceivedIdx();
        auto msg = codec->receive();
        if (!msg) break;
        const auto* descriptor = msg->GetDescriptor();
        // A repeat shows by two signs together: the received id did not move and the message came
        // out as a Variant. Other types go on to the checks below even when the id stands still.
        if (codec->ReceivedIdx() == before &&
            descriptor == com::brisenkovald::core::protocol::MsgShared::Variant::descriptor()) {
            ++duplicates;
            continue;
        }
        if (descriptor == MsgNetwork::PeerPing::descriptor()) {
            const auto idx = static_cast<const MsgNetwork::PeerPing&>(*msg).idx();
            pingsReceived.push_back(idx);
            if (answerPings) {
                MsgNetwork::PeerPong pong;
                pong.set_idx(idx);
                Send(pong);
            }
            continue;
        }
        if (descriptor == MsgNetwork::PeerPong::descriptor()) {
            pongsReceived.push_back(static_cast<const MsgNetwork::PeerPong&>(*msg).idx());
            continue;
        }
        // Both lists grow together, so entry i of one belongs to entry i of the other.
        received.push_back(msg);
        receivedIds.push_back(codec->ReceivedIdx());
        if (echo) Send(*msg);
    }
    // The loop ends both when more bytes are needed and when the stream is broken; only `isOK`
    // tells these apart. Messages decoded before the failure stay recorded.
    if (!codec->isOK()) {
        ++protocolErrors;
        CloseClient(false);
    }
}

void LoopbackPeer::Send(const google::protobuf::Message& msg) {
    SessionCodec* codec = CodecOrNull();
    if (codec == nullptr) return;
    if (m_fd >= 0 && m_haveBlock) {
        Queue(codec->Encode(msg));
    } else {
        // With no socket past its block, the message waits in the codec and goes out with
        // `queued()` after a reconnect. Without any session it is dropped.
        codec->Push(msg);
    }
}

// These bytes bypass the codec, so a reconnect does not repeat them.
void LoopbackPeer::SendRaw(const std::vector<std::uint8_t>& bytes) { Queue(bytes); }

void LoopbackPeer::Queue(const std::vector<std::uint8_t>& bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }

// Counts from this call on. With 25 bytes waiting, `DropAfter(10)` sends 10, closes, and discards
// the other 15. The drop happens inside the write loop, so even a count of 0 waits until there is
// output.
void LoopbackPeer::DropAfter(std::size_t bytes, bool reset) {
    m_dropArmed = true;
    m_dropLeft = bytes;
    m_dropReset = reset;
}

void LoopbackPeer::DropNow(bool reset) { CloseClient(reset); }

void LoopbackPeer::WriteClient() {
    std::size_t budget = writeChunk;
    while (m_fd >= 0 && PendingWriteBytes() > 0 && budget > 0) {
        std::size_t n = std::min(budget, PendingWriteBytes());
        if (m_dropArmed) n = std::min(n, m_dropLeft);
        if (n > 0) {
            // Without MSG_NOSIGNAL, writing to a socket the client has closed would raise SIGPIPE
            // and by default end the process.
            const ssize_t sent = ::send(m_fd, m_out.data() + m_outPos, n, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (sent <= 0) {
                CloseClient(false);
                return;
            }
            m_outPos += std::size_t(sent);
            bytesWritten += std::uint64_t(sent);
            budget -= std::size_t(sent);
            if (m_dropArmed) m_dropLeft -= std::size_t(sent);
        }
        if (m_dropArmed && m_dropLeft == 0) {
            CloseClient(m_dropReset);
            return;
        }
    }
    // Sent bytes are only skipped through `m_outPos`; the buffer is emptied once all of it has
    // gone out, which saves shifting it after each small write.
    if (m_outPos == m_out.size()) {
        m_out.clear();
        m_outPos = 0;
    }
}

}  // namespace BrisenKovald::Network::Loopback
