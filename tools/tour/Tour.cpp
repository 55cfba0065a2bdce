#include "tools/tour/Tour.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace Varko::Tour {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::atomic<bool> g_stop{false};

constexpr std::string_view kArrow = "=>";
constexpr std::string_view kDevServer = "devserver:";
constexpr std::string_view kEnter = "<enter>";
constexpr std::string_view kOr = "||";
/// Lines of each log shown with a failure.
constexpr std::size_t kTailLines = 30;
/// The first wait covers both programs' start-up (key pair, bundles, log-in) on a busy machine.
constexpr double kFirstStepMinimumSeconds = 60;
constexpr double kConfigWaitSeconds = 60;
constexpr double kQuitWaitSeconds = 15;
/// How long the output of the ended programs is read for.
constexpr double kDrainSeconds = 2;
/// A step that asks for more than this is a typo.
constexpr double kMaxStepSeconds = 600;
/// After the last step: how long windows may take to close and bars to unblock, and how often the
/// client is asked again meanwhile.
constexpr double kEndWaitSeconds = 10;
constexpr double kEndAskSeconds = 0.5;
constexpr std::string_view kEnds = "ends:";

/// The terminal's own lines all start so; a few of them say that a press did not happen.
constexpr std::string_view kTerminal = "[varko-client] [console] ";
constexpr std::string_view kTerminalRefusals[] = {"refused: ", "no active ", "no open dialog", "never took the press",
                                                  "gone before it took the press"};
/// What the terminal writes after its prefix (a name may come first in the last one).
constexpr std::string_view kTerminalVerbs[] = {
    "tapping ", "pressing ", "holding ", "released", "no active ", "no open dialog", "quit", "back-quote", "escape",
    "to the developer console's command line", "dropped the waiting press", "gone before it took the press",
    "never took the press", "refused: ", "state: ", "hold <name>"};
constexpr std::string_view kTerminalAnywhere = "does not take presses yet";
constexpr std::string_view kStateAnswer = "[varko-client] [console] state: ";

/// The first line of a sanitizer's report (address, leak, undefined behaviour).
constexpr std::string_view kSanitizerMarks[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error: ",
                                                "WARNING: AddressSanitizer"};
/// How long the rest of a sanitizer's report is awaited once its first line came.
constexpr double kReportWaitSeconds = 10;
/// Lines of a sanitizer's report shown with the failure.
constexpr std::size_t kReportLines = 120;

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> SplitArrows(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        const auto at = line.find(kArrow);
        if (at == std::string_view::npos) {
            fields.push_back(Trim(line));
            return fields;
        }
        fields.push_back(Trim(line.substr(0, at)));
        line.remove_prefix(at + kArrow.size());
    }
}

[[noreturn]] void Fail(const fs::path& path, int lineNumber, const std::string& message) {
    throw TourFormatError(path.string() + ":" + std::to_string(lineNumber) + ": " + message);
}

double ParseSeconds(const std::string& text, const fs::path& path, int lineNumber) {
    std::size_t used = 0;
    double seconds = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !(seconds > 0 && seconds <= kMaxStepSeconds)) {
        Fail(path, lineNumber, "the timeout \"" + text + "\" is not a number of seconds from 0 to 600");
    }
    return seconds;
}

// ---- child processes --------------------------------------------------------------------------

/// A program the tour started: its output read line by line, killed when the tour ends.
struct Child {
    std::string label;
    pid_t pid = -1;
    int output = -1;  // its standard output and error, non-blocking
    int input = -1;   // its standard input (the client's terminal), or -1
    std::string partial;
    bool outputOpen = false;
    std::optional<int> status;
    std::ofstream logFile;

    bool Running() {
        if (pid <= 0 || status) return false;
        int raw = 0;
        const pid_t done = ::waitpid(pid, &raw, WNOHANG);
        if (done == pid) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return false;
        }
        return true;
    }

    /// Waits up to `seconds` for the program to end by itself.
    bool WaitExit(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Running()) {
            if (Clock::now() >= until) return false;
            ::usleep(20'000);
        }
        return true;
    }

    /// True once the program had to be killed with SIGKILL (it did not end on SIGTERM).
    bool forced = false;

    /// Stops the program: SIGTERM, and SIGKILL after `seconds`.
    void Kill(double seconds = 5) {
        if (input >= 0) {
            ::close(input);
            input = -1;
        }
        if (Running()) {
            ::kill(pid, SIGTERM);
            if (!WaitExit(seconds)) {
                forced = true;
                ::kill(pid, SIGKILL);
                WaitExit(5);
            }
        }
    }

    /// The output stays open after `Kill` until this: what the program wrote as it ended (a
    /// sanitizer's report) is still read.
    void CloseOutput() {
        if (output >= 0) {
            ::close(output);
            output = -1;
        }
        outputOpen = false;
    }

    ~Child() {
        Kill();
        CloseOutput();
    }
};

std::string StatusText(const Child& child) {
    if (!child.status) return "is running";
    if (*child.status > 128) return "was killed by signal " + std::to_string(*child.status - 128);
    return "exited with status " + std::to_string(*child.status);
}

/// Starts `argv` with its output into a pipe (and, when `withInput`, its input from one). The
/// child dies with the runner, whatever kills the runner.
void Spawn(Child& child, const std::vector<std::string>& argv, bool withInput) {
    int out[2];
    int in[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    if (withInput && ::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        if (withInput) {
            ::dup2(in[0], STDIN_FILENO);
        } else {
            const int null = ::open("/dev/null", O_RDONLY);
            ::dup2(null, STDIN_FILENO);
        }
        // The runner ignores SIGPIPE; the programs set their own handlers.
        ::signal(SIGPIPE, SIG_DFL);
        ::execv(args[0], args.data());
        std::fprintf(stderr, "varko-tour: cannot run %s: %s\n", args[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(out[1]);
    ::fcntl(out[0], F_SETFL, ::fcntl(out[0], F_GETFL) | O_NONBLOCK);
    child.pid = pid;
    child.output = out[0];
    child.outputOpen = true;
    if (withInput) {
        ::close(in[0]);
        child.input = in[1];
    }
}

// ---- the run ----------------------------------------------------------------------------------

struct LogLine {
    LogSource source;
    std::string text;
};

class Run {
public:
    Run(const TourFile& tour, const TourRunOptions& options) : tour(tour), options(options) {}

    int Play();

private:
    const TourFile& tour;
    const TourRunOptions& options;
    Child devServer{"the dev server"};
    Child client{"the client"};
    std::vector<LogLine> lines;
    /// Per log, lines before this index are at or before that log's last match. The two logs
    /// reach this runner through two pipes, and the client writes its lines once a frame, so a dev
    /// server line may arrive before the client line that caused it: a step matches its own log's
    /// lines after that log's last match that arrived once the previous step had begun (or, for
    /// lines that came at once, after its match).
    std::size_t cursor[2] = {0, 0};
    std::size_t previousStepBegan = 0;
    fs::path folder;
    Clock::time_point started = Clock::now();
    /// The index of the first line of a sanitizer's report in either log.
    std::optional<std::size_t> sanitizerReport;

    double Scaled(double seconds) const { return seconds * options.timeScale; }

    Child& Of(LogSource source) { return source == LogSource::Client ? client : devServer; }

    void Drain(Child& child, LogSource source) {
        if (!child.outputOpen) return;
        char bytes[4096];
        for (;;) {
            const ssize_t count = ::read(child.output, bytes, sizeof bytes);
            if (count > 0) {
                child.partial.append(bytes, static_cast<std::size_t>(count));
                continue;
            }
            if (count == 0) child.outputOpen = false;
            break;  // EAGAIN: nothing more now
        }
        std::size_t start = 0;
        for (std::size_t end; (end = child.partial.find('\n', start)) != std::string::npos; start = end + 1) {
            Add(child, source, child.partial.substr(start, end - start));
        }
        child.partial.erase(0, start);
        if (!child.outputOpen && !child.partial.empty()) {
            Add(child, source, child.partial);
            child.partial.clear();
        }
    }

    void Add(Child& child, LogSource source, std::string text) {
        child.logFile << text << '\n';
        if (options.echo) std::printf("%s | %s\n", source == LogSource::Client ? "client" : "server", text.c_str());
        if (!sanitizerReport) {
            for (const std::string_view mark : kSanitizerMarks) {
                if (text.find(mark) != std::string::npos) sanitizerReport = lines.size();
            }
        }
        lines.push_back({source, std::move(text)});
    }

    /// Reads both logs for at most `seconds` (returns early on output).
    void Pump(double seconds) {
        pollfd fds[2];
        nfds_t count = 0;
        for (Child* child : {&client, &devServer}) {
            if (child->outputOpen) fds[count++] = {child->output, POLLIN, 0};
        }
        const int millis = static_cast<int>(seconds * 1000);
        if (count == 0) {
            ::usleep(static_cast<useconds_t>(millis) * 1000);
        } else {
            ::poll(fds, count, millis);
        }
        Drain(client, LogSource::Client);
        Drain(devServer, LogSource::DevServer);
        if (options.echo) std::fflush(stdout);
    }

    static int Index(LogSource source) { return source == LogSource::Client ? 0 : 1; }

    std::optional<std::size_t> Find(LogSource source, const std::vector<std::string>& texts) const {
        for (std::size_t i = std::max(cursor[Index(source)], previousStepBegan); i < lines.size(); ++i) {
            if (lines[i].source != source) continue;
            for (const auto& text : texts) {
                if (lines[i].text.find(text) != std::string::npos) return i;
            }
        }
        return std::nullopt;
    }

    /// The last lines of a log; with `head`, its first lines too (a program that ended early says
    /// why at the start of its output, before whatever usage text follows).
    void PrintTail(LogSource source, bool head = false) const {
        std::vector<const std::string*> all;
        for (const auto& line : lines) {
            if (line.source == source) all.push_back(&line.text);
        }
        const char* who = source == LogSource::Client ? "the client" : "the dev server";
        const std::size_t first = head ? std::min(all.size(), kTailLines) : 0;
        const std::size_t last = std::min(all.size() - first, kTailLines);
        if (first > 0) {
            std::fprintf(stderr, "%s's first %zu log lines:\n", who, first);
            for (std::size_t i = 0; i < first; ++i) std::fprintf(stderr, "  %s\n", all[i]->c_str());
            if (last == 0) return;
        }
        std::fprintf(stderr, "%s's last %zu log lines:\n", who, last);
        for (std::size_t i = all.size() - last; i < all.size(); ++i) std::fprintf(stderr, "  %s\n", all[i]->c_str());
    }

    int Failed(const std::string& what, LogSource first, bool head = false) {
        std::fprintf(stderr, "tour %s FAILED: %s\n", tour.name.c_str(), what.c_str());
        PrintTail(first, head);
        PrintTail(first == LogSource::Client ? LogSource::DevServer : LogSource::Client);
        std::fprintf(stderr, "both logs in full: %s\n", folder.c_str());
        return 1;
    }

    std::string Where(const TourStep& step) const {
        return tour.path.string() + ":" + std::to_string(step.lineNumber);
    }

    bool Stopped() const { return g_stop.load(); }

    /// A client line since `since` in which the terminal says that it did not press.
    std::optional<std::size_t> FindRefusal(std::size_t since) const {
        for (std::size_t i = since; i < lines.size(); ++i) {
            if (lines[i].source != LogSource::Client) continue;
            const std::string& text = lines[i].text;
            const auto at = text.find(kTerminal);
            if (at == std::string::npos) continue;
            const std::string_view rest = std::string_view(text).substr(at + kTerminal.size());
            for (const std::string_view refusal : kTerminalRefusals) {
                if (rest.rfind(refusal, 0) == 0) return i;
            }
        }
        return std::nullopt;
    }

    /// The sanitizer's report as it came (from its first line on, in its own log).
    int SanitizerFailed(const std::string& when) {
        const LogSource source = lines[*sanitizerReport].source;
        // The report comes in many lines, then the program aborts: all of it is read first.
        Child& reporter = Of(source);
        const auto until = Clock::now() + std::chrono::duration<double>(Scaled(kReportWaitSeconds));
        while ((reporter.Running() || reporter.outputOpen) && Clock::now() < until && !Stopped()) Pump(0.1);
        std::fprintf(stderr, "tour %s FAILED: %s %s's log has a sanitizer's report:\n", tour.name.c_str(), when.c_str(),
                     source == LogSource::Client ? "the client" : "the dev server");
        std::size_t shown = 0;
        for (std::size_t i = *sanitizerReport; i < lines.size() && shown < kReportLines; ++i) {
            if (lines[i].source != source) continue;
            std::fprintf(stderr, "  %s\n", lines[i].text.c_str());
            ++shown;
        }
        std::fprintf(stderr, "both logs in full: %s\n", folder.c_str());
        return 1;
    }

    int PlayStep(const TourStep& step, bool first);
    int CheckEnd();
    void Stop();
};

std::string Expected(const TourStep& step) {
    std::string joined;
    for (const auto& text : step.expected) joined += (joined.empty() ? "" : " || ") + text;
    return joined;
}

int Run::PlayStep(const TourStep& step, bool first) {
    const char* whose = step.source == LogSource::Client ? "the client's" : "the dev server's";
    const std::string shown = step.sends ? "\"" + (step.send.empty() ? std::string(kEnter) : step.send) + "\"" : "(wait)";
    const std::size_t began = lines.size();
    if (step.devServerSignal != 0) {
        if (!devServer.Running() || ::kill(devServer.pid, step.devServerSignal) != 0) {
            return Failed(Where(step) + ": " + shown + " could not be sent: the dev server " + StatusText(devServer), LogSource::DevServer);
        }
    } else if (step.sends) {
        const std::string line = step.send + "\n";
        if (client.input < 0 || ::write(client.input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            client.Running();
            return Failed(Where(step) + ": " + shown + " could not be sent: the client " + StatusText(client), LogSource::Client);
        }
    }
    const double timeout = Scaled(first ? std::max(step.timeoutSeconds, kFirstStepMinimumSeconds) : step.timeoutSeconds);
    const auto since = Clock::now();
    const auto until = since + std::chrono::duration<double>(timeout);
    for (;;) {
        if (auto found = Find(step.source, step.expected)) {
            cursor[Index(step.source)] = *found + 1;
            // A wait that found its line among many that came at once began after it.
            previousStepBegan = std::min(began, *found);
            const double took = std::chrono::duration<double>(Clock::now() - since).count();
            std::printf("  ok %4.1f s  %s  %s => %s\n", took, Where(step).c_str(), shown.c_str(), lines[*found].text.c_str());
            std::fflush(stdout);
            return 0;
        }
        if (Stopped()) return 3;
        if (sanitizerReport) return SanitizerFailed(Where(step) + ": " + shown + ":");
        if (step.sends && step.devServerSignal == 0) {
            if (const auto refusal = FindRefusal(began)) {
                return Failed(Where(step) + ": " + shown + " was not pressed: " + lines[*refusal].text, LogSource::Client);
            }
        }
        for (Child* child : {&client, &devServer}) {
            if (!child->Running() && !child->outputOpen) {
                return Failed(Where(step) + ": " + shown + " waited for \"" + Expected(step) + "\" in " + whose + " log, but " +
                                  child->label + " " + StatusText(*child),
                              step.source);
            }
        }
        const auto now = Clock::now();
        if (now >= until) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", timeout);
            return Failed(Where(step) + ": " + shown + " waited " + seconds + " s for \"" + Expected(step) + "\" in " + whose +
                              " log; it never came",
                          step.source);
        }
        Pump(std::min(0.1, std::chrono::duration<double>(until - now).count()));
    }
}

/// "windows: A, B; bars: free; screen: GlobalMap(Clone)" into what is wrong with it for a tour
/// that must end on `screen`; empty when nothing is.
std::string EndProblems(std::string_view answer, const std::string& screen) {
    std::string problems;
    const auto field = [&](std::string_view name) {
        const auto at = answer.find(name);
        if (at == std::string_view::npos) return std::string();
        std::string_view value = answer.substr(at + name.size());
        return std::string(value.substr(0, value.find(';')));
    };
    const std::string windows = field("windows: ");
    const std::string bars = field("bars: ");
    std::string top = field("screen: ");
    if (top.size() > 7 && top.compare(top.size() - 7, 7, "(Clone)") == 0) top.resize(top.size() - 7);
    if (windows != "none") problems += "windows still open: " + windows + "; ";
    if (bars != "free") problems += "the HUD bars are " + bars + "; ";
    if (top != screen) problems += "the screen is " + top + ", not " + screen + "; ";
    if (!problems.empty()) problems.resize(problems.size() - 2);
    return problems;
}

int Run::CheckEnd() {
    // The last press may still be closing its window: the client is asked again for a while.
    const std::string where = tour.path.string() + ": after its last step (line " +
                              std::to_string(tour.steps.back().lineNumber) + ")";
    const auto until = Clock::now() + std::chrono::duration<double>(Scaled(kEndWaitSeconds));
    std::string problems = "the client never answered \"state\"";
    for (;;) {
        const std::size_t asked = lines.size();
        const std::string line = "state\n";
        if (client.input < 0 || ::write(client.input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            client.Running();
            return Failed(where + ": \"state\" could not be sent: the client " + StatusText(client), LogSource::Client);
        }
        const auto askAgain = std::min(until, Clock::now() + std::chrono::duration<double>(kEndAskSeconds));
        std::optional<std::size_t> answer;
        while (!answer && Clock::now() < askAgain) {
            if (Stopped()) return 3;
            if (sanitizerReport) return SanitizerFailed(where + ":");
            Pump(0.05);
            for (std::size_t i = asked; i < lines.size() && !answer; ++i) {
                if (lines[i].source == LogSource::Client && lines[i].text.find(kStateAnswer) != std::string::npos) answer = i;
            }
        }
        if (answer) {
            const std::string& text = lines[*answer].text;
            problems = EndProblems(std::string_view(text).substr(text.find(kStateAnswer) + kStateAnswer.size()), tour.endScreen);
            if (problems.empty()) {
                std::printf("  ok        %s: ends where it began: %s\n", tour.path.c_str(), text.c_str());
                std::fflush(stdout);
                return 0;
            }
        }
        if (Clock::now() >= until) break;
        // Answers that came late are not taken for the next question's.
        while (Clock::now() < askAgain) Pump(0.05);
    }
    return Failed(where + ": the tour does not end where a player leaves the feature: " + problems, LogSource::Client);
}

void Run::Stop() {
    // "q" quits the client as a person would; what does not end by itself is killed.
    if (client.input >= 0 && client.Running()) {
        const char quit[] = "q\n";
        if (::write(client.input, quit, sizeof quit - 1) < 0) { /* the client is gone already */ }
        const auto until = Clock::now() + std::chrono::duration<double>(Scaled(kQuitWaitSeconds));
        while (client.Running() && Clock::now() < until && !Stopped()) Pump(0.05);
    }
    client.Kill(Scaled(5));
    devServer.Kill(Scaled(5));
    // Both have ended: their pipes hold the rest of their output (a program's own children may
    // keep a pipe open, so the end of it is awaited only briefly).
    const auto until = Clock::now() + std::chrono::duration<double>(Scaled(kDrainSeconds));
    while ((client.outputOpen || devServer.outputOpen) && Clock::now() < until) Pump(0.05);
    client.CloseOutput();
    devServer.CloseOutput();
}

int Run::Play() {
    folder = options.workDir / (tour.name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "devserver");
    fs::create_directories(folder / "client");
    const fs::path config = folder / "client-config.json";
    devServer.logFile.open(folder / "devserver.log");
    client.logFile.open(folder / "client.log");

    std::printf("tour %s (%s)\n", tour.name.c_str(), tour.path.c_str());
    std::fflush(stdout);
    // No --port-base: the dev server takes free ports and writes them into the configuration.
    std::vector<std::string> serverArgs = {options.devServer.string(), "--data-dir", (folder / "devserver").string(),
                                           "--config-out", config.string()};
    serverArgs.insert(serverArgs.end(), tour.devServerOptions.begin(), tour.devServerOptions.end());
    serverArgs.insert(serverArgs.end(), options.extraDevServerOptions.begin(), options.extraDevServerOptions.end());
    Spawn(devServer, serverArgs, false);

    // The configuration appears in one rename once the dev server's ports are open.
    const auto until = Clock::now() + std::chrono::duration<double>(Scaled(kConfigWaitSeconds));
    while (!fs::exists(config)) {
        if (Stopped()) return 3;
        if (!devServer.Running() && !devServer.outputOpen) {
            return Failed("the dev server " + StatusText(devServer) + " before it wrote " + config.string(), LogSource::DevServer,
                          true);
        }
        if (Clock::now() >= until) return Failed("the dev server wrote no configuration in time", LogSource::DevServer);
        Pump(0.05);
    }
    // A step waits for what comes after the client starts.
    cursor[0] = cursor[1] = previousStepBegan = lines.size();
    Spawn(client, {options.client.string(), "--data-dir", (folder / "client").string(), "--config", config.string()}, true);
    std::printf("  dev server pid %d, client pid %d, logs in %s\n", static_cast<int>(devServer.pid), static_cast<int>(client.pid),
                folder.c_str());
    std::fflush(stdout);

    for (std::size_t i = 0; i <= tour.steps.size(); ++i) {
        const int result = i < tour.steps.size() ? PlayStep(tour.steps[i], i == 0) : CheckEnd();
        if (result != 0) {
            Stop();
            if (result == 3) std::fprintf(stderr, "tour %s stopped by a signal\n", tour.name.c_str());
            return result;
        }
    }
    Stop();
    const double took = std::chrono::duration<double>(Clock::now() - started).count();
    // A report that came while the programs ended (a leak, a fault on the way out).
    if (sanitizerReport) return SanitizerFailed("every step showed, but");
    // A panic's exit status is not 0 however the client is quit.
    if (client.status && *client.status != 0) {
        return Failed("every step showed, but on \"q\" the client " + StatusText(client), LogSource::Client);
    }
    // SIGTERM ends the dev server cleanly; anything else (an abort) is a fault it hit.
    if (devServer.status && *devServer.status != 0 && !devServer.forced) {
        return Failed("every step showed, but on SIGTERM the dev server " + StatusText(devServer), LogSource::DevServer);
    }
    std::printf("tour %s passed: %zu steps in %.1f s\n", tour.name.c_str(), tour.steps.size(), took);
    if (!options.keep) {
        devServer.logFile.close();
        client.logFile.close();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return 0;
}

}  // namespace

TourFile ParseTour(const std::string& text, const fs::path& path) {
    TourFile tour;
    tour.path = path;
    tour.name = path.stem().string();
    bool headerSeen = false;
    std::istringstream in(text);
    std::string raw;
    for (int lineNumber = 1; std::getline(in, raw); ++lineNumber) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (!headerSeen) {
            if (line.rfind(kDevServer, 0) != 0) {
                Fail(path, lineNumber, "the first line must be \"devserver: [options]\"");
            }
            std::istringstream words(line.substr(kDevServer.size()));
            for (std::string word; words >> word;) tour.devServerOptions.push_back(word);
            headerSeen = true;
            continue;
        }
        if (line.rfind(kEnds, 0) == 0) {
            std::istringstream words(line.substr(kEnds.size()));
            std::string screen;
            words >> screen;
            std::getline(words, tour.endReason);
            tour.endReason = Trim(tour.endReason);
            if (screen.empty() || tour.endReason.empty()) {
                Fail(path, lineNumber, "\"ends: <screen> <why>\" names the screen the tour ends on and why it is not the map");
            }
            tour.endScreen = screen;
            continue;
        }
        const std::vector<std::string> fields = SplitArrows(line);
        if (fields.size() < 2) Fail(path, lineNumber, "a step is \"line => expected log text [=> seconds]\"");
        if (fields.size() > 3) Fail(path, lineNumber, "a step has at most three fields (line => text => seconds)");
        TourStep step;
        step.lineNumber = lineNumber;
        step.sends = !fields[0].empty();
        step.send = fields[0] == kEnter ? std::string() : fields[0];
        if (step.send.rfind(kDevServer, 0) == 0) {
            const std::string name = Trim(std::string_view(step.send).substr(kDevServer.size()));
            if (name == "USR1") {
                step.devServerSignal = SIGUSR1;
            } else if (name == "USR2") {
                step.devServerSignal = SIGUSR2;
            } else {
                Fail(path, lineNumber, "a dev server's step sends \"devserver: USR1\" (its game port down) or \"devserver: USR2\" (up)");
            }
        }
        std::string_view expected = fields[1];
        if (expected.rfind(kDevServer, 0) == 0) {
            step.source = LogSource::DevServer;
            expected.remove_prefix(kDevServer.size());
        }
        for (;;) {
            const auto at = expected.find(kOr);
            step.expected.push_back(Trim(expected.substr(0, at)));
            if (step.expected.back().empty()) Fail(path, lineNumber, "the step waits for an empty text");
            if (step.source == LogSource::Client && IsTerminalEcho(step.expected.back())) {
                Fail(path, lineNumber, "the step waits for \"" + step.expected.back() +
                                           "\", the terminal's own line: it shows a button was found, not what its "
                                           "press did; wait for the press's effect (a window, an action on the wire, a bar)");
            }
            if (at == std::string_view::npos) break;
            expected.remove_prefix(at + kOr.size());
        }
        if (fields.size() == 3) step.timeoutSeconds = ParseSeconds(fields[2], path, lineNumber);
        tour.steps.push_back(std::move(step));
    }
    if (!headerSeen) Fail(path, 1, "the first line must be \"devserver: [options]\"");
    if (tour.steps.empty()) Fail(path, 1, "the tour has no steps");
    return tour;
}

bool IsTerminalEcho(std::string_view text) {
    if (text.find("[console]") != std::string_view::npos) return true;
    if (text.find(kTerminalAnywhere) != std::string_view::npos) return true;
    // A piece of the prefix itself matches every terminal line.
    if (kTerminal.find(text) != std::string_view::npos) return true;
    for (const std::string_view verb : kTerminalVerbs) {
        if (text.rfind(verb, 0) == 0) return true;
    }
    return false;
}

TourFile ReadTour(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TourFormatError(path.string() + ": cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseTour(text.str(), path);
}

int RunTour(const TourFile& tour, const TourRunOptions& options) { return Run(tour, options).Play(); }

void RequestStop() { g_stop.store(true); }

}  // namespace Varko::Tour
