#pragma once
// Reading the client's --config file: a JSON object of the build's settings.

#include <cstddef>
#include <filesystem>

#include "engine/json/JsonFwd.h"

namespace Varko::Core {

/// Largest --config file accepted, in bytes (the JSON reader's own limit).
inline constexpr std::size_t kMaxConfigFileBytes = 64u * 1024u * 1024u;

/// Reads and parses the --config file at `path`.
///
/// The file holds secrets, so no error quotes its text: a file that does not parse is reported
/// by its path, line and column only. Only a regular file is read (never a device, a pipe or a
/// folder), and its size is checked before anything is read, so an oversized file costs no
/// memory. Throws std::runtime_error with a message fit for the user.
[[nodiscard]] Engine::Json::Value ReadConfigFile(const std::filesystem::path& path);

}  // namespace Varko::Core
