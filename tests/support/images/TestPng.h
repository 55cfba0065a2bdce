#pragma once
// PNG files made in memory, for tests of picture decoding and downloads.

#include <png.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace VarkoTest {

/// An RGBA picture as a PNG file; `rgba` holds width × height pixels, top row first, each
/// packed as 0xRRGGBBAA. Empty `rgba` fills the picture with opaque red.
inline std::string EncodePng(int width, int height, std::vector<std::uint32_t> rgba = {}) {
    if (rgba.empty()) rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF0000FFu);
    std::vector<png_byte> pixels;
    pixels.reserve(rgba.size() * 4);
    for (const std::uint32_t p : rgba) {
        pixels.push_back(static_cast<png_byte>(p >> 24));
        pixels.push_back(static_cast<png_byte>(p >> 16));
        pixels.push_back(static_cast<png_byte>(p >> 8));
        pixels.push_back(static_cast<png_byte>(p));
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("png size: ") + image.message);
    }
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("png write: ") + image.message);
    }
    file.resize(size);
    return file;
}

}  // namespace VarkoTest
