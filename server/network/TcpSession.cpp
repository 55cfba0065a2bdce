/*
 * Runs one TCP session on two threads. Tick drives the main side: it reports a parked worker error
 * first, then flushes pending writes, then lets ReadSocket drain the socket into the codec and
 * hand the result to ProcessData or ProcessReconnect, depending on the state. Failures in an
 * established session's reads lead to PerformReconnect; other main-thread failures go through
 * StateError, which tears the socket down before it calls the error handler. Each new attempt must
 * set m_state before StartWorker, because the worker picks the handshake or the reconnect block
 * from it. The generation number ties a worker to its attempt, and it is compared under the lock
 * before a socket is published.
 */
#include "server/network/TcpSession.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/Format.h"
#include "server/network/NetworkLog.h"

namespace BrisenKovald::Network {
namespace {

/// The socket error numbers of the log texts follow the Windows Sockets numbering.
int WsaError(int err) {
    // A value without a case passes through unchanged, so a log line can also carry a plain errno.
    // EAGAIN has no label of its own because on Linux it equals EWOULDBLOCK, and a duplicate case
    // would not compile.
    switch (err) {
        case EWOULDBLOCK: return 10035;
        case EINPROGRESS: return 10036;
        case ENOTSOCK: return 10038;
        case EMSGSIZE: return 10040;
        case EADDRINUSE: return 10048;
        case ENETDOWN: return 10050;
        case ENETUNREACH: return 10051;
        case ECONNABORTED: return 10053;
        case ECONNRESET: return 10054;
        case ENOBUFS: return 10055;
        case ENOTCONN: return 10057;
        case EPIPE: return 10058;
        case ETIMEDOUT: return 10060;
        case ECONNREFUSED: return 10061;
        case EHOSTUNREACH: return 10065;
        default: return err;
    }
}

// Used for the text of a failed connect. Errors without a case share one name, so the log does not
// tell them apart. The views point at string literals and stay valid.
std::string_view SocketErrorName(int err) {
    switch (err) {
        case ECONNREFUSED: return "ConnectionRefused";
        case ETIMEDOUT: return "TimedOut";
        case ENETUNREACH: return "NetworkUnreachable";
        case EHOSTUNREACH: return "HostUnreachable";
        case ECONNRESET: return "ConnectionReset";
        case ECONNABORTED: return "ConnectionAborted";
        case EADDRNOTAVAIL: return "AddressNotAvailable";
        default: return "SocketError";
    }
}

// Takes every family other than AF_INET as IPv6, so callers pass one of the two. A zeroed address,
// as Worker has when getpeername fails, comes out as "[::]:0".
std::string EndPoint(const sockaddr* addr) {
    // Long enough for the text of both families, including the terminator.
    char host[INET6_ADDRSTRLEN] = {};
    int port = 0;
    if (addr->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(addr);
        inet_ntop(AF_INET, &in->sin_addr, host, sizeof host);
        port = ntohs(in->sin_port);
        return Engine::Format("{0}:{1}", host, port);
    }
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(addr);
    inet_ntop(AF_INET6, &in6->sin6_addr, host, sizeof host);
    port = ntohs(in6->sin6_port);
    return Engine::Format("[{0}]:{1}", host, port);
}

// The longest a connecting worker waits between two looks at its generation, and so roughly how
// long a join has to wait for a worker cancelled in its connect or send loop.
constexpr int kPollSliceMs = 20;
/// The write buffer keeps its capacity between writes up to this size.
constexpr std::size_t kKeptWriteBuffer = 256 * 1024;

}  // namespace

// The comma expression logs the creation line before the codec is built. It uses the parameter
// logger_, and no thread is started until Connect.
TcpSession::TcpSession(EstablishedHandler onSessionEstablished, ErrorHandler onError, MessageHandler onMessage,
                       DisconnectHandler onDisconnect, NetworkLog& logger_, SessionSettings settings,
                       SessionCodec::MessageFactory factory)
    : logger(logger_), m_codec((logger_.Trace("[TCP] Create TcpSession"), logger_), std::move(settings), std::move(factory)),
      m_receiveBuffer(BufferSize), OnSessionEstablished(std::move(onSessionEstablished)), OnError(std::move(onError)),
      OnMessage(std::move(onMessage)), OnDisconnect(std::move(onDisconnect)) {
    // Non-blocking, so reading an already emptied counter in Watch returns at once instead of
    // hanging the watcher.
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

// Raises no handler. Both descriptors are closed only after the join, because until then the
// worker may still be polling them.
TcpSession::~TcpSession() {
    int fd;
    {
        // This is the lock the worker publishes under: either its socket is already in m_socket
        // and is taken here, or the bumped generation makes the worker close its own descriptor.
        std::lock_guard lock(m_mutex);
        ++m_generation;
        fd = m_socket.exchange(-1);
        m_state = State::DISCONNECTED;
    }
    // A watcher ends at its next wake-up; a worker still connecting sees the generation bump.
    m_watchStop.store(true);
    WakeWatcher();
    if (m_worker.joinable()) m_worker.join();
    if (fd >= 0) ::close(fd);
    if (m_wakeFd >= 0) ::close(m_wakeFd);
}

// Without a default label the compiler can warn when a new state is not handled; the final return
// covers values outside the enumeration.
std::string_view TcpSession::ToString(State state) noexcept {
    switch (state) {
        case State::DISCONNECTED: return "DISCONNECTED";
        case State::CONNECT: return "CONNECT";
        case State::HANDSHAKE: return "HANDSHAKE";
        case State::CONNECTED: return "CONNECTED";
        case State::RECONNECT: return "RECONNECT";
        case State::WAIT_RECONNECT: return "WAIT_RECONNECT";
    }
    return "?";
}

// Written under the lock by both threads; the main thread reads it without.
TcpSession::State TcpSession::GetState() const { return m_state.load(std::memory_order_acquire); }

// The mutex is not recursive, so the caller must not hold it.
void TcpSession::SetState(State state) {
    std::lock_guard lock(m_mutex);
    m_state = state;
}

// The number is never 0 for a real attempt, since StartWorker bumps the generation before the
// worker runs. The first Connect on a new object gives 1; a reconnect from there bumps twice, in
// FinalizeSocket to 2 and in StartWorker to 3.
std::uint64_t TcpSession::AwaitedAnswer() const {
    // Main thread: the generation is its own, and the worker only moves the state on within one.
    const State state = GetState();
    return state == State::HANDSHAKE || state == State::WAIT_RECONNECT ? m_generation : 0;
}

void TcpSession::Fail(const ConnectionException& ex) { StateError(ex); }

// ---- Connect, on the worker thread -----------------------------------------------------------------

void TcpSession::Connect(const std::string& address, std::int32_t port) {
    if (GetState() != State::DISCONNECTED) return;
    // Kept for PerformReconnect, which starts its worker with the same address and port.
    m_address = address;
    m_port = port;
    logger.Debug(Engine::Format("[TCP] Connect to {0}:{1}", address, port));
    {
        std::lock_guard lock(m_mutex);
        // An error left from an earlier attempt would make ReportAsync and StateError drop every
        // new one, and the next Tick would report the old one against this attempt.
        m_error.reset();
        m_errorParked.store(false);
        m_state = State::CONNECT;
    }
    StartWorker(false);
}

// The bump comes before the join: the other way round, the join would wait for a worker that has
// not been told to give up. The bump does not end a worker that is already watching, so
// FinalizeSocket must have stopped that one before.
void TcpSession::StartWorker(bool reconnect) {
    std::uint64_t generation;
    {
        std::lock_guard lock(m_mutex);
        generation = ++m_generation;
    }
    // A previous worker has been cancelled by the generation bump and ends promptly.
    if (m_worker.joinable()) m_worker.join();
    // Assigning to a std::thread that is still joinable would end the program, hence the join
    // above. The arguments are copied into the thread, so the worker never reads the address, port
    // or session id members while the main thread changes them.
    m_worker = std::thread(&TcpSession::Worker, this, generation, m_address, m_port, reconnect, m_remoteSessionId);
}

// The first error of an attempt wins, and one from a cancelled worker is dropped. The state stays
// as it is until Tick takes the error, and meanwhile StateError drops its own errors too.
void TcpSession::ReportAsync(const ConnectionException& ex, std::uint64_t generation) {
    std::lock_guard lock(m_mutex);
    if (m_error) {
        logger.Trace(std::string("[TCP] Skip serial error: ") + ex.what());
    } else if (m_state == State::DISCONNECTED || generation != m_generation) {
        logger.Trace(std::string("[TCP] Skip error because disconnected: ") + ex.what());
    } else {
        // Parked for the main thread, which closes the socket and reports it at its next tick.
        logger.Trace(std::string("[TCP] Set Async error ") + ex.what());
        m_error = ex;
        m_errorParked.store(true, std::memory_order_release);
    }
}

// Goes through resolve, connect, first block, publish and watch. Up to the publish this thread
// owns fd, so each early return has to close it, either directly or through fail.
void TcpSession::Worker(std::uint64_t generation, std::string address, std::int32_t port, [[maybe_unused]] bool reconnect,
                        std::int64_t sessionId) {
    auto cancelled = [&] {
        std::lock_guard lock(m_mutex);
        return generation != m_generation;
    };
    int fd = -1;
    // Sees fd by reference and closes whatever is open at that moment without resetting it, so
    // callers return right after. It must not run once the socket is in m_socket.
    auto fail = [&](ConnectionErrorCode code, const std::string& text) {
        if (fd >= 0) ::close(fd);  // never published: the main thread cannot be using it
        ReportAsync(ConnectionException(code, text), generation);
    };
    // An exception that left the thread function would call std::terminate, so everything up to
    // the publish is caught and turned into a parked error.
    try {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* list = nullptr;
        const std::string service = std::to_string(port);
        if (::getaddrinfo(address.c_str(), service.c_str(), &hints, &list) != 0 || list == nullptr) {
            fail(ConnectionErrorCode::NetworkError, "[ConnectInternal] Can't resolve the " + address);
            return;
        }
        // The first IPv4 result is taken, wherever it stands: from IPv6, IPv4, IPv4 it is the
        // second. Without an IPv4 result the first entry stays. One address is tried per attempt.
        const addrinfo* chosen = list;
        for (const addrinfo* a = list; a != nullptr; a = a->ai_next) {
            if (a->ai_family == AF_INET) {
                chosen = a;
                break;
            }
        }
        // Copied out because the list is freed before the connect uses the address.
        sockaddr_storage target{};
        std::memcpy(&target, chosen->ai_addr, chosen->ai_addrlen);
        const socklen_t targetLength = chosen->ai_addrlen;
        const int family = chosen->ai_family;
        ::freeaddrinfo(list);
        // A generation bump cannot interrupt getaddrinfo, so cancellation is tested as soon as it
        // returns.
        if (cancelled()) return;

        // Non-blocking from the start: the connect below can then be cancelled, and the main
        // thread's later recv and send calls return instead of stalling a tick.
        fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            fail(ConnectionErrorCode::Unknown, "[ConnectInternal]");
            return;
        }
        logger.Trace(Engine::Format("[TCP] Make socket to {0}:{1}", address, port));
        int err = 0;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), targetLength) != 0) {
            err = errno;
            if (err == EINPROGRESS) {
                pollfd p{fd, POLLOUT, 0};
                // Waits in short slices to notice a cancellation. There is no time limit of its
                // own here: the loop ends when the socket reports an outcome, when poll fails or
                // when the attempt is cancelled.
                for (;;) {
                    if (cancelled()) {
                        ::close(fd);
                        return;
                    }
                    const int r = ::poll(&p, 1, kPollSliceMs);
                    if (r > 0) break;
                    if (r < 0 && errno != EINTR) break;
                }
                // Poll also wakes for a failed connect. SO_ERROR tells the two apart: 0 means
                // connected, anything else is the reason for the failure.
                socklen_t len = sizeof err;
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
            }
        }
        if (err != 0) {
            fail(ConnectionErrorCode::NetworkError,
                 Engine::Format("Connect to {0}:{1} failed. Socket error {2}", address, port, SocketErrorName(err)));
            return;
        }

        // Connect completion.
        State state;
        {
            // State and generation are read under one lock, so the state surely belongs to this
            // attempt.
            std::lock_guard lock(m_mutex);
            if (generation != m_generation) {
                ::close(fd);
                return;
            }
            state = m_state;
        }
        if (state != State::CONNECT && state != State::RECONNECT) {
            ::close(fd);
            return;
        }
        // The id stays 0 until a handshake has been accepted, so there would be no session to
        // resume.
        if (state == State::RECONNECT && sessionId == 0) {
            fail(ConnectionErrorCode::InvalidState, "Zero session on reconnect");
            return;
        }
        const char* failText = state == State::CONNECT ? "[OnConnectCompleted] Failed to perform handshake"
                                                       : "[OnConnectCompleted] Failed to perform reconnect";
        try {
            // Turns off Nagle's algorithm, so a small packet is sent at once instead of waiting
            // for earlier data to be acknowledged.
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            sockaddr_storage peer{};
            socklen_t peerLength = sizeof peer;
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength);
            std::vector<std::uint8_t> block;
            if (state == State::CONNECT) {
                logger.Debug(Engine::Format("[TCP] Socket accepted from {0}. Send handshake request",
                                            EndPoint(reinterpret_cast<sockaddr*>(&peer))));
                block = m_codec.buildHandshakeRequest();
            } else {
                logger.Debug(Engine::Format("[TCP] Socket accepted from {0}. Send reconnect request to {1}",
                                            EndPoint(reinterpret_cast<sockaddr*>(&peer)), sessionId));
                block = m_codec.buildReconnectRequest(sessionId);
            }
            // The whole block goes out before the socket is handed over, so nothing the main
            // thread writes later can overtake it.
            std::size_t sent = 0;
            // A send may take only part of the block. If 100 of 256 bytes go out, the next round
            // starts at offset 100 with 156 left.
            while (sent < block.size()) {
                // MSG_NOSIGNAL turns a broken connection into an EPIPE result; without it SIGPIPE
                // would by default end the process.
                const ssize_t n = ::send(fd, block.data() + sent, block.size() - sent, MSG_NOSIGNAL);
                if (n > 0) {
                    sent += std::size_t(n);
                    continue;
                }
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                    if (cancelled()) {
                        ::close(fd);
                        return;
                    }
                    pollfd p{fd, POLLOUT, 0};
                    ::poll(&p, 1, kPollSliceMs);
                    continue;
                }
                // Caught just below, where failText replaces this text in the reported error.
                throw std::runtime_error("send failed");
            }
        } catch (const std::exception&) {
            fail(ConnectionErrorCode::Unknown, failText);
            return;
        }
        {
            // Checked again because the main thread may have closed the session while the block
            // was being sent.
            std::lock_guard lock(m_mutex);
            if (generation != m_generation || m_state != state) {
                ::close(fd);
                return;
            }
            // The socket is stored before the state. Tick reads both without the lock, so once it
            // sees HANDSHAKE or WAIT_RECONNECT the descriptor must already be there.
            m_socket = fd;
            m_state = state == State::CONNECT ? State::HANDSHAKE : State::WAIT_RECONNECT;
        }
    } catch (const std::exception&) {
        fail(ConnectionErrorCode::Unknown, "[ConnectInternal]");
        return;
    }
    // Published: from here on the main thread owns the socket, and this thread only watches it.
    Watch(fd);
}

// ---- Readiness watcher, on the worker thread ---------------------------------------------------------

void TcpSession::Watch(int fd) {
    // Edge-triggered on the socket: every arrival (data, the end of the stream, a reset or an
    // error) is one event, also while the socket is still readable, so the watcher never spins on
    // bytes the main thread has yet to read and the main thread never has to re-arm it. Bytes
    // that arrive while it reads are a new event too: it clears the flag before it reads.
    const int poller = m_wakeFd >= 0 ? ::epoll_create1(EPOLL_CLOEXEC) : -1;
    // Level-triggered, unlike the socket, so a wake-up stays pending until its count is read. The
    // data field tells the two descriptors apart in the loop: 0 is the wake-up, 1 the socket.
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.u32 = 0;
    epoll_event socket{};
    socket.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
    socket.data.u32 = 1;
    // An answer that arrived before this point is not lost: adding a descriptor that is already
    // readable yields an event, even when edge-triggered.
    if (poller < 0 || ::epoll_ctl(poller, EPOLL_CTL_ADD, m_wakeFd, &wake) != 0 ||
        ::epoll_ctl(poller, EPOLL_CTL_ADD, fd, &socket) != 0) {
        // Without a watcher the main thread reads at every tick, as it would without one.
        m_unwatched.store(true, std::memory_order_release);
        if (poller >= 0) ::close(poller);
        return;
    }
    while (!m_watchStop.load(std::memory_order_acquire)) {
        epoll_event events[2];
        // No timeout, so an idle connection costs no wake-ups. Two slots are enough for the two
        // descriptors.
        const int n = ::epoll_wait(poller, events, 2, -1);
        if (n < 0) {
            if (errno == EINTR) continue;
            m_unwatched.store(true, std::memory_order_release);
            break;
        }
        for (int i = 0; i < n; ++i) {
            if (events[i].data.u32 == 1) {
                // Several arrivals may fold into one raised flag. That is enough, because
                // ReadSocket reads until nothing is left.
                m_readable.store(true, std::memory_order_release);
            } else {
                // Emptied so a wake-up meant for an earlier watcher does not fire again.
                std::uint64_t count = 0;
                (void)!::read(m_wakeFd, &count, sizeof count);
            }
        }
    }
    ::close(poller);
}

// The counter holds the wake-up until it is read, so one sent before the watcher reaches
// epoll_wait still ends its wait. Set m_watchStop first, or the watcher empties the counter and
// goes back to sleep.
void TcpSession::WakeWatcher() const {
    if (m_wakeFd < 0) return;
    const std::uint64_t one = 1;
    (void)!::write(m_wakeFd, &one, sizeof one);
}

// Call it only after a published socket was taken out of m_socket. A worker that is still
// connecting does not look at m_watchStop, and the join would wait for its whole attempt.
void TcpSession::StopWatcher() {
    m_watchStop.store(true, std::memory_order_release);
    WakeWatcher();
    // The worker that published the socket is past connecting: it is watching, or about to.
    if (m_worker.joinable()) m_worker.join();
    // Reset only after the join: the old watcher could otherwise raise m_readable again, and with
    // m_watchStop still set the next watcher would leave its loop at once. The join and the next
    // thread start give the ordering, so relaxed stores suffice.
    m_watchStop.store(false, std::memory_order_relaxed);
    m_readable.store(false, std::memory_order_relaxed);
    m_unwatched.store(false, std::memory_order_relaxed);
}

// ---- Main thread -----------------------------------------------------------------------------------

void TcpSession::CallError(const ConnectionException& ex) {
    try {
        if (OnError) OnError(ex);
    } catch (const std::exception& handlerEx) {
        logger.Error(std::string("[TCP] Exception in error handler: ") + handlerEx.what());
    }
}

// Main-thread counterpart of ReportAsync. It gives way to a parked error, which the next Tick
// reports, and does nothing once disconnected.
void TcpSession::StateError(const ConnectionException& ex) {
    {
        std::lock_guard lock(m_mutex);
        if (m_error) {
            logger.Trace(std::string("[TCP] Skip serial error: ") + ex.what());
            return;
        }
        if (m_state == State::DISCONNECTED) {
            logger.Trace(std::string("[TCP] Skip error because disconnected: ") + ex.what());
            return;
        }
    }
    logger.Trace(std::string("[TCP] ") + ex.what());
    // The handler runs without the lock and with the state already DISCONNECTED, so it can call
    // Connect itself.
    FinalizeSocket();
    CallError(ex);
}

// Can be called again without effect on a descriptor, since the exchange leaves -1 behind. With no
// published socket it does not wait for a connecting worker: the bump cancels that one, and
// StartWorker or the destructor joins it.
void TcpSession::FinalizeSocket() {
    int fd;
    {
        std::lock_guard lock(m_mutex);
        fd = m_socket.exchange(-1);
        m_state = State::DISCONNECTED;
        ++m_generation;
    }
    if (fd >= 0) StopWatcher();
    m_outPending.clear();
    // Has to go back to 0 together with the buffer: PendingWriteBytes subtracts it from the size
    // in unsigned arithmetic, so an empty buffer with an old position would give a huge count.
    m_outPos = 0;
    if (fd >= 0) {
        logger.Debug("[TCP] Finalize socket. Set state Disconnected");
        if (::close(fd) != 0) logger.Error(std::string("[TCP] [FinalizeSocket]: ") + std::strerror(errno));
    }
}

void TcpSession::Reconnect() {
    if (GetState() != State::CONNECTED) {
        logger.Trace("[TCP] Reconnect request skipped because not connected");
        return;
    }
    logger.Debug("[TCP] Reconnect request");
    PerformReconnect();
}

// Entered from CONNECTED, so FinalizeSocket has joined the old worker when it returns. The codec
// is cleared and the state set before StartWorker, because the new worker uses both.
void TcpSession::PerformReconnect() {
    try {
        logger.Trace("[TCP] Perform reconnect");
        FinalizeSocket();
        m_codec.clear();
        SetState(State::RECONNECT);
        StartWorker(true);
    } catch (const std::exception&) {
        // Starting a thread can throw. The state is RECONNECT by then, so StateError does not skip
        // the error.
        StateError(ConnectionException(ConnectionErrorCode::Unknown, "[PerformReconnect]"));
    }
}

// Has no state check: while connecting it cancels the attempt, and even when already disconnected
// it still raises the disconnect handler.
void TcpSession::Close() {
    logger.Debug("[TCP] Close request");
    FinalizeSocket();
    try {
        if (OnDisconnect) OnDisconnect();
    } catch (const std::exception& ex) {
        logger.Error(std::string("[TCP] Exception in disconnect handler: ") + ex.what());
    }
}

void TcpSession::Send(const google::protobuf::Message& msg) {
    if (GetState() != State::CONNECTED) {
        // Goes out later with the bytes of m_codec.queued(), once the handshake or the reconnect
        // is accepted.
        m_codec.Push(msg);
        return;
    }
    // Encoded straight behind whatever is still waiting, into the buffer kept for it.
    const std::size_t before = m_outPending.size();
    try {
        m_codec.EncodeTo(msg, m_outPending);
    } catch (const std::exception&) {
        // An encoder that throws midway may leave part of a packet behind. Cutting back to the old
        // size keeps the bytes already waiting whole.
        m_outPending.resize(before);
        StateError(ConnectionException(ConnectionErrorCode::Unknown, "[Send]"));
        return;
    }
    Flush();
}

void TcpSession::Write(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return;
    m_outPending.insert(m_outPending.end(), bytes.begin(), bytes.end());
    Flush();
}

// Running out of socket space is not an error: the rest stays in m_outPending and the result is
// true. Without a socket nothing is sent and the bytes stay as well.
bool TcpSession::Flush() {
    if (PendingWriteBytes() == 0) return true;
    const int fd = SocketOrNone();
    while (PendingWriteBytes() > 0 && fd >= 0) {
        const ssize_t n = ::send(fd, m_outPending.data() + m_outPos, PendingWriteBytes(), MSG_NOSIGNAL);
        if (n > 0) {
            m_outPos += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;  // the rest goes on a later tick
        // A send that returns 0 sets no errno, so it is handled as EPIPE and logged as 10058.
        const int err = n < 0 ? errno : EPIPE;
        StateError(ConnectionException(ConnectionErrorCode::SocketError, Engine::Format("[Send] #{0}", WsaError(err))));
        return false;
    }
    if (PendingWriteBytes() == 0) {
        // The buffer is kept for the next writes, unless a burst made it large.
        if (m_outPending.capacity() > kKeptWriteBuffer) {
            // clear() would keep the capacity; swapping with an empty vector gives the memory
            // back.
            std::vector<std::uint8_t>().swap(m_outPending);
        } else {
            m_outPending.clear();
        }
        m_outPos = 0;
    } else if (m_outPos >= 1 << 20) {
        // Drops the sent part once it reaches 1 MiB, so a buffer that never quite drains does not
        // grow by everything ever sent. With 3 MiB stored and 2 MiB sent, the last 1 MiB moves to
        // the front. Smaller prefixes stay, to avoid moving bytes after every partial write.
        m_outPending.erase(m_outPending.begin(), m_outPending.begin() + std::ptrdiff_t(m_outPos));
        m_outPos = 0;
    }
    return true;
}

void TcpSession::Tick() {
    if (m_errorParked.load(std::memory_order_acquire)) {
        std::optional<ConnectionException> parked;
        {
            std::lock_guard lock(m_mutex);
            // The swap also empties m_error, so errors of a later attempt are accepted again.
            parked.swap(m_error);
            m_errorParked.store(false, std::memory_order_relaxed);
        }
        if (parked) {
            // The worker has closed its own descriptor, but the state still says it is connecting;
            // this sets it to DISCONNECTED before the handler runs.
            FinalizeSocket();
            CallError(*parked);
            return;
        }
    }
    // Nothing to write and nothing arrived: the idle tick ends here.
    const bool readable = ReadPending();
    if (PendingWriteBytes() == 0 && !readable) return;
    const State state = GetState();
    // In CONNECT and RECONNECT the socket is still the worker's, so there is nothing to write to
    // or read from.
    if (state != State::HANDSHAKE && state != State::CONNECTED && state != State::WAIT_RECONNECT) return;
    // After a failed write the socket is already finalized and the error reported, so reading must
    // not follow.
    if (!Flush()) return;
    if (readable) ReadSocket();
}

// Works in three steps: read until the socket is empty, decode what arrived, and only then act on
// the end of the stream, so the server's last packets are still handled.
void TcpSession::ReadSocket() {
    const State readState = GetState();
    bool endOfStream = false;
    // Cleared before the socket is read to would-block: whatever arrives from then on raises it
    // again.
    m_readable.store(false, std::memory_order_release);
    try {
        const int fd = SocketOrNone();
        int err = 0;
        // Must go on until would-block: the watcher reports new arrivals only, so bytes left here
        // could sit until more came. With 2500 bytes waiting, the reads give 1024, 1024 and 452,
        // and the next one ends the loop.
        for (;;) {
            const ssize_t n = ::recv(fd, m_receiveBuffer.data(), m_receiveBuffer.size(), 0);
            if (n > 0) {
                m_codec.pushData(m_receiveBuffer.data(), int(n));
                continue;
            }
            if (n == 0) {
                // The server closed its side: what it sent before still counts, then the socket is lost.
                endOfStream = true;
                break;
            }
            err = errno;
            if (err == EINTR) continue;
            break;
        }
        if (err != 0 && err != EAGAIN && err != EWOULDBLOCK) {
            // Only an established session is resumed. An error during the handshake or while
            // waiting for a reconnect answer goes to the error handler, so a failed reconnect is
            // not retried from here.
            if (readState == State::CONNECTED) {
                logger.Debug(Engine::Format("[TCP] Socket error {0} in connected state. Try reconnect", WsaError(err)));
                PerformReconnect();
            } else {
                StateError(ConnectionException(ConnectionErrorCode::NetworkError,
                                               Engine::Format("Socket fatal error {0} on state {1}", WsaError(err),
                                                              ToString(readState))));
            }
            return;
        }
    } catch (const std::exception&) {
        StateError(ConnectionException(ConnectionErrorCode::Unknown, "[ReadSocket]"));
        return;
    }
    // Handlers called while decoding may close or restart the session. If this is 5 and a handler
    // calls Reconnect, the number is 7 afterwards, and the end of the stream seen on the old
    // socket is ignored.
    const std::uint64_t generation = Generation();
    try {
        const State state = GetState();
        if (state == State::HANDSHAKE || state == State::CONNECTED) {
            ProcessData();
        } else if (state == State::WAIT_RECONNECT) {
            ProcessReconnect();
        }
    } catch (const ConnectionException& ex) {
        StateError(ex);
    } catch (const std::exception& ex) {
        StateError(ConnectionException(ConnectionErrorCode::InvalidProtocol, ex.what()));
    }
    if (!m_codec.isOK()) {
        StateError(ConnectionException(ConnectionErrorCode::InvalidProtocol, "Protocol stream broken"));
        return;
    }
    // The end of the stream is a lost connection in every state, unless what came before it
    // already closed or replaced this socket: an established session reconnects transparently;
    // before that, nothing more can arrive, so waiting would only hang.
    if (!endOfStream || Generation() != generation) return;
    // Read anew, because the handshake answer may have come in the same read as the end of the
    // stream. The session then counts as CONNECTED and reconnects instead of failing.
    const State state = GetState();
    if (state == State::CONNECTED) {
        logger.Debug("[TCP] Socket closed by the server in connected state. Try reconnect");
        PerformReconnect();
    } else if (state == State::HANDSHAKE || state == State::WAIT_RECONNECT) {
        StateError(ConnectionException(ConnectionErrorCode::NetworkError,
                                       Engine::Format("Socket closed by the server on state {0}", ToString(state))));
    }
}

// An exception in the handler is logged and goes no further, so the caller still completes the
// switch to CONNECTED and sends the queued packets.
void TcpSession::Established() {
    try {
        if (OnSessionEstablished) OnSessionEstablished();
    } catch (const std::exception& ex) {
        logger.Error(std::string("[TCP] [OnData] Skip exception in OnSessionEstablished: ") + ex.what());
    }
}

// Handles every complete packet the codec holds. The state is read again each round: the handshake
// answer switches it to CONNECTED, so packets right behind the answer already go to OnMessage in
// the same call.
void TcpSession::ProcessData() {
    for (;;) {
        const State state = GetState();
        if (state != State::HANDSHAKE && state != State::CONNECTED) return;  // closed by a handler
        auto msg = m_codec.receive();
        if (!msg) return;
        if (state == State::CONNECTED) {
            try {
                if (OnMessage) OnMessage(msg);
            } catch (const std::exception& ex) {
                logger.Error(std::string("[TCP] [OnData] Skip exception in OnMessage: ") + ex.what());
            }
            continue;
        }
        const auto* answer = dynamic_cast<const MsgNetwork::SessionHandshakeOut*>(msg.get());
        if (answer == nullptr) {
            throw ConnectionException(ConnectionErrorCode::InvalidProtocol,
                                      Engine::Format("[OnData] Expected SessionHandshakeOut, got {0}",
                                                     msg->GetDescriptor()->full_name()));
        }
        // A server that refuses the handshake has no session for us; carrying on would send the
        // game's messages into a session that does not exist.
        if (answer->result() != MsgNetwork::SessionHandshakeOut::OK) {
            throw ConnectionException(ConnectionErrorCode::InvalidProtocol,
                                      Engine::Format("[OnData] Handshake refused, result {0}", int(answer->result())));
        }
        // Stored before the handler runs, so RemoteSessionId() is valid inside it. Later
        // reconnects send this id.
        m_remoteSessionId = answer->sessionid();
        Established();
        // The handler may have closed the session or started another attempt; going on would mark
        // that one as CONNECTED.
        if (GetState() != State::HANDSHAKE) return;
        SetState(State::CONNECTED);
        // The handler ran while the state was still HANDSHAKE, so messages it sent were queued too
        // and are part of these bytes.
        auto bytes = m_codec.queued();
        logger.Debug(Engine::Format("[TCP] Handshake accepted -> Connected, session id = {0}. Send {1} queued bytes",
                                    m_remoteSessionId, bytes.size()));
        Write(bytes);
    }
}

void TcpSession::ProcessReconnect() {
    // False means there is no complete answer yet; the state stays WAIT_RECONNECT and a later read
    // tries again.
    if (!m_codec.receiveReconnect()) return;
    if (!m_codec.isOK()) {
        StateError(ConnectionException(ConnectionErrorCode::ReonnectError, "Reconnect failed"));
        return;
    }
    SetState(State::CONNECTED);
    Established();
    // The handler may have closed the session, and then the queued bytes have no socket to go to.
    if (GetState() != State::CONNECTED) return;
    auto bytes = m_codec.queued();
    logger.Debug(Engine::Format("[TCP] Reconnect accepted -> Connected. Send {0} queued bytes", bytes.size()));
    Write(bytes);
    // Write may have failed and ended the session through StateError.
    if (GetState() != State::CONNECTED) return;
    // Packets that came in the same read as the answer are handled now; no new arrival would
    // announce them, as their bytes have already left the socket.
    ProcessData();
}

}  // namespace BrisenKovald::Network
