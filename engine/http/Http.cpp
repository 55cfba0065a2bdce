/*
 * Runs HTTP GET and POST requests over one libcurl multi handle without blocking, and hands each
 * result to a callback. Send checks a request and queues it as a Transfer. Collect then drives the
 * sockets and turns ended transfers into Done entries, called either from Poll, which goes on to
 * run the callbacks, or from Advance, which leaves them for the next Poll. A refused request takes
 * the same path, so its error also arrives by callback and not from Send. The queue is shared by
 * the whole process and has no lock, so calls must come from one thread.
 */
#include "engine/http/Http.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <map>
#include <memory>

#include <curl/curl.h>

#include "engine/Log.h"

namespace Engine {
namespace {

// A long because curl_easy_setopt is variadic and reads this option as a long; an int could be
// misread there. One redirect more than this ends the transfer with an error that Classify maps to
// ProtocolError.
constexpr long kMaxRedirects = 10;

/// One request in flight. Owned by the queue through a unique_ptr, so curl's pointers to it and
/// to its buffers stay valid for the whole transfer.
struct Transfer {
    HttpRequestId id = 0;
    HttpCallback callback;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Curl reads the POST body from here while sending and makes no copy, so it must not change
    // until the transfer ends.
    std::string requestBody;
    std::string responseBody;
    std::size_t maxBodyBytes = kMaxHttpResponseBytes;
    bool tooLarge = false;
    // Set for a request refused before it reached curl; delivered at the next Poll.
    HttpErrorKind earlyError = HttpErrorKind::None;
    std::string earlyErrorText;
    // Starts zeroed: a first byte of 0 tells Finish that curl wrote no detail.
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};

    // Curl requires the handle to be out of the multi handle before this runs; Collect and
    // AbortAll see to that. The header list goes last because the easy handle still refers to it.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

/// A finished request waiting for its callback.
struct Done {
    std::unique_ptr<Transfer> transfer;
    HttpResult result;
};

// A request sits in `transfers` until Collect ends it, then in `finished` if Advance collected it.
// Ids rise with each Send, so walking the map visits requests in the order they were sent.
struct Queue {
    CURLM* multi = nullptr;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    // Finished by `Advance`, delivered by the next `Poll`.
    std::vector<Done> finished;
    HttpRequestId lastId = 0;
    // Set while Collect works on the queue; Poll and Advance return at once when they find it set.
    bool polling = false;

    Queue() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
};

// The first call builds the queue, which also initialises curl before any handle is made.
Queue& GetQueue() {
    // Never destroyed: callbacks of requests still in flight at exit must not run during static
    // teardown, and the process's sockets close with it anyway.
    static Queue* queue = new Queue();
    return *queue;
}

// Curl's write callback, run inside curl_multi_perform with decoded bytes. A body of exactly the
// limit passes: with a limit of 100 and 90 held, 10 more bytes are kept, while 11 set tooLarge and
// end the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->responseBody.size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl end the transfer with a write error
    }
    transfer->responseBody.append(data, bytes);
    return bytes;
}

// Checks a header name: printable ASCII without spaces or the listed separators. "X-Id" passes; "X
// Id" and "X:Id" do not. A colon would end the name early, and a line break would start another
// header.
bool IsToken(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 32 && u < 127 && c != ':' && c != '(' && c != ')' && c != ',' && c != ';' && c != '"';
    });
}

bool IsHeaderValue(std::string_view value) {
    // No line breaks or NULs: a value must not be able to start a header of its own.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Compares names without regard to case, as HTTP does. Sizes are compared first so std::equal
// cannot run past the shorter name, and the casts matter because std::tolower is undefined for
// negative char values.
bool HasHeader(const HttpFields& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& header) {
        return header.first.size() == name.size() &&
               std::equal(name.begin(), name.end(), header.first.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                      std::tolower(static_cast<unsigned char>(b)); });
    });
}

std::string SizeText(std::size_t limit) {
    return "response body exceeds " + std::to_string(limit) + " bytes";
}

// Sorts curl's codes into failures to reach or talk to the server, timeouts, and the rest. Too
// many redirects or a malformed URL, for instance, fall to the default.
HttpErrorKind Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpErrorKind::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpErrorKind::Timeout;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return HttpErrorKind::ConnectionError;
        default: return HttpErrorKind::ProtocolError;
    }
}

// Hands the request to curl; on failure records an early error instead.
void Start(Queue& queue, Transfer& transfer, const HttpRequest& request) {
    auto refuse = [&](std::string text) {
        transfer.earlyError = HttpErrorKind::ProtocolError;
        transfer.earlyErrorText = std::move(text);
    };
    // Headers are checked before a handle exists, so a request refused here leaves `easy` null;
    // Progress and AbortAll allow for that.
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name) || !IsHeaderValue(value)) return refuse("invalid header \"" + name + "\"");
    }
    if (!IsHeaderValue(request.contentType)) return refuse("invalid content type");

    transfer.easy = curl_easy_init();
    if (!transfer.easy) return refuse("cannot create transfer");
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Lets Collect get from a finished curl handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
    // Keeps curl from using signals for its timeouts, which could disturb other threads of the
    // process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Limits both the first URL and redirect targets to HTTP, so a server cannot redirect the
    // request to another scheme such as file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding curl can decode
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // A declared length over the limit fails before the body is read; the write callback
    // catches bodies without one (and decoded bodies larger than their encoding).
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBodyBytes));
    // Zero or a negative value sets no limit on the whole transfer. The upper clamp, 24 hours,
    // keeps the value within a 32-bit long. The lower one matters because curl takes 0 as no
    // timeout: 0.0004 s is 0.4 ms, which truncates to 0 and is raised to 1.
    if (request.timeoutSeconds > 0) {
        const double ms = std::min(request.timeoutSeconds * 1000.0, 86400000.0);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(ms)));
    }

    for (const auto& [name, value] : request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }
    if (request.verb == HttpVerb::Post) {
        // The request dies when Send returns, so the body is copied into the Transfer before curl
        // is given a pointer to it.
        transfer.requestBody = request.body;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // With the size given, curl does not measure the body with strlen, so a body holding NUL
        // bytes is sent whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.requestBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody.c_str());
        // A Content-Type among the caller's own headers wins over contentType, so the request does
        // not carry two.
        if (!request.contentType.empty() && !HasHeader(request.headers, "Content-Type")) {
            transfer.headers =
                curl_slist_append(transfer.headers, ("Content-Type: " + request.contentType).c_str());
        }
        // No "Expect: 100-continue" round trip for larger bodies.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // Curl keeps this pointer and does not copy the list, so the list is set once complete and
    // lives as long as the Transfer.
    if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

    // Adding the handle sends nothing yet; the transfer moves when Collect calls
    // curl_multi_perform. On failure the handle exists but is not in the multi handle, and Collect
    // delivers the early error.
    const CURLMcode rc = curl_multi_add_handle(queue.multi, easy);
    if (rc != CURLM_OK) refuse(curl_multi_strerror(rc));
}

// Builds the result and moves the body or early error text out of the transfer, so it is called
// once per transfer.
HttpResult Finish(Transfer& transfer, CURLcode code) {
    HttpResult result;
    // Must come before curl is asked for anything, as `easy` may be null here; `code` is ignored.
    if (transfer.earlyError != HttpErrorKind::None) {
        result.error = transfer.earlyError;
        result.errorText = std::move(transfer.earlyErrorText);
        return result;
    }
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.statusCode);
    if (code == CURLE_OK) {
        result.body = std::move(transfer.responseBody);
        // An error status still counts as a completed exchange, so the body is kept: a 404 gives
        // HttpStatus, "HTTP error 404" and the server's page.
        if (result.statusCode >= 400) {
            result.error = HttpErrorKind::HttpStatus;
            result.errorText = "HTTP error " + std::to_string(result.statusCode);
        }
        return result;
    }
    // Checked before Classify because a stop by OnBody reaches here as a plain write error, whose
    // text would not mention the size limit.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = HttpErrorKind::ProtocolError;
        result.errorText = SizeText(transfer.maxBodyBytes);
        return result;
    }
    result.error = Classify(code);
    result.errorText = transfer.errorBuffer[0] != 0 ? std::string(transfer.errorBuffer.data())
                                                    : std::string(curl_easy_strerror(code));
    return result;
}

// An exception from a callback is logged and goes no further, so the callers' loops still reach
// the remaining requests. With no callback the result is dropped.
void Deliver(Transfer& transfer, HttpResult&& result) {
    if (!transfer.callback) return;
    try {
        transfer.callback(std::move(result));
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

std::string_view ToString(HttpErrorKind kind) {
    switch (kind) {
        case HttpErrorKind::None: return "None";
        case HttpErrorKind::ConnectionError: return "ConnectionError";
        case HttpErrorKind::Timeout: return "Timeout";
        case HttpErrorKind::ProtocolError: return "ProtocolError";
        case HttpErrorKind::HttpStatus: return "HttpStatus";
        case HttpErrorKind::Aborted: return "Aborted";
    }
    return "Unknown";
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

// The content type set here becomes a header in Start, unless the caller adds a Content-Type
// header first.
HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    HttpRequest request;
    request.verb = HttpVerb::Post;
    request.url = std::move(url);
    request.body = EncodeForm(fields);
    request.contentType = "application/x-www-form-urlencoded";
    return request;
}

// Works byte by byte, so a UTF-8 character of two bytes gives two escapes. A space becomes '+', as
// in form encoding, so the output suits query and form fields.
std::string EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first, then low: '/' is 0x2F, giving 2 and 15, so "%2F".
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// Joins the fields in their given order, repeated names included: a = "1 2" and b = "x&y" give
// "a=1+2&b=x%26y". Escaping the parts keeps an '&' or '=' inside a value from splitting the field.
std::string EncodeForm(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += EscapeURL(name);
        out += '=';
        out += EscapeURL(value);
    }
    return out;
}

// Returns before the callback can run, even for a refused request, so the caller can store the id
// first. Ids start at 1.
HttpRequestId Http::Send(HttpRequest request, HttpCallback callback) {
    Queue& queue = GetQueue();
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++queue.lastId;
    transfer->callback = std::move(callback);
    // A caller can lower the size limit but not raise it above kMaxHttpResponseBytes.
    transfer->maxBodyBytes = std::min(request.maxBodyBytes, kMaxHttpResponseBytes);
    if (!queue.multi) {
        transfer->earlyError = HttpErrorKind::ProtocolError;
        transfer->earlyErrorText = "HTTP layer unavailable";
    } else {
        Start(queue, *transfer, request);
    }
    const HttpRequestId id = transfer->id;
    // Moving the unique_ptr leaves the Transfer at its address, so the pointers Start gave to curl
    // still hold.
    queue.transfers.emplace(id, std::move(transfer));
    return id;
}

namespace {

// Rounds of curl_multi_perform in one call at most, so one call never holds the frame long.
constexpr int kMaxPerformRounds = 16;

// Moves requests refused up front, then every transfer curl reports done, to `done`.
void Collect(Queue& queue, std::vector<Done>& done) {
    // Requests refused up front complete first, in the order they were sent.
    for (auto it = queue.transfers.begin(); it != queue.transfers.end();) {
        if (it->second->earlyError != HttpErrorKind::None) {
            // Finish runs before the transfer is moved into Done, since it reads through the map's
            // pointer.
            HttpResult result = Finish(*it->second, CURLE_OK);
            done.push_back(Done{std::move(it->second), std::move(result)});
            it = queue.transfers.erase(it);
        } else {
            ++it;
        }
    }
    // Without a multi handle every request was refused in Send, so the loop above has already
    // taken them.
    if (!queue.multi) return;
    for (int round = 0; round < kMaxPerformRounds; ++round) {
        int running = 0;
        curl_multi_perform(queue.multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(queue.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
            // Copied before the handle is removed, because removing it invalidates the message.
            const CURLcode code = message->data.result;
            // Takes the handle out of the multi handle while it still exists; the Transfer now
            // passes to `done`, whose owner will destroy it.
            curl_multi_remove_handle(queue.multi, message->easy_handle);
            const auto it = raw ? queue.transfers.find(raw->id) : queue.transfers.end();
            if (it == queue.transfers.end()) continue;
            HttpResult result = Finish(*it->second, code);
            done.push_back(Done{std::move(it->second), std::move(result)});
            queue.transfers.erase(it);
        }
        if (running == 0) break;
        // Another round only while a socket is ready now (a connect that completed, an answer
        // that arrived): never waits.
        int ready = 0;
        // The zero timeout makes this a check without waiting.
        if (curl_multi_wait(queue.multi, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
    }
}

}  // namespace

void Http::Poll() {
    Queue& queue = GetQueue();
    if (queue.polling || (queue.transfers.empty() && queue.finished.empty())) return;
    queue.polling = true;
    // Results that Advance collected earlier come first; Collect appends the new ones behind them.
    std::vector<Done> done = std::move(queue.finished);
    queue.finished.clear();
    Collect(queue, done);
    // From here the collected requests belong to `done` and no longer to the queue. A callback
    // that calls AbortAll does not affect those still waiting in `done`: they get their own
    // results.
    queue.polling = false;
    // Callbacks run last, so one that sends, polls or aborts sees a consistent queue.
    for (auto& entry : done) Deliver(*entry.transfer, std::move(entry.result));
}

void Http::Advance() {
    Queue& queue = GetQueue();
    // Entries in `finished` alone give no work here, since delivering them is left to Poll.
    if (queue.polling || queue.transfers.empty()) return;
    queue.polling = true;
    Collect(queue, queue.finished);
    queue.polling = false;
}

// True until Poll or AbortAll takes the request out for delivery, so inside its own callback a
// request no longer counts as in flight.
bool Http::IsInFlight(HttpRequestId id) {
    const Queue& queue = GetQueue();
    if (queue.transfers.count(id) != 0) return true;
    return std::any_of(queue.finished.begin(), queue.finished.end(),
                       [id](const Done& entry) { return entry.transfer->id == id; });
}

float Http::Progress(HttpRequestId id) {
    Queue& queue = GetQueue();
    const auto it = queue.transfers.find(id);
    // An id not among the running transfers reads as complete, whether it has finished, was
    // aborted or was never issued.
    if (it == queue.transfers.end()) return 1.0f;
    CURL* easy = it->second->easy;
    if (!easy) return 0.0f;
    // Both counts are of the bytes on the wire, before any content decoding.
    curl_off_t expected = -1;
    curl_off_t received = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    // Curl reports -1 when the server gave no length, so such a download stays at 0 until it ends.
    // With a length, 250 of 1000 bytes gives 0.25.
    if (expected <= 0) return 0.0f;
    return static_cast<float>(std::min(1.0, static_cast<double>(received) / static_cast<double>(expected)));
}

// Collect moves a request from one container to the other, so none is counted twice.
std::size_t Http::InFlightCount() { return GetQueue().transfers.size() + GetQueue().finished.size(); }

void Http::AbortAll() {
    Queue& queue = GetQueue();
    // The map is emptied before callbacks run, so a request sent from one of them joins the fresh
    // queue and is not aborted.
    auto transfers = std::move(queue.transfers);
    queue.transfers.clear();
    for (auto& [id, transfer] : transfers) {
        // Must happen before the local map is destroyed, as that cleans up the easy handles.
        if (transfer->easy && queue.multi) curl_multi_remove_handle(queue.multi, transfer->easy);
    }
    // Finished but not delivered yet: still in flight for their callers.
    for (auto& entry : queue.finished) transfers.emplace(entry.transfer->id, std::move(entry.transfer));
    queue.finished.clear();
    for (auto& [id, transfer] : transfers) {
        HttpResult result;
        result.error = HttpErrorKind::Aborted;
        result.errorText = "request aborted";
        Deliver(*transfer, std::move(result));
    }
}

}  // namespace Engine
