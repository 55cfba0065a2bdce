/*
 * Answers GET requests from a background thread. Each request goes through `Handle`, which logs
 * it, uses up at most one fault queued for its path, and then looks for a body among the put files
 * and the mounted folders. One mutex guards the files, folders, faults, log and hold state, so a
 * test can change them while requests run. Held requests sleep on `m_released` until a release or
 * the destructor wakes them.
 */
#include "peers/resources/ResourceServer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <httplib.h>

namespace Varko::Testing {

ResourceServer::ResourceServer(int port) : m_server(std::make_unique<httplib::Server>()) {
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // Rebuilt from the parsed parameters, so the logged text can differ from what was sent:
        // "?a=" is logged as "?a".
        std::string target = request.path;
        if (!request.params.empty()) {
            target += "?";
            bool first = true;
            for (const auto& [key, value] : request.params) {
                if (!first) target += "&";
                first = false;
                target += value.empty() ? key : key + "=" + value;
            }
        }
        Answer answer = Handle(request.path, target);
        response.status = answer.status;
        if (answer.drop) {
            // Announce the whole body, send half of it, then give up: the client sees the
            // connection close mid-body.
            auto body = std::make_shared<std::string>(std::move(answer.body));
            // The provider runs after this handler has returned, so it shares ownership of the
            // body. For 9 bytes it announces 9, sends 4, and on the next call returns false, which
            // ends the connection.
            const std::size_t half = body->size() / 2;
            response.set_content_provider(body->size(), "application/octet-stream",
                                          [body, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset < half) {
                                                  sink.write(body->data() + offset, half - offset);
                                                  return true;
                                              }
                                              return false;
                                          });
            return;
        }
        response.set_content(answer.body, "application/octet-stream");
    });
    // One request per connection: no idle keep-alive connection delays the server's end.
    m_server->set_keep_alive_max_count(1);
    if (port > 0) {
        m_port = m_server->bind_to_port("127.0.0.1", port) ? port : -1;
    } else {
        m_port = m_server->bind_to_any_port("127.0.0.1");
    }
    // Both ways of binding report failure as a port that is not positive. Throwing here is still
    // early enough that no thread needs joining.
    if (m_port <= 0) throw std::runtime_error("ResourceServer: cannot bind a loopback port");
    // The port is bound already, so it is known before the thread starts. `m_listenEnded` lets the
    // wait below finish if listening ends at once.
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_listenEnded = true;
    });
    // `stop` is a no-op until the accept loop runs, so do not hand the server out before.
    while (!m_server->is_running() && !m_listenEnded) std::this_thread::yield();
}

ResourceServer::~ResourceServer() {
    {
        // Set under the mutex, so a request about to wait cannot miss it. Held requests must be
        // woken before the join, which would otherwise wait for them forever.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string ResourceServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

// Trailing slashes are cut because `FindBody` expects the slash right after the prefix: "/b/" is
// stored as "/b".
void ResourceServer::ServeFolder(std::string urlPrefix, std::filesystem::path folder) {
    while (!urlPrefix.empty() && urlPrefix.back() == '/') urlPrefix.pop_back();
    const std::lock_guard lock(m_mutex);
    // `FindBody` compares canonical paths, so the folder is stored in that form too.
    m_folders.emplace_back(std::move(urlPrefix), std::filesystem::weakly_canonical(folder));
}

void ResourceServer::PutFile(std::string urlPath, std::string bytes) {
    const std::lock_guard lock(m_mutex);
    m_files[std::move(urlPath)] = std::move(bytes);
}

void ResourceServer::RemoveFile(const std::string& urlPath) {
    const std::lock_guard lock(m_mutex);
    m_files.erase(urlPath);
}

void ResourceServer::AddFault(const std::string& urlPath, Fault fault, int times) {
    const std::lock_guard lock(m_mutex);
    // Each entry serves one request; with `times` at zero or below nothing is queued.
    for (int i = 0; i < times; ++i) m_faults[urlPath].push_back(fault);
}

void ResourceServer::FailNext(const std::string& urlPath, int status, int times) {
    AddFault(urlPath, {FaultKind::Status, status, {}}, times);
}
void ResourceServer::DropNext(const std::string& urlPath, int times) { AddFault(urlPath, {FaultKind::Drop, 0, {}}, times); }
void ResourceServer::DelayNext(const std::string& urlPath, std::chrono::milliseconds delay, int times) {
    AddFault(urlPath, {FaultKind::Delay, 0, delay}, times);
}
void ResourceServer::HoldNext(const std::string& urlPath, int times) { AddFault(urlPath, {FaultKind::Hold, 0, {}}, times); }

void ResourceServer::ReleaseHeld() {
    {
        const std::lock_guard lock(m_mutex);
        // A counter rather than a flag, so one release frees only the requests waiting now: one
        // held at 0 leaves when it turns 1, while one held after that waits for 2.
        ++m_releaseGeneration;
    }
    m_released.notify_all();
}

int ResourceServer::HeldCount() const {
    const std::lock_guard lock(m_mutex);
    return m_held;
}

int ResourceServer::RequestCount(const std::string& urlPath) const {
    const std::lock_guard lock(m_mutex);
    const auto it = m_counts.find(urlPath);
    return it == m_counts.end() ? 0 : it->second;
}

int ResourceServer::TotalRequests() const {
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_log.size());
}

std::vector<std::string> ResourceServer::RequestLog() const {
    const std::lock_guard lock(m_mutex);
    return m_log;
}

// Queued faults and served files stay; only the record of requests starts again from zero.
void ResourceServer::ClearLog() {
    const std::lock_guard lock(m_mutex);
    m_log.clear();
    m_counts.clear();
}

// Runs with `m_mutex` already held by `Handle`, so it must not lock it again. Put files win over
// folders, and folders are tried in the order they were mounted.
bool ResourceServer::FindBody(const std::string& path, std::string& body) const {
    if (const auto it = m_files.find(path); it != m_files.end()) {
        body = it->second;
        return true;
    }
    for (const auto& [prefix, folder] : m_folders) {
        // The prefix must end at a slash with something after it: "/b" matches "/b/x", but not
        // "/bcd" or "/b/".
        if (path.size() <= prefix.size() + 1 || path.compare(0, prefix.size(), prefix) != 0 || path[prefix.size()] != '/') {
            continue;
        }
        // Resolves ".." and symbolic links first, so the check below judges where the file really
        // is.
        const auto file = std::filesystem::weakly_canonical(folder / path.substr(prefix.size() + 1));
        // Only files inside the mounted folder.
        const auto relative = file.lexically_relative(folder);
        if (relative.empty() || *relative.begin() == "..") continue;
        std::ifstream in(file, std::ios::binary);
        // Opening a directory as a stream can succeed, so it is ruled out separately; the search
        // then goes on to the next folder.
        if (!in || std::filesystem::is_directory(file)) continue;
        std::ostringstream data;
        data << in.rdbuf();
        body = data.str();
        return true;
    }
    return false;
}

ResourceServer::Answer ResourceServer::Handle(const std::string& path, const std::string& target) {
    std::unique_lock lock(m_mutex);
    // Logged and counted before any fault acts, so a delayed or held request already shows in the
    // counts.
    m_log.push_back(target);
    ++m_counts[path];
    std::vector<Fault> faults;
    if (auto it = m_faults.find(path); it != m_faults.end() && !it->second.empty()) {
        // Copied out of the queue, because the waits below release the lock and the map may change
        // meanwhile.
        faults.push_back(it->second.front());
        it->second.erase(it->second.begin());
    }
    Answer answer;
    for (const auto& fault : faults) {
        switch (fault.kind) {
            case FaultKind::Status:
                answer.status = fault.status;
                answer.body = "injected error";
                return answer;
            case FaultKind::Delay:
                // Sleeping without the lock lets other requests and the test's own calls go on.
                lock.unlock();
                std::this_thread::sleep_for(fault.delay);
                lock.lock();
                break;
            case FaultKind::Hold: {
                ++m_held;
                const int generation = m_releaseGeneration;
                m_released.wait(lock, [&] { return m_stopping || m_releaseGeneration != generation; });
                --m_held;
                break;
            }
            case FaultKind::Drop:
                // Only marks the answer; the body is still looked up, since half of it has to be
                // sent.
                answer.drop = true;
                break;
        }
    }
    // The lookup comes after any wait, so a file put or removed while the request was held decides
    // its answer.
    if (FindBody(path, answer.body)) {
        answer.status = 200;
    } else {
        answer.status = 404;
        answer.body = "not found";
        // A missing file gets a complete 404, even when a drop was queued for it.
        answer.drop = false;
    }
    return answer;
}

}  // namespace Varko::Testing
