#pragma once
// The versioned bundle cache on disk: one file per (bundle name, version hash).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "assets/bundles/Hash128.h"

namespace Varko::Framework::Bundles {

/// Keeps downloaded bundles under <root>/<name>/<hash>.
///
/// A cached file is only used when its content hash equals the hash it is stored under, so a
/// truncated or altered file is dropped and fetched again. Names that are not plain file names
/// (letters, digits, ".", "-", "_"; no leading ".") are never cached. Writes go to a temporary
/// file first and are renamed into place, so a crash never leaves a half-written entry.
/// Main thread only.
class BundleCache {
public:
    static constexpr std::uint64_t DEFAULT_MAX_BYTES = 4ULL * 1024 * 1024 * 1024;

    explicit BundleCache(std::filesystem::path root, std::uint64_t maximumBytes = DEFAULT_MAX_BYTES);

    /// Whether the cache folder exists or could be made.
    [[nodiscard]] bool Ready() const { return m_ready; }
    [[nodiscard]] bool Valid() const;
    [[nodiscard]] const std::filesystem::path& Root() const { return m_root; }

    [[nodiscard]] bool IsCached(std::string_view name, const Hash128& hash) const;
    /// The cached bytes when present and intact; a damaged entry is deleted.
    [[nodiscard]] std::optional<std::string> Load(std::string_view name, const Hash128& hash);
    /// Stores bytes whose content hash is `hash`; false (nothing stored) for other bytes, names
    /// that cannot be cached, a full cache or a write error.
    bool Store(std::string_view name, const Hash128& hash, std::string_view bytes);
    /// Drops every cached version of the name except `keep`.
    void ClearOtherCachedVersions(std::string_view name, const Hash128& keep);
    [[nodiscard]] int CachedVersionCount(std::string_view name) const;
    /// Deletes every entry; false with the reason in `error` when that failed.
    bool ClearCache(std::string& error);

    [[nodiscard]] std::uint64_t OccupiedBytes() const;
    [[nodiscard]] std::uint64_t MaximumBytes() const { return m_maximumBytes; }
    [[nodiscard]] std::uint64_t FreeBytes() const;

    [[nodiscard]] static bool IsCacheableName(std::string_view name);

private:
    [[nodiscard]] std::filesystem::path EntryPath(std::string_view name, const Hash128& hash) const;

    std::filesystem::path m_root;
    std::uint64_t m_maximumBytes;
    bool m_ready = false;
};

}  // namespace Varko::Framework::Bundles
