#pragma once
// The server's side of the game session, on 127.0.0.1 only: it decrypts the client's handshake
// with its own key pair, confirms the session, echoes or scripts messages, answers pings, accepts
// or declines reconnects, and can misbehave on purpose (drop the socket at a chosen byte, read
// slowly, deliver one byte per write, coalesce records, stall, send garbage, leave a handshake or
// reconnect block unanswered or close on it).
//
// It uses the client's own codec and cipher from the server's side (`SessionCodec::ForServer`).
// Nothing runs on its own: `Poll()` does one non-blocking step (accept, read, decode, answer,
// write), so tests interleave it with the client's ticks and stay deterministic; a dev server
// calls it in a loop. Sessions outlive their sockets, so a client can reconnect to one.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/network/NetworkLog.h"
#include "server/network/SessionCodec.h"
#include "server/network/SessionSettings.h"
#include "peers/network/RsaKeyPair.h"

namespace BrisenKovald::Network::Loopback {

class LoopbackPeer final {
public:
    enum class ReconnectPolicy {
        Accept,        ///< resume the session
        Decline,       ///< answer 256 zero bytes
        WrongMagic,    ///< answer a head with another reconnect constant
        WrongSession,  ///< answer a head naming another session
    };

    /// What the peer does with a handshake or reconnect block once it has all 256 bytes.
    enum class BlockReply {
        Answer,  ///< answer it (as `handshakeResult`, `answerHandshake` and `reconnectPolicy` say)
        Silent,  ///< never answer: keep the socket and ignore whatever else arrives on it
        Close,   ///< close the socket (orderly) without answering
    };

    using MessagePtr = SessionCodec::MessagePtr;

    /// Listens on 127.0.0.1 at `port` (0: any free port).
    LoopbackPeer(SessionSettings settings, std::shared_ptr<RsaKeyPair> key, std::uint16_t port = 0);
    ~LoopbackPeer();

    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    [[nodiscard]] std::uint16_t Port() const noexcept { return m_port; }

    /// One non-blocking step.
    void Poll();

    // ---- Scripting -------------------------------------------------------------------------------
    /// A record to the client of the current session (kept and re-sent after a reconnect like the
    /// client's own packets). Written on the next polls, together with whatever else is waiting.
    void Send(const google::protobuf::Message& msg);
    /// Bytes as they stand, not enciphered: garbage or hand-made records.
    void SendRaw(const std::vector<std::uint8_t>& bytes);
    /// Drops the client's socket once `bytes` more bytes have been written to it (with a reset when
    /// `reset`, so the client's next read fails at once; else an orderly close).
    void DropAfter(std::size_t bytes, bool reset = true);
    /// Drops the client's socket now.
    void DropNow(bool reset = true);
    /// Forgets every session but the current one (their reconnects are then refused as unknown).
    void ForgetOldSessions();

    bool echo = true;         ///< send every received game message back
    bool answerPings = true;  ///< answer PeerPing with PeerPong
    bool stalled = false;     ///< neither read nor write
    std::size_t readChunk = 1 << 20;   ///< at most this many bytes read per poll
    std::size_t writeChunk = 1 << 20;  ///< at most this many bytes written per poll
    std::int32_t handshakeResult = 128;  ///< SessionHandshakeOut.result to answer
    bool answerHandshake = true;         ///< false: send some other message first instead
    ReconnectPolicy reconnectPolicy = ReconnectPolicy::Accept;
    BlockReply handshakeReply = BlockReply::Answer;
    BlockReply reconnectReply = BlockReply::Answer;

    // ---- Observations ----------------------------------------------------------------------------
    std::vector<MessagePtr> received;          ///< game messages, in arrival order
    std::vector<std::int64_t> receivedIds;     ///< their packet ids
    std::vector<std::int64_t> pingsReceived;   ///< idx of each PeerPing
    std::vector<std::int64_t> pongsReceived;   ///< idx of each PeerPong
    int duplicates = 0;                        ///< packets dropped as already received
    int handshakes = 0;                        ///< handshake blocks received (any reply)
    int reconnects = 0;                        ///< reconnect blocks received (any outcome)
    int protocolErrors = 0;                    ///< client streams that failed to decode
    std::uint64_t bytesWritten = 0;            ///< bytes written to clients so far

    [[nodiscard]] bool HasClient() const noexcept { return m_fd >= 0; }
    /// The codec of the current session, or null before the first handshake.
    [[nodiscard]] SessionCodec* CodecOrNull() const noexcept;
    [[nodiscard]] std::int64_t SessionId() const noexcept { return m_sessionId; }
    [[nodiscard]] std::size_t PendingWriteBytes() const noexcept { return m_out.size() - m_outPos; }

private:
    struct Session {
        std::unique_ptr<SessionCodec> codec;
    };

    void Accept();
    void CloseClient(bool reset);
    bool ReadClient();
    void HandleBlock();
    void HandleHandshake(const std::uint8_t* block);
    void HandleReconnect(const std::uint8_t* block);
    void Decode();
    void WriteClient();
    void Queue(const std::vector<std::uint8_t>& bytes);

    SessionSettings m_settings;
    std::shared_ptr<RsaKeyPair> m_key;
    NetworkLog m_log{"[LoopbackPeer]"};
    int m_listen = -1;
    std::uint16_t m_port = 0;
    int m_fd = -1;
    bool m_haveBlock = false;  ///< the first 256 bytes of the current socket were handled
    bool m_ignoring = false;   ///< a block was left unanswered (`BlockReply::Silent`)
    std::vector<std::uint8_t> m_in;
    std::vector<std::uint8_t> m_out;
    std::size_t m_outPos = 0;
    bool m_dropArmed = false;
    bool m_dropReset = true;
    std::size_t m_dropLeft = 0;
    std::map<std::int64_t, Session> m_sessions;
    std::int64_t m_sessionId = 0;
    std::int64_t m_nextSessionId = 7001;
};

}  // namespace BrisenKovald::Network::Loopback
