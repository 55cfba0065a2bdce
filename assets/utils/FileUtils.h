#pragma once

#include <filesystem>

namespace Varko::Util {

/// Folder copying and clearing. Failures are the file system's errors (`filesystem_error`).
struct FileUtils final {
    FileUtils() = delete;

    /// Creates the target folder when missing, copies every file of the source into it under the
    /// same name (overwriting), then every subfolder the same way. A missing source fails with
    /// "folder not found" before anything is created.
    static void DirectoryCopy(const std::filesystem::path& source, const std::filesystem::path& target);
    /// Deletes the folder with everything in it and creates it again, empty. A missing folder
    /// fails with "folder not found" and nothing is created.
    static void CleanUpDirectory(const std::filesystem::path& folder);
};

}  // namespace Varko::Util
