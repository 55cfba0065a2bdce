#pragma once
// One TCP connection to the game server: the session handshake, non-blocking reads and writes,
// and the transparent reconnect that keeps the session's keys and packet numbering across a
// broken socket. Owned and ticked by `Connection` on the main thread.
//
// Threads: host-name resolution and connect run on a worker thread started by `Connect` and by a
// reconnect. The worker builds and writes the 256-byte handshake or reconnect block on its own,
// not yet published socket, and only then hands the socket and the new state to the main thread
// under `m_mutex`. Errors on the worker are parked, never reported from there, and the worker
// never closes a socket the main thread can see: every close of a published socket is done by the
// main thread. Written under `m_mutex` by both threads: `m_socket`, `m_state`, `m_error`;
// `m_generation` is written by the main thread only, under the lock. A close or a new attempt
// bumps `m_generation`, which cancels a worker still resolving or connecting. `m_state` and
// `m_socket` are atomics besides, so the main thread reads them without the lock, and
// `m_errorParked` says whether `m_error` holds anything.
//
// Once the worker has published a socket it stays on as that socket's readiness watcher: blocked
// in epoll_wait() on the socket (edge-triggered) and on `m_wakeFd`, it raises `m_readable` at every
// arrival on the socket (data, the end of the stream, a reset or an error). The main thread clears
// the flag before it reads the socket to would-block, so whatever arrives after that raises it
// again; it never has to wake the watcher to re-arm it. An idle tick is thus a few atomic loads,
// with no lock and no system call. Before a published socket is closed, the main thread stops the
// watcher through `m_wakeFd` and joins it, so the watcher never waits on a closed (or reused)
// descriptor.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/network/ConnectionException.h"
#include "server/network/SessionCodec.h"
#include "server/network/SessionSettings.h"

namespace google::protobuf {
class Message;
}

namespace BrisenKovald::Network {

class NetworkLog;

class TcpSession final {
public:
    enum class State : std::int32_t {
        DISCONNECTED = 0,
        CONNECT = 1,
        HANDSHAKE = 2,
        CONNECTED = 3,
        RECONNECT = 4,
        WAIT_RECONNECT = 5,
    };

    /// Size of one socket read.
    static constexpr int BufferSize = 1024;

    using EstablishedHandler = std::function<void()>;
    using ErrorHandler = std::function<void(const ConnectionException&)>;
    using MessageHandler = std::function<void(const std::shared_ptr<google::protobuf::Message>&)>;
    using DisconnectHandler = std::function<void()>;

    TcpSession(EstablishedHandler onSessionEstablished, ErrorHandler onError, MessageHandler onMessage,
               DisconnectHandler onDisconnect, NetworkLog& logger, SessionSettings settings,
               SessionCodec::MessageFactory factory = {});
    ~TcpSession();

    TcpSession(const TcpSession&) = delete;
    TcpSession& operator=(const TcpSession&) = delete;

    /// Starts resolution and connect; ignored unless `DISCONNECTED`.
    void Connect(const std::string& address, std::int32_t port);
    /// A transparent reconnect on the same session id; ignored unless `CONNECTED`.
    void Reconnect();
    /// Connected: encoded and written (bytes the socket does not take now go out on later ticks,
    /// in order). Otherwise numbered and kept until the session is (re-)established.
    void Send(const google::protobuf::Message& msg);
    /// Main-thread step: a parked error, pending writes, reading and decoding.
    void Tick();
    /// Closes the socket and raises the disconnect handler.
    void Close();
    /// Ends the session through the error path, as a failure of its own would: the socket is
    /// closed and `ex` goes to the error handler (nothing happens once disconnected).
    void Fail(const ConnectionException& ex);

    /// The attempt whose answer is awaited, the handshake's (`HANDSHAKE`) or a reconnect's
    /// (`WAIT_RECONNECT`), as a number that differs for every attempt; 0 while none is awaited.
    /// The connection's answer deadline is kept per attempt with it.
    [[nodiscard]] std::uint64_t AwaitedAnswer() const;

    [[nodiscard]] State GetState() const;
    /// Whether the next tick reads the socket: something arrived on it (or it has no watcher).
    [[nodiscard]] bool ReadPending() const noexcept {
        return m_readable.load(std::memory_order_acquire) || m_unwatched.load(std::memory_order_acquire);
    }
    [[nodiscard]] std::int64_t RemoteSessionId() const noexcept { return m_remoteSessionId; }
    [[nodiscard]] std::size_t PendingWriteBytes() const noexcept { return m_outPending.size() - m_outPos; }
    [[nodiscard]] SessionCodec& Codec() noexcept { return m_codec; }

    [[nodiscard]] static std::string_view ToString(State state) noexcept;

private:
    void StartWorker(bool reconnect);
    void Worker(std::uint64_t generation, std::string address, std::int32_t port, bool reconnect, std::int64_t sessionId);
    void SetState(State state);
    void ReportAsync(const ConnectionException& ex, std::uint64_t generation);
    void StateError(const ConnectionException& ex);
    void FinalizeSocket();
    void PerformReconnect();
    void ReadSocket();
    void ProcessData();
    void ProcessReconnect();
    void Write(const std::vector<std::uint8_t>& bytes);
    /// Writes what the socket takes now; false when a write error was reported.
    bool Flush();
    void CallError(const ConnectionException& ex);
    void Established();
    /// The published socket's watcher, on the worker thread, until `StopWatcher`.
    void Watch(int fd);
    /// Wakes the watcher to see `m_watchStop`.
    void WakeWatcher() const;
    /// Stops and joins the watcher of the socket just taken out of `m_socket`.
    void StopWatcher();
    [[nodiscard]] int SocketOrNone() const noexcept { return m_socket.load(std::memory_order_acquire); }
    /// Main thread only (the only writer).
    [[nodiscard]] std::uint64_t Generation() const noexcept { return m_generation; }

    NetworkLog& logger;
    SessionCodec m_codec;
    std::vector<std::uint8_t> m_receiveBuffer;
    std::string m_address;
    std::int32_t m_port = 0;
    std::int64_t m_remoteSessionId = 0;

    mutable std::mutex m_mutex;
    std::atomic<State> m_state{State::DISCONNECTED};
    std::atomic<int> m_socket{-1};
    std::optional<ConnectionException> m_error;
    std::atomic<bool> m_errorParked{false};
    std::uint64_t m_generation = 0;

    /// Wakes the watcher (an eventfd; -1 when none could be made: every tick then reads).
    int m_wakeFd = -1;
    /// The socket has something for the main thread (set by the watcher, cleared by the reader).
    std::atomic<bool> m_readable{false};
    /// The socket has no watcher (none could run): the main thread reads at every tick.
    std::atomic<bool> m_unwatched{false};
    std::atomic<bool> m_watchStop{false};

    std::thread m_worker;
    /// Bytes of the current socket not yet taken by it, in order; dropped with the socket (a
    /// reconnect re-sends every unconfirmed packet anyway).
    std::vector<std::uint8_t> m_outPending;
    std::size_t m_outPos = 0;

    EstablishedHandler OnSessionEstablished;
    ErrorHandler OnError;
    MessageHandler OnMessage;
    DisconnectHandler OnDisconnect;
};

}  // namespace BrisenKovald::Network
