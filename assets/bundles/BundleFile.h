#pragma once
// Reader and writer of the bundle container (see BUNDLE_FORMAT.md).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varko::Framework::Bundles {

enum class BundleEntryKind : std::uint8_t { Data = 1, Sprite = 2, Template = 3 };

struct BundleEntry {
    std::string path;
    BundleEntryKind kind = BundleEntryKind::Data;
    std::string typeName;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

/// A parsed bundle file: the index and the bytes. Parsing checks every length, offset and CRC,
/// so the entries' bytes can be trusted to be what the packer wrote.
class BundleFile {
public:
    static constexpr std::string_view MAGIC = "VKBUNDLE";
    static constexpr std::uint32_t VERSION = 1;
    static constexpr std::uint32_t MAX_ENTRIES = 65536;
    static constexpr std::size_t MAX_PATH_BYTES = 1024;
    static constexpr std::size_t HEADER_BYTES = 24;
    /// No bundle is larger: a file on disk above it is damaged, and is refused before it is read.
    static constexpr std::uint64_t MAX_BUNDLE_BYTES = 256ULL * 1024 * 1024;

    /// The bundle in `bytes`, or none with the reason in `error`.
    [[nodiscard]] static std::optional<BundleFile> Parse(std::string bytes, std::string& error);

    [[nodiscard]] const std::vector<BundleEntry>& Entries() const { return m_entries; }
    [[nodiscard]] const BundleEntry* FindOrNull(std::string_view path) const;
    [[nodiscard]] std::string_view Data(const BundleEntry& entry) const;
    [[nodiscard]] std::size_t SizeBytes() const { return m_bytes.size(); }

private:
    std::string m_bytes;
    std::size_t m_blobStart = 0;
    std::vector<BundleEntry> m_entries;
};

/// Builds bundle files. The tests and `tools/bundlepack` make every bundle through it.
class BundlePacker {
public:
    /// A JSON data asset; the type name is taken from its "$type" member (throws when the text
    /// is not a JSON object with a type).
    void AddDataAsset(std::string path, std::string jsonText);
    void AddDataAsset(std::string path, std::string typeName, std::string jsonText);
    /// A sprite from a PNG file and optional metadata JSON (width and height are read from the PNG).
    void AddSprite(std::string path, std::string png, std::string metaJson = "{}");
    /// A reference to the object template registered under `templatePath` (default: `path`).
    void AddTemplate(std::string path, std::string templatePath = {});
    /// Any entry, bytes as they stand (for tests of the reader).
    void AddRaw(std::string path, BundleEntryKind kind, std::string typeName, std::string bytes);

    /// The bundle file. Throws std::invalid_argument for duplicate or over-long paths.
    [[nodiscard]] std::string Pack() const;

    /// Packs every file below `folder` (see BUNDLE_FORMAT.md for the file kinds); throws
    /// std::runtime_error naming the file that could not be packed, or an entry that is not a
    /// regular file (a FIFO, a device, a dangling link) with what it is.
    [[nodiscard]] static std::string PackFolder(const std::filesystem::path& folder);

    /// The JSON text of a manifest asset for bundles given as (name, file bytes, dependencies).
    struct ManifestBundle {
        std::string name;
        std::string hash;  ///< 32 hexadecimal digits
        std::vector<std::string> dependencies;
    };
    [[nodiscard]] static std::string ManifestJson(const std::vector<ManifestBundle>& bundles);
    /// The JSON text of a "hashes.json" list.
    [[nodiscard]] static std::string HashListJson(const std::vector<ManifestBundle>& bundles);

private:
    struct Pending {
        std::string path;
        BundleEntryKind kind;
        std::string typeName;
        std::string bytes;
    };
    std::vector<Pending> m_entries;
};

}  // namespace Varko::Framework::Bundles
