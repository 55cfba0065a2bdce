/*
 * Checks how a report is put together from product data, headers and the game log, and how it is
 * handed to the share sheet. ReportFixture fills a LogBuffer using a clock and frame counter that
 * the tests control, and Sources() joins it with fixed build data and a fixed report time, so a
 * whole report can be compared as literal text. NativeShare then writes that text to a file and
 * files a share request that points to it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "core/counters/Counters.h"
#include "core/diagnostics/GameReport.h"
#include "core/diagnostics/LogBuffer.h"
#include "engine/Application.h"
#include "platform/share/ShareSheet.h"
#include "tests/core/diagnostics/LogCapture.h"

namespace Varko::Core {
namespace {

using namespace std::chrono;
using Engine::LogType;

// 2025-03-05 14:07:09.3 UTC.
system_clock::time_point ReportTime() {
    // The 380 milliseconds appear as ".3" in the expected texts: the tenth is cut off, not
    // rounded.
    return sys_days{year{2025} / March / 5} + hours{14} + minutes{7} + seconds{9} + milliseconds{380};
}

struct ReportFixture {
    ReportFixture() {
        // Messages go straight into the buffer and not through the engine log, so capture sees
        // only what the code under test logs itself.
        buffer.OnLogMessage("  [Game] started \n", "ignored for a plain line", LogType::Log);
        ++frame;
        // Moves the clock from 09:01:02.0 to 09:01:03.25, which the report prints as 09:01:03.2.
        clockNow += milliseconds{1250};
        buffer.OnLogMessage("[Shop] bad price", "  at Shop::Load\n  at Game::Run  \n", LogType::Error);
        ++frame;
        buffer.OnLogMessage("[Net] slow", "", LogType::Warning);
        buffer.OnLogMessage("[X] failed", "   ", LogType::Exception);  // blank stack: no stack line
    }

    GameReportSources Sources(bool withContext = true) {
        GameReportSources sources;
        sources.productName = "Varko Slots";
        sources.versionWithSuffix = "1.2.3b";
        sources.buildManifest = BuildSystem::BuildManifest("abcdef0123", "main", "android-release");
        if (withContext) {
            // The padded names and values check trimming, and the missing user id checks that a
            // null value is printed as "NULL" instead of being dropped.
            sources.contextHeadersOrNull = Sequence<GameReportHeader>{
                {"Device Model", "  Pixel 9 "}, {" Game Status ", "Started"}, {"User ID", std::nullopt}};
            sources.logBufferOrNull = &buffer;
        }
        sources.utcNow = [] { return ReportTime(); };
        return sources;
    }

    Testing::LogCapture capture;
    int frame = 12;
    system_clock::time_point clockNow = sys_days{year{2025} / March / 5} + hours{9} + minutes{1} + seconds{2};
    // Both clock lambdas capture this and read the members declared above, so later changes to
    // frame and clockNow show up in the next entry. The fixture must stay where it was built: in a
    // copy, the lambdas would still point to the old object.
    LogBuffer buffer{100, 10000, LogBuffer::Clock{[this] { return clockNow; }, [this] { return frame; }}};
};

TEST(GameReport, TextOfAFixedLogAndHeaders) {
    ReportFixture f;
    const GameReport report(f.Sources(), Sequence<GameReportHeader>{{"Reason", "panic"}});
    EXPECT_EQ(report.Subject(), "Varko Slots 1.2.3b abcdef0123 android-release 2025-03-05 14:07:09.3");
    // Context headers come before the extra ones, and log entries run from newest to oldest. The
    // stack of the error is trimmed only at its outer ends, so its first line loses the indent and
    // the second keeps it. The stack passed with the plain message is left out.
    EXPECT_EQ(report.ToString(),
              "Varko Slots 1.2.3b abcdef0123 android-release 2025-03-05 14:07:09.3\n"
              "\n--- headers ---\n"
              "Device Model: Pixel 9\n"
              "Game Status: Started\n"
              "User ID: NULL\n"
              "Reason: panic\n"
              "\n--- game log ---\n"
              "09:01:03.2 F+14 EXCEPTION [X] failed\n"
              "09:01:03.2 F+14 WARNING [Net] slow\n"
              "09:01:03.2 F+13 ERROR [Shop] bad price\n"
              "at Shop::Load\n"
              "  at Game::Run\n"
              "09:01:02.0 F+12 INFO [Game] started");
}

TEST(GameReport, WithoutContextHasOnlyExtraHeadersAndAnEmptyLog) {
    ReportFixture f;
    // Sources(false) leaves both the context headers and the log buffer unset. The report has to
    // work with neither, and a header without a name is printed as "NULL".
    const GameReport report(f.Sources(false), Sequence<GameReportHeader>{{std::nullopt, "v"}});
    EXPECT_TRUE(report.Log().empty());
    const std::string text = report.ToString();
    EXPECT_NE(text.find("\n--- headers ---\nNULL: v\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n--- game log ---"));
    // With no log entries the text stops right after the heading, without a closing line break.
    EXPECT_NE(text.back(), '\n');
}

TEST(GameReport, FailingHeaderSourceCutsTheHeadersShort) {
    ReportFixture f;
    GameReportSources sources = f.Sources();
    sources.contextHeadersOrNull = Sequence<GameReportHeader>([] {
        return Enumerator<GameReportHeader>([n = 0]() mutable -> std::optional<GameReportHeader> {
            // The first call sees n as 0 and returns a header; the second sees 1 and throws, so
            // the failure comes in the middle of the sequence.
            if (n++ == 1) throw std::runtime_error("no device");
            return GameReportHeader("Device Type", "Handheld");
        });
    });
    const GameReport report(sources, Sequence<GameReportHeader>{{"Reason", "never read"}});
    // The header read before the failure is kept, but the extra header after it is lost, because
    // reading stops at the exception. The log section is not affected and still has its four
    // entries.
    ASSERT_EQ(report.Headers().size(), 1u);
    EXPECT_EQ(report.Headers()[0], (std::pair<std::string, std::string>("Device Type", "Handheld")));
    EXPECT_EQ(report.Log().size(), 4u);
    ASSERT_FALSE(f.capture.entries.empty());
    EXPECT_EQ(f.capture.entries.back().type, LogType::Error);
    EXPECT_EQ(f.capture.entries.back().message,
              "[GameReport] Couldn't enumerate headers\nstd::runtime_error: no device");
}

TEST(GameReport, CounterHeadersFollowTheContextLines) {
    ReportFixture f;
    Counters counters;
    GameReportSources sources = f.Sources(false);
    sources.contextHeadersOrNull = counters.GameReportHeaders();
    const GameReport report(sources);
    // With no extra headers passed, the count is exactly the 22 named counters, in the order
    // Counters lists them.
    ASSERT_EQ(report.Headers().size(), 22u);
    EXPECT_EQ(report.Headers()[1].first, "CounterID.NumActivePopUps");
}

TEST(GameReport, TimePatternsPadEveryField) {
    // 99 milliseconds must print as ".0"; rounding would give ".1". The one-digit month, day,
    // hour, minute and second check the padding to two digits.
    const auto early = sys_days{year{2024} / January / 2} + hours{3} + minutes{4} + seconds{5} + milliseconds{99};
    EXPECT_EQ(GameReport::FormatDateAndTime(early), "2024-01-02 03:04:05.0");
    EXPECT_EQ(GameReport::FormatTimeOnly(early), "03:04:05.0");
}

TEST(GameReport, MessageTags) {
    EXPECT_EQ(GameReport::MessageTag(LogType::Error), "ERROR");
    EXPECT_EQ(GameReport::MessageTag(LogType::Assert), "ASSERT");
    EXPECT_EQ(GameReport::MessageTag(LogType::Warning), "WARNING");
    EXPECT_EQ(GameReport::MessageTag(LogType::Log), "INFO");
    EXPECT_EQ(GameReport::MessageTag(LogType::Exception), "EXCEPTION");
    // A log type outside the enumeration falls back to its number, so the entry can still be
    // printed.
    EXPECT_EQ(GameReport::MessageTag(static_cast<LogType>(9)), "9");
}

TEST(GameReport, NativeShareWritesTheFileAndHandsItToTheShareSheet) {
    ReportFixture f;
    const GameReport report(f.Sources());
    // Spaces in the product name and colons in the time become hyphens, and the tenth of a second
    // is dropped. Two reports from the same second therefore share a name.
    EXPECT_EQ(report.FileName(), "Varko-Slots_2025-03-05_14-07-09.txt");

    const auto folder = std::filesystem::temp_directory_path() /
                        ("varko-report-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The inner scope closes this stream, so the old text is on disk before NativeShare writes
        // to the same name.
        std::ofstream old(folder / report.FileName());
        old << "an older, longer report that must be replaced entirely";
    }
    Platform::ShareSheet sheet;
    const auto path = report.NativeShare(folder, sheet);

    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // Compares every byte, so neither old text nor converted line ends may remain in the file.
    EXPECT_EQ(content.str(), report.ToString());
    ASSERT_EQ(sheet.Requests().size(), 1u);
    const Platform::ShareRequest& request = sheet.Requests()[0];
    EXPECT_EQ(request.subject, report.Subject());
    ASSERT_EQ(request.files.size(), 1u);
    EXPECT_EQ(request.files[0].path, (folder / "Varko-Slots_2025-03-05_14-07-09.txt").string());
    EXPECT_EQ(request.files[0].mimeType, "text/plain");
    EXPECT_TRUE(f.capture.Contains("[GameReport] Sharing..."));
    std::filesystem::remove_all(folder);
}

TEST(GameReport, NativeShareUsesTheApplicationsCacheFolderAndShareSheet) {
    ReportFixture f;
    const auto data = std::filesystem::temp_directory_path() /
                      ("varko-report-app-test-" + std::to_string(::getpid()));
    // Without arguments NativeShare uses the application's cache folder and the shared ShareSheet
    // instance. Both outlive the test, so requests are cleared before and after, and the
    // application state is reset last; otherwise the count of one request would depend on which
    // tests ran earlier.
    Engine::Application::SetDataDirectory(data);
    Platform::ShareSheet::Instance().ClearRequests();
    const auto path = GameReport(f.Sources()).NativeShare();
    EXPECT_EQ(path.parent_path(), std::filesystem::path(Engine::Application::TemporaryCachePath()));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Platform::ShareSheet::Instance().Requests().size(), 1u);
    Platform::ShareSheet::Instance().ClearRequests();
    std::filesystem::remove_all(data);
    Engine::Application::Reset();
}

TEST(GameReport, NativeShareIntoAMissingFolderThrows) {
    ReportFixture f;
    const GameReport report(f.Sources());
    Platform::ShareSheet sheet;
    EXPECT_THROW((void)report.NativeShare("/nonexistent/varko/cache", sheet), std::runtime_error);
    // The exception has to come before the hand-over, so that no share request points to a file
    // that was never written.
    EXPECT_TRUE(sheet.Requests().empty());
}

}  // namespace
}  // namespace Varko::Core
