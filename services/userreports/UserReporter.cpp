#include "services/userreports/UserReporter.h"

#include <chrono>
#include <exception>

#include "assets/bundles/IAssetProvider.h"
#include "assets/bundles/Sprite.h"
#include "core/config/ClientConfig.h"
#include "assets/config/ConfigManager.h"
#include "engine/json/Json.h"
#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "services/environment/MobileEnvironmentApi.h"

namespace Varko::Util {
namespace {

bool& SharedReportSent() {
    static bool sent = false;
    return sent;
}

bool ReportsEnabled() {
    const auto* config = UserReporterLinks::Current().configManager;
    return config && config->UserReportsEnabled();
}

/// The configured filter text; an explicitly empty filter lets every report pass, so the raw
/// key is read (the configuration manager answers the no-filter text for an empty one).
std::string Filter() {
    const auto* config = UserReporterLinks::Current().configManager;
    if (!config) return std::string(Core::ConfigManager::NO_FILTER);
    const auto& document = config->GetClientConfig().document;
    std::string filter;
    if (document && Engine::Json::Read(*document, "userReportsFilter", filter)) return filter;
    return config->UserReportsFilter();
}

bool PassesFilter(UserReportType type, const std::string& problemName) {
    return type == UserReportType::UserReport || problemName.find(Filter()) != std::string::npos;
}

Platform::UserReportEventLevel LevelOf(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Warning: return Platform::UserReportEventLevel::Warning;
        case Engine::LogType::Log: return Platform::UserReportEventLevel::Info;
        default: return Platform::UserReportEventLevel::Error;
    }
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

UserReporterLinks& UserReporterLinks::Current() {
    static UserReporterLinks links;
    return links;
}

bool UserReporter::ReportSent() { return SharedReportSent(); }

void UserReporter::ResetReportSentForTests() { SharedReportSent() = false; }

void UserReporter::SendSilentReport(UserReportType type, const std::string& problemName, const std::string& customField,
                                    const std::string& customFileText) {
    if (SharedReportSent() || !ReportsEnabled() || !PassesFilter(type, problemName)) {
        Engine::Log::InfoF(
            "[UserReporter] [SendServiceReport] not sended : reportAlreadySent = {0}  UserReportsEnabled ={1} or out of "
            "filter UserReportsFilter = {2} ",
            SharedReportSent(), ReportsEnabled(), Filter());
        return;
    }
    auto* bundles = UserReporterLinks::Current().bundles;
    if (!bundles) return;
    const auto reference = bundles->GetAssetOrNull<Framework::Bundles::TemplateReference>(TEMPLATE_PATH);
    Engine::GameObject* original = reference ? Engine::Templates::Find(reference->templatePath) : nullptr;
    if (!original) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*original);
    auto* reporter = copy ? copy->GetComponent<UserReporter>() : nullptr;
    if (!reporter) return;
    reporter->SendServiceReport(type, problemName, problemName, customField, customFileText, nullptr);
}

std::vector<Core::LogBufferItem> UserReporter::SelectEvents(const std::vector<Core::LogBufferItem>& newestFirst,
                                                            std::int32_t tail, std::int32_t total) {
    std::vector<Core::LogBufferItem> kept;
    std::int32_t index = 0;
    for (const auto& item : newestFirst) {
        if (static_cast<std::int32_t>(kept.size()) >= total) break;
        if (index < tail || item.LogType != Engine::LogType::Log) kept.push_back(item);
        ++index;
    }
    return kept;
}

void UserReporter::SendServiceReport(UserReportType type, const std::string& problemName, const std::string& summary,
                                     const std::string& customField, const std::string& customFileText,
                                     OnComplete onComplete) {
    Engine::Log::Info("[UserReporter] [SendServiceReport]");
    if (!ReportsEnabled() || !PassesFilter(type, problemName)) {
        Engine::Log::InfoF(
            "[UserReporter] [SendServiceReport] not sended :  UserReportsEnabled ={0} or out of filter UserReportsFilter "
            "= {1} ",
            ReportsEnabled(), Filter());
        Finish(false, onComplete);
        return;
    }
    auto& links = UserReporterLinks::Current();
    try {
        Platform::UserReporting& service = links.service ? *links.service : Platform::UserReporting::Instance();
        service.Configure();
        report = Platform::UserReport{};
        report.projectIdentifier = service.ProjectIdentifier();
        if (links.reportHeaders) {
            for (auto& header : links.reportHeaders()) report.fields.push_back(std::move(header));
        }
        report.deviceMetadata = service.DeviceMetadata();
        const std::int32_t total = countLogsBig + countAddonWarnings;
        const std::int32_t tail = type == UserReportType::UserReport ? countLogsBig : countLogsSmall;
        const auto items = links.logItems ? links.logItems() : std::vector<Core::LogBufferItem>{};
        for (const auto& item : SelectEvents(items, tail, total)) {
            Platform::UserReportEvent event;
            event.frameNumber = item.FrameIdx;
            event.level = LevelOf(item.LogType);
            event.message = item.Message;
            if (item.StackTraceOrNull && !IsBlank(*item.StackTraceOrNull)) event.stackTrace = *item.StackTraceOrNull;
            event.timestampUtcMilliseconds =
                std::chrono::duration_cast<std::chrono::milliseconds>(item.TimeUtc.time_since_epoch()).count();
            report.events.push_back(std::move(event));
        }
        service.CompleteReport(report);

        if (type == UserReportType::UserReport) {
            Engine::Ref<UserReporter> self(this);
            service.TakeScreenshot(screenshotMaxSize, screenshotMaxSize,
                                   [self, type, problemName, summary, customField, customFileText,
                                    onComplete](const Platform::UserReportScreenshot& shot) {
                                       if (!self) return;
                                       self->report.screenshots = {shot};
                                       self->report.thumbnail = shot;
                                       self->StartRoutine(self->Continue(type, problemName, summary, customField,
                                                                         customFileText, onComplete));
                                   });
        } else {
            StartRoutine(Continue(type, problemName, summary, customField, customFileText, onComplete));
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[UserReporter] [SendServiceReport] cant send user report cause of exception\n") +
                           error.what());
        Finish(false, onComplete);
    }
}

Engine::Routine UserReporter::Continue(UserReportType type, std::string problemName, std::string summary,
                                       std::string customField, std::string customFileText, OnComplete onComplete) {
    if (type == UserReportType::UserReport) {
        if (inputInfo) inputInfo->SetActive(true);
        auto confirmed = Engine::WaitUntil([this] { return btnClicked; });
        co_await confirmed;
        report.summary = text;
    } else {
        report.summary = summary;
    }
    if (!customFileText.empty()) {
        report.attachments.push_back({"Custom info", "Custom info", "text/plain", customFileText});
    }
    report.dimensions.emplace_back("Platform.Version", Engine::Format("{0}.{1}", Engine::ToString(Engine::Application::Platform()),
                                                                      Engine::Application::Version()));
    report.dimensions.emplace_back("Category", problemName);
    report.dimensions.emplace_back("Report.Type", std::string(ToString(type)));
    const auto& links = UserReporterLinks::Current();
    const Services::MobileEnvironmentApi* env = links.environment ? links.environment() : nullptr;
    report.deviceMetadata.emplace_back("Server", env ? env->ServerAddress : std::string("unknown"));
    report.deviceMetadata.emplace_back("userId", env ? std::to_string(env->UserDesc.Id) : std::string("unknown"));
    if (!customField.empty()) report.fields.emplace_back("customField", customField);

    if (SharedReportSent() && type != UserReportType::UserReport) {
        Engine::Log::Error("[UserReporter] [SendServiceReport] cant send. already sent");
        Finish(false, onComplete);
        co_return;
    }
    SharedReportSent() = true;
    Platform::UserReporting& service = links.service ? *links.service : Platform::UserReporting::Instance();
    Engine::Ref<UserReporter> self(this);
    service.SendReport(report, nullptr, [self, onComplete](bool success) {
        if (!success) Engine::Log::Error("[UserReporter] [SendServiceReport] cant send. dont know why");
        Engine::Log::Info("[UserReporter] [SendServiceReport] sent");
        if (self) {
            self->Finish(success, onComplete);
        } else if (onComplete) {
            onComplete(success);
        }
    });
}

void UserReporter::Finish(bool result, const OnComplete& onComplete) {
    if (onComplete) onComplete(result);
    Engine::Object::Destroy(&GetGameObject());
    auto& links = UserReporterLinks::Current();
    (links.service ? *links.service : Platform::UserReporting::Instance()).ClearScreenshots();
}

void UserReporter::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    inputInfo = map.Map(inputInfo);
    textInf = map.Map(textInf);
}

void UserReporter::OnInfoInput() {
    text = textInf ? textInf->Text() : std::string();
    btnClicked = true;
}

void UserReporter::Update() {
    auto& links = UserReporterLinks::Current();
    (links.service ? *links.service : Platform::UserReporting::Instance()).Update(true, false);
}

}  // namespace Varko::Util
