/*
 * Follows a user report from the call that asks for it to what the reporting service receives. The
 * reporter finds its collaborators through the global UserReporterLinks, which the fixture fills
 * with pointers to its own members and clears again on teardown. A silent report creates its
 * reporter from a registered template, while other tests add the component themselves. Sending
 * takes several frames, so tests step the player before they look at the service, and a static
 * flag remembers that a report was sent.
 */
#include "services/userreports/UserReporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/Sprite.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "assets/config/ConfigManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "platform/userreports/UserReporting.h"
#include "server/facade/Server.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace {

using Varko::Util::UserReporter;
using Varko::Util::UserReporterLinks;
using Varko::Util::UserReportType;

// Puts the warnings behind the plain lines, which makes them the oldest entries. SelectEvents
// therefore has to look past its tail to find them.
std::vector<Varko::Core::LogBufferItem> Log(int plain, int oldWarnings) {
    std::vector<Varko::Core::LogBufferItem> items;  // newest first
    for (int i = 0; i < plain; ++i) items.push_back({{}, i, Engine::LogType::Log, "line " + std::to_string(i), {}});
    for (int i = 0; i < oldWarnings; ++i) items.push_back({{}, 0, Engine::LogType::Warning, "old warning", {}});
    return items;
}

class UserReporterTest : public VarkoTest::EngineTest {
protected:
    UserReporterTest() {
        // The sent flag is static and would otherwise refuse bug reports in each test that follows
        // one with a sent report.
        UserReporter::ResetReportSentForTests();
        service.Reset();
        // The lookup has two stages: the asset at TEMPLATE_PATH only names a template, and the
        // template registered under that name adds the UserReporter. Both names must read
        // "Reporter".
        auto reference = std::make_shared<Varko::Framework::Bundles::TemplateReference>();
        reference->templatePath = "Reporter";
        assets.Put(UserReporter::TEMPLATE_PATH, reference);
        Engine::Templates::Register("Reporter", [](Engine::GameObject& root) { root.AddComponent<UserReporter>(); });
        auto& links = UserReporterLinks::Current();
        // Empties the links before filling them, so no pointer from an earlier user remains in a
        // field not set here.
        links = {};
        links.configManager = &configManager;
        links.bundles = &assets;
        links.service = &service;
        // Reads the member when called, so a test may change logItems after the fixture is built.
        links.logItems = [this] { return logItems; };
        links.reportHeaders = [] {
            return std::vector<std::pair<std::string, std::string>>{{"Version", "1.2.3"}};
        };
        // This address and the id below come back in the report's device metadata, the id as the
        // text 4242.
        env->ServerAddress = "game.example";
        env->UserDesc.Id = 4242;
        links.environment = [this] { return env.get(); };
    }
    ~UserReporterTest() override {
        // The links hold pointers to members that are about to be destroyed, and they are global,
        // so they must be cleared here.
        UserReporterLinks::Current() = {};
        UserReporter::ResetReportSentForTests();
        // Derived members are destroyed before those of the base fixture. Ending the player here
        // stops it while the service, the assets and the configuration still exist.
        player.reset();
    }
    void Configure(const std::string& json) {
        configManager.HandleClientConfig(
            std::make_shared<const Varko::Client::ClientConfig>(Varko::Client::ClientConfig::FromJsonText(json)));
    }
    UserReporter* MakeReporter() { return Engine::GameObject::Create("Reporter")->AddComponent<UserReporter>(); }
    bool LoggedNotSent() const {
        for (const auto& entry : log.entries) {
            // Comparing at position 0 makes this a prefix test. The words must stay exactly as the
            // reporter logs them, spelling included.
            if (entry.message.rfind("[UserReporter] [SendServiceReport] not sended", 0) == 0) return true;
        }
        return false;
    }

    Platform::UserReporting service;
    Varko::Testing::InMemoryAssets assets;
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    Varko::Core::ConfigManager configManager{assets, client};
    std::shared_ptr<Varko::Services::MobileEnvironmentApi> env =
        std::make_shared<Varko::Services::MobileEnvironmentApi>("game.example", 7000);
    std::vector<Varko::Core::LogBufferItem> logItems = Log(3, 0);
};

TEST_F(UserReporterTest, WithoutAFilterSilentReportsAreNotSent) {
    // The filter key is missing, which blocks silent reports. An empty filter, as in the next
    // test, lets them pass.
    Configure(R"({"userReportsEnabled":true})");
    UserReporter::SendSilentReport(UserReportType::Bug, "Spin answer came but bandit is inactive", "", "");
    Step(1.0 / 30.0, 3);
    EXPECT_TRUE(service.SentReports().empty());
    EXPECT_TRUE(LoggedNotSent());
}

TEST_F(UserReporterTest, EmptyFilterPassesSilentReportsWithTheirData) {
    Configure(R"({"userReportsEnabled":true,"userReportsFilter":""})");
    UserReporter::SendSilentReport(UserReportType::Bug, "[Tutorial] OnUpdate null ref error", "", "");
    Step(1.0 / 30.0, 3);
    ASSERT_EQ(service.SentReports().size(), 1u);
    const auto& report = service.SentReports()[0];
    EXPECT_EQ(report.summary, "[Tutorial] OnUpdate null ref error");
    EXPECT_EQ(report.fields, (Platform::UserReportNamedValues{{"Version", "1.2.3"}}));  // no customField pair
    // Both trailing arguments were empty, and the report has neither an attachment nor, being
    // silent, a screenshot.
    EXPECT_TRUE(report.attachments.empty());
    EXPECT_TRUE(report.screenshots.empty());
    EXPECT_TRUE(report.completed);
    // The summary also serves as the category of a silent report.
    EXPECT_EQ(report.dimensions[1], (std::pair<std::string, std::string>{"Category", "[Tutorial] OnUpdate null ref error"}));
    EXPECT_EQ(report.dimensions[2], (std::pair<std::string, std::string>{"Report.Type", "Bug"}));
    const auto& meta = report.deviceMetadata;
    EXPECT_NE(std::find(meta.begin(), meta.end(), std::pair<std::string, std::string>{"Server", "game.example"}), meta.end());
    EXPECT_NE(std::find(meta.begin(), meta.end(), std::pair<std::string, std::string>{"userId", "4242"}), meta.end());
    EXPECT_TRUE(UserReporter::ReportSent());
    EXPECT_EQ(Engine::Templates::Find("Reporter") != nullptr, true);
}

TEST_F(UserReporterTest, AfterOneReportBugsAreRefusedButPlayerReportsGo) {
    Configure(R"({"userReportsEnabled":true,"userReportsFilter":""})");
    UserReporter::SendSilentReport(UserReportType::Bug, "first", "", "");
    Step(1.0 / 30.0, 3);
    ASSERT_EQ(service.SentReports().size(), 1u);

    std::vector<bool> results;
    MakeReporter()->SendServiceReport(UserReportType::Bug, "second", "second", "", "", [&](bool ok) { results.push_back(ok); });
    Step(1.0 / 30.0, 2);
    // The refusal still reaches the callback, so a caller waiting for the result is not left
    // hanging.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(log.OfType(Engine::LogType::Error).back().message, "[UserReporter] [SendServiceReport] cant send. already sent");

    auto* reporter = MakeReporter();
    auto* panel = Engine::GameObject::Create("Panel");
    // Starts hidden, so finding it active later shows that the reporter opened it.
    panel->SetActive(false);
    reporter->inputInfo = panel;
    reporter->textInf = panel->AddComponent<Engine::TextLabel>();
    // Stands for what the player typed. It replaces the "User report" summary passed below.
    reporter->textInf->SetText("The reels froze");
    reporter->SendServiceReport(UserReportType::UserReport, "User report", "", "field", "details", [&](bool ok) {
        results.push_back(ok);
    });
    Step(1.0 / 30.0, 3);
    EXPECT_TRUE(panel->ActiveSelf());
    // The one result is the earlier refusal. The player's report goes out only after OnInfoInput
    // confirms the text.
    EXPECT_EQ(results.size(), 1u);  // waits for the player
    reporter->OnInfoInput();
    Step(1.0 / 30.0, 3);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    ASSERT_EQ(service.SentReports().size(), 2u);
    const auto& report = service.SentReports()[1];
    EXPECT_EQ(report.summary, "The reels froze");
    ASSERT_EQ(report.screenshots.size(), 1u);
    // Both sides are limited to 512, whatever the size of the screen.
    EXPECT_LE(report.screenshots[0].width, 512);
    EXPECT_LE(report.screenshots[0].height, 512);
    ASSERT_EQ(report.attachments.size(), 1u);
    EXPECT_EQ(report.attachments[0].contentType, "text/plain");
    EXPECT_EQ(report.fields.back(), (std::pair<std::string, std::string>{"customField", "field"}));

    // Silent reports stop entirely once one was sent.
    UserReporter::SendSilentReport(UserReportType::Bug, "third", "", "");
    Step(1.0 / 30.0, 3);
    EXPECT_EQ(service.SentReports().size(), 2u);
}

TEST_F(UserReporterTest, DisabledReportsFinishWithFalse) {
    std::vector<bool> results;
    // Configure was not called, so reports are off. The callback must answer before the call
    // returns, as no frame is stepped here.
    MakeReporter()->SendServiceReport(UserReportType::UserReport, "User report", "", "", "", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(service.SentReports().empty());
}

TEST(UserReporterEvents, TailAndOlderWarningsUpToTheTotal) {
    const auto items = Log(300, 5);
    // The newest 100 entries are all plain, and the 5 warnings behind them are added: 105. The 200
    // older plain lines are left out. With a tail of 40 the sum is 45.
    EXPECT_EQ(UserReporter::SelectEvents(items, 100, 140).size(), 105u);
    EXPECT_EQ(UserReporter::SelectEvents(items, 40, 140).size(), 45u);
    // All 200 are warnings: 40 from the tail plus 100 older ones reach the total of 140, and the
    // rest is cut.
    EXPECT_EQ(UserReporter::SelectEvents(Log(0, 200), 40, 140).size(), 140u);
}

}  // namespace
