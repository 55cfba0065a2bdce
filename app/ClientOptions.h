#pragma once
// The executable's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Varko::App {

/// What `varko-client` was asked to do.
struct ClientOptions {
    /// Stored settings, caches and temporary files live below this folder.
    std::filesystem::path dataDirectory;
    /// The build's settings (service ids and keys, the server's public key and protocol constants,
    /// the server-selection address); none means every setting keeps its built-in default and
    /// services that need a secret stay off.
    std::optional<std::filesystem::path> configFile;
    bool showHelp = false;
};

/// Parses the arguments after the program name. Throws std::invalid_argument with a message fit
/// for the user on an unknown option or a missing value.
[[nodiscard]] ClientOptions ParseClientOptions(const std::vector<std::string>& arguments);

/// The data folder used when none is given: $XDG_DATA_HOME/varko, else ~/.local/share/varko,
/// else ./varko-data.
[[nodiscard]] std::filesystem::path DefaultDataDirectory();

[[nodiscard]] const char* ClientUsage();

}  // namespace Varko::App
