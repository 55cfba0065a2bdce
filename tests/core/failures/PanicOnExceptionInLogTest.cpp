#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/failures/GameInitializationException.h"
#include "core/failures/GamePanicException.h"
#include "core/failures/PanicOnExceptionInLog.h"
#include "tests/core/diagnostics/LogCapture.h"

namespace Varko {
namespace {

using Engine::LogType;

struct PanicFixture {
    PanicFixture() : observer([this](const std::string& text) { panics.push_back(text); }) {
        id = Framework::ILogObserver::Register(observer);
    }
    ~PanicFixture() { Engine::Log::MessageReceived().Unsubscribe(id); }

    Testing::LogCapture capture;
    std::vector<std::string> panics;
    PanicOnExceptionInLog observer;
    Engine::SubscriptionId id = 0;
};

TEST(PanicOnExceptionInLog, PanicsOnTheFirstExceptionOnly) {
    PanicFixture f;
    Engine::Log::Error("[Test] an error");
    Engine::Log::Warning("[Test] a warning");
    Engine::Log::Assertion("[Test] an assert");
    EXPECT_TRUE(f.panics.empty());
    Engine::Log::Write(LogType::Exception, "  first failure \n", "\n  at Frame 1\n");
    Engine::Log::Write(LogType::Exception, "second failure", "at Frame 2");
    EXPECT_EQ(f.panics, std::vector<std::string>{"first failure\nat Frame 1"});
    EXPECT_TRUE(f.observer.Panicked());
    EXPECT_TRUE(f.capture.Contains("[PanicOnExceptionInLog] panicking..."));
}

TEST(PanicOnExceptionInLog, AbsentMessageGivesALineFeedAndTheStack) {
    PanicFixture f;
    f.observer.OnLogMessage("", "  at Routine  ", LogType::Exception);
    EXPECT_EQ(f.panics, std::vector<std::string>{"\nat Routine"});
}

TEST(PanicOnExceptionInLog, ThrownPanicExceptionReachesThePanicThroughTheLog) {
    PanicFixture f;
    try {
        throw GamePanicException("context status is Starting, expected Started");
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
    ASSERT_EQ(f.panics.size(), 1u);
    EXPECT_TRUE(f.panics[0].starts_with("Varko::GamePanicException: context status is Starting, expected Started\n"));
}

TEST(PanicOnExceptionInLog, FailingPanicActionIsLoggedAsErrorAndStaysPanicked) {
    Testing::LogCapture capture;
    int calls = 0;
    PanicOnExceptionInLog observer([&](const std::string&) {
        ++calls;
        throw std::runtime_error("no pop-up");
    });
    const auto id = Framework::ILogObserver::Register(observer);
    Engine::Log::Write(LogType::Exception, "boom", "");
    Engine::Log::Write(LogType::Exception, "boom again", "");
    Engine::Log::MessageReceived().Unsubscribe(id);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains("[PanicOnExceptionInLog] std::runtime_error: no pop-up"));
}

TEST(FailureTypes, CarryMessageAndInnerException) {
    const GamePanicException bare;
    EXPECT_STRNE(bare.what(), "");
    const auto inner = std::make_exception_ptr(std::runtime_error("disk"));
    const GameInitializationException wrapped("Required module IChallenges not found", inner);
    EXPECT_STREQ(wrapped.what(), "Required module IChallenges not found");
    EXPECT_EQ(wrapped.InnerException(), inner);
    EXPECT_EQ(GamePanicException("x").InnerException(), nullptr);
}

}  // namespace
}  // namespace Varko
