/*
 * Sends typed web requests to a local test back end and checks both the traffic and the callbacks.
 * A WebRequest turns its record into JSON, sends it as GET or POST, and answers during a later
 * frame, so tests step until the callback has run. Perform reports status, reply and failure text,
 * while Do hands over a reply or null and logs a warning for other statuses. Replies can be queued
 * per method. Several tests also search the log, because tokens must not appear there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "services/web/WebRequest.h"
#include "tests/support/web/WebTestFixture.h"

namespace {

using namespace Varko::Services;
using Varko::Testing::WebReply;

// The number of calls is kept beside the values, so a callback that runs twice is noticed even
// when both runs say the same.
struct Outcome {
    int calls = 0;
    std::string status;
    bool hadReply = false;
    std::string failure;
};

class WebRequestTest : public VarkoTest::WebTest {
protected:
    template <typename Req, typename Rep>
    Outcome PerformAndWait(const WebRequest<Req, Rep>& method, const Req* request) {
        Outcome outcome;
        method.Perform(request, [&outcome](const std::string& status, const Rep* reply, const std::string& failure) {
            ++outcome.calls;
            outcome.status = status;
            // Only whether there was a reply is kept, so nothing depends on the pointer after the
            // callback returns.
            outcome.hadReply = reply != nullptr;
            outcome.failure = failure;
        });
        EXPECT_TRUE(StepUntil([&] { return outcome.calls > 0; }));
        Step(1.0 / 30, 3);  // a second call would arrive by now
        return outcome;
    }
};

TEST_F(WebRequestTest, GetWithoutParametersSendsOnlyTheMethod) {
    const WebRequest<EmptyRequest, NoReplyBody> method(backend.CallUrl(), "utilDeleteAccount", false);
    int done = 0;
    // Adds 1 for a record and 100 for null, so the final 2 can only come from two calls that both
    // got a record.
    method.Do(NoParameters::The, [&](const NoReplyBody* reply) { done += reply ? 1 : 100; });
    ASSERT_TRUE(StepUntil([&] { return done > 0; }));
    // A null request must produce the same address as NoParameters::The, without an empty payload
    // parameter.
    method.Do(nullptr, [&](const NoReplyBody* reply) { done += reply ? 1 : 100; });
    ASSERT_TRUE(StepUntil([&] { return done > 1; }));
    EXPECT_EQ(done, 2);
    const auto calls = backend.Calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.verb, "GET");
        EXPECT_EQ(call.target, "/call?method=utilDeleteAccount");
        EXPECT_FALSE(call.payload.has_value());
    }
}

TEST_F(WebRequestTest, PostWithoutParametersHasOnlyTheMethodField) {
    const WebRequest<WebReportRequest, NoReplyBody> method(backend.CallUrl(), "utilSendWebReport", true);
    // The cast is required: a bare nullptr has no pointer type from which the compiler could
    // deduce Req.
    EXPECT_EQ(PerformAndWait(method, static_cast<const WebReportRequest*>(nullptr)).status, "E_OK");
    const auto calls = backend.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].verb, "POST");
    EXPECT_EQ(calls[0].method, "utilSendWebReport");
    EXPECT_FALSE(calls[0].payload.has_value());
}

TEST_F(WebRequestTest, PayloadTravelsAsEscapedJsonInTheAddressOrTheForm) {
    NewsGetDataArgs args;
    // Each text breaks a different shortcut: a space, characters that separate parameters, a
    // letter outside ASCII, and a literal %20 that must not come back as a space.
    args.newsIds = {"a b", "ü&=?", "%20"};
    for (const bool post : {false, true}) {
        const WebRequest<NewsGetDataArgs, NewsGetDataResult> method(backend.CallUrl(), "newsGetData", post);
        EXPECT_EQ(PerformAndWait(method, &args).status, "E_OK");
    }
    const auto calls = backend.Calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        const auto payload = call.PayloadJson();
        // Compares the decoded payload, so GET and POST must carry the same data although they
        // place it differently.
        EXPECT_EQ(payload, nlohmann::ordered_json({{"newsIds", {"a b", "ü&=?", "%20"}}})) << call.verb;
    }
    EXPECT_EQ(calls[0].verb, "GET");
    EXPECT_EQ(calls[1].verb, "POST");
}

TEST_F(WebRequestTest, DerivedRequestRecordsSendTheirOwnFields) {
    const WebRequest<EmptyRequest, NoReplyBody> method(backend.CallUrl(), "utilRegisterMobileAttribution", false);
    // The method is declared for EmptyRequest, which has no such field. The payload must come from
    // the record actually passed, or deeplink would be lost.
    RegisterMobileAttributionRequestQuellon request;
    request.deeplink = "app://open?x=1";
    bool done = false;
    method.Do(request, [&](const NoReplyBody* reply) { done = reply != nullptr; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(backend.Calls().at(0).PayloadJson(), nlohmann::ordered_json({{"deeplink", "app://open?x=1"}}));
}

TEST_F(WebRequestTest, MethodsCarryingSecretsGoAsPostWhateverTheirVerb) {
    for (const char* name : {"loginDeviceId", "loginSocialConnect", "remapCreateTransaction"}) {
        // The last argument asks for GET, and UsePost must be true all the same for these names.
        const WebRequest<RemapFacebookRequest, RemapResponse> method(backend.CallUrl(), name, false);
        EXPECT_TRUE(method.UsePost) << name;
        RemapFacebookRequest request;
        request.socialConnect.facebook.accessToken = "secret-token";
        EXPECT_EQ(PerformAndWait(method, &request).status, "E_OK");
    }
    for (const auto& call : backend.Calls()) {
        EXPECT_EQ(call.verb, "POST") << call.method;
        // The target is the address line, which servers and proxies commonly log. The token may
        // travel in the body only.
        EXPECT_EQ(call.target.find("secret-token"), std::string::npos);
        EXPECT_EQ(call.PayloadJson()["socialConnect"]["facebook"]["accessToken"], "secret-token");
    }
    EXPECT_FALSE(Logged("secret-token"));
}

TEST_F(WebRequestTest, RequestLineNamesTheMethodAndPayloadLengthOnly) {
    const WebRequest<NotificationRegisterDeviceRequest, NoReplyBody> method(backend.CallUrl(), "notificationRegisterDevice",
                                                                            false);
    NotificationRegisterDeviceRequest request;
    request.notificationToken = "push-identifier";
    PerformAndWait(method, &request);
    // Measures the same JSON text that is sent, so the expected log line follows the record's
    // size. The log gives the length in place of the content.
    const std::string length = std::to_string(Engine::Json::ToText(request).size()) + " bytes";
    EXPECT_TRUE(Logged("[WebRequest] [PerformGet] Perform method GET notificationRegisterDevice(" + length + ")"));
    EXPECT_FALSE(Logged("push-identifier"));
}

TEST_F(WebRequestTest, ReplyBodiesOfLogInMethodsAreNotLogged) {
    // The token sits deep inside the reply, so it would show up if the body were logged as it
    // came.
    backend.Enqueue("loginDeviceId", WebReply::Ok({{"user", {{"profile", {{"core", {{"peerInfo", {{"token", "tok-123"}}}}}}}}}}));
    const WebRequest<EmptyRequest, NoReplyBody> login(backend.CallUrl(), "loginDeviceId", false);
    PerformAndWait(login, static_cast<const EmptyRequest*>(nullptr));
    EXPECT_FALSE(Logged("tok-123"));
    // The response line is still written for log-in methods, only without the body.
    EXPECT_TRUE(Logged("[WebRequest] [WebResponseParser] Response="));

    backend.Enqueue("newsGetData", WebReply::Ok({{"news", nlohmann::ordered_json::array()}}));
    const WebRequest<NewsGetDataArgs, NewsGetDataResult> news(backend.CallUrl(), "newsGetData", false);
    PerformAndWait(news, static_cast<const NewsGetDataArgs*>(nullptr));
    // For an ordinary method the body is logged, which shows that the omission above depends on
    // the method.
    EXPECT_TRUE(Logged("[WebRequest] [WebResponseParser] Response='{\"method\":\"newsGetData\""));
}

TEST_F(WebRequestTest, OkWithoutPayloadGivesAnEmptyRecord) {
    backend.Enqueue("newsGetData", WebReply::Ok(nullptr));
    const WebRequest<NewsGetDataArgs, NewsGetDataResult> method(backend.CallUrl(), "newsGetData", false);
    // Kept apart from called, so a null reply can be told from an empty record.
    std::optional<NewsGetDataResult> result;
    bool called = false;
    method.Do(nullptr, [&](const NewsGetDataResult* reply) {
        called = true;
        // Copies the record, because the checks run after the callback has returned.
        if (reply) result = *reply;
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->news.empty());
}

TEST_F(WebRequestTest, DoTurnsOtherStatusesIntoNullAfterAWarning) {
    // Queued answers are used up in order: the first call gets the one with a message, the second
    // the one without.
    backend.Enqueue("newsGetData", WebReply::Status("E_NEED_UPDATE", "too old"));
    backend.Enqueue("newsGetData", WebReply::Status("E_NEED_UPDATE"));
    const WebRequest<NewsGetDataArgs, NewsGetDataResult> method(backend.CallUrl(), "newsGetData", false);
    int calls = 0;
    method.Do(nullptr, [&](const NewsGetDataResult* reply) {
        EXPECT_EQ(reply, nullptr);
        ++calls;
    });
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_TRUE(Logged("[WebRequest] [Do] [newsGetData] E_NEED_UPDATE, msg: too old"));
    std::string status;
    // This form of the callback also receives the status, so a caller can tell why the reply is
    // null.
    method.Do(nullptr, [&](const NewsGetDataResult* reply, const std::string& s) {
        EXPECT_EQ(reply, nullptr);
        status = s;
        ++calls;
    });
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
    EXPECT_EQ(status, "E_NEED_UPDATE");
}

TEST_F(WebRequestTest, DummyAnswersErrorAtOnceWithoutTraffic) {
    const WebRequestDummy<NewsGetDataArgs, NewsGetDataResult> dummy("newsGetData");
    EXPECT_FALSE(dummy.IsDefined());
    bool called = false;
    // Calls through the base type, so the dummy must behave correctly for code that knows only
    // WebRequest.
    const WebRequest<NewsGetDataArgs, NewsGetDataResult>& method = dummy;
    method.Do(nullptr, [&](const NewsGetDataResult* reply) {
        EXPECT_EQ(reply, nullptr);
        called = true;
    });
    // No frame has been stepped yet, so the dummy must answer before Do returns.
    EXPECT_TRUE(called);
    EXPECT_TRUE(Logged("[WebRequest] [Do] [newsGetData] E_ERROR, msg: Method newsGetData not implemented or API not "
                       "initialized"));
    Step(1.0 / 30, 5);
    EXPECT_TRUE(backend.Calls().empty());
}

TEST_F(WebRequestTest, TransportAndFormatFailuresAnswerErrorExactlyOnce) {
    // Nobody listens on this port, so the connection itself fails and no HTTP reply exists.
    const WebRequest<EmptyRequest, NoReplyBody> refused(
        "http://127.0.0.1:" + std::to_string(Varko::Testing::UnusedLoopbackPort()) + "/call", "utilDeleteAccount",
        false);
    const auto unreachable = PerformAndWait(refused, static_cast<const EmptyRequest*>(nullptr));
    EXPECT_EQ(unreachable.calls, 1);
    EXPECT_EQ(unreachable.status, "E_ERROR");
    EXPECT_FALSE(unreachable.hadReply);
    EXPECT_FALSE(unreachable.failure.empty());

    const WebRequest<EmptyRequest, NoReplyBody> method(backend.CallUrl(), "utilDeleteAccount", false);
    // Covers cut-off JSON, JSON that is not an object, an empty body, two HTTP errors and a
    // dropped connection. Each must end in one E_ERROR with a failure text and no reply.
    for (const WebReply& reply : {WebReply::Malformed("{\"status\": \"E_OK\", "), WebReply::Malformed("[1, 2]"),
                                  WebReply::Malformed(""), WebReply::HttpStatus(500), WebReply::HttpStatus(404),
                                  WebReply::Dropped()}) {
        backend.Enqueue("utilDeleteAccount", reply);
        const auto outcome = PerformAndWait(method, static_cast<const EmptyRequest*>(nullptr));
        // The body and HTTP status are printed on failure to show which reply of the loop was at
        // fault.
        EXPECT_EQ(outcome.calls, 1) << reply.body << reply.httpStatus;
        EXPECT_EQ(outcome.status, "E_ERROR") << reply.body << reply.httpStatus;
        EXPECT_FALSE(outcome.hadReply);
        EXPECT_FALSE(outcome.failure.empty());
    }
}

TEST_F(WebRequestTest, SlowAnswerArrivesWhenTheBackEndAnswers) {
    // A held answer stays at the back end until Release is called.
    backend.Enqueue("utilDeleteAccount", WebReply::Ok(nullptr).Held());
    const WebRequest<EmptyRequest, NoReplyBody> method(backend.CallUrl(), "utilDeleteAccount", false);
    std::string status;
    method.Perform(nullptr, [&](const std::string& s, const NoReplyBody*, const std::string&) { status = s; });
    // Waits until the request has arrived, so the empty status after the next ten frames is due to
    // the held answer and not to a slow start.
    ASSERT_TRUE(StepUntil([&] { return backend.HeldCount() == 1; }));
    Step(1.0 / 30, 10);
    EXPECT_TRUE(status.empty());
    backend.Release();
    ASSERT_TRUE(StepUntil([&] { return !status.empty(); }));
    EXPECT_EQ(status, "E_OK");
}

TEST_F(WebRequestTest, ThrowingCallbackIsLoggedAndNotCalledAgain) {
    const WebRequest<EmptyRequest, NoReplyBody> method(backend.CallUrl(), "utilDeleteAccount", false);
    int calls = 0;
    method.Perform(nullptr, [&](const std::string&, const NoReplyBody*, const std::string&) {
        ++calls;
        // The exception must not be treated as a failed request, as that would call the same
        // callback a second time with an error.
        throw std::runtime_error("caller broke");
    });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    Step(1.0 / 30, 5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("[WebRequest] [WebResponseParser] caller broke"));
}

TEST_F(WebRequestTest, CallsInFlightCompleteAfterTheMethodIsGone) {
    // Lives outside the block, because the callback writes to it after the block has ended.
    std::string status;
    {
        const WebRequest<EmptyRequest, NoReplyBody> method(backend.CallUrl(), "utilDeleteAccount", false);
        // No frame is stepped before the method is destroyed, so the answer always comes later.
        // The running call therefore must not depend on the WebRequest object.
        method.Perform(nullptr, [&](const std::string& s, const NoReplyBody*, const std::string&) { status = s; });
    }
    ASSERT_TRUE(StepUntil([&] { return !status.empty(); }));
    EXPECT_EQ(status, "E_OK");
}

}  // namespace
