/*
 * Sends a web method over HTTP and turns the transport's result into an envelope of status,
 * failure and payload. The typed templates serialise the request and hand the text to Send, which
 * picks a form POST or a GET by UsePost. The result comes back through the completion to
 * ReadEnvelope, and the caller's callback then runs inside InvokeCallback. These reply helpers are
 * static and take the method name, so a completion needs no live request object.
 */
#include "services/web/WebRequest.h"

#include "engine/Log.h"

namespace Varko::Services {

// Url and Method are declared before UsePost, so they are initialised first and the check can read
// the member Method; the parameter has been moved from by then. A secret method overrides the
// caller's choice: loginDeviceId with usePost false still goes as POST.
WebRequestBase::WebRequestBase(std::string url, std::string method, bool usePost)
    : Url(std::move(url)), Method(std::move(method)), UsePost(usePost || IsSecretRequestMethod(Method)) {}

WebRequestBase::WebRequestBase(DummyTag, std::string method) : Url(), Method(std::move(method)), UsePost(false) {}

bool WebRequestBase::IsSecretRequestMethod(std::string_view method) {
    return method == "loginDeviceId" || method == "loginSocialConnect" || method == "remapCreateTransaction";
}

bool WebRequestBase::IsSecretReplyMethod(std::string_view method) {
    return method == "loginDeviceId" || method == "loginSocialConnect" || method == "remapCreateTransaction";
}

// The name and the payload are escaped because a raw '&' or '=' in them would split the query. No
// payload leaves the parameter out, while an empty string still adds it.
std::string WebRequestBase::GetAddress(const std::optional<std::string>& payload) const {
    std::string address = Url + "?method=" + Engine::EscapeURL(Method);
    if (payload) address += "&payload=" + Engine::EscapeURL(*payload);
    return address;
}

void WebRequestBase::Send(const std::optional<std::string>& payload, Engine::HttpCallback completion) const {
    // The payload may hold a token, an auth code, a receipt or the device id: the request line
    // names only its length.
    const std::string size = payload ? std::to_string(payload->size()) + " bytes" : std::string("no payload");
    Engine::HttpRequest request;
    if (UsePost) {
        Engine::HttpFields fields{{"method", Method}};
        if (payload) fields.emplace_back("payload", *payload);
        Engine::Log::Info("[WebRequest] [PerformPost] Perform method POST " + Method + ", Url='" + Url + "'\n" + size);
        request = Engine::HttpRequest::PostForm(Url, fields);
    } else {
        Engine::Log::Info("[WebRequest] [PerformGet] Perform method GET " + Method + "(" + size + ").\n Url='" + Url +
                          "?method=" + Method + "'");
        request = Engine::HttpRequest::Get(GetAddress(payload));
    }
    Engine::Http::Send(std::move(request), std::move(completion));
}

WebRequestBase::Envelope WebRequestBase::ReadEnvelope(const std::string& method, Engine::HttpResult&& result) {
    Envelope envelope;
    if (!result.Ok()) {
        envelope.status = ResultCodes::E_ERROR;
        envelope.failure = result.errorText.empty() ? std::string(Engine::ToString(result.error)) : result.errorText;
        return envelope;
    }
    if (IsSecretReplyMethod(method)) {
        Engine::Log::Info("[WebRequest] [WebResponseParser] Response=" + std::to_string(result.body.size()) + " bytes");
    } else {
        Engine::Log::Info("[WebRequest] [WebResponseParser] Response='" + result.body + "'");
    }
    try {
        Engine::Json::Value value = Engine::Json::Parse(result.body);
        if (!value.is_object()) throw Engine::JsonParseException("the reply is not a JSON object");
        Engine::Json::Read(value, "status", envelope.status);
        Engine::Json::Read(value, "failure", envelope.failure);
        if (const auto it = value.find("payload"); it != value.end()) envelope.payload = std::move(*it);
        // Set last, after the steps that can throw, because PerformPayload builds a reply record
        // only when this is true.
        envelope.parsed = true;
    } catch (const std::exception& e) {
        // The status or failure may already be filled in when a later step throws; a fresh
        // envelope drops such half-read values.
        envelope = Envelope{};
        envelope.status = ResultCodes::E_ERROR;
        envelope.failure = e.what();
    }
    return envelope;
}

// An exception from the callback stops here instead of unwinding into the code that ran the
// completion. A thrown value that is no std::exception has no text to log, so the method's name is
// logged instead.
void WebRequestBase::InvokeCallback(const std::string& method, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error("[WebRequest] [WebResponseParser] " + std::string(e.what()));
    } catch (...) {
        Engine::Log::Error("[WebRequest] [WebResponseParser] unknown failure in the callback of " + method);
    }
}

void WebRequestBase::LogDoWarning(const std::string& method, const std::string& status, const std::string& failure) {
    std::string line = "[WebRequest] [Do] [" + method + "] " + status;
    if (!failure.empty()) line += ", msg: " + failure;
    Engine::Log::Warning(line);
}

}  // namespace Varko::Services
