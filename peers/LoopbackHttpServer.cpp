#include "peers/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Varko::Testing {

LoopbackHttpServer::LoopbackHttpServer(int port) {
    // Binding also listens, so requests queue up before the accept loop runs.
    if (port > 0) {
        m_port = m_server.bind_to_port("127.0.0.1", port) ? port : -1;
    } else {
        m_port = m_server.bind_to_any_port("127.0.0.1");
    }
    if (m_port <= 0) throw std::runtime_error("LoopbackHttpServer: cannot bind a loopback port");
    // One request per connection: a kept-alive connection would hold the server's worker (and
    // so the destructor) for the keep-alive timeout.
    m_server.set_keep_alive_max_count(1);
    m_thread = std::thread([this] {
        m_server.listen_after_bind();
        m_listenEnded = true;
    });
    // `stop` is a no-op until the accept loop runs, so do not hand the server out before.
    while (!m_server.is_running() && !m_listenEnded) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

int UnusedLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("UnusedLoopbackPort: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("UnusedLoopbackPort: cannot bind");
    }
    // Bound but never listening: while this process holds nothing there, connects are refused.
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace Varko::Testing
