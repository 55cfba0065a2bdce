/*
 * Answers scripted web requests over HTTP and records them for the test to inspect. A request on
 * "/select" or "/call" enters Handle, which decodes its fields, records the call, takes a reply
 * from NextReply and turns it into an HTTP response. Test threads and HTTP handlers share the
 * queues, defaults, environment, call record and hold counters, all under m_mutex. A held reply
 * sleeps on m_released until Release or the destructor wakes it. Script a reply before sending the
 * request it is meant for, because the choice is made on arrival.
 */
#include "peers/web/LoopbackWebBackend.h"

#include <random>

namespace Varko::Testing {
namespace {

// Returns 0 to 15, or -1 for a character that is no hex digit, which the caller tests before doing
// arithmetic. 'b' gives 1 + 10 = 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: '+' becomes a space and "%4A" becomes 4 * 16 + 10 = 74, the letter J. A
// '%' without two hex digits after it is kept as it stands, so "100%" comes through unchanged.
std::string DecodeFormValue(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() + 0 && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            // Skips the two digits just used; the loop's own step passes the '%'.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits on '&' and '=' before decoding, so an escaped separator stays inside its value:
// "payload=a%26b" gives "a&b". Only the first '=' of a pair divides it, and a pair without one
// becomes a key with an empty value.
std::map<std::string, std::string> DecodeForm(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        // The last pair has no '&' after it and runs to the end. For "a=1&b=2" (7 characters) the
        // pairs end at 3 and 7; start then becomes 8 and the loop stops.
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            // emplace leaves an existing key alone, so the first of two equal field names wins.
            fields.emplace(DecodeFormValue(pair.substr(0, equals)),
                           equals == std::string::npos ? std::string() : DecodeFormValue(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

// Takes the low four bits of each random value as an index into the 16 digits, one character per
// draw.
std::string RandomHex(std::size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string text;
    while (text.size() < digits) text += kHex[source() & 0xF];
    return text;
}

/// The invitation's picture that the log-in's environment names ("/pages/invite.png"): a 2 by 2
/// RGBA PNG of one colour, enough for a client to download, decode and show.
constexpr unsigned char kInvitePng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d,
    0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xd0, 0xeb, 0x0e, 0xff,
    0x0f, 0xc2, 0x0c, 0x30, 0x06, 0x00, 0x45, 0xb0, 0x08, 0x3d, 0x69, 0xec, 0x78, 0x7c, 0x00, 0x00,
    0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Names the methods that get the log-in payload when nothing is scripted for them.
bool IsLoginMethod(const std::string& method) { return method == "loginDeviceId" || method == "loginSocialConnect"; }

}  // namespace

WebReply WebReply::Ok(nlohmann::ordered_json payload) {
    WebReply reply;
    reply.payload = std::move(payload);
    return reply;
}

WebReply WebReply::Status(std::string status, std::string failure) {
    WebReply reply;
    reply.status = std::move(status);
    reply.failure = std::move(failure);
    return reply;
}

WebReply WebReply::Malformed(std::string body) {
    WebReply reply;
    reply.kind = Kind::RawBody;
    reply.body = std::move(body);
    return reply;
}

WebReply WebReply::HttpStatus(int code) {
    WebReply reply;
    reply.kind = Kind::HttpError;
    reply.httpStatus = code;
    return reply;
}

WebReply WebReply::Dropped() {
    WebReply reply;
    reply.kind = Kind::Drop;
    return reply;
}

// Works on a copy, so it chains onto a factory, as in WebReply::Ok(x).Held(), and leaves the
// original reply unheld.
WebReply WebReply::Held() const {
    WebReply reply = *this;
    reply.hold = true;
    return reply;
}

// Parses with exceptions turned off: text that is not JSON gives nlohmann's discarded value, which
// is_discarded() detects, while an absent payload gives null.
nlohmann::ordered_json WebCall::PayloadJson() const {
    if (!payload) return nullptr;
    return nlohmann::ordered_json::parse(*payload, nullptr, false);
}

LoopbackWebBackend::LoopbackWebBackend(int port) : m_http(port) {
    m_environment.token = "gs-" + RandomHex(32);
    m_http.Server().Get("/select", [this](const httplib::Request& q, httplib::Response& r) { Handle(q, r, "/select"); });
    m_http.Server().Post("/select", [this](const httplib::Request& q, httplib::Response& r) { Handle(q, r, "/select"); });
    m_http.Server().Get("/call", [this](const httplib::Request& q, httplib::Response& r) { Handle(q, r, "/call"); });
    m_http.Server().Post("/call", [this](const httplib::Request& q, httplib::Response& r) { Handle(q, r, "/call"); });
    // Of the pages the environment links, only the invitation's picture is fetched by the client.
    m_http.Server().Get("/pages/invite.png", [this](const httplib::Request& q, httplib::Response& r) {
        {
            // The record is shared with the test's thread, so the lock covers the push only; the
            // picture is constant and is sent without it. These calls carry an empty method.
            std::lock_guard lock(m_mutex);
            m_calls.push_back(WebCall{"/pages/invite.png", q.method, q.target, {}, std::nullopt});
        }
        r.set_content(reinterpret_cast<const char*>(kInvitePng), sizeof kInvitePng, "image/png");
    });
}

// Wakes the held handlers before the members are destroyed. m_http goes first, being declared
// last, and joins its handlers; one still asleep on m_released would block that join.
LoopbackWebBackend::~LoopbackWebBackend() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
}

void LoopbackWebBackend::Enqueue(const std::string& method, WebReply reply) {
    std::lock_guard lock(m_mutex);
    m_queues[method].push_back(std::move(reply));
}

void LoopbackWebBackend::SetDefault(const std::string& method, WebReply reply) {
    std::lock_guard lock(m_mutex);
    m_defaults[method] = std::move(reply);
}

void LoopbackWebBackend::SetLoginEnvironment(LoginEnvironment environment) {
    std::lock_guard lock(m_mutex);
    // An empty token means "keep the current one", so a test can replace the other fields without
    // losing the random token made at construction.
    if (environment.token.empty()) environment.token = m_environment.token;
    m_environment = std::move(environment);
}

LoginEnvironment LoopbackWebBackend::Environment() const {
    std::lock_guard lock(m_mutex);
    return m_environment;
}

// Reads the environment from its argument and takes no lock, because NextReply calls it with
// m_mutex already held and a std::mutex cannot be locked twice by one thread.
nlohmann::ordered_json LoopbackWebBackend::LoginPayload(const LoginEnvironment& e) const {
    nlohmann::ordered_json peerInfo = {{"host", e.host}, {"ports", e.ports}, {"token", e.token}};
    nlohmann::ordered_json core = {{"id", e.userId}, {"name", e.userName}, {"avatar", ""}, {"created", 0},
                                   {"peerInfo", peerInfo}};
    nlohmann::ordered_json game = {{"anonymous", true}, {"premium", false}, {"level", e.level},
                                   {"currentLocationId", 0}, {"socialId", ""}, {"personalInfo", ""}};
    const std::string base = m_http.Url("/pages/");
    nlohmann::ordered_json links = {{"appDownload", base + "download"}, {"help", base + "help"},
                                    {"privacy", base + "privacy"},       {"terms", base + "terms"},
                                    {"facebook", base + "community"},    {"appReview", base + "review"},
                                    {"accountdeletion", base + "deletion"}};
    nlohmann::ordered_json env = {
        {"links", links},
        {"invitation", {{"invitationLinkUrl", base + "invite"}, {"imageUrl", base + "invite.png"}}},
        {"news", {{"ids", e.newsIds}}},
        {"location", {{"tier", e.locationTier}, {"country", ""}}},
        {"fbLogPurchase", false},
        {"skipAnalytics", false},
        {"clearBundleCache", false},
        {"disableGyro", false},
        {"externalResourcesBaseUrl", e.externalResourcesBaseUrl},
        {"methods", e.methods}};
    return {{"user", {{"profile", {{"core", core}, {"game", game}}}}},
            {"env", env},
            {"call", CallUrl()},
            {"appDownloadUrl", base + "download"}};
}

std::vector<WebCall> LoopbackWebBackend::Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

void LoopbackWebBackend::ClearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

std::vector<WebCall> LoopbackWebBackend::CallsSince(std::size_t first) const {
    std::lock_guard lock(m_mutex);
    // Guards the iterator arithmetic below, also when ClearCalls has shrunk the record under a
    // poller. With 5 calls recorded, first = 3 returns the last two and first = 5 returns none.
    if (first >= m_calls.size()) return {};
    return {m_calls.begin() + static_cast<std::ptrdiff_t>(first), m_calls.end()};
}

std::size_t LoopbackWebBackend::CallCount(const std::string& method) const {
    std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& call : m_calls) count += call.method == method ? 1 : 0;
    return count;
}

// Lets a test wait until a request is really held before it calls Release; a release made earlier
// does not count for that request.
std::size_t LoopbackWebBackend::HeldCount() const {
    std::lock_guard lock(m_mutex);
    return m_held;
}

void LoopbackWebBackend::Release() {
    {
        std::lock_guard lock(m_mutex);
        // Counting up under the lock means a handler cannot miss the change between testing its
        // condition and falling asleep.
        ++m_releases;
    }
    m_released.notify_all();
}

// The caller must hold m_mutex. A queued reply is used up once; after that the method's default is
// copied out and stays in place for later requests, and the built-in answers come last.
WebReply LoopbackWebBackend::NextReply(const std::string& method) {
    auto& queue = m_queues[method];
    if (!queue.empty()) {
        WebReply reply = std::move(queue.front());
        queue.erase(queue.begin());
        return reply;
    }
    if (const auto it = m_defaults.find(method); it != m_defaults.end()) return it->second;
    if (IsLoginMethod(method)) return WebReply::Ok(LoginPayload(m_environment));
    return WebReply::Ok(nlohmann::ordered_json::object());
}

// A POST is read from its form body alone, a GET from its query. A missing "method" leaves the
// name empty, and the request is recorded and answered under that empty name.
void LoopbackWebBackend::Handle(const httplib::Request& request, httplib::Response& response, const std::string& path) {
    WebCall call;
    call.path = path;
    call.verb = request.method;
    call.target = request.target;
    if (request.method == "POST") {
        const auto fields = DecodeForm(request.body);
        if (const auto it = fields.find("method"); it != fields.end()) call.method = it->second;
        if (const auto it = fields.find("payload"); it != fields.end()) call.payload = it->second;
    } else {
        call.method = request.get_param_value("method");
        if (request.has_param("payload")) call.payload = request.get_param_value("payload");
    }

    WebReply reply;
    {
        std::unique_lock lock(m_mutex);
        // Recorded before any hold, so a test can see the call while its answer is still pending.
        m_calls.push_back(call);
        reply = NextReply(call.method);
        if (reply.hold) {
            ++m_held;
            // Remembers the release count on arrival instead of using a flag, so one Release frees
            // the replies held at that moment and no later ones. A handler that saw 4 wakes at 5;
            // a request arriving afterwards remembers 5 and waits for the next Release.
            const std::uint64_t releases = m_releases;
            // The wait gives up m_mutex while asleep, so other requests and the test's own calls
            // go on.
            m_released.wait(lock, [&] { return m_stopping || m_releases != releases; });
            --m_held;
        }
    }

    // Runs after the lock is gone and uses only local copies, so building a response does not hold
    // up other requests.
    switch (reply.kind) {
        case WebReply::Kind::Envelope: {
            nlohmann::ordered_json envelope = {{"method", call.method}, {"status", reply.status}};
            // Null and an empty object differ here: WebReply::Status sends no "payload" key,
            // whereas the built-in answer sends "payload": {}.
            if (!reply.payload.is_null()) envelope["payload"] = reply.payload;
            if (!reply.failure.empty()) envelope["failure"] = reply.failure;
            response.set_content(envelope.dump(), "application/json");
            break;
        }
        case WebReply::Kind::RawBody:
            response.set_content(reply.body, "application/json");
            break;
        case WebReply::Kind::HttpError:
            response.status = reply.httpStatus;
            response.set_content("{}", "application/json");
            break;
        case WebReply::Kind::Drop:
            // Promise a body and close the connection before any of it is sent.
            response.set_content_provider(
                1024, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            break;
    }
}

}  // namespace Varko::Testing
