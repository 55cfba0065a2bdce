#pragma once
// A loopback HTTP resource server: serves bundle folders, hash lists and any file put into it,
// with faults injected per path (error status, dropped connection, slow or held answers).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Varko::Testing {

/// Serves GET requests on 127.0.0.1 at a free (or a chosen) port from its own thread.
///
/// Paths are matched without the query. A path is answered from the files put with `PutFile`,
/// else from the folders mounted with `ServeFolder` (never outside them), else 404. Faults are
/// queued per path and each one is used by one request, in the order queued.
/// Thread-safe: tests configure it from the main thread while the server thread answers.
class ResourceServer final {
public:
    /// Listens on 127.0.0.1 at `port` (0: any free port).
    explicit ResourceServer(int port = 0);
    ~ResourceServer();
    ResourceServer(const ResourceServer&) = delete;
    ResourceServer& operator=(const ResourceServer&) = delete;

    /// "http://127.0.0.1:<port>" (no trailing slash).
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] int Port() const { return m_port; }

    /// Answers "<urlPrefix>/<relative path>" with the file below `folder`.
    void ServeFolder(std::string urlPrefix, std::filesystem::path folder);
    /// Answers `urlPath` with these bytes (replacing an earlier file).
    void PutFile(std::string urlPath, std::string bytes);
    void RemoveFile(const std::string& urlPath);

    // Faults, each for the next `times` requests of the path.
    void FailNext(const std::string& urlPath, int status, int times = 1);
    /// Sends the headers and half the body, then closes the connection.
    void DropNext(const std::string& urlPath, int times = 1);
    void DelayNext(const std::string& urlPath, std::chrono::milliseconds delay, int times = 1);
    /// The answer waits until `ReleaseHeld` (or the server's end).
    void HoldNext(const std::string& urlPath, int times = 1);
    void ReleaseHeld();
    /// How many requests are waiting in `HoldNext` right now.
    [[nodiscard]] int HeldCount() const;

    // What was asked.
    [[nodiscard]] int RequestCount(const std::string& urlPath) const;
    [[nodiscard]] int TotalRequests() const;
    /// Every request target, with its query, in arrival order.
    [[nodiscard]] std::vector<std::string> RequestLog() const;
    void ClearLog();

private:
    enum class FaultKind { Status, Drop, Delay, Hold };
    struct Fault {
        FaultKind kind;
        int status = 0;
        std::chrono::milliseconds delay{0};
    };

    struct Answer {
        int status = 404;
        std::string body;
        bool drop = false;
    };
    Answer Handle(const std::string& path, const std::string& target);
    bool FindBody(const std::string& path, std::string& body) const;
    void AddFault(const std::string& urlPath, Fault fault, int times);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<std::string, std::string> m_files;
    std::vector<std::pair<std::string, std::filesystem::path>> m_folders;
    std::map<std::string, std::vector<Fault>> m_faults;
    std::map<std::string, int> m_counts;
    std::vector<std::string> m_log;
    int m_releaseGeneration = 0;
    int m_held = 0;
    bool m_stopping = false;
    std::atomic<bool> m_listenEnded{false};
};

}  // namespace Varko::Testing
