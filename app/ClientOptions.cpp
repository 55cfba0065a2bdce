/*
 * Builds the client's options in one left-to-right pass over the arguments, starting from an
 * environment-based data folder that an explicit option then replaces.
 */
#include "app/ClientOptions.h"

#include <cstdlib>
#include <stdexcept>

namespace Varko::App {

ClientOptions ParseClientOptions(const std::vector<std::string>& arguments) {
    ClientOptions options;
    options.dataDirectory = DefaultDataDirectory();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Advancing `i` here makes the loop step over the value. The next argument is taken
        // whatever it looks like: "--data-dir --help" sets the folder to "--help" and shows no
        // help.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument("option " + argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--data-dir") {
            options.dataDirectory = value();
        } else if (argument == "--config") {
            options.configFile = std::filesystem::path(value());
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on, so an unknown option after "--help" still throws.
            options.showHelp = true;
        } else {
            throw std::invalid_argument("unknown option " + argument);
        }
    }
    return options;
}

std::filesystem::path DefaultDataDirectory() {
    // An empty variable counts as unset; otherwise the result would be the relative path "varko".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "varko";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "varko";
    }
    return std::filesystem::path("varko-data");
}

const char* ClientUsage() {
    return "usage: varko-client [--data-dir DIR] [--config FILE]\n"
           "  --data-dir DIR  stored settings, caches and temporary files\n"
           "  --config FILE   JSON file with the build's settings\n";
}

}  // namespace Varko::App
