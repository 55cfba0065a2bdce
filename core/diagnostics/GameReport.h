#pragma once
// The diagnostic report: device, game and counter headers plus the recent log, as plain text.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/Sequence.h"
#include "core/config/BuildManifest.h"
#include "core/diagnostics/IGameReportHeaders.h"
#include "core/diagnostics/LogBufferItem.h"
#include "engine/Log.h"

namespace Platform {
class ShareSheet;
}

namespace Varko::Core {

class LogBuffer;

/// What a report is made from, gathered by the application entry at the moment of the report.
struct GameReportSources {
    /// The product name, as the platform reports it.
    std::string productName;
    /// The application version immediately followed by the version suffix.
    std::string versionWithSuffix;
    BuildSystem::BuildManifest buildManifest;
    /// The game context's headers; absent while there is no game context.
    std::optional<Sequence<GameReportHeader>> contextHeadersOrNull;
    /// The game context's log buffer; null while there is no game context.
    const LogBuffer* logBufferOrNull = nullptr;
    /// The clock of the report's moment; the engine's UTC clock when not given.
    std::function<std::chrono::system_clock::time_point()> utcNow;
};

/// A snapshot of the diagnostics, taken when the report is made: shared from the panic pop-up,
/// copied by the developer console and attached to user reports.
///
/// Header and log sources that throw while they are read cut the report short (an error is
/// logged) but never stop it. Failures while writing or sharing the file are not caught here.
class GameReport final {
public:
    /// "yyyy-MM-dd HH:mm:ss.f" (UTC, tenths of a second).
    static constexpr std::string_view DATE_AND_TIME = "yyyy-MM-dd HH:mm:ss.f";
    /// "HH:mm:ss.f" (UTC, tenths of a second).
    static constexpr std::string_view TIME_ONLY = "HH:mm:ss.f";
    static constexpr std::string_view NULL_STR = "NULL";

    /// Takes the snapshot: the context's headers then the extra ones, and a copy of the log.
    explicit GameReport(const GameReportSources& sources,
                        std::optional<Sequence<GameReportHeader>> extraHeadersOrNull = std::nullopt);

    [[nodiscard]] std::chrono::system_clock::time_point TimeUtc() const { return timeUtc; }
    /// (key, value) pairs; missing parts already replaced by "NULL".
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers; }
    /// The log lines, newest first.
    [[nodiscard]] const std::vector<LogBufferItem>& Log() const { return log; }

    /// Product name, version with suffix, commit id, build target and the report's time, joined by
    /// single blanks.
    [[nodiscard]] std::string Subject() const;
    /// The report text; it never ends with a line feed.
    [[nodiscard]] std::string ToString() const;
    /// "Product-Name_yyyy-MM-dd_HH-mm-ss.txt".
    [[nodiscard]] std::string FileName() const;

    /// Logs "[GameReport] Sharing...", writes the text as UTF-8 to `FileName()` in the folder
    /// (replacing an earlier file of that name) and hands it to the share sheet as "text/plain"
    /// with the subject. Returns the file's path. Throws when the file cannot be written.
    std::filesystem::path NativeShare(const std::filesystem::path& temporaryCachePath, Platform::ShareSheet& sheet) const;
    /// The same into the application's temporary cache folder, through the platform's share sheet.
    std::filesystem::path NativeShare() const;

    /// "ERROR", "ASSERT", "WARNING", "INFO" (plain message) or "EXCEPTION"; any other kind gives
    /// its name in upper case.
    [[nodiscard]] static std::string MessageTag(Engine::LogType logType);

    /// The time in `DATE_AND_TIME` form.
    [[nodiscard]] static std::string FormatDateAndTime(std::chrono::system_clock::time_point time);
    /// The time in `TIME_ONLY` form.
    [[nodiscard]] static std::string FormatTimeOnly(std::chrono::system_clock::time_point time);

private:
    std::chrono::system_clock::time_point timeUtc;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<LogBufferItem> log;
    std::string productName;
    std::string versionWithSuffix;
    BuildSystem::BuildManifest buildManifest;
};

}  // namespace Varko::Core
