/*
 * Runs the HTTP client against a loopback server that lives as long as the test. Requests go out
 * through Http::Send, and their callbacks run later, when Http::Poll, an attached Player or
 * AbortAll delivers them. Most tests use Run, which sends one request and polls until its result
 * is there; the others call Send themselves and watch the order or the moment of delivery. The
 * client is used through static calls, so TearDown ends whatever is still in flight before the
 * next test. The final test checks URL and form escaping without any network.
 */
#include "engine/http/Http.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/routines/MainThread.h"
#include "engine/routines/Task.h"
#include "peers/LoopbackHttpServer.h"

namespace {

using Engine::Http;
using Engine::HttpErrorKind;
using Engine::HttpRequest;
using Engine::HttpResult;
using Varko::Testing::LoopbackHttpServer;

// The server, its routes and the list of logged exceptions belong to the fixture, so each test
// starts with its own set.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::SetMainThread();
        // Collects logged exceptions, so that a test can see an exception which a callback threw
        // and the client caught.
        m_sub = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Exception) m_exceptions.push_back(message);
            });
        // Echoes a header and a query parameter. A missing one reads as an empty string, so a
        // request without X-Test and with q=1 gets "hello  1" with two spaces.
        m_server.Server().Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_header_value("X-Test") + " " + req.get_param_value("q"),
                            "text/plain");
        });
        // Answers with the content type, two decoded fields and the raw body, joined by bars, so a
        // test can check both what the server understood and what was actually sent.
        m_server.Server().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_param_value("method") + "|" +
                                req.get_param_value("payload") + "|" + req.body,
                            "text/plain");
        });
        m_server.Server().Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        // Takes far longer than the 0.2 second timeout used below, and long enough for a request
        // to be still in flight when AbortAll is called.
        m_server.Server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        m_server.Server().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello?q=redirected");
        });
        m_server.Server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'b'), "application/octet-stream");
        });
        // Same size as /big, but chunked encoding announces no length in advance, so the client
        // can notice an over-long body only while it is being received.
        m_server.Server().Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t offset, httplib::DataSink& sink) {
                                                 // Ten chunks of 500 bytes bring the offset to 5000,
                                                 // where done() ends the stream.
                                                 if (offset >= 5000) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 const std::string chunk(500, 'c');
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
    }

    // Requests are ended while the fixture and its server still exist. The log event outlives the
    // fixture, so the handler, which captures this, has to be removed here.
    void TearDown() override {
        Http::AbortAll();
        Engine::Log::MessageReceived().Unsubscribe(m_sub);
    }

    // Sends and polls until the callback ran; records that it ran on this thread inside Poll.
    HttpResult Run(HttpRequest request) {
        // Empty until the callback has run, which tells "not delivered yet" apart from a default
        // result.
        std::optional<HttpResult> result;
        bool ranInsidePoll = false;
        std::thread::id thread;
        Http::Send(std::move(request), [&](HttpResult&& r) {
            ranInsidePoll = m_polling;
            thread = std::this_thread::get_id();
            result = std::move(r);
        });
        // Delivery from inside Send would surprise callers that have not finished their own setup,
        // so it counts as a failure even if the result is right.
        EXPECT_FALSE(result.has_value()) << "callback ran inside Send";
        PollUntil([&] { return result.has_value(); });
        EXPECT_TRUE(ranInsidePoll);
        EXPECT_EQ(thread, std::this_thread::get_id());
        // A failed ASSERT in PollUntil leaves only that function, so execution can get here
        // without a result; a default one is returned then.
        return result.value_or(HttpResult{});
    }

    // Returns void because ASSERT_LT needs that in order to leave the function. After the 20
    // second deadline the test is marked as failed, but the caller carries on.
    template <typename Predicate>
    void PollUntil(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "request never completed";
            // True only during Poll, so a callback can record whether it was run from there.
            m_polling = true;
            Http::Poll();
            m_polling = false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    LoopbackHttpServer m_server;
    bool m_polling = false;
    std::vector<std::string> m_exceptions;
    Engine::SubscriptionId m_sub = 0;
};

TEST_F(HttpTest, GetCompletesOnTheMainThreadWithHeadersSent) {
    // Escaping turns "a b&c" into "a+b%26c". Left bare, the ampersand would end q and start
    // another parameter.
    auto request = HttpRequest::Get(m_server.Url("/hello?q=") + Engine::EscapeURL("a b&c"));
    request.headers.emplace_back("X-Test", "value 1");
    const HttpResult result = Run(std::move(request));
    EXPECT_TRUE(result.Ok()) << result.errorText;
    EXPECT_EQ(result.statusCode, 200);
    EXPECT_EQ(result.body, "hello value 1 a b&c");
    EXPECT_TRUE(result.errorText.empty());
    EXPECT_EQ(Http::InFlightCount(), 0u);
}

TEST_F(HttpTest, PostFormDeliversEscapedFields) {
    // Contains &, =, + and %, which have a meaning of their own in a form body, and a letter
    // outside ASCII. The field must come back unchanged after decoding.
    const std::string payload = R"({"events":[{"eventId":"a:b","value":1.5}],"t":"x&y=z+é %"})";
    const HttpResult result =
        Run(HttpRequest::PostForm(m_server.Url("/form"), {{"method", "utilRegisterEvent"}, {"payload", payload}}));
    ASSERT_TRUE(result.Ok()) << result.errorText;
    EXPECT_EQ(result.body, "application/x-www-form-urlencoded|utilRegisterEvent|" + payload + "|method=" +
                               "utilRegisterEvent&payload=" + Engine::EscapeURL(payload));
}

TEST_F(HttpTest, PostWithoutFieldsSendsAnEmptyBody) {
    const HttpResult result = Run(HttpRequest::PostForm(m_server.Url("/form"), {}));
    ASSERT_TRUE(result.Ok()) << result.errorText;
    // The content type is sent even without fields. The method, the payload and the body after it
    // are all empty, which leaves just the three bars.
    EXPECT_EQ(result.body, "application/x-www-form-urlencoded|||");
}

TEST_F(HttpTest, FollowsRedirects) {
    const HttpResult result = Run(HttpRequest::Get(m_server.Url("/moved")));
    ASSERT_TRUE(result.Ok()) << result.errorText;
    // The query in the redirect target must survive. The two spaces surround the X-Test value,
    // which is empty here.
    EXPECT_EQ(result.body, "hello  redirected");
}

TEST_F(HttpTest, ErrorStatusIsReportedWithStatusAndBody) {
    const HttpResult result = Run(HttpRequest::Get(m_server.Url("/fail")));
    // An error status is still a complete answer: it counts as an HTTP error and not a network
    // error, and status and body stay available.
    EXPECT_EQ(result.error, HttpErrorKind::HttpStatus);
    EXPECT_TRUE(result.IsHttpError());
    EXPECT_FALSE(result.IsNetworkError());
    EXPECT_EQ(result.statusCode, 500);
    EXPECT_EQ(result.body, "boom");
    EXPECT_EQ(result.errorText, "HTTP error 500");

    const HttpResult missing = Run(HttpRequest::Get(m_server.Url("/nothing-here")));
    EXPECT_EQ(missing.error, HttpErrorKind::HttpStatus);
    EXPECT_EQ(missing.statusCode, 404);
}

TEST_F(HttpTest, TimeoutIsAnErrorResult) {
    auto request = HttpRequest::Get(m_server.Url("/slow"));
    // The route answers after 1.5 seconds, so the limit of 0.2 seconds runs out first.
    request.timeoutSeconds = 0.2;
    const HttpResult result = Run(std::move(request));
    EXPECT_EQ(result.error, HttpErrorKind::Timeout);
    EXPECT_TRUE(result.IsNetworkError());
    EXPECT_FALSE(result.errorText.empty());
    EXPECT_TRUE(result.body.empty());
}

TEST_F(HttpTest, RefusedConnectionIsAConnectionError) {
    const int port = Varko::Testing::UnusedLoopbackPort();
    const HttpResult result = Run(HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/"));
    EXPECT_EQ(result.error, HttpErrorKind::ConnectionError);
    EXPECT_TRUE(result.IsNetworkError());
    // No response arrived, so there is no status to report and the field stays at 0.
    EXPECT_EQ(result.statusCode, 0);
    EXPECT_FALSE(result.errorText.empty());
}

TEST_F(HttpTest, OverLongBodyIsAProtocolError) {
    for (const char* path : {"/big", "/big-chunked"}) {
        SCOPED_TRACE(path);
        auto request = HttpRequest::Get(m_server.Url(path));
        // The body has 5000 bytes. Going over the limit must yield an error with an empty body,
        // not the first 1000 bytes.
        request.maxBodyBytes = 1000;
        const HttpResult result = Run(std::move(request));
        EXPECT_EQ(result.error, HttpErrorKind::ProtocolError);
        EXPECT_EQ(result.errorText, "response body exceeds 1000 bytes");
        EXPECT_TRUE(result.body.empty());

        auto fits = HttpRequest::Get(m_server.Url(path));
        // The limit is inclusive: a body of exactly 5000 bytes still passes.
        fits.maxBodyBytes = 5000;
        EXPECT_EQ(Run(std::move(fits)).body.size(), 5000u);
    }
}

TEST_F(HttpTest, RefusesUnsafeRequestsWithoutNetworkTraffic) {
    struct Case {
        const char* name;
        HttpRequest request;
    };
    auto withHeader = [&](std::string name, std::string value) {
        auto request = HttpRequest::Get(m_server.Url("/hello"));
        request.headers.emplace_back(std::move(name), std::move(value));
        return request;
    };
    std::vector<Case> cases;
    // The line break would end the header and turn the rest of the value into a second header.
    cases.push_back({"line break in value", withHeader("X-A", "1\r\nX-Injected: 2")});
    cases.push_back({"colon in name", withHeader("X:A", "1")});
    cases.push_back({"empty name", withHeader("", "1")});
    cases.push_back({"file scheme", HttpRequest::Get("file:///etc/passwd")});
    // The bracket that opens the IPv6 host is never closed, so the URL cannot be parsed.
    cases.push_back({"malformed url", HttpRequest::Get("http://[::1")});
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Run also checks that a refusal arrives like any other result, through the callback
        // during Poll and not from inside Send.
        const HttpResult result = Run(std::move(c.request));
        EXPECT_EQ(result.error, HttpErrorKind::ProtocolError);
        EXPECT_FALSE(result.errorText.empty());
    }
}

TEST_F(HttpTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    int delivered = 0;
    Http::Send(HttpRequest::Get(m_server.Url("/hello")), [](HttpResult&&) { throw std::runtime_error("handler bug"); });
    Http::Send(HttpRequest::Get(m_server.Url("/hello")), [&](HttpResult&&) { ++delivered; });
    Http::Send(HttpRequest::Get(m_server.Url("/hello")), {});  // send and forget
    // The request without a callback leaves no other trace of its end, so the test waits for the
    // in-flight count to reach zero as well.
    PollUntil([&] { return delivered == 1 && Http::InFlightCount() == 0; });
    ASSERT_EQ(m_exceptions.size(), 1u);
    // Searches for the text instead of comparing it, so the log may add its own words around the
    // message.
    EXPECT_NE(m_exceptions[0].find("handler bug"), std::string::npos) << m_exceptions[0];
}

TEST_F(HttpTest, CallbackMaySendTheNextRequest) {
    std::vector<std::string> bodies;
    // The second Send happens while Poll is still delivering the first result, so the client must
    // accept new requests at that point. Both callbacks write to bodies, which stays alive because
    // PollUntil waits for the second one.
    Http::Send(HttpRequest::Get(m_server.Url("/hello?q=1")), [&](HttpResult&& first) {
        bodies.push_back(first.body);
        Http::Send(HttpRequest::Get(m_server.Url("/hello?q=2")), [&](HttpResult&& second) {
            bodies.push_back(second.body);
        });
    });
    PollUntil([&] { return bodies.size() == 2; });
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello  1", "hello  2"}));
}

TEST_F(HttpTest, AbortAllEndsRequestsInFlight) {
    std::optional<HttpResult> result;
    const auto id = Http::Send(HttpRequest::Get(m_server.Url("/slow")), [&](HttpResult&& r) { result = std::move(r); });
    Http::Poll();
    EXPECT_TRUE(Http::IsInFlight(id));
    EXPECT_FLOAT_EQ(Http::Progress(id), 0.0f);
    Http::AbortAll();
    // There is no Poll after AbortAll, so AbortAll itself must have run the callback.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, HttpErrorKind::Aborted);
    EXPECT_FALSE(Http::IsInFlight(id));
    // An id that is no longer in flight reports full progress, even though its request was
    // aborted.
    EXPECT_FLOAT_EQ(Http::Progress(id), 1.0f);
}

TEST_F(HttpTest, AwaitableFormResumesOnTheMainThread) {
    std::optional<HttpResult> ok;
    std::optional<HttpResult> failed;
    std::thread::id thread;
    // The coroutine reaches its captures through this lambda object, so the lambda must stay alive
    // until the task has completed. Calling a temporary lambda here would leave them dangling
    // after the first co_await.
    auto routine = [&]() -> Engine::Task<void> {
        ok = co_await Http::SendAsync(HttpRequest::Get(m_server.Url("/hello?q=task")));
        thread = std::this_thread::get_id();
        // An error status comes back as an ordinary result and does not throw, which is why the
        // task still completes successfully.
        failed = co_await Http::SendAsync(HttpRequest::Get(m_server.Url("/fail")));
    };
    Engine::Task<void> task = routine();
    PollUntil([&] {
        // Work queued for the main thread is run between polls, so that a waiting coroutine can
        // resume on this thread.
        Engine::MainThread::RunPending();
        return task.IsCompleted();
    });
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->body, "hello  task");
    EXPECT_EQ(thread, std::this_thread::get_id());
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->statusCode, 500);
    EXPECT_EQ(failed->error, HttpErrorKind::HttpStatus);
}

TEST_F(HttpTest, AttachedPlayerDeliversDuringEarlyUpdate) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    // From here on the player's frames drive the client; this test never calls Poll itself.
    Http::AttachTo(player);
    std::optional<Engine::FrameStage> stage;
    Http::Send(HttpRequest::Get(m_server.Url("/hello")), [&](HttpResult&&) { stage = player.CurrentStage(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!stage && std::chrono::steady_clock::now() < deadline) {
        // The manual clock moves game time by one frame, while the sleep below gives the server
        // real time to answer.
        clock->Advance(1.0 / 30.0);
        player.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(*stage, Engine::FrameStage::EarlyUpdate);
}

// The request leaves at the end of the frame that sends it, and its answer, arriving while the
// loop sleeps, reaches the caller at the start of the next frame.
TEST_F(HttpTest, LoopbackGetCompletesInTheFrameAfterItIsSent) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    Http::AttachTo(player);
    // Declared outside the loop because both callbacks capture it by reference and read the frame
    // number current when they run.
    int frame = 0;
    int sentIn = -1;
    int completedIn = -1;
    player.AddStageCallback(Engine::FrameStage::Update, [&] {
        // The stage callback runs in every frame, so this check limits it to a single request,
        // sent in frame 2.
        if (frame != 2) return;
        sentIn = frame;
        Http::Send(HttpRequest::Get(m_server.Url("/hello?q=1")), [&](HttpResult&& result) {
            EXPECT_TRUE(result.Ok()) << result.errorText;
            completedIn = frame;
        });
    });
    for (frame = 1; frame <= 5 && completedIn < 0; ++frame) {
        clock->Advance(1.0 / 30.0);
        player.RunFrame();
        // The pause between two frames of the real loop, long enough for a loopback answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(sentIn, 2);
    // Sent in frame 2, answered during the pause of 200 ms, delivered in frame 3. Delivery one
    // frame later would give 4 and fail.
    EXPECT_EQ(completedIn, 3);
}

TEST(EscapeURL, EscapesEverythingButUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Spaces become + as in form encoding, not %20, and the hex digits are upper case. Escaping
    // works byte by byte, so the two UTF-8 bytes of é give two escapes.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a+b"},
        {"&=+%?#/:", "%26%3D%2B%25%3F%23%2F%3A"},
        {"{\"k\":1}", "%7B%22k%22%3A1%7D"},
        {"é\n", "%C3%A9%0A"},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::EscapeURL(c.text), c.escaped) << c.text;
    // Field names are escaped like values, and the fields keep the order in which they were given.
    EXPECT_EQ(Engine::EncodeForm({{"method", "a b"}, {"pay load", "x=y"}}), "method=a+b&pay+load=x%3Dy");
}

}  // namespace
