#pragma once
// A web back end of our own on loopback: the server-selection endpoint ("/select") and the
// environment methods ("/call") answer from scripted replies, so tests (and a client run on one
// machine) can log on over real HTTP without the game's back end. Of the pages the environment
// links, it serves the invitation's picture ("/pages/invite.png", a small PNG).
//
// Every request is recorded with its verb, method and payload. A reply can be an envelope with
// any status, a malformed body, an HTTP error, a dropped connection, or held back until the test
// releases it (a slow answer, without any timing in the test).

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peers/LoopbackHttpServer.h"

namespace Varko::Testing {

/// One scripted reply.
struct WebReply {
    enum class Kind { Envelope, RawBody, HttpError, Drop };

    Kind kind = Kind::Envelope;
    std::string status = "E_OK";
    /// The envelope's payload; null leaves the key out.
    nlohmann::ordered_json payload;
    /// The envelope's failure text; empty leaves the key out.
    std::string failure;
    /// The whole body of a `RawBody` reply.
    std::string body;
    int httpStatus = 500;
    /// Answer only after `Release` (or when the back end goes away).
    bool hold = false;

    [[nodiscard]] static WebReply Ok(nlohmann::ordered_json payload);
    [[nodiscard]] static WebReply Status(std::string status, std::string failure = {});
    [[nodiscard]] static WebReply Malformed(std::string body);
    [[nodiscard]] static WebReply HttpStatus(int code);
    [[nodiscard]] static WebReply Dropped();
    [[nodiscard]] WebReply Held() const;
};

/// One request as the back end received it.
struct WebCall {
    std::string path;     ///< "/select", "/call" or "/pages/invite.png" (the invitation's picture)
    std::string verb;     ///< "GET" or "POST"
    std::string target;   ///< the request's path and query as sent
    std::string method;   ///< the "method" field
    std::optional<std::string> payload;  ///< the "payload" field, when sent
    /// The payload parsed as JSON (null when absent or not JSON).
    [[nodiscard]] nlohmann::ordered_json PayloadJson() const;
};

/// What the default log-in reply carries.
struct LoginEnvironment {
    std::string host = "127.0.0.1";
    std::vector<std::string> ports{"tcp:7000"};
    /// The game-server log-in token; empty: a fresh random one per back end.
    std::string token;
    std::vector<std::string> methods{"paymentHandleReceipt", "remapCreateTransaction", "remapCompleteTransaction",
                                     "notificationRegisterDevice", "utilRegisterMobileAttribution",
                                     "utilRegisterEvent", "utilSendBackendUserReport", "utilSendWebReport",
                                     "newsGetData", "utilDeleteAccount"};
    std::string externalResourcesBaseUrl;
    std::int64_t userId = 1;
    std::string userName = "Player";
    std::int32_t level = 1;
    std::vector<std::string> newsIds;
    std::string locationTier = "tier1";
};

class LoopbackWebBackend final {
public:
    /// Listens on 127.0.0.1 at `port` (0: any free port).
    explicit LoopbackWebBackend(int port = 0);
    ~LoopbackWebBackend();
    LoopbackWebBackend(const LoopbackWebBackend&) = delete;
    LoopbackWebBackend& operator=(const LoopbackWebBackend&) = delete;

    [[nodiscard]] std::string SelectionUrl() const { return m_http.Url("/select"); }
    [[nodiscard]] std::string CallUrl() const { return m_http.Url("/call"); }

    /// The next request of `method` gets `reply` (replies queue per method, in order).
    void Enqueue(const std::string& method, WebReply reply);
    /// What `method` answers when its queue is empty. Unset: the log-in methods answer the
    /// default log-in reply, every other method "E_OK" with an empty payload.
    void SetDefault(const std::string& method, WebReply reply);

    /// The environment of the default log-in reply.
    void SetLoginEnvironment(LoginEnvironment environment);
    [[nodiscard]] LoginEnvironment Environment() const;
    /// A log-in reply payload for `environment`, its "call" this back end's call address.
    [[nodiscard]] nlohmann::ordered_json LoginPayload(const LoginEnvironment& environment) const;

    [[nodiscard]] std::vector<WebCall> Calls() const;
    /// Forgets the calls recorded so far (a long test that counts only its own memory).
    void ClearCalls();
    /// The calls from the `first`-th on (0-based), so a poller need not copy the whole record.
    [[nodiscard]] std::vector<WebCall> CallsSince(std::size_t first) const;
    [[nodiscard]] std::size_t CallCount(const std::string& method) const;
    [[nodiscard]] std::size_t HeldCount() const;
    /// Lets every held reply answer.
    void Release();

private:
    void Handle(const httplib::Request& request, httplib::Response& response, const std::string& path);
    WebReply NextReply(const std::string& method);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<std::string, std::vector<WebReply>> m_queues;
    std::map<std::string, WebReply> m_defaults;
    LoginEnvironment m_environment;
    std::vector<WebCall> m_calls;
    std::size_t m_held = 0;
    std::uint64_t m_releases = 0;
    bool m_stopping = false;
    LoopbackHttpServer m_http;  // last: stops (and joins its handlers) before the state goes
};

}  // namespace Varko::Testing
