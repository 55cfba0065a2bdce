#pragma once
// Problem reports to the user-reporting service: silent reports the game files by itself and
// reports the player types, each with the log tail and the diagnostic report's headers.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/diagnostics/LogBufferItem.h"
#include "core/views/framework/GameBehaviour.h"
#include "platform/userreports/UserReporting.h"
#include "services/userreports/UserReportType.h"

namespace Engine {
class TextLabel;
}
namespace Varko::Core {
class ConfigManager;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}
namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::Util {

/// What reports read outside the reporter, installed by the game context. Missing parts are
/// skipped: no configuration counts as reports disabled.
struct UserReporterLinks {
    Core::ConfigManager* configManager = nullptr;
    Framework::Bundles::IAssetProvider* bundles = nullptr;
    /// The in-memory log, newest first.
    std::function<std::vector<Core::LogBufferItem>()> logItems;
    /// The headers of a diagnostic report made now.
    std::function<std::vector<std::pair<std::string, std::string>>()> reportHeaders;
    std::function<const Services::MobileEnvironmentApi*()> environment;
    Platform::UserReporting* service = nullptr;

    static UserReporterLinks& Current();
};

/// A reporter lives in an object template of the bundles; every report instantiates it, sends
/// through the copy and destroys the copy when the report finishes. While it exists the copy
/// steps the service once per frame. `reportSent` is shared by all instances for the whole run:
/// after the first report handed to the service, silent reports stop, Bug and SilentInfo reports
/// are refused, and player reports still go.
class UserReporter : public Framework::GameBehaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Assets/Varko/Utils/UserReporter.prefab";

    ENGINE_CLONEABLE(UserReporter)
    void OnCloned(const Engine::CloneMap& map) override;

    std::int32_t countLogsSmall = 40;
    std::int32_t countLogsBig = 100;
    std::int32_t countAddonWarnings = 40;
    std::int32_t screenshotMaxSize = 512;
    Engine::Ref<Engine::GameObject> inputInfo;
    Engine::Ref<Engine::TextLabel> textInf;
    std::string text;

    using OnComplete = std::function<void(bool)>;

    static void SendSilentReport(UserReportType type, const std::string& problemName, const std::string& customField,
                                 const std::string& customFileText);
    void SendServiceReport(UserReportType type, const std::string& problemName, const std::string& summary,
                           const std::string& customField, const std::string& customFileText, OnComplete onComplete);
    /// The confirm button of the description panel.
    void OnInfoInput();

    /// Newest first: the `tail` newest entries and older non-plain entries, at most `total`.
    [[nodiscard]] static std::vector<Core::LogBufferItem> SelectEvents(const std::vector<Core::LogBufferItem>& newestFirst,
                                                                       std::int32_t tail, std::int32_t total);
    [[nodiscard]] static bool ReportSent();
    /// Forgets that a report was sent (tests only: in the game it lasts for the run).
    static void ResetReportSentForTests();

protected:
    void Update() override;

private:
    Engine::Routine Continue(UserReportType type, std::string problemName, std::string summary, std::string customField,
                             std::string customFileText, OnComplete onComplete);
    void Finish(bool result, const OnComplete& onComplete);

    Platform::UserReport report;
    bool btnClicked = false;
};

}  // namespace Varko::Util
