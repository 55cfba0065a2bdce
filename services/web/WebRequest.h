#pragma once
// One typed web method of the environment API: a method name, a verb, a request record sent as
// JSON and a reply record parsed from the JSON envelope {method, status, payload, failure}.

#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "services/web/ResultCodes.h"
#include "services/web/WebRecords.h"

namespace Varko::Services {

/// What every web method shares, whatever its records: sending, logging, the envelope.
class WebRequestBase {
public:
    virtual ~WebRequestBase() = default;

    /// The base address, the method name, and POST (true) or GET (false).
    const std::string Url;
    const std::string Method;
    const bool UsePost;

    /// Methods whose request carries a social token, an auth code or the device id. They always
    /// go as POST, so that nothing secret travels in an address (proxies and servers log those).
    [[nodiscard]] static bool IsSecretRequestMethod(std::string_view method);
    /// Methods whose reply carries a game-server log-in token; their bodies are never logged.
    [[nodiscard]] static bool IsSecretReplyMethod(std::string_view method);

    /// The address a GET of `payload` goes to: Url + "?method=" + name [+ "&payload=" + escaped].
    [[nodiscard]] std::string GetAddress(const std::optional<std::string>& payload) const;

protected:
    struct DummyTag {};
    WebRequestBase(std::string url, std::string method, bool usePost);
    WebRequestBase(DummyTag, std::string method);

    /// Sends `payload` (none: no payload) and hands the transport's result to `completion`
    /// (empty: send and forget). The request line names the method and the payload's length.
    void Send(const std::optional<std::string>& payload, Engine::HttpCallback completion) const;

    /// The envelope's status, failure and payload object of a transport result; a transport
    /// failure or a body that is no envelope gives "E_ERROR" with the reason and no payload.
    struct Envelope {
        std::string status;
        std::string failure;
        bool parsed = false;
        Engine::Json::Value payload;
    };
    [[nodiscard]] static Envelope ReadEnvelope(const std::string& method, Engine::HttpResult&& result);

    /// Runs a caller's callback; a failure escaping it is logged, and the callback is not called
    /// again (it may have done half its work already).
    static void InvokeCallback(const std::string& method, const std::function<void()>& call);
    /// The warning of `Do` for a status other than "E_OK".
    static void LogDoWarning(const std::string& method, const std::string& status, const std::string& failure);
};

/// A request record that a method of request type `TRequest` accepts: the type itself or a
/// record derived from it (the attribution method takes any of its three requests).
template <typename R, typename TRequest>
concept RequestFor = std::same_as<R, TRequest> || std::derived_from<R, TRequest>;

/// A web method with request record `TRequest` and reply record `TReply`. Immutable; one object
/// serves any number of calls, and calls in flight complete even after it is gone.
///
/// Every completion runs on the main thread in a later frame (a dummy's at once), exactly once.
template <typename TRequest, typename TReply>
class WebRequest : public WebRequestBase {
public:
    /// (status, reply or null, failure text). The reply lives for the call only.
    using PerformCallback = std::function<void(const std::string&, const TReply*, const std::string&)>;
    using ReplyCallback = std::function<void(const TReply*)>;
    using ReplyStatusCallback = std::function<void(const TReply*, const std::string&)>;

    WebRequest(std::string url, std::string method, bool usePost)
        : WebRequestBase(std::move(url), std::move(method), usePost) {}

    [[nodiscard]] virtual bool IsDefined() const { return true; }

    /// Sends `request` (null or `NoParameters`: no payload); the callback may be empty.
    template <RequestFor<TRequest> R>
    void Perform(const R* request, PerformCallback callback) const {
        PerformPayload(ToPayload(request), std::move(callback));
    }
    void Perform(std::nullptr_t, PerformCallback callback) const { PerformPayload(std::nullopt, std::move(callback)); }
    void Perform(const NoParameters&, PerformCallback callback) const {
        PerformPayload(std::nullopt, std::move(callback));
    }

    /// The reply on "E_OK", else null after the warning "[WebRequest] [Do] [method] status".
    /// An empty callback sends and forgets.
    template <RequestFor<TRequest> R>
    void Do(const R* request, ReplyCallback callback = {}) const {
        DoPayload(ToPayload(request), std::move(callback));
    }
    template <RequestFor<TRequest> R>
    void Do(const R& request, ReplyCallback callback = {}) const {
        DoPayload(ToPayload(&request), std::move(callback));
    }
    void Do(std::nullptr_t, ReplyCallback callback = {}) const { DoPayload(std::nullopt, std::move(callback)); }
    void Do(const NoParameters&, ReplyCallback callback = {}) const { DoPayload(std::nullopt, std::move(callback)); }

    /// As `Do`, also passing the status.
    template <RequestFor<TRequest> R>
    void Do(const R* request, ReplyStatusCallback callback) const {
        DoPayload(ToPayload(request), std::move(callback));
    }
    template <RequestFor<TRequest> R>
    void Do(const R& request, ReplyStatusCallback callback) const {
        DoPayload(ToPayload(&request), std::move(callback));
    }
    void Do(std::nullptr_t, ReplyStatusCallback callback) const { DoPayload(std::nullopt, std::move(callback)); }
    void Do(const NoParameters&, ReplyStatusCallback callback) const {
        DoPayload(std::nullopt, std::move(callback));
    }

protected:
    explicit WebRequest(DummyTag tag, std::string method) : WebRequestBase(tag, std::move(method)) {}

    /// Sends the payload text (none: no payload); a dummy overrides it.
    virtual void PerformPayload(const std::optional<std::string>& payload, PerformCallback callback) const {
        if (!callback) {
            Send(payload, {});
            return;
        }
        Send(payload, [method = Method, callback = std::move(callback)](Engine::HttpResult&& result) {
            Envelope envelope = ReadEnvelope(method, std::move(result));
            std::optional<TReply> reply;
            if (envelope.parsed) {
                reply.emplace();
                // A payload that is absent (or not an object) leaves an empty record.
                if (envelope.payload.is_object()) ReadJson(envelope.payload, *reply);
            }
            InvokeCallback(method, [&] { callback(envelope.status, reply ? &*reply : nullptr, envelope.failure); });
        });
    }

private:
    template <typename R>
    static std::optional<std::string> ToPayload(const R* request) {
        if (!request) return std::nullopt;
        if constexpr (std::is_same_v<R, NoParameters>) {
            return std::nullopt;
        } else {
            return Engine::Json::ToText(*request);
        }
    }

    template <typename Callback>
    void DoPayload(const std::optional<std::string>& payload, Callback callback) const {
        if (!callback) return PerformPayload(payload, {});
        PerformPayload(payload, [method = Method, callback = std::move(callback)](
                                    const std::string& status, const TReply* reply, const std::string& failure) {
            if (status != ResultCodes::E_OK) {
                LogDoWarning(method, status, failure);
                reply = nullptr;
            }
            if constexpr (std::is_same_v<Callback, ReplyCallback>) {
                callback(reply);
            } else {
                callback(reply, status);
            }
        });
    }
};

/// The stand-in for a method the log-in reply did not enable: sends nothing and answers
/// "E_ERROR" at once.
template <typename TRequest, typename TReply>
class WebRequestDummy final : public WebRequest<TRequest, TReply> {
public:
    using typename WebRequest<TRequest, TReply>::PerformCallback;

    explicit WebRequestDummy(std::string method)
        : WebRequest<TRequest, TReply>(WebRequestBase::DummyTag{}, std::move(method)) {}

    [[nodiscard]] bool IsDefined() const override { return false; }

protected:
    void PerformPayload(const std::optional<std::string>&, PerformCallback callback) const override {
        if (!callback) return;
        const std::string failure = "Method " + this->Method + " not implemented or API not initialized";
        WebRequestBase::InvokeCallback(this->Method, [&] { callback(ResultCodes::E_ERROR, nullptr, failure); });
    }
};

}  // namespace Varko::Services
