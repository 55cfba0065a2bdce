#pragma once
// An HTTP server of our own on 127.0.0.1 (a free port, or a chosen one), for tests of code that
// makes web requests and for the dev server. Register handlers on `Server()` before the first request; the server runs on its own
// threads until destroyed.

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

namespace Varko::Testing {

class LoopbackHttpServer final {
public:
    /// Listens on 127.0.0.1 at `port` (0: any free port); throws std::runtime_error when it cannot.
    explicit LoopbackHttpServer(int port = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    [[nodiscard]] httplib::Server& Server() { return m_server; }
    [[nodiscard]] int Port() const { return m_port; }
    /// "http://127.0.0.1:<port>" + path.
    [[nodiscard]] std::string Url(std::string_view path) const;

private:
    httplib::Server m_server;
    int m_port = -1;
    std::atomic<bool> m_listenEnded{false};
    std::thread m_thread;
};

/// A loopback port with nothing listening on it (a connection to it is refused).
[[nodiscard]] int UnusedLoopbackPort();

}  // namespace Varko::Testing
