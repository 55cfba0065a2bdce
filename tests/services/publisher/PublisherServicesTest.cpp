#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "engine/storage/StoredSettings.h"
#include "platform/publisher/Kvol.h"
#include "platform/social/Deferred.h"
#include "services/environment/LoginRecords.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/publisher/AttributionTracker.h"
#include "services/publisher/DeeplinkHandler.h"
#include "services/publisher/GDPRHandler.h"
#include "services/publisher/HMSManager.h"
#include "platform/publisher/HmsKits.h"
#include "engine/scene/GameObject.h"
#include "services/publisher/LoadServerDataDelegate.h"
#include "tests/support/web/WebTestFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Platform::Publisher::Kvol;
using Varko::KVOL::AttributionTracker;
using Varko::KVOL::DeeplinkHandler;
using Varko::KVOL::GDPRHandler;
using Varko::Services::MobileEnvironmentApi;

constexpr const char* kAttribution = "utilRegisterMobileAttribution";

class PublisherServicesTest : public VarkoTest::WebTest {
protected:
    PublisherServicesTest() {
        Platform::Deferred::DropPending();
        kvol.Reset();
        GDPRHandler::SetEditorMode(false);
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    }
    ~PublisherServicesTest() override {
        kvol.Reset();
        GDPRHandler::SetEditorMode(false);
        Platform::Deferred::DropPending();
    }

    std::shared_ptr<const MobileEnvironmentApi> Environment() {
        Varko::Services::LoginResponse response;
        Varko::Services::ReadJson(Engine::Json::Parse(backend.LoginPayload(backend.Environment()).dump()), response);
        return std::make_shared<MobileEnvironmentApi>(response);
    }

    /// The payloads the attribution method received, once no request is in flight.
    std::vector<Json> AttributionPayloads(std::size_t atLeast) {
        EXPECT_TRUE(StepUntil(
            [&] { return backend.CallCount(kAttribution) >= atLeast && Engine::Http::InFlightCount() == 0; }));
        std::vector<Json> payloads;
        for (const auto& call : backend.Calls()) {
            if (call.method == kAttribution) payloads.push_back(call.PayloadJson());
        }
        return payloads;
    }

    /// The start-up's consent step: it goes on only once the callback has run.
    Engine::Routine ConsentStep(GDPRHandler& handler, std::string locale) {
        auto wait = Engine::WaitForCallback(
            [&handler, &locale](std::function<void()> done) { handler.CheckGDPR(locale, std::move(done)); });
        co_await wait;
        passed = true;
    }

    Kvol& kvol = Kvol::Instance();
    Engine::RoutineHost host;
    bool passed = false;
};

TEST_F(PublisherServicesTest, StartUpWaitsForTheAgreement) {
    kvol.ScriptGdpr(Kvol::GdprAnswer::Hold);
    GDPRHandler handler{4711};
    host.StartRoutine(ConsentStep(handler, "de"));
    Step(1, 10);
    EXPECT_FALSE(passed);
    EXPECT_EQ(kvol.ShownAgreementFiles(), std::vector<std::string>{"GDPR/android/de/gdpr.html"});
    EXPECT_FALSE(kvol.GdprOnlyForEU()) << "shown whatever the region";
    kvol.AcceptGdpr(false);
    Step();
    Step();
    EXPECT_TRUE(passed);
    EXPECT_TRUE(kvol.GdprAccepted());
    EXPECT_FALSE(kvol.GdprAdvertisingConsent()) << "the flag as received";
}

TEST_F(PublisherServicesTest, AgreementPageByLocale) {
    struct Case {
        std::string locale;
        const char* file;
    };
    const Case cases[] = {
        {"fr", "GDPR/android/fr/gdpr.html"},
        {"", "GDPR/android/en/gdpr.html"},
        {"   ", "GDPR/android/en/gdpr.html"},
        {"../../secret", "GDPR/android/en/gdpr.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        passed = false;
        GDPRHandler handler{1};
        host.StartRoutine(ConsentStep(handler, c.locale));
        Step();
        Step();
        EXPECT_TRUE(passed);
        EXPECT_EQ(kvol.ShownAgreementFiles().back(), c.file);
    }
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    GDPRHandler handler{1};
    handler.CheckGDPR("it", [] {});
    EXPECT_EQ(kvol.ShownAgreementFiles().back(), "Data/Raw/GDPR/ios/it/gdpr.html");
}

TEST_F(PublisherServicesTest, DevelopmentModePassesAtOnceAndAnErrorQuits) {
    GDPRHandler::SetEditorMode(true);
    GDPRHandler handler{1};
    int calls = 0;
    handler.CheckGDPR("en", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kvol.ShownAgreementFiles().empty());

    GDPRHandler::SetEditorMode(false);
    kvol.SetGdprAcceptedBefore(false);
    kvol.ScriptGdpr(Kvol::GdprAnswer::Error);
    GDPRHandler failing{1};
    failing.CheckGDPR("en", [&] { ++calls; });
    Step();
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(PublisherServicesTest, ConversionDataWaitsForTheEnvironmentAndIsSentAgainAfterRestart) {
    AttributionTracker tracker;
    kvol.DeliverConversionData({{"af_status", std::string("Organic")}, {"is_first_launch", true}});
    EXPECT_TRUE(tracker.HasConversionInfo());
    Step();
    EXPECT_EQ(backend.CallCount(kAttribution), 0u);

    tracker.Initialize(Environment());
    auto payloads = AttributionPayloads(1);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(Json::parse(payloads[0]["appsflyer"].get<std::string>()),
              Json::parse(R"({"af_status":"Organic","is_first_launch":true})"));

    tracker.Deinit();
    tracker.Initialize(Environment());
    EXPECT_EQ(AttributionPayloads(2).size(), 2u);
}

TEST_F(PublisherServicesTest, DeeplinkOfAnEarlierRunIsReportedAtTheNextStart) {
    Engine::StoredSettings settings;
    settings.SetString(DeeplinkHandler::PREFS_QUELLON_ATTRIBUTION_DEEPLINK_KEY, "https://go.example/earlier");
    DeeplinkHandler handler{settings};
    EXPECT_EQ(handler.QuellonAttributionDeeplink(), "https://go.example/earlier");
    handler.Init(Environment());
    const auto payloads = AttributionPayloads(1);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0]["deeplink"], "https://go.example/earlier");
}

TEST_F(PublisherServicesTest, DeeplinkFromAnotherThreadIsHandledOnTheMainThread) {
    Engine::StoredSettings settings;
    DeeplinkHandler handler{settings};
    handler.Init(Environment());
    kvol.DeliverAttribution("https://go.example/new", true);
    EXPECT_EQ(handler.QuellonAttributionDeeplink(), "") << "nothing touched off the main thread";
    EXPECT_FALSE(settings.HasKey(DeeplinkHandler::PREFS_QUELLON_ATTRIBUTION_DEEPLINK_KEY));
    Step();
    EXPECT_EQ(handler.QuellonAttributionDeeplink(), "https://go.example/new");
    EXPECT_EQ(settings.GetString(DeeplinkHandler::PREFS_QUELLON_ATTRIBUTION_DEEPLINK_KEY), "https://go.example/new");
    const auto payloads = AttributionPayloads(1);
    EXPECT_EQ(payloads.back()["deeplink"], "https://go.example/new");

    kvol.DeliverAttribution(std::string(DeeplinkHandler::kMaxDeeplinkBytes + 1, 'x'), true);
    Step();
    EXPECT_EQ(handler.QuellonAttributionDeeplink(), "https://go.example/new") << "an oversized link is dropped";
}

TEST_F(PublisherServicesTest, ServerDataGoesToTheSdkLog) {
    Varko::KVOL::LoadServerDataDelegate{}.OnServerData(R"({"a":1})");
    EXPECT_EQ(kvol.LogLines(), std::vector<std::string>{R"(Received server data: {"a":1})"});
}

TEST_F(PublisherServicesTest, HmsManagerUsesTheKitsOfTheHuaweiObject) {
    Varko::KVOL::HMSManager missing;
    missing.Init();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    missing.SetUserId("7");  // no kits: nothing happens
    missing.TestCrash();

    auto* huawei = Engine::GameObject::Create("Services");
    huawei = Engine::GameObject::Create("Huawei", huawei);
    auto* analytics = huawei->AddComponent<Platform::Publisher::HmsAnalyticsKit>();
    auto* crash = huawei->AddComponent<Platform::Publisher::HmsCrashKit>();
    Varko::KVOL::HMSManager hms;
    hms.Init();
    EXPECT_TRUE(crash->CrashCollectionEnabled());
    hms.SetUserId("42");
    hms.TestCrash();
    EXPECT_EQ(analytics->UserId(), "42");
    EXPECT_EQ(crash->TestCrashes(), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace
