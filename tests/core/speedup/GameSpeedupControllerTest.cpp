/*
 * Turns slot results, an external factor and a developer factor into the engine's global time
 * scale and checks the product. Settings come in as JSON, each result advances a counter up to the
 * configured number of steps, and the counter determines the slot factor. Results reach the
 * controller either through the slot event or by a direct OnBanditResult call.
 */
#include "core/speedup/GameSpeedupController.h"
#include "core/features/ISlotResults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "engine/Time.h"
#include "server/facade/Server.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Varko::Core::GameSpeedupController;

class GameSpeedupControllerTest : public VarkoTest::EngineTest {
protected:
    // Wraps the section in a whole client configuration, so the tests go through the same JSON
    // reading as a full one. Calling it again replaces the settings within a test.
    void Configure(const std::string& section) {
        controller.HandleClientConfig(std::make_shared<const Varko::Client::ClientConfig>(
            Varko::Client::ClientConfig::FromJsonText(R"({"speedupConfig":)" + section + "}")));
    }

    // Declared before the client, whose initialiser passes it on; members are built in declaration
    // order.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    struct SlotResults final : Varko::Features::ISlotResults {
        Engine::Event<>& SlotResultEvent() override { return result; }
        Engine::Event<> result;
    } slots;
    // Built from client and slots, so it has to come after them. It is also destroyed first, while
    // its event source still exists.
    GameSpeedupController controller{client, slots};
};

TEST_F(GameSpeedupControllerTest, ResultsRaiseTheFactorLinearlyToTheMaximum) {
    Configure(R"({"enabled":true,"maxSpeedup":2,"stepsCount":4})");
    // Each of the 4 steps adds (2 - 1) / 4 = 0.25; the fifth result finds the maximum reached and
    // leaves 2.
    for (const float expected : {1.25F, 1.5F, 1.75F, 2.0F, 2.0F}) {
        slots.result.Invoke();  // the slot machine's result
        EXPECT_FLOAT_EQ(controller.LocalSpeedup(), expected);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), expected);
    }
    controller.Reset();
    EXPECT_EQ(controller.Counter(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0F);
}

TEST_F(GameSpeedupControllerTest, TimeScaleIsTheProductOfTheThreeFactors) {
    Configure(R"({"enabled":true,"maxSpeedup":2,"stepsCount":1})");
    controller.OnBanditResult();
    controller.ExternalSpeedup(1.5F);
    controller.SetCheatSpeedup(4.0F);
    // One step reaches the maximum of 2, so the product is 12; Reset takes out the slot factor and
    // leaves 6.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 2.0F * 1.5F * 4.0F);
    controller.Reset();  // the external and developer factors stay
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5F * 4.0F);
}

TEST_F(GameSpeedupControllerTest, DeveloperFactorHasAFloor) {
    controller.SetCheatSpeedup(0.1F);
    // Values under 0.3 are raised to it. No configuration was given, so this factor does not
    // depend on the enabled setting.
    EXPECT_FLOAT_EQ(controller.CheatSpeedup(), 0.3F);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.3F);
}

TEST_F(GameSpeedupControllerTest, InBanditOnlyAppliesTheSlotFactorOnlyOnTheSlotScreen) {
    Configure(R"({"enabled":true,"maxSpeedup":3,"stepsCount":1,"inBanditOnly":true})");
    controller.OnBanditEnable();
    controller.OnBanditResult();
    controller.ExternalSpeedup(1.5F);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 4.5F);
    controller.OnBanditDisable();
    // Off the slot screen only the external 1.5 is applied. The slot factor is kept at 3, so
    // coming back gives 3 * 1.5 = 4.5 without a new result.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5F);
    EXPECT_FLOAT_EQ(controller.LocalSpeedup(), 3.0F);
    controller.OnBanditEnable();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 4.5F);
}

TEST_F(GameSpeedupControllerTest, DegenerateConfigurationNeverChangesTheTimeScale) {
    Configure(R"({"enabled":true,"maxSpeedup":0.5,"stepsCount":0})");
    // A maximum below 1 is raised to 1 and a step count of 0 to 1, so results can neither slow the
    // game down nor divide by zero.
    EXPECT_FLOAT_EQ(controller.MaxSpeedup(), 1.0F);
    EXPECT_EQ(controller.StepsCount(), 1);
    controller.OnBanditResult();
    controller.OnBanditResult();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0F);
}

TEST_F(GameSpeedupControllerTest, ResultsAreIgnoredWhileDisabledAndDestroyResetsOnlyWhenAsked) {
    // Without any configuration the feature counts as disabled and the counter does not move.
    controller.OnBanditResult();
    EXPECT_EQ(controller.Counter(), 0);
    Configure(R"({"enabled":true,"maxSpeedup":2,"stepsCount":2})");
    controller.OnBanditResult();
    controller.OnBanditDestroy();
    // Leaving keeps the counter unless resetOnBanditExit is set, as it is in the next
    // configuration.
    EXPECT_EQ(controller.Counter(), 1);
    Configure(R"({"enabled":true,"maxSpeedup":2,"stepsCount":2,"resetOnBanditExit":true})");
    controller.OnBanditDestroy();
    EXPECT_EQ(controller.Counter(), 0);
    EXPECT_FLOAT_EQ(controller.LocalSpeedup(), 1.0F);
}

}  // namespace
