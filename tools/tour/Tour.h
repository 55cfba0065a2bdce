#pragma once
// A tour: a walk through one feature of the running client, as a person would play it at the
// terminal of `scripts/run`, written as steps that each send a terminal line and wait for a log
// line. varko-tour reads a tour file and plays it against a dev server and a client of its own.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Varko::Tour {

/// Whose log a step waits on.
enum class LogSource { Client, DevServer };

/// One line of a tour file: "send => expected [=> seconds]".
struct TourStep {
    int lineNumber = 0;
    /// False for a line that starts with "=>": nothing is sent, the step only waits.
    bool sends = false;
    /// The terminal line to send ("<enter>" in the file is the empty line).
    std::string send;
    /// Not 0 for "devserver: USR1" or "devserver: USR2": the step sends that signal to the dev
    /// server (its game port down or up) instead of a terminal line.
    int devServerSignal = 0;
    LogSource source = LogSource::Client;
    /// Plain substrings of the awaited log line: any one of them ("a || b" in the file, for a
    /// window the game draws at random from a few).
    std::vector<std::string> expected;
    double timeoutSeconds = 10;
};

struct TourFile {
    std::filesystem::path path;
    /// The file's name without ".tour": the CTest test is "tour_<name>".
    std::string name;
    /// The options of the first line "devserver: …", split at white space.
    std::vector<std::string> devServerOptions;
    /// The screen (the navigation's top content, "(Clone)" ignored) the tour must end on: the
    /// global map, where every start-up ends, unless a line "ends: <screen> <why>" says otherwise.
    std::string endScreen = "GlobalMap";
    /// Why it ends elsewhere (empty for the global map).
    std::string endReason;
    std::vector<TourStep> steps;
};

/// True when `text` can only match a line the client's terminal writes of itself ("tapping …",
/// "pressing …", "no active …"): such a line shows that a button was found, not what its press did.
bool IsTerminalEcho(std::string_view text);

/// A tour file that does not follow the format; the message names the file and line.
class TourFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses a tour's text (`path` only names it in errors and gives the tour its name).
TourFile ParseTour(const std::string& text, const std::filesystem::path& path);
/// Reads and parses a tour file.
TourFile ReadTour(const std::filesystem::path& path);

struct TourRunOptions {
    std::filesystem::path client;
    std::filesystem::path devServer;
    /// Each run gets its own folder below this one (the dev server's and the client's data and
    /// both full logs); it is removed after a run that passed unless `keep` is set.
    std::filesystem::path workDir;
    /// Appended to the tour's own dev server options.
    std::vector<std::string> extraDevServerOptions;
    /// Prints both logs as they arrive, so a person can watch the tour.
    bool echo = false;
    bool keep = false;
    /// Multiplies every wait (steps, start-up, the end check, the quit): slower builds of the
    /// programs (the sanitized Debug ones) walk the same tours.
    double timeScale = 1;
};

/// Plays the tour: starts the dev server and the client, feeds the steps and waits for their log
/// lines, checks that the client ends where a player leaves the feature (no window open, the HUD
/// bars not blocked, on the tour's end screen), then quits the client and stops the dev server
/// (both are killed whatever happens). A step fails at once when the terminal refuses its press
/// (a covered button, none found); the tour fails on a sanitizer's report in either log or a
/// program that ended badly, even after every step showed. Returns 0 when every step showed, 1
/// when something failed (its report on standard error), and 3 when a stop signal came.
int RunTour(const TourFile& tour, const TourRunOptions& options);

/// Set from a signal handler: the running tour stops at once and kills both programs.
void RequestStop();

}  // namespace Varko::Tour
