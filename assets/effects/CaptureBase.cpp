/*
 * Prepares numbered output files for a frame capture and writes each as a PNG assembled here with
 * zlib. SetUp comes first, since it fixes the base path, creates the parent directory and restarts
 * the numbering. CaptureScreenshot then derives the file name and size and passes them to
 * WritePng, which logs encoding and writing failures.
 */
#include "assets/effects/CaptureBase.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Screen.h"

namespace Varko::Util {
namespace {

// The size factor and the screen come from scene data and the platform: cap what one file holds.
constexpr int kMaxSide = 8192;

// PNG stores integers with the most significant byte first: 258 becomes 00 00 01 02.
void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers type and data, so the empty IEND has
// length 0 but still a checksum over its four letters.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

/// An opaque black RGBA image as a PNG file.
void WritePng(const std::filesystem::path& path, int width, int height) {
    std::string raw;
    // Each row takes one filter byte plus four bytes per pixel: 2 by 3 pixels need 3 * (2 * 4 + 1)
    // = 27 bytes.
    raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        // The explicit length is needed because the literal starts with a zero byte, which would
        // otherwise end it at once.
        for (int x = 0; x < width; ++x) raw.append("\0\0\0\xFF", 4);
    }
    // The buffer gets the worst-case size; compress2 then overwrites packedSize with the real one,
    // to which the buffer is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
        Engine::Log::Error("[CaptureScreenshot] cannot encode " + path.string());
        return;
    }
    packed.resize(packedSize);
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string file("\x89PNG\r\n\x1A\n", 8);
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out) Engine::Log::Error("[CaptureScreenshot] cannot write " + path.string());
}

}  // namespace

std::filesystem::path CaptureBase::MakeBasePath(const std::filesystem::path& workingDirectory, const std::string& prefix) {
    std::string text = prefix;
    std::replace(text.begin(), text.end(), '/', static_cast<char>(std::filesystem::path::preferred_separator));
    std::filesystem::path joined = workingDirectory;
    // An absolute prefix replaces the working directory instead of being appended to it.
    joined /= text;
    return joined.make_preferred();
}

bool CaptureBase::SetUp() {
    if (filaname.empty()) return false;
    std::error_code error;
    basePath = MakeBasePath(std::filesystem::current_path(error), filaname);
    if (basePath.has_parent_path()) std::filesystem::create_directories(basePath.parent_path(), error);
    frameNumber = 1;
    return true;
}

std::filesystem::path CaptureBase::CaptureScreenshot(const std::filesystem::path& basepath) {
    const std::int32_t number = frameNumber++;
    std::filesystem::path file = basepath;
    // Path += adds text without a separator: base "shots/intro" and number 1 give
    // "shots/intro1.png".
    file += std::to_string(number) + ".png";
    Engine::Log::InfoF("Capturing frame {0}", number);
    // A factor below 1 counts as 1. Each side is capped separately: a width of 1920 at factor 5
    // would be 9600 and becomes 8192.
    const int factor = std::clamp(supersampling, 1, kMaxSide);
    const int width = std::clamp(Engine::Screen::Width() * factor, 1, kMaxSide);
    const int height = std::clamp(Engine::Screen::Height() * factor, 1, kMaxSide);
    WritePng(file, width, height);
    return file;
}

}  // namespace Varko::Util
