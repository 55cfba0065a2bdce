/*
 * Converts between one flat byte string and a bundle's indexed entries, in both directions. The
 * layout is a fixed header, then the index records, then the entries' bytes back to back, with
 * numbers stored low byte first. The packer gathers pending entries and checks and lays them out
 * in Pack; Parse reads the same fields in the same order and keeps the bytes, which Data then
 * hands out as views. A field changed in one of the two must change in the other as well.
 * PackFolder sits on top and turns a directory tree into calls of the add methods.
 */
#include "assets/bundles/BundleFile.h"

#include "assets/bundles/BoundedFileRead.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <zlib.h>

namespace Varko::Framework::Bundles {

namespace {

// Empty data skips the loop and yields zlib's initial value, 0, so an entry without bytes still
// has a well-defined checksum.
std::uint32_t Crc32(std::string_view data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes 32-bit lengths; feed large inputs in pieces.
    while (!data.empty()) {
        // 1U << 30 is 1 GiB, which fits zlib's length type; 2.5 GiB of data would go through as 1,
        // 1 and 0.5 GiB, with crc carried from piece to piece.
        const auto piece = static_cast<uInt>(std::min<std::size_t>(data.size(), 1U << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), piece);
        data.remove_prefix(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

// A cursor over bytes it does not own. A failed read leaves the position where it was, so m_pos
// cannot pass the end and the size checks below cannot wrap.
class Reader {
public:
    explicit Reader(std::string_view data) : m_data(data) {}
    // Reads a little-endian number: the bytes 34 12 (hex) give 0x34 | 0x12 << 8 = 0x1234. `bytes`
    // may be 8 at most, since a larger shift would be undefined for a 64-bit value.
    bool Read(std::uint64_t& out, std::size_t bytes) {
        // Compares with what is left instead of adding to m_pos, as the sum could overflow for a
        // huge length.
        if (m_data.size() - m_pos < bytes) return false;
        out = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            out |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_data[m_pos + i])) << (8 * i);
        }
        m_pos += bytes;
        return true;
    }
    // Copies the text out, so the result stays usable when the viewed buffer is moved away later,
    // as Parse does.
    bool ReadText(std::string& out, std::size_t bytes) {
        if (m_data.size() - m_pos < bytes) return false;
        out.assign(m_data.substr(m_pos, bytes));
        m_pos += bytes;
        return true;
    }
    // Lets Parse refuse an index that is longer than its records account for.
    [[nodiscard]] bool AtEnd() const { return m_pos == m_data.size(); }

private:
    std::string_view m_data;
    std::size_t m_pos = 0;
};

// The counterpart of Reader::Read. Bits of `value` above the given width are dropped without
// notice, so the caller has to check the range first.
void Write(std::string& out, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Turns a failed read into an exception, so that PackFolder can handle read, parse and format
// errors in one catch block.
std::string ReadFile(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::string> bytes = ReadBoundedFile(path, BundleFile::MAX_BUNDLE_BYTES, error);
    if (!bytes) throw std::runtime_error("cannot read " + path.string() + ": " + error);
    // The explicit move is needed because the string is a part of the optional; returning *bytes
    // alone would copy the whole file.
    return std::move(*bytes);
}

/// What a folder entry that is neither a folder nor a regular file is, for the refusal.
std::string NotRegularKind(const std::filesystem::directory_entry& entry) {
    // The error_code overload reports a failure as a file type instead of throwing. status()
    // follows links, which is why a dangling link shows up as not_found.
    std::error_code error;
    switch (entry.status(error).type()) {
        case std::filesystem::file_type::not_found: return "a link to nothing";
        case std::filesystem::file_type::fifo: return "a FIFO";
        case std::filesystem::file_type::socket: return "a socket";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character: return "a device";
        default: return "an unreadable entry";
    }
}

}  // namespace

// Works from the outside in: header, index checksum, records, then the checksum of each entry's
// bytes. Every later step relies on the bounds proved by the earlier ones. `bytes` comes by value,
// so a caller that moves it in pays for no copy.
std::optional<BundleFile> BundleFile::Parse(std::string bytes, std::string& error) {
    const std::string_view data(bytes);
    // The size test has to come first: it guarantees that the header slice below is complete.
    if (data.size() < HEADER_BYTES || data.substr(0, MAGIC.size()) != MAGIC) {
        error = "not a bundle file";
        return std::nullopt;
    }
    Reader header(data.substr(MAGIC.size(), HEADER_BYTES - MAGIC.size()));
    std::uint64_t version = 0, count = 0, indexBytes = 0, indexCrc = 0;
    // The results can be ignored, because the slice holds exactly the 24 - 8 = 16 bytes that these
    // four reads take.
    header.Read(version, 4);
    header.Read(count, 4);
    header.Read(indexBytes, 4);
    header.Read(indexCrc, 4);
    if (version != VERSION) {
        error = "unsupported bundle version " + std::to_string(version);
        return std::nullopt;
    }
    // The subtraction cannot wrap, as the size is at least HEADER_BYTES here. A file of 100 bytes
    // may thus claim an index of up to 76 bytes.
    if (count > MAX_ENTRIES || indexBytes > data.size() - HEADER_BYTES) {
        error = "index out of bounds";
        return std::nullopt;
    }
    const std::string_view index = data.substr(HEADER_BYTES, indexBytes);
    // Checked before any record is read, so a damaged index is reported as such and not as some
    // odd record.
    if (Crc32(index) != indexCrc) {
        error = "index checksum mismatch";
        return std::nullopt;
    }
    BundleFile file;
    file.m_blobStart = HEADER_BYTES + indexBytes;
    const std::uint64_t blobBytes = data.size() - file.m_blobStart;
    Reader reader(index);
    std::set<std::string, std::less<>> paths;
    for (std::uint64_t i = 0; i < count; ++i) {
        BundleEntry entry;
        std::uint64_t pathLength = 0, kind = 0, typeLength = 0, crc = 0;
        // The order matters: each length is read and checked before the text it sizes. A type name
        // needs no upper limit, since its one-byte length cannot exceed 255. A zero or over-long
        // length ends in the same message as a short index.
        if (!reader.Read(pathLength, 2) || pathLength == 0 || pathLength > MAX_PATH_BYTES ||
            !reader.ReadText(entry.path, pathLength) || !reader.Read(kind, 1) || !reader.Read(typeLength, 1) ||
            typeLength == 0 || !reader.ReadText(entry.typeName, typeLength) || !reader.Read(entry.offset, 8) ||
            !reader.Read(entry.size, 8) || !reader.Read(crc, 4)) {
            error = "truncated index record " + std::to_string(i);
            return std::nullopt;
        }
        // Must precede the cast, so that an entry's kind is one of the three named values.
        if (kind < 1 || kind > 3) {
            error = "unknown entry kind in " + entry.path;
            return std::nullopt;
        }
        entry.kind = static_cast<BundleEntryKind>(kind);
        entry.crc = static_cast<std::uint32_t>(crc);
        // Two comparisons instead of offset + size, which could wrap for large 64-bit values. With
        // 100 blob bytes, offset 90 takes size 10 but not 11; offset 100 is allowed for an empty
        // entry.
        if (entry.offset > blobBytes || entry.size > blobBytes - entry.offset) {
            error = "entry out of bounds: " + entry.path;
            return std::nullopt;
        }
        // FindOrNull returns the first match, so a second entry with the same path could not be
        // reached.
        if (!paths.insert(entry.path).second) {
            error = "duplicate path " + entry.path;
            return std::nullopt;
        }
        file.m_entries.push_back(std::move(entry));
    }
    if (!reader.AtEnd()) {
        error = "index has trailing bytes";
        return std::nullopt;
    }
    // `data` and `index` view the old string and must not be used from here on. The checksum loop
    // has to follow the move, because Data reads from m_bytes.
    file.m_bytes = std::move(bytes);
    for (const auto& entry : file.m_entries) {
        if (Crc32(file.Data(entry)) != entry.crc) {
            error = "entry checksum mismatch: " + entry.path;
            return std::nullopt;
        }
    }
    return file;
}

// Searches linearly. The pointer leads into this object's index and must not outlive it; null
// means there is no such path.
const BundleEntry* BundleFile::FindOrNull(std::string_view path) const {
    for (const auto& entry : m_entries) {
        if (entry.path == path) return &entry;
    }
    return nullptr;
}

// Offsets count from the end of the index: with a 50-byte index the blobs start at 74, so offset
// 10 is byte 84 of the file. The entry has to come from this bundle, since Parse checked its
// bounds against these bytes. The view lives no longer than the bundle.
std::string_view BundleFile::Data(const BundleEntry& entry) const {
    return std::string_view(m_bytes).substr(m_blobStart + entry.offset, entry.size);
}

// Parses only to find the type; the text itself is stored as given, not written out anew.
// Malformed JSON throws the parser's exception.
void BundlePacker::AddDataAsset(std::string path, std::string jsonText) {
    const auto json = nlohmann::json::parse(jsonText);
    if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string()) {
        throw std::invalid_argument("data asset without \"$type\": " + path);
    }
    AddDataAsset(std::move(path), json["$type"].get<std::string>(), std::move(jsonText));
}

void BundlePacker::AddDataAsset(std::string path, std::string typeName, std::string jsonText) {
    m_entries.push_back({std::move(path), BundleEntryKind::Data, std::move(typeName), std::move(jsonText)});
}

// Builds the sprite's bytes as a 4-byte length, the metadata text and the PNG. The length tells a
// reader where the image starts, at 4 + length.
void BundlePacker::AddSprite(std::string path, std::string png, std::string metaJson) {
    auto meta = nlohmann::json::parse(metaJson.empty() ? std::string("{}") : metaJson);
    if (!meta.is_object()) throw std::invalid_argument("sprite metadata is not an object: " + path);
    // Width and height sit big-endian in the IHDR chunk right after the 8-byte signature.
    static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // 24 bytes cover the signature (8), the chunk's length and type (4 + 4), and width and height
    // (4 + 4), so the reads at 16 and 20 stay in bounds.
    if (png.size() < 24 || std::string_view(png).substr(0, 8) != kSignature) {
        throw std::invalid_argument("not a PNG file: " + path);
    }
    // The most significant byte comes first: 00 00 01 00 gives 256.
    auto be32 = [&png](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    // The image's own size replaces any width or height given in the metadata.
    meta["width"] = be32(16);
    meta["height"] = be32(20);
    // "ui/coin.png" gets the name "coin"; a name in the metadata wins.
    if (!meta.contains("name")) meta["name"] = std::filesystem::path(path).stem().string();
    const std::string metaText = meta.dump();
    std::string bytes;
    Write(bytes, metaText.size(), 4);
    bytes += metaText;
    bytes += png;
    m_entries.push_back({std::move(path), BundleEntryKind::Sprite, "Sprite", std::move(bytes)});
}

void BundlePacker::AddTemplate(std::string path, std::string templatePath) {
    // Has to be copied before `path` is moved into the entry.
    if (templatePath.empty()) templatePath = path;
    nlohmann::json json{{"template", templatePath}};
    m_entries.push_back({std::move(path), BundleEntryKind::Template, "Template", json.dump()});
}

// Checks nothing itself, but Pack still applies its path and type name rules to the entry.
void BundlePacker::AddRaw(std::string path, BundleEntryKind kind, std::string typeName, std::string bytes) {
    m_entries.push_back({std::move(path), kind, std::move(typeName), std::move(bytes)});
}

// Index and blobs grow side by side in one pass, in the order the entries were added. The index
// holds offsets relative to the blobs, so its own final length does not matter to them.
std::string BundlePacker::Pack() const {
    std::string index;
    std::string blobs;
    std::set<std::string, std::less<>> paths;
    for (const auto& entry : m_entries) {
        if (entry.path.empty() || entry.path.size() > BundleFile::MAX_PATH_BYTES) {
            throw std::invalid_argument("bad path length: " + entry.path);
        }
        // 255 is the largest length that the one-byte field can hold.
        if (entry.typeName.empty() || entry.typeName.size() > 255) {
            throw std::invalid_argument("bad type name for " + entry.path);
        }
        if (!paths.insert(entry.path).second) throw std::invalid_argument("duplicate path " + entry.path);
        Write(index, entry.path.size(), 2);
        index += entry.path;
        Write(index, static_cast<std::uint8_t>(entry.kind), 1);
        Write(index, entry.typeName.size(), 1);
        index += entry.typeName;
        // The size before appending is the entry's offset: blobs of 10 and 5 bytes get offsets 0
        // and 10, and a third would get 15.
        Write(index, blobs.size(), 8);
        Write(index, entry.bytes.size(), 8);
        Write(index, Crc32(entry.bytes), 4);
        blobs += entry.bytes;
    }
    // The same limit as in Parse, so that the reader does not refuse the count written here.
    if (m_entries.size() > BundleFile::MAX_ENTRIES) throw std::invalid_argument("too many entries");
    std::string out(BundleFile::MAGIC);
    Write(out, BundleFile::VERSION, 4);
    Write(out, m_entries.size(), 4);
    Write(out, index.size(), 4);
    Write(out, Crc32(index), 4);
    out += index;
    out += blobs;
    return out;
}

// Gathers and sorts the files first, then adds them by extension. Paths in the bundle are relative
// to `folder`.
std::string BundlePacker::PackFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("not a folder: " + folder.string());
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (item.is_directory()) continue;
        if (!item.is_regular_file()) {
            // A FIFO, a device or a dangling link has nothing to pack: skipping it would leave
            // a bundle short of the file without a word.
            throw std::runtime_error(item.path().string() + ": not a regular file (" + NotRegularKind(item) + ")");
        }
        files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());  // the same folder always packs to the same bytes
    BundlePacker packer;
    for (const auto& file : files) {
        // generic_string gives forward slashes on every platform, so entry paths do not depend on
        // where the bundle was packed.
        const std::string path = file.lexically_relative(folder).generic_string();
        const std::string extension = file.extension().string();
        // Must come before the extension tests: "coin.png.meta.json" has the extension ".json" and
        // would otherwise be packed as a data asset.
        if (path.ends_with(".meta.json")) continue;  // sprite metadata, read with its PNG
        try {
            if (extension == ".asset" || extension == ".json") {
                packer.AddDataAsset(path, ReadFile(file));
            } else if (extension == ".png") {
                std::filesystem::path meta = file;
                // Appends to the whole file name, so "coin.png" looks for "coin.png.meta.json".
                meta += ".meta.json";
                packer.AddSprite(path, ReadFile(file), std::filesystem::exists(meta) ? ReadFile(meta) : "{}");
            } else if (extension == ".prefab") {
                const std::string text = ReadFile(file);
                std::string templatePath;
                // An empty prefab, or one without a "template" member, leaves templatePath empty,
                // and AddTemplate then falls back to the entry's own path.
                if (!text.empty()) {
                    const auto json = nlohmann::json::parse(text);
                    templatePath = json.value("template", std::string());
                }
                packer.AddTemplate(path, templatePath);
            }
            // Other files (notes, sources) are not part of the bundle.
        } catch (const std::exception& e) {
            throw std::runtime_error(path + ": " + e.what());
        }
    }
    return packer.Pack();
}

// Bundles are keyed by name, so of two with the same name the later one wins. The list starts as
// an object, so no bundles give {} and not null.
std::string BundlePacker::ManifestJson(const std::vector<ManifestBundle>& bundles) {
    nlohmann::json list = nlohmann::json::object();
    for (const auto& bundle : bundles) {
        list[bundle.name] = {{"hash", bundle.hash}, {"dependencies", bundle.dependencies}};
    }
    return nlohmann::json{{"$type", "AssetBundleManifest"}, {"bundles", list}}.dump(2);
}

// Writes the flat name-to-hash object that BundleHashList::Parse accepts.
std::string BundlePacker::HashListJson(const std::vector<ManifestBundle>& bundles) {
    nlohmann::json list = nlohmann::json::object();
    for (const auto& bundle : bundles) list[bundle.name] = bundle.hash;
    return list.dump(2);
}

}  // namespace Varko::Framework::Bundles
