/*
 * Drives a NotificationsHandler against process-wide platform state (Kvol, AndroidBuildVersion)
 * and a scripted web backend, then checks what reaches the platform, the backend and the event
 * log. Notifications enter through Kvol's delivery call, wait in the handler until Init supplies
 * an environment, and come out as design events that the fixture picks out by prefix. Start is
 * what sets up the channels, while registering the device belongs to Init. The platform state
 * outlives a test, so the fixture clears it before and after, and the tests step the engine before
 * looking for events.
 */
#include "services/push/NotificationsHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "platform/publisher/Kvol.h"
#include "platform/social/Deferred.h"
#include "services/environment/LoginRecords.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "tests/support/services/EventsProbe.h"
#include "tests/support/web/WebTestFixture.h"

namespace {

using Platform::Publisher::AndroidBuildVersion;
using Platform::Publisher::Kvol;
using Platform::Publisher::Notification;
using Platform::Publisher::NotificationImportance;
using Varko::KVOL::Notifications::NotificationsHandler;
using Varko::Services::MobileEnvironmentApi;

constexpr const char* kRegister = "notificationRegisterDevice";

class NotificationsHandlerTest : public VarkoTest::WebTest {
protected:
    // The members, handler included, are already built when this body runs, so the reset has to
    // come before Start, which fills Kvol. Pending deferred work from an earlier test is dropped
    // first so that it cannot act on the cleared state.
    NotificationsHandlerTest() {
        Platform::Deferred::DropPending();
        kvol.Reset();
        AndroidBuildVersion::Reset();
    }
    // The handler is still alive here, since members are destroyed after this body. Deferred work
    // is dropped last, which also discards anything the two resets may have queued.
    ~NotificationsHandlerTest() override {
        kvol.Reset();
        AndroidBuildVersion::Reset();
        Platform::Deferred::DropPending();
    }

    // Sends the backend's environment through the login payload as JSON text and back, so the
    // handler gets an environment read the way a login response is. Each call returns a new
    // object.
    std::shared_ptr<const MobileEnvironmentApi> Environment() {
        Varko::Services::LoginResponse response;
        Varko::Services::ReadJson(Engine::Json::Parse(backend.LoginPayload(backend.Environment()).dump()), response);
        return std::make_shared<MobileEnvironmentApi>(response);
    }

    // The id is fixed at n-1, so two notifications built here differ only in their content id. The
    // restart test relies on both being reported in spite of the shared id.
    static Notification WithContent(Platform::Publisher::SdkValue contentId) {
        Notification notification{"n-1", "Title", "Body", {}};
        notification.developerPayload["contentId"] = std::move(contentId);
        return notification;
    }

    // rfind with position 0 can match only at the start of the string, which makes it a prefix
    // test. Design events of other kinds are left out of the result.
    [[nodiscard]] std::vector<std::string> PushEvents() const {
        std::vector<std::string> events;
        for (const auto& id : probe.DesignEvents()) {
            if (id.rfind("request:push:", 0) == 0) events.push_back(id);
        }
        return events;
    }

    // A reference to the shared instance, not a copy. The probe is declared before the handler, so
    // the event sink given to Init is destroyed after the handler that uses it.
    Kvol& kvol = Kvol::Instance();
    VarkoTest::EventsProbe probe;
    NotificationsHandler handler;
};

TEST_F(NotificationsHandlerTest, ChannelsByPlatformLevel) {
    // Android has notification channels from level 26 on, so 25 is the highest level at which
    // Start must create neither channels nor groups.
    AndroidBuildVersion::SetSdkInt(25);
    handler.Start();
    EXPECT_TRUE(kvol.Channels().empty());
    EXPECT_TRUE(kvol.ChannelGroups().empty());

    for (const int level : {26, 33}) {
        SCOPED_TRACE(level);
        // The same handler is started again in each pass. Emptying Kvol first makes the counts
        // below those of one Start, not a sum over the levels.
        kvol.Reset();
        AndroidBuildVersion::SetSdkInt(level);
        handler.Start();
        ASSERT_EQ(kvol.ChannelGroups().size(), 1u);
        EXPECT_EQ(kvol.ChannelGroups()[0].id, "default");
        EXPECT_EQ(kvol.ChannelGroups()[0].name, "Default");
        const auto& channels = kvol.Channels();
        ASSERT_EQ(channels.size(), 3u);
        // Compared by index, so the order of creation is part of what is checked: high, then
        // default, then low.
        const std::tuple<const char*, NotificationImportance, const char*> expected[] = {
            {"high", NotificationImportance::High, "News"},
            {"default", NotificationImportance::Default, "Game"},
            {"low", NotificationImportance::Low, "Luck"}};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(channels[i].id, std::get<0>(expected[i]));
            EXPECT_EQ(channels[i].importance, std::get<1>(expected[i]));
            EXPECT_EQ(channels[i].name, std::get<2>(expected[i]));
            EXPECT_EQ(channels[i].groupId, "default");
            EXPECT_EQ(channels[i].description, "");
            EXPECT_FALSE(channels[i].vibrate);
            EXPECT_FALSE(channels[i].lights);
        }
    }
}

TEST_F(NotificationsHandlerTest, UnreadableLevelFailsTheStart) {
    // A failed read must leave Start as an exception and not pass for a level without channels.
    AndroidBuildVersion::ScriptReadFailure(true);
    EXPECT_THROW(handler.Start(), std::runtime_error);
}

TEST_F(NotificationsHandlerTest, ColdStartOpenedNotificationIsReportedAfterInit) {
    handler.Start();
    // The first flag decides the event: true gives open, false gives receive. The second is true
    // here and in the restart test, where it leaves that choice unchanged.
    kvol.DeliverNotification(WithContent(std::string("promo-7")), true, true);  // before the environment
    Step();
    Step();
    EXPECT_TRUE(PushEvents().empty());
    EXPECT_EQ(handler.PostponedCount(), 1u);

    handler.Init(Environment(), probe.events);
    // Waiting for the call alone is not enough: the request must also have left the in-flight set,
    // so that the registration is finished before the events are read.
    ASSERT_TRUE(StepUntil([&] { return backend.CallCount(kRegister) == 1 && Engine::Http::InFlightCount() == 0; }));
    Step();
    EXPECT_EQ(PushEvents(), std::vector<std::string>{"request:push:open:promo-7"});
    EXPECT_EQ(handler.PostponedCount(), 0u);
    // The wait above has already seen one registration call, so the token check in this loop runs
    // at least once.
    for (const auto& call : backend.Calls()) {
        if (call.method == kRegister) {
            EXPECT_EQ(call.PayloadJson()["notificationToken"], "kvol-device-0001");
        }
    }
}

TEST_F(NotificationsHandlerTest, OnlyTextContentIdsCount) {
    handler.Start();
    handler.Init(Environment(), probe.events);
    // Of the three deliveries, the first has a number as its content id and the second has no
    // content id. Neither gives an event, and the zero postponed count shows that they are
    // dropped, not kept for later.
    kvol.DeliverNotification(WithContent(std::int64_t{7}), false, false);
    kvol.DeliverNotification(Notification{"n-2", "T", "B", {{"other", std::string("x")}}}, false, false);
    kvol.DeliverNotification(WithContent(std::string("daily")), false, false);
    Step();
    Step();
    EXPECT_EQ(PushEvents(), std::vector<std::string>{"request:push:receive:daily"});
    EXPECT_EQ(handler.PostponedCount(), 0u);
}

TEST_F(NotificationsHandlerTest, RestartKeepsPostponedEvents) {
    handler.Start();
    handler.Init(Environment(), probe.events);
    // Reset puts the handler back to postponing, but deliveries still arrive without a second
    // Start. The next Init then releases both.
    handler.Reset();
    kvol.DeliverNotification(WithContent(std::string("a")), false, true);
    kvol.DeliverNotification(WithContent(std::string("b")), true, true);
    Step();
    EXPECT_EQ(handler.PostponedCount(), 2u);
    handler.Init(Environment(), probe.events);
    Step();
    Step();
    const auto events = PushEvents();
    // The size rules out duplicates, and the searches below accept either order of the two events.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_NE(std::find(events.begin(), events.end(), "request:push:receive:a"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "request:push:open:b"), events.end());
}

TEST_F(NotificationsHandlerTest, DeviceIdArrivingLaterIsRegisteredThen) {
    // With an empty device id, Init goes through but sends no registration.
    kvol.SetUdid("");
    handler.Init(Environment(), probe.events);
    Step();
    EXPECT_EQ(backend.CallCount(kRegister), 0u);
    kvol.SetUdid("late-device");
    handler.Init(Environment(), probe.events);  // the next start-up asks again
    ASSERT_TRUE(StepUntil([&] { return backend.CallCount(kRegister) == 1 && Engine::Http::InFlightCount() == 0; }));
    // The id late-device has 11 characters, the number the log line below must carry.
    EXPECT_EQ(handler.Udid(), "late-device");
    // The push identifier reaches the log by its length only.
    EXPECT_TRUE(Logged("DeviceId: 11 characters"));
    EXPECT_EQ(AllLogText().find("late-device"), std::string::npos);
}

}  // namespace
