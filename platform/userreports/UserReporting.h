#pragma once
// Stand-in of the engine vendor's user-reporting service: it keeps what it is given. Nothing
// leaves the device; sent reports are recorded, and whether a send succeeds is scripted.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class UserReportEventLevel : int { Info = 0, Warning = 2, Error = 3 };

struct UserReportEvent {
    std::int32_t frameNumber = 0;
    UserReportEventLevel level = UserReportEventLevel::Info;
    std::string message;
    std::string stackTrace;  // empty: none
    std::int64_t timestampUtcMilliseconds = 0;
};

struct UserReportAttachment {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string data;  // bytes
};

/// A screenshot as the service keeps it. The headless engine draws no pixels, so a screenshot
/// holds the size it was taken at and no image bytes.
struct UserReportScreenshot {
    int width = 0;
    int height = 0;
    std::string dataBase64;
};

using UserReportNamedValues = std::vector<std::pair<std::string, std::string>>;

struct UserReport {
    std::string summary;
    std::string projectIdentifier;
    UserReportNamedValues fields;
    std::vector<UserReportEvent> events;
    UserReportNamedValues dimensions;
    UserReportNamedValues deviceMetadata;
    std::vector<UserReportAttachment> attachments;
    std::vector<UserReportScreenshot> screenshots;
    UserReportScreenshot thumbnail;
    /// Set by `CompleteReport`: the platform's own data was added.
    bool completed = false;
};

/// The service's client. Main thread only; callbacks run on a later `Update`.
class UserReporting final {
public:
    static UserReporting& Instance();

    /// Screen size the screenshots measure (the executable sets the window's; tests set theirs).
    void SetScreenSize(int width, int height);
    void Configure() { ++configureCount; }
    [[nodiscard]] int ConfigureCount() const { return configureCount; }
    /// The project identifier (a setting of the build; empty until set).
    [[nodiscard]] const std::string& ProjectIdentifier() const { return projectIdentifier; }
    void SetProjectIdentifier(std::string id) { projectIdentifier = std::move(id); }
    /// The service's device metadata (platform and product facts).
    [[nodiscard]] UserReportNamedValues DeviceMetadata() const;
    /// A screenshot no larger than the bounds, keeping the screen's aspect; delivered at the next
    /// `Update`.
    void TakeScreenshot(int maxWidth, int maxHeight, std::function<void(const UserReportScreenshot&)> callback);
    /// Adds the platform's data ("Platform" metadata) and marks the report complete.
    void CompleteReport(UserReport& report) const;
    /// Records the report; the completion flag arrives at the next `Update`.
    void SendReport(UserReport report, std::function<void(float)> progress, std::function<void(bool)> completed);
    void ClearScreenshots() { ++clearScreenshotsCount; }
    [[nodiscard]] int ClearScreenshotsCount() const { return clearScreenshotsCount; }
    /// One step of the client: pending callbacks run. Self-reporting and the service's own
    /// analytics are switches of the step.
    void Update(bool selfReporting, bool sendAnalytics);

    // Script (tests and tools)
    void ScriptSendResult(bool success) { sendSucceeds = success; }
    [[nodiscard]] const std::vector<UserReport>& SentReports() const { return sent; }
    void Reset();

private:
    std::string projectIdentifier;
    int screenWidth = 1080;
    int screenHeight = 1920;
    int configureCount = 0;
    int clearScreenshotsCount = 0;
    bool sendSucceeds = true;
    std::vector<UserReport> sent;
    std::vector<std::function<void()>> pending;
};

}  // namespace Platform
