/*
 * Keeps downloaded bundles on disk as one file per version, at root/name/hash, and trusts an entry
 * only while its bytes still give that hash. Store checks the hash, the size and the room left,
 * then writes a temporary file and renames it into place. Load hashes the bytes again as it reads
 * them and deletes an entry that no longer matches. There is no index in memory: lookups, counts
 * and the space used are read from the folder tree at each call.
 */
#include "assets/bundles/BundleCache.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "assets/bundles/BundleFile.h"
#include "engine/Log.h"

namespace Varko::Framework::Bundles {

namespace fs = std::filesystem;

BundleCache::BundleCache(fs::path root, std::uint64_t maximumBytes)
    : m_root(std::move(root)), m_maximumBytes(maximumBytes) {
    std::error_code error;
    fs::create_directories(m_root, error);
    // Decides on the folder itself rather than on the result of creating it, so a root that
    // already exists is fine; without one, later calls find nothing and store nothing.
    m_ready = fs::is_directory(m_root, error);
    if (!m_ready) Engine::Log::ErrorF("[BundleCache] cannot use cache folder {0}", m_root.string());
}

bool BundleCache::Valid() const {
    std::error_code error;
    // Looks at the disk again, because the folder can disappear after construction.
    return m_ready && fs::is_directory(m_root, error);
}

bool BundleCache::IsCacheableName(std::string_view name) {
    // The name becomes a folder under the root, so separators and a leading dot are refused:
    // "ui-main_2.bundle" passes, "../x" and "a/b" do not.
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

fs::path BundleCache::EntryPath(std::string_view name, const Hash128& hash) const {
    return m_root / std::string(name) / hash.ToString();
}

bool BundleCache::IsCached(std::string_view name, const Hash128& hash) const {
    if (!m_ready || !IsCacheableName(name)) return false;
    std::error_code error;
    return fs::is_regular_file(EntryPath(name, hash), error);
}

std::optional<std::string> BundleCache::Load(std::string_view name, const Hash128& hash) {
    if (!IsCached(name, hash)) return std::nullopt;
    const fs::path path = EntryPath(name, hash);
    // Deletes the entry so that IsCached stops reporting it and a new copy can be stored. It
    // returns an empty result, which lets the checks below use it directly in their return.
    auto drop = [&] {
        Engine::Log::WarningF("[BundleCache] dropping damaged entry {0}/{1}", std::string(name), hash.ToString());
        std::error_code error;
        fs::remove(path, error);
        return std::nullopt;
    };
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Nothing larger than a bundle (or than the whole cache) was ever stored under this name:
    // checked before a byte is read, so a damaged entry cannot take the memory of its size.
    if (error || size > std::min<std::uint64_t>(m_maximumBytes, BundleFile::MAX_BUNDLE_BYTES) || size > std::string().max_size()) {
        return drop();
    }

    // Hashed chunk by chunk as it is read into a buffer of the file's size: one pass, one copy.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    Hash128::Builder digest;
    constexpr std::size_t kChunkBytes = 1u << 20;
    std::size_t done = 0;
    // A file of 2.5 MiB takes three reads: 1, 1 and 0.5 MiB. A short read sets the stream's fail
    // state and ends the loop with `done` below the size.
    while (in && done < bytes.size()) {
        const std::size_t want = std::min(kChunkBytes, bytes.size() - done);
        in.read(bytes.data() + done, static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        digest.Add(std::string_view(bytes.data() + done, got));
        done += got;
    }
    // The three tests catch a file that shrank, one that grew after it was measured, and one whose
    // content changed at the same size.
    if (done != bytes.size() || in.peek() != std::char_traits<char>::eof() || digest.Finish() != hash) return drop();
    return bytes;
}

bool BundleCache::Store(std::string_view name, const Hash128& hash, std::string_view bytes) {
    if (!m_ready || !IsCacheableName(name)) return false;
    // Checked before anything is written, because a file under the wrong hash would be dropped at
    // its next Load.
    if (Hash128::Compute(bytes) != hash) {
        Engine::Log::WarningF("[BundleCache] {0}: content does not match hash {1}; not cached", std::string(name),
                              hash.ToString());
        return false;
    }
    if (bytes.size() > BundleFile::MAX_BUNDLE_BYTES) {
        Engine::Log::WarningF("[BundleCache] {0} is larger than a bundle can be; not cached", std::string(name));
        return false;
    }
    // Nothing is evicted to make room. With a limit of 100 and 70 in use, 30 more bytes fit and 31
    // are refused; an older copy of the same entry counts as used.
    if (OccupiedBytes() + bytes.size() > m_maximumBytes) {
        Engine::Log::WarningF("[BundleCache] cache full; {0} not cached", std::string(name));
        return false;
    }
    std::error_code error;
    const fs::path path = EntryPath(name, hash);
    // A failure here is not tested on its own; the stream below then cannot open and Store returns
    // false.
    fs::create_directories(path.parent_path(), error);
    // Written beside the final path, so an interrupted write leaves only a ".tmp" file, which
    // IsCached does not take for the entry.
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the test below and not when
        // the stream closes.
        out.flush();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    // Runs after the block above has closed the stream, and replaces an entry that already has
    // this name.
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void BundleCache::ClearOtherCachedVersions(std::string_view name, const Hash128& keep) {
    if (!m_ready || !IsCacheableName(name)) return;
    std::error_code error;
    const fs::path folder = m_root / std::string(name);
    if (!fs::is_directory(folder, error)) return;
    const std::string kept = keep.ToString();
    for (const auto& item : fs::directory_iterator(folder, error)) {
        // Removes leftover temporary files along with the other versions, since their names differ
        // from the kept hash.
        if (item.path().filename() != kept) fs::remove_all(item.path(), error);
    }
}

int BundleCache::CachedVersionCount(std::string_view name) const {
    if (!m_ready || !IsCacheableName(name)) return 0;
    std::error_code error;
    const fs::path folder = m_root / std::string(name);
    int count = 0;
    if (!fs::is_directory(folder, error)) return 0;
    for (const auto& item : fs::directory_iterator(folder, error)) {
        // Only files whose name parses as a hash count as versions.
        if (item.is_regular_file(error) && Hash128::Parse(item.path().filename().string())) ++count;
    }
    return count;
}

bool BundleCache::ClearCache(std::string& errorText) {
    if (!m_ready) {
        errorText = "cache not ready";
        return false;
    }
    std::error_code error;
    // Empties the root but leaves the folder itself, so the cache can be used again at once.
    for (const auto& item : fs::directory_iterator(m_root, error)) fs::remove_all(item.path(), error);
    if (error) {
        errorText = error.message();
        return false;
    }
    return true;
}

std::uint64_t BundleCache::OccupiedBytes() const {
    if (!m_ready) return 0;
    std::uint64_t total = 0;
    std::error_code error;
    // Adds up all regular files below the root, temporary ones included, so the cost of a call
    // grows with the number of entries.
    for (auto it = fs::recursive_directory_iterator(m_root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file(error)) total += it->file_size(error);
    }
    return total;
}

std::uint64_t BundleCache::FreeBytes() const {
    const std::uint64_t occupied = OccupiedBytes();
    // The values are unsigned, so with 120 in use and a limit of 100 a plain subtraction would
    // wrap to a huge number; the result is 0 instead.
    return occupied >= m_maximumBytes ? 0 : m_maximumBytes - occupied;
}

}  // namespace Varko::Framework::Bundles
