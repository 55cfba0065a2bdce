/*
 * Reads a file whole after checking its kind and size, and reports a failure as text in `error`.
 * The checks run before the file is opened, because opening a FIFO could block and the buffer is
 * allocated from the measured size.
 */
#include "assets/bundles/BoundedFileRead.h"

#include <fstream>
#include <system_error>

namespace Varko::Framework::Bundles {

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::uint64_t maximumBytes, std::string& error) {
    std::error_code code;
    // A missing path also ends here, since the query then returns false.
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "not a regular file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = "size unknown: " + code.message();
        return std::nullopt;
    }
    // A file of exactly `maximumBytes` passes; the second test keeps the size within what a string
    // can hold.
    if (size > maximumBytes || size > std::string().max_size()) {
        error = "larger than " + std::to_string(maximumBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that changed size since it was measured is refused rather than read in part.
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != std::char_traits<char>::eof()) {
        error = "changed while it was read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace Varko::Framework::Bundles
