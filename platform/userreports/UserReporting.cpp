/*
 * Answers screenshot and send requests by queuing closures in `pending`, which `Update` runs in
 * the order they were asked for. Each answer is fixed at the request, so a later change of screen
 * size or scripted result does not alter it.
 */
#include "platform/userreports/UserReporting.h"

#include <algorithm>

namespace Platform {

UserReporting& UserReporting::Instance() {
    static UserReporting service;
    return service;
}

void UserReporting::SetScreenSize(int width, int height) {
    // At least 1, because `TakeScreenshot` divides by both sizes.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

UserReportNamedValues UserReporting::DeviceMetadata() const {
    return {{"ScreenWidth", std::to_string(screenWidth)}, {"ScreenHeight", std::to_string(screenHeight)}};
}

void UserReporting::TakeScreenshot(int maxWidth, int maxHeight, std::function<void(const UserReportScreenshot&)> callback) {
    // The smallest factor wins, and 1.0 prevents enlarging: a 1080x1920 screen with bounds 540x540
    // scales by 0.28125 to 303x540, the fraction cut off.
    const double scale = std::min({1.0, static_cast<double>(std::max(1, maxWidth)) / screenWidth,
                                   static_cast<double>(std::max(1, maxHeight)) / screenHeight});
    UserReportScreenshot shot;
    shot.width = std::max(1, static_cast<int>(screenWidth * scale));
    shot.height = std::max(1, static_cast<int>(screenHeight * scale));
    pending.emplace_back([callback = std::move(callback), shot] {
        if (callback) callback(shot);
    });
}

void UserReporting::CompleteReport(UserReport& report) const {
    report.deviceMetadata.emplace_back("Platform", "Linux");
    report.completed = true;
}

void UserReporting::SendReport(UserReport report, std::function<void(float)> progress, std::function<void(bool)> completed) {
    const bool success = sendSucceeds;
    sent.push_back(std::move(report));
    pending.emplace_back([progress = std::move(progress), completed = std::move(completed), success] {
        if (progress) progress(1.0F);
        if (completed) completed(success);
    });
}

void UserReporting::Update(bool, bool) {
    // The queue is emptied before the loop, so a callback may queue more work, which waits for the
    // next `Update`.
    auto now = std::move(pending);
    pending.clear();
    for (auto& callback : now) callback();
}

// Callbacks still queued are dropped without being run.
void UserReporting::Reset() { *this = UserReporting(); }

}  // namespace Platform
