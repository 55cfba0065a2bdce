/*
 * Takes a snapshot of headers and log lines in the constructor and renders it later as text,
 * subject, file name or shared file. The moment is fixed once, so all of these show the same time
 * however late they are asked for. Sharing renders the text, writes it to a file named after that
 * moment, and passes the path to the share sheet only once the write has succeeded.
 */
#include "core/diagnostics/GameReport.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/collections/Extensions.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/diagnostics/TextUtil.h"
#include "core/diagnostics/UtcClock.h"
#include "engine/Application.h"
#include "platform/share/ShareSheet.h"

namespace Varko::Core {
namespace {

// Calendar fields of one UTC moment, shared by the log times, the subject and the file name so
// that they split time in the same way.
struct UtcParts {
    int year;
    unsigned month;
    unsigned day;
    long hours;
    long minutes;
    long seconds;
    long tenths;
};

UtcParts Split(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the time within the day non-negative even for moments
    // before 1970.
    const auto dayStart = floor<days>(time);
    const year_month_day date{dayStart};
    // Tenths are cut, not rounded: 987 ms divided by 100 gives 9, so the seconds never have to
    // carry over.
    const auto sinceMidnight = floor<milliseconds>(time - dayStart);
    const hh_mm_ss<milliseconds> clock{sinceMidnight};
    return UtcParts{static_cast<int>(date.year()),     static_cast<unsigned>(date.month()),
                    static_cast<unsigned>(date.day()), static_cast<long>(clock.hours().count()),
                    static_cast<long>(clock.minutes().count()), static_cast<long>(clock.seconds().count()),
                    static_cast<long>(clock.subseconds().count() / 100)};
}

std::string Text(const std::optional<std::string>& value) {
    return value ? *value : std::string(GameReport::NULL_STR);
}

}  // namespace

GameReport::GameReport(const GameReportSources& sources, std::optional<Sequence<GameReportHeader>> extraHeadersOrNull)
    : timeUtc(sources.utcNow ? sources.utcNow() : UtcClock::Now()),
      productName(sources.productName),
      versionWithSuffix(sources.versionWithSuffix),
      buildManifest(sources.buildManifest) {
    // Context headers go in before the extra ones, and this order is the order of the lines in the
    // report. With neither source the list stays empty and the report has no header lines.
    std::vector<Sequence<GameReportHeader>> parts;
    if (sources.contextHeadersOrNull) parts.push_back(*sources.contextHeadersOrNull);
    if (extraHeadersOrNull) parts.push_back(std::move(*extraHeadersOrNull));
    const Sequence<GameReportHeader> all = Extensions::Catch(
        Extensions::Flatten(Sequence<Sequence<GameReportHeader>>::Of(std::move(parts))),
        [](const std::exception& e) {
            Engine::Log::Error("[GameReport] Couldn't enumerate headers\n" + TextUtil::DescribeException(e));
        });
    // The sources may be lazy, so copying the pairs here is what fixes their values; later counter
    // changes do not reach the report.
    for (const GameReportHeader& header : all) headers.emplace_back(Text(header.first), Text(header.second));

    if (sources.logBufferOrNull != nullptr) {
        try {
            // Lines are copied one by one, so those already taken stay in the report if a later
            // one throws.
            for (const LogBufferItem& item : sources.logBufferOrNull->Items()) log.push_back(item);
        } catch (const std::exception& e) {
            Engine::Log::Error("[GameReport] Couldn't enumerate log buffer\n" + TextUtil::DescribeException(e));
        }
    }
}

// Fields are padded with zeros so the text keeps its width: 7:05:09 and 40 ms ends in
// "07:05:09.0".
std::string GameReport::FormatDateAndTime(std::chrono::system_clock::time_point time) {
    const UtcParts t = Split(time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{}", t.year, t.month, t.day, t.hours, t.minutes,
                       t.seconds, t.tenths);
}

std::string GameReport::FormatTimeOnly(std::chrono::system_clock::time_point time) {
    const UtcParts t = Split(time);
    return fmt::format("{:02}:{:02}:{:02}.{}", t.hours, t.minutes, t.seconds, t.tenths);
}

std::string GameReport::Subject() const {
    return productName + " " + versionWithSuffix + " " + buildManifest.Commit() + " " + buildManifest.Target() + " " +
           FormatDateAndTime(timeUtc);
}

std::string GameReport::MessageTag(Engine::LogType logType) {
    switch (logType) {
        case Engine::LogType::Error: return "ERROR";
        case Engine::LogType::Assert: return "ASSERT";
        case Engine::LogType::Warning: return "WARNING";
        case Engine::LogType::Log: return "INFO";
        case Engine::LogType::Exception: return "EXCEPTION";
    }
    // A kind this build does not name: its number stands for its name.
    return std::to_string(static_cast<int>(logType));
}

// Builds the text anew on each call from the stored snapshot. Both section titles appear even when
// their section is empty, and log lines keep the buffer's order, newest first.
std::string GameReport::ToString() const {
    std::string text = Subject();
    text += "\n";
    text += "\n--- headers ---\n";
    for (const auto& [key, value] : headers) {
        // Trimming affects the ends only; a line feed inside a key or value stays and splits the
        // line.
        text += TextUtil::Trim(key);
        text += ": ";
        text += TextUtil::Trim(value);
        text += "\n";
    }
    text += "\n--- game log ---\n";
    for (const LogBufferItem& item : log) {
        text += FormatTimeOnly(item.TimeUtc);
        text += " F+";
        text += std::to_string(item.FrameIdx);
        text += " ";
        text += MessageTag(item.LogType);
        text += " ";
        text += TextUtil::Trim(item.Message);
        text += "\n";
        // An error logged with an empty stack trace has a present but blank text, which would
        // otherwise leave an empty line in the report.
        if (item.StackTraceOrNull && !TextUtil::IsBlank(*item.StackTraceOrNull)) {
            text += TextUtil::Trim(*item.StackTraceOrNull);
            text += "\n";
        }
    }
    // Every section ends in a line feed, so removing a single one is enough.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

std::string GameReport::FileName() const {
    std::string name = productName;
    // Only blanks are replaced, so "My Game" becomes "My-Game"; other characters of the product
    // name reach the file name unchanged.
    std::replace(name.begin(), name.end(), ' ', '-');
    const UtcParts t = Split(timeUtc);
    // The time uses hyphens because some file systems do not accept colons in names. Tenths are
    // left out, so two reports of one product within the same second share a name, and the later
    // file replaces the earlier.
    return name + fmt::format("_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.txt", t.year, t.month, t.day, t.hours,
                              t.minutes, t.seconds);
}

std::filesystem::path GameReport::NativeShare() const {
    return NativeShare(Engine::Application::TemporaryCachePath(), Platform::ShareSheet::Instance());
}

std::filesystem::path GameReport::NativeShare(const std::filesystem::path& temporaryCachePath,
                                              Platform::ShareSheet& sheet) const {
    Engine::Log::Info("[GameReport] Sharing...");
    const std::filesystem::path path = temporaryCachePath / FileName();
    {
        // Binary mode keeps line feeds as they are on every platform, so the file holds exactly
        // the bytes of the text.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file) throw std::runtime_error("[GameReport] Couldn't open " + path.string());
        const std::string text = ToString();
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // The stream buffers its output, so a full disk may show only when the rest is flushed.
        // Closing before the test catches that and makes the file complete before it is shared.
        file.close();
        if (!file) throw std::runtime_error("[GameReport] Couldn't write " + path.string());
    }
    sheet.Share(Platform::ShareRequest{Subject(), "", "", {Platform::ShareFile{path.string(), "text/plain"}}});
    return path;
}

}  // namespace Varko::Core
