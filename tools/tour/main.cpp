// varko-tour: plays tour files (tools/tour/*.tour) against a dev server and a client of its own,
// one after another, and exits 0 when every step of every tour showed.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/tour/Tour.h"

namespace {

namespace fs = std::filesystem;

// Does nothing but pass the request on: the running tour then answers 3 and `main` ends with that
// status.
extern "C" void OnStopSignal(int) { Varko::Tour::RequestStop(); }

const char* Usage() {
    return "usage: varko-tour [--client FILE] [--devserver FILE] [--work-dir DIR] [--devserver-arg ARG]...\n"
           "                  [--time-scale X] [--echo] [--keep] TOUR...\n"
           "  --client FILE       varko-client (default: beside this program in the build tree)\n"
           "  --devserver FILE    varko-devserver (default: beside this program in the build tree)\n"
           "  --work-dir DIR      where each run keeps its data and both logs (default ./tour-data)\n"
           "  --devserver-arg ARG one more dev server option after the tour's own (repeatable)\n"
           "  --time-scale X      multiply every wait by X, 1 to 20 (default: $VARKO_TOUR_TIME_SCALE, else 1),\n"
           "                      for slower builds of the programs (the sanitized ones)\n"
           "  --echo              print both logs as they arrive\n"
           "  --keep              keep a passed run's folder\n"
           "Exit status: 0 every step showed, 1 a step failed, 2 bad usage or tour file, 3 stopped.\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Varko::Tour;
    // Built at <build>/tools/tour/varko-tour, beside <build>/tools/devserver and <build>/app.
    std::error_code noExe;
    // The three `parent_path` calls drop the program's name, `tour` and `tools`, so
    // /b/tools/tour/varko-tour gives /b. With the error code `canonical` answers an empty path on
    // failure instead of throwing, and the defaults below then become relative paths.
    const fs::path build = fs::canonical("/proc/self/exe", noExe).parent_path().parent_path().parent_path();
    TourRunOptions options;
    options.client = build / "app" / "varko-client";
    options.devServer = build / "tools" / "devserver" / "varko-devserver";
    options.workDir = fs::current_path() / "tour-data";
    std::vector<fs::path> files;
    std::string timeScale;
    // Read before the arguments so that --time-scale overrides it. Both pass the same check below,
    // and an empty value counts as not set.
    if (const char* fromEnvironment = std::getenv("VARKO_TOUR_TIME_SCALE")) timeScale = fromEnvironment;

    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on, so the loop does not meet the value again as an argument of its own.
        // Whatever follows is taken, even with leading dashes: "--devserver-arg --x" hands over
        // "--x". Null when the option came last.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        const std::string* given = nullptr;
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage(), stdout);
            return 0;
        } else if (arg == "--echo") {
            options.echo = true;
        } else if (arg == "--keep") {
            options.keep = true;
        } else if (arg == "--client" || arg == "--devserver" || arg == "--work-dir" || arg == "--devserver-arg" ||
                   arg == "--time-scale") {
            if (!(given = value())) {
                std::fprintf(stderr, "varko-tour: %s needs a value\n%s", arg.c_str(), Usage());
                return 2;
            }
            if (arg == "--client") options.client = *given;
            if (arg == "--devserver") options.devServer = *given;
            if (arg == "--work-dir") options.workDir = *given;
            // This one adds up over repeated use; for the other options the last value wins.
            if (arg == "--devserver-arg") options.extraDevServerOptions.push_back(*given);
            if (arg == "--time-scale") timeScale = *given;
        } else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "varko-tour: unknown option %s\n%s", arg.c_str(), Usage());
            return 2;
        } else {
            files.emplace_back(arg);
        }
    }
    if (!timeScale.empty()) {
        char* end = nullptr;
        options.timeScale = std::strtod(timeScale.c_str(), &end);
        // The first test catches text without a number, the second trailing characters as in "2x".
        // The range is written negated because every comparison with NaN is false, so "nan", which
        // `strtod` accepts, is refused too.
        if (end == timeScale.c_str() || *end != '\0' || !(options.timeScale >= 1 && options.timeScale <= 20)) {
            std::fprintf(stderr, "varko-tour: the time scale \"%s\" is not a number from 1 to 20\n", timeScale.c_str());
            return 2;
        }
    }
    if (files.empty()) {
        std::fputs(Usage(), stderr);
        return 2;
    }

    std::vector<TourFile> tours;
    try {
        // All files are parsed before the first tour starts, so a format error in the last one
        // ends with 2 before anything was played.
        for (const auto& file : files) tours.push_back(ReadTour(file));
    } catch (const TourFormatError& e) {
        std::fprintf(stderr, "varko-tour: %s\n", e.what());
        return 2;
    }

    // The braces zero `sa_flags`, so SA_RESTART is not set and a blocking read that a signal
    // interrupts returns with EINTR instead of carrying on.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // Writing to a pipe whose reader has exited now fails with EPIPE; by default the signal would
    // kill this process.
    std::signal(SIGPIPE, SIG_IGN);

    int failed = 0;
    for (const auto& tour : tours) {
        try {
            const int result = RunTour(tour, options);
            // A stop ends the whole run: the remaining tours are not played and no summary is
            // printed.
            if (result == 3) return 3;
            if (result != 0) ++failed;
        } catch (const std::exception& e) {
            // An exception costs only its own tour; the next one still runs.
            std::fprintf(stderr, "tour %s FAILED: %s\n", tour.name.c_str(), e.what());
            ++failed;
        }
    }
    // `failed` grows at most once per tour, so the unsigned subtraction cannot wrap: 3 tours with
    // 1 failure print "2 of 3 tours passed".
    if (tours.size() > 1) std::printf("%zu of %zu tours passed\n", tours.size() - failed, tours.size());
    return failed == 0 ? 0 : 1;
}
