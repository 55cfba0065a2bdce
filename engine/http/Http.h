#pragma once
// HTTP requests over libcurl's multi interface, stepped by `Http::Poll` from the frame loop, so
// every completion runs on the main thread and the engine starts no threads of its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace Engine {

class Player;
template <typename T>
class Task;

/// How a request failed.
enum class HttpErrorKind : int {
    None = 0,             ///< a response arrived with a status below 400
    ConnectionError = 1,  ///< no connection, or it broke (refused, unresolved host, reset, TLS)
    Timeout = 2,          ///< the request's time limit passed first
    ProtocolError = 3,    ///< malformed request or response, over-long body, unsupported scheme
    HttpStatus = 4,       ///< a response with status 400 or above; its body is kept
    Aborted = 5,          ///< `Http::AbortAll` ended the request
};

[[nodiscard]] std::string_view ToString(HttpErrorKind kind);

/// Largest response body any request accepts, in bytes; a longer one is a protocol error.
inline constexpr std::size_t kMaxHttpResponseBytes = 64u * 1024u * 1024u;

/// Outcome of one request.
struct HttpResult {
    long statusCode = 0;  ///< HTTP status of the last response; 0 when none arrived
    std::string body;     ///< the response body (empty after a connection error or timeout)
    HttpErrorKind error = HttpErrorKind::None;
    std::string errorText;  ///< empty on success

    [[nodiscard]] bool Ok() const { return error == HttpErrorKind::None; }
    /// The server answered with an error status.
    [[nodiscard]] bool IsHttpError() const { return error == HttpErrorKind::HttpStatus; }
    /// The request failed without an error status from the server.
    [[nodiscard]] bool IsNetworkError() const {
        return error != HttpErrorKind::None && error != HttpErrorKind::HttpStatus;
    }
};

/// Ordered (name, value) pairs: form fields or headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpVerb : int { Get = 0, Post = 1 };

/// One request. Build it with `Get` or `PostForm`, then add headers or limits.
struct HttpRequest {
    HttpVerb verb = HttpVerb::Get;
    std::string url;  ///< http or https only; redirects are followed (up to 10)
    HttpFields headers;
    std::string body;         ///< POST only
    std::string contentType;  ///< POST only; sent as Content-Type unless a header names one
    /// Time limit of the whole request, in seconds; 0 or less means none.
    double timeoutSeconds = 0;
    /// Longest body accepted; capped at `kMaxHttpResponseBytes`.
    std::size_t maxBodyBytes = kMaxHttpResponseBytes;

    [[nodiscard]] static HttpRequest Get(std::string url);
    /// A POST of `fields` as application/x-www-form-urlencoded.
    [[nodiscard]] static HttpRequest PostForm(std::string url, const HttpFields& fields);
};

/// Escapes `text` (UTF-8) as a URL form value: letters, digits and "-._~" stay, a blank
/// becomes "+", every other byte "%XX".
[[nodiscard]] std::string EscapeURL(std::string_view text);

/// "name=value&..." with both sides escaped by `EscapeURL`.
[[nodiscard]] std::string EncodeForm(const HttpFields& fields);

/// Handle of one request in flight; 0 is never a valid handle.
using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(HttpResult&&)>;

/// The request queue of the process.
///
/// Contract:
/// - `Send` only queues: the callback never runs inside `Send`, even for a request that is
///   invalid from the start; it runs exactly once, inside a later `Poll`, on the calling thread.
/// - `Poll` advances every transfer without blocking and then runs the callbacks of the requests
///   that finished, in completion order. A callback that throws is logged as an exception and
///   the others still run. Requests sent from a callback start at the next `Poll`.
/// - Advancing drives curl until no socket has anything more to give at that moment (bounded
///   rounds), so a connect, the request and an answer already waiting all go in one call.
///   `Advance` does the same without running callbacks: at the end of a frame it sends the
///   frame's new requests, so their answers arrive while the loop sleeps and reach their callers
///   at the start of the next frame.
/// - Main thread only.
class Http final {
public:
    Http() = delete;

    /// Starts `request`; `callback` (may be empty: send and forget) receives its result.
    static HttpRequestId Send(HttpRequest request, HttpCallback callback);
    /// Starts `request`; the task completes with its result (never faults: failures are results).
    /// Include "engine/routines/Task.h" to await it.
    [[nodiscard]] static Task<HttpResult> SendAsync(HttpRequest request);

    /// Advances transfers and delivers finished results. The frame loop calls it every frame.
    static void Poll();
    /// Advances transfers; what finishes is delivered by the next `Poll`.
    static void Advance();

    /// Attaches `Poll` to the player's early-update stage and `Advance` to its end of frame, for
    /// the player's life.
    static void AttachTo(Player& player);

    /// Whether the request has not been delivered yet.
    [[nodiscard]] static bool IsInFlight(HttpRequestId id);
    /// Share of the response body received, 0 to 1 (0 while the length is unknown); 1 for a
    /// request that is no longer in flight.
    [[nodiscard]] static float Progress(HttpRequestId id);
    [[nodiscard]] static std::size_t InFlightCount();

    /// Ends every request in flight; each callback receives `HttpErrorKind::Aborted` at once.
    /// For shutdown and tests.
    static void AbortAll();
};

}  // namespace Engine
