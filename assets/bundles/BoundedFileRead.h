#pragma once
// Reads a whole file from disk only when it is a regular file of a bounded size: a damaged or
// planted path (a huge sparse file, a FIFO, a directory) is refused before any byte is read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Varko::Framework::Bundles {

/// The file's bytes, read once into a buffer of the file's size; none, with the reason in `error`,
/// when it is not a regular file, is larger than `maximumBytes`, or cannot be read whole.
[[nodiscard]] std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::uint64_t maximumBytes,
                                                         std::string& error);

}  // namespace Varko::Framework::Bundles
