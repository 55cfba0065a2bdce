#include "assets/utils/FileUtils.h"

#include <system_error>

namespace Varko::Util {

namespace fs = std::filesystem;

namespace {
void RequireFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw fs::filesystem_error("folder not found", folder, std::make_error_code(std::errc::no_such_file_or_directory));
    }
}
}  // namespace

void FileUtils::DirectoryCopy(const fs::path& source, const fs::path& target) {
    RequireFolder(source);
    fs::create_directories(target);
    // Files first, then subfolders; symbolic links are copied as the files they point to, never
    // followed into folders, so a link cannot make the copy loop.
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_directory() && !entry.is_symlink()) DirectoryCopy(entry.path(), target / entry.path().filename());
    }
}

void FileUtils::CleanUpDirectory(const fs::path& folder) {
    RequireFolder(folder);
    fs::remove_all(folder);
    fs::create_directory(folder);
}

}  // namespace Varko::Util
